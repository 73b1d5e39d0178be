/*
 * Runs the event window: three sections behind tabs, a warning badge for each, the time left and
 * the login calendar. EventViewUICtrl drives the exchange, deal and login sections by calling
 * their methods itself, passing on opening, language changes and, for the first two,
 * notifications. Badges are computed in OnInit and again when the matching notification arrives.
 * The calendar cells read their state from the save through Calendar(), and a claim writes back
 * through the same record.
 */
#include "src/screens/events/EventViewUICtrl.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "src/core/Utils.h"
#include "src/save/EventDailyLoginData.h"
#include "src/save/EventDealData.h"
#include "src/save/EventExchangeData.h"
#include "src/save/LocalEventInfo.h"
#include "src/save/LocalSave.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "src/ui/ETips.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// Null without a save; the cells then show neither mask, a tap does nothing and the login badge
// stays off.
LocalEventManager::EventDailyLoginData* Calendar() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mEventDailyLoginData() : nullptr;
}

void Badge(const engine::Ref<RedNodeCtrl>& badge, bool on) {
  if (badge) badge->SetValue(on ? 1 : 0);
}

}  // namespace

// --- EventDailyLoginItemOne ---

void EventDailyLoginItemOne::Awake() { row_.Prepare(baseReward, panelRewards, defaultSpacing); }

void EventDailyLoginItemOne::Start() {
  if (buttonClaim) buttonClaim->onClick = [this] { OnClickClaim(); };
}

void EventDailyLoginItemOne::SetItemData(const ConfigEventDailyLoginRecord& record) {
  // Day must be set before ResetUI, which uses it for both masks and the label.
  Day = record.day;
  ResetUI();
  SetBaseRewardData(DropModel::GetDropDatas(record.RewardArray()));
}

void EventDailyLoginItemOne::ResetUI() {
  const LocalEventManager::EventDailyLoginData* calendar = Calendar();
  // dayReward is the first day not yet claimed. At 3, days 1 and 2 carry the claimed mask and day
  // 3 does not; whether day 3 can be taken now is left to CanClaim.
  if (ClaimedMask) ClaimedMask->SetActive(calendar != nullptr && Day < calendar->dayReward);
  if (CanClaimMask) CanClaimMask->SetActive(calendar != nullptr && calendar->CanClaim(Day));
  if (txtDay) txtDay->SetText(UiTexts::Get("UI_DAY", {FormatArg(Day)}));
}

void EventDailyLoginItemOne::SetBaseRewardData(const std::vector<DropModel::DropData>& drops) {
  row_.Prepare(baseReward, panelRewards, defaultSpacing);
  row_.Show(drops, [](ItemOneShowInfo& cell, const DropModel::DropData& drop) { cell.Init(drop.id, drop.count, drop.type); });
}

void EventDailyLoginItemOne::OnClickClaim() {
  LocalEventManager::EventDailyLoginData* calendar = Calendar();
  if (calendar == nullptr) return;
  if (calendar->CanClaim(Day)) {
    const std::vector<DropModel::DropData> granted = calendar->ClaimReward(Day);
    // A claim that returns no drops opens no reward window, but the cell is still redrawn from the
    // record.
    if (!granted.empty()) WindowUI::ShowRewardSimple(granted, nullptr);
    ResetUI();
    return;
  }
  // Reached only when the day cannot be claimed. With dayReward at 3, a tap on day 5 shows the
  // tip, while a tap on day 2, already claimed, does nothing.
  if (Day >= calendar->dayReward) TipsUIManager::Instance().Show(ETips::Tips_CompleteLevelFirst, {});
}

// --- EventDailyLoginUICtrl ---

void EventDailyLoginUICtrl::OnInit() {
  const ConfigEventDailyLogin* table = ConfigManager::Instance().configEventDailyLogin.get();
  const size_t records = table != nullptr ? table->GetAllConfig().size() : 0;
  // Cells pair with records by index, up to kDays. Cells within that limit but without a record
  // are hidden.
  for (size_t i = 0; i < kDays && i < listReward.size(); ++i) {
    if (!listReward[i]) continue;
    if (i < records) {
      listReward[i]->SetItemData(table->GetAllConfig()[i]);
    } else {
      listReward[i]->gameObject()->SetActive(false);
    }
  }
}

void EventDailyLoginUICtrl::RefreshUI() {
  for (auto& day : listReward) {
    // Only masks and day labels are redrawn; the reward cells stay as OnInit filled them.
    if (day) day->ResetUI();
  }
}

void EventDailyLoginUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("ui_event_login"));
  if (Text_Description) Text_Description->SetText(UiTexts::Get("ui_event_login_desc"));
  // The day label is a translated text, so the cells must be redrawn as well.
  RefreshUI();
}

// --- EventViewUICtrl ---

