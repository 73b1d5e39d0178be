// Saved records of later subsystems (the recurring season and the timed event). Each has the stored shape its file needs and start steps that do
// nothing yet; their subsystems bring the rules and move them.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"
#include "src/save/StandInClasses.h"
// The records of quests, achievements, mail and daily missions are built; the names stay reachable here.
#include "src/save/AchievementData.h"
#include "src/save/DailyMissionData.h"
#include "src/save/LocalMail.h"
#include "src/save/QuestData.h"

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
  // A deal bought (or refunded): remembered and saved.
  void MarkAsBuyed(int32_t shopId) {
    purchaseHistory[shopId] = true;
    Refresh();
  }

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
