/*
 * Shows a recurring season in one window: a score bar with steps, packs and quests on one tab, and
 * rewards grouped by day on the other. OnInit copies the steps and the day groups from the season,
 * so it has to run before any of the Update methods; the rest is read from the save at each
 * redraw. Notifications decide which part is redrawn. Quest and reward views claim through the
 * save themselves, and a claimed reward sends a notification that brings the badges up to date.
 */
#include "src/screens/events/RecurringEventUICtrl.h"

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/QuestData.h"
#include "src/save/RecurringEventData.h"
#include "src/screens/quests/QuestAndAchieveView.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/QuestModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/RedNodeType.h"
#include "src/ui/SelectionUICtrls.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int64_t kDay = 86400;
// Size of the selected tab's icon; the others stay at 1.
constexpr float kTabScale = 1.2f;
constexpr float kTabSeconds = 0.15f;
constexpr float kCountSeconds = 0.5f;
constexpr float kFillSeconds = 1.0f;

// Null without a save. Each user asks again, since callbacks may run long after the window was
// drawn.
RecurringEventData* Season() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mRecurringEventData() : nullptr;
}

// Switches at one full day: 86399 seconds gives hours and minutes, 86400 days and hours.
std::string Countdown(int64_t seconds) {
  return seconds < kDay ? Utils::GetSecond2HourAndMinutes(seconds) : Utils::GetSecond2DayAndHour(seconds);
}

// A season with more entries than the view has places shows what fits, reported once per kind.
void ReportOverflow(const char* what, size_t have, size_t places) {
  // An exact fit isn't reported. Six packs for five places gives "packs: 6 for 5 places".
  if (have > places) {
    SdkManager::Bugly_Report("RecurringEventUICtrl", std::string(what) + ": " + std::to_string(have) + " for " +
                                                         std::to_string(places) + " places");
  }
}
}  // namespace

// --- a pack ---

void RecurringEventPackItem::Init() {
  if (buttonBuy) buttonBuy->onClick = [this] { OnBuy(); };
}

void RecurringEventPackItem::SetData(const RecurringPack& pack) {
  // Kept for OnBuy, which judges availability by the state last drawn.
  mPack = pack;
  mRow = LocalModelManager::Instance().ShopModel().GetBeanById(pack.ID);
  // A pack without a shop row is hidden, even though UpdatePacks has just switched its place on.
  gameObject()->SetActive(mRow != nullptr);
  if (mRow == nullptr) return;
  if (soldCover) soldCover->SetActive(!pack.IsAvailable);
  // Without an icon name the template's clear image stays, so nothing wrong is shown.
  if (icon && !mRow->IconName.empty()) {
    icon->SetSprite(SpriteManager::GetShopIcon(mRow->IconName));
    icon->SetColor(engine::Color::white());  // the template's place holder is clear
  }
  if (txtPoints) txtPoints->SetText(std::to_string(mRow->ProductNum));
  if (txtValue) txtValue->SetText(Utils::FormatString("x{0}{1}", mRow->ValueMultiplier, UiTexts::Get("discount_value")));
  PurchaseManager* purchase = PurchaseManager::Instance();
  // Without a purchase manager the price is left empty instead of showing the template's text.
  if (txtPrice) txtPrice->SetText(purchase != nullptr ? purchase->GetProduct_localpricestring(mRow->ProductID) : std::string());
}

void RecurringEventPackItem::OnBuy() {
  if (mRow == nullptr || !mPack.IsAvailable) return;
  if (PurchaseManager* purchase = PurchaseManager::Instance()) {
    // The result callback does nothing because the window redraws itself when the BuyPack
    // notification arrives.
    purchase->OnPurchaseClicked(mRow->ProductID, [](bool, const CRespInAppPurchase&) {});
  }
}

// --- a quest ---

void RecurringEventQuestItem::SetData(int32_t questId) {
  if (mQuestId == 0) {
    mQuestId = questId;
    if (button) button->onClick = [this] { OnClick(); };
    // Has to be measured before UpdateUI runs for the first time. From then on the fill's width
    // stands for progress and no longer for the full bar.
    if (progressFill) mFullWidth = progressFill->sizeDelta().x;
  }
  UpdateUI();
}

