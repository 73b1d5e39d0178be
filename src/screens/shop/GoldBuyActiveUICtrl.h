// The gold offer (60): 50 gems' worth of gold at the player's progress rate, exchanged by the backend;
// the wallet follows the totals of its reply. No screen opens it yet.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "src/screens/shop/GoldBuyUICtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

class NetResponse;

// The same widgets as the gold exchange window's.
#define GoldBuyActiveUICtrl_FIELDS(F) GoldBuyUICtrl_FIELDS(F)

class GoldBuyActiveUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t kDiamonds = 50;

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void Buy();
  // The backend's answer to the exchange: the wallet takes the reply's totals, or the status's tip shows.
  // Applied whether or not the window is still there.
  static void OnExchangeAnswer(NetResponse response, engine::Ref<GoldBuyActiveUICtrl> window);

  PREFAB_FIELDS(GoldBuyActiveUICtrl, GoldBuyActiveUICtrl_FIELDS)
  int64_t gold = 0;
  int64_t needdiamond = kDiamonds;
  bool bSent = false;  // an exchange is out: a second tap sends nothing
};

class GoldBuyActiveMediator : public MediatorBase {
 public:
  GoldBuyActiveMediator() : MediatorBase("GoldBuyActiveMediator", "GoldBuyActiveUIPanel") {}
};
