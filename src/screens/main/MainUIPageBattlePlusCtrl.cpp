/*
 * Runs the battle page with its play button, chapter progress and seventeen shortcuts.
 * ReadShortcuts fills the shortcuts from the prefab, OnInit binds their actions and badge types,
 * and OnOpen redraws from the save before opening the button groups. After that,
 * OnHandleNotification routes each known name to the one update method that repaints the affected
 * part. The small helpers at the top skip missing parts, so a shortcut may lack a button, label,
 * badge or holder. currentChapter is a copy of the selection and must be read again before the
 * progress board is redrawn.
 */
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"

#include <memory>

#include "engine/assets/FieldReader.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/PlatformHelper.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/NetManager.h"
#include "src/save/AchievementData.h"
#include "src/save/BattlePassData.h"
#include "src/save/EventDailyLoginData.h"
#include "src/save/EventDealData.h"
#include "src/save/EventExchangeData.h"
#include "src/save/LocalEventInfo.h"
#include "src/save/RecurringEventData.h"
#include "src/save/GrowthFundingData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalMail.h"
#include "src/save/PersonalOfferData.h"
#include "src/screens/shop/PersonalOfferProxies.h"
#include "src/ui/Facade.h"
#include "src/ui/Proxy.h"
#include "src/save/QuestData.h"
#include "src/save/SocialLinkReward.h"
#include "src/tables/models/QuestModels.h"
#include "src/screens/main/AfkChestUICtrl.h"
#include "src/screens/main/BattlePageData.h"
#include "src/screens/main/BattlePagePlay.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/screens/main/MainUIButtonGroup.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/ETips.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// Counts stages over the whole game, not within a chapter. Both unlock limits are compared with a
// strict greater-than, so a limit of 99 opens at 100 cleared stages.
int32_t Cleared() { return LocalSave::Instance()->mStage()->TotalStageCleared; }

// Assigning replaces the earlier handler, so binding twice does not make a click act twice.
void Bind(MainUIPageBattlePlusCtrl::Shortcut& s, std::function<void()> action) {
  if (s.button) s.button->onClick = std::move(action);
}
void Badge(MainUIPageBattlePlusCtrl::Shortcut& s, int32_t value) {
  if (s.badge) s.badge->SetValue(value);
}
// Switches the holder object, not the button itself, so whatever sits under the holder goes with
// it.
void Show(MainUIPageBattlePlusCtrl::Shortcut& s, bool show) {
  if (s.parent) s.parent->SetActive(show);
}
void Label(MainUIPageBattlePlusCtrl::Shortcut& s, const char* id) {
  if (s.label) s.label->SetText(UiTexts::Get(id));
}
void OpenWindow(WindowID id) { WindowUI::ShowWindow(id); }
}  // namespace

