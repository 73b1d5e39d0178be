// The test scenes' frame-time readout: its label's height on a tall screen and its reading once the
// smoothed frame time has settled, drawn each frame while it is on.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScreenLabels.h"
#include "src/tools/testscenes/TestSceneComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiComponents.h"
#include "src/core/Registries.h"
#include "src/tools/RegisterTools.h"
#include "src/ui/RegisterUi.h"

namespace {

// The result is cut down, not rounded: 2% of 1920 is 38.4 and gives 38, 1280 gives 25 from 25.6,
// and 49 gives 0 from 0.98.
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
  // A count of 1 after 200 frames shows that labels don't pile up from frame to frame.
  EXPECT_EQ(engine::ScreenLabels::count(), 1u) << "one label a frame";
  fps->_isShowFps = false;
  engine::FrameLoop::Step(0.0167f);
  EXPECT_EQ(engine::ScreenLabels::count(), 0u);
  engine::Scene::Clear();
  // The label list is shared by the whole process, so it is emptied for the tests that follow.
  engine::ScreenLabels::Clear();
}

}  // namespace

namespace {

TEST(TestScenesTest, TheTestSceneLoadsWithItsComponents) {
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::RegisterSceneComponents();
  engine::RegisterUiComponents();
  // Both registrations are needed before instantiating: the scene mixes ordinary UI with the
  // tools' own components.
  Registries::Game().Fill({RegisterUi, RegisterTools});
  engine::GameObject* scene = engine::Resources::Instantiate("Scene/DevTestScene");
  ASSERT_NE(scene, nullptr);
  EXPECT_NE(scene->GetComponent<FPSDisplay>(), nullptr);
  EXPECT_EQ(scene->transform()->Find("Ping")->gameObject()->GetComponent<PingTest>()->IP, "127.0.0.1");
  SkillTest_Ctrl* skill = scene->transform()->Find("SkillTest")->gameObject()->GetComponent<SkillTest_Ctrl>();
  ASSERT_NE(skill, nullptr);
  ASSERT_TRUE(skill->mInput);
  // Setting the text is enough to update skillid; no end of editing is raised here, unlike in the
  // reward panel's test.
  skill->mInput->SetText("abc");
  EXPECT_EQ(skill->skillid, 0) << "letters ask for skill 0";
  skill->mInput->SetText("1001");
  EXPECT_EQ(skill->skillid, 1001);
  skill->OnButtonClick();  // no battle: nothing is taught, the field empties
  EXPECT_EQ(skill->mInput->text(), "");
  EXPECT_EQ(skill->skillid, 0);
  engine::Scene::Clear();
}

}  // namespace
