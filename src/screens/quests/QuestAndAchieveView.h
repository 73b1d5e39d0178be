// The quest window (44): the day's quests with the point-chest bar in one pane, the achievements in the
// other. The panes read and change the quest and achievement records and keep only their row lists.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/save/StandInClasses.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/RewardUICtrls.h"

// Only pointers to these two records appear below, so naming them is enough here; code that reads
// their members needs the full definitions.
struct Quest;
struct ConfigAchivementRecord;

// One quest row's data over the live stored quest.
struct QuestUIData {
  int32_t Key = 0;
  // Points at the stored quest itself, so the row owns nothing and holds no copy. The row must not
  // outlive that quest and has to be rebuilt if the stored quests are replaced.
  QuestManager::QuestProperty* questP = nullptr;
  const Quest* Model() const;
  int32_t Point() const;
  bool isDone() const;
  // Like the other getters it has only the key and the live pointer to work from, so its answer
  // follows the quest without a rebuild. The order made by SortQuestRows does not follow; after a
  // claim the rows need sorting again.
  bool canClaim() const;
};

// Not claimed before claimed; among these, target reached first; equal rows keep their order.
void SortQuestRows(std::vector<QuestUIData>& rows);

// Each F entry gives a type, a name and, for a plain value such as ChestNumber, a default.
// PREFAB_FIELDS turns the list into members and a ReadFields function, so a prefab field is added
// here and not declared a second time in the class.
#define QuestChestOne_FIELDS(F) \
  F(int32_t, ChestNumber, 0) \
  F(engine::Ref<ButtonCtrl>, buttonChest) \
  F(engine::Ref<engine::Image>, chestSprite) \
  F(engine::Ref<engine::Animation>, shakeAnim)

class QuestChestOne : public engine::Behaviour {
 public:
  // The sprite for a chest that can open and is opened.
  static const char* SpriteFor(bool canOpen, bool opened);

  void Prepare();
  void UpdateChestUI();
  void OnClickChest();

  PREFAB_FIELDS(QuestChestOne, QuestChestOne_FIELDS)
  bool _chestCanClaim = false;
  bool _isChestOpened = false;
  // Empty until it is set, and calling an empty std::function throws std::bad_function_call, so it
  // must be tested or set before use. The same holds for callBack in the row classes.
  std::function<void()> reviewCallBack;
};

#define QuestProgressUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Time) \
  F(engine::Ref<engine::Text>, Timer) \
  F(engine::Ref<engine::Text>, CurrentProgress) \
  F(engine::Ref<engine::Slider>, QuestProgressSlider) \
  F(engine::Ref<engine::RectTransform>, ExpIconParent) \
  F(std::vector<engine::Ref<QuestChestOne>>, listChest) \
  F(engine::Ref<ProgressRewardReviewUICtrl>, mReview)

class QuestProgressUICtrl : public engine::Behaviour {
 public:
  static constexpr float kBarMax = 100.0f;
  static constexpr float kBarSeconds = 0.4f;
  void Init();
  void Refresh();
  void OnLanguageChange();

  PREFAB_FIELDS(QuestProgressUICtrl, QuestProgressUICtrl_FIELDS)

 protected:
  void Update() override;

 private:
  bool built_ = false;
};

#define QuestOneCtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, buttonClaim) \
  F(engine::Ref<ButtonCtrl>, buttonGoto) \
  F(engine::Ref<engine::Text>, buttonGoto_text) \
  F(engine::Ref<engine::Text>, buttonClaim_text) \
  F(engine::Ref<engine::Text>, questName) \
  F(engine::Ref<engine::Text>, textSliderProgress) \
  F(engine::Ref<engine::Text>, rewardValue) \
  F(engine::Ref<engine::Image>, Checkmask) \
  F(engine::Ref<engine::Image>, questIcon) \
  F(engine::Ref<engine::Slider>, progressBar)

class QuestOneCtrl : public engine::Behaviour {
 public:
  void Init(engine::Ref<engine::RectTransform> pointAnchor, std::function<void()> refresh);
  void SetData(const QuestUIData& data);
  void OnClaim();
  void OnGoto();