void MainUIPageBattlePlusCtrl::OnInit() {
  Bind(Setting, [] { OpenWindow(WindowID::WindowID_Setting); });
  if (btnChooseMap) btnChooseMap->onClick = [] { OpenWindow(WindowID::WindowID_StageList); };
  Bind(Tower, [] {
    // Must agree with CheckUnlockTower, which shows the locked effects under the opposite
    // condition: at 99 cleared stages a click gives the tip, at 100 it opens the tower.
    if (Cleared() > kTowerUnlockStages) {
      OpenWindow(WindowID::WindowID_Tower);
    } else {
      TipsUIManager::Instance().Show(UiTexts::Get("UI_TOWER_UNLOCK"));
    }
  });
  Bind(Mail, [] { OpenWindow(WindowID::WindowID_Mail); });
  Bind(Harvest, [] {
    // Availability is checked before the connection, so a player who has not unlocked the reward
    // gets that message even when offline.
    if (!LocalSave::Instance()->Card_GetHarvestAvailable()) {
      TipsUIManager::Instance().Show(UiTexts::Get("UI_AFK_REWARD_NOT_READY"));
    } else if (NetManager::NetTime() > 0) {
      OpenWindow(WindowID::WindowID_AdHarvest);
    } else {
      TipsUIManager::Instance().Show(ETips::Tips_NetError, {});
    }
  });
  Bind(DailyLogin, [] { OpenWindow(WindowID::WindowID_DailyLoginReward); });
  Bind(LayerBox, [] { OpenWindow(WindowID::WindowID_LayerBox); });
  Bind(Quest, [] { OpenWindow(WindowID::WindowID_QuestAndAchieve); });
  // Captures the page because the tip text is a member filled by OnLanguageChange. It is read at
  // click time and so follows a change of language; before the first OnLanguageChange it is empty.
  Bind(BattlePass, [this] {
    if (Cleared() > kPassUnlockStages) {
      OpenWindow(WindowID::WindowID_BattlePass);
    } else {
      TipsUIManager::Instance().Show(Text_Unlock_BP);
    }
  });
  Bind(GrowthFunding, [] { OpenWindow(WindowID::WindowID_GrowthFunding); });
  Bind(ShopDaily, [this] {
    // The new mark is cleared before UpdateShopDailyRedCount reads it below, so the badge goes out
    // on the same click.
    if (ShopDailyData* shop = LocalSave::Instance()->mShopDailyData()) shop->SetIsNew(false);
    OpenWindow(WindowID::WindowID_ShopDaily);
    UpdateShopDailyRedCount();
  });
  Bind(LimitOffer, [] { OpenWindow(WindowID::WindowID_LimitTimeOffer); });
  Bind(PersonalOffer, [] { OpenWindow(WindowID::WindowID_PersonalOfferPanel); });
  Bind(Event, [] { OpenWindow(WindowID::WindowID_EventViewUI); });
  Bind(Recurring, [] { OpenWindow(WindowID::WindowID_RecurringEvent); });
  Bind(LuckyWheel, [] { OpenWindow(WindowID::WindowID_LuckyWheel); });
  Bind(Active, [] { OpenWindow(WindowID::WindowID_Active); });
  Bind(Challenge, [] { OpenWindow(WindowID::WindowID_Challenge); });
  for (Shortcut* s : {&Setting, &Tower, &Mail, &Harvest, &DailyLogin, &LayerBox, &Quest, &BattlePass, &GrowthFunding,
                      &ShopDaily, &LimitOffer, &PersonalOffer, &Event, &Recurring, &LuckyWheel, &Active, &Challenge}) {
    // Mail is the one shortcut whose badge displays a number. The others use the warning type, so
    // for them it matters whether the value is zero.
    if (s->badge) s->badge->SetType(s == &Mail ? RedNodeType::eRedCount : RedNodeType::eWarning);
  }
  // Hidden with its holder, so the closed left column does not open on an empty slot.
  if (Setting.button) Setting.button->gameObject()->SetActive(false);
  Show(Setting, false);
  LocalSave* save = LocalSave::Instance();
  // The visibility of this shortcut and of the two seasonal ones is settled here in OnInit; the
  // later notifications change just their badges.
  Show(Event, !save->mLocalEventInfo()->isEventEnded());
  // One season record governs both shortcuts, and a missing record hides both.
  const bool recurring = save->mRecurringEventData() != nullptr && save->mRecurringEventData()->IsAvailable();
  Show(Recurring, recurring);
  Show(LuckyWheel, recurring);
  // OnOpen does not repeat these two badge updates, so after this they depend on their
  // notifications.
  UpdateRecurringEventRedCount();
  UpdateLuckyWheelRedCount();
  if (battleui) {
    if (auto* own = dynamic_cast<engine::RectTransform*>(transform())) battleui->SetSizeDelta(own->sizeDelta());
  }
  const float notch = static_cast<float>(PlatformHelper::GetFringeHeight());
  for (const auto& panel : {progressPanel, leftSidePanel, rightSidePanel}) {
    // Lowers the panels by the notch height from where the prefab put them: y -120 with a notch of
    // 60 becomes -180. Because the shift is relative, a second OnInit would add it again.
    if (panel) panel->SetAnchoredPositionY(panel->anchoredPosition().y - notch);
  }
  // The groups start after the Show calls above, so they find those holders already shown or
  // hidden.
  for (const engine::Ref<MainUIButtonGroup>& group : ListGroupButton) {
    if (group) group->OnInit();
  }
}