void RecurringEventQuestItem::UpdateUI() {
  LocalSave* save = LocalSave::Instance();
  QuestUIData data{mQuestId, save->mQuest() != nullptr ? save->mQuest()->GetQuestPropByID(mQuestId) : nullptr};
  const Quest* row = data.Model();
  // Needs both the table row and the saved quest; if either is missing the place is hidden.
  gameObject()->SetActive(row != nullptr && data.questP != nullptr);
  if (row == nullptr || data.questP == nullptr) return;
  const int32_t progress = data.questP->mCurrentProgress;
  const int32_t target = data.questP->mQuestTarget;
  if (icon) icon->SetSprite(SpriteManager::GetQuestIcon(row->Icon));
  if (txtPoints) txtPoints->SetText(std::to_string(data.Point()));
  if (txtDesc) txtDesc->SetText(UiTexts::Get("QUEST_" + std::to_string(mQuestId), {target}));
  // std::clamp requires an upper bound that isn't below the lower one, so a negative width is kept
  // out.
  if (progressFill && mFullWidth >= 0.0f) {
    // With a full width of 200, progress 3 of 4 gives 150, and 6 of 4 gives 300, which is clamped
    // to 200. A target of 0 counts as full and avoids the division.
    const float w = target > 0 ? mFullWidth * static_cast<float>(progress) / static_cast<float>(target) : mFullWidth;
    progressFill->SetSizeDelta({std::clamp(w, 0.0f, mFullWidth), progressFill->sizeDelta().y});
  }
  if (txtProgress) txtProgress->SetText(Utils::FormatString("{0}/{1}", progress, target));
  if (claimedCover) claimedCover->SetActive(data.questP->isDone);
}

void RecurringEventQuestItem::OnClick() {
  LocalSave* save = LocalSave::Instance();
  QuestManager::QuestData* quests = save->mQuest();
  QuestUIData data{mQuestId, quests != nullptr ? quests->GetQuestPropByID(mQuestId) : nullptr};
  // Only a finished quest that hasn't been claimed gets past: 3 of 5 does nothing, 5 of 5 goes on.
  if (data.questP == nullptr || data.questP->isDone || data.questP->mCurrentProgress < data.questP->mQuestTarget) return;
  // Only the flying points depend on these two fields; the claim below happens without them as
  // well.
  if (icon && flyTarget) {
    CurrencyFlyCtrl::SendCurrencyFromTo(CurrencyType::RecurringPoint, data.Point(), icon->transform()->position(),
                                        flyTarget->transform()->position(), nullptr, nullptr, false);
  }
  quests->ClaimQuestPointReward(mQuestId);
  // Put on by hand, as the window's handler for quest notifications redraws the badges and not the
  // quest items.
  if (claimedCover) claimedCover->SetActive(true);
}

// --- a step reward ---

void RecurringItemRewardItemVO::SetData(int32_t rewardIndex) {
  mIndex = rewardIndex;
  // The list may hand this view another reward later. The handler is set only once because OnClick
  // reads mIndex at the moment of the click.
  if (!bound && mItem) {
    bound = true;
    engine::Ref<RecurringItemRewardItemVO> self(this);
    mItem->OnClickEvent = [self](PropOneBase*, const PropOneBase::Transfer*) {
      if (self) self->OnClick();
    };
  }
  const RecurringEventData* season = Season();
  // mIndex is already stored at this point, so UpdateUI and OnClick repeat this range check for
  // themselves.
  if (season == nullptr || rewardIndex < 0 || rewardIndex >= static_cast<int32_t>(season->Rewards.size())) return;
  if (mItem) mItem->InitProp(season->Rewards[static_cast<size_t>(rewardIndex)].DropData());
  UpdateUI();
}

void RecurringItemRewardItemVO::UpdateUI() {
  const RecurringEventData* season = Season();
  if (season == nullptr || mIndex < 0 || mIndex >= static_cast<int32_t>(season->Rewards.size())) return;
  const RecurringEventRewardItemData& e = season->Rewards[static_cast<size_t>(mIndex)];
  if (claimedMark) claimedMark->SetActive(e.isClaim);
  // The cover lies on claimed rewards and on those not yet reached, leaving only the claimable
  // ones clear. The mark above tells the two covered kinds apart.
  if (cover) cover->SetActive(e.isClaim || !e.isClaimable());
}

