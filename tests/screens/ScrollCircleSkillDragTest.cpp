// While a hero active skill listens for double taps, the stick starts on the first drag instead of at
// the touch: that drag still steers from where the finger came down.
#include "tests/screens/BattleScreensTestSupport.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/core/GameNode.h"
#include "src/core/Updater.h"

namespace {

using engine::UiTestDriver;
using engine::Vector2;

class ScrollCircleSkillDragTest : public BattleScreensTest {
 protected:
  void SetUp() override {
    BattleScreensTest::SetUp();
    Updater::GetUpdater();
    ScrollCircle::On_JoyTouching += [this](const JoyData& d) { drags.push_back(d); };
  }
  void TearDown() override {
    ScrollCircle::OnDoubleClick = nullptr;
    BattleScreensTest::TearDown();
  }
  std::vector<JoyData> drags;
};

TEST_F(ScrollCircleSkillDragTest, OneLongFirstDragSteersFromTheTouchDown) {
  BareHero();
  ScrollCircle::OnDoubleClick = [] {};
  engine::Resources::Instantiate("Game/UI/MoveJoy", GameNode::m_Joy());
  engine::Canvas::UpdateLayouts();
  const Vector2 at{360, 900};
  struct Case {
    Vector2 to;
    engine::Vector3 direction;
  };
  for (const Case& c : {Case{{510, 900}, {1, 0, 0}}, Case{{210, 900}, {-1, 0, 0}}}) {
    drags.clear();
    UiTestDriver::FingerDown(0, at);
    UiTestDriver::Frames(1);
    UiTestDriver::FingerMove(0, c.to);
    UiTestDriver::Frames(1);
    ASSERT_FALSE(drags.empty());
    EXPECT_FLOAT_EQ(drags.back().length, 60.0f);
    EXPECT_EQ(drags.back().direction, c.direction);
    UiTestDriver::FingerUp(0, c.to);
    UiTestDriver::Frames(30);
  }
}

}  // namespace
