// A chapter run met as a player meets its encounters, headless on a fixed seed: the careful player walks
// into every encounter object a cleared room holds before the door. Room 1's first shop, a mystery shop
// (this player's chance of one has grown to certain) where a piece is bought for gold or gems through the
// information window, and, after room 5's boss, the angel or the demon: the player stands and shoots in that room,
// dodging nothing, so it is hit there (a boss room left untouched always brings the demon). Each window
// opens 0.3 s after the hero walks in; their pictures are taken; the bought piece and the lowered purse are
// in the save files while the run goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/e2e/wholegame/EncounterRuns.h"
#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;

class EncounterRunTest : public GameFolderTest {
 protected:
  void SetUp() override {
    MakeFolder("encounters");
    PastTheIntro();
  }
};

TEST_F(EncounterRunTest, TheAngelComesAfterRoomFivesBossAndAPieceBoughtInTheMysteryShopIsSavedAtOnce) {
  const std::string out = File("encounters.txt");
  {
    ForkedGame child([&] { return encounters::EncounterRun(Data(), out, Files()); });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Wait(std::chrono::seconds(900)), 0);
  }
  const Record r = Record::Read(out);
  SCOPED_TRACE(r.Text());
  EXPECT_EQ(r.Int("test.code"), 0);
  EXPECT_FALSE(r.Has("revive offered")) << "the hero fell";

  // After room 5's boss, where the hero was hit: the angel, or the demon when the draw still falls under
  // its lowest chance; never both.
  const bool angel = r.Int("open.EventAngelUIPanel@5") >= 0;
  ASSERT_NE(angel, r.Int("open.EventDemonUIPanel@5") >= 0) << "one encounter after room 5's boss";
  const char* bossEvent = angel ? "9001@5:EventAngelUIPanel@5" : "9008@5:EventDemonUIPanel@5";
  // Each window 0.3 s (18 frames) after the hero's touch.
  for (const char* pair : {bossEvent, "9017@1:EventFirstShopUIPanel@1"}) {
    const std::string p(pair);
    const std::string object = p.substr(0, p.find(':')), window = p.substr(p.find(':') + 1);
    const int64_t touch = r.Int("touch." + object), open = r.Int("open." + window);
    ASSERT_GE(touch, 0) << object;
    EXPECT_NEAR(static_cast<double>(open - touch), 18.0, 1.0) << window;
  }
  EXPECT_TRUE(r.Has(angel ? "shot EventAngelUIPanel.png" : "shot EventDemonUIPanel.png"));
  EXPECT_TRUE(r.Has("shot EventFirstShopUIPanel.png"));

  // The mystery shop: a piece for gold or gems, in the files before the run ended.
  ASSERT_TRUE(r.Has("window EventBlackShopUIPanel")) << "no mystery shop";
  EXPECT_TRUE(r.Has("shot EventBlackShopUIPanel.png"));
  ASSERT_GT(r.Int("buy.id"), 0) << "nothing was bought";
  EXPECT_EQ(r.Int("buy.gold_game"), r.Int("buy.gold_before") - r.Int("buy.price"));
  EXPECT_EQ(r.Int("buy.gold_file"), r.Int("buy.gold_game"));
  EXPECT_EQ(r.Int("buy.bag_after"), r.Int("buy.bag_before") + 1);
}

}  // namespace