// Claims the reward straight away, or opens a choice first if its drop is a selection. A reward
// that can't be claimed answers with a tip.
void RecurringItemRewardItemVO::OnClick() {
  RecurringEventData* season = Season();
  if (season == nullptr || mIndex < 0 || mIndex >= static_cast<int32_t>(season->Rewards.size())) return;
  RecurringEventRewardItemData& e = season->Rewards[static_cast<size_t>(mIndex)];
  if (e.isClaim) {
    TipsUIManager::Instance().Show(UiTexts::Get("Tips_MailAlreadyGot"));
    return;
  }
  if (!e.isClaimable()) {
    TipsUIManager::Instance().Show(UiTexts::Get("UI_REQUIREMENTS_NOT_MET"));
    return;
  }
  // Copied because the claim may run much later, from the selection window, when this view may
  // already show another reward.
  const int32_t index = mIndex;
  engine::Ref<RecurringItemRewardItemVO> self(this);
  // Shows the entry claimed and what the grant gave, then saves the claim.
  auto claim = [self, index](const std::string& text, const char* context) {
    // Looked up again for the same reason; the reference e from the click could be stale by then.
    RecurringEventData* s = Season();
    if (s == nullptr || index >= static_cast<int32_t>(s->Rewards.size())) return;
    RecurringEventRewardItemData& entry = s->Rewards[static_cast<size_t>(index)];
    // Stops a second call from granting the same reward twice. The flag is set before the grant,
    // so a call made during the grant stops here too.
    if (entry.isClaim) return;
    entry.isClaim = true;
    // The grant doesn't depend on the view; if it is gone, only its cover and mark are skipped.
    if (self) {
      if (self->cover) self->cover->SetActive(true);
      if (self->claimedMark) self->claimedMark->SetActive(true);
    }
    const std::vector<DropModel::DropData> got = LocalSave::Instance()->GetDropFromString(std::vector<std::string>{text}, true, context);
    WindowUI::ShowRewardSimple(got, nullptr);
    s->Refresh();
    Facade::Instance().SendNotification(NotifyConst::RecurringUI::UpdateRewardNoti);
  };
  // The grant waits for the player's choice. Until the callback runs the entry stays unclaimed, so
  // leaving the window without choosing costs nothing.
  if (e.DropData().type == PropType::eRewardSelection) {
    RewardSelectionProxy::Transfer t;
    t.CanClose = true;
    t.ListSelection = LocalModelManager::Instance().RewardSelectionModel().GetListReward(e.DropData());
    t.CallBack = [claim](const std::string& chosen) { claim(chosen, "recurring_reward_selection"); };
    Facade::Instance().RegisterProxy(std::make_shared<RewardSelectionProxy>(std::move(t)));
    WindowUI::ShowWindow(WindowID::WindowID_RewardSelection);
    return;
  }
  claim(e.ProductID, "recurring_reward");
}

// --- a day ---

void RecurringEventRewardItemByDayVO::SetData(int32_t day, const std::vector<int32_t>& rewardIndexes) {
  if (txtDay) txtDay->SetText(UiTexts::Get("UI_DAY", {day}));
  ReportOverflow("day rewards", rewardIndexes.size(), rewards.size());
  for (size_t j = 0; j < rewards.size(); ++j) {
    RecurringItemRewardItemVO* view = rewards[j].get();
    if (view == nullptr) continue;
    // Views are reused between days, so places this day doesn't need are switched off explicitly.
    view->gameObject()->SetActive(j < rewardIndexes.size());
    if (j < rewardIndexes.size()) view->SetData(rewardIndexes[j]);
  }
}

// --- the window ---

