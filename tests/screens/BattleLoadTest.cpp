// The battle loading screen: the cover's timing (2 x anitime + 0.27 s), the pause returned before the
// second end action, the cameras and start-of-battle visuals by kind, the taps it stops and those it lets
// through as it lifts, and an opening without arguments.
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/GameLogic.h"
#include "src/screens/battle/BattleLoadUICtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/BattleScreensTestSupport.h"

namespace {

class BattleLoadTest : public BattleScreensTest {
 protected:
  void SetUp() override {
    BattleScreensTest::SetUp();
    engine::GameObject* rig = engine::GameObject::Create("CameraControlM");
    engine::GameObject* child = engine::GameObject::Create("Child", rig->transform());
    camera = engine::GameObject::Create("Camera", child->transform());
    uiCamera = engine::GameObject::Create("UICamera", child->transform());
  }
  float Now() const { return static_cast<float>(frames) / 60.0f; }
  // Steps frame by frame, noting each frame's time, until the window has closed or the time is up.
  void RunUntilClosed(float limit) {
    while (WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad) && Now() < limit) {
      engine::UiTestDriver::Frames(1);
      ++frames;
      if (!camera->activeSelf()) camerasOff = true;
    }
  }
  engine::GameObject* camera = nullptr;
  engine::GameObject* uiCamera = nullptr;
  int frames = 0;
  bool camerasOff = false;
};

TEST_F(BattleLoadTest, TheCoverRunsItsActionsOnTimeAndReturnsThePauseFirst) {
  struct Case {
    BattleLoadProxy::LoadingType type;
    bool visuals;
  } cases[] = {{BattleLoadProxy::LoadingType::eFirstBattle, true}, {BattleLoadProxy::LoadingType::eMiss, false}};
  for (const Case& c : cases) {
    frames = 0;
    camerasOff = false;
    float loading = -1, end1 = -1, end2 = -1;
    bool pausedAtLoading = false, pausedAtEnd2 = true;
    WindowUI::ShowLoading([&] { loading = Now(); pausedAtLoading = GameLogic::Paused(); },
                          [&] { end1 = Now(); },
                          [&] { end2 = Now(); pausedAtEnd2 = GameLogic::Paused(); }, c.type);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad));
    EXPECT_TRUE(GameLogic::Paused());
    auto* ctrl = engine::UiTestDriver::Find("UIRoot/FrontMask/BattleLoadUIPanel/offset")->GetComponent<BattleLoadUICtrl>();
    ASSERT_NE(ctrl, nullptr);
    const float anitime = ctrl->anitime;
    ASSERT_GT(anitime, 0.0f);
    EXPECT_EQ(ctrl->loadingparent->activeSelf(), c.visuals);
    RunUntilClosed(5.0f);
    const float tick = 1.0f / 60.0f + 1e-3f;
    EXPECT_NEAR(loading, anitime + 0.01f, tick);
    EXPECT_NEAR(end1, anitime + 0.24f, tick);
    EXPECT_NEAR(end2, 2 * anitime + 0.27f, tick);
    EXPECT_NEAR(Now(), 2 * anitime + 0.27f, tick);  // closed at the second end action
    EXPECT_TRUE(pausedAtLoading);
    EXPECT_FALSE(pausedAtEnd2);
    EXPECT_FALSE(GameLogic::Paused());
    EXPECT_EQ(camerasOff, c.visuals);
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_EQ(ctrl->Text_Content->text(), "Loading...");
  }
}

// While it covers, the cover takes every tap; from the moment it starts to lift (the game plays on and the
// screen below shows through) a tap reaches what is below it, as a player who taps at once expects.
TEST_F(BattleLoadTest, ATapReachesTheScreenBelowOnceTheCoverLifts) {
  engine::GameObject* below = engine::GameObject::Create("Below", engine::UiTestDriver::Find("UIRoot")->transform());
  auto* rect = below->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  below->AddComponent<engine::Image>();
  int clicks = 0;
  below->AddComponent<engine::Button>()->onClick.Add([&] { ++clicks; });
  below->transform()->SetAsFirstSibling();  // under every window layer
  const engine::Vector2 centre(360.0f, 640.0f);
  auto tap = [&] {
    engine::UiTestDriver::FingerDown(1, centre);
    engine::UiTestDriver::Frames(1);
    engine::UiTestDriver::FingerUp(1, centre);
    engine::UiTestDriver::Frames(1);
    frames += 2;
  };
  tap();
  ASSERT_EQ(clicks, 1) << "the button takes a tap without the cover";
  bool lifting = false;
  WindowUI::ShowLoading(nullptr, [&] { lifting = true; }, nullptr, BattleLoadProxy::LoadingType::eMiss);
  engine::UiTestDriver::Frames(20);
  tap();
  EXPECT_EQ(clicks, 1) << "a tap while the cover covers stops at the cover";
  while (!lifting && Now() < 5.0f) {
    engine::UiTestDriver::Frames(1);
    ++frames;
  }
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad)) << "still fading";
  tap();
  EXPECT_EQ(clicks, 2) << "the first tap after the cover began to lift";
  RunUntilClosed(5.0f);
  engine::Object::Destroy(below);
}

TEST_F(BattleLoadTest, WithoutActionsItStillCoversAndWithoutArgumentsItReportsAndPausesNothing) {
  WindowUI::ShowLoading(nullptr, nullptr, nullptr, BattleLoadProxy::LoadingType::eMiss);
  EXPECT_TRUE(GameLogic::Paused());
  RunUntilClosed(5.0f);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad));
  EXPECT_FALSE(GameLogic::Paused());

  std::vector<std::string> lines;
  const int sink = engine::Log::AddSink([&lines](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  Facade::Instance().RemoveProxy(BattleLoadProxy::NAME);
  WindowUI::ShowWindow(WindowID::WindowID_BattleLoad);
  engine::Log::RemoveSink(sink);
  EXPECT_FALSE(GameLogic::Paused());
  bool reported = false;
  for (const std::string& l : lines) reported |= l.find("BattleLoadMediator.Proxy is null") != std::string::npos;
  EXPECT_TRUE(reported);
  WindowUI::CloseWindow(WindowID::WindowID_BattleLoad);
}

}  // namespace
