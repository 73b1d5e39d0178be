// The cloud copy of the save against the real backend in the test process: an upload that is never sent
// in part, no upload without a player id, the backend that takes only the save's sections and keeps the
// last copies, and a switch log-in that imports over the running game.
#include <gtest/gtest.h>

#include <sstream>

#include "backend/BackendAdmin.h"
#include "engine/base/Files.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/LocalSave_Version.h"
#include "tests/online/CloudSaveTestSupport.h"

namespace {

using namespace cloud_save_test;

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
  const std::string ticket = ReadAnswer(service.Handle("/login/install", InstallLoginBody(), "").body).ticket;
  auto update = [&](const Sections& data) { return service.Handle("/player-data/update", DataUpdateBody(data), ticket); };

  struct Refused {
    const char* name;
    Sections data;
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
    EXPECT_EQ(ReadAnswer(answer.body).code, 1000);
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
