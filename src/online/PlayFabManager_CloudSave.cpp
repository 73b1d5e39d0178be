// The cloud copy of the save: the upload of the seven root records into the player data, the start-up
// choice between the cloud copy and the local save, and the import that hands a cloud copy to the save.
// A cloud copy that does not read never replaces anything; a local save that an import replaces is
// first copied, byte for byte, into a dated folder of the data folder.
#include <ctime>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/scene/Application.h"
#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/OnlineLinks.h"
#include "src/online/OnlineSettings.h"
#include "src/online/PlayFabManager.h"
#include "src/save/BattlePassData.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/LocalSave_Version.h"
#include "src/save/StandInRecords.h"

namespace {

constexpr int32_t kWindowLoading = 5;  // WindowID_Loading

using CloudData = PlayFabManager::CloudData;
using SaveData = LocalSave::SaveData;

// The seven sections: key and the file the save keeps it in (the key is the file's name).
constexpr const char* kSections[] = {"localequip",      "localhero",         "localsave",          "localbattlepass",
                                     "localdailymission", "localevent", "localrecurringevent"};

std::string FileOf(const std::string& key) { return key + ".txt"; }

std::string& FailingSection() {
  static std::string key;
  return key;
}

// Adds one section to the upload; true when it failed (the record does not serialise). A record that
// does not exist adds nothing and is no failure.
template <class T>
bool CheckToAddData(const char* key, const T* record, std::map<std::string, std::string>& map) {
  if (!record) return false;
  std::optional<std::string> json = FileUtils::SerializeObject(*record);
  if (FailingSection() == key) json.reset();
  if (!json) {
    engine::Log::Error(std::string("SetUserDataToServer parse error: ") + key + " cannot be serialised");
    AnalyticsManager::LogDataErrorEvent(key);
    return true;
  }
  map[key] = std::move(*json);
  return false;
}

// The record the running save holds, else the one its file holds (the start-up upload runs before the
// save has read every file); nothing when neither exists.
template <class T>
std::unique_ptr<T> SavedRecordOf(const T* live, const char* key) {
  if (live) {
    if (auto json = FileUtils::SerializeObject(*live)) return FileUtils::DeserializeObject<T>(*json);
    return nullptr;
  }
  const std::string file = FileOf(key);
  if (!engine::Files::Exists(FileUtils::GetFullPath(file))) return nullptr;
  return FileUtils::GetXml<T>(file);
}

template <class T>
bool AddSaved(const char* key, const T* live, std::map<std::string, std::string>& map) {
  if (live) return CheckToAddData(key, live, map);
  auto record = SavedRecordOf<T>(nullptr, key);
  return CheckToAddData(key, record.get(), map);
}

void Start(const std::string& reason, const std::string& local = "", const std::string& cloud = "") {
  OnlineLinks::Get().LauncherGame(reason, local, cloud);
}

// The one pop-up of every failed read of a cloud copy: the start time-out is stopped first, so that the
// game never starts behind it; its only button quits.
void ShowImportError() {
  OnlineLinks::Get().StopTimeout();
  OnlineLinks::Get().ShowPopWindowOneUI("Cloud Import Error",
                                        "Please contact us at " + OnlineSettings::Get().supportEmail, "Quit", false,
                                        [] { engine::Application::Quit(); });
}

// One parsed section: absent (no key or an empty value), nothing (the JSON null), unreadable (why), or
// the record.
template <class T>
struct Parsed {
  bool present = false;
  std::string error;  // set: the text is no record of this kind
  std::unique_ptr<T> record;
};

template <class T>
Parsed<T> ParseSection(const CloudData& cloud, const char* key) {
  Parsed<T> out;
  auto found = cloud.find(key);
  if (found == cloud.end() || found->second.empty()) return out;
  out.present = true;
  auto doc = JsonIn::Parse(found->second);
  const JsonIn json = JsonIn::Root(doc);
  if (!json.Present()) {
    out.error = std::string(key) + " is not JSON";
  } else if (!json.IsNull()) {
    out.record = FileUtils::DeserializeObject<T>(found->second);
    if (!out.record) out.error = std::string(key) + " does not read as its record";
  }
  return out;
}

// The main save file as the comparison reads it: a fresh record when there is no file, nothing when the
// file is there but does not read.
std::unique_ptr<SaveData> ReadLocalMain() {
  const std::string file = FileOf("localsave");
  if (!engine::Files::Exists(FileUtils::GetFullPath(file))) return std::make_unique<SaveData>();
  return FileUtils::DeserializeObject<SaveData>(FileUtils::GetXmlFileString(file));
}

std::string Pfid(const SaveData& data) { return data.mVersion.pfid.value_or(""); }

// The live text of a root whose latest change the writer has not put on disk yet; nothing otherwise.
std::optional<std::string> PendingText(LocalSave* save, const std::string& key) {
  using Type = LocalSave::EThreadWriteType;
  auto text = [](const auto* live) { return live ? FileUtils::SerializeObject(*live) : std::nullopt; };
  if (!save) return std::nullopt;
  if (key == "localsave" && save->IsDirty(Type::eLocal)) return text(save->mSaveData());
  if (key == "localequip" && save->IsDirty(Type::eEquip)) return text(save->mEquip());
  if (key == "localhero" && save->IsDirty(Type::eHero)) return text(save->mHero());
  if (key == "localbattlepass" && save->IsDirty(Type::eBattlePass)) return text(save->mBattlePass());
  if (key == "localdailymission" && save->IsDirty(Type::eDailyMission)) return text(save->mDailyMissionData());
  if (key == "localevent" && save->IsDirty(Type::eEvent)) return text(save->mLocalEventData());
  if (key == "localrecurringevent" && save->IsDirty(Type::eRecurringEvent)) return text(save->mRecurringEventData());
  return std::nullopt;
}

// Keeps the save's seven files in "{data}/CloudBackup/{yyyyMMdd-HHmmss}" before an import replaces them:
// each file byte for byte, or, for a root changed since its last write (the import drops that pending
// write), its latest content as the writer would have written it. True when there was nothing to keep
// or everything was kept.
bool BackUpLocalSave() {
  LocalSave* save = LocalSave::InstanceIfExists();
  std::vector<std::pair<std::string, std::string>> files;  // name, bytes
  for (const char* key : kSections) {
    const std::string name = FileOf(key);
    if (std::optional<std::string> pending = PendingText(save, key)) {
      std::string bytes = FileUtils::Encrypt(*pending);
      if (!bytes.empty()) {
        files.emplace_back(name, std::move(bytes));
        continue;
      }
    }
    const std::string path = FileUtils::GetFullPath(name);
    if (!engine::Files::Exists(path)) continue;
    std::optional<std::string> bytes = engine::Files::ReadAll(path);
    if (!bytes) {
      SdkManager::Bugly_Report("PlayFabManager", "cloud import: " + name + " cannot be read for its backup");
      return false;
    }
    files.emplace_back(name, std::move(*bytes));
  }
  if (files.empty()) return true;
  const int64_t now = engine::WallClock::UtcNowSeconds();
  std::time_t seconds = static_cast<std::time_t>(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string root = engine::Files::Join(FileUtils::GetDataFolder(), PlayFabManager::kCloudBackupFolder);
  std::string folder = engine::Files::Join(root, stamp);
  for (int n = 2; engine::Files::Exists(folder); ++n) folder = engine::Files::Join(root, stamp + ("-" + std::to_string(n)));
  if (!engine::Files::CreateDirectories(folder)) {
    SdkManager::Bugly_Report("PlayFabManager", "cloud import: the backup folder " + folder + " cannot be made");
    return false;
  }
  for (const auto& [name, bytes] : files) {
    if (!engine::Files::WriteAtomic(engine::Files::Join(folder, name), bytes)) {
      SdkManager::Bugly_Report("PlayFabManager", "cloud import: " + name + " cannot be copied to " + folder);
      return false;
    }
  }
  engine::Log::Info("[PlayFab] the save the cloud copy replaces is kept in " + folder);
  return true;
}

}  // namespace

void PlayFabManager::FailSectionForTest(const std::string& key) { FailingSection() = key; }

void PlayFabManager::SetUserDataToServer(bool sw) {
  auto end = [sw] {
    if (sw) OnlineLinks::Get().CloseWindow(kWindowLoading);
  };
  if (_playfabId.empty()) {
    end();
    return;
  }
  LocalSave* save = LocalSave::Instance();
  std::map<std::string, std::string> map;
  const bool failed = AddSaved("localequip", save->mEquip(), map) || AddSaved("localhero", save->mHero(), map) ||
                      CheckToAddData("localsave", save->mSaveData(), map) ||
                      AddSaved("localbattlepass", save->mBattlePass(), map) ||
                      AddSaved("localdailymission", save->mDailyMissionData(), map) ||
                      CheckToAddData("localevent", save->mLocalEventData(), map) ||
                      AddSaved("localrecurringevent", save->mRecurringEventData(), map);
  if (failed) {
    end();  // a part of a save is no copy of it: nothing is sent
    return;
  }
  if (map.empty()) {
    engine::Log::Info("[SetUserDataToServer] No data to update");
    end();
    return;
  }
  // {"data": {section: text, ...}}: the sections' texts as JSON strings, in key order.
  JsonOut data;
  data.Write(map);
  BackendClient::Call(
      "/player-data/update", "{\"data\":" + data.TakeText() + "}",
      [end](const std::string&) {
        LocalSave* s = LocalSave::Instance();
        s->mVersion()->SetSyncTime();
        AnalyticsManager::LogDebugSetUserData(s->GetMainLevel(), s->GetGold(), s->GetDiamond(), s->mVersion()->version,
                                              1, "");
        end();
      },
      [end](const BackendClient::Error& error) {
        engine::Log::Error("[SetUserDataToServer] the upload failed: " + std::to_string(error.code) + " " +
                           error.message);
        LocalSave* s = LocalSave::Instance();
        AnalyticsManager::LogDebugSetUserData(s->GetMainLevel(), s->GetGold(), s->GetDiamond(), s->mVersion()->version,
                                              0, error.message);
        end();
      });
}

void PlayFabManager::CompareVersion(const CloudData& cloud) {
  auto found = cloud.find("localsave");
  if (found == cloud.end() || found->second.empty()) {
    SetUserDataToServer(false);
    Start("cloudlocalsave_null");
    return;
  }
  Parsed<SaveData> parsed = ParseSection<SaveData>(cloud, "localsave");
  if (!parsed.error.empty() || !parsed.record) {
    AnalyticsManager::LogDataErrorEvent(parsed.error.empty() ? "data serialized but null"
                                                             : "trycatch deserialize " + parsed.error);
    ShowImportError();
    return;
  }
  const SaveData& cloudMain = *parsed.record;
  std::unique_ptr<SaveData> local = ReadLocalMain();
  const std::string cloudVersion = std::to_string(cloudMain.mVersion.version);
  if (!local) {
    if (UpdateServerDataToLocal(cloud, true)) Start("localsavenull");
    return;
  }
  const std::string localVersion = std::to_string(local->mVersion.version);
  const std::string localId = Pfid(*local), cloudId = Pfid(cloudMain);
  if (!localId.empty() && !cloudId.empty() && localId != cloudId) {
    if (UpdateServerDataToLocal(cloud, true))
      Start("diff pfid cloud/local, force updatetolocal", localVersion, cloudVersion);
    return;
  }
  if (cloudMain.mVersion.version > local->mVersion.version) {
    if (UpdateServerDataToLocal(cloud, true)) Start("13", localVersion, cloudVersion);
    return;
  }
  SetUserDataToServer(false);
  Start("14", localVersion, cloudVersion);
}

bool PlayFabManager::UpdateServerDataToLocal(const CloudData& cloud, bool bStart) {
  auto save = ParseSection<SaveData>(cloud, "localsave");
  auto hero = ParseSection<LocalSave::HeroData>(cloud, "localhero");
  auto equip = ParseSection<LocalSave::EquipData>(cloud, "localequip");
  auto battlePass = ParseSection<BattlePassManager::BattlePassData>(cloud, "localbattlepass");
  auto dailyMission = ParseSection<DailyMissionData>(cloud, "localdailymission");
  auto event = ParseSection<LocalSave::LocalEventData>(cloud, "localevent");
  auto recurring = ParseSection<RecurringEventData>(cloud, "localrecurringevent");
  for (const std::string* error : {&save.error, &hero.error, &equip.error, &battlePass.error, &dailyMission.error,
                                   &event.error, &recurring.error}) {
    if (error->empty()) continue;
    AnalyticsManager::LogDataErrorEvent("UpdateServerDataToLocal " + *error);
    ShowImportError();
    return false;
  }

  LocalSave* local = LocalSave::Instance();
  const SaveData* cloudMain = save.record.get();
  // A section the copy lacks: the same player's own record of that kind stays (a fresh one would throw
  // away what the player owns); another player's copy gets a fresh record.
  const std::string localId = Pfid(*local->mSaveData());
  const std::string cloudId = cloudMain ? Pfid(*cloudMain) : std::string();
  const bool samePlayer = localId.empty() || cloudId.empty() || localId == cloudId;
  auto fill = [samePlayer](auto& section, const auto* live, const char* key) {
    using T = typename std::decay_t<decltype(*section.record)>;
    if (section.present) return;
    if (samePlayer) section.record = SavedRecordOf<T>(live, key);
    if (!section.record) section.record = std::make_unique<T>();
  };
  fill(save, local->mSaveData(), "localsave");
  fill(hero, local->mHero(), "localhero");
  fill(equip, local->mEquip(), "localequip");
  fill(battlePass, local->mBattlePass(), "localbattlepass");
  fill(dailyMission, local->mDailyMissionData(), "localdailymission");
  fill(event, local->mLocalEventData(), "localevent");
  fill(recurring, local->mRecurringEventData(), "localrecurringevent");

  const bool missing[] = {!save.record,         !hero.record,  !equip.record,    !battlePass.record,
                          !dailyMission.record, !event.record, !recurring.record};
  bool anyMissing = false;
  std::string flags;
  for (bool m : missing) {
    anyMissing = anyMissing || m;
    flags += std::string(flags.empty() ? "" : " ") + (m ? "True" : "False");
  }
  if (anyMissing) {
    AnalyticsManager::LogDataErrorEvent("UpdateServerDataToLocal null " + flags);
    ShowImportError();
    return false;
  }

  // The local figures as its file holds them (a file that does not read reports zeros).
  std::unique_ptr<SaveData> localMain = ReadLocalMain();
  const SaveData empty;
  const SaveData& before = localMain ? *localMain : empty;
  AnalyticsManager::LogDebugUpdateToLocal(before.userInfo.Level, save.record->userInfo.Level, before.userInfo.Gold,
                                          save.record->userInfo.Gold, before.userInfo.Diamond,
                                          save.record->userInfo.Diamond, localMain ? before.mVersion.version : 0,
                                          save.record->mVersion.version);
  // The import replaces the local save for good: it goes only when the replaced files are kept.
  if (!BackUpLocalSave()) {
    ShowImportError();
    return false;
  }
  if (!local->ImportFromCloud(std::move(equip.record), std::move(hero.record), std::move(save.record),
                              std::move(battlePass.record), std::move(dailyMission.record), std::move(event.record),
                              std::move(recurring.record), bStart)) {
    ShowImportError();
    return false;
  }
  return true;
}