  PREFAB_FIELDS(QuestOneCtrl, QuestOneCtrl_FIELDS)
  engine::Ref<engine::RectTransform> questExpLocation;
  std::function<void()> callBack;
  // Null until a quest is assigned, and bound by the same lifetime rule as QuestUIData::questP.
  QuestManager::QuestProperty* _questProperty = nullptr;
  int32_t _keyQuest = 0;
  int32_t _rewardValue = 0;
  bool initialised = false;
};

#define QuestUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Btn_Quest) \
  F(engine::Ref<engine::RecyclingGridView>, loopList) \
  F(engine::Ref<QuestProgressUICtrl>, questProgress)

class QuestUICtrl : public engine::Behaviour {
 public:
  void Init();
  void Refresh();
  void OnLanguageChange();

  PREFAB_FIELDS(QuestUICtrl, QuestUICtrl_FIELDS)
  std::vector<QuestUIData> listData;

 private:
  // A recycling grid hands the same view to different rows as it scrolls, so each call has to set
  // everything the row shows, including what the previous row may have switched off.
  void OnItem(int32_t index, engine::GameObject* view);
};

// One achievement row's data over the achievement record.
struct AchieveUIData {
  // The record is const here, so a row can read the achievement but change nothing through this
  // pointer. It is null in a default-made row and must be set before the getters are used.
  const ConfigAchivementRecord* AchiveConfig = nullptr;
  int32_t NextValue() const;
  int32_t CurrentValue() const;
  bool canClaim() const;
  std::string AchivementName() const;
};

// Claimable rows first; equal rows keep their order.
void SortAchieveRows(std::vector<AchieveUIData>& rows);

#define AchieveOneCtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, buttonClaim) \
  F(engine::Ref<engine::Text>, buttonClaim_text) \
  F(engine::Ref<engine::Text>, achivementName) \
  F(engine::Ref<engine::Text>, textSliderProgress) \
  F(engine::Ref<engine::Text>, rewardValue) \
  F(engine::Ref<engine::Image>, buttonClaimSprite) \
  F(engine::Ref<engine::Slider>, progressBar)

class AchieveOneCtrl : public engine::Behaviour {
 public:
  // The control keeps a whole AchieveUIData by value, so sorting or rebuilding the pane's listData
  // does not disturb it; only the record behind AchiveConfig has to stay alive.
  void SetData(const AchieveUIData& data);

  PREFAB_FIELDS(AchieveOneCtrl, AchieveOneCtrl_FIELDS)
  AchieveUIData _itemData;
  std::function<void()> callBack;
  bool initialised = false;
};

#define AchieveUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Btn_Achievement) \
  F(engine::Ref<engine::RecyclingGridView>, loopList)

class AchieveUICtrl : public engine::Behaviour {
 public:
  void Init();
  void Refresh();
  void OnLanguageChange();

  PREFAB_FIELDS(AchieveUICtrl, AchieveUICtrl_FIELDS)
  std::vector<AchieveUIData> listData;

 private:
  void OnItem(int32_t index, engine::GameObject* view);
};

// The window's own tab strip: pressing tab i shows pane i and hides the others; the first pane shows at start.
#define QuestTabsCtrl_FIELDS(F) \
  F(std::vector<engine::Ref<ButtonCtrl>>, tabs) \
  F(std::vector<engine::Ref<engine::GameObject>>, panes)

// Tabs and panes are matched by position alone, so both lists must have the same order in the
// prefab.
class QuestTabsCtrl : public engine::Behaviour {
 public:
  void Select(size_t index);
  PREFAB_FIELDS(QuestTabsCtrl, QuestTabsCtrl_FIELDS)

 protected:
  void Awake() override;
};

#define QuestAndAchieveView_FIELDS(F) \
  F(engine::Ref<AchieveUICtrl>, mAchieveUI) \
  F(engine::Ref<QuestUICtrl>, mQuestUI) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<RedNodeCtrl>, redNodeQuest) \
  F(engine::Ref<RedNodeCtrl>, redNodeAchieve)

class QuestAndAchieveView : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  // This window's mediator, QuestAndAchieveMediator, lists
  // NotifyConst::MainUI::QuestAndAchievement as its one interest; to react to another notification
  // here, add it to that list as well.
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  void UpdateBadges();

  PREFAB_FIELDS(QuestAndAchieveView, QuestAndAchieveView_FIELDS)
};
