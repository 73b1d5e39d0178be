// The quest and reward tables: daily and recurring-season quests, the quest-point chests graded by the
// player's progress, the choose-one reward lists of reward kind 9, and the rewards of the timed event's
// boss fight graded by the boss's health taken. Built once each by LocalModelManager.Init.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/models/BeanList.h"
#include "src/tables/models/DropModel.h"

class ConfigQuest;
class ConfigQuestReward;
class ConfigRewardSelection;
class ConfigEventBossReward;

enum class QuestType : int32_t { Null = 0, Daily = 1, Recurring = 2 };

struct Quest {
  int32_t ID = 0;
  std::string Name;
  std::string Icon;
  QuestType Type = QuestType::Null;
  int32_t Target = 0;    // progress that completes it
  int32_t Property = 0;  // the QuestProp action that advances it
  int32_t Point = 0;     // quest points on completion
  std::string GoTo;
  int32_t StageUnlock = 0;  // stages cleared from which it is unlocked; 1 from the start
  int32_t Weight = 0;       // recurring quests: 0 always in the set, above 0 drawn among the optional ones
  std::vector<int32_t> UserRole;  // the segments a recurring quest is offered to
};

class QuestModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigQuest& table);
  const BeanList<Quest>& GetAllBeans() const { return mList; }
  const Quest* GetBeanByID(int32_t id) const { return FindBean(mList, &Quest::ID, id); }
  std::vector<const Quest*> GetListDailyQuest() const { return GetListQuestByType(QuestType::Daily); }
  std::vector<const Quest*> GetListQuestByType(QuestType qType) const;

 private:
  BeanList<Quest> mList;
  bool _init = false;
};

// A quest-point chest: opens at PointValue points while the stages cleared lie in minStage..maxStage.
struct QuestReward {
  int32_t PointValue = 0;
  int32_t minStage = 0;
  int32_t maxStage = 0;
  std::vector<std::string> Reward;  // reward texts
};

class QuestRewardModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigQuestReward& table);
  const BeanList<QuestReward>& GetAllBeans() const { return mList; }
  std::vector<const QuestReward*> GetPointValueList(int32_t value) const;
  // The rewards of the first chest of those points whose range holds the saved stages cleared; nothing without one.
  std::vector<DropModel::DropData> GetDrops(int32_t pointValue) const;

 private:
  BeanList<QuestReward> mList;
  bool _init = false;
};

// A choose-one reward list: entries "kind,id" without their count.
struct RewardSelection {
  int32_t ID = 0;
  std::string Icon;
  std::vector<std::string> Reward;
};

class RewardSelectionModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigRewardSelection& table);
  const RewardSelection* GetBeanById(int32_t id) const { return FindBean(mList, &RewardSelection::ID, id); }
  // Each entry followed by "," and the amount: reward texts to choose from; empty for an unknown id.
  std::vector<std::string> GetListReward(int32_t id, int32_t amount) const;
  // The same for a reward of kind 9 (its id and count); other kinds and unknown ids are logged and give nothing.
  std::vector<std::string> GetListReward(const DropModel::DropData& dropData) const;

 private:
  BeanList<RewardSelection> mList;
  bool _init = false;
};

// The boss event's reward for pushing the boss below HPPercent (0 to 1) of its health.
struct EventBossReward {
  int32_t HPStage = 0;  // the stage whose title the boss-event screen shows
  float HPPercent = 0;
  std::vector<std::string> Rewards;  // reward texts
};

class EventBossRewardModel {
 public:
  // The source named when boss rewards are expanded.
  static constexpr const char* kRewardContext = "EventBossReward";

  // Once per process (init flag).
  void Init();
  void Init(const ConfigEventBossReward& table);
  const BeanList<EventBossReward>& GetAllBeans() const { return mList; }
  // The rewards of every threshold above the boss's remaining share, expanded (not granted) and merged
  // by id in order of first appearance.
  std::vector<DropModel::DropData> GetRewardByBossHpPercent(float bossHp) const;

 private:
  BeanList<EventBossReward> mList;
  bool _init = false;
};
