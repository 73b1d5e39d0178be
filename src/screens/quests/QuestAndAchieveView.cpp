/*
 * Lists the daily quests and the achievements in two panes, with a bar of quest points and its
 * chests, and lets the player claim rewards. Each pane's Init builds listData from the tables and
 * must come before Refresh, which sorts that list and has the recycled rows bound again through
 * OnItem. Progress and claimed state stay in the save's records, which the rows read instead of
 * keeping their own. A claim goes to the record first and then calls back into the pane's Refresh,
 * so all rows, and for quests the bar and chests, follow.
 */
#include "src/screens/quests/QuestAndAchieveView.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/core/Utils.h"
#include "src/screens/events/ChestLook.h"
#include "src/save/AchievementData.h"
#include "src/save/LocalSave.h"
#include "src/save/QuestData.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/QuestModels.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// Null as long as there is no save, so callers test the result and fall back to zero, false or an
// empty list. It is fetched anew for each use and not kept.
QuestManager::QuestData* Quests() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mQuest() : nullptr;
}

AchievementManager::AchievementData* Achievements() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mAchievement() : nullptr;
}

// Design size halves: the quest points fly from the middle of the screen.
constexpr float kHalfWidth = 360.0f;
constexpr float kHalfHeight = 640.0f;

void LogMissingIndex(int32_t index) {
  engine::Log::Debug(std::to_string(index));
  engine::Log::Debug("Reward index not found");
}

std::string Progress(int32_t current, int32_t target) { return std::to_string(current) + "/" + std::to_string(target); }

// The range is set before the value, so that the value is applied to this row's range and not to
// that of the row the view showed before.
void FillBar(engine::Slider* bar, int32_t current, int32_t target) {
  if (bar == nullptr) return;
  bar->SetMinValue(0.0f);
  bar->SetMaxValue(static_cast<float>(target));
  bar->SetValue(static_cast<float>(current));
}

}  // namespace

// --- rows' data ---

const Quest* QuestUIData::Model() const { return LocalModelManager::Instance().QuestModel().GetBeanByID(Key); }

// A quest whose key is not in the table is worth 0 points.
int32_t QuestUIData::Point() const {
  const Quest* row = Model();
  return row != nullptr ? row->Point : 0;
}

// A quest without a saved entry is neither done nor claimable.
bool QuestUIData::isDone() const { return questP != nullptr && questP->isDone; }
bool QuestUIData::canClaim() const { return questP != nullptr && questP->canClaim(); }

// Claimable quests come first, then those in progress, then the done ones: done A, running B and
// claimable C become C, B, A. The stable sort keeps the given order within each group, so rows of
// equal state don't jump about.
void SortQuestRows(std::vector<QuestUIData>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const QuestUIData& a, const QuestUIData& b) {
    if (a.isDone() != b.isDone()) return !a.isDone();
    return a.canClaim() && !b.canClaim();
  });
}

// The value is looked up by id in the save at each call, as in the two methods below. A row
// therefore shows the new target after a claim without listData being built again. Without save,
// config row or entry it is 0.
int32_t AchieveUIData::NextValue() const {
  AchievementManager::AchievementData* record = Achievements();
  const auto* p = record != nullptr && AchiveConfig != nullptr ? record->GetDataByAchievementId(AchiveConfig->id) : nullptr;
  return p != nullptr ? p->mActivationValue : 0;
}

int32_t AchieveUIData::CurrentValue() const {
  AchievementManager::AchievementData* record = Achievements();
  const auto* p = record != nullptr && AchiveConfig != nullptr ? record->GetDataByAchievementId(AchiveConfig->id) : nullptr;
  return p != nullptr ? p->mCurrentValue : 0;
}

bool AchieveUIData::canClaim() const {
  AchievementManager::AchievementData* record = Achievements();
  const auto* p = record != nullptr && AchiveConfig != nullptr ? record->GetDataByAchievementId(AchiveConfig->id) : nullptr;
  return p != nullptr && p->canClaim();
}

