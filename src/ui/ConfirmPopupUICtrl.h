// The priced confirmation pop-up's controller: shows the record's texts and, for a price, the price in
// its currency; answers the caller's callback from its two buttons before closing.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/ConfirmPopupProxy.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

#define ConfirmPopupUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, confirmBtn) \
  F(engine::Ref<ButtonCtrl>, closeBtn) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Summary) \
  F(engine::Ref<engine::Text>, Text_Confirm) \
  F(engine::Ref<GoldTextCtrl>, PriceCtrl)

class ConfirmPopupUICtrl : public MediatorCtrlBase {
 public:
  // The currency shown for a price kind; 0 (nothing shown, reported) for a kind that is not a currency.
  static int32_t CurrencyOf(PriceType type);

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override {}

  PREFAB_FIELDS(ConfirmPopupUICtrl, ConfirmPopupUICtrl_FIELDS)
  ConfirmPopupProxy::Transfer transfer;
};
