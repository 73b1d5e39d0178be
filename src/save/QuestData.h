// The quest record: every quest with its progress toward its target, the day's quest points and the five
// point chests. Code all over the game reports actions through CheckQuest; a quest at its target can be
// claimed once a day for its points; at the first start of a new day everything starts again from 0.
// The event quests of the recurring season live here too (type Recurring).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/save/SavedRecord.h"
#include "src/save/StandInClasses.h"
#include "src/tables/models/DropModel.h"

enum class QuestType : int32_t;

class QuestManager::QuestProperty {
 public:
  QuestProperty() = default;
  QuestProperty(std::string name, int32_t progress, int32_t target, bool claimed, bool open)
      : mName(std::move(name)), mCurrentProgress(progress), mQuestTarget(target), isDone(claimed), unlocked(open) {}

  std::string mName;              // the name of the action watched, as text
  int32_t mCurrentProgress = 0;   // may pass the target by the last report's overshoot
  int32_t mQuestTarget = 0;       // taken from the table when the quest is made, never refreshed
  bool isDone = false;            // claimed today
  bool unlocked = false;          // once true it stays true
  int32_t mType = 0;              // QuestType
  int32_t mProp = -1;             // QuestProp; -1 when not known

  bool canClaim() const { return mCurrentProgress >= mQuestTarget; }

  template <class V>
  void Fields(V& v) {
    v("mName", mName);
    v("mCurrentProgress", mCurrentProgress);
    v("mQuestTarget", mQuestTarget);
    v("isDone", isDone);
    v("unlocked", unlocked);
    v("mType", mType);
    v("mProp", mProp);
  }
};

class QuestManager::QuestRewardAttribute {
 public:
  int32_t claimValue = 0;  // points needed
  bool isClaimed = false;  // opened today

  template <class V>
  void Fields(V& v) {
    v("claimValue", claimValue);
    v("isClaimed", isClaimed);
  }
};

class QuestManager::QuestData : public MainFileRecord {
 public:
  QuestData();

  std::map<int32_t, QuestProperty> dataDic;  // quest id (the Quest row's ID) -> quest
  int64_t questResetTime = 0;                // Unix seconds from which the next daily reset is due
  int32_t totalQuestPoint = 0;               // points earned since the last reset
  std::map<int32_t, QuestRewardAttribute> rewardDic;  // chest number -> chest

  // Every quest watching the action advances by the amount; without one, the quest stored under the
  // action's number does (daily quest ids equal their action).
  void CheckQuest(QuestProp qProp, int questValue);
  // Creation, repair, additions, unlocking and the daily reset, at start-up and after a cloud import.
  void InitQuestData();
  int32_t CountRewardAvailable(QuestType type) const;
  bool HaveRewardAvaiable(int questID) const;
  // The live stored quest; nullptr for an unknown id.
  QuestProperty* GetQuestPropByID(int Key);
  // The caller has checked canClaim and not isDone.
  void ClaimQuestPointReward(int questID);
  bool canClaimThisChest(int chestNum) const;
  bool isChestClaimed(int chestNum) const;
  // The caller has checked that the chest can be opened and is not yet.
  void DistributedQuestReward(int chestNumber);
  void MarkChestClaimed(int ChestNumber);
  std::vector<DropModel::DropData> GetRewardByChestNumber(int chestNumber) const;
  int32_t TotalQuestPoint() const { return totalQuestPoint; }
  int64_t QuestResetTime() const { return questResetTime; }
  bool questTimeOut() const;
  bool IsEmpty() const { return dataDic.empty(); }

  template <class V>
  void Fields(V& v) {
    v("dataDic", dataDic);
    v("questResetTime", questResetTime);
    v("totalQuestPoint", totalQuestPoint);
    v("rewardDic", rewardDic);
    LocalSaveBase::Fields(v);
  }

 private:
  void CreateQuest(int32_t id, int32_t type, int32_t target, int32_t prop, int32_t stageUnlock);
  void UnlockCheck();
  void RenewQuestData();
};
