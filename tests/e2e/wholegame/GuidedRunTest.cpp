// The tutorial played whole, headless and in-process, by a new player on a fresh data folder: the very
// first start, the home screen, the battle button and the guided first battle with a sign in each of its
// four rooms; the pause button hidden and the back key doing nothing until the guide is done; the guide
// stored as done; the run going on into the chapter's room 1. The next start plays an unguided chapter.
// And the equipment guide on the home screen when a second piece arrives.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/GuidedRuns.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;

class GuidedRunTest : public GameFolderTest {
 protected:
  void SetUp() override { MakeFolder("guided"); }
};

TEST_F(GuidedRunTest, ANewPlayersFirstBattleIsTheGuidedOneAndTheNextStartPlaysTheChapter) {
  const std::string out = File("guided.txt");
  {
    ForkedGame child([&] { return tutorial::GuidedRun(Data(), out, Files()); });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Wait(std::chrono::seconds(600)), 0);
  }
  const Record r = Record::Read(out);
  SCOPED_TRACE(r.Text());
  // The very first start: the intro, then the guided battle at once.
  EXPECT_TRUE(r.Has("a battle began without the home screen"));
  // Four guided rooms, each with its own sign on the room's floor showing that sign's text; no pause
  // button and a back key that does nothing while the guide runs.
  ASSERT_EQ(r.Int("guide.rooms"), 4);
  for (int32_t room = 0; room < 4; ++room) {
    const std::string n = "room" + std::to_string(room);
    SCOPED_TRACE(n);
    EXPECT_EQ(r.Get(n + ".sign"), "Guide" + std::to_string(room + 1));
    EXPECT_FALSE(r.Get(n + ".expected").empty());
    EXPECT_EQ(r.Get(n + ".text"), r.Get(n + ".expected"));
    EXPECT_EQ(r.Int(n + ".on_map"), 1);
    // The guide counts as done from the fourth room's set-up on.
    const int64_t done = room == 3 ? 1 : 0;
    EXPECT_EQ(r.Int(n + ".pref"), done);
    EXPECT_EQ(r.Int(n + ".pause_button"), done);
    EXPECT_EQ(r.Int(n + ".escape_paused"), done);
  }
  // Done: the preference and the save say so; the run goes on into the chapter's room 1, where the back
  // key pauses again.
  EXPECT_EQ(r.Int("after.pref"), 1);
  EXPECT_EQ(r.Int("after.saved_process"), 1);
  EXPECT_EQ(r.Int("after.generator_level"), 1);
  EXPECT_EQ(r.Int("after.room"), 1);
  EXPECT_EQ(r.Int("after.sign"), 0);
  EXPECT_EQ(r.Int("after.pause_button"), 1);
  EXPECT_EQ(r.Int("after.escape_paused"), 1);

  // The next start in the same folder: the battle button leads into an unguided chapter. It runs in a
  // child of its own, as the first did, so the tests after this one start as the first does.
  const std::string second = File("next.txt");
  {
    ForkedGame nextChild([&] { return tutorial::NextStartRun(Data(), second, Files()); });
    ASSERT_TRUE(nextChild.started());
    ASSERT_EQ(nextChild.Wait(std::chrono::seconds(600)), 0);
  }
  const Record next = Record::Read(second);
  const bool guided = next.Int("test.guided") != 0, signed_ = next.Int("test.signed") != 0;
  const int64_t room = next.Int("test.room"), pause = next.Int("test.pause");
  SCOPED_TRACE(next.Text());
  ASSERT_GE(room, 0) << "the second start did not reach a battle";
  EXPECT_FALSE(guided);
  EXPECT_FALSE(signed_);
  EXPECT_EQ(room, 0);
  EXPECT_EQ(pause, 1);
  EXPECT_EQ(next.Int("test.saved_process"), 1);
}

// A player with one piece on the home screen is given a second: at the next moment the Main window is alone
// the equipment guide starts over tab 1; a tap elsewhere reaches nothing; tab 1 pressed through the hole
// ends the guide's first step; the hole moves onto the new piece in the bag, whose tap opens the equipment
// window with the hole over its wear button; that tap wears the piece and ends the guide, leaving the
// player free: no overlay, no guide window.
TEST_F(GuidedRunTest, ASecondPieceOnTheHomeScreenStartsTheEquipmentGuideOnTabOne) {
  PastTheIntro();

  // The game runs in a child of its own, as the other runs here do: a game run in this process would leave
  // its state to the tests after it. The child's own checks report there; its exit says whether one failed.
  ForkedGame child([&] {
    tutorial::EquipmentGuideRun(Data(), Files());
    return ::testing::Test::HasFailure() ? 1 : 0;
  });
  ASSERT_TRUE(child.started());
  EXPECT_EQ(child.Wait(std::chrono::seconds(600)), 0) << "the run's checks failed (above)";
}

}  // namespace
