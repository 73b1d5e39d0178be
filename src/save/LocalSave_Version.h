// The save version carried by "localsave.txt": a counter raised by almost every save step, the backend
// player and the devices that raised it, and the last cloud upload. The cloud save compares it between
// devices to choose which copy wins.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/save/SavedRecord.h"

class LocalSave::VersionData : public SavedRecord<LocalSave::EThreadWriteType::eLocal, false> {
 public:
  uint64_t version = 0;
  std::optional<std::string> pfid;                  // backend player id of the last signed-in bump
  std::optional<std::vector<std::string>> devices;  // devices that have bumped, each once, first bump first
  std::optional<std::string> lastSyncTime;          // UTC, "MM/dd/yyyy HH:mm:ss"

  // version + 1, the signed-in player and this device recorded, then saved.
  void IncreaseVersion();
  // lastSyncTime = now; saved. The cloud save calls it after a successful upload.
  void SetSyncTime();
  void Init() {}

  template <class V>
  void Fields(V& v) {
    v("version", version);
    v("pfid", pfid);
    v("devices", devices);
    v("lastSyncTime", lastSyncTime);
    LocalSaveBase::Fields(v);
  }

};
