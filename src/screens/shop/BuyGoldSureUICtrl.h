// The gold pack confirmation (68): shows one of the gold section's three packs with its gold and gem
// price and, on confirm, closes and hands the pack back to the section's exchange.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/screens/shop/ShopOneGold.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/Proxy.h"

struct Shop;

class BuyGoldSureProxy : public Proxy {
 public:
  struct Transfer {
    int32_t index = 0;  // the pack, 0 to 2
    engine::Ref<ShopItemGold> item;
    std::function<void(int32_t, ShopItemGold*)> callback;
  };
  static constexpr const char* NAME = "BuyGoldSureProxy";
  explicit BuyGoldSureProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

#define BuyGoldSureUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::Text>, Text_Count) \
  F(engine::Ref<GoldTextCtrl>, mGoldCtrl) \
  F(engine::Ref<ButtonCtrl>, Button_Sure) \
  F(engine::Ref<ButtonCtrl>, Button_Refuse) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow)

class BuyGoldSureUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnClickSure();

  PREFAB_FIELDS(BuyGoldSureUICtrl, BuyGoldSureUICtrl_FIELDS)
  std::optional<BuyGoldSureProxy::Transfer> mTransfer;
  const Shop* shopdata = nullptr;
};

class BuyGoldSureMediator : public MediatorBase {
 public:
  BuyGoldSureMediator() : MediatorBase("BuyGoldSureMediator", "BuyGoldSureUIPanel") {}
};
