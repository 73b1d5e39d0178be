// The test scenes' frame-time readout: its label's height on a tall screen and its reading once the
// smoothed frame time has settled, drawn each frame while it is on.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScreenLabels.h"
#include "src/tools/testscenes/TestSceneComponents.h"

namespace {

TEST(TestScenesTest, TheFrameRateLabelIsTwoPercentOfTheScreenHigh) {
  struct Case {
    int32_t screen, label;
  } cases[] = {{1920, 38}, {1280, 25}, {49, 0}};
  for (const Case& c : cases) EXPECT_EQ(FPSDisplay::LabelHeight(c.screen), c.label) << c.screen;
}

TEST(TestScenesTest, ASteadyFrameTimeSettlesToItsReading) {
  engine::FrameLoop::ResetForTest();
  FPSDisplay* fps = engine::GameObject::Create("FPS")->AddComponent<FPSDisplay>();
  for (int i = 0; i < 200; ++i) engine::FrameLoop::Step(0.0167f);
  EXPECT_EQ(FPSDisplay::Reading(fps->deltaTime), "16.7 ms (60 fps)");
  EXPECT_EQ(engine::ScreenLabels::count(), 1u) << "one label a frame";
  fps->_isShowFps = false;
  engine::FrameLoop::Step(0.0167f);
  EXPECT_EQ(engine::ScreenLabels::count(), 0u);
  engine::Scene::Clear();
  engine::ScreenLabels::Clear();
}

}  // namespace
