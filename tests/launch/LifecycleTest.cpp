/*
 * Runs the launch and lifecycle code by hand: play time is counted by calling the launcher
 * directly, while pause, resume and end of frame are driven through the frame loop. The fixture
 * puts bare windows in place of three real mediators and backs the UiLinks game state with a
 * static integer, so windows open and battles seem to run without their real content. Results are
 * read back from Preferences, the captured log lines, the window list and counters in callbacks. A
 * new ApplicationEvent swallows its first pause call, so a test that needs a real pause or resume
 * has to send one call beforehand.
 */
#include <gtest/gtest.h>

#include "engine/base/ClassRegistry.h"
#include "engine/base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/hub/HoldManager.h"
#include "src/launch/ApplicationEvent.h"
#include "src/launch/GameLauncher.h"
#include "src/save/LocalPrefsMgr.h"
#include "src/ui/Facade.h"
#include "src/ui/Mediator.h"
#include "src/ui/Notification.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowMediator.h"
#include "src/ui/WindowUI.h"
#include "tests/launch/LaunchTestSupport.h"

namespace {

// A window with a view of its own and nothing else, under the names the tests open.
class PlainWindow : public WindowMediator {
 public:
  explicit PlainWindow(const char* name) : WindowMediator(name, "MaskUIPanel") {}

