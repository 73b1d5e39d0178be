// The system ends the game (SIGKILL, nothing of the quit path runs) at moments a player cannot choose,
// and the next start on the same data folder must find what the player had:
// - on the game-over screen, at moments of its first seconds: the run's gold, loot, experience and best
//   stage once, or (nothing paid) the run offered again; never one without the other, never paid twice;
// - in a new player's first session, once the guided battle is under way: no intro again, the cut-off
//   guided battle offered for resuming, and what the session set (the guide's step) kept.
// The games run in forked children, several at once, each on its own copy of a data folder.
#include <gtest/gtest.h>

#include "tests/e2e/InProcessRun.h"
#include "tests/e2e/wholegame/KillRuns.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;

class KillTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = e2e::RunFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::function<std::string(const std::string&)> Files(const std::string& prefix) {
    return [this, prefix](const std::string& name) { return Path(prefix + name); };
  }
  fs::path dir_;
};

// Waits for the children's marks and kills each `after` its own mark appeared; false for a child whose
// mark did not come within `limit` (it is killed too).
std::vector<bool> KillAfterMarks(std::vector<std::unique_ptr<ForkedGame>>& games, const std::vector<std::string>& marks,
                                 const std::vector<std::chrono::milliseconds>& after, std::chrono::seconds limit) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + limit;
  std::vector<std::optional<Clock::time_point>> due(games.size());
  std::vector<bool> killed(games.size(), false), marked(games.size(), false);
  for (size_t left = games.size(); left > 0 && Clock::now() < end;) {
    for (size_t i = 0; i < games.size(); ++i) {
      if (killed[i]) continue;
      if (!due[i] && fs::exists(marks[i])) {
        marked[i] = true;
        due[i] = Clock::now() + after[i];
      }
      if (due[i] && Clock::now() >= *due[i]) {
        games[i]->Kill();
        killed[i] = true;
        --left;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  for (size_t i = 0; i < games.size(); ++i)
    if (!killed[i]) games[i]->Kill();
  return marked;
}

TEST_F(KillTest, AKillOnTheGameOverScreenNeverLosesTheRunNorPaysItTwice) {
  ASSERT_NO_FATAL_FAILURE(e2e::StartedDataFolder(dir_ / "started"));
  // Moments after the screen opened: at once, while the writer may still be busy, and on to its third second.
  const std::vector<std::chrono::milliseconds> moments = {
      std::chrono::milliseconds(0),   std::chrono::milliseconds(10),  std::chrono::milliseconds(50),
      std::chrono::milliseconds(150), std::chrono::milliseconds(400), std::chrono::milliseconds(900),
      std::chrono::milliseconds(1800), std::chrono::milliseconds(2900)};
  const size_t n = moments.size();
  std::vector<std::string> data, marks;
  for (size_t i = 0; i < n; ++i) {
    const std::string run = "run" + std::to_string(i);
    fs::copy(dir_ / "started", Path(run), fs::copy_options::recursive);
    data.push_back(Path(run + "/data"));
    marks.push_back(Path(run + "/opened.txt"));
  }
  // The chapter, played until the game-over screen has opened: then the mark, and the test kills.
  std::vector<std::unique_ptr<ForkedGame>> games;
  for (size_t i = 0; i < n; ++i) {
    games.push_back(std::make_unique<ForkedGame>([&, i] { return kill_runs::GameOverRun(data[i], marks[i], Files("run" + std::to_string(i) + "/")); }));
    ASSERT_TRUE(games.back()->started());
  }
  const std::vector<bool> marked = KillAfterMarks(games, marks, moments, std::chrono::seconds(1200));
  games.clear();

  std::vector<std::string> restarts;
  for (size_t i = 0; i < n; ++i) restarts.push_back(Path("run" + std::to_string(i) + "/restart.txt"));
  for (size_t i = 0; i < n; ++i) {
    if (!marked[i]) continue;
    games.push_back(std::make_unique<ForkedGame>([&, i] { return kill_runs::Restart(data[i], restarts[i]); }));
  }
  for (auto& game : games) EXPECT_EQ(game->Wait(std::chrono::seconds(600)), 0);

  for (size_t i = 0; i < n; ++i) {
    SCOPED_TRACE("killed " + std::to_string(moments[i].count()) + " ms after the game-over screen opened");
    ASSERT_TRUE(marked[i]) << "the game-over screen was not reached";
    const Record run = Record::Read(marks[i]);
    const Record r = Record::Read(restarts[i]);
    SCOPED_TRACE(run.Text() + r.Text());
    ASSERT_GE(r.Int("test.home_at"), 0) << "the restart did not reach the home screen";
    ASSERT_GT(run.Int("run.gold"), 0) << "the run earned no gold";
    // Already on disk when the screen has opened: a kill at that very moment finds the run paid, its
    // snapshot gone.
    EXPECT_EQ(run.Int("disk.gold"), run.Int("before.gold") + run.Int("run.gold"));
    EXPECT_EQ(run.Int("disk.bag_total"), run.Int("before.bag_total") + run.Int("run.loot_total"));
    EXPECT_EQ(run.Int("disk.best"), std::max(run.Int("before.best"), run.Int("run.layer")));
    EXPECT_EQ(run.Int("disk.snapshot"), 0);
    if (r.Int("test.resume") == 1) {
      // Offered again: then nothing of it was paid.
      EXPECT_EQ(r.Int("restart.gold"), run.Int("before.gold"));
      EXPECT_EQ(r.Int("restart.bag_total"), run.Int("before.bag_total"));
      EXPECT_EQ(r.Int("restart.exp"), run.Int("before.exp"));
      continue;
    }
    EXPECT_EQ(r.Int("restart.gold"), run.Int("before.gold") + run.Int("run.gold"));
    EXPECT_EQ(r.Int("restart.bag_total"), run.Int("before.bag_total") + run.Int("run.loot_total"));
    EXPECT_EQ(r.Int("restart.pieces"), run.Int("before.pieces") + run.Int("run.loot_pieces"));
    EXPECT_EQ(r.Int("restart.best"), std::max(run.Int("before.best"), run.Int("run.layer")));
    EXPECT_EQ(r.Int("restart.level"), run.Int("paid.level"));
    EXPECT_EQ(r.Int("restart.exp"), run.Int("paid.exp"));
  }
}

// A new player's first session, played from the intro into the guided battle and killed a second after
// a moment of it: at its first room, and at its fourth (where the guide counts as done). The next start
// plays no intro, offers the cut-off battle and keeps what the session set (the guide done).
TEST_F(KillTest, AFirstSessionKilledInTheGuidedBattleIsOfferedAgainWithoutTheIntro) {
  struct Moment {
    const char* name;
    int32_t room;  // the guided room (from 1) whose set-up starts the second before the kill
  };
  const std::vector<Moment> moments = {{"first room", 1}, {"fourth room", 4}};
  const size_t n = moments.size();
  std::vector<std::string> data, marks;
  for (size_t i = 0; i < n; ++i) {
    const std::string run = "first" + std::to_string(i);
    fs::create_directories(Path(run + "/data"));
    data.push_back(Path(run + "/data"));
    marks.push_back(Path(run + "/room.txt"));
  }
  std::vector<std::unique_ptr<ForkedGame>> games;
  for (size_t i = 0; i < n; ++i) {
    games.push_back(std::make_unique<ForkedGame>([&, i] {
      return kill_runs::GuidedRoomRun(data[i], marks[i], moments[i].room, Files("first" + std::to_string(i) + "/"));
    }));
    ASSERT_TRUE(games.back()->started());
  }
  const std::vector<bool> marked = KillAfterMarks(games, marks, std::vector<std::chrono::milliseconds>(n, std::chrono::seconds(1)),
                                                  std::chrono::seconds(900));
  games.clear();
  std::vector<std::string> restarts;
  for (size_t i = 0; i < n; ++i) restarts.push_back(Path("first" + std::to_string(i) + "/restart.txt"));
  for (size_t i = 0; i < n; ++i) {
    if (marked[i]) games.push_back(std::make_unique<ForkedGame>([&, i] { return kill_runs::Restart(data[i], restarts[i]); }));
  }
  for (auto& game : games) EXPECT_EQ(game->Wait(std::chrono::seconds(600)), 0);

  for (size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(std::string("killed a second after the guided battle's ") + moments[i].name);
    ASSERT_TRUE(marked[i]) << "the moment was not reached";
    const Record run = Record::Read(marks[i]);
    const Record r = Record::Read(restarts[i]);
    SCOPED_TRACE(run.Text() + r.Text());
    EXPECT_EQ(r.Int("test.intro"), 0) << "the intro played again";
    EXPECT_EQ(r.Int("test.battle_first"), 0) << "a battle began anew without the offer";
    EXPECT_EQ(r.Int("test.resume"), 1) << "the cut-off guided battle was not offered";
    EXPECT_EQ(r.Int("restart.guide_pref"), run.Int("run.guide_pref")) << "the guide's step was lost";
  }
}

}  // namespace