std::string AchieveUIData::AchivementName() const {
  if (AchiveConfig == nullptr) return {};
  const int32_t id = AchiveConfig->id;
  // The chapter achievement names its target as the chapter and stage reached.
  const std::string arg = id == 0 ? LocalModelManager::Instance().BoxChapterModel().ConvertTotalStageToUIText(NextValue())
                                  : std::to_string(NextValue());
  // Achievement 4 with a target of 20 uses the text "Achievement_4" with "20" filled in.
  return UiTexts::Get("Achievement_" + std::to_string(id), {arg});
}

// Only claimable rows move up; the others keep the order they had, which after the first sort is
// the one left by the last Refresh, not the table's.
void SortAchieveRows(std::vector<AchieveUIData>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const AchieveUIData& a, const AchieveUIData& b) { return a.canClaim() && !b.canClaim(); });
}

// --- QuestChestOne ---

const char* QuestChestOne::SpriteFor(bool canOpen, bool opened) { return ChestLook::SpriteFor(canOpen, opened); }

// An animation assigned beforehand wins; otherwise the one on the chest's own object is used.
void QuestChestOne::Prepare() {
  if (!shakeAnim) shakeAnim = GetComponent<engine::Animation>();
  if (buttonChest) buttonChest->onClick = [this] { OnClickChest(); };
}

// Copies both states from the save for OnClickChest to use, so this has to run after anything that
// changes them. Without a save both are false, and a click only opens the preview.
void QuestChestOne::UpdateChestUI() {
  const QuestManager::QuestData* record = Quests();
  _chestCanClaim = record != nullptr && record->canClaimThisChest(ChestNumber);
  _isChestOpened = record != nullptr && record->isChestClaimed(ChestNumber);
  ChestLook::Show(chestSprite.get(), shakeAnim.get(), _chestCanClaim, _isChestOpened);
}

// A chest ready to open pays out through the save, and the states are read again at once so that
// the next click no longer counts as a claim. A chest that is locked or already opened shows its
// rewards through reviewCallBack instead.
void QuestChestOne::OnClickChest() {
  if (_chestCanClaim && !_isChestOpened) {
    if (QuestManager::QuestData* record = Quests()) record->DistributedQuestReward(ChestNumber);
    UpdateChestUI();
    return;
  }
  if (reviewCallBack) reviewCallBack();
}

// --- QuestProgressUICtrl ---

void QuestProgressUICtrl::Init() {
  // Both QuestUICtrl::Init and each Refresh come through here; only the first call does the setup.
  if (built_) return;
  built_ = true;
  if (QuestProgressSlider) {
    QuestProgressSlider->SetMinValue(0.0f);
    QuestProgressSlider->SetMaxValue(kBarMax);
  }
  for (size_t i = 0; i < listChest.size(); ++i) {
    if (!listChest[i]) continue;
    // Chests are numbered from 1 by their place in the list, so listChest[0] is chest 1. An empty
    // slot still uses up its number, and the chests after it don't shift.
    listChest[i]->ChestNumber = static_cast<int32_t>(i) + 1;
    listChest[i]->Prepare();
  }
  if (mReview) mReview->gameObject()->SetActive(false);
  OnLanguageChange();
}

void QuestProgressUICtrl::Refresh() {
  Init();
  const QuestManager::QuestData* record = Quests();
  const int32_t points = record != nullptr ? record->TotalQuestPoint() : 0;
  if (CurrentProgress) CurrentProgress->SetText(std::to_string(points));
  if (QuestProgressSlider) {
    const engine::Ref<engine::Slider> slider = QuestProgressSlider;
    // The bar slides from where it stands now to the new total, while the number beside it changes
    // at once. The closures hold a Ref to the slider and not this, and the link ties the tween to
    // the slider's existence.
    engine::Tweens::To([slider] { return slider ? slider->value() : 0.0f; },
                       [slider](float v) {
                         if (slider) slider->SetValue(v);
                       },
                       static_cast<float>(points), kBarSeconds)
        .SetUpdate(true)
        .SetLink([slider] { return static_cast<bool>(slider); });
  }
  for (engine::Ref<QuestChestOne>& chest : listChest) {
    if (!chest) continue;
    chest->UpdateChestUI();
    const engine::Ref<QuestChestOne> target = chest;
    const engine::Ref<ProgressRewardReviewUICtrl> review = mReview;
    // Captures Refs to chest and preview instead of this, as either may be gone by the time of the
    // click. The rewards are fetched at that moment too; without a save the preview gets an empty
    // list.
    chest->reviewCallBack = [target, review] {
      if (!target || !review) return;
      const QuestManager::QuestData* quests = Quests();
      review->gameObject()->SetActive(true);
      review->SetData(quests != nullptr ? quests->GetRewardByChestNumber(target->ChestNumber) : std::vector<DropModel::DropData>{},
                      target->transform()->position());
    };
  }
}

