// The developer tools in the started game: a developer build registers the cheat panel and the tuning
// and test windows and puts the panel (hidden) over the game; F1 shows it and F2 opens the tuning window,
// each saved as a picture. A player's build registers none of it and its scene holds no panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "app/GameStart.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/AppHost.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/entity/CheatManager.h"
#include "src/core/GameNode.h"
#include "src/core/Registries.h"
#include "engine/scene/Transform.h"
#include "src/ui/WindowID.h"
#include "src/ui/WindowMediator.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/InProcessRun.h"

namespace {

namespace fs = std::filesystem;

#ifdef DORVELIN_DEVTOOLS
// A constant rather than more #ifdefs lets plain conditions choose the steps below, so the test
// body is compiled in both builds.
constexpr bool kDevTools = true;
#else
constexpr bool kDevTools = false;
#endif

// Looks the panel up afresh on each call. Null means either no root node or no such child under
// it, so callers check before using the result.
engine::GameObject* Panel() {
  engine::Transform* root = GameNode::m_Root();
  engine::Transform* panel = root != nullptr ? root->Find("CheatPanel/Panel") : nullptr;
  return panel != nullptr ? panel->gameObject() : nullptr;
}

// The frame callback works to a fixed timetable (200, 230, 290, 300) and only notes what it sees
// in flags; the checks run once the loop has returned.
TEST(DevToolsRunTest, TheDeveloperBuildsPanelAndTuningWindow) {
  const fs::path dir = e2e::RunFolder("devtools");
  ASSERT_NO_FATAL_FAILURE(e2e::StartedDataFolder(dir));
  const engine::AppOptions options = e2e::RunOptions((dir / "data").string(), 60 * 20);
  AttachGameStart();
  // Both pictures go to the output folder, not the run's own, so they outlast the clean-up at the
  // end.
  const std::string panelPng = std::string(DORVELIN_RUN_OUTPUT_DIR) + "/DevCheatPanel.png";
  const std::string tuningPng = std::string(DORVELIN_RUN_OUTPUT_DIR) + "/DevTuningWindow.png";
  // The last two start false, so a developer run that stops before frame 230 or 290 fails its
  // checks.
  bool panelAtStart = false, hiddenAtStart = true, shownByKey = false, tuningOpened = false;
  const int code = engine::AppHost::Run(options, [&](float delta) {
    const int64_t frame = engine::AppHost::frameCount();
    if (frame == 70) engine::Input::InjectKeyPress(engine::KeyCode::Escape);  // the login calendar of a later start
    if (frame == 200) {
      panelAtStart = CheatManager::Instance() != nullptr;
      engine::GameObject* panel = Panel();
      // A missing panel counts as hidden, which lets this hold in a player's build too. It is read
      // before F1 is sent.
      hiddenAtStart = panel == nullptr || !panel->activeInHierarchy();
      if (kDevTools) engine::Input::InjectKeyPress(engine::KeyCode::F1);
    }
    engine::FrameLoop::Step(delta);
    // Looks after the step, 30 frames after F1 went in at 200. The state and picture are taken
    // before F1 is sent again.
    if (frame == 230 && kDevTools) {
      engine::GameObject* panel = Panel();
      shownByKey = panel != nullptr && panel->activeInHierarchy();
      engine::UiTestDriver::SaveScreenshot(panelPng);
      engine::Input::InjectKeyPress(engine::KeyCode::F1);
      engine::Input::InjectKeyPress(engine::KeyCode::F2);
    }
    if (frame == 290 && kDevTools) {
      tuningOpened = WindowUI::IsWindowOpened(WindowID::WindowID_SettingDebug);
      engine::UiTestDriver::SaveScreenshot(tuningPng);
    }
    // Not tied to kDevTools: a player's build also runs to frame 300, then quits.
    if (frame == 300) engine::Application::Quit();
  });
  EXPECT_EQ(code, 0);
  // Comparing with kDevTools checks both ways: a name missing from a developer build fails, and so
  // does one present in a player's.
  EXPECT_EQ(engine::ComponentTypes::Has("CheatManager"), kDevTools);
  EXPECT_EQ(engine::ComponentTypes::Has("CheatWindowUICtrl"), kDevTools);
  EXPECT_EQ(Registries::Game().windows.Has("SettingDebugMediator"), kDevTools);
  EXPECT_EQ(Registries::Game().windows.Has("TestMediator"), kDevTools);
  EXPECT_EQ(panelAtStart, kDevTools) << "the scene holds a cheat panel only in a developer build";
  EXPECT_TRUE(hiddenAtStart) << "the panel starts hidden";
  if (kDevTools) {
    EXPECT_TRUE(shownByKey) << "F1 shows the panel";
    EXPECT_TRUE(tuningOpened) << "F2 opens window 49";
    EXPECT_TRUE(fs::exists(panelPng));
    EXPECT_TRUE(fs::exists(tuningPng));
    std::cout << "pictures: " << panelPng << " " << tuningPng << "\n";
  }
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