 protected:
  void OnLanguageChange() override {}
};
// The registry override is given only a type and a key and no constructor arguments, so the type
// itself has to carry the window's name.
template <const char* Name>
class Named : public PlainWindow {
 public:
  Named() : PlainWindow(Name) {}
};
// Named arrays rather than literals, because a string literal can't be a template argument for a
// const char* parameter.
constexpr char kMain[] = "MainModuleMediator";
constexpr char kPause[] = "PauseModuleMediator";
constexpr char kShop[] = "ShopMediator";

// Hears "MainUI_UpdatePage".
class PageListener : public Mediator {
 public:
  PageListener() : Mediator("PageListener") {}
  std::vector<std::string> ListNotificationInterests() override { return {"MainUI_UpdatePage"}; }
  // Only one name is listed as an interest, so the count alone tells how often the page update was
  // sent.
  void HandleNotification(const Notification&) override { ++heard; }
  int heard = 0;
};

class LifecycleTest : public LaunchTest {
 protected:
  // The overrides come after the base set-up, which fills the game registries through RegisterUi.
  void SetUp() override {
    LaunchTest::SetUp();
    auto& registry = engine::ClassRegistry<WindowMediator>::Instance();
    fakes.push_back(registry.Override<Named<kMain>>(kMain));
    fakes.push_back(registry.Override<Named<kPause>>(kPause));
    fakes.push_back(registry.Override<Named<kShop>>(kShop));
    game_ = 0;
    // The state is static, so neither lambda captures anything and neither holds a pointer to this
    // fixture.
    UiLinks::Get().GetGameState = [] { return game_; };
    UiLinks::Get().SetGameState = [](int32_t s) { game_ = s; };
  }
  // The overrides are dropped after the base tear-down, so the bare windows are still the
  // registered ones while the hub is being taken apart.
  void TearDown() override {
    LaunchTest::TearDown();
    fakes.clear();
  }
  static inline int32_t game_ = 0;
  std::vector<std::unique_ptr<engine::ClassRegistry<WindowMediator>::ScopedOverride>> fakes;
};

// The stored value is a decimal string in milliseconds: kNow is written as "1797415200000".
void SetServerSeconds(int64_t seconds) {
  engine::Preferences::SetString("ServerTimestamp", std::to_string(seconds * 1000));
}

// A call with false marks the start of a span and one with true closes it, both read from the
// stored server time. Only whole minutes are added to the stored total.
TEST_F(LifecycleTest, PlayTimeAddsWholeMinutesAndSendsTheConversionOnce) {
  auto* launcher = engine::GameObject::Create("GameLauncher")->AddComponent<GameLauncher>();
  struct Case {
    const char* what;
    bool newInstall;  // no minutes stored and the conversion never sent
    int64_t span;     // server seconds from the resume to the pause
    int32_t total;
    int conversions;  // events sent so far
  };
  // The rows depend on their order, as each total carries on from the row before: 25 + 10 = 35,
  // then a new start with 1199 / 60 = 19, then 19 + 1 = 20. The conversions are counted over the
  // log of the whole test, so the second install brings the count to 2, not back to 1.
  const Case cases[] = {
      {"25 minutes in one span: 25, the event", true, 1500, 25, 1},
      {"a later pause: no second event", false, 600, 35, 1},
      {"another install, 19 minutes 59 s: 19, no event yet", true, 1199, 19, 1},
      {"then 1 more minute: 20, the event", false, 60, 20, 2},
      {"59 s add nothing", false, 59, 20, 2},
      {"server time moved back: nothing taken away", false, -600, 20, 2},
  };
  int64_t t = kNow;
  for (const Case& c : cases) {
    if (c.newInstall) {
      // Both keys go together: without the minutes the total restarts at 0, and without the flag
      // the event may be sent again.
      engine::Preferences::DeleteKey("app_play_time");
      engine::Preferences::DeleteKey("trigger_play_time_20");
    }
    SetServerSeconds(t);
    launcher->CountPlayTime(false);
    SetServerSeconds(t + c.span);
    launcher->CountPlayTime(true);
    EXPECT_EQ(engine::Preferences::GetInt("app_play_time", 0), c.total) << c.what;
    EXPECT_EQ(Count("analytics play_20_minutes"), c.conversions) << c.what;
    // An hour is longer than any span here, so each resume lies after the pause before it. The gap
    // must not count: between the first two rows it is 3600 - 1500 = 2100 s, which would add 35
    // minutes.
    t += 3600;
  }
  EXPECT_EQ(engine::Preferences::GetInt("trigger_play_time_20", 0), 1);
}

TEST_F(LifecycleTest, PlayTimeWaitsForTheServerClock) {
  auto* launcher = engine::GameObject::Create("GameLauncher")->AddComponent<GameLauncher>();
  // No server time is stored yet, so this resume leaves no start, and the hour on the wall clock
  // counts for nothing. The key must stay absent, not just hold 0.
  launcher->CountPlayTime(false);
  engine::WallClock::AdvanceMs(3600 * 1000);
  launcher->CountPlayTime(true);
  EXPECT_FALSE(engine::Preferences::HasKey("app_play_time"));
  // The server time arrives between a resume and a pause: that pause has no start to count from.
  SetServerSeconds(kNow);
  launcher->CountPlayTime(true);
  EXPECT_FALSE(engine::Preferences::HasKey("app_play_time"));
}

TEST_F(LifecycleTest, TheFirstPauseCallIsSwallowedTheNextFlushesAndEnds) {
  engine::GameObject::Create("ApplicationEvent")->AddComponent<ApplicationEvent>();
  std::vector<bool> raised;
  ApplicationEvent::OnAppPause += [&](bool p) { raised.push_back(p); };
  LocalPrefsMgr::Instance().gametime.value = 7;
  engine::FrameLoop::SendApplicationPause(false);
  // The first call raises no event, and isPause still reads true after it.
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(ApplicationEvent::Instance()->isPause);
  engine::FrameLoop::SendApplicationPause(true);
  // Exactly one entry: the swallowed call left nothing behind that is raised later.
  EXPECT_EQ(raised, std::vector<bool>{true});
  EXPECT_EQ(Count("analytics app_end"), 1);
  EXPECT_TRUE(ApplicationEvent::Instance()->isPause);
}

TEST_F(LifecycleTest, ResumeInABattleOpensPauseUnlessDefenceOrPausedOrOpen) {
  engine::GameObject* o = engine::GameObject::Create("Hub");
  o->AddComponent<HoldManager>();
  o->AddComponent<ApplicationEvent>();
  engine::FrameLoop::SendApplicationPause(false);  // the swallowed first call
  struct Case {
    const char* what;
    int32_t mode;
    bool paused;
    bool opens;
  };
  const Case cases[] = {
      {"chapter battle", static_cast<int32_t>(GameMode::eChapter), false, true},
      {"defence match", static_cast<int32_t>(GameMode::eMatchDefenceTime), false, false},
      {"game paused", static_cast<int32_t>(GameMode::eChapter), true, false},
  };
  GameLogic::SetInGame(true);
  game_ = 1;
  for (const Case& c : cases) {
    // Closes the window an earlier row opened. Otherwise the one from the chapter battle would
    // still be open in the defence row and look like a wrong opening.
    WindowUI::CloseWindow(WindowID::WindowID_Pause);
    GameLogic::Hold()->BattleData()->mMode = c.mode;
    if (c.paused) GameLogic::SetPause(true);
    engine::FrameLoop::SendApplicationPause(true);
    engine::FrameLoop::SendApplicationPause(false);
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_Pause), c.opens) << c.what;
    // The pause is lifted again so that the resume after the loop runs in an unpaused game.
    if (c.paused) GameLogic::SetPause(false);
  }
  // Open already: stays the one window.
  engine::FrameLoop::SendApplicationPause(true);
  engine::FrameLoop::SendApplicationPause(false);
  EXPECT_EQ(WindowUI::AllList().size(), 1u);
  // The in-game flag is static too, so it is put back for the tests that follow.
  GameLogic::SetInGame(false);
  game_ = 0;
}

