/*
 * Drives two pop-ups of the tower. The floor window lists the event rules of the current floor,
 * stacked by the height of their texts. The ticket window sells tickets for gems or for a rewarded
 * advert; both ways end in SendTickets, which only announces the number, and in closing the
 * window. Its subscription to the advert event starts in OnOpen and ends in OnClose or OnDestroy,
 * with mRewardToken recording whether it is active.
 */
#include "src/screens/progression/TowerPopupsUICtrl.h"

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "engine/platform/AdvertService.h"
#include "engine/scene/GameObject.h"
#include "src/online/NetManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/StandInClasses.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/screens/shop/KeyBuyUICtrl.h"
#include "src/screens/shop/ShopVideo.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kOpenSound = 1000013;
constexpr float kAdIconGap = 10.0f;
std::string Times(int64_t n) { return "x" + std::to_string(n); }
}  // namespace

// --- Floor rules ---

void TowerEventVO::SetData(int32_t eventID) {
  // Kept so that a language change can fetch the same event's text again.
  id = eventID;
  OnLanguageChange();
}

void TowerEventVO::OnLanguageChange() {
  if (txtEvent == nullptr) return;
  txtEvent->SetText(UiTexts::Get("Tower_Event_" + std::to_string(id)));
  // Runs after the text is set, because the height is measured from it; the width stays as it was.
  if (rectTrans) rectTrans->SetSizeDelta({rectTrans->sizeDelta().x, GetHeight()});
}

float TowerEventVO::GetHeight() const { return (txtEvent ? txtEvent->preferredHeight() : 0.0f) + defaultSpacing; }

void TowerFloorInfoUICtrl::OnInit() {
  if (btnClose) btnClose->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_TowerInfo); };
  if (btnBG) btnBG->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_TowerInfo); };
}

void TowerFloorInfoUICtrl::OnOpen() {
  id = LocalSave::Instance()->mTowerData()->CurrentFloorID;
  // All lines are hidden first, as the floor shown last time may have had more events.
  for (auto& line : listEventVO) {
    if (line) line->gameObject()->SetActive(false);
  }
  const Tower* row = LocalModelManager::Instance().TowerModel().GetBeanById(id);
  if (row == nullptr) return;
  // Reported but not fatal: with 5 events and 3 lines the loop below draws the first 3.
  if (row->Event.size() > listEventVO.size()) {
    SdkManager::Bugly_Report("TowerFloorInfoUICtrl", "floor " + std::to_string(id) + " has more events than the view has lines");
  }
  // The last line drawn, so that an empty entry in the list leaves no gap.
  TowerEventVO* previous = nullptr;
  for (size_t k = 0; k < row->Event.size() && k < listEventVO.size(); ++k) {
    TowerEventVO* line = listEventVO[k].get();
    if (line == nullptr) continue;
    line->gameObject()->SetActive(true);
    line->SetData(row->Event[k]);
    if (previous != nullptr && previous->rectTrans && line->rectTrans) {
      const engine::Vector2 at = previous->rectTrans->anchoredPosition();
      // Each line hangs below the one before: a previous line at y -20 with height 60 puts this
      // one at -80. The first keeps its own position. SetData must have run on the previous line,
      // since its height depends on its text.
      line->rectTrans->SetAnchoredPosition({at.x, at.y - previous->GetHeight()});
    }
    previous = line;
  }
}

void TowerFloorInfoUICtrl::OnLanguageChange() {
  if (txtTittle) txtTittle->SetText(UiTexts::Get("UI_TOWER_FLOOR_INFO"));
  if (txtNote) txtNote->SetText(UiTexts::Get("Tower_UI_Tips_Text5"));
  if (txtBuffInfo) txtBuffInfo->SetText(UiTexts::Get("UI_TOWER_BUFF_INFO"));
  for (auto& line : listEventVO) {
    // Hidden lines are passed over; SetData gives them a text in the current language when they
    // are next shown.
    if (line && line->gameObject()->activeSelf()) line->OnLanguageChange();
  }
}

// --- Ticket purchase ---

namespace {
void CloseTicketWindow() { WindowUI::CloseWindow(WindowID::WindowID_TowerTicketBuy); }
void SendTickets(int32_t count) { Facade::Instance().SendNotification(NotifyConst::TowerUI::UpdateTicket, count); }
}  // namespace

