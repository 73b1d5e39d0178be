// The cloud copy of the save against the real backend in the test process: the start-up choice between
// the cloud copy and the local save (by player id and save version), the import that keeps a dated copy
// of what it replaces, a cloud copy that does not read (the pop-up, no start, nothing replaced), a copy
// without a section, an upload that is never sent in part, and the backend that keeps the last copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backend/BackendAdmin.h"
#include "engine/base/Files.h"
#include "engine/platform/InstallIdentity.h"
#include "src/online/OnlineSettings.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/LocalSave_Version.h"
#include "tests/online/OnlineTestSupport.h"

namespace {

using nlohmann::json;
using SaveData = LocalSave::SaveData;

constexpr int64_t kLocalGold = 1000;
constexpr int64_t kCloudGold = 2000;
constexpr const char* kOtherPlayer = "ANOTHERPLAYER";
// A stand-in for the player's own id in the cases below.
constexpr const char* kMe = "$me";

class CloudSaveTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    OnlineLinks& links = OnlineLinks::Get();
    links.ShowPopWindowOneUI = [this](const std::string& title, const std::string& content, const std::string& sure,
                                      bool closeShown, std::function<void()>) {
      popups.push_back(title + "|" + content + "|" + sure + (closeShown ? "|close" : ""));
    };
    links.StopTimeout = [this] { ++timeoutsStopped; };
    PlayFabManager::FailSectionForTest("");
  }
  void TearDown() override {
    PlayFabManager::FailSectionForTest("");
    OnlineTest::TearDown();
  }

  // A new install with a new account on the backend, holding no player data yet; no save on disk.
  std::string FreshInstall() {
    LocalSave::ResetForTest();
    std::filesystem::remove_all(dir_ / "Save");
    std::filesystem::remove_all(dir_ / PlayFabManager::kCloudBackupFolder);
    std::filesystem::remove(dir_ / engine::InstallIdentity::kFile);
    engine::InstallIdentity::ResetForTest();
    PlayFabManager::ResetForTest();
    starts.clear();
    popups.clear();
    timeoutsStopped = 0;
    const auto& install = engine::InstallIdentity::Get();
    auto answer = service_->Handle("/login/install",
                                   json{{"titleId", "dorvelin"},
                                        {"installId", install.installId()},
                                        {"installSecret", install.installSecret()}}
                                       .dump(),
                                   "");
    return json::parse(answer.body)["playerId"].get<std::string>();
  }

  static std::string Id(const char* pfid, const std::string& me) { return std::string(pfid) == kMe ? me : pfid; }

  static std::string MainJson(uint64_t version, const std::string& pfid, int64_t gold) {
    SaveData data;
    data.mVersion.version = version;
    if (!pfid.empty()) data.mVersion.pfid = pfid;
    data.userInfo.Gold = gold;
    data.userInfo.isInit = true;
    return *FileUtils::SerializeObject(data);
  }
  static std::string HeroJson(int32_t currentHero) {
    LocalSave::HeroData hero;
    hero.CurrentHeroID = currentHero;
    return *FileUtils::SerializeObject(hero);
  }
  void WriteLocal(const std::string& name, const std::string& jsonText) {
    ASSERT_TRUE(FileUtils::WriteRecordText(FileUtils::GetFullPath(name), jsonText));
  }
  std::string CloudValue(const std::string& player, const std::string& key) {
    auto data = store_->PlayerData(player);
    auto found = data.find(key);
    return found == data.end() ? std::string() : found->second.value;
  }
  static int64_t GoldOf(const std::string& mainJson) {
    auto data = FileUtils::DeserializeObject<SaveData>(mainJson);
    return data ? data->userInfo.Gold : -1;
  }
  // The files of the one backup folder an import made (empty when none was made).
  std::vector<std::filesystem::path> BackupFiles() {
    std::vector<std::filesystem::path> files;
    auto root = dir_ / PlayFabManager::kCloudBackupFolder;
    if (!std::filesystem::exists(root)) return files;
    for (const auto& folder : std::filesystem::directory_iterator(root))
      for (const auto& file : std::filesystem::directory_iterator(folder)) files.push_back(file.path());
    return files;
  }

  static void RunChain() {
    PlayFabManager::Instance().LoginWithAndroid(true);
    OnlineTest::Settle();
  }

  std::vector<std::string> popups;
  int timeoutsStopped = 0;
};

