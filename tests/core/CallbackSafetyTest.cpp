// Callbacks that pull the ground from under their caller: a queue destroyed by its own action, a timer
// cancel callback that registers its key again, and keyed timers that come and go without end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/core/ActionBasic.h"
#include "src/core/TimerBase.h"
#include "tests/core/CoreTestSupport.h"

namespace {

class CallbackSafetyTest : public CoreTest {
 protected:
  void TearDown() override {
    Timer::Unregister();
    TimerUI::Unregister();
    CoreTest::TearDown();
  }
};

// An entity dying in its own AI step destroys the queue whose step is running.
TEST_F(CallbackSafetyTest, AQueueDestroyedByItsOwnCallbackStopsCleanly) {
  auto basic = std::make_unique<ActionBasic>();
  basic->Init(false);
  int after = 0;
  basic->AddActionDelegate([&] { basic.reset(); });
  auto delegate = std::make_shared<ActionBasic::ActionDelegate>();
  delegate->action = [&] { ++after; };
  delegate->actionint = [&](int32_t) { ++after; };  // read after the destroying callback returned
  basic->AddAction(delegate);
  // The second delegate destroys the queue after its first callback and still calls its second one.
  auto destroying = std::make_shared<ActionBasic::ActionDelegate>();
  std::unique_ptr<ActionBasic> second = std::make_unique<ActionBasic>();
  second->Init(false);
  destroying->action = [&] { second.reset(); };
  destroying->actionbool = [&](bool) { ++after; };
  second->AddAction(destroying);

  auto battle = std::make_unique<ActionBattle>();
  battle->Init(nullptr);
  battle->AddActionDelegate([&] { battle.reset(); });
  battle->AddActionDelegate([&] { ++after; });

  Frames(3, 0.1f);
  EXPECT_EQ(basic, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(battle, nullptr);
  EXPECT_EQ(after, 1);  // only the actionbool of the destroying delegate; the queued ones died with their queues
}

TEST_F(CallbackSafetyTest, ACancelCallbackThatRegistersTheSameKeyIsReplacedByTheOuterRegistration) {
  int inner = 0, outer = 0, canceled = 0;
  TimerUI::Register("k", 0.5f, [] {}, [&] {
    ++canceled;
    TimerUI::Register("k", 0.5f, [&] { ++inner; });
  });
  TimerUI::Register("k", 0.5f, [&] { ++outer; });  // threw "An element with the same key already exists"
  EXPECT_EQ(canceled, 1);
  EXPECT_EQ(TimerUI::GetInstance()->GetTimers(), 1);
  Frames(3, 0.5f);
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(outer, 1);
}

TEST_F(CallbackSafetyTest, AKeyLeavesTheKeyMapWithItsTimer) {
  TimerUI* timers = TimerUI::GetInstance();
  // Fired, unregistered, and re-registered inside its own last call.
  for (int i = 0; i < 100; ++i) TimerUI::Register("shot" + std::to_string(i), 0.5f, [] {});
  TimerUI::Register("gone", 5.0f, [] {});
  EXPECT_TRUE(TimerUI::Unregister(std::string("gone")));
  int again = 0;
  TimerUI::Register("again", 0.5f, [&] {
    if (++again == 1) TimerUI::Register("again", 0.5f, [&] { ++again; });
  });
  EXPECT_EQ(timers->GetKeys(), 101);
  Frames(2, 0.5f);
  EXPECT_EQ(timers->GetKeys(), 1);  // only "again", queued by its own call
  Frames(2, 0.5f);
  EXPECT_EQ(again, 2);
  EXPECT_EQ(timers->GetKeys(), 0);
  EXPECT_EQ(timers->GetTimers(), 0);
  // A key used again after it left gets a timer of its own, as a new key does.
  int later = 0;
  TimerUI::Register("shot3", 0.5f, [&] { ++later; });
  Frames(2, 0.5f);
  EXPECT_EQ(later, 1);
}

}  // namespace
