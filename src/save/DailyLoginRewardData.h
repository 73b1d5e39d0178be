// The daily login calendar's record: the next day to claim and the time from which a claim is allowed.
// One claim a UTC day moves it one row on; missed days are not lost (the next claim takes the next row).
#pragma once
#include <cstdint>

#include "src/save/LocalSave.h"
#include "src/save/SavedRecord.h"

class LocalSave::DailyLoginRewardData : public MainFileRecord {
 public:
  int32_t dayReward = 1;        // the next day to claim
  int64_t nextReceiveTime = 0;  // Unix seconds after which the next claim is allowed; 0 at once

  int32_t DayReward() const { return dayReward; }
  int64_t TimeReceive() const { return nextReceiveTime; }
  // Every row of the calendar has been claimed.
  bool wasClaimAllReward() const;
  // A claim is allowed now, on the server-anchored clock.
  bool CanClaim() const;
  // After a claim: the next day, locked until the next UTC midnight of the server-anchored clock.
  bool RewardClaimed();

  template <class V>
  void Fields(V& v) {
    v("dayReward", dayReward);
    v("nextReceiveTime", nextReceiveTime);
    LocalSaveBase::Fields(v);
  }
};
