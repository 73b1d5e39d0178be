#include "src/core/PlatformHelper.h"

#include <cstdio>
#include <random>

#include "engine/base/Preferences.h"

std::string PlatformHelper::GetAppVersionName() { return "1.0.0"; }

std::string PlatformHelper::GetUUID() {
  // Made once and kept in the preferences of the data folder: every install (and every user of a shared
  // machine) is a device of its own, and an install keeps its id from run to run.
  std::string id = engine::Preferences::GetString(DeviceIdKey, "");
  if (id.empty()) {
    std::random_device rd;
    char hex[33];
    for (int i = 0; i < 16; ++i) std::snprintf(hex + 2 * i, 3, "%02x", static_cast<unsigned>(rd() & 0xFF));
    id = hex;
    engine::Preferences::SetString(DeviceIdKey, id);
  }
  return id;
}
