// The recurring season's window (125): the season points on a five-segment bar over the score steps, the
// day's packs with their store prices, and two tabs: the day's event quests (claims give season points)
// and the step rewards day by day, claimed one at a time or all at once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/save/RecurringPack.h"
#include "src/tables/models/SeasonModels.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/TextCounter.h"

// A forward declaration is enough here, because the pack item below only holds a pointer to the
// row.
struct Shop;

// These lists are macros that take a macro: PREFAB_FIELDS in the class expands each F(type, name)
// entry, so the members are declared nowhere else. A field added here appears in the class under
// exactly this name, and code that uses it must still cope with a Ref that is empty.
#define RecurringEventPackItem_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, buttonBuy) \
  F(engine::Ref<engine::Image>, icon) \
  F(engine::Ref<engine::Text>, txtPoints) \
  F(engine::Ref<engine::Text>, txtValue) \
  F(engine::Ref<engine::Text>, txtPrice) \
  F(engine::Ref<engine::GameObject>, soldCover)

class RecurringEventPackItem : public engine::Behaviour {
 public:
  void Init();
  void SetData(const RecurringPack& pack);
  void OnBuy();

  PREFAB_FIELDS(RecurringEventPackItem, RecurringEventPackItem_FIELDS)
  RecurringPack mPack;
  // Borrowed from the shop table, never owned or deleted here, and null until a row has been
  // assigned. The pack next to it is held by value, so the item keeps its own copy of that.
  const Shop* mRow = nullptr;
};

#define RecurringEventQuestItem_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, button) \
  F(engine::Ref<engine::Image>, icon) \
  F(engine::Ref<engine::Text>, txtPoints) \
  F(engine::Ref<engine::Text>, txtDesc) \
  F(engine::Ref<engine::RectTransform>, progressFill) \
  F(engine::Ref<engine::Text>, txtProgress) \
  F(engine::Ref<engine::GameObject>, claimedCover) \
  F(engine::Ref<engine::RectTransform>, flyTarget)

class RecurringEventQuestItem : public engine::Behaviour {
 public:
  // Bound once, to the first quest it shows.
  void SetData(int32_t questId);
  void UpdateUI();
  void OnClick();

  PREFAB_FIELDS(RecurringEventQuestItem, RecurringEventQuestItem_FIELDS)
  int32_t mQuestId = 0;
  // A real width cannot be negative, so -1 can mean "not measured yet", which 0 could not do as
  // clearly.
  float mFullWidth = -1.0f;
};

#define RecurringItemRewardItemVO_FIELDS(F) \
  F(engine::Ref<PropOneEquip>, mItem) \
  F(engine::Ref<engine::GameObject>, cover) \
  F(engine::Ref<engine::GameObject>, claimedMark)

class RecurringItemRewardItemVO : public engine::Behaviour {
 public:
  // The entry at index of the season's step rewards.
  void SetData(int32_t rewardIndex);
  void UpdateUI();
  void OnClick();

  PREFAB_FIELDS(RecurringItemRewardItemVO, RecurringItemRewardItemVO_FIELDS)
  int32_t mIndex = -1;
  // Starts false while the index starts at -1, because 0 is a valid entry of the reward list and
  // could not mark an unused cell.
  bool bound = false;
};

#define RecurringEventRewardItemByDayVO_FIELDS(F) \
  F(engine::Ref<engine::Text>, txtDay) \
  F(std::vector<engine::Ref<RecurringItemRewardItemVO>>, rewards)

// One row of the rewards tab. Its cells are a vector of prefab references, so their number is
// fixed by the template and need not equal the number of rewards the day has.
class RecurringEventRewardItemByDayVO : public engine::Behaviour {
 public:
  // The values are positions in the season's whole reward list, not positions within the day; they
  // are the same numbers that a cell's SetData takes.
  void SetData(int32_t day, const std::vector<int32_t>& rewardIndexes);

