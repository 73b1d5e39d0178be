// The on-screen stick: one finger owns it while other fingers press buttons, drags give a direction,
// a clamped length and an angle, a button's finger never takes it, double taps, keys, and Hold for
// tests and autoplay.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiTestDriver.h"
#include "../ui/UiTestSupport.h"
#include "WorldTestSupport.h"

namespace {

using engine::Joystick;
using engine::JoystickData;
using engine::UiTestDriver;
using engine::Vector2;

// A canvas with the stick over the lower half of the screen and a button inside that area.
class JoystickTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::RectTransform* canvas = uitest::MakeCanvas();
    engine::RectTransform* area =
        uitest::MakeRect("Joy", canvas, {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    stick = area->gameObject()->AddComponent<Joystick>();
    stick->radius = 100.0f;
    stick->onBegin += [this](const JoystickData& d) { log.push_back({'B', d}); };
    stick->onDrag += [this](const JoystickData& d) { log.push_back({'D', d}); };
    stick->onEnd += [this](const JoystickData& d) { log.push_back({'E', d}); };
    stick->onDoubleTap += [this] { ++doubleTaps; };
    engine::RectTransform* button =
        uitest::MakeRect("Skill", canvas, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {120, 120});
    button->gameObject()->AddComponent<engine::Image>();
    button->gameObject()->AddComponent<engine::Button>()->onClick += [this] { ++clicks; };
    engine::Canvas::UpdateLayouts();
  }

  struct Entry {
    char kind;
    JoystickData data;
  };
  Joystick* stick = nullptr;
  std::vector<Entry> log;
  int clicks = 0;
  int doubleTaps = 0;
};

TEST_F(JoystickTest, OneFingerHoldsTheStickWhileASecondFingerTapsAButton) {
  UiTestDriver::FingerDown(0, {200, 1000});
  UiTestDriver::Frames(1);
  ASSERT_TRUE(stick->held());
  EXPECT_EQ(stick->owner(), 0);
  UiTestDriver::FingerMove(0, {200, 900});  // straight up
  UiTestDriver::Frames(1);

  // The second finger presses the button in the stick's area; the stick stays with the first.
  EXPECT_TRUE(UiTestDriver::Click("Canvas/Skill", 3, 1));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stick->owner(), 0);
  // A third finger on the open area does not take the stick either.
  UiTestDriver::FingerDown(2, {100, 1200});
  UiTestDriver::Frames(1);
  UiTestDriver::FingerMove(2, {400, 1200});
  UiTestDriver::Frames(1);
  UiTestDriver::FingerUp(2, {400, 1200});
  UiTestDriver::Frames(1);
  EXPECT_EQ(stick->owner(), 0);

  UiTestDriver::FingerMove(0, {350, 1000});  // far to the right: clamped to the radius
  UiTestDriver::Frames(1);
  EXPECT_NEAR(stick->data().direction.x, 1.0f, 1e-5f);
  EXPECT_NEAR(stick->data().length, 100.0f, 1e-4f);
  EXPECT_NEAR(stick->data().angle, 90.0f, 1e-4f);
  UiTestDriver::FingerUp(0, {350, 1000});
  UiTestDriver::Frames(1);
  EXPECT_FALSE(stick->held());

  std::string kinds;
  for (const Entry& e : log) kinds += e.kind;
  EXPECT_EQ(kinds, "BDDE");
  EXPECT_EQ(log[1].data.angle, 0.0f);
  EXPECT_NEAR(log[1].data.length, 100.0f, 1e-4f);
  EXPECT_EQ(log[1].data.direction, Vector2(0.0f, 1.0f));
  EXPECT_EQ(log[3].data.fingerId, 0);
}

TEST_F(JoystickTest, DragsGiveDirectionLengthAndAngle) {
  struct Case {
    Vector2 move;  // design pixels (y down)
    Vector2 direction;
    float length, angle;
  };
  const Case cases[] = {
      {{0, -40}, {0, 1}, 40, 0},     {{60, 0}, {1, 0}, 60, 90},     {{0, 30}, {0, -1}, 30, 180},
      {{-30, 0}, {-1, 0}, 30, 270},  {{300, -300}, {0.70710678f, 0.70710678f}, 100, 45},
  };
  for (const Case& c : cases) {
    log.clear();
    UiTestDriver::FingerDown(0, {360, 1000});
    UiTestDriver::Frames(1);
    UiTestDriver::FingerMove(0, Vector2(360, 1000) + c.move);
    UiTestDriver::Frames(1);
    const JoystickData& d = stick->data();
    EXPECT_NEAR(d.direction.x, c.direction.x, 1e-4f);
    EXPECT_NEAR(d.direction.y, c.direction.y, 1e-4f);
    EXPECT_NEAR(d.length, c.length, 1e-3f);
    EXPECT_NEAR(d.angle, c.angle, 1e-3f);
    UiTestDriver::FingerUp(0, Vector2(360, 1000) + c.move);
    UiTestDriver::Frames(1);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].data.length, 0.0f);  // a begin before any drag
  }
}