void MainUIPageBattlePlusCtrl::OnOpen() {
  // Undoes the hiding done in OnClose.
  if (battleui) battleui->gameObject()->SetActive(true);
  // Has to come before UpdateProgressBoard, which draws the island, stage count and name from this
  // copy.
  currentChapter = BattlePageData::SelectedChapter();
  if (btnStart) btnStart->onClick = [this] { OnClickPlay(); };
  UpdateProgressBoard();
  UpdateChestState();
  UpdateMailView();
  UpdateQandAView();
  UpdateBattleRedCount();
  UpdateLimitOfferState();
  UpdateSettingRedCount();
  UpdateGrowthPassCount();
  UpdateEventDealRedCount();
  UpdateShopDailyRedCount();
  UpdatePersonalOfferState();
  // Must follow UpdatePersonalOfferState, which closes an open offer pop-up; in the reverse order
  // the pop-up opened here would be shut at once.
  CheckPopupPersonalOffer();
  CheckUnlockTower();
  CheckUnlockBP();
  LocalSave::Instance()->CheckUnlockNewChapter();
  // Opened last, when the mail, offer and battle pass holders have their visibility for this
  // opening.
  for (const engine::Ref<MainUIButtonGroup>& group : ListGroupButton) {
    if (group) group->OnOpen();
  }
}

void MainUIPageBattlePlusCtrl::OnClose() {
  if (mChestCtrl) mChestCtrl->Show(false);
  for (const engine::Ref<MainUIButtonGroup>& group : ListGroupButton) {
    if (group) group->OnClose();
  }
  if (battleui) battleui->gameObject()->SetActive(false);
}

// The start is counted inside the callback, so a click that BattlePagePlay does not carry through
// leaves the count alone. The callback captures nothing and so does not depend on the page still
// existing.
void MainUIPageBattlePlusCtrl::OnClickPlay() {
  BattlePagePlay::Click("MainUIPageBattlePlusCtrl", [] {
    OnPlayCampaign();
    BattleLinks::Get().PlayBattle_Main();
  });
}

void MainUIPageBattlePlusCtrl::OnPlayCampaign() {
  // The new total includes this start: a stored 3 becomes 4 and sends the first report, a stored 4
  // becomes 5 and sends the second, and later totals send none.
  const int32_t times = engine::Preferences::GetInt(PlayTimesPref, 0) + 1;
  engine::Log::Info("OnPlayCampaign after" + std::to_string(times));
  engine::Preferences::SetInt(PlayTimesPref, times);
  if (times == 4) AnalyticsManager::LogConversionPlay4Times();
  if (times == 5) AnalyticsManager::LogConversionPlay5Times();
}

void MainUIPageBattlePlusCtrl::UpdateProgressBoard() {
  if (imgMapisland) imgMapisland->SetSprite(SpriteManager::GetMapIsland(currentChapter));
  LocalSave* save = LocalSave::Instance();
  const auto boxes = save->mBoxChapter()->GetListBoxByChapter(currentChapter);
  const int32_t cleared = save->mStage()->TotalStageCleared;
  if (txtCurrentStage) {
    // Tested before any access to boxes[0], as the list may be empty or hold a null first entry.
    if (boxes.empty() || boxes[0] == nullptr) {
      // A chapter needs a first chest to count its stages; without one it reads as cleared.
      SdkManager::Bugly_Report("MainUIPageBattlePlusCtrl",
                               Utils::FormatString("chapter {0} has no BoxChapter row", currentChapter));
      txtCurrentStage->SetText(UiTexts::Get("UI_CLEARED"));
    } else if (boxes[0]->TotalStage() >= cleared) {
      const int32_t stage = boxes[0]->Stage();
      txtCurrentStage->SetText(Utils::FormatString("{0}:{1}/{2}", UiTexts::Get("UI_STAGE"),
                                                   cleared + stage - boxes[0]->TotalStage(), stage));
    } else {
      txtCurrentStage->SetText(UiTexts::Get("UI_CLEARED"));
    }
  }
  if (txtCurrentChapter) {
    txtCurrentChapter->SetText(LocalModelManager::Instance().ChapterStatModel().GetChapterFullName(currentChapter));
  }
}

