// Reward boxes outside battle: the two gem chests of the shop (normal and epic, one row per chapter),
// the progress chests earned by clearing stages across all chapters, and the idle-reward rates per level
// of the idle-reward talent. Built once by LocalModelManager.Init; the openings of the gem chests are in
// DropModel.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/models/BeanList.h"
#include "src/tables/models/DropModel.h"

class ConfigChestEpic;
class ConfigChestNormal;
class ConfigBoxChapter;
class ConfigAfkReward;

// The epic gem chest of one chapter (ID).
struct ChestEpic {
  int32_t ID = 0;
  int32_t Type = 0;
  std::vector<int32_t> Price1;  // gem price of the n-th single opening; the last one from then on
  int32_t Price10 = 0;          // gem price of ten openings at once
  int32_t Time = 0;             // minutes between free openings
  int32_t SingleDrop = 0;       // Drop id of one opening; also the first link of the chest's equipment chain
  int32_t GiftDrop = 0;
  int32_t GuaranteeDrop = 0;    // Drop id of every tenth opening

  // The price of the opening after `count` paid ones; 0 when the row has no price.
  int32_t GetPrice1(int32_t count) const;
};

// The normal gem chest of one chapter.
struct ChestNormal {
  int32_t ID = 0;
  int32_t Type = 0;
  std::vector<int32_t> Price1;
  int32_t Time = 0;
  int32_t SingleDrop = 0;

  int32_t GetPrice1(int32_t count) const;
};

class ChestEpicModel {
 public:
  void Init();
  void Init(const ConfigChestEpic& table);
  const ChestEpic* GetBeanById(int32_t id) const { return FindBean(mList, &ChestEpic::ID, id); }
  const BeanList<ChestEpic>& GetAllBeans() const { return mList; }

 private:
  BeanList<ChestEpic> mList;
  bool _init = false;
};

class ChestNormalModel {
 public:
  void Init();
  void Init(const ConfigChestNormal& table);
  const ChestNormal* GetBeanById(int32_t id) const { return FindBean(mList, &ChestNormal::ID, id); }
  const BeanList<ChestNormal>& GetAllBeans() const { return mList; }

 private:
  BeanList<ChestNormal> mList;
  bool _init = false;
};

// One progress chest: earned once TotalStage stages are cleared over all chapters; shown at Chapter-Stage.
struct BoxChapter {
  int32_t ID = 0;  // 1, 2, 3 ... in the order the player earns them
  int32_t Chapter = 0;
  int32_t Stage = 0;
  int32_t TotalStage = 0;  // grows with ID
  std::vector<std::string> Reward;  // reward texts
};

class BoxChapterModel {
 public:
  void Init();
  void Init(const ConfigBoxChapter& table);
  const BoxChapter* GetBeanById(int32_t id) const { return FindBean(mList, &BoxChapter::ID, id); }
  const BeanList<BoxChapter>& GetAllBeans() const { return mList; }
  const BoxChapter* GetBeanByTotalStage(int32_t totalStage) const { return FindBean(mList, &BoxChapter::TotalStage, totalStage); }
  // The chest's rewards; an unknown chest is reported and gives nothing.
  std::vector<DropModel::DropData> GetDrops(int32_t id) const;
  // The chest's TotalStage; 2147483647 when there is no such chest, so no stage count reaches it.
  int32_t GetNextLevel(int32_t id) const;
  // Earned chests not yet opened, for `currentlayer` stages cleared and `openedcount` chests opened.
  int32_t GetOpenCount(int32_t currentlayer, int32_t openedcount);
  // mMaxID: the highest n such that chests 1 to n all exist; computed once.
  void InitMaxID();
  std::vector<const BoxChapter*> GetCurrentList();
  const BoxChapter* GetNext(int32_t id) const { return GetBeanById(id + 1); }
  // "Chapter-Stage" of the chest earned at that stage count; empty (reported) when none is.
  std::string ConvertTotalStageToUIText(int32_t totalStage) const;

 private:
  BeanList<BoxChapter> mList;
  bool _init = false;
  int32_t mMaxID = 0;
};

// Idle-reward rates at one level (ID) of the idle-reward talent, per minute of idle time.
struct AfkReward {
  int32_t ID = 0;
  int32_t GoldDrop = 0;  // gold
  int32_t EquipExp = 0;  // chance of one equipment scroll, in 1/10000
  int32_t Soul = 0;      // chance of one soul stone, in 1/10000
  int32_t Exp = 0;       // experience
};

class AfkRewardModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigAfkReward& table);
  const AfkReward* GetBeanById(int32_t id) const { return FindBean(pList, &AfkReward::ID, id); }
  const BeanList<AfkReward>& GetAllBeans() const { return pList; }

 private:
  BeanList<AfkReward> pList;
  bool _init = false;
};
