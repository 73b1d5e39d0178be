// The look of the game on the phones and the tablet it is made for, at 720 x 1280, 1080 x 2400 and
// 1536 x 2048, each screen pictured at the device's own pixel size: chapter 1 played from the home screen
// to the game-over screen (home, a room with its monsters, the next room, the level-up choice, the pause
// window, the revive, the game over); the season's lucky wheel; the intro of a first start. On none of
// them does a text reach past the screen's edge, lose lines or break a word, in English, German or Russian
// (the home screen's side labels in every language), nor does a mark of the battle's world (an HP bar, a
// number, a battle tip) lie over a window's panel, a toast on the joystick, or the room's sign under the
// top bar; the chapter list's cards are cut by nothing but the screen's sides. The bosses' runs are in
// ScreenLookBossTest.cpp. The pictures are kept with DORVELIN_KEEP_SHOTS set.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Files.h"
#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/ScreenLookChecks.h"
#include "tests/e2e/wholegame/ScreenLookRuns.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;
using namespace screen_look;

class ScreenLookRunTest : public GameFolderTest {
 protected:
  void SetUp() override {
    MakeFolder("look");
    PastTheIntro();
  }
};

TEST_F(ScreenLookRunTest, EveryScreenOfAChapterRunFitsAndKeepsTheWorldBelowItsWindowsOnEveryDevice) {
  struct Device {
    int32_t width, height;
  };
  for (const Device& device : {Device{720, 1280}, Device{1080, 2400}, Device{1536, 2048}}) {
    const std::string size = std::to_string(device.width) + "x" + std::to_string(device.height);
    SCOPED_TRACE(size);
    const std::string out = File("look-" + size + ".txt");
    auto shot = [&](const std::string& name) { return File(size + "-" + name); };
    {
      ForkedGame child([&] { return screen_look::ChapterLookRun(Data(), out, device.width, device.height, shot); });
      ASSERT_TRUE(child.started());
      ASSERT_EQ(child.Wait(std::chrono::seconds(600)), 0);
    }
    const Record r = Record::Read(out);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.Int("test.code"), 0);
    for (const char* screen : {"home.png", "room0.png", "room1.png", "choice.png", "pause.png", "gameover.png"}) {
      EXPECT_TRUE(r.Has(std::string("shot ") + screen)) << screen << " was not reached";
      EXPECT_EQ(PngSize(shot(screen)), std::make_pair(static_cast<uint32_t>(device.width), static_cast<uint32_t>(device.height)))
          << screen;
    }
    EXPECT_EQ(r.Get("test.unreadable"), "");
    EXPECT_EQ(r.Get("test.over_windows"), "");
  }
}

// The season's lucky wheel opened over the home screen on each device, its parts the shipped season's
// (5000 gold and 1000 gold among them, on the parts that stand at the wheel's sides): pictured, every
// text inside the screen, whole and on the lines it was written on, in English, German and Russian.
class WheelLookTest : public GameFolderTest {
 protected:
  void SetUp() override {
    MakeFolder("wheel-look");
    PastTheIntro();
  }
};

TEST_F(WheelLookTest, TheLuckyWheelsPartsReadWholeOnEveryDevice) {
  const std::optional<std::string> season = engine::Files::ReadAll(std::string(DORVELIN_CONTENT_DIR) + "/backend/title/LuckyWheelReward.json");
  ASSERT_TRUE(season.has_value());
  const std::vector<screen_look::WheelPart> parts = screen_look::ShippedWheelParts(*season);
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    const std::string out = File("wheel-" + size + ".txt");
    auto shot = [&](const std::string& name) { return File(size + "-" + name); };
    {
      ForkedGame child([&] { return screen_look::WheelLookRun(Data(), out, width, height, shot, parts); });
      ASSERT_TRUE(child.started());
      ASSERT_EQ(child.Wait(std::chrono::seconds(300)), 0);
    }
    const Record r = Record::Read(out);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.Int("test.code"), 0);
    EXPECT_TRUE(r.Has("shot wheel.png"));
    EXPECT_EQ(PngSize(shot("wheel.png")), std::make_pair(static_cast<uint32_t>(width), static_cast<uint32_t>(height)));
    EXPECT_EQ(r.Int("wheel.parts"), 8);
    EXPECT_EQ(r.Int("wheel.open"), 1);
    EXPECT_EQ(r.Get("test.unreadable"), "");
  }
}

// A first start on each device: the intro at 1, 3 and 5 s (by then the loading screen after it), each
// pictured at the device's pixel size with every text inside the screen and whole.
class IntroLookTest : public GameFolderTest {
 protected:
  void SetUp() override { MakeFolder("intro-look"); }
};

TEST_F(IntroLookTest, TheIntroFitsEveryDevice) {
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    std::filesystem::remove_all(Data());
    std::filesystem::create_directories(Data());
    const std::string out = File("intro-" + size + ".txt");
    auto shot = [&](const std::string& name) { return File(size + "-" + name); };
    {
      ForkedGame child([&] { return screen_look::IntroLookRun(Data(), out, width, height, shot); });
      ASSERT_TRUE(child.started());
      ASSERT_EQ(child.Wait(std::chrono::seconds(300)), 0);
    }
    const Record r = Record::Read(out);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.Int("test.code"), 0);
    for (const char* screen : {"intro-1s.png", "intro-3s.png", "intro-5s.png"}) {
      EXPECT_TRUE(r.Has(std::string("shot ") + screen)) << screen;
      EXPECT_EQ(PngSize(shot(screen)), std::make_pair(static_cast<uint32_t>(width), static_cast<uint32_t>(height))) << screen;
    }
    EXPECT_EQ(r.Get("test.unreadable"), "");
  }
}

}  // namespace
