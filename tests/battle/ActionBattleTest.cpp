// The kit's action queues with the battle's and the window system's answers installed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/ActionBasic.h"
#include "src/core/Updater.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/HubTestSupport.h"

namespace {

class ActionQueueTest : public HubTest {
 protected:
  void Step(float delta) { engine::FrameLoop::Step(delta); }
};

TEST_F(ActionQueueTest, MaskActionsCountTheMask) {
  InstallUiLinks();  // the mask is the window system's
  ActionBasic queue;
  queue.Init(false);
  auto show = std::make_shared<ActionBasic::ActionShowMaskUI>();
  auto hide = std::make_shared<ActionBasic::ActionShowMaskUI>();
  hide->show = false;
  queue.AddAction(show);
  queue.AddAction(hide);
  Step(0.1f);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
  Step(0.1f);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
  EXPECT_EQ(WindowUI::MaskCount(), 0);
}

// The entity's clock counts scaled time except while it is stunned.
struct StunClock {
  EntityBase* entity;
  bool stunned = false;
  void Tick(float d) {
    if (!stunned) entity->AliveTime += d;
  }
};

TEST_F(ActionQueueTest, BattleWaitsCountTheEntitysOwnClock) {
  InstallBattleLinks();  // the entity's clock is the battle's
  engine::GameObject* host = engine::GameObject::Create("monster");
  EntityBase* entity = host->AddComponent<EntityBase>();
  StunClock clock{entity};
  Updater::AddUpdate("clock", UpdateCallback::Of<&StunClock::Tick>(&clock), false);
  ActionBattle queue;
  queue.Init(entity);
  bool done = false;
  queue.AddActionWaitDelegate(2.0f, [&] { done = true; });
  engine::FrameLoop::Step(0.25f);
  const float startedAt = Updater::AliveTime();  // the wait starts in this frame
  Frames(3, 0.25f);  // 1 s of play in all
  clock.stunned = true;
  Frames(4, 0.25f);  // 1 s stunned
  clock.stunned = false;
  while (!done && Updater::AliveTime() < 10) engine::FrameLoop::Step(0.25f);
  EXPECT_TRUE(done);
  EXPECT_NEAR(Updater::AliveTime() - startedAt, 3.25f, 1e-4);  // 3 s of game time, the callback one frame later
  queue.DeInit();
  EXPECT_EQ(queue.GetActionCount(), 0);
}

}  // namespace
