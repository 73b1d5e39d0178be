/*
 * Sells wheel tickets for diamonds and plays the icons that fly to the ticket counter. OnInit
 * reads both prices and binds the two buy buttons to the same Buy, which differs just in amount,
 * price and purchase name. Buy checks the balance, takes the diamonds, adds the tickets and then
 * starts the flight and notifies the wheel window. The flight raises a screen mask that its last
 * icon must lower again.
 */
#include "src/screens/events/LuckyWheelTicketBuyUICtrl.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/save/LocalSave.h"
#include "src/tables/GameConfig.h"
#include "src/tables/GameEnums.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kOpenSound = 1000013;  // the window-opening sound of the Sound table
}

void LuckyWheelTicketBuyUICtrl::OnInit() {
  price = GameConfig::GetLuckyWheelTicketPrice();
  pricex5 = GameConfig::GetLuckyWheelTicketx5Price();
  // Pairs each label with its price; a label the prefab leaves out is skipped.
  for (auto [label, value] : {std::pair{priceText.get(), price}, std::pair{pricex5Text.get(), pricex5}}) {
    if (label == nullptr) continue;
    label->SetCurrencyType(CurrencyType::Diamond);
    label->UseTextRed();
    // The label takes 32 bits, while Buy compares and spends the 64-bit price.
    label->SetValue(static_cast<int32_t>(value));
  }
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_LuckyWheelTicketBuy); };
  if (Button_Close) Button_Close->onClick = close;
  if (Button_BG) Button_BG->onClick = close;
  // Captures this rather than the numbers, so count and price are read at the click.
  if (Button_Buy) Button_Buy->onClick = [this] { Buy(count, price, "wheel_purchase_ticket1"); };
  if (Button_Buyx5) Button_Buyx5->onClick = [this] { Buy(countx5, pricex5, "wheel_purchase_ticket5"); };
}

void LuckyWheelTicketBuyUICtrl::OnOpen() { UiLinks::Get().PlaySound(kOpenSound); }

void LuckyWheelTicketBuyUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("currency_title_8"));
}

void LuckyWheelTicketBuyUICtrl::Buy(int32_t n, int64_t p, const std::string& t) {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr) return;
  // A balance equal to the price is enough: 100 diamonds buy at a price of 100, 99 open the shop
  // and change nothing.
  if (save->GetDiamond() < p) {
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
    return;
  }
  save->Modify_Diamond(-p, true, t);
  save->Modify_LuckyWheelTicket(n, "");
  // Purely visual: the tickets are already in the save, so an interrupted flight costs the player
  // none.
  PlayTicketFly(n);
  Facade::Instance().SendNotification(NotifyConst::RecurringUI::UpdateLuckyWheelUI, n);
}

void LuckyWheelTicketBuyUICtrl::PlayTicketFly(int32_t n) {
  // Must come before the mask is raised: with no icons the loop would not run and nothing would
  // lower it.
  if (n <= 0) return;
  WindowUI::ShowMask(true);
  const engine::Vector3 start = transform()->position();
  const engine::Vector3 end = ticketIcon ? ticketIcon->transform()->position() : start;
  const float spread = static_cast<float>(GameLogic::DesignWidth) / 7.0f;
  for (int32_t i = 0; i < n; ++i) {
    const bool last = i == n - 1;
    engine::GameObject* icon = engine::Resources::Instantiate(FlyTemplate);
    if (icon == nullptr) {
      // If the last icon cannot be made, no sequence will lower the mask, so it is lowered here.
      if (last) WindowUI::ShowMask(false);
      continue;
    }
    if (engine::Transform* layer = GameNode::m_FrontEvent()) icon->transform()->SetParent(layer, false);
    // Placed after the parent is set, so the world position holds under the new layer.
    icon->transform()->SetPosition(start);
    auto* group = icon->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = icon->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    const engine::Vector3 scatter{start.x + GameLogic::Random(-spread, spread), start.y + GameLogic::Random(-spread, spread), start.z};
    engine::Transform* t = icon->transform();
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Staggers the icons by 0.03 s: the first starts at once, the fifth after 0.12 s.
    seq.AppendInterval(0.03f * static_cast<float>(i));
    seq.Append(engine::TransformTweens::Move(t, scatter, 0.2f));
    seq.Join(engine::UiTweens::Fade(group, 1.0f, 0.4f));
    seq.Append(engine::TransformTweens::Move(t, end, 0.7f).SetEase(engine::Ease::InBack));
    // The callback runs later, when the icon may already be gone, so it holds a checked handle
    // instead of the raw pointer.
    const engine::Ref<engine::GameObject> handle(icon);
    seq.AppendCallback([handle, last] {
      if (handle) engine::Object::Destroy(handle.get());
      if (last) WindowUI::ShowMask(false);
    });
    seq.SetUpdate(true);
  }
}
