// The other modes played whole, headless on a fixed seed, as a player meets them:
// - a tower floor from the battle page's tower button and the tower window's play button: its first
//   room holds the skill pick, whose cards are picked and confirmed by path; the floor is fought to its
//   result, whose close comes back to the tower window, and the save on disk holds the floor's tickets
//   and floor;
// - the boss event, its game-over screen reached and the game killed there (SIGKILL): the next start
//   finds its gold, gems and rewards (the loot and the boss rewards' bag items) saved, paid once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Files.h"
#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/ModeRuns.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;

class ModeRunTest : public GameFolderTest {
 protected:
  void SetUp() override {
    MakeFolder("modes");
    PastTheIntro();
  }
};

TEST_F(ModeRunTest, ATowerFloorFromTheTowerWindowOpensOnItsSkillPickConfirmedByPath) {
  const std::string out = File("tower.txt");
  {
    ForkedGame child([&] { return modes::TowerRun(Data(), out, Files()); });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Wait(std::chrono::seconds(900)), 0);
  }
  const Record r = Record::Read(out);
  SCOPED_TRACE(r.Text());
  EXPECT_EQ(r.Int("test.code"), 0);
  ASSERT_TRUE(r.Has("tower window"));
  EXPECT_TRUE(r.Has("shot tower.png"));
  ASSERT_TRUE(r.Has("pick window")) << "the floor did not open on its skill pick";
  // The floor's room is built from its style's map: floor, walls and door.
  const std::string log = engine::Files::ReadAll(Data() + "/log.txt").value_or("");
  EXPECT_EQ(log.find("CreateMapObject"), std::string::npos) << "the floor's room has no map";
  EXPECT_TRUE(r.Has("shot pick.png"));
  EXPECT_GE(r.Int("pick.count"), 2);
  EXPECT_EQ(r.Int("pick.slots"), r.Int("pick.count"));
  EXPECT_TRUE(r.Has("tapped Game/UIRoot/InGame/GameUI2/TowerChooseSkillUIPanel/offset/bg/Button_Battle"));
  EXPECT_EQ(r.Int("after.mode"), 4001);
  EXPECT_EQ(r.Int("after.chosen"), 1);
  // The floor fought to its result: the tower's own screen, for the floor the run began on.
  ASSERT_TRUE(r.Has("game over screen")) << "the floor did not end";
  ASSERT_EQ(r.Int("over.screen"), 1) << "not the tower's result";
  EXPECT_TRUE(r.Has("shot gameover.png"));
  EXPECT_EQ(r.Int("over.floor"), r.Int("before.floor") - 10010000);
  const bool won = r.Int("run.layer") >= 1;
  EXPECT_EQ(r.Int("over.gostage"), won ? r.Int("run.layer") : 0);
  // A won floor costs no ticket, pays its reward's ticket ("1,5,1") and moves the tower on; a lost one costs
  // one ticket and stays.
  const int64_t tickets = r.Int("before.tickets") + (won ? 1 : -1);
  const int64_t floor = r.Int("before.floor") + (won ? 1 : 0);
  EXPECT_EQ(r.Int("over.tickets"), tickets);
  EXPECT_EQ(won, r.Int("over.rewards") > 0);
  // Closed by its button: the home screen with the tower window opened again.
  EXPECT_TRUE(r.Has("GameOverUI/GameOverTower/offset/Button_Close")) << "the result was not closed by its button";
  ASSERT_TRUE(r.Has("home again"));
  EXPECT_EQ(r.Int("again.tower"), 1);
  EXPECT_EQ(r.Int("disk.tickets"), tickets);
  EXPECT_EQ(r.Int("disk.floor"), floor);
}

