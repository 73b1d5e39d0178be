// The root records of the save files, chosen by a number, for the save fuzz targets.
#pragma once
#include <cstdint>
#include <string>

#include "src/save/BattlePassData.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/StandInRecords.h"

namespace fuzz {

// Calls visit.template operator()<T>() with the root record type number `which` names (modulo their count).
template <class Visit>
void WithRecordType(uint8_t which, Visit&& visit) {
  switch (which % 8) {
    case 0: visit.template operator()<LocalSave::SaveData>(); break;
    case 1: visit.template operator()<LocalSave::LocalEventData>(); break;
    case 2: visit.template operator()<LocalSave::HeroData>(); break;
    case 3: visit.template operator()<LocalSave::EquipData>(); break;
    case 4: visit.template operator()<BattlePassManager::BattlePassData>(); break;
    case 5: visit.template operator()<DailyMissionData>(); break;
    case 6: visit.template operator()<RecurringEventData>(); break;
    default: visit.template operator()<LocalSave::BattleInBase>(); break;
  }
}

// A record read back from its own written form must write the same text again: nothing the save holds
// may change on the way through a file.
template <class T>
void CheckRoundTrip(const T& record) {
  const std::optional<std::string> json = FileUtils::SerializeObject(record);
  if (!json) return;  // reported: a text member that is not UTF-8 cannot be written
  const std::unique_ptr<T> back = FileUtils::DeserializeObject<T>(*json);
  if (!back) __builtin_trap();
  const std::optional<std::string> again = FileUtils::SerializeObject(*back);
  if (!again || *again != *json) __builtin_trap();
}

}  // namespace fuzz