void QuestProgressUICtrl::Update() {
  const QuestManager::QuestData* record = Quests();
  // Without a save the text stays as it was.
  if (Timer && record != nullptr) Timer->SetText(Utils::GetSecond2HourAndMinutes(record->QuestResetTime() - Utils::GetTimeStamp()));
}

void QuestProgressUICtrl::OnLanguageChange() {
  if (Time) Time->SetText(UiTexts::Get("Time_TimeLeft") + " : ");
}

// --- QuestOneCtrl ---

void QuestOneCtrl::Init(engine::Ref<engine::RectTransform> pointAnchor, std::function<void()> refresh) {
  // A recycled row is initialised once, so the first anchor and callback stay for good. The click
  // handlers read the members that SetData replaces, so they act on the quest the row shows now.
  if (initialised) return;
  initialised = true;
  questExpLocation = std::move(pointAnchor);
  callBack = std::move(refresh);
  if (buttonClaim) buttonClaim->onClick = [this] { OnClaim(); };
  if (buttonGoto) buttonGoto->onClick = [this] { OnGoto(); };
}

void QuestOneCtrl::SetData(const QuestUIData& data) {
  // This points at the save's own entry and is no copy, so OnClaim sees the state at the time of
  // the click.
  _questProperty = data.questP;
  _keyQuest = data.Key;
  _rewardValue = data.Point();
  const int32_t progress = _questProperty != nullptr ? _questProperty->mCurrentProgress : 0;
  const int32_t target = _questProperty != nullptr ? _questProperty->mQuestTarget : 0;
  const bool done = data.isDone();
  const bool reached = data.canClaim();
  FillBar(progressBar.get(), progress, target);
  if (textSliderProgress) textSliderProgress->SetText(Progress(progress, target));
  if (rewardValue) rewardValue->SetText(std::to_string(_rewardValue));
  // One of three looks: a quest at 3 of 5 shows the go-to button, a reached one the claim button,
  // a done one the check mark. Done outweighs reached, so a claimed quest shows neither button.
  if (buttonGoto) buttonGoto->gameObject()->SetActive(!reached && !done);
  if (buttonClaim) buttonClaim->gameObject()->SetActive(reached && !done);
  // The parent of Checkmask is switched, not the mask alone, so whatever else lies under that
  // parent appears and vanishes with it.
  if (Checkmask && Checkmask->transform()->parent() != nullptr) Checkmask->transform()->parent()->gameObject()->SetActive(done);
  if (questIcon) {
    const Quest* row = data.Model();
    if (row != nullptr) questIcon->SetSprite(SpriteManager::GetQuestIcon(row->Icon));
  }
  if (questName) questName->SetText(UiTexts::Get("QUEST_" + std::to_string(_keyQuest)));
  if (buttonGoto_text) buttonGoto_text->SetText(UiTexts::Get("Tower_UI_Notice_ButtonText1"));
  if (buttonClaim_text) buttonClaim_text->SetText(UiTexts::Get("LayerBox_Get"));
}

void QuestOneCtrl::OnClaim() {
  // Checked again because the button reflects the last SetData; a second click after a claim must
  // not pay twice.
  if (_questProperty == nullptr || !_questProperty->canClaim() || _questProperty->isDone) return;
  const engine::Vector3 to = questExpLocation ? questExpLocation->transform()->position() : engine::Vector3{};
  // The points fly from the middle of the 720 by 1280 design screen to the anchor, or to the
  // origin if there is none. The claim below does not wait for them to arrive.
  CurrencyFlyCtrl::SendCurrencyFromTo(CurrencyType::QuestPoint, _rewardValue, {kHalfWidth, kHalfHeight, 0.0f}, to, nullptr,
                                      nullptr, false);
  if (QuestManager::QuestData* record = Quests()) record->ClaimQuestPointReward(_keyQuest);
  // Keep this last: it sorts the list and binds the rows again, after which this row may hold
  // another quest and _keyQuest another id.
  if (callBack) callBack();
}