float RecurringEventUICtrl::ProgressWidth(const std::vector<int32_t>& steps, int32_t score, float segment) {
  // Each step takes an equal length of the bar, whatever its score. With steps 10, 20, 40, segment
  // 100 and score 25, the first two steps give 200 and the third adds 100 * (25 - 20) / (40 - 20)
  // = 25, so the width is 225.
  float width = 0.0f;
  int32_t previous = 0;
  for (int32_t step : steps) {
    if (step < score) {
      width += segment;
      previous = step;
      continue;
    }
    // Handled apart from the formula so that a first step of 0 with score 0 counts as reached
    // without dividing by zero.
    if (score == step) {
      width += segment;
    } else if (step > previous) {
      width += segment * static_cast<float>(score - previous) / static_cast<float>(step - previous);
    }
    // The first step not yet passed ends the bar. A score above the last step never gets here and
    // yields the full length of all steps.
    break;
  }
  return width;
}

// Gathers rewards under their day, keeping days in order of first appearance and not sorted. Each
// day stores positions in season->Rewards, not copies, so the views see current claim states, but
// the order of that list must not change afterwards. Days 1, 1, 2 give {1: 0, 1} and {2: 2}.
std::vector<RecurringEventRewardItemByDay> RecurringEventUICtrl::GroupByDay(const std::vector<RecurringEventRewardItemData>& rewards) {
  std::vector<RecurringEventRewardItemByDay> days;
  for (int32_t i = 0; i < static_cast<int32_t>(rewards.size()); ++i) {
    const int32_t day = rewards[static_cast<size_t>(i)].Day;
    auto it = std::find_if(days.begin(), days.end(), [day](const RecurringEventRewardItemByDay& d) { return d.Day == day; });
    if (it == days.end()) {
      days.push_back({day, {i}});
    } else {
      it->Rewards.push_back(i);
    }
  }
  return days;
}

void RecurringEventUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_RecurringEvent); };
  if (Button_Quests) Button_Quests->onClick = [this] { OnChangeTab(WindowType::Quests); };
  if (Button_Rewards) Button_Rewards->onClick = [this] { OnChangeTab(WindowType::Rewards); };
  if (Button_ClaimAll) {
    Button_ClaimAll->onClick = [] {
      RecurringEventData* season = Season();
      if (season != nullptr && season->CanClaimAll()) season->ClaimAll();
    };
  }
  const RecurringEventData* season = Season();
  // Copied once; UpdateProgress and OnChangeTab work from this copy.
  if (season != nullptr) mSteps = season->Steps;
  if (scoreCounter) scoreCounter->Init(season != nullptr ? season->Score : 0, "{0}");
  ReportOverflow("score steps", mSteps.size(), stepLabels.size());
  for (size_t i = 0; i < stepLabels.size(); ++i) {
    // Labels without a step are emptied, or they would show the template's text.
    if (stepLabels[i]) stepLabels[i]->SetText(i < mSteps.size() ? std::to_string(mSteps[i]) : std::string());
  }
  if (progressFill) {
    // Read before the next line sets the width to 0, while it is still the full length of the bar.
    segmentWidth = progressFill->sizeDelta().x / static_cast<float>(kSegments);
    // Starts empty, so the first UpdateProgress fills the bar from the left.
    progressFill->SetSizeDelta({0.0f, progressFill->sizeDelta().y});
  }
  for (auto& arrow : stepArrows) {
    if (arrow) arrow->SetActive(false);
  }
  for (auto& pack : packs) {
    if (pack) pack->Init();
  }
  mDays = season != nullptr ? GroupByDay(season->Rewards) : std::vector<RecurringEventRewardItemByDay>{};
  if (mLoopList) {
    mLoopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    // The number of days is fixed here; later Refresh calls only redraw them.
    mLoopList->SetItemCount(static_cast<int32_t>(mDays.size()));
  }
  // The window starts on the quests side, with the arrows off to match. The icon sizes below
  // follow currentTab, so its starting value has to agree.
  if (questsGroup) questsGroup->SetActive(true);
  if (rewardsGroup) rewardsGroup->SetActive(false);
  for (RedNodeCtrl* red : {redQuest.get(), redReward.get()}) {
    if (red != nullptr) red->SetType(RedNodeType::eWarning);
  }
  for (size_t i = 0; i < tabIcons.size(); ++i) {
    if (tabIcons[i]) {
      const float s = static_cast<int32_t>(i) == static_cast<int32_t>(currentTab) ? kTabScale : 1.0f;
      tabIcons[i]->transform()->SetLocalScale({s, s, s});
    }
  }
}

