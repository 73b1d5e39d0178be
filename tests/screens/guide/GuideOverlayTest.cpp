// The guide overlay: where it puts the arrow, the container and the ring for a target, the one copy of
// the newest target, taps through the hole, the effect following a moving control, and the floor arrow.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/TextMesh.h"
#include "src/screens/main/GuideArrowCtrl.h"
#include "src/ui/UiTexts.h"
#include "tests/screens/guide/GuideTestEnv.h"

namespace {

using engine::UiTestDriver;

class GuideOverlayTest : public GuideTest {};

TEST_F(GuideOverlayTest, TheArrowContainerAndRingFollowTheTargetsLargerSide) {
  struct Case {
    float w, h;
    float arrowY;
    float ringFactor;  // of the authored size
  };
  const Case cases[] = {{200, 200, 100, 1.0f}, {400, 100, 200, 2.0f}, {60, 90, 45, 0.45f}};
  GuideOneCtrl* overlay = GuideOneCtrl::Create(nullptr);
  ASSERT_NE(overlay, nullptr);
  const float authored = overlay->ringStartSize;
  for (const Case& c : cases) {
    engine::RectTransform* target = Control("Target", c.w, c.h, 50, -300);
    overlay->Init(target);
    EXPECT_EQ(overlay->arrow->anchoredPosition(), engine::Vector2(0, c.arrowY)) << c.w << "x" << c.h;
    EXPECT_EQ(overlay->container->sizeDelta(), engine::Vector2(c.w, c.h));
    EXPECT_EQ(overlay->container->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(overlay->ring->startSize, authored * c.ringFactor);
    EXPECT_EQ(overlay->effect->position(), target->position());
  }
}

TEST_F(GuideOverlayTest, InitTwiceLeavesOneCopyOfTheNewestTargetThatTakesNoTaps) {
  engine::RectTransform* first = Control("First", 100, 100, -200, 0);
  engine::RectTransform* second = Control("Second", 160, 90, 150, 300);
  int32_t pressed = 0;
  second->gameObject()->AddComponent<engine::Button>()->onClick.Add([&pressed] { ++pressed; });
  GuideOneCtrl* overlay = GuideOneCtrl::Create(first);
  overlay->Init(second);
  UiTestDriver::Frames(1);
  ASSERT_EQ(overlay->FakeParent->childCount(), 1);
  auto* copy = overlay->FakeParent->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_EQ(copy->sizeDelta(), second->sizeDelta());
  // The copy sits over the control but the tap falls through it and the hole to the control itself.
  EXPECT_NEAR(copy->position().x, second->position().x, 0.5f);
  EXPECT_NEAR(copy->position().y, second->position().y, 0.5f);
  EXPECT_TRUE(UiTestDriver::Click(PathOf(second->gameObject())));
  EXPECT_EQ(pressed, 1);
  // Outside the hole the dim takes the tap.
  EXPECT_FALSE(UiTestDriver::Click(PathOf(first->gameObject())));
}

TEST_F(GuideOverlayTest, TheEffectFollowsAMovingTarget) {
  engine::RectTransform* target = Control("Moving", 120, 120);
  GuideOneCtrl* overlay = GuideOneCtrl::Create(target);
  target->SetAnchoredPosition({-100, 250});
  UiTestDriver::Frames(1);
  EXPECT_EQ(overlay->effect->position(), target->position());
}

TEST_F(GuideOverlayTest, TheFloorArrowHidesWithinFiveUnitsAndShowsBeyondSix) {
  engine::GameObject* sign = engine::Resources::Instantiate("Game/Map/Guide/Guide4", nullptr);
  ASSERT_NE(sign, nullptr);
  UiTestDriver::Frames(1);
  auto* arrow = sign->GetComponentInChildren<GuideArrowCtrl>();
  ASSERT_NE(arrow, nullptr);
  ASSERT_TRUE(arrow->ani);
  const engine::Vector3 at = arrow->pos;
  // (distance, shown after, clip playing)
  struct Step {
    float d;
    bool shown;
    const char* clip;
  };
  const Step steps[] = {{8.0f, true, ""},    {5.5f, true, ""},    {4.9f, false, "guidearrow_miss"},
                        {3.0f, false, "guidearrow_miss"}, {5.9f, false, "guidearrow_miss"},
                        {6.1f, true, "guidearrow_show"},  {5.5f, true, "guidearrow_show"}};
  int32_t changes = 0;
  bool last = arrow->bShow;
  for (const Step& s : steps) {
    arrow->UpdateHero({at.x + s.d, at.y, at.z});
    EXPECT_EQ(arrow->bShow, s.shown) << s.d;
    if (*s.clip != 0) { EXPECT_TRUE(arrow->ani->IsPlaying(s.clip)) << s.d; }
    changes += arrow->bShow != last;
    last = arrow->bShow;
  }
  EXPECT_EQ(changes, 2);
  // Outside a battle (no hero) a frame keeps the state.
  UiTestDriver::Frames(2);
  EXPECT_TRUE(arrow->bShow);
}

// A picture of the guide run's last room sign on a room floor, with its arrow towards the door.
TEST_F(GuideOverlayTest, TheSignsLieOnTheRoomFloor) {
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->gameObject()->SetTag("MainCamera");
  camera->SetOrthographicSize(14.0f);
  engine::GameObject* room = engine::Resources::Instantiate("Game/Map/Map010101", nullptr);
  ASSERT_NE(room, nullptr);
  for (int32_t index : {1, 4}) {
    engine::GameObject* sign = GuideManager::GetGuideObj(index);
    ASSERT_NE(sign, nullptr);
    sign->transform()->SetParent(room->transform(), false);
    UiTestDriver::Frames(1);
    auto* text = sign->transform()->Find("text_content")->gameObject()->GetComponent<engine::TextMesh>();
    EXPECT_EQ(text->text, UiTexts::Get("新手引导_" + std::to_string(index)));
    Shot("guide_sign_" + std::to_string(index));
    engine::Object::Destroy(sign);
  }
}

}  // namespace
