// The look of the game on the phones and the tablet it is made for: chapter 1 played from the home screen
// to the game-over screen at 720 x 1280, 1080 x 2400 and 1536 x 2048, each screen pictured on the way at the
// device's own pixel size (home, a room with its monsters, the level-up choice, the pause window, the
// revive, the game over).
// On none of them does a text reach past the screen's edge or lose lines, nor does a mark of the battle's
// world (an HP bar, a number, a battle tip) lie over a window's panel. The pictures are kept with
// DORVELIN_KEEP_SHOTS set.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "src/screens/main/GuideManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;

class ScreenLookRunTest : public GameFolderTest {
 protected:
  void SetUp() override {
    MakeFolder("look");
    PastTheIntro();
  }
};

// Width and height from a PNG's header; (0, 0) when the file is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
  const auto bytes = engine::Files::ReadAll(path);
  if (!bytes || bytes->size() < 24 || bytes->compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    return (uint32_t{static_cast<uint8_t>((*bytes)[at])} << 24) | (uint32_t{static_cast<uint8_t>((*bytes)[at + 1])} << 16) |
           (uint32_t{static_cast<uint8_t>((*bytes)[at + 2])} << 8) | uint32_t{static_cast<uint8_t>((*bytes)[at + 3])};
  };
  return {be32(16), be32(20)};
}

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
      ForkedGame child([&] {
        Record r;
        Player player(r, shot);
        // The back key in the second room opens the pause window; it is pictured once it has shown.
        int64_t pressAt = -1, pauseAt = -1;
        player.onRoom = [&](int64_t frame) {
          if (player.room() == 1 && pressAt < 0) pressAt = frame + 30;
        };
        RunOptions options{Data()};
        options.width = device.width;
        options.height = device.height;
        const int code = RunGame(
            options,
            [&](int64_t frame) {
              if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
              if (frame == pressAt) engine::Input::InjectKeyPress(engine::KeyCode::Escape);
              player.Tick(frame);
              return player.Done() || (player.OnGameOver() && r.Has("shot gameover.png"));
            },
            [&](int64_t frame) {
              if (pauseAt < 0 && !Panel("PauseUIPanel").empty()) {
                pauseAt = frame;
                player.Shot(frame + 10, "pause.png");
              }
              player.AfterFrame(frame);
              return false;
            });
        auto joined = [](const std::vector<std::string>& lines) {
          std::string all;
          for (const std::string& line : lines) all += (all.empty() ? "" : " | ") + line;
          return all;
        };
        r.Set("test.code", code);
        r.Set("test.unreadable", joined(player.unreadable));
        r.Set("test.over_windows", joined(player.overWindows));
        r.Write(out);
        return 0;
      });
      ASSERT_TRUE(child.started());
      ASSERT_EQ(child.Wait(std::chrono::seconds(600)), 0);
    }
    const Record r = Record::Read(out);
    SCOPED_TRACE(r.Text());
    EXPECT_EQ(r.Int("test.code"), 0);
    for (const char* screen : {"home.png", "room0.png", "choice.png", "pause.png", "gameover.png"}) {
      EXPECT_TRUE(r.Has(std::string("shot ") + screen)) << screen << " was not reached";
      EXPECT_EQ(PngSize(shot(screen)), std::make_pair(static_cast<uint32_t>(device.width), static_cast<uint32_t>(device.height)))
          << screen;
    }
    EXPECT_EQ(r.Get("test.unreadable"), "");
    EXPECT_EQ(r.Get("test.over_windows"), "");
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
      ForkedGame child([&] {
        Record r;
        std::vector<std::string> unreadable;
        RunOptions options{Data()};
        options.width = width;
        options.height = height;
        options.frames = 60 * 12;
        bool done = false;
        auto take = [&](const std::string& name) {
          engine::UiTestDriver::SaveScreenshot(shot(name));
          r.Add("shot " + name);
          for (const std::string& text : engine::UiTestDriver::TextsThatDoNotFit()) unreadable.push_back(name + ": " + text);
        };
        const int code = RunGame(
            options, [&](int64_t) { return done; },
            [&](int64_t frame) {
              if (frame == 60) take("intro-1s.png");
              if (frame == 180) take("intro-3s.png");
              if (frame == 300) {
                take("intro-5s.png");
                done = true;
              }
              return false;
            });
        std::string all;
        for (const std::string& line : unreadable) all += (all.empty() ? "" : " | ") + line;
        r.Set("test.code", code);
        r.Set("test.unreadable", all);
        r.Write(out);
        return 0;
      });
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
