/*
 * Runs a login calendar on two saved values, the next day to claim and the time that must pass
 * first. ClaimReward finds the row, moves the calendar on through RewardClaimed and then grants
 * the drops; it makes no CanClaim test of its own.
 */
#include "src/save/EventDailyLoginData.h"

#include <string>

#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/SaveLinks.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"

namespace {

const ConfigEventDailyLogin* Days() { return ConfigManager::Instance().configEventDailyLogin.get(); }

}  // namespace

bool LocalEventManager::EventDailyLoginData::wasClaimAllReward() const {
  const ConfigEventDailyLogin* table = Days();
  // Days count from 1, so with 7 rows day 7 is still open (7 > 7 is false) and dayReward 8 means
  // finished. A missing table counts as 0 rows, so day 1 already reads as finished.
  return dayReward > (table != nullptr ? static_cast<int32_t>(table->GetAllConfig().size()) : 0);
}

bool LocalEventManager::EventDailyLoginData::CanClaim(int32_t day) const {
  // The comparison is strict: at exactly nextReceiveTime the claim is still closed.
  return day == dayReward && (nextReceiveTime == 0 || Utils::GetTimeStamp() > nextReceiveTime);
}

std::vector<DropModel::DropData> LocalEventManager::EventDailyLoginData::ClaimReward(int32_t id) {
  const ConfigEventDailyLogin* table = Days();
  const ConfigEventDailyLoginRecord* record = table != nullptr ? table->GetConfigByID(id) : nullptr;
  if (record == nullptr) {
    SdkManager::Bugly_Report("Box_ChapterBoxModel_Extra", "GetDrops id[" + std::to_string(id) + "] is invalid.");
    return {};
  }
  RewardClaimed();
  return LocalSave::Instance()->GetDropFromString(record->RewardArray(), true, kRewardContext);
}

bool LocalEventManager::EventDailyLoginData::RewardClaimed() {
  ++dayReward;
  nextReceiveTime = Utils::GetNextDateOfTimeStamp();
  Refresh();
  SaveLinks::Get().SendNotification("Event_DailyLogin");
  return true;
}

bool LocalEventManager::EventDailyLoginData::hasRewardAvailable() const { return CanClaim(dayReward) && !wasClaimAllReward(); }

void LocalEventManager::EventDailyLoginData::ResetEventDailyLoginData() {
  nextReceiveTime = 0;
  dayReward = 1;
  Refresh();
}