// Draws every part once; after that the notifications redraw them piece by piece.
void RecurringEventUICtrl::OnOpen() {
  UpdateProgress();
  UpdatePacks();
  UpdateQuests();
  UpdateRewards();
  UpdateBadges();
}

void RecurringEventUICtrl::OnClose() {
  Facade::Instance().SendNotification(NotifyConst::RecurringUI::UpdateRecurringNoti);
}

void RecurringEventUICtrl::OnHandleNotification(const Notification& notification) {
  const std::string& name = notification.Name;
  // A bought pack can change both the score and what is still on sale, so both are redrawn.
  if (name == NotifyConst::RecurringUI::BuyPack) {
    UpdateProgress();
    UpdatePacks();
  } else if (name == NotifyConst::RecurringUI::UpdateProgress) {
    UpdateProgress();
  } else if (name == NotifyConst::RecurringUI::UpdateRewards) {
    UpdateRewards();
  } else if (name == NotifyConst::RecurringUI::UpdateQuestNoti || name == NotifyConst::RecurringUI::UpdateRewardNoti) {
    // These two concern only the badges; the quest or reward view has already shown its own claim.
    UpdateBadges();
  }
}

void RecurringEventUICtrl::OnLanguageChange() {
  const std::pair<engine::Text*, const char*> texts[] = {
      {Text_Title.get(), "UI_RECURRING_EVENT"},   {Text_Desc.get(), "UI_RECURRING_EVENT_DESC"},
      {Text_TabRewards.get(), "rewardsimple_title"}, {Text_TabQuests.get(), "UI_QUESTS"},
      {Text_PackTitle.get(), "UI_EVENT_PACK"},    {Text_QuestTitle.get(), "UI_EVENT_QUESTS"},
      {Text_OnlyOnce.get(), "UI_ONLY_ONE_TIME_EACH"}, {Text_ClaimAll.get(), "UI_CLAIM_ALL"}};
  // A template may leave out a text, hence the test. The countdowns aren't in the table because
  // LateUpdate writes them anew each frame.
  for (const auto& [text, tid] : texts) {
    if (text != nullptr) text->SetText(UiTexts::Get(tid));
  }
}

void RecurringEventUICtrl::UpdateProgress() {
  const RecurringEventData* season = Season();
  if (season == nullptr) return;
  if (scoreCounter) scoreCounter->RunCountTo(season->Score, kCountSeconds, "{0}");
  if (!progressFill) return;
  const float width = ProgressWidth(mSteps, season->Score, segmentWidth);
  // An older fill still running would pull at the same width. The new one starts from wherever the
  // bar stands now.
  mFillTween.Kill();
  mFillTween = engine::UiTweens::SizeDelta(progressFill.get(), {width, progressFill->sizeDelta().y}, kFillSeconds);
}

void RecurringEventUICtrl::UpdatePacks() {
  RecurringEventData* season = Season();
  if (season == nullptr) return;
  const std::vector<RecurringPack>& list = season->GetPacks();
  ReportOverflow("packs", list.size(), packs.size());
  for (size_t i = 0; i < packs.size(); ++i) {
    if (!packs[i]) continue;
    // Goes before SetData, which may hide the place again if the pack has no shop row.
    packs[i]->gameObject()->SetActive(i < list.size());
    if (i < list.size()) packs[i]->SetData(list[i]);
  }
}

void RecurringEventUICtrl::UpdateQuests() {
  RecurringEventData* season = Season();
  if (season == nullptr) return;
  const std::vector<int32_t>& ids = season->GetQuestIDs();
  ReportOverflow("quests", ids.size(), quests.size());
  for (size_t i = 0; i < quests.size(); ++i) {
    if (!quests[i]) continue;
    // As with the packs, the place is switched on first and SetData may still hide it when the
    // quest can't be shown.
    quests[i]->gameObject()->SetActive(i < ids.size());
    if (i < ids.size()) quests[i]->SetData(ids[i]);
  }
}

