// The joystick held through the input and the event system, finger by finger over frames: radii from the
// tuning values (bad text takes the default, a knob wider than the base gives 0), drags by direction, the
// tap-only start, double taps by battle time, the take-over by a second finger and a hide during a drag.
#include "engine/assets/Resources.h"
#include "engine/base/Preferences.h"
#include "engine/ui/Canvas.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/core/GameNode.h"
#include "src/core/Updater.h"
#include "tests/screens/BattleScreensTestSupport.h"

namespace {

using engine::UiTestDriver;
using engine::Vector2;

class ScrollCircleTest : public BattleScreensTest {
 protected:
  void SetUp() override {
    BattleScreensTest::SetUp();
    Updater::GetUpdater();
    ScrollCircle::On_JoyTouchStart += [this](const JoyData& d) { events.push_back({'s', d}); };
    ScrollCircle::On_JoyTouching += [this](const JoyData& d) { events.push_back({'d', d}); };
    ScrollCircle::On_JoyTouchEnd += [this](const JoyData& d) { events.push_back({'e', d}); };
  }
  ScrollCircle* Joy() {
    engine::GameObject* o = engine::Resources::Instantiate("Game/UI/MoveJoy", GameNode::m_Joy());
    engine::Canvas::UpdateLayouts();
    return o ? o->GetComponent<ScrollCircle>() : nullptr;
  }
  std::string Kinds() const {
    std::string out;
    for (const auto& e : events) out += e.first;
    return out;
  }
  void Tap(int32_t finger, Vector2 at) {
    UiTestDriver::FingerDown(finger, at);
    UiTestDriver::Frames(1);
    UiTestDriver::FingerUp(finger, at);
    UiTestDriver::Frames(1);
  }
  void Drag(int32_t finger, Vector2 from, Vector2 delta) {
    UiTestDriver::FingerDown(finger, from);
    UiTestDriver::Frames(1);
    for (int i = 1; i <= 3; ++i) {
      UiTestDriver::FingerMove(finger, {from.x + delta.x * i / 3.0f, from.y + delta.y * i / 3.0f});
      UiTestDriver::Frames(1);
    }
  }
  const Vector2 kAt{360, 900};
  std::vector<std::pair<char, JoyData>> events;
};

TEST_F(ScrollCircleTest, RadiiComeFromTheTuningValues) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> prefs;
    float radius, small;
  } cases[] = {
      {"defaults", {}, 100, 60},
      {"all at 100", {{"JoyRadius", "100"}, {"JoyScaleBG", "100"}, {"JoyScaleTouch", "100"}}, 100, 60},
      {"text that does not parse", {{"JoyRadius", "abc"}, {"JoyScaleBG", "1x"}}, 100, 60},
      {"half a base", {{"JoyScaleBG", "50"}}, 50, 30},
      {"a knob wider than the base", {{"JoyScaleTouch", "300"}}, 100, 0},
  };
  for (const Case& c : cases) {
    engine::Preferences::DeleteAll();
    for (const auto& [key, value] : c.prefs) engine::Preferences::SetString(key, value);
    ScrollCircle* joy = Joy();
    ASSERT_NE(joy, nullptr) << c.name;
    EXPECT_FLOAT_EQ(joy->mRadius, c.radius) << c.name;
    EXPECT_FLOAT_EQ(joy->mRadiusSmall, c.small) << c.name;
    engine::Object::Destroy(joy->gameObject());
    UiTestDriver::Frames(1);
  }
  // With no room left for the knob a drag gives no direction at all, never the opposite one.
  engine::Preferences::SetString("JoyScaleTouch", "300");
  Joy();
  Drag(0, kAt, {150, 0});
  ASSERT_FALSE(events.empty());
  EXPECT_FLOAT_EQ(events.back().second.length, 0.0f);
  EXPECT_EQ(events.back().second.direction, engine::Vector3());
  UiTestDriver::FingerUp(0, {kAt.x + 150, kAt.y});
  UiTestDriver::Frames(1);
}

