// The start paths played whole and headless through the test driver (the game with a script of actions):
// the first start's intro and guided battle, later starts through Login, the back key, and the account
// chain against the game's backend in the test process (a new account, one with only equipment data, a
// late answer, a ban with and without details, no server).
#include <gtest/gtest.h>

#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendConfig.h"
#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "engine/base/Files.h"
#include "tests/e2e/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBattleGold = "Game/UIRoot/InGame/GameUI/BattleUI/BattleLevelPanel/Gold/Text_Gold";
constexpr const char* kMainTitle = "Game/UIRoot/Main/MainUIPanel/Down/Button_2/child/child/Button/fg/Text";
constexpr const char* kIntroText = "Game/UIRoot/FrontMask/VideoUIPanel/offset/Text_1";
constexpr const char* kBanCopy = "Game/GameLauncher/Banned/bg/Button_Copy";

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dorvelin-start-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override {
    server_.reset();
    service_.reset();
    store_.reset();
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // The game's backend in this process, on a free port over a store of the test's own; its address.
  std::string Backend() {
    if (!server_) {
      store_ = std::make_unique<backend::BackendStore>();
      std::string error;
      EXPECT_TRUE(store_->Open((dir_ / "backend.sqlite").string(), &error)) << error;
      service_ = std::make_unique<backend::BackendService>(*store_, backend::BackendConfig{});
      server_ = std::make_unique<backend::BackendServer>(*service_);
      EXPECT_TRUE(server_->Start({}, &error)) << error;
    }
    return server_->Url();
  }
  // The account id the last run logged in with (its last "CHANGE PFID: " line).
  std::string PlayerId() const {
    const std::string log = Log();
    const std::string mark = "CHANGE PFID: ";
    size_t at = log.rfind(mark);
    if (at == std::string::npos) return "";
    at += mark.size();
    return log.substr(at, log.find('\n', at) - at);
  }
  // A run against the backend: the account chain has settled before the second frame.
  int RunOnline(int frames, std::vector<std::string> script) {
    for (const char* a : {"--at", "1", "net"}) script.push_back(a);
    for (const std::string& a : {std::string("--backend"), Backend()}) script.push_back(a);
    return Run(frames, script);
  }

  // One run of the driver: the script's actions, then the game's arguments. Returns the exit code.
  int Run(int frames, const std::vector<std::string>& script) {
    std::vector<std::string> args = script;
    for (const std::string& a : {std::string("--headless"), std::string("--frames"), std::to_string(frames),
                                 std::string("--seed"), std::string("5"), std::string("--data-dir"), Data()}) {
      args.push_back(a);
    }
    e2e::ChildProcess game(DORVELIN_E2E_DRIVER, args);
    EXPECT_TRUE(game.started());
    // The time-out runs play 2 minutes and more of game time: on a busy machine that takes a while.
    return game.Wait(std::chrono::seconds(frames > 3600 ? 500 : 120));
  }
  std::string Data() const { return (dir_ / "data").string(); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  std::string Log() const { return engine::Files::ReadAll(Data() + "/log.txt").value_or(""); }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  // The error lines of the log, less the report of the battle page's template while it is not shipped.
  static std::string ErrorsBesidesTheBattlePage(const std::string& log) {
    std::string errors;
    for (size_t at = 0; at < log.size();) {
      size_t end = log.find('\n', at);
      if (end == std::string::npos) end = log.size();
      const std::string line = log.substr(at, end - at);
      if (line.find("[error]") != std::string::npos && line.find("UIPanel/MainUI/2BattlePlus") == std::string::npos) {
        errors += line + "\n";
      }
      at = end + 1;
    }
    return errors;
  }

  fs::path dir_;
  std::unique_ptr<backend::BackendStore> store_;
  std::unique_ptr<backend::BackendService> service_;
  std::unique_ptr<backend::BackendServer> server_;
};

TEST_F(StartUpTest, FirstStartPlaysTheIntoThenTheBattleThenLaterStartsGoThroughLogin) {
  // The intro's first line is up at 1.7 s; the story ends at 5 s and the guided battle starts behind the
  // loading cover: its HUD shows the run's gold.
  ASSERT_EQ(Run(480, {"--at", "100", "shot", File("intro.png"), "--at", "100", "text", kIntroText,
                      "--at", "470", "shot", File("battle.png"), "--at", "470", "text", kBattleGold}),
            0);
  std::string log = Log();
  EXPECT_EQ(Count(log, "[GameLauncher] LauncherGame "), 1) << log;
  EXPECT_NE(log.find("text " + std::string(kIntroText) + " = The Warden of the Deep"), std::string::npos) << log;
  // The developer traces stay out of an ordinary run's log.
  EXPECT_EQ(log.find("@LOG "), std::string::npos) << log;
  EXPECT_EQ(log.find("Quarnel"), std::string::npos) << log;
  EXPECT_NE(log.find("text " + std::string(kBattleGold) + " = 0"), std::string::npos) << log;
  // The run now starts for real and reports what its unbuilt parts lack (the hero's template); the start
  // screens and the battle's own windows report nothing.
  for (const char* part : {"Prefab 'UIPanel", "WindowMediator", "BattleModuleMediator", "BattleLoadMediator", "MediatorBase",
                           "ScrollCircle", "HPChanger", "GameLauncher"}) {
    EXPECT_EQ(log.find(std::string("[error] ") + part), std::string::npos) << part << "\n" << log;
  }
  EXPECT_TRUE(fs::exists(File("intro.png")));
  EXPECT_TRUE(fs::exists(File("battle.png")));

  // "first_cg" was stored: the next start shows Login, and Main is open at 0.2 s (frame 12 ends at 0.217 s).
  ASSERT_EQ(Run(90, {"--at", "10", "text", kMainTitle, "--at", "13", "text", kMainTitle, "--at", "5", "shot",
                     File("login.png")}),
            0);
  log = Log();
  EXPECT_NE(log.find("text " + std::string(kMainTitle) + " = <none>"), std::string::npos) << log;
  EXPECT_NE(log.find("text " + std::string(kMainTitle) + " = Battle"), std::string::npos) << log;
  EXPECT_EQ(Count(log, "[GameLauncher] LauncherGame "), 1) << log;
  EXPECT_EQ(Count(log, "analytics app_start"), 1) << log;
  EXPECT_EQ(log.find("PlayBattle_Main"), std::string::npos) << log;
}

// The intro counts as seen only once its story has ended: a first start quit halfway plays it again.
TEST_F(StartUpTest, AnIntroCutOffByAQuitPlaysAgainAtTheNextStart) {
  ASSERT_EQ(Run(120, {"--at", "100", "text", kIntroText}), 0);
  ASSERT_EQ(Run(120, {"--at", "100", "text", kIntroText, "--at", "13", "text", kMainTitle}), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("text " + std::string(kIntroText) + " = The Warden of the Deep"), std::string::npos) << log;
  EXPECT_NE(log.find("text " + std::string(kMainTitle) + " = <none>"), std::string::npos) << log;
}

TEST_F(StartUpTest, BackKeyOnMainShowsTheHintThenQuitsOnASecondPressWithinTwoSeconds) {
  ASSERT_EQ(Run(3, {"--at", "1", "intro-seen"}), 0);  // a first start past its intro
  // The login calendar, due at every start until a day is claimed, opens over home within the first
  // second: the back key at frame 70 closes it. Presses 2.5 s apart: the hint twice, no quit. The first
  // comes within 2 s of the start.
  ASSERT_EQ(Run(280, {"--at", "70", "key", "escape", "--at", "80", "key", "escape", "--at", "230", "key", "escape"}), 0);
  std::string log = Log();
  EXPECT_EQ(Count(log, "press again to quit"), 2) << log;
  EXPECT_NE(log.find("stopped after 280 frames"), std::string::npos) << log;
  // 1.5 s apart: a clean quit before the frame limit, the save written.
  ASSERT_EQ(Run(600, {"--at", "70", "key", "escape", "--at", "80", "key", "escape", "--at", "170", "key", "escape"}), 0);
  log = Log();
  EXPECT_EQ(Count(log, "press again to quit"), 1) << log;
  EXPECT_NE(log.find("quitting"), std::string::npos) << log;
  EXPECT_EQ(log.find("stopped after 600 frames"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(Data() + "/Save"));
}

TEST_F(StartUpTest, ANewAccountStartsWithNoDataAndTheNextStartKeepsTheSaveItUploaded) {
  ASSERT_EQ(Run(3, {"--at", "1", "intro-seen"}), 0);  // a first start past its intro
  ASSERT_EQ(RunOnline(120, {}), 0);
  std::string log = Log();
  EXPECT_EQ(Count(log, "analytics app_start"), 1) << log;
  const std::string player = PlayerId();
  ASSERT_FALSE(player.empty()) << log;
  EXPECT_NE(log.find("analytics app_start reason=getuserdata_silentlogin_datanullorempty localVersion= cloudVersion= "
                     "playfabid=" + player),
            std::string::npos)
      << log;
  // The server's time is stored, so the game counts as online.
  EXPECT_NE(log.find("GetServerTimestamp "), std::string::npos) << log;

  // The empty account got the local save; the next start finds that copy no newer than the save.
  EXPECT_TRUE(store_->PlayerData(player).count("localsave"));
  ASSERT_EQ(RunOnline(120, {}), 0);
  log = Log();
  EXPECT_EQ(PlayerId(), player);
  EXPECT_NE(log.find("analytics app_start reason=14 "), std::string::npos) << log;
  EXPECT_EQ(Count(log, "analytics app_start"), 1) << log;
}

TEST_F(StartUpTest, WithoutAServerTheGameStartsAtOnceWithTheEmptyReason) {
  ASSERT_EQ(Run(3, {"--at", "1", "intro-seen"}), 0);
  // Nothing listens at port 1: the log-in fails at once.
  ASSERT_EQ(Run(60, {"--at", "1", "net", "--at", "2", "text", kMainTitle, "--backend", "http://127.0.0.1:1"}), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("[GameLauncher] LauncherGame \n"), std::string::npos) << log;
  EXPECT_NE(log.find("analytics app_start reason= localVersion= cloudVersion= playfabid=\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("LauncherGame timeout"), std::string::npos) << log;
}

// A backend that holds the log-in until the launcher's time-out has started the game, then refuses it.
TEST_F(StartUpTest, WithoutAnAnswerTheTimeOutStartsTheGameAndALateAnswerChangesNothing) {
  ASSERT_EQ(Run(3, {"--at", "1", "intro-seen"}), 0);
  httplib::Server slow;
  const std::string logPath = Data() + "/log.txt";
  slow.Post(".*", [&](const httplib::Request&, httplib::Response& res) {
    // Under the game's 15 s read time-out, whatever the machine's speed.
    for (int i = 0; i < 120; ++i) {
      if (engine::Files::ReadAll(logPath).value_or("").find("LauncherGame timeout") != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    res.status = 500;
    res.set_content(R"({"code": 1099, "message": "late", "details": {}})", "application/json");
  });
  const int port = slow.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { slow.listen_after_bind(); });
  const int code = Run(60 * 128, {"--at", "7150", "text", kMainTitle, "--backend",
                                  "http://127.0.0.1:" + std::to_string(port)});
  slow.stop();
  serving.join();
  ASSERT_EQ(code, 0);
  const std::string log = Log();
  EXPECT_NE(log.find("text " + std::string(kMainTitle) + " = <none>"), std::string::npos) << log;
  EXPECT_EQ(Count(log, "[GameLauncher] LauncherGame "), 1) << log;
  EXPECT_NE(log.find("[GameLauncher] LauncherGame timeout"), std::string::npos) << log;
  EXPECT_NE(log.find("analytics app_start reason=timeout localVersion= cloudVersion="), std::string::npos) << log;
  EXPECT_EQ(Count(log, "analytics app_start"), 1) << log;
}

TEST_F(StartUpTest, ABannedAccountSeesTheNoticeCopiesItsAccountIdAndNeverStarts) {
  ASSERT_EQ(Run(3, {"--at", "1", "intro-seen"}), 0);
  ASSERT_EQ(RunOnline(10, {}), 0);
  const std::string player = PlayerId();
  ASSERT_FALSE(player.empty()) << Log();
  struct Case {
    const char* name;
    const char* reason;
    const char* until;
    const char* shownReason;
    const char* shownTime;
  };
  const Case cases[] = {
      {"with its reason and end", "cheating", "2026-12-31", "cheating", "2026-12-31"},
      {"without details", "", "", "-", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(store_->SetBan(player, true, c.reason, c.until));
    ASSERT_EQ(RunOnline(60 * 150, {"--at", "20", "shot", File("ban.png"), "--at", "30", "click", kBanCopy, "--at",
                                   "40", "clipboard", "--at", "8990", "text", "Game/GameLauncher/Banned/bg/Text_Device",
                                   "--at", "8990", "text", "Game/GameLauncher/Banned/bg/Text_Reason", "--at", "8990",
                                   "text", "Game/GameLauncher/Banned/bg/Text_Time"}),
              0);
    const std::string log = Log();
    EXPECT_NE(log.find("clipboard = " + player), std::string::npos) << log;
    EXPECT_NE(log.find("Text_Device = " + player), std::string::npos) << log;
    EXPECT_NE(log.find("Text_Reason = " + std::string(c.shownReason) + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Text_Time = " + std::string(c.shownTime) + "\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("LauncherGame"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(File("ban.png")));
  }
}

}  // namespace