void EventViewUICtrl::OnInit() {
  // The sections are set up before ShowSection switches two of them off, so every tab is filled
  // before its first display.
  if (mEventExchange) mEventExchange->OnInit();
  if (mEventDeal) mEventDeal->OnInit();
  if (mEventDailyLogin) mEventDailyLogin->OnInit();
  for (auto* badge : {&RedNodeEventExchange, &RedNodeEventDeal, &RedNodeEventDailyLogin}) {
    if (*badge) (*badge)->SetType(RedNodeType::eWarning);
  }
  UpdateExchangeBadge();
  UpdateDealBadge();
  UpdateLoginBadge();
  if (Button_Back) Button_Back->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_EventViewUI); };
  if (Button_Exchange) Button_Exchange->onClick = [this] { ShowSection(eExchange); };
  if (Button_Offer) Button_Offer->onClick = [this] { ShowSection(eDeal); };
  if (Button_Login) Button_Login->onClick = [this] { ShowSection(eLogin); };
  ShowSection(firstSection);
}

void EventViewUICtrl::ShowSection(int32_t section) {
  // An unknown section falls back to the nearest end: a value above eLogin opens the login
  // calendar.
  currentSection = std::clamp<int32_t>(section, eExchange, eLogin);
  // The order must match the section constants and tabSelected, since currentSection is compared
  // with the index.
  engine::Behaviour* sections[] = {mEventExchange.get(), mEventDeal.get(), mEventDailyLogin.get()};
  for (int32_t i = 0; i < 3; ++i) {
    if (sections[i] != nullptr) sections[i]->gameObject()->SetActive(i == currentSection);
    if (static_cast<size_t>(i) < tabSelected.size() && tabSelected[i]) tabSelected[i]->SetActive(i == currentSection);
  }
}

void EventViewUICtrl::OnOpen() {
  // All three sections are refreshed, hidden ones too, because switching tabs only toggles objects
  // and reloads nothing.
  if (mEventExchange) mEventExchange->UpdateItemValue();
  if (mEventDeal) mEventDeal->OnOpen();
  if (mEventDailyLogin) mEventDailyLogin->RefreshUI();
  WriteTimeLeft();
}

void EventViewUICtrl::OnClose() {
  // The deal section is the one that holds an advert subscription, so it alone has to be told.
  if (mEventDeal) mEventDeal->OnClose();
}

void EventViewUICtrl::Update() {
  // Unscaled time keeps the countdown refreshing even when the game's time scale is zero.
  sinceTimeLeft_ += engine::Time::unscaledDeltaTime();
  if (sinceTimeLeft_ >= kTimeLeftSeconds) WriteTimeLeft();
}

std::string EventViewUICtrl::TimeLeftText() {
  LocalSave* save = LocalSave::InstanceIfExists();
  // Without a save the end is 0, which the clamp below also turns into no time left.
  const int64_t end = save != nullptr ? save->mLocalEventInfo()->eventEndTime : 0;
  // Past the end the window may still be open: it shows no time left rather than a negative one.
  return Utils::GetSecond2DayAndHour(std::max<int64_t>(0, end - Utils::GetTimeStamp()));
}

void EventViewUICtrl::WriteTimeLeft() {
  // Reset here rather than in Update, so that the write made on opening also starts a full
  // interval.
  sinceTimeLeft_ = 0.0f;
  if (txtTimeLeft) txtTimeLeft->SetText(TimeLeftText());
}

void EventViewUICtrl::UpdateExchangeBadge() {
  LocalSave* save = LocalSave::InstanceIfExists();
  Badge(RedNodeEventExchange, save != nullptr && save->mEventExchangeData()->hasRewardAvailable());
}

void EventViewUICtrl::UpdateDealBadge() {
  // The badge stays on until the free deal is bought; paid deals do not affect it.
  LocalSave* save = LocalSave::InstanceIfExists();
  Badge(RedNodeEventDeal,
        save != nullptr && !save->mEventDealData()->isDealPurchased(LocalEventManager::EventDealData::kFreeDeal));
}

void EventViewUICtrl::UpdateLoginBadge() {
  const LocalEventManager::EventDailyLoginData* calendar = Calendar();
  Badge(RedNodeEventDailyLogin, calendar != nullptr && calendar->hasRewardAvailable());
}

void EventViewUICtrl::OnHandleNotification(const Notification& notification) {
  // The sections see every notification first and pick out their own. The login section gets none,
  // as a claim redraws its own cell, so its notification only updates the badge.
  if (mEventDeal) mEventDeal->OnHandleNotification(notification);
  if (mEventExchange) mEventExchange->OnHandleNotification(notification);
  if (notification.Name == NotifyConst::EventUI::UpdateEventExchange) UpdateExchangeBadge();
  else if (notification.Name == NotifyConst::EventUI::UpdateEventDeal) UpdateDealBadge();
  else if (notification.Name == NotifyConst::EventUI::UpdateEventDailyLogin) UpdateLoginBadge();
}

void EventViewUICtrl::OnLanguageChange() {
  if (txtBtnExchange) txtBtnExchange->SetText(UiTexts::Get("ui_event_limit_exchange"));
  if (txtBtnLogin) txtBtnLogin->SetText(UiTexts::Get("ui_event_login"));
  if (txtBtnOffer) txtBtnOffer->SetText(UiTexts::Get("ui_event_offer"));
  if (txtEventName) txtEventName->SetText(UiTexts::Get("ui_event_name"));
  // The sections are not windows of their own, so their texts change only if the call is passed on
  // here.
  if (mEventExchange) mEventExchange->OnLanguageChange();
  if (mEventDeal) mEventDeal->OnLanguageChange();
  if (mEventDailyLogin) mEventDailyLogin->OnLanguageChange();
}
