// The daily missions' record, its missions and the endless season.
#include <algorithm>

#include "src/core/DateTime.h"
#include "src/core/Utils.h"
#include "src/save/DailyMissionData.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DailyModels.h"

// --- EndlessData ---

void EndlessData::Init() {
  // Creates an empty claim list only where none exists, so claims loaded from the save survive.
  if (!RewardClaimed) RewardClaimed.emplace();
}

void EndlessData::InitNewSeason(const EndlessSeason* data) {
  if (data == nullptr) return;
  // Only a higher season number starts a season; the same one seen again must not wipe stage and
  // claims.
  if (data->Season != 0 && data->Season > Season) {
    Season = data->Season;
    const auto start = DateTime::Parse(data->StartDate);
    const auto end = DateTime::Parse(data->ExpirationDate);
    // A date that does not parse becomes 0. With an end of 0, GetIsNew is false.
    SeasonStartTime = start ? Utils::DateTimeToUnixTimestamp(*start, false) : 0;
    SeasonExpiredTime = end ? Utils::DateTimeToUnixTimestamp(*end, false) : 0;
    ResetRewards();
    IsNew = true;
  } else if (Season == 0 && SeasonExpiredTime == 0) {
    // No season has ever run: -1 marks the times as set, so this branch is not taken again.
    SeasonStartTime = -1;
    SeasonExpiredTime = -1;
    IsNew = false;
  }
}

// Stage and claims go together: old claims would block the new season's rewards, and an old stage
// would grant them at once.
void EndlessData::ResetRewards() {
  RewardClaimed.emplace();
  Stage = 0;
}

bool EndlessData::GetIsNew() const {
  const int64_t now = Utils::GetTimeStamp();
  // The flag counts only strictly between start and end, so it lapses with the season even if
  // nobody clears it.
  return IsNew && SeasonStartTime < now && now < SeasonExpiredTime;
}

int32_t EndlessData::GetRewardsCount() const {
  int32_t count = 0;
  for (const EndlessReward& step : LocalModelManager::Instance().EndlessRewardModel().GetAllBeans()) {
    const bool claimed = RewardClaimed && std::find(RewardClaimed->begin(), RewardClaimed->end(), step.Stage) != RewardClaimed->end();
    // Counts steps reached but not claimed: at stage 10 with steps 5, 10 and 15 and 5 claimed, the
    // result is 1.
    if (step.Stage <= Stage && !claimed) ++count;
  }
  return count;
}

void EndlessData::UpdateMaxStage(int32_t value) { Stage = std::max(Stage, value); }

// The argument is ignored: this can only clear the flag, and InitNewSeason sets it.
void EndlessData::SetIsNew(bool) { IsNew = false; }

// --- DailyMissionOne ---

const DailyType* DailyMissionOne::dailyType() const { return LocalModelManager::Instance().DailyTypeModel().GetBeanByID(DailyID); }

bool DailyMissionOne::GetIsNew() const {
  // The endless mode's flag lives in the season data, reached through the save; without a save it
  // is not new.
  if (DailyID == DailyMissionData::kEndlessID) {
    LocalSave* save = LocalSave::InstanceIfExists();
    const EndlessData* endless = save != nullptr ? save->mEndlessData() : nullptr;
    return endless != nullptr && endless->GetIsNew();
  }
  return IsNew;
}

void DailyMissionOne::Reset() {
  const DailyType* row = dailyType();
  if (row == nullptr) return;
  // Entries are replaced, not added to, so unused ones do not carry over, and the purchase prices
  // start again from the first.
  Entry = row->Entry;
  ExpiredTime = Utils::GetNextDate();
  ChargeCost = row->ChargeCost;
}

int32_t DailyMissionOne::GetCostEntry() const { return ChargeCost.empty() ? -1 : ChargeCost.front(); }

void DailyMissionOne::BuyEntry() {
  ++Entry;
  // Removing the front price makes the following one the next cost; once the list is empty
  // GetCostEntry gives -1.
  if (!ChargeCost.empty()) ChargeCost.erase(ChargeCost.begin());
}

// --- DailyMissionData ---

// The missions' day runs on the device clock (both when it is set and when it is checked), so that a
// server clock a day off cannot move it.
bool DailyMissionData::isDateRefresh() const { return RefreshTime < Utils::GetNextDate(); }

void DailyMissionData::Init() {
  mEndlessData.Init();
  // Must be read before RefreshTime moves on the next line, as the check would then be false and
  // no mission would be reset. A fresh record has 0 and so counts as a new day.
  const bool newDay = isDateRefresh();
  if (newDay) RefreshTime = Utils::GetNextDate();
  // Weekday numbers: Sunday 1 .. Saturday 7, UTC.
  const int32_t weekday = static_cast<int32_t>(DateTime::UtcNow().GetDayOfWeek()) + 1;
  for (const DailyType* row : LocalModelManager::Instance().DailyTypeModel().GetAllAvaiableBean()) {
    // A mode gets its mission once; existing counters are kept.
    if (GetMissionData(row->ID) == nullptr) {
      DailyMissionOne mission;
      mission.DailyID = row->ID;
      ListMission.push_back(mission);
    }
    // A mode closed today is not refilled and keeps the entries it has.
    if (newDay && std::find(row->OpenDate.begin(), row->OpenDate.end(), weekday) != row->OpenDate.end()) {
      GetMissionData(row->ID)->Reset();
    }
  }
  Refresh();
}

// The pointer leads into ListMission and goes stale when Init adds a mission. Null for an unknown
// id.
DailyMissionOne* DailyMissionData::GetMissionData(int32_t dailyID) {
  for (DailyMissionOne& mission : ListMission) {
    if (mission.DailyID == dailyID) return &mission;
  }
  return nullptr;
}

bool DailyMissionData::HaveNew() const {
  return std::any_of(ListMission.begin(), ListMission.end(), [this](const DailyMissionOne& mission) {
    return mission.DailyID == kEndlessID ? mEndlessData.GetIsNew() : mission.IsNew;
  });
}

void DailyMissionData::SetIsNew(int32_t dailyID, bool value) {
  if (DailyMissionOne* mission = GetMissionData(dailyID)) mission->IsNew = value;
  if (dailyID == kEndlessID) mEndlessData.SetIsNew(value);
  Refresh();
}

void DailyMissionData::UpdateEntry(int32_t dailyID, int32_t value) {
  if (DailyMissionOne* mission = GetMissionData(dailyID)) mission->Entry += value;
  Refresh();
}

// Unlike UpdateEntry, an unknown id returns without a save.
void DailyMissionData::BuyEntry(int32_t dailyID) {
  DailyMissionOne* mission = GetMissionData(dailyID);
  if (mission == nullptr) return;
  mission->BuyEntry();
  Refresh();
}

void DailyMissionData::UpdateEnlessMaxStage(int32_t stage) {
  // The stage only rises within a season; a worse run leaves it as it is.
  mEndlessData.Stage = std::max(mEndlessData.Stage, stage);
  Refresh();
}