void TowerTicketBuyUICtrl::OnInit() {
  ticketMaxCount = GameConfig::GetTowerMaxTicketCount();
  ticketAdsGains = GameConfig::GetTowerTicketAdsGain();
  priceDiamond = GameConfig::GetTowerFullTickerPriceInDiamond();
  if (btnClose) btnClose->onClick = [] { CloseTicketWindow(); };
  if (btnBG) btnBG->onClick = [] { CloseTicketWindow(); };
  if (btnAds) {
    btnAds->SetDepondNet(true);
    btnAds->onClick = [this] { RequestVideo(); };
  }
}

void TowerTicketBuyUICtrl::OnOpen() {
  // Zero means not subscribed. Subscribing twice would announce the tickets twice for one advert.
  if (mRewardToken == 0) {
    engine::Ref<TowerTicketBuyUICtrl> self(this);
    mRewardToken = engine::AdvertService::OnRewardedVideoAdRewarded += [self](const std::string& placement) {
      if (self) self->RewardedVideoAdRewardedEvent(placement);
    };
  }
  UiLinks::Get().PlaySound(kOpenSound);
  UpdateView();
}

void TowerTicketBuyUICtrl::update_ad_count() {
  if (txtAdsLast) {
    // The empty text clears a notice left from an earlier opening.
    txtAdsLast->SetText(engine::AdvertService::IsRewardedVideoPlacementCapped(AdPlacement) ? UiTexts::Get("UI_Ad_Not_Available") : "");
  }
  if (imgAds) imgAds->gameObject()->SetActive(true);
  if (mAdCtrl) {
    mAdCtrl->SetInterval(kAdIconGap);
    mAdCtrl->SetValue(std::string("Ads"));
  }
}

// The advert gives ticketAdsGains tickets and the gem purchase ticketMaxCount, the same values
// that are sent on success.
void TowerTicketBuyUICtrl::UpdateView() {
  update_ad_count();
  if (txtAdsTicketCount) txtAdsTicketCount->SetText(Times(ticketAdsGains));
  if (txtDiamondTicketCount) txtDiamondTicketCount->SetText(Times(ticketMaxCount));
  if (mDiamondCtrl) {
    mDiamondCtrl->SetCurrencyType(CurrencyType::Diamond);
    mDiamondCtrl->SetValue("x" + std::to_string(priceDiamond));
  }
  if (btnDiamond) btnDiamond->onClick = [this] { BuyWithGems(); };
}

// Called from both OnClose and OnDestroy; resetting the token makes the second call harmless and
// lets the next OnOpen subscribe again.
void TowerTicketBuyUICtrl::Unsubscribe() {
  if (mRewardToken != 0) engine::AdvertService::OnRewardedVideoAdRewarded.Remove(mRewardToken);
  mRewardToken = 0;
}

void TowerTicketBuyUICtrl::OnClose() { Unsubscribe(); }
void TowerTicketBuyUICtrl::OnDestroy() { Unsubscribe(); }

void TowerTicketBuyUICtrl::OnLanguageChange() {
  if (txtTittle) txtTittle->SetText(UiTexts::Get("towerticket_buy_title"));
  if (txtAdsGet) txtAdsGet->SetText(UiTexts::Get("BoxChoose_Free"));
}

void TowerTicketBuyUICtrl::BuyWithGems() {
  LocalSave* save = LocalSave::Instance();
  // Exactly the price is enough. With less, the gem shop opens and this window stays open, with
  // nothing charged.
  if (save->GetDiamond() < priceDiamond) {
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
    return;
  }
  save->Modify_Diamond(-priceDiamond, true, "Buy Ticket");
  SendTickets(ticketMaxCount);
  CloseTicketWindow();
}

void TowerTicketBuyUICtrl::RequestVideo() {
  // The quest step counts as soon as the request returns true, while the tickets wait for the
  // reward event.
  if (RequestShopVideo(AdPlacement, "eTicket", "TowerTicket")) {
    BattlePageThin::Quest_CheckQuest(static_cast<int32_t>(QuestProp::WatchAds), 1);
  }
}

void TowerTicketBuyUICtrl::RewardedVideoAdRewardedEvent(const std::string& placement) {
  if (mRewardToken == 0) return;
  // The event is shared by all advert placements, so a reward earned elsewhere must not give
  // tickets here.
  if (placement != AdPlacement) {
    engine::Log::Info("TowerTicket reward of another placement: " + placement);
    return;
  }
  // The advert's item request, built for the record and not sent (tickets have no field of it): the
  // tower window adds the tickets.
  NetManager::GetItemPacket(nullptr, false)->m_nPacketType = static_cast<uint16_t>(eItemType::EAdGetLifeType);
  SendTickets(ticketAdsGains);
  CloseTicketWindow();
}