// The boss event started as the daily-mission card starts it, played to its game-over screen, and the
// game killed there at moments of its first seconds: the next start finds the gold and gems the screen
// settled, once, and does not offer the run again.
TEST_F(ModeRunTest, ABossEventKilledOnItsResultKeepsItsGoldGemsAndRewards) {
  constexpr int32_t kBossEvent = 501;
  const std::vector<std::chrono::milliseconds> moments = {std::chrono::milliseconds(0), std::chrono::milliseconds(300),
                                                          std::chrono::milliseconds(1500)};
  const std::filesystem::path started = dir_ / "data";
  std::vector<std::string> data, marks, restarts;
  for (size_t i = 0; i < moments.size(); ++i) {
    const std::string run = "boss" + std::to_string(i);
    std::filesystem::create_directories(File(run));
    std::filesystem::copy(started, File(run + "/data"), std::filesystem::copy_options::recursive);
    data.push_back(File(run + "/data"));
    marks.push_back(File(run + "/over.txt"));
    restarts.push_back(File(run + "/restart.txt"));
  }
  std::vector<std::unique_ptr<ForkedGame>> games;
  for (size_t i = 0; i < moments.size(); ++i) {
    games.push_back(std::make_unique<ForkedGame>([&, i] {
      return modes::BossEventRun(data[i], marks[i], kBossEvent,
                                 [&, i](const std::string& name) { return File("boss" + std::to_string(i) + "/" + name); });
    }));
    ASSERT_TRUE(games.back()->started());
  }
  // Each child is killed its moment after its result opened.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(900);
  std::vector<bool> marked(games.size(), false);
  std::vector<std::optional<std::chrono::steady_clock::time_point>> due(games.size());
  for (size_t left = games.size(); left > 0 && std::chrono::steady_clock::now() < end;) {
    for (size_t i = 0; i < games.size(); ++i) {
      if (games[i] == nullptr) continue;
      if (!due[i] && std::filesystem::exists(marks[i])) {
        marked[i] = true;
        due[i] = std::chrono::steady_clock::now() + moments[i];
      }
      if ((due[i] && std::chrono::steady_clock::now() >= *due[i]) || games[i]->Exited()) {
        games[i]->Kill();
        games[i].reset();
        --left;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  games.clear();
  for (size_t i = 0; i < moments.size(); ++i) {
    if (!marked[i]) continue;
    games.push_back(std::make_unique<ForkedGame>([&, i] { return modes::RestartRun(data[i], restarts[i]); }));
  }
  for (auto& game : games) EXPECT_EQ(game->Wait(std::chrono::seconds(600)), 0);

  for (size_t i = 0; i < moments.size(); ++i) {
    SCOPED_TRACE("killed " + std::to_string(moments[i].count()) + " ms after the boss event's result opened");
    ASSERT_TRUE(marked[i]) << "the result was not reached";
    const Record run = Record::Read(marks[i]);
    const Record r = Record::Read(restarts[i]);
    SCOPED_TRACE(run.Text() + r.Text());
    ASSERT_EQ(run.Int("over.mode"), 5001);
    ASSERT_EQ(run.Int("over.daily"), kBossEvent);
    ASSERT_EQ(run.Int("over.screen"), 1) << "not the boss event's result";
    // Settled at the screen's opening: the run's gold and every reward's gems are in the wallet at once.
    EXPECT_GE(run.Int("settled.gold"), run.Int("before.gold") + run.Int("over.getgold"));
    EXPECT_EQ(run.Int("settled.gems"), run.Int("before.gems") + run.Int("over.getgem"));
    ASSERT_EQ(r.Int("restart.home"), 1);
    EXPECT_EQ(r.Int("restart.resume"), 0) << "the settled run is offered again";
    EXPECT_EQ(r.Int("restart.gold"), run.Int("settled.gold"));
    EXPECT_EQ(r.Int("restart.gems"), run.Int("settled.gems"));
    // The event's boss fought: its rewards hold items beyond gold and gems (fragments, a piece), and
    // they are in the bag with the loot, once.
    ASSERT_GT(run.Int("over.rewards"), 0) << "the fight earned no boss reward";
    EXPECT_GT(run.Int("over.bossitems"), 0);
    EXPECT_EQ(r.Int("restart.bag_total"), run.Int("before.bag_total") + run.Int("over.items"));
  }
}

}  // namespace