void MainUIPageBattlePlusCtrl::UpdateChestState() {
  if (!mChestCtrl) return;
  // OnClose hides the chest, so it has to be shown again before its view is refreshed.
  mChestCtrl->Show(true);
  mChestCtrl->RefreshView();
}

void MainUIPageBattlePlusCtrl::UpdateMailView() {
  const LocalSave* save = LocalSave::Instance();
  const int32_t count = save->Mail != nullptr ? save->Mail->GetRedCount() : 0;
  Badge(Mail, count);
  // The whole shortcut disappears when the mail count is 0, so it cannot be used to browse mail
  // that needs no attention.
  Show(Mail, count >= 1);
}

void MainUIPageBattlePlusCtrl::UpdateQandAView() {
  LocalSave* save = LocalSave::Instance();
  // Adds the achievement result to the count of daily quest rewards, so either one lights the
  // shared badge. Other quest types are not counted here.
  Badge(Quest, save->mAchievement()->HaveRewardAvailable() + save->mQuest()->CountRewardAvailable(QuestType::Daily));
}

void MainUIPageBattlePlusCtrl::UpdateBattleRedCount() {
  const BattlePassManager::BattlePassData* pass = LocalSave::Instance()->mBattlePass();
  // Any nonzero reward value is reduced to 1. Whether the shortcut is visible at all is decided
  // separately in CheckUnlockBP.
  Badge(BattlePass, pass != nullptr && pass->rewardAvailable() != 0 ? 1 : 0);
}

void MainUIPageBattlePlusCtrl::UpdateLimitOfferState() {
  const LocalSave::LimitTimeOfferData* offers = LocalSave::Instance()->mLimitTimeOffer();
  const bool available = offers != nullptr && offers->HaveOfferAvailable();
  Show(LimitOffer, available);
  // The badge follows the new-offer flag while visibility follows availability, so an offer
  // already seen keeps its button without a badge.
  Badge(LimitOffer, offers != nullptr && offers->haveNewOffer ? 1 : 0);
  // An offer can run out while its window is open; the window is then closed along with the
  // button.
  if (!available && WindowUI::IsWindowOpened(WindowID::WindowID_LimitTimeOffer)) {
    WindowUI::CloseWindow(WindowID::WindowID_LimitTimeOffer);
  }
}

void MainUIPageBattlePlusCtrl::UpdateSettingRedCount() {
  Badge(Setting, LocalSave::Instance()->mSocialLinkReward()->hasRewardAvailable());
}

void MainUIPageBattlePlusCtrl::UpdateGrowthPassCount() {
  const GrowthFundingManager::GemFundingData* gems = LocalSave::Instance()->mGemFunding();
  const GrowthFundingManager::ShardFundingData* shards = LocalSave::Instance()->mShardFunding();
  // Each fund adds one, giving 0 to 2, and a fund with no data adds nothing.
  Badge(GrowthFunding, (gems != nullptr && gems->rewardAvailable() ? 1 : 0) + (shards != nullptr && shards->rewardAvailable() ? 1 : 0));
}

void MainUIPageBattlePlusCtrl::UpdateEventDealRedCount() {
  LocalSave* save = LocalSave::Instance();
  // The badge stays lit until the deal is bought, even when the exchange and the daily login have
  // nothing to collect.
  const bool any = save->mEventExchangeData()->hasRewardAvailable() || !save->mEventDealData()->isDealPurchased(kEventDealId) ||
                   save->mEventDailyLoginData()->hasRewardAvailable();
  Badge(Event, any ? 1 : 0);
}

void MainUIPageBattlePlusCtrl::UpdateShopDailyRedCount() {
  const ShopDailyData* shop = LocalSave::Instance()->mShopDailyData();
  Badge(ShopDaily, shop != nullptr && shop->IsNew ? 1 : 0);
}