TEST_F(LifecycleTest, MainLeftAloneRaisesOnlyMainAtTheEndOfThatFrame) {
  engine::GameObject::Create("ApplicationEvent")->AddComponent<ApplicationEvent>();
  auto listener = std::make_shared<PageListener>();
  Facade::Instance().RegisterMediator(listener);
  int onlyMain = 0;
  ApplicationEvent::OnOnlyMain += [&] { ++onlyMain; };
  WindowUI::ShowWindow(WindowID::WindowID_Main);
  WindowUI::ShowWindow(WindowID::WindowID_Shop);
  // Two windows are open at the end of this frame, so Main isn't alone and nothing is raised.
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(onlyMain, 0);
  WindowUI::CloseWindow(WindowID::WindowID_Shop);
  EXPECT_EQ(onlyMain, 0);  // not before the end of the frame
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(onlyMain, 1);
  // The callback and the notification go out together, once each.
  EXPECT_EQ(listener->heard, 1);
  // Main is still alone here, but the signal belongs to the closing of a window and doesn't repeat
  // each frame.
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(onlyMain, 1);
  // Another window opened in the same frame cancels the check.
  WindowUI::ShowWindow(WindowID::WindowID_Shop);
  WindowUI::CloseWindow(WindowID::WindowID_Shop);
  WindowUI::ShowWindow(WindowID::WindowID_Shop);
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(onlyMain, 1);
  EXPECT_EQ(listener->heard, 1);
  // The facade is a singleton, so the listener is taken out by the name it was constructed with.
  Facade::Instance().RemoveMediator("PageListener");
}

TEST_F(LifecycleTest, BackKeyClosesAPopUpOverMainAndNeverQuitsThere) {
  auto* launcher = engine::GameObject::Create("GameLauncher")->AddComponent<GameLauncher>();
  WindowUI::ShowWindow(WindowID::WindowID_Main);
  WindowUI::ShowWindow(WindowID::WindowID_Shop);
  // The first press closes the shop and nothing more; only the second one reaches Main.
  launcher->OnBackKey();
  launcher->OnBackKey();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Shop));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Main));
  // The second press found Main alone: the hint, at game time 0 (no quit from a start value of 0).
  EXPECT_EQ(Count("press again to quit"), 1);
  EXPECT_FALSE(engine::FrameLoop::QuitRequested());
  // No frame is stepped between the presses, so this one comes at the same game time as the hint
  // and counts as its confirmation.
  launcher->OnBackKey();
  EXPECT_TRUE(engine::FrameLoop::QuitRequested());
}

}  // namespace