// Only the quest's id is sent; where it leads is up to whoever receives the notification.
void QuestOneCtrl::OnGoto() { Facade::Instance().SendNotification(NotifyConst::MainUI::QuestNavigate, _keyQuest); }

// --- QuestUICtrl ---

void QuestUICtrl::Init() {
  // Takes the daily quests that have a saved entry and are unlocked; without a save the list stays
  // empty. The entries are held as pointers into the save and must stay valid as long as the list
  // is used. Refresh only reorders them, so a quest unlocked later needs another Init.
  listData.clear();
  QuestManager::QuestData* record = Quests();
  for (const Quest* row : LocalModelManager::Instance().QuestModel().GetListDailyQuest()) {
    QuestManager::QuestProperty* stored = record != nullptr ? record->GetQuestPropByID(row->ID) : nullptr;
    if (stored != nullptr && stored->unlocked) listData.push_back({row->ID, stored});
  }
  if (questProgress) questProgress->Init();
  if (loopList) {
    // Set before the item count, since setting the count may already ask for rows.
    loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
}

void QuestUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listData.size())) {
    LogMissingIndex(index);
    return;
  }
  auto* one = view != nullptr ? view->GetComponent<QuestOneCtrl>() : nullptr;
  if (one == nullptr) return;
  one->Init(questProgress ? questProgress->ExpIconParent : engine::Ref<engine::RectTransform>{}, [this] { Refresh(); });
  one->SetData(listData[static_cast<size_t>(index)]);
}

void QuestUICtrl::Refresh() {
  // The rows find their quest by index, so the list must be sorted before they are bound again.
  SortQuestRows(listData);
  if (loopList) loopList->Refresh();
  if (questProgress) questProgress->Refresh();
}

void QuestUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("Title_Quest"));
  if (Text_Btn_Quest) Text_Btn_Quest->SetText(UiTexts::Get("Title_Quest"));
  if (questProgress) questProgress->OnLanguageChange();
  if (loopList) loopList->Refresh();
}

// --- achievements ---

void AchieveOneCtrl::SetData(const AchieveUIData& data) {
  // Kept for the claim handler set in AchieveUICtrl::OnItem, which reads it at the click. The copy
  // holds the config pointer, while the values still come from the save.
  _itemData = data;
  const int32_t target = data.NextValue();
  const int32_t current = data.CurrentValue();
  FillBar(progressBar.get(), current, target);
  if (textSliderProgress) textSliderProgress->SetText(Progress(current, target));
  if (rewardValue) rewardValue->SetText(std::to_string(data.AchiveConfig != nullptr ? data.AchiveConfig->achievementReward : 0));
  // Unlike on a quest row, the claim button stays visible and only turns grey; the click handler
  // does the refusing.
  if (buttonClaimSprite) buttonClaimSprite->SetSprite(SpriteManager::GetUICommon(data.canClaim() ? "ButtonSmall_Yellow" : "ButtonSmall_Grey"));
  if (buttonClaim_text) buttonClaim_text->SetText(UiTexts::Get("LayerBox_Get"));
  if (achivementName) achivementName->SetText(data.AchivementName());
}

