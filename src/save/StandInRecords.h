// Saved records of later subsystems (quests, achievements, mail, daily missions, the endless mode, the
// recurring season and the timed event). Each has the stored shape its file needs and start steps that do
// nothing yet; their subsystems bring the rules and move them.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"
#include "src/save/StandInClasses.h"

// The progress reports below only log what they were told until the quest and achievement rules
// exist (the save's wallet, hero, equipment and chapter rules send them).
class AchievementManager::AchievementData : public MainFileRecord {
 public:
  void InitAchievementData() {}
  void CheckAchievement(achievementProp prop, int64_t value);
};

class QuestManager::QuestData : public MainFileRecord {
 public:
  void InitQuestData() {}
  void CheckQuest(QuestProp prop, int64_t amount);
};

// The mystery-shop chance, read by the mystery-shop table model. It belongs inside that model
// (ShopMysticModel, a table model) and moves there once the model declares it.
class MysticShopData : public MainFileRecord {
 public:
  int32_t stage = 1;  // the chapter the chance belongs to
  int32_t rate = 0;   // placement chance in 1/10000

  template <class V>
  void Fields(V& v) {
    v("stage", stage);
    v("rate", rate);
    LocalSaveBase::Fields(v);
  }
};

class MailManager::LocalMail : public MainFileRecord {
 public:
  void Init() {}
};

class EndlessData {
 public:
  int32_t Season = 0;
  int32_t Stage = 0;
  int64_t SeasonStartTime = 0;
  int64_t SeasonExpiredTime = 0;
  std::optional<std::vector<int32_t>> RewardClaimed;  // made by the season's start step
  bool IsNew = true;

  template <class V>
  void Fields(V& v) {
    v("Season", Season);
    v("Stage", Stage);
    v("SeasonStartTime", SeasonStartTime);
    v("SeasonExpiredTime", SeasonExpiredTime);
    v("RewardClaimed", RewardClaimed);
    v("IsNew", IsNew);
  }
};

class DailyMissionOne {
 public:
  int32_t DailyID = 0;
  bool IsNew = true;
  int32_t Entry = -1;
  int64_t ExpiredTime = -1;
  std::vector<int32_t> ChargeCost;

  template <class V>
  void Fields(V& v) {
    v("DailyID", DailyID);
    v("IsNew", IsNew);
    v("Entry", Entry);
    v("ExpiredTime", ExpiredTime);
    v("ChargeCost", ChargeCost);
  }
};

// Root of "localdailymission.txt".
class DailyMissionData : public SavedRecord<LocalSave::EThreadWriteType::eDailyMission, true> {
 public:
  int64_t RefreshTime = 0;  // Unix seconds of the UTC midnight ending the day of the last reset
  std::vector<DailyMissionOne> ListMission;
  EndlessData mEndlessData;

  void Init() {}
  // Adds value to the entry count of the daily mission with that id and marks the record; nothing when
  // the save holds no such mission.
  void UpdateEntry(int32_t dailyID, int32_t value);

  template <class V>
  void Fields(V& v) {
    v("RefreshTime", RefreshTime);
    v("ListMission", ListMission);
    v("mEndlessData", mEndlessData);
    LocalSaveBase::Fields(v);
  }
};

// Root of "localrecurringevent.txt".
class RecurringEventData : public SavedRecord<LocalSave::EThreadWriteType::eRecurringEvent, true> {
 public:
  void Init() {}
  // Season points; logged only until the season's steps exist.
  void AddScore(int32_t points);
};

// The four records of "localevent.txt".
class LocalEventManager::LocalEventInfo : public SavedRecord<LocalSave::EThreadWriteType::eEvent, true> {
 public:
  int64_t eventStartTime = 0;  // Unix seconds
  int64_t eventEndTime = 0;
  bool alreadyFetchedData = false;

  void InitInfo() {}

  template <class V>
  void Fields(V& v) {
    v("eventStartTime", eventStartTime);
    v("eventEndTime", eventEndTime);
    v("alreadyFetchedData", alreadyFetchedData);
    LocalSaveBase::Fields(v);
  }
};

class LocalEventManager::EventDealRewardProp {
 public:
  int32_t claimCondition = 0;
  bool isClaimed = false;

  template <class V>
  void Fields(V& v) {
    v("claimCondition", claimCondition);
    v("isClaimed", isClaimed);
  }
};

class LocalEventManager::EventDealData : public SavedRecord<LocalSave::EThreadWriteType::eEvent, true> {
 public:
  std::map<int32_t, EventDealRewardProp> rewardData;  // chest id -> claim state
  std::map<int32_t, bool> purchaseHistory;            // Shop id -> bought
  int64_t resetTime = 0;

  void InitDealData() {}
  void InitDealReward() {}

  template <class V>
  void Fields(V& v) {
    v("rewardData", rewardData);
    v("purchaseHistory", purchaseHistory);
    v("resetTime", resetTime);
    LocalSaveBase::Fields(v);
  }
};

class LocalEventManager::EventDailyLoginData : public SavedRecord<LocalSave::EThreadWriteType::eEvent, true> {
 public:
  int32_t dayReward = 1;
  int64_t nextReceiveTime = 0;

  template <class V>
  void Fields(V& v) {
    v("dayReward", dayReward);
    v("nextReceiveTime", nextReceiveTime);
    LocalSaveBase::Fields(v);
  }
};

class LocalEventManager::EventExchangeData : public SavedRecord<LocalSave::EThreadWriteType::eEvent, true> {
 public:
  std::map<int32_t, int32_t> ExchangeTimesData;  // exchange row -> exchanges left

  void OnInitData() {}

  template <class V>
  void Fields(V& v) {
    v("ExchangeTimesData", ExchangeTimesData);
    LocalSaveBase::Fields(v);
  }
};
