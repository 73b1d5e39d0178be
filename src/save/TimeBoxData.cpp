/*
 * Keeps the saved count and period start of the timed chests in a map by chest type. Init adds the
 * missing chests, while the setters and UpdateCount change only an entry that is already there, so
 * Init has to run before them. A count change also announces the shop's red dot, and each change
 * ends in Refresh.
 */
#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/save/CounterChange.h"
#include "src/save/DropFakeSteps.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"

int64_t LocalSave::TimeBoxData::GetTime(TimeBoxType type) const {
  auto it = list.find(type);
  return it == list.end() ? 0 : it->second.time;
}

// A type with no entry is left alone: nothing is inserted and nothing is refreshed.
void LocalSave::TimeBoxData::SetTime(TimeBoxType type, int64_t time) {
  auto it = list.find(type);
  if (it == list.end()) return;
  it->second.time = time;
  Refresh();
}

int32_t LocalSave::TimeBoxData::GetCount(TimeBoxType type) const {
  auto it = list.find(type);
  return it == list.end() ? 0 : it->second.count;
}

bool LocalSave::TimeBoxData::IsMaxCount(TimeBoxType type) const {
  auto it = list.find(type);
  return it != list.end() && it->second.IsMax();
}

void LocalSave::TimeBoxData::SetCount(TimeBoxType type, int32_t value) {
  auto it = list.find(type);
  if (it == list.end()) return;
  it->second.SetCount(value);
  UpdateRedNode(type);
  Refresh();
}

// A repeat run changes nothing: a chest already in the list keeps its count and time, and only a
// newly added one triggers Refresh.
void LocalSave::TimeBoxData::Init() {
  // A new chest's period start lies one whole period back, so it is ready at once.
  static constexpr std::pair<TimeBoxType, int64_t> kPeriods[] = {
      {TimeBoxType::BoxChoose_DiamondLarge, 604800},
      {TimeBoxType::BoxChoose_DiamondNormal, 86400},
  };
  for (const auto& [type, period] : kPeriods) {
    if (list.count(type)) continue;
    TimeBoxOne one;
    one.maxcount = 1;
    one.count = 0;
    one.time = period;
    list[type] = one;
    Refresh();
  }
}

// TimeBoxOne applies the change and its cap; over lets a gain pass maxcount.
void LocalSave::TimeBoxData::UpdateCount(TimeBoxType type, int32_t change, bool over) {
  auto it = list.find(type);
  if (it == list.end()) return;
  it->second.UpdateCount(change, over);
  UpdateRedNode(type);
  Refresh();
}

void LocalSave::TimeBoxData::UpdateRedNode(TimeBoxType) {
  SaveLinks::Get().SendNotification("MainUI_ShopRedCountUpdate");
}
