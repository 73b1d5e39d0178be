/*
 * Builds the activity and layer rows from their design tables and answers lookups on them.
 * ActivityModel fills pList first, then derives from it a group per mode, the sorted list of
 * groups and the run of challenges. ActivityLevelModel counts an activity's layers on demand by
 * probing row ids, so it needs its own rows and those of the shared ActivityModel. Both must be
 * filled before the first count, because a count is kept.
 */
#include "src/tables/models/ActivityModels.h"

#include <algorithm>

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/HeroTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"

namespace {

// The highest id that enters the mode groups, itself included.
constexpr int32_t kLastOrdinaryActivity = 1999;

}  // namespace

bool Activity::Unlock() const { return TableLinks::Get().GetMainLevel() >= LevelCondition; }

// A group holds only ids, so the row comes from the shared ActivityModel; a negative index gives
// nullptr too.
const Activity* ActivityModel::ActivityTypeData::GetData(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= mIds.size()) return nullptr;
  return LocalModelManager::Instance().ActivityModel().GetBeanById(mIds[static_cast<size_t>(index)]);
}

int32_t ActivityModel::ActivityTypeData::GetCount(int32_t index) const {
  const Activity* activity = GetData(index);
  return activity ? activity->Number : 0;
}

void ActivityModel::Init() {
  if (const ConfigActivity* table = ConfigManager::Instance().configActivity.get()) Init(*table);
}

void ActivityModel::Init(const ConfigActivity& table) {
  if (_init) return;
  for (const ConfigActivityRecord& r : table.GetAllConfig()) {
    pList.push_back(Activity{r});
  }
  for (const Activity& row : pList) {
    if (row.ID > kLastOrdinaryActivity) continue;
    auto [group, created] = mList.try_emplace(row.Type);
    if (created) {
      group->second.type = row.Type;
      // Map nodes keep their address as others are added, so this pointer stays good while mList
      // grows.
      mList2.push_back(&group->second);
    }
    // Difficulty 1 is stored under key 0. If two rows share mode and difficulty, the later id
    // stays here while mIds keeps both.
    group->second.list[row.Difficult - 1] = row.ID;
    group->second.mIds.push_back(row.ID);
    std::sort(group->second.mIds.begin(), group->second.mIds.end());
  }
  std::sort(mList2.begin(), mList2.end(), [](const ActivityTypeData* a, const ActivityTypeData* b) { return a->type < b->type; });
  for (size_t i = 0; i < mList2.size(); ++i) mList2[i]->index = static_cast<int32_t>(i);
  // Ids are tried one by one and the first gap ends the list, so a challenge beyond a missing id
  // is left out.
  for (int32_t id = ToId(GameMode::eChallenge101);; ++id) {
    const Activity* challenge = GetBeanById(id);
    if (challenge == nullptr) break;
    mChallengeList.push_back(challenge);
  }
  _init = true;
}

std::string ActivityLevelModel::ActivityData::GetID(int32_t layer) const { return stagelevel + engine::Culture::ToDecimal(layer, 3); }

void ActivityLevelModel::Init() {
  if (const ConfigActivityLevel* table = ConfigManager::Instance().configActivityLevel.get()) Init(*table);
}

void ActivityLevelModel::Init(const ConfigActivityLevel& table) {
  if (_init) return;
  for (const ConfigActivityLevelRecord& r : table.GetAllConfig()) {
    pList.push_back(ActivityLevel{r.RoomID, r.Notes, SplitList(r.Attributes, ';'), SplitList(r.MapAttributes, ';'), r.StandardDefence,
                                  SplitList(r.RoomIDs, ';'), SplitList(r.RoomIDs1, ';'), SplitList(r.RoomIDs2, ';'),
                                  SplitList(r.Args, ';')});
  }
  _init = true;
}

// An activity without a row is not stored, so each request for it looks again and reports again.
int32_t ActivityLevelModel::GetMaxLayer(int32_t activityid) {
  const auto found = mList.find(activityid);
  if (found != mList.end()) return found->second.maxLayer;
  const Activity* activity = LocalModelManager::Instance().ActivityModel().GetBeanById(activityid);
  if (activity == nullptr) {
    SdkManager::Bugly_Report("ActivityLevelModel", "GetMaxLayer: activity " + engine::Culture::ToString(activityid) + " has no row");
    return 0;
  }
  // Starts at 0 and rises while the next row exists: with layers 001, 002 and 004 it stops at 2.
  ActivityData data{activityid, 0, activity->StageLevel};
  while (data.maxLayer < kMaxLayers && GetBeanById(data.GetID(data.maxLayer + 1)) != nullptr) ++data.maxLayer;
  return mList.emplace(activityid, std::move(data)).first->second.maxLayer;
}

int32_t ActivityLevelModel::GetMaxLayer() { return GetMaxLayer(TableLinks::Get().BattleActiveID()); }
