/*
 * Prepares the state the cloud save tests begin with and drives the log-in that chooses between
 * the two copies. A test calls FreshInstall first, because it wipes the save folder and the
 * records of earlier cases, then writes local files and cloud data, and calls RunChain. What
 * happened is read from the recorded starts and pop-ups, the files and the store. JSON bodies pass
 * through the game's own record code, for which the small structs name their members in Fields.
 */
#include "tests/online/CloudSaveTestSupport.h"

#include <map>

#include "engine/platform/InstallIdentity.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/LocalSave_Version.h"

namespace cloud_save_test {

using SaveData = LocalSave::SaveData;

void CloudSaveTest::SetUp() {
  OnlineTest::SetUp();
  OnlineLinks& links = OnlineLinks::Get();
  // The pop-up's callback is dropped, so its button is never pressed and the test sees the state
  // behind the open window.
  links.ShowPopWindowOneUI = [this](const std::string& title, const std::string& content, const std::string& sure,
                                    bool closeShown, std::function<void()>) {
    popups.push_back(title + "|" + content + "|" + sure + (closeShown ? "|close" : ""));
  };
  links.StopTimeout = [this] { ++timeoutsStopped; };
  PlayFabManager::FailSectionForTest("");
}

void CloudSaveTest::TearDown() {
  // A test that set a failing section and ended early must not pass it on to the next one.
  PlayFabManager::FailSectionForTest("");
  OnlineTest::TearDown();
}

std::string CloudSaveTest::FreshInstall() {
  LocalSave::ResetForTest();
  std::filesystem::remove_all(dir_ / "Save");
  std::filesystem::remove_all(dir_ / PlayFabManager::kCloudBackupFolder);
  // The identity's file goes before the reset, so that the old identity cannot be read back and
  // lead to the earlier account.
  std::filesystem::remove(dir_ / engine::InstallIdentity::kFile);
  engine::InstallIdentity::ResetForTest();
  PlayFabManager::ResetForTest();
  starts.clear();
  popups.clear();
  timeoutsStopped = 0;
  // Logs in at the service directly, so the account exists and its id is known before the game's
  // own log-in uses the same install.
  return ReadAnswer(service_->Handle("/login/install", InstallLoginBody(), "").body).playerId;
}

namespace {

struct InstallLogin {
  std::string titleId;
  std::string installId;
  std::string installSecret;
  template <class V>
  void Fields(V& v) {
    v("titleId", titleId);
    v("installId", installId);
    v("installSecret", installSecret);
  }
};

struct DataUpdate {
  std::map<std::string, std::string> data;
  template <class V>
  void Fields(V& v) {
    v("data", data);
  }
};

struct AnswerRecord {
  BackendAnswer* out;
  template <class V>
  void Fields(V& v) {
    v("playerId", out->playerId);
    v("ticket", out->ticket);
    v("code", out->code);
  }
};

}  // namespace

std::string CloudSaveTest::InstallLoginBody() {
  const auto& install = engine::InstallIdentity::Get();
  return *FileUtils::SerializeObject(InstallLogin{"dorvelin", install.installId(), install.installSecret()});
}

std::string CloudSaveTest::DataUpdateBody(const Sections& data) {
  DataUpdate update;
  for (const auto& [key, value] : data) update.data[key] = value;
  return *FileUtils::SerializeObject(update);
}

BackendAnswer CloudSaveTest::ReadAnswer(const std::string& body) {
  BackendAnswer answer;
  auto doc = JsonIn::Parse(body);
  JsonIn root = JsonIn::Root(doc);
  AnswerRecord record{&answer};
  // A body that is not an object leaves the defaults, empty texts and code -1.
  if (root.IsObject()) root.Read(record);
  return answer;
}

std::string CloudSaveTest::MainJson(uint64_t version, const std::string& pfid, int64_t gold) {
  SaveData data;
  data.mVersion.version = version;
  // An empty id leaves the field unset, as in a save made before any log-in.
  if (!pfid.empty()) data.mVersion.pfid = pfid;
  data.userInfo.Gold = gold;
  data.userInfo.isInit = true;
  return *FileUtils::SerializeObject(data);
}

std::string CloudSaveTest::HeroJson(int32_t currentHero) {
  LocalSave::HeroData hero;
  hero.CurrentHeroID = currentHero;
  return *FileUtils::SerializeObject(hero);
}

std::string CloudSaveTest::NewHeroJson() { return *FileUtils::SerializeObject(LocalSave::HeroData{}); }

void CloudSaveTest::WriteLocal(const std::string& name, const std::string& jsonText) {
  ASSERT_TRUE(FileUtils::WriteRecordText(FileUtils::GetFullPath(name), jsonText));
}

std::string CloudSaveTest::CloudValue(const std::string& player, const std::string& key) {
  auto data = store_->PlayerData(player);
  auto found = data.find(key);
  return found == data.end() ? std::string() : found->second.value;
}

int64_t CloudSaveTest::GoldOf(const std::string& mainJson) {
  auto data = FileUtils::DeserializeObject<SaveData>(mainJson);
  // -1 tells a save that does not read from a new one, which holds 0 gold.
  return data ? data->userInfo.Gold : -1;
}

std::vector<std::filesystem::path> CloudSaveTest::BackupFiles() {
  std::vector<std::filesystem::path> files;
  auto root = dir_ / PlayFabManager::kCloudBackupFolder;
  if (!std::filesystem::exists(root)) return files;
  // Files sit one level down, in a folder for the import; the order of the listing is unspecified,
  // so callers go by file name.
  for (const auto& folder : std::filesystem::directory_iterator(root))
    for (const auto& file : std::filesystem::directory_iterator(folder)) files.push_back(file.path());
  return files;
}

void CloudSaveTest::RunChain() {
  // True asks for the start-up log-in, which ends in a start or the pop-up; the switch log-in
  // passes false.
  PlayFabManager::Instance().LoginWithAndroid(true);
  OnlineTest::Settle();
}

}  // namespace cloud_save_test
