// The gold exchange window (29): offers exactly the gold a caller is missing for the gem price of the
// shop's gold packs, and on success hands the gems paid to the caller's callback, which retries.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/WindowID.h"
#include "src/ui/WindowProxies.h"

#define GoldBuyUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<GoldTextCtrl>, mGoldCtrl) \
  F(engine::Ref<ButtonCtrl>, Button_Buy) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow)

// Close and shadow close the window; buy, which needs the network, runs onBuy.
void BindGoldBuyButtons(ButtonCtrl* buy, ButtonCtrl* close, ButtonCtrl* shadow, WindowID window,
                        std::function<void()> onBuy);

class GoldBuyUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void Buy();

  PREFAB_FIELDS(GoldBuyUICtrl, GoldBuyUICtrl_FIELDS)
  std::optional<GoldBuyModuleProxy::Transfer> mTransfer;
  int64_t needdiamond = 0;
};