  PREFAB_FIELDS(RecurringEventRewardItemByDayVO, RecurringEventRewardItemByDayVO_FIELDS)
};

// One day of the step rewards: the indexes of its entries in the season's list, in record order.
struct RecurringEventRewardItemByDay {
  int32_t Day = 0;
  std::vector<int32_t> Rewards;
};

// The vectors here get their lengths from the prefab, so a loop over labels, arrows, packs or
// quests should be bounded by the vector itself and not by the data.
#define RecurringEventUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Quests) \
  F(engine::Ref<ButtonCtrl>, Button_Rewards) \
  F(engine::Ref<ButtonCtrl>, Button_ClaimAll) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Desc) \
  F(engine::Ref<engine::Text>, Text_Time) \
  F(engine::Ref<engine::Text>, Text_PackTitle) \
  F(engine::Ref<engine::Text>, Text_PackReset) \
  F(engine::Ref<engine::Text>, Text_OnlyOnce) \
  F(engine::Ref<engine::Text>, Text_QuestTitle) \
  F(engine::Ref<engine::Text>, Text_QuestReset) \
  F(engine::Ref<engine::Text>, Text_ClaimAll) \
  F(engine::Ref<engine::Text>, Text_TabQuests) \
  F(engine::Ref<engine::Text>, Text_TabRewards) \
  F(engine::Ref<TextCounter>, scoreCounter) \
  F(engine::Ref<engine::RectTransform>, progressFill) \
  F(std::vector<engine::Ref<engine::Text>>, stepLabels) \
  F(std::vector<engine::Ref<engine::GameObject>>, stepArrows) \
  F(std::vector<engine::Ref<RecurringEventPackItem>>, packs) \
  F(std::vector<engine::Ref<RecurringEventQuestItem>>, quests) \
  F(std::vector<engine::Ref<engine::RectTransform>>, tabIcons) \
  F(engine::Ref<engine::RectTransform>, tabHighlight) \
  F(engine::Ref<RedNodeCtrl>, redQuest) \
  F(engine::Ref<RedNodeCtrl>, redReward) \
  F(engine::Ref<engine::GameObject>, questsGroup) \
  F(engine::Ref<engine::GameObject>, rewardsGroup) \
  F(engine::Ref<engine::RecyclingGridView>, mLoopList)

class RecurringEventUICtrl : public MediatorCtrlBase {
 public:
  enum class WindowType : int32_t { Quests = 0, Rewards = 1 };
  static constexpr int32_t kSegments = 5;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  // The names that reach this window are the ones RecurringEventMediator lists as its interests;
  // handling another name here needs an entry there too.
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  void LateUpdate() override;

  void OnChangeTab(WindowType type);
  void UpdateProgress();
  void UpdatePacks();
  void UpdateQuests();
  void UpdateRewards();
  void UpdateBadges();

  // The bar's fill for a score over the steps, one segment a step.
  static float ProgressWidth(const std::vector<int32_t>& steps, int32_t score, float segment);
  // Entries are grouped by position rather than copied: if records 0, 1 and 2 belong to days 1, 1
  // and 2, the result is day 1 with {0, 1} and day 2 with {2}.
  static std::vector<RecurringEventRewardItemByDay> GroupByDay(const std::vector<RecurringEventRewardItemData>& rewards);

  PREFAB_FIELDS(RecurringEventUICtrl, RecurringEventUICtrl_FIELDS)
  WindowType currentTab = WindowType::Quests;
  std::vector<int32_t> mSteps;
  float segmentWidth = 0.0f;
  std::vector<RecurringEventRewardItemByDay> mDays;

 private:
  // Has the shape of the grid's item callback. The grid reuses its views, so whatever a row shows
  // must be set again on each call.
  void OnItem(int32_t index, engine::GameObject* view);
  // The fill animation works on this window's bar, so it is stopped before the window's objects go
  // away.
  void OnDestroy() override { mFillTween.Kill(); }
  engine::Tween mFillTween;
};