TEST_F(JoystickTest, AFingerThatCameDownOnAButtonOrOutsideNeverTakesTheStick) {
  std::optional<Vector2> button = UiTestDriver::PointOf("Canvas/Skill");
  ASSERT_TRUE(button);
  UiTestDriver::FingerDown(0, *button);
  UiTestDriver::Frames(1);
  UiTestDriver::FingerMove(0, *button - Vector2(200, 0));  // dragging off the button into the open area
  UiTestDriver::Frames(1);
  EXPECT_FALSE(stick->held());
  UiTestDriver::FingerUp(0, *button - Vector2(200, 0));
  UiTestDriver::FingerDown(1, {360, 200});  // the upper half: not the stick's area
  UiTestDriver::Frames(2);
  EXPECT_FALSE(stick->held());
  EXPECT_TRUE(log.empty());
}

TEST_F(JoystickTest, TwoDownsWithinTheWindowAreADoubleTapAndAThirdStartsAgain) {
  stick->doubleTapTime = 0.3f;
  auto tap = [] {
    UiTestDriver::FingerDown(0, {300, 1000});
    UiTestDriver::Frames(1);
    UiTestDriver::FingerUp(0, {300, 1000});
    UiTestDriver::Frames(1);
  };
  tap();
  UiTestDriver::Frames(10);
  tap();  // about 0.2 s after the first
  EXPECT_EQ(doubleTaps, 1);
  UiTestDriver::Frames(2);
  tap();  // a first tap again: the double tap used the earlier one
  EXPECT_EQ(doubleTaps, 1);
  UiTestDriver::Frames(30);
  tap();  // 0.5 s later: too slow
  EXPECT_EQ(doubleTaps, 1);
}

TEST_F(JoystickTest, KeysDriveItAtFullLengthAndHoldDrivesItFromCode) {
  engine::Input::KeyDown(engine::KeyCode::D);
  engine::Input::KeyDown(engine::KeyCode::UpArrow);
  UiTestDriver::Frames(1);
  ASSERT_EQ(stick->owner(), Joystick::kKeys);
  EXPECT_NEAR(stick->data().angle, 45.0f, 1e-3f);
  EXPECT_NEAR(stick->data().length, 100.0f, 1e-3f);
  engine::Input::KeyUp(engine::KeyCode::D);
  engine::Input::KeyUp(engine::KeyCode::UpArrow);
  UiTestDriver::Frames(1);
  EXPECT_FALSE(stick->held());

  log.clear();
  stick->Hold(180.0f, 250.0f);
  UiTestDriver::Frames(5);  // held across frames; fingers and keys change nothing
  engine::Input::KeyDown(engine::KeyCode::A);
  UiTestDriver::Frames(1);
  EXPECT_EQ(stick->owner(), Joystick::kScript);
  EXPECT_NEAR(stick->data().direction.y, -1.0f, 1e-5f);
  EXPECT_NEAR(stick->data().length, 100.0f, 1e-4f);
  stick->Hold(270.0f, 50.0f);
  stick->Release();
  std::string kinds;
  for (const Entry& e : log) kinds += e.kind;
  EXPECT_EQ(kinds, "BDDE");
  EXPECT_NEAR(log[2].data.direction.x, -1.0f, 1e-5f);
  stick->Release();  // nothing more
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(JoystickTest, HidingTheStickMidDragSendsNoEnd) {
  UiTestDriver::FingerDown(0, {300, 1000});
  UiTestDriver::Frames(1);
  stick->gameObject()->SetActive(false);
  UiTestDriver::FingerUp(0, {300, 1000});
  UiTestDriver::Frames(2);
  stick->gameObject()->SetActive(true);
  UiTestDriver::Frames(1);
  EXPECT_FALSE(stick->held());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, 'B');
}

}  // namespace
