// The daily modes (game mode 5001, open on given weekdays) and the daily login calendar: one DailyType
// row per mode, one DailyMission row per room of a mode, DailyMissionStat rows per mode and chapter band
// (ratios, scores, experience, material drops), the endless mode's stage rewards and the login rewards.
// Built once each by LocalModelManager.Init.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/HeroTables.h"
#include "src/tables/TableDraws.h"
#include "src/tables/models/BeanList.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/WeightDropData.h"

class ConfigDailyType;
class ConfigDailyMission;
class ConfigDailyMissionStat;
class ConfigEndlessReward;
class ConfigDailyLoginReward;

// One daily mode as the queries read it: the table's record (ID the daily id of the run; OpenDate the
// weekdays it opens, 1 Sunday to 7 Saturday, UTC; FirstLevel: room n of a run uses the DailyMission row
// FirstLevel + n - 1; Energycost the energy keys to start).
struct DailyType : ConfigDailyTypeRecord {};

class DailyTypeModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigDailyType& table);
  const DailyType* GetBeanByID(int32_t id) const { return FindBean(dailyTypes, &DailyType::ID, id); }
  // The modes that are listed (Show), in file order.
  std::vector<const DailyType*> GetAllAvaiableBean() const;

 private:
  BeanList<DailyType> dailyTypes;
  bool _init = false;
};

// One room of a daily mode; empty cells give one empty item.
struct DailyMission {
  int32_t ID = 0;
  std::vector<std::string> Attributes, MapAttributes;
  int32_t StandardDefence = 0;
  std::vector<std::string> RoomIDs;
  int32_t TiledID = 0;
};

class DailyMissionModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigDailyMission& table);
  const DailyMission* GetBeanByID(int32_t id) const { return FindBean(list, &DailyMission::ID, id); }

 private:
  BeanList<DailyMission> list;
  bool _init = false;
};

struct DailyMissionStat {
  int32_t ID = 0;
  std::vector<int32_t> Mission;
  int32_t DailyType = 0;
  int32_t HPMaxRatio = 0, AttackRatio = 0, BodyHitRatio = 0, TrapHitRatio = 0, Initially = 0;
  std::vector<int32_t> Standard;
  int32_t ScoreDrop = 0, ScoreRise = 0, ScoreDropLimit = 0, ScoreRiseLimit = 0, ScoreNeed = 0;
  int32_t StageLevel = 0;  // the lowest main chapter from which the row applies
  int32_t BufferScore = 0;
  std::vector<int32_t> GameArgs;
  std::vector<std::string> StyleSequence;
  float IntegralRate = 0;
  int32_t ExpBase = 0, ExpAdd = 0;
  std::vector<std::string> ScrollRate, ScrollRateBoss, ScrollLimit, SoulRate, SoulRateBoss, SoulLimit, FragmentRate,
      FragmentRateBoss, FragmentLimit, EquipLimit, ArtifactRate, ArtifactRateBoss, ArtifactLimit, AdTurn;
  std::string ActivityRate, ActivityRateBoss;
  int32_t ActivityMax = 0;
  WeightRandom<> WeightScrollLimit, WeightSoulLimit, WeightFragmentLimit, WeightEquipLimit, WeightArtifactLimit;
};

class DailyMissionStatModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigDailyMissionStat& table);
  // The last row in file order of that mode whose StageLevel is not above the saved current chapter.
  const DailyMissionStat* GetBeanByType(int32_t dailyType) const;
  // A roll for a killed monster of that EntityType in the running daily battle (its current row); the
  // list is shared and rewritten by the next roll of the kind. Empty without a current row.
  const std::vector<int32_t>& GetEquipScrollDrop(int32_t entityType) { return Roll(mEquipScroll, entityType); }
  const std::vector<int32_t>& GetHeroSoulDrop(int32_t entityType) { return Roll(mHeroSoul, entityType); }
  const std::vector<int32_t>& GetHeroFragmentDrop(int32_t entityType) { return Roll(mHeroFragment, entityType); }
  const std::vector<int32_t>& GetArtifactDrop(int32_t entityType) { return Roll(mArtifact, entityType); }
  // ExpBase + the run's layer x ExpAdd of the current row; 0 without one.
  int32_t GetExp() const;

 private:
  const DailyMissionStat* Current() const;
  const std::vector<int32_t>& Roll(WeightDropData& drops, int32_t entityType);

  BeanList<DailyMissionStat> listStats;
  WeightDropData mEquipScroll, mHeroSoul, mHeroFragment, mArtifact;
  bool _init = false;
};

// The reward of reaching an endless stage.
struct EndlessReward {
  int32_t Stage = 0;
  std::vector<std::string> Rewards;  // reward texts
};

class EndlessRewardModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigEndlessReward& table);
  const EndlessReward* GetBeanById(int32_t stage) const { return FindBean(mList, &EndlessReward::Stage, stage); }
  const BeanList<EndlessReward>& GetAllBeans() const { return mList; }

 private:
  BeanList<EndlessReward> mList;
  bool _init = false;
};

// One day of the login calendar.
struct DailyLoginReward {
  int32_t ID = 0;
  int32_t Day = 0;
  std::vector<std::string> Reward;  // reward texts
};

class DailyLoginRewardModel {
 public:
  // The source named when a login reward is granted.
  static constexpr const char* kClaimContext = "DailyLogin";

  // Once per process (init flag).
  void Init();
  void Init(const ConfigDailyLoginReward& table);
  const DailyLoginReward* GetBeanById(int32_t id) const { return FindBean(mList, &DailyLoginReward::ID, id); }
  const BeanList<DailyLoginReward>& GetAllBeans() const { return mList; }
  // The day's rewards for display; nothing is granted.
  std::vector<DropModel::DropData> GetRewardReview(int32_t id) const;
  // The day's rewards resolved and granted by the save's reward parser; the granted list.
  std::vector<DropModel::DropData> ClaimReward(int32_t id) const;

 private:
  BeanList<DailyLoginReward> mList;
  bool _init = false;
};
