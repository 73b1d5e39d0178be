// Save steps and small rules of the records that keep more than the common save step.
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/culture/Culture.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"

using Type = LocalSave::EThreadWriteType;

void LocalSave::Stage::OnRefresh() {
  bRefresh = true;
  LocalSave::SaveStep(Type::eLocal, true);
}

void LocalSave::EquipData::OnRefresh() {
  bRefresh = true;
  LocalSave::SaveStep(Type::eEquip, false);
}

// No mark of its own: the version bump marks the main file.
void LocalSave::ShopLocal::OnRefresh() {
  bRefresh = true;
  LocalSave::SaveStep(Type::eLocal, true);
}

void LocalSave::VersionData::IncreaseVersion() {
  ++version;
  SaveLinks& links = SaveLinks::Get();
  if (std::string id = links.GetPlayFabId(); !id.empty()) pfid = id;
  if (!devices) devices.emplace();
  const std::string device = links.DeviceUniqueIdentifier();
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

bool SaveEnumParse(std::string_view text, LocalSave::TimeBoxType& type) {
  for (auto t : {LocalSave::TimeBoxType::BoxChoose_DiamondLarge, LocalSave::TimeBoxType::BoxChoose_DiamondNormal}) {
    if (text == SaveEnumName(t)) {
      type = t;
      return true;
    }
  }
  return false;
}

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

void LocalSave::LocalSaveExtra::Init() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save && save->mStage()->TotalStageCleared > 0 && guidebattleProcess != 2) {
    guidebattleProcess = 2;
    Refresh();
  }
}
