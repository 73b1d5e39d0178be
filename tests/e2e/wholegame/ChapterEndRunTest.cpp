// A chapter run played to its end and back home, headless and in-process: the battle button, chapter 1's
// rooms under joystick holds, the first level-up choice, the end of the run (the hero falls and the revive
// is declined, or the last room is left and the rating prompt cancelled), the game-over screen read and
// closed, the home screen. Then the save files hold what the run earned, once; and a game killed on the
// game-over screen restarts with the run's gold and loot kept once.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "engine/base/Files.h"
#include "tests/e2e/wholegame/ChapterEndRuns.h"
#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;

class ChapterEndRunTest : public GameFolderTest {
 protected:
  void SetUp() override {
    MakeFolder("wholegame");
    PastTheIntro();
  }
};

int32_t CountLines(const std::string& text, const std::string& part) {
  int32_t n = 0;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) ++n;
  return n;
}

TEST_F(ChapterEndRunTest, AChapterRunEndsOnTheGameOverScreenWhoseCloseLeadsHomeWithTheRunSaved) {
  const std::string out = File("chapter.txt");
  {
    // The game runs in a child of its own, as the other runs here do: each starts as the first one does.
    ForkedGame child([&] { return chapter_end::ChapterRun(Data(), out, Files()); });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Wait(std::chrono::seconds(600)), 0);
  }
  const Record r = Record::Read(out);
  const int64_t code = r.Int("test.code"), homeAt = r.Int("test.home_at"), chapterExp = r.Int("test.chapter_exp");
  const std::pair<int64_t, int64_t> expected{r.Int("test.expected_level"), r.Int("test.expected_exp")};
  EXPECT_EQ(code, 0);
  SCOPED_TRACE(r.Text());
  ASSERT_TRUE(r.Has("home again")) << "the run did not come back to the home screen";
  ASSERT_GE(homeAt, 0) << "the save was not written";

  // The run: a level-up choice taken by path, an end (death with the revive declined, or the last room
  // with the rating cancelled), the game-over screen and the way home.
  EXPECT_FALSE(r.Get("choice.picked").empty()) << "no level-up choice was taken";
  EXPECT_EQ(r.Int("choice.skills_after"), r.Int("choice.skills_before") + 1);
  EXPECT_TRUE(r.Has("revive declined") || r.Has("rating cancelled"))
      << "the run ended neither by death nor by the last room";
  EXPECT_FALSE(r.Has("not ended in 90 s"));
  // The screen shows the stage reached and one cell per reward: the gold, then each piece of loot.
  EXPECT_EQ(r.Get("over.Text_Layer"), std::to_string(r.Int("run.layer")));
  EXPECT_FALSE(r.Get("over.Text_Stage").empty());
  EXPECT_EQ(r.Int("over.cells"), (r.Int("run.gold") > 0 ? 1 : 0) + r.Int("run.loot"));
  EXPECT_GT(r.Int("run.gold"), 0) << "the run earned no gold";
  // Every screen pictured on the way (home, the room, the level-up choice, the revive, the game over)
  // shows its texts whole and inside the screen.
  EXPECT_EQ(r.Get("test.unreadable"), "");

  // The files: the run's gold and loot, the account experience, the best stage, one more game-over
  // opening, no snapshot to resume.
  EXPECT_EQ(r.Int("file.gold"), r.Int("before.gold") + r.Int("run.gold"));
  EXPECT_EQ(r.Int("home.gold"), r.Int("file.gold"));
  EXPECT_GT(chapterExp, 0);
  EXPECT_EQ(r.Int("file.level"), expected.first);
  EXPECT_EQ(r.Int("file.exp"), expected.second);
  EXPECT_EQ(r.Int("file.best"), std::max(r.Int("before.best"), r.Int("run.layer")));
  EXPECT_EQ(r.Int("file.overopen"), r.Int("before.overopen") + 1);
  EXPECT_EQ(r.Int("file.snapshot"), 0);
  EXPECT_EQ(r.Int("home.pieces"), r.Int("before.pieces") + r.Int("run.loot_pieces"));
  EXPECT_EQ(r.Int("file.bag_total"), r.Int("before.bag_total") + r.Int("run.loot_total"));
  const std::string log = engine::Files::ReadAll(Data() + "/log.txt").value_or("");
  EXPECT_EQ(CountLines(log, "analytics game_end "), 1);
  for (const auto& [k, v] : r.values) std::printf("%s = %s\n", k.c_str(), v.c_str());
}

