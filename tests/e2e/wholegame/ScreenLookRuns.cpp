// The screen-look runs played in the children of ScreenLookRunTest.cpp's tests: each plays the game on a
// device's pixel size and writes what it saw for the test to read.
#include "tests/e2e/wholegame/ScreenLookRuns.h"

#include <vector>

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
#include "tests/e2e/wholegame/ScreenLookChecks.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace screen_look {

using namespace wholegame;

// RunGame's first callback drives the player and decides when to stop; the second runs the
// player's AfterFrame and returns false throughout. Findings gather in r and the player's two
// lists, and reach the parent test only through the file written after RunGame returns.
int ChapterLookRun(const std::string& dataDir, const std::string& out, int32_t width, int32_t height, const Shot& shot) {
  Record r;
  Player player(r, shot);
  // The second room is pictured as it is entered (its sign names it over the door); the back key
  // there opens the pause window, pictured once it has shown.
  int64_t pressAt = -1, pauseAt = -1;
  // EnterRoom calls this from inside Tick. The pressAt guard lets it act once, even if room 1 is
  // entered again. Entered at frame 900, the room's picture is due at 920 and the key at 930, so
  // the pause window is not yet asked for when the room is pictured.
  player.onRoom = [&](int64_t frame) {
    if (player.room() == 1 && pressAt < 0) {
      player.Shot(frame + 20, "room1.png");
      pressAt = frame + 30;
    }
  };
  RunOptions options{dataDir};
  options.width = width;
  options.height = height;
  const int code = RunGame(
      options,
      [&](int64_t frame) {
        if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
        if (frame == pressAt) engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        player.Tick(frame);
        // Reaching the game over is not enough to stop: the run goes on until the record holds
        // that screen's picture, which the test requires.
        return player.Done() || (player.OnGameOver() && r.Has("shot gameover.png"));
      },
      [&](int64_t frame) {
        // Only the first frame that finds the panel asks for the picture; without pauseAt each
        // frame of the open window would ask again.
        if (pauseAt < 0 && !Panel("PauseUIPanel").empty()) {
          pauseAt = frame;
          player.Shot(frame + 10, "pause.png");
        }
        // The trace's length is taken before AfterFrame, so the entries from this index on are the
        // ones this frame added.
        const size_t seen = r.trace.size();
        player.AfterFrame(frame);
        RereadNewPictures(r, seen, player);
        return false;
      });
  // An empty list joins to an empty string, which is what the test expects; findings a and b
  // become "a | b".
  auto joined = [](const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += (all.empty() ? "" : " | ") + line;
    return all;
  };
  r.Set("test.code", code);
  r.Set("test.unreadable", joined(player.unreadable));
  r.Set("test.over_windows", joined(player.overWindows));
  r.Write(out);
  // The child reports 0 whatever RunGame gave: the test checks that code separately, as test.code.
  return 0;
}

int WheelLookRun(const std::string& dataDir, const std::string& out, int32_t width, int32_t height, const Shot& shot, const std::vector<WheelPart>& parts) {
  Record r;
  std::vector<std::string> unreadable;
  RunOptions options{dataDir};
  options.width = width;
  options.height = height;
  // 1800 frames, 30 s at 60 frames a second.
  options.frames = 60 * 30;
  int64_t homeAt = 0, openAt = 0;
  bool done = false;
  const int code = RunGame(
      options,
      [&](int64_t frame) {
        // Zero stands for "not yet" in homeAt and openAt. With home first seen at frame 100, the
        // wheel opens at 160 and is pictured at 220, leaving a second for each to settle.
        if (homeAt == 0 && WindowUI::IsWindowOpened(WindowID::WindowID_Main)) homeAt = frame;
        // The home screen's guides would dim it; the day's login reward pops up over it first: put
        // away as a player would.
        if (LocalSave* save = LocalSave::InstanceIfExists(); save != nullptr && save->mGuideData() != nullptr)
          save->mGuideData()->remove();
        // Popups are closed only until the wheel is opened; from then on the windows are left as
        // they are.
        for (WindowID popup : {WindowID::WindowID_DailyLoginReward, WindowID::WindowID_RewardSimple})
          if (openAt == 0 && WindowUI::IsWindowOpened(popup)) WindowUI::CloseWindow(popup);
        if (homeAt > 0 && openAt == 0 && frame >= homeAt + 60) {
          openAt = frame;
          // The parts are replaced before ShowWindow, so the window opens on the given ones.
          // Without event data wheel.parts stays unset, and the test wants 8.
          if (RecurringEventData* data = LocalSave::Instance()->mRecurringEventData()) {
            data->WheelParts.clear();
            for (const WheelPart& part : parts) data->WheelParts.push_back({part.id, part.reward, part.weight});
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
        // This check is given the picture's name, so its lines are added without the prefix the
        // others get.
        for (const std::string& text : OtherLanguagesUnreadable("wheel.png")) unreadable.push_back(text);
        // The first callback returns this flag, and that ends the run; the second one returns
        // false on every path.
        done = true;
        return false;
      });
  r.Set("test.code", code);
  r.Set("test.unreadable", Joined(unreadable));
  r.Write(out);
  return 0;
}

int IntroLookRun(const std::string& dataDir, const std::string& out, int32_t width, int32_t height, const Shot& shot) {
  Record r;
  std::vector<std::string> unreadable;
  RunOptions options{dataDir};
  options.width = width;
  options.height = height;
  options.frames = 60 * 12;
  bool done = false;
  // Saves the picture and checks the texts of the same frame, so a finding carries the name of the
  // picture that shows it.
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
        // Frame 300 is 5 s at 60 frames a second; the last picture ends the run well before its
        // 720 frames.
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
}

}  // namespace screen_look
