/*
 * Steps through the login calendar by moving the next day and its unlock time together.
 */
#include "src/save/DailyLoginRewardData.h"

#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DailyModels.h"

bool LocalSave::DailyLoginRewardData::wasClaimAllReward() const {
  // dayReward is the next day to claim: with 7 rows this turns true at 8.
  return static_cast<int32_t>(LocalModelManager::Instance().DailyLoginRewardModel().GetAllBeans().size()) < dayReward;
}

bool LocalSave::DailyLoginRewardData::CanClaim() const {
  return nextReceiveTime == 0 || nextReceiveTime < Utils::GetTimeStamp();
}

// Checks nothing itself, so CanClaim has to be asked first.
bool LocalSave::DailyLoginRewardData::RewardClaimed() {
  ++dayReward;
  nextReceiveTime = Utils::GetNextDateOfTimeStamp();
  Refresh();
  return true;
}