void MainUIPageBattlePlusCtrl::UpdatePersonalOfferState() {
  const bool available = LocalSave::Instance()->mPersonalOffer()->HaveOfferAvailable();
  Badge(PersonalOffer, available ? 1 : 0);
  Show(PersonalOffer, available);
  if (!available && WindowUI::IsWindowOpened(WindowID::WindowID_PersonalOfferPanel)) {
    WindowUI::CloseWindow(WindowID::WindowID_PersonalOfferPanel);
  }
  // Closes the pop-up even when offers remain. A notification that lands here does not reopen it;
  // the next OnOpen does, if the queue still has an entry.
  if (WindowUI::IsWindowOpened(WindowID::WindowID_PersonalOfferPopup)) WindowUI::CloseWindow(WindowID::WindowID_PersonalOfferPopup);
}

// Reads the same season data as the lucky wheel badge but a different flag, so the two light
// independently.
void MainUIPageBattlePlusCtrl::UpdateRecurringEventRedCount() {
  const RecurringEventData* season = LocalSave::Instance()->mRecurringEventData();
  Badge(Recurring, season != nullptr && season->IsRecurringNoti() ? 1 : 0);
}

void MainUIPageBattlePlusCtrl::UpdateLuckyWheelRedCount() {
  const RecurringEventData* season = LocalSave::Instance()->mRecurringEventData();
  Badge(LuckyWheel, season != nullptr && season->IsLuckyWheelNoti() ? 1 : 0);
}

void MainUIPageBattlePlusCtrl::CheckPopupPersonalOffer() {
  // The queue is left as it is: the pop-up takes its offer off the queue when it closes. Dismissed, it
  // flies to the offer button.
  const std::vector<int32_t>& queue = LocalSave::Instance()->mPersonalOffer()->listQueueOffer;
  if (queue.empty()) return;
  PersonalOfferPopupProxy::Transfer transfer;
  // One offer is shown per call, the oldest in the queue's order; the others wait for a later
  // opening.
  transfer.OfferID = queue.front();
  transfer.UIdestinationPos = PersonalOffer.button ? PersonalOffer.button->transform() : nullptr;
  // Registered before the window is shown, so the pop-up finds its offer and its target position.
  // The target is null when the offer button is missing.
  Facade::Instance().RegisterProxy(std::make_shared<Proxy>(PersonalOfferPopupProxy::NAME, transfer));
  OpenWindow(WindowID::WindowID_PersonalOfferPopup);
}

// Changes the effects only. The tower shortcut stays visible while locked, and its click explains
// the condition.
void MainUIPageBattlePlusCtrl::CheckUnlockTower() {
  const bool locked = Cleared() <= kTowerUnlockStages;
  if (btnTowerUIEffect) btnTowerUIEffect->SetActive(locked);
  if (btnTowerBorderUIEffect) btnTowerBorderUIEffect->SetActive(locked);
}

void MainUIPageBattlePlusCtrl::CheckUnlockBP() {
  const BattlePassManager::BattlePassData* pass = LocalSave::Instance()->mBattlePass();
  // Three conditions must hold together: at least 50 cleared stages, existing pass data and an
  // open season. With 49 cleared the shortcut stays hidden even during a season.
  Show(BattlePass, Cleared() > kPassUnlockStages && pass != nullptr && pass->isBattlePassSeasonOpen());
}

void MainUIPageBattlePlusCtrl::OnHandleNotification(const Notification& notification) {
  const std::string& name = notification.Name;
  // Unnamed notifications and connection updates are dropped before the comparisons, as nothing on
  // this page depends on them.
  if (name.empty() || name == NotifyConst::PUB_NETCONNECT_UPDATE) return;
  if (name == NotifyConst::MainUI::MailUpdate) {
    UpdateMailView();
  } else if (name == NotifyConst::MainUI::LayerUpdate) {
    // The selection may have changed, so the copy is refreshed before the board is drawn;
    // otherwise the board would show the previous chapter.
    currentChapter = BattlePageData::SelectedChapter();
    UpdateProgressBoard();
    UpdateChestState();
    OnLanguageChange();
  } else if (name == NotifyConst::MainUI::QuestAndAchievement) {
    UpdateQandAView();
  } else if (name == NotifyConst::MainUI::InitBattlePass) {
    // This name affects whether the pass shortcut is visible, while the BattlePass name below
    // affects just its badge.
    CheckUnlockBP();
  } else if (name == NotifyConst::MainUI::BattlePass) {
    UpdateBattleRedCount();
  } else if (name == NotifyConst::MainUI::LimitTimeOffer) {
    UpdateLimitOfferState();
  } else if (name == NotifyConst::MainUI::PersonalOffer) {
    UpdatePersonalOfferState();
  } else if (name == NotifyConst::MainUI::SocialLinkReward) {
    UpdateSettingRedCount();
  } else if (name == NotifyConst::GrowthFunding::UpdateNoti || name == NotifyConst::GrowthFunding::UpdateUI) {
    UpdateGrowthPassCount();
  } else if (name == "Event_Deal" || name == "Event_DailyLogin" || name == "Event_Exchange") {
    // All three event parts share one badge, so any of these names recomputes the whole of it.
    UpdateEventDealRedCount();
  } else if (name == NotifyConst::RecurringUI::UpdateRecurringNoti) {
    UpdateRecurringEventRedCount();
  } else if (name == NotifyConst::RecurringUI::UpdateLuckyWheelNoti) {
    UpdateLuckyWheelRedCount();
  }
}

