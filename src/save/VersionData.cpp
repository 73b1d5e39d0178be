/*
 * Stamps the save with a rising version, the account and devices it was used with and the last
 * sync time, and converts chest types to and from their stored names.
 */
#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/core/PlatformHelper.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"

void LocalSave::VersionData::IncreaseVersion() {
  ++version;
  SaveLinks& links = SaveLinks::Get();
  // An empty ID does not overwrite the one stored earlier.
  if (std::string id = links.GetPlayFabId(); !id.empty()) pfid = id;
  if (!devices) devices.emplace();
  const std::string device = PlatformHelper::GetUUID();
  // Each device is listed once, in order of first use.
  if (std::find(devices->begin(), devices->end(), device) == devices->end()) devices->push_back(device);
  // Once per run: the version rises at nearly every save, and a line each time would flood the log.
  static bool logged = false;
  if (!logged) {
    logged = true;
    engine::Log::Info("[INCREASE VERSION] " + std::to_string(version) + " " + pfid.value_or(""));
  }
  Refresh();
}

void LocalSave::VersionData::SetSyncTime() {
  lastSyncTime = engine::Culture::ToLongDate(engine::WallClock::UtcNowSeconds());
  Refresh();
}

const char* SaveEnumName(LocalSave::TimeBoxType type) {
  switch (type) {
    case LocalSave::TimeBoxType::BoxChoose_DiamondLarge: return "BoxChoose_DiamondLarge";
    case LocalSave::TimeBoxType::BoxChoose_DiamondNormal: return "BoxChoose_DiamondNormal";
  }
  return "";
}

// Compares with SaveEnumName's texts, so both directions agree; on failure type keeps its old
// value. A new chest type needs a case above and an entry in this list.
bool SaveEnumParse(std::string_view text, LocalSave::TimeBoxType& type) {
  for (auto t : {LocalSave::TimeBoxType::BoxChoose_DiamondLarge, LocalSave::TimeBoxType::BoxChoose_DiamondNormal}) {
    if (text == SaveEnumName(t)) {
      type = t;
      return true;
    }
  }
  return false;
}
