// The bosses on the phones and the tablet the game is made for, at 720 x 1280, 1080 x 2400 and
// 1536 x 2048, each screen pictured at the device's own pixel size: chapters 1 and 2 cleared from a second
// start (Login, the chapter list, the toast of a picked skill, the level-up choice at level 10, each
// chapter's boss, the settlement), and every shipped boss in its room. A boss stands between its room's
// walls and faces the player in view; no text reaches past the screen's edge, loses lines or breaks a word.
// The pictures are kept with DORVELIN_KEEP_SHOTS set.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/ScreenLookChecks.h"
#include "tests/e2e/wholegame/ScreenLookRuns.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;
using namespace screen_look;

class ClearedLookTest : public GameFolderTest {
 protected:
  void SetUp() override { MakeFolder("cleared-look"); }
};

TEST_F(ClearedLookTest, TheScreensOfTwoClearedChaptersFitEveryDeviceAndShowTheirBosses) {
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    // Each device starts from a new player's second start.
    std::filesystem::remove_all(Data());
    std::filesystem::create_directories(Data());
    ASSERT_NO_FATAL_FAILURE(PastTheIntro());
    const std::string out = File("cleared-" + size + ".txt");
    auto shot = [&](const std::string& name) { return File(size + "-" + name); };
    {
      ForkedGame child([&] { return screen_look::ClearedLookRun(Data(), out, width, height, shot); });
      ASSERT_TRUE(child.started());
      ASSERT_EQ(child.Wait(std::chrono::seconds(900)), 0);
    }
    const Record r = Record::Read(out);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.Int("test.code"), 0);
    for (const char* screen : {"login.png", "chapters.png", "picked.png", "choice10.png", "boss1.png", "settlement1.png",
                               "boss2.png", "settlement2.png"}) {
      EXPECT_TRUE(r.Has(std::string("shot ") + screen)) << screen << " was not reached";
      EXPECT_EQ(PngSize(shot(screen)), std::make_pair(static_cast<uint32_t>(width), static_cast<uint32_t>(height))) << screen;
    }
    EXPECT_EQ(r.Int("choice10.offered"), 3);
    for (const char* settlement : {"settlement1", "settlement2"}) {
      EXPECT_NE(r.Get(std::string(settlement) + ".title"), "Run over") << settlement;
      EXPECT_FALSE(r.Get(std::string(settlement) + ".title").empty()) << settlement;
    }
    EXPECT_EQ(r.Get("test.faults"), "");
    EXPECT_EQ(r.Get("test.unreadable"), "");
    EXPECT_EQ(r.Get("test.over_windows"), "");
  }
}

class BossLookTest : public GameFolderTest {
 protected:
  void SetUp() override { MakeFolder("boss-look"); }
};

TEST_F(BossLookTest, EveryShippedBossFacesThePlayerOnEveryDevice) {
  const std::vector<BossGalleryCase> bosses = ShippedBosses();
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    std::filesystem::remove_all(Data());
    std::filesystem::create_directories(Data());
    ASSERT_NO_FATAL_FAILURE(PastTheIntro());
    const std::string out = File("bosses-" + size + ".txt");
    auto shot = [&](const std::string& name) { return File(size + "-" + name); };
    {
      ForkedGame child([&] { return screen_look::BossGalleryRun(Data(), out, width, height, shot, bosses); });
      ASSERT_TRUE(child.started());
      ASSERT_EQ(child.Wait(std::chrono::seconds(900)), 0);
    }
    const Record r = Record::Read(out);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.Int("test.code"), 0);
    for (const BossGalleryCase& c : bosses) {
      const std::string screen = "boss" + std::to_string(c.boss) + ".png";
      EXPECT_TRUE(r.Has("shot " + screen)) << screen << " was not reached";
    }
    EXPECT_EQ(r.Get("test.faults"), "");
    EXPECT_EQ(r.Get("test.unreadable"), "");
    EXPECT_EQ(r.Get("test.over_windows"), "");
  }
}

}  // namespace
