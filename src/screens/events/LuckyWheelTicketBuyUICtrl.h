// The lucky-wheel ticket shop (127): one ticket or five for gems at the design prices; short of gems it
// sends the player to the gem shop. The window stays open after a purchase.
#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

#define LuckyWheelTicketBuyUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_BG) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::RectTransform>, ticketIcon) \
  F(engine::Ref<ButtonCtrl>, Button_Buy) \
  F(engine::Ref<ButtonCtrl>, Button_Buyx5) \
  F(engine::Ref<GoldTextCtrl>, priceText) \
  F(engine::Ref<GoldTextCtrl>, pricex5Text)

class LuckyWheelTicketBuyUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* FlyTemplate = "UIPanel/CurrencyUI/CurrencyFly_LuckyWheelTicket";

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  // Buys n tickets for p gems; t names the purchase for analytics.
  void Buy(int32_t n, int64_t p, const std::string& t);

  PREFAB_FIELDS(LuckyWheelTicketBuyUICtrl, LuckyWheelTicketBuyUICtrl_FIELDS)
  int64_t price = 0;
  int64_t pricex5 = 0;
  const int32_t count = 1;
  const int32_t countx5 = 5;

 private:
  void PlayTicketFly(int32_t n);
};