TEST_F(ScrollCircleTest, ADragGivesItsDirectionAngleAndLength) {
  struct Case {
    Vector2 delta;  // design pixels, y down
    engine::Vector3 direction;
    float angle;
  } cases[] = {
      {{150, 0}, {1, 0, 0}, 90},
      {{0, -150}, {0, 0, 1.23f}, 0},
      {{0, 150}, {0, 0, -1.23f}, 180},
      {{-150, 0}, {-1, 0, 0}, 270},
  };
  ScrollCircle* joy = Joy();
  ASSERT_NE(joy, nullptr);
  for (const Case& c : cases) {
    events.clear();
    Drag(0, kAt, c.delta);
    UiTestDriver::FingerUp(0, {kAt.x + c.delta.x, kAt.y + c.delta.y});
    UiTestDriver::Frames(1);
    ASSERT_GE(events.size(), 3u) << c.angle;
    EXPECT_EQ(Kinds().front(), 's');
    EXPECT_EQ(Kinds().back(), 'e');
    const JoyData& d = events[events.size() - 2].second;  // the last drag
    EXPECT_EQ(d.name, "MoveJoy");
    EXPECT_EQ(d.action, "Run");
    EXPECT_FLOAT_EQ(d.length, 60.0f) << c.angle;
    EXPECT_EQ(d.direction, c.direction) << c.angle;
    EXPECT_FLOAT_EQ(d.angle, c.angle);
    EXPECT_FLOAT_EQ(events.back().second.angle, c.angle);  // the release carries the last drag
    EXPECT_EQ(joy->child->transform()->localPosition(), joy->StartPos);
  }
}

TEST_F(ScrollCircleTest, ATapAloneStartsWithNoDirection) {
  Joy();
  UiTestDriver::FingerDown(0, kAt);
  UiTestDriver::Frames(1);
  ASSERT_EQ(Kinds(), "s");
  EXPECT_FLOAT_EQ(events[0].second.length, 0.0f);
  EXPECT_EQ(events[0].second.direction, engine::Vector3());
  EXPECT_FLOAT_EQ(events[0].second.angle, 90.0f);
  UiTestDriver::FingerUp(0, kAt);
  UiTestDriver::Frames(1);
  EXPECT_EQ(Kinds(), "se");
}

TEST_F(ScrollCircleTest, DoubleTapsCountByBattleTime) {
  BareHero();
  int doubles = 0;
  ScrollCircle::OnDoubleClick = [&doubles] { ++doubles; };
  struct Case {
    const char* name;
    int frames;  // between the taps, at 60 a second
    int taps;
    int doubles;
  } cases[] = {
      {"0.25 s apart: one double tap, the second tap is no first tap", 15, 3, 1},
      {"0.35 s apart: first taps only", 21, 3, 0},
  };
  for (const Case& c : cases) {
    ScrollCircle* joy = Joy();
    doubles = 0;
    events.clear();
    for (int i = 0; i < c.taps; ++i) {
      Tap(0, kAt);
      UiTestDriver::Frames(c.frames - 2);
    }
    EXPECT_EQ(doubles, c.doubles) << c.name;
    EXPECT_EQ(Kinds().find('s'), std::string::npos) << c.name;  // taps never start the joystick
    engine::Object::Destroy(joy->gameObject());
    UiTestDriver::Frames(30);
  }
  // A drag clears the pending tap: the next tap within the window is a first tap.
  Joy();
  doubles = 0;
  events.clear();
  Drag(0, kAt, {90, 0});
  UiTestDriver::FingerUp(0, {kAt.x + 90, kAt.y});
  UiTestDriver::Frames(1);
  EXPECT_EQ(Kinds().front(), 's');  // it started at the first drag
  Tap(0, kAt);
  EXPECT_EQ(doubles, 0);
}

TEST_F(ScrollCircleTest, ASecondFingerTakesOverAndAHideSendsNoEnd) {
  ScrollCircle* joy = Joy();
  Drag(0, kAt, {90, 0});
  UiTestDriver::FingerDown(1, {200, 1000});
  UiTestDriver::Frames(1);
  EXPECT_EQ(joy->mTouchID, 1);
  events.clear();
  UiTestDriver::FingerMove(0, {kAt.x + 150, kAt.y});
  UiTestDriver::Frames(1);
  UiTestDriver::FingerUp(0, {kAt.x + 150, kAt.y});
  UiTestDriver::Frames(1);
  EXPECT_EQ(Kinds(), "");  // the first finger is ignored
  UiTestDriver::FingerMove(1, {200, 800});
  UiTestDriver::Frames(1);
  UiTestDriver::FingerMove(1, {200, 850});
  UiTestDriver::Frames(1);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().first, 'd');
  EXPECT_FLOAT_EQ(events.back().second.angle, 0.0f);
  // Hidden during the drag: no end now, none at the release.
  events.clear();
  joy->gameObject()->SetActive(false);
  UiTestDriver::FingerUp(1, {200, 850});
  UiTestDriver::Frames(2);
  EXPECT_EQ(Kinds(), "");
  EXPECT_TRUE(joy->isDisable);
}

}  // namespace