TEST_F(CloudSaveTest, TheStartKeepsTheNewerCopyAndBacksUpWhatAnImportReplaces) {
  enum class Local { File, NoFile, Unreadable };
  struct Case {
    const char* name;
    Local local;
    uint64_t localVersion;
    const char* localPfid;
    uint64_t cloudVersion;
    const char* cloudPfid;
    const char* start;
    bool imported;
  };
  const Case cases[] = {
      {"same player, a tie uploads", Local::File, 5, kMe, 5, kMe, "14|5|5", false},
      {"same player, the newer cloud copy is imported", Local::File, 5, kMe, 6, kMe, "13|5|6", true},
      {"same player, an older cloud copy is overwritten", Local::File, 5, kMe, 4, kMe, "14|5|4", false},
      {"another player's copy is imported whatever its version", Local::File, 100, kMe, 1, kOtherPlayer,
       "diff pfid cloud/local, force updatetolocal|100|1", true},
      {"a save made before any log-in, cloud newer", Local::File, 5, "", 6, kMe, "13|5|6", true},
      {"a save made before any log-in, cloud older", Local::File, 5, "", 4, kMe, "14|5|4", false},
      {"a cloud copy without a player id, cloud newer", Local::File, 5, kMe, 6, "", "13|5|6", true},
      {"no local file, any cloud version above 0 is imported", Local::NoFile, 0, "", 1, kMe, "13|0|1", true},
      {"no local file, a cloud version 0 is overwritten", Local::NoFile, 0, "", 0, kMe, "14|0|0", false},
      {"a local file that does not read", Local::Unreadable, 0, "", 1, kMe, "localsavenull||", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string me = FreshInstall();
    if (c.local == Local::File) {
      WriteLocal("localsave.txt", MainJson(c.localVersion, Id(c.localPfid, me), kLocalGold));
      WriteLocal("localhero.txt", HeroJson(1003));
    } else if (c.local == Local::Unreadable) {
      ASSERT_TRUE(engine::Files::WriteAtomic(FileUtils::GetFullPath("localsave.txt"), "not a save"));
    }
    const std::string mainBefore = Raw("localsave.txt"), heroBefore = Raw("localhero.txt");
    store_->UpdatePlayerData(me,
                             {{"localsave", MainJson(c.cloudVersion, Id(c.cloudPfid, me), kCloudGold)},
                              {"localhero", HeroJson(1005)}},
                             kServerMs / 1000);

    RunChain();

    EXPECT_EQ(starts, std::vector<std::string>{c.start});
    EXPECT_TRUE(popups.empty());
    if (c.imported) {
      EXPECT_EQ(GoldOf(Json("localsave.txt")), kCloudGold);
      EXPECT_EQ(Json("localhero.txt"), HeroJson(1005));
      // What the import replaced is kept byte for byte.
      std::map<std::string, std::string> backup;
      for (const auto& file : BackupFiles())
        backup[file.filename().string()] = engine::Files::ReadAll(file.string()).value_or("");
      std::map<std::string, std::string> replaced;
      if (c.local == Local::File) replaced = {{"localsave.txt", mainBefore}, {"localhero.txt", heroBefore}};
      EXPECT_EQ(backup, replaced);
    } else {
      // The local save stays and is now the cloud copy.
      EXPECT_EQ(Raw("localsave.txt"), mainBefore);
      EXPECT_EQ(GoldOf(CloudValue(me, "localsave")), c.local == Local::File ? kLocalGold : 0);
      EXPECT_TRUE(BackupFiles().empty());
    }
  }
}

TEST_F(CloudSaveTest, ACloudCopyThatDoesNotReadShowsThePopUpAndReplacesNothing) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> cloud;  // "$main" stands for a sound newer main save
  };
  const Case cases[] = {
      {"the main save is the JSON null", {{"localsave", "null"}}},
      {"the main save is no JSON", {{"localsave", "{\"userInfo\":"}}},
      {"the main save is no record", {{"localsave", "[1,2]"}}},
      {"another section is no JSON", {{"localsave", "$main"}, {"localhero", "{oops"}}},
      {"another section is the JSON null", {{"localsave", "$main"}, {"localequip", "null"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string me = FreshInstall();
    WriteLocal("localsave.txt", MainJson(5, me, kLocalGold));
    const std::string before = Raw("localsave.txt");
    std::map<std::string, std::string> cloud;
    for (const auto& [key, value] : c.cloud) cloud[key] = value == "$main" ? MainJson(9, me, kCloudGold) : value;
    store_->UpdatePlayerData(me, cloud, kServerMs / 1000);

    RunChain();

    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(timeoutsStopped, 1);  // the game never starts behind the pop-up
    EXPECT_EQ(popups, std::vector<std::string>{"Cloud Import Error|Please contact us at " +
                                               OnlineSettings::Get().supportEmail + "|Quit"});
    EXPECT_EQ(Raw("localsave.txt"), before);
    EXPECT_TRUE(BackupFiles().empty());
  }
}

TEST_F(CloudSaveTest, ASectionTheCopyLacksStaysTheSamePlayersOwn) {
  struct Case {
    const char* name;
    const char* cloudPfid;
    std::string hero;  // the hero record after the import
  };
  const Case cases[] = {
      {"the same player keeps the local record", kMe, HeroJson(1003)},
      {"another player's copy brings a fresh one", kOtherPlayer, *FileUtils::SerializeObject(LocalSave::HeroData{})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string me = FreshInstall();
    WriteLocal("localsave.txt", MainJson(5, me, kLocalGold));
    WriteLocal("localhero.txt", HeroJson(1003));
    store_->UpdatePlayerData(me, {{"localsave", MainJson(6, Id(c.cloudPfid, me), kCloudGold)}}, kServerMs / 1000);

    RunChain();

    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(GoldOf(Json("localsave.txt")), kCloudGold);
    EXPECT_EQ(Json("localhero.txt"), c.hero);
  }
}

TEST_F(CloudSaveTest, AnUploadIsSentWholeOrNotAtAll) {
  const std::string me = FreshInstall();
  WriteLocal("localsave.txt", MainJson(5, me, kLocalGold));
  WriteLocal("localhero.txt", HeroJson(1003));
  RunChain();  // no cloud data: the whole local save goes up
  ASSERT_EQ(starts, std::vector<std::string>{"getuserdata_silentlogin_datanullorempty||"});
  EXPECT_EQ(GoldOf(CloudValue(me, "localsave")), kLocalGold);
  EXPECT_EQ(CloudValue(me, "localhero"), HeroJson(1003));
  // The upload stamped the save's last sync.
  EXPECT_TRUE(LocalSave::Instance()->mVersion()->lastSyncTime.has_value());

  // One section that does not serialise: nothing is sent, not even the sections before it.
  LocalSave::Instance()->mSaveData()->userInfo.Gold = kCloudGold;
  PlayFabManager::FailSectionForTest("localevent");
  PlayFabManager::Instance().SetUserDataToServer(false);
  Settle();
  EXPECT_EQ(GoldOf(CloudValue(me, "localsave")), kLocalGold);

  PlayFabManager::FailSectionForTest("");
  PlayFabManager::Instance().SetUserDataToServer(false);
  Settle();
  EXPECT_EQ(GoldOf(CloudValue(me, "localsave")), kCloudGold);
}

TEST_F(CloudSaveTest, WithoutAPlayerIdNothingIsSentAndTheLoadingWindowCloses) {
  std::vector<int32_t> closed;
  OnlineLinks::Get().CloseWindow = [&](int32_t id) { closed.push_back(id); };
  const std::string me = FreshInstall();
  PlayFabManager::Instance().SetUserDataToServer(true);
  Settle();
  EXPECT_TRUE(store_->PlayerData(me).empty());
  EXPECT_EQ(closed, std::vector<int32_t>{5});
}

TEST_F(CloudSaveTest, TheBackendTakesOnlyTheSavesSectionsAndKeepsItsLastCopies) {
  backend::BackendConfig config;
  config.cloudCopiesKept = 2;
  // The service alone, as the server would run it with these settings.
  backend::BackendService service(*store_, config, [] { return kServerMs; });
  const std::string me = FreshInstall();
  auto ticket = json::parse(service.Handle("/login/install",
                                             json{{"titleId", "dorvelin"},
                                                  {"installId", engine::InstallIdentity::Get().installId()},
                                                  {"installSecret", engine::InstallIdentity::Get().installSecret()}}
                                                 .dump(),
                                             "")
                                .body)["ticket"]
                    .get<std::string>();
  auto update = [&](json data) { return service.Handle("/player-data/update", json{{"data", data}}.dump(), ticket); };

  struct Refused {
    const char* name;
    json data;
  };
  const Refused refused[] = {
      {"an unknown key", {{"localsave", "{}"}, {"cheats", "{}"}}},
      {"a value that is no JSON object", {{"localsave", "[1]"}}},
      {"a value that is no JSON", {{"localhero", "{\"a\":"}}},
      {"a value past the size cap", {{"localsave", "{\"pad\":\"" + std::string(config.maxValueBytes, 'x') + "\"}"}}},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.name);
    auto answer = update(r.data);
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(json::parse(answer.body)["code"], 1000);
  }
  EXPECT_TRUE(store_->PlayerData(me).empty());  // a refused update leaves nothing

  for (int64_t gold : {1, 2, 3}) ASSERT_EQ(update({{"localsave", MainJson(gold, me, gold)}}).status, 200);
  auto copies = store_->PlayerDataCopies(me);
  ASSERT_EQ(copies.size(), 2u);  // the oldest went
  EXPECT_EQ(GoldOf(copies[0].values["localsave"]), 2);

  std::ostringstream out, err;
  EXPECT_EQ(backend::BackendAdmin::Run(*store_, {"restore", me, std::to_string(copies[0].seq)}, 0, out, err), 0)
      << err.str();
  EXPECT_EQ(GoldOf(CloudValue(me, "localsave")), 2);
  EXPECT_EQ(backend::BackendAdmin::Run(*store_, {"restore", me, "999"}, 0, out, err), 1);
}

}  // namespace

namespace {

TEST_F(CloudSaveTest, ASwitchLogInImportsTheAccountsCopyOverTheRunningGame) {
  const std::string me = FreshInstall();
  WriteLocal("localsave.txt", MainJson(5, "", kLocalGold));
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  ASSERT_EQ(save->GetGold(), kLocalGold);
  // Played since the last write: the backup keeps this, not the older file.
  save->userInfo->Gold = 1234;
  save->userInfo->Refresh();
  store_->UpdatePlayerData(me, {{"localsave", MainJson(3, kOtherPlayer, kCloudGold)}}, kServerMs / 1000);

  PlayFabManager::Instance().LoginWithAndroid(false);
  Settle();

  EXPECT_TRUE(starts.empty());  // the game runs on: only its save changed
  EXPECT_EQ(save->GetGold(), kCloudGold);
  EXPECT_EQ(GoldOf(Json("localsave.txt")), kCloudGold);
  std::string kept;
  for (const auto& file : BackupFiles())
    if (file.filename() == "localsave.txt") kept = FileUtils::DesDecrypt(engine::Files::ReadAll(file.string()).value_or(""));
  EXPECT_EQ(GoldOf(kept), 1234);
}

}  // namespace
