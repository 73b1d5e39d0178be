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

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/TextMesh.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/core/GameNode.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/RecurringEventData.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/StageListOneCtrl.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/ScreenLookChecks.h"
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
      ForkedGame child([&] {
        Record r;
        Player player(r, shot);
        // The second room is pictured as it is entered (its sign names it over the door); the back key
        // there opens the pause window, pictured once it has shown.
        int64_t pressAt = -1, pauseAt = -1;
        player.onRoom = [&](int64_t frame) {
          if (player.room() == 1 && pressAt < 0) {
            player.Shot(frame + 20, "room1.png");
            pressAt = frame + 30;
          }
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
              const size_t seen = r.trace.size();
              player.AfterFrame(frame);
              RereadNewPictures(r, seen, player);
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
  const nlohmann::json shipped = nlohmann::json::parse(*season);
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    const std::string out = File("wheel-" + size + ".txt");
    auto shot = [&](const std::string& name) { return File(size + "-" + name); };
    {
      ForkedGame child([&] {
        Record r;
        std::vector<std::string> unreadable;
        RunOptions options{Data()};
        options.width = width;
        options.height = height;
        options.frames = 60 * 30;
        int64_t homeAt = 0, openAt = 0;
        bool done = false;
        const int code = RunGame(
            options,
            [&](int64_t frame) {
              if (homeAt == 0 && WindowUI::IsWindowOpened(WindowID::WindowID_Main)) homeAt = frame;
              // The home screen's guides would dim it; the day's login reward pops up over it first: put
              // away as a player would.
              if (LocalSave* save = LocalSave::InstanceIfExists(); save != nullptr && save->mGuideData() != nullptr)
                save->mGuideData()->remove();
              for (WindowID popup : {WindowID::WindowID_DailyLoginReward, WindowID::WindowID_RewardSimple})
                if (openAt == 0 && WindowUI::IsWindowOpened(popup)) WindowUI::CloseWindow(popup);
              if (homeAt > 0 && openAt == 0 && frame >= homeAt + 60) {
                openAt = frame;
                if (RecurringEventData* data = LocalSave::Instance()->mRecurringEventData()) {
                  data->WheelParts.clear();
                  for (const nlohmann::json& part : shipped.at("WheelParts"))
                    data->WheelParts.push_back({part.at("ID").get<int32_t>(), part.at("Reward").get<std::string>(),
                                                part.at("Weight").get<int32_t>()});
                  r.Set("wheel.parts", static_cast<int64_t>(data->WheelParts.size()));
                }
                WindowUI::ShowWindow(WindowID::WindowID_LuckyWheel);
              }
              return done;
            },
            [&](int64_t frame) {
              if (openAt == 0 || frame != openAt + 60) return false;
              engine::UiTestDriver::SaveScreenshot(shot("wheel.png"));
              r.Add("shot wheel.png");
              r.Set("wheel.open", WindowUI::IsWindowOpened(WindowID::WindowID_LuckyWheel) ? 1 : 0);
              for (const std::string& text : engine::UiTestDriver::TextsThatDoNotFit()) unreadable.push_back("wheel.png: " + text);
              for (const std::string& text : WordsBrokenOverLines()) unreadable.push_back("wheel.png: " + text);
              for (const std::string& text : UnderTheCurrencyBar(Panel("LuckyWheelUIPanel"))) unreadable.push_back("wheel.png: " + text);
              for (const std::string& text : OtherLanguagesUnreadable("wheel.png")) unreadable.push_back(text);
              done = true;
              return false;
            });
        r.Set("test.code", code);
        r.Set("test.unreadable", Joined(unreadable));
        r.Write(out);
        return 0;
      });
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
