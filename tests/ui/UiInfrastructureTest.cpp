// The small components views carry: the event system's drag switch and the safe-area fitter.
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/GameLogic.h"
#include "src/ui/AutoApplySafeArea.h"
#include "src/ui/EventSystemCtrl.h"
#include "tests/ui/UiWidgetTestEnv.h"

namespace {

// Two components that set themselves up within their first frame are tested: one switches dragging
// through the event system's pixel threshold, the other stretches its rect over the parent. Each
// test therefore prepares the global or canvas values first, then adds the component, runs one
// frame and reads the result.
class UiInfrastructureTest : public UiWidgetTest {};

TEST_F(UiInfrastructureTest, DraggingTurnsOffAndBackToTheScaledThreshold) {
  GameLogic::WidthScale = 1.5f;
  engine::EventSystem* events = engine::EventSystem::current();
  ASSERT_NE(events, nullptr);
  // The base of 10 and the scale of 1.5 must be in place before the component's first frame, which
  // turns them into 10 x 1.5 = 15.
  events->SetPixelDragThreshold(10);
  auto* ctrl = engine::GameObject::Create("EventSystemCtrl")->AddComponent<EventSystemCtrl>();
  engine::UiTestDriver::Frames(1);
  EXPECT_EQ(EventSystemCtrl::Instance, ctrl);
  EXPECT_EQ(events->pixelDragThreshold(), 15);
  ctrl->SetDragEnable(false);
  // Dragging is turned off by a threshold that no pointer movement can exceed.
  EXPECT_EQ(events->pixelDragThreshold(), std::numeric_limits<int32_t>::max());
  // Turning it off twice must not store the huge value as the one to return to; the next call
  // still brings back 15.
  ctrl->SetDragEnable(false);
  ctrl->SetDragEnable(true);
  EXPECT_EQ(events->pixelDragThreshold(), 15);
  GameLogic::WidthScale = 0.0f;
}

// The safe area is the device's, not a fixed 1080 x 1960 pixels: on any canvas it fills the parent.
TEST_F(UiInfrastructureTest, TheSafeAreaFillsTheScreenWhateverItsSize) {
  for (engine::Vector2 size : {engine::Vector2{720, 1280}, engine::Vector2{480, 800}, engine::Vector2{1440, 3200}}) {
    canvas->SetSizeDelta(size);
    engine::RectTransform* area = MakeRect("Safe", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    area->gameObject()->AddComponent<AutoApplySafeArea>();
    engine::UiTestDriver::Frames(1);
    EXPECT_EQ(area->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(area->anchorMax(), engine::Vector2(1, 1));
    // With the anchors on the parent's corners, a zero size delta means exactly the parent's size,
    // so the 100 x 100 from above is gone.
    EXPECT_EQ(area->sizeDelta(), engine::Vector2(0, 0));
    engine::Object::Destroy(area->gameObject());
  }
}

}  // namespace
