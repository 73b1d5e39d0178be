// The battle loading screen: the cover's timing (2 x anitime + 0.27 s), the pause returned before the
// second end action, the cameras and start-of-battle visuals by kind, and an opening without arguments.
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "src/screens/battle/BattleLoadUICtrl.h"
#include "src/ui/Facade.h"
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