void MainUIPageBattlePlusCtrl::OnLanguageChange() {
  Label(Setting, "设置_标题");
  Label(Tower, "UI_TOWER");
  Label(Active, "Main_Active");
  Label(Challenge, "Main_Challenge");
  Label(Mail, "邮件标题");
  Label(Quest, "Title_Quest");
  Label(BattlePass, "UI_VeltorPass");
  Label(GrowthFunding, "UI_GROWTH_FUNDING");
  Label(ShopDaily, "UI_DAILY_SHOP_TITTLE");
  Label(LimitOffer, "limited_offer_ui");
  Label(PersonalOffer, "UI_PERSONAL_OFFER_TITLE");
  Label(Event, "ui_event_name");
  // These two go round Label so that an empty translation leaves the label's existing text in
  // place instead of blanking it.
  for (auto [s, id] : {std::pair{&Recurring, "UI_RECURRING_EVENT"}, std::pair{&LuckyWheel, "UI_LUCKY_WHEEL"}}) {
    const std::string text = UiTexts::Get(id);
    if (!text.empty() && s->label) s->label->SetText(text);
  }
  if (txtStart) txtStart->SetText(UiTexts::Get("Main_StartGame"));
  // Kept for the click handler of the battle pass shortcut, which shows it as the tip while the
  // pass is locked.
  Text_Unlock_BP = UiTexts::Get("UI_BP_UNLOCK");
  if (txtCurrentChapter) {
    txtCurrentChapter->SetText(LocalModelManager::Instance().ChapterStatModel().GetChapterFullName(currentChapter));
  }
}

// The shortcuts are not in the field macro, so this table is what fills them. A new shortcut needs
// a row here and an entry in OnInit's badge loop; without the row its four references stay empty.
void MainUIPageBattlePlusCtrl::ReadShortcuts(MainUIPageBattlePlusCtrl& c, const engine::FieldReader& f) {
  const std::pair<const char*, Shortcut*> shortcuts[] = {
      {"Setting", &c.Setting},       {"Tower", &c.Tower},           {"Mail", &c.Mail},
      {"Harvest", &c.Harvest},       {"DailyLogin", &c.DailyLogin}, {"LayerBox", &c.LayerBox},
      {"Quest", &c.Quest},           {"BattlePass", &c.BattlePass}, {"GrowthFunding", &c.GrowthFunding},
      {"ShopDaily", &c.ShopDaily},   {"LimitOffer", &c.LimitOffer}, {"PersonalOffer", &c.PersonalOffer},
      {"Event", &c.Event},           {"Recurring", &c.Recurring},   {"LuckyWheel", &c.LuckyWheel},
      {"Active", &c.Active},         {"Challenge", &c.Challenge},
  };
  for (const auto& [name, s] : shortcuts) {
    const std::string suffix = name;
    // The table name is joined to four prefixes, so "Tower" reads btnTower, txtTower, redTower and
    // objTower. Renaming an entry therefore means renaming the prefab's fields as well.
    f.Ref("btn" + suffix, s->button);
    f.Ref("txt" + suffix, s->label);
    f.Ref("red" + suffix, s->badge);
    f.Ref("obj" + suffix, s->parent);
  }
}
