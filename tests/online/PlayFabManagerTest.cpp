// The start-up log-in chain against the real backend in the test process: how each answer starts the
// game (the reason the launcher gets), the server time it keeps, the ban notice with and without its
// details, and an install that only the holder of its secret can log into.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Preferences.h"
#include "engine/platform/InstallIdentity.h"
#include "src/online/GPGSManager.h"
#include "tests/JsonForTest.h"
#include "tests/online/OnlineTestSupport.h"

namespace {

using PlayFabManagerTest = OnlineTest;

// The chain as the start runs it when the silent sign-in finds no game-services account.
void RunChain() {
  PlayFabManager::Instance().LoginWithAndroid(true);
  OnlineTest::Settle();
}

TEST_F(PlayFabManagerTest, EachAnswerOfTheChainStartsTheGameWithItsReason) {
  // A first start makes the account: no player data yet.
  RunChain();
  const std::string player = PlayFabManager::Instance().PlayfabId();
  ASSERT_FALSE(player.empty());
  EXPECT_EQ(starts, std::vector<std::string>{"getuserdata_silentlogin_datanullorempty||"});
  EXPECT_EQ(ShownId(), player);
  EXPECT_EQ(engine::Preferences::GetString("ServerTimestamp"), std::to_string(kServerMs));

  // The empty account got the local save: the next start finds a cloud copy no newer than it.
  EXPECT_TRUE(store_->PlayerData(player).count("localsave"));
  starts.clear();
  PlayFabManager::ResetForTest();
  RunChain();
  EXPECT_EQ(PlayFabManager::Instance().PlayfabId(), player);  // the same install, the same account
  EXPECT_EQ(starts, std::vector<std::string>{"14|0|0"});

  // Another install whose account holds only the equipment.
  std::filesystem::remove(dir_ / engine::InstallIdentity::kFile);
  engine::InstallIdentity::ResetForTest();
  const auto& install = engine::InstallIdentity::Get();
  const test_json::Build login = test_json::Build::Object(
      {{"titleId", "dorvelin"}, {"installId", install.installId()}, {"installSecret", install.installSecret()}});
  const std::string other =
      test_json::Json::parse(service_->Handle("/login/install", login.dump(), "").body)["playerId"].get<std::string>();
  store_->UpdatePlayerData(other, {{"localequip", "{}"}}, kServerMs / 1000);
  starts.clear();
  PlayFabManager::ResetForTest();
  RunChain();
  EXPECT_EQ(PlayFabManager::Instance().PlayfabId(), other);
  EXPECT_EQ(starts, std::vector<std::string>{"getuserdata_silentlogin_nolocalsave||"});
}

TEST_F(PlayFabManagerTest, ABannedAccountSeesTheNoticeAndNothingStarts) {
  RunChain();
  const std::string player = PlayFabManager::Instance().PlayfabId();
  struct Case {
    const char* name;
    const char* reason;
    const char* until;
    const char* shown;
  };
  const Case cases[] = {
      {"with its reason and end", "cheating", "2027-01-31", "cheating|2027-01-31"},
      // The backend gave no details: the notice shows neutral marks, and still nothing starts.
      {"without details", "", "", "-|-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(store_->SetBan(player, true, c.reason, c.until));
    starts.clear();
    bans.clear();
    shownIds.clear();
    PlayFabManager::ResetForTest();
    RunChain();
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(bans, std::vector<std::string>{c.shown});
    EXPECT_EQ(ShownId(), player);  // the notice names the account refused
  }
}

TEST_F(PlayFabManagerTest, WithoutABackendOrWithAnotherInstallsSecretTheGameStartsOfflineAtOnce) {
  // No server listens at the address.
  BackendClient::SetEndpoint("http://127.0.0.1:1", "dorvelin");
  RunChain();
  EXPECT_EQ(starts, std::vector<std::string>{"||"});
  EXPECT_TRUE(PlayFabManager::Instance().PlayfabId().empty());

  // This install's account exists; a copy of its id with a secret of its own opens nothing.
  BackendClient::SetEndpoint(server_->Url(), "dorvelin");
  starts.clear();
  RunChain();
  ASSERT_EQ(starts.size(), 1u);
  const std::string path = engine::Files::Join(engine::Paths::DataDir(), engine::InstallIdentity::kFile);
  const std::string id = engine::InstallIdentity::Get().installId();
  std::ofstream(path, std::ios::trunc) << R"({"installId": ")" << id << R"(", "installSecret": ")"
                                       << std::string(64, 'a') << "\"}\n";
  engine::InstallIdentity::ResetForTest();
  starts.clear();
  PlayFabManager::ResetForTest();
  RunChain();
  EXPECT_EQ(starts, std::vector<std::string>{"||"});
  EXPECT_TRUE(PlayFabManager::Instance().PlayfabId().empty());
}

// A failed server-time call ends the chain: only the launcher's time-out will start the game, and the
// stored server time stays.
TEST_F(PlayFabManagerTest, AServerTimeThatIsNoIntegerObjectStopsTheChain) {
  engine::Preferences::SetString("ServerTimestamp", "1700000000000");
  PlayFabManager::Instance().SetPlayfabId("P-1");
  bool called = false;
  // An unknown function fails on the server: the callback is told, the chain is not continued.
  PlayFabManager::Instance().ExecuteCloudScript("NoSuchFunction", {}, [&](bool ok, const std::string& result) {
    called = true;
    EXPECT_FALSE(ok);
    EXPECT_EQ(result, "");
  });
  Settle();
  EXPECT_TRUE(called);
  PlayFabManager::Instance().GetUserDataFromServer(true);  // no ticket: the function call fails
  Settle();
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(engine::Preferences::GetString("ServerTimestamp"), "1700000000000");
}

}  // namespace