// A careful player (it keeps its distance, steps out of warning lines and bullets, picks up the drops and
// walks the room's paths to the open door) clears chapter 1 on the fixed seed: it leaves the last room
// without falling. The battle button at home (past the guide the home screen shows then) leads into
// chapter 2, which it clears the same way.
TEST_F(ChapterEndRunTest, ACarefulPlayerClearsChapterOneAndThenChapterTwo) {
  const std::string out = File("careful.txt");
  {
    ForkedGame child([&] { return chapter_end::CarefulRun(Data(), out, Files()); });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Wait(std::chrono::seconds(1200)), 0);
  }
  const Record r = Record::Read(out);
  SCOPED_TRACE(r.Text());
  EXPECT_EQ(r.Int("test.code"), 0);
  EXPECT_FALSE(r.Has("revive offered")) << "the hero fell";
  EXPECT_FALSE(r.Has("not ended in 90 s"));
  EXPECT_EQ(r.Int("battle1.chapter"), 1);
  EXPECT_EQ(r.Int("battle1.layer"), r.Int("battle1.stages")) << "chapter 1's last room was not left";
  EXPECT_GT(r.Int("between.best"), r.Int("before.best"));
  ASSERT_EQ(r.Int("battle2.chapter"), 2) << "the next battle did not begin in chapter 2";
  EXPECT_EQ(r.Int("battle2.layer"), r.Int("battle2.stages")) << "chapter 2's last room was not left";
  EXPECT_EQ(CountLines(r.Text(), "rating cancelled"), 2);
}

// The system ends the game (SIGKILL) while the game-over screen is up: nothing of the quit path runs.
// What the settlement granted is already on disk: the next start has the gold and the loot, once.
TEST_F(ChapterEndRunTest, AGameKilledOnTheGameOverScreenRestartsWithTheRunsGoldAndLootKeptOnce) {
  const std::string out = File("killed.txt");
  {
    ForkedGame child([&] { return chapter_end::KilledRun(Data(), out, Files()); });
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(WaitForFile(out, std::chrono::seconds(900), &child)) << "the game-over screen was not reached";
    EXPECT_EQ(child.Kill(), SIGKILL);
  }
  const Record killed = Record::Read(out);
  SCOPED_TRACE(killed.Text());
  ASSERT_TRUE(killed.Has("game over screen"));
  EXPECT_GT(killed.Int("run.gold"), 0);
  // On disk at the kill: the settlement's gold and loot, no snapshot.
  EXPECT_EQ(killed.Int("file.gold"), killed.Int("before.gold") + killed.Int("run.gold"));
  EXPECT_EQ(killed.Int("file.bag_total"), killed.Int("before.bag_total") + killed.Int("run.loot_total"));
  EXPECT_EQ(killed.Int("file.snapshot"), 0);

  // The next start: the home screen, no battle to resume, the gold and the loot there once.
  const std::string restart = File("restart.txt");
  {
    ForkedGame child([&] { return chapter_end::RestartRun(Data(), restart, Files()); });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Wait(std::chrono::seconds(600)), 0);
  }
  const Record r = Record::Read(restart);
  const bool resume = r.Int("test.resume") != 0;
  const int64_t homeAt = r.Int("test.home_at");
  ASSERT_GE(homeAt, 0) << "the restart did not reach the home screen";
  EXPECT_FALSE(resume) << "the settled run was offered for resuming";
  EXPECT_EQ(r.Int("restart.gold"), killed.Int("before.gold") + killed.Int("run.gold"));
  EXPECT_EQ(r.Int("restart.bag_total"), killed.Int("before.bag_total") + killed.Int("run.loot_total"));
  EXPECT_EQ(r.Int("restart.pieces"), killed.Int("before.pieces") + killed.Int("run.loot_pieces"));
}

}  // namespace
