// The event's seven-day login calendar: one day a UTC day, in order; a missed day waits.
#pragma once
#include <cstdint>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"
#include "src/tables/models/DropModel.h"

class LocalEventManager::EventDailyLoginData : public SavedRecord<LocalSave::EThreadWriteType::eEvent, true> {
 public:
  static constexpr const char* kRewardContext = "Tower";

  int32_t dayReward = 1;        // the next day to claim
  int64_t nextReceiveTime = 0;  // the next claim only after this; 0 = no wait

  int32_t DayReward() const { return dayReward; }
  int64_t TimeReceive() const { return nextReceiveTime; }
  bool wasClaimAllReward() const;
  // The day is the next one and its time has come (server-anchored clock).
  bool CanClaim(int32_t day) const;
  // Advances the calendar and grants the row of the id; an unknown id is reported and changes nothing.
  std::vector<DropModel::DropData> ClaimReward(int32_t id);
  bool RewardClaimed();
  bool hasRewardAvailable() const;
  void ResetEventDailyLoginData();

  template <class V>
  void Fields(V& v) {
    v("dayReward", dayReward);
    v("nextReceiveTime", nextReceiveTime);
    LocalSaveBase::Fields(v);
  }
};