void RecurringEventUICtrl::UpdateRewards() {
  const RecurringEventData* season = Season();
  if (Button_ClaimAll) {
    // The button belongs to the rewards tab only. OnChangeTab makes the same test, because
    // changing tabs alters the answer without any notification; keep the two in step.
    Button_ClaimAll->gameObject()->SetActive(currentTab == WindowType::Rewards && season != nullptr && season->CanClaimAll());
  }
  if (mLoopList) mLoopList->Refresh();
}

void RecurringEventUICtrl::UpdateBadges() {
  const RecurringEventData* season = Season();
  if (redQuest) redQuest->SetValue(season != nullptr && season->IsQuestNoti() ? 1 : 0);
  if (redReward) redReward->SetValue(season != nullptr && season->IsRewardNoti() ? 1 : 0);
}

void RecurringEventUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  // An index outside the days is logged, and the view is left as it was.
  if (index < 0 || index >= static_cast<int32_t>(mDays.size())) {
    engine::Log::Debug(std::to_string(index));
    engine::Log::Error("Reward index not found");
    return;
  }
  auto* day = view != nullptr ? view->GetComponent<RecurringEventRewardItemByDayVO>() : nullptr;
  if (day != nullptr) day->SetData(mDays[static_cast<size_t>(index)].Day, mDays[static_cast<size_t>(index)].Rewards);
}

void RecurringEventUICtrl::OnChangeTab(WindowType type) {
  // Pressing the current tab again does nothing, so the highlight isn't set moving a second time.
  if (type == currentTab) return;
  currentTab = type;
  const int32_t t = static_cast<int32_t>(type);
  for (int32_t i = 0; i < static_cast<int32_t>(tabIcons.size()); ++i) {
    engine::RectTransform* icon = tabIcons[static_cast<size_t>(i)].get();
    if (icon == nullptr) continue;
    const float s = i == t ? kTabScale : 1.0f;
    icon->transform()->SetLocalScale({s, s, s});
    if (i == t && tabHighlight) engine::TransformTweens::MoveX(tabHighlight->transform(), icon->transform()->position().x, kTabSeconds);
  }
  const RecurringEventData* season = Season();
  const bool rewards = type == WindowType::Rewards;
  if (Button_ClaimAll) Button_ClaimAll->gameObject()->SetActive(rewards && season != nullptr && season->CanClaimAll());
  for (size_t i = 0; i < stepArrows.size(); ++i) {
    // Marks the steps already reached, on the rewards tab only: with steps 10, 20, 40 and score 25
    // the first two arrows show. The index test covers a template with more arrows than steps.
    if (stepArrows[i]) stepArrows[i]->SetActive(rewards && season != nullptr && i < mSteps.size() && season->Score >= mSteps[i]);
  }
  if (questsGroup) questsGroup->SetActive(!rewards);
  if (rewardsGroup) rewardsGroup->SetActive(rewards);
  // Comes after the group is switched on, so that the days show any claims made since they were
  // last drawn.
  if (rewards && mLoopList) mLoopList->Refresh();
}

void RecurringEventUICtrl::LateUpdate() {
  const RecurringEventData* season = Season();
  if (season == nullptr) return;
  const int64_t now = Utils::GetTimeStamp();
  if (Text_Time) {
    // Both ends count as running; at the exact second of expiry the countdown still shows zero,
    // and a second later it is empty.
    const bool running = now >= season->SeasonStartTime && now <= season->SeasonExpiredTime;
    Text_Time->SetText(running ? Countdown(season->SeasonExpiredTime - now) : std::string());
  }
  // Quests and packs share one daily reset. The lower bound of 0 keeps a negative time from
  // reaching the formatter around the change of day.
  const std::string reset = Utils::FormatString("{0}: {1}", UiTexts::Get("UI_RESET_IN"),
                                                Utils::GetSecond2HourAndMinutes(std::max<int64_t>(Utils::GetNextDateOfTimeStamp() - now, 0)));
  if (Text_QuestReset) Text_QuestReset->SetText(reset);
  if (Text_PackReset) Text_PackReset->SetText(reset);
}