void AchieveUICtrl::Init() {
  listData.clear();
  if (ConfigManager::Instance().configAchivement) {
    // Takes the address of each table record, so the loop must go by reference, and the table has
    // to outlive this list.
    for (const ConfigAchivementRecord& row : ConfigManager::Instance().configAchivement->GetAllConfig()) listData.push_back({&row});
  }
  if (loopList) {
    loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
}

void AchieveUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listData.size())) {
    LogMissingIndex(index);
    return;
  }
  auto* one = view != nullptr ? view->GetComponent<AchieveOneCtrl>() : nullptr;
  const AchieveUIData& data = listData[static_cast<size_t>(index)];
  if (one == nullptr || data.AchiveConfig == nullptr) return;
  // The handlers are set on a view's first bind only. They capture the row and not its data, so a
  // recycled view claims the achievement it currently shows.
  if (!one->initialised) {
    one->initialised = true;
    one->callBack = [this] { Refresh(); };
    AchieveOneCtrl* row = one;
    if (one->buttonClaim) one->buttonClaim->onClick = [row] {
      // Grey buttons can be clicked too, so this test is what stops a claim that is not due. The
      // callback comes last because it binds the rows again and may replace _itemData.
      if (!row->_itemData.canClaim() || row->_itemData.AchiveConfig == nullptr) return;
      if (AchievementManager::AchievementData* record = Achievements()) record->AchivementRewarded(row->_itemData.AchiveConfig->id);
      if (row->callBack) row->callBack();
    };
  }
  one->SetData(data);
}

void AchieveUICtrl::Refresh() {
  SortAchieveRows(listData);
  if (loopList) loopList->Refresh();
}

void AchieveUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("Title_Achievement"));
  if (Text_Btn_Achievement) Text_Btn_Achievement->SetText(UiTexts::Get("Title_Achievement"));
  if (loopList) loopList->Refresh();
}

// --- tabs ---

void QuestTabsCtrl::Awake() {
  // Tab and pane belong together by position alone; i is captured by value so each button keeps
  // its own index.
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i]) tabs[i]->onClick = [this, i] { Select(i); };
  }
  Select(0);
}

// Panes and tabs are walked separately, so the two lists may differ in length. An index with no
// pane hides them all.
void QuestTabsCtrl::Select(size_t index) {
  for (size_t i = 0; i < panes.size(); ++i) {
    if (panes[i]) panes[i]->SetActive(i == index);
  }
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (!tabs[i]) continue;
    if (auto* look = tabs[i]->GetComponent<engine::Image>()) look->SetColor(i == index ? engine::Color{1, 1, 1, 1} : engine::Color{0.6f, 0.6f, 0.6f, 1});
  }
}

// --- the window ---

void QuestAndAchieveView::OnInit() {
  if (redNodeQuest) redNodeQuest->SetType(RedNodeType::eRedCount);
  if (redNodeAchieve) redNodeAchieve->SetType(RedNodeType::eRedCount);
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_QuestAndAchieve); };
  // Both lists are built here, so that OnOpen only has to sort and redraw them.
  if (mAchieveUI) mAchieveUI->Init();
  if (mQuestUI) mQuestUI->Init();
}

void QuestAndAchieveView::OnOpen() {
  if (mAchieveUI) mAchieveUI->Refresh();
  if (mQuestUI) mQuestUI->Refresh();
  UpdateBadges();
}

// Back to the top for the next opening, where sorting puts the claimable rows.
void QuestAndAchieveView::OnClose() {
  if (mAchieveUI && mAchieveUI->loopList) mAchieveUI->loopList->ScrollTo(0);
  if (mQuestUI && mQuestUI->loopList) mQuestUI->loopList->ScrollTo(0);
}

// Without a save both badges get 0. The quest badge counts daily quests only.
void QuestAndAchieveView::UpdateBadges() {
  const QuestManager::QuestData* quests = Quests();
  const AchievementManager::AchievementData* achievements = Achievements();
  if (redNodeQuest) redNodeQuest->SetValue(quests != nullptr ? quests->CountRewardAvailable(QuestType::Daily) : 0);
  if (redNodeAchieve) redNodeAchieve->SetValue(achievements != nullptr ? achievements->HaveRewardAvailable() : 0);
}

void QuestAndAchieveView::OnHandleNotification(const Notification& notification) {
  // This updates the badges alone; the rows change through the claim callbacks and on opening.
  if (notification.Name == NotifyConst::MainUI::QuestAndAchievement) UpdateBadges();
}

void QuestAndAchieveView::OnLanguageChange() {
  if (mAchieveUI) mAchieveUI->OnLanguageChange();
  if (mQuestUI) mQuestUI->OnLanguageChange();
}