namespace {

// The backend with the operator's keys, so that the sign-in stand-ins' codes and tokens pass.
class SignInTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    server_.reset();
    service_.reset();
    backend::BackendConfig config;
    std::string error;
    ASSERT_TRUE(backend::BackendConfig::Load(std::string(DORVELIN_CONTENT_DIR) + "/backend", &config, &error)) << error;
    service_ = std::make_unique<backend::BackendService>(*store_, config, [] { return kServerMs; });
    server_ = std::make_unique<backend::BackendServer>(*service_);
    ASSERT_TRUE(server_->Start({}, &error)) << error;
    BackendClient::SetEndpoint(server_->Url(), "dorvelin");
    OnlineLinks::Get().CloseWindow = [this](int32_t id) { closed.push_back(id); };
  }
  void Accounts(const std::string& json) {
    engine::Files::WriteAtomic(engine::Files::Join(engine::Paths::DataDir(), engine::SignInServices::kSwitchFile),
                               json);
  }
  std::vector<int32_t> closed;
};

// The silent sign-in chooses the log-in; the game-services log-in moves this install to its account, so
// that a later start without the game-services account lands in the same one.
TEST_F(SignInTest, TheGameServicesAccountLogsInAndTakesThisInstallWithIt) {
  Accounts(R"({"gameServices": {"id": "gs-7", "email": "player@example.com"}})");
  GPGSManager::Initialize();
  Settle();
  const std::string player = PlayFabManager::Instance().PlayfabId();
  ASSERT_FALSE(player.empty());
  EXPECT_EQ(starts, std::vector<std::string>{"getuserdata_silentlogin_datanullorempty||"});
  EXPECT_EQ(closed, std::vector<int32_t>{87});  // the switch window, when open

  std::filesystem::remove(engine::Files::Join(engine::Paths::DataDir(), engine::SignInServices::kSwitchFile));
  engine::SignInServices::ResetForTest();
  PlayFabManager::ResetForTest();
  GPGSManager::Initialize();
  Settle();
  EXPECT_EQ(PlayFabManager::Instance().PlayfabId(), player);
}

// The link window's button: a player who cancels the prompt gets the tip, the window closes, the client
// is signed out and the account is unchanged.
TEST_F(SignInTest, ALinkSignInThePlayerCancelsShowsTheTipAndClosesTheWindow) {
  PlayFabManager::Instance().LoginWithAndroid(true);
  Settle();
  const std::string player = PlayFabManager::Instance().PlayfabId();
  GPGSManager::ButtonLogin();
  Settle();
  EXPECT_EQ(tips, std::vector<std::string>{"UI_CONNECT_FAIL"});
  EXPECT_EQ(closed, std::vector<int32_t>{105});
  EXPECT_FALSE(engine::SignInServices::IsAuthenticated());
  EXPECT_EQ(PlayFabManager::Instance().PlayfabId(), player);

  // With an account to sign in with, the link succeeds.
  Accounts(R"({"gameServices": {"id": "gs-9", "email": "nine@example.com"}})");
  tips.clear();
  GPGSManager::ButtonLogin();
  Settle();
  EXPECT_EQ(tips, std::vector<std::string>{"UI_LINK_SUCCESS"});
}

// A social log-in that fails leaves the player id empty and the start screen's id as it was.
TEST_F(SignInTest, AFailedSocialLogInLeavesThePlayerIdEmpty) {
  PlayFabManager::Instance().LoginWithAndroid(true);
  Settle();
  shownIds.clear();
  PlayFabManager::Instance().LoginWithFacebook(false);  // no social account: its token is empty
  Settle();
  EXPECT_TRUE(PlayFabManager::Instance().PlayfabId().empty());
  EXPECT_TRUE(shownIds.empty());
  EXPECT_EQ(tips, std::vector<std::string>{"UI_CONNECT_FAIL"});
}

}  // namespace
