// The timer services: keyed timers, repeat counts and lateness, refusals, unregistering in a callback,
// game timers only in battle, and failing callbacks.
#include <gtest/gtest.h>

#include "tests/core/ClockTimerTestEnv.h"

namespace {

using namespace clock_timer_test;

// --- Timer services ---

TEST_F(ClockTest, KeyedTimersReplaceEachOther) {
  int canceled = 0, first = 0, second = 0;
  TimerUI::Register("a", 0.5f, [&] { ++first; }, [&] { ++canceled; });
  TimerUI::Register("a", 0.5f, [&] { ++second; });
  EXPECT_EQ(canceled, 1);
  EXPECT_EQ(TimerUI::GetInstance()->GetTimers(), 1);
  Frames(3, 0.5f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(ClockTest, DistinctKeysNeverShareATimer) {
  // Keys are told apart by their text, not by a hash of it.
  std::vector<std::string> keys;
  for (int i = 0; i < 2000; ++i) keys.push_back("k" + std::to_string(i));
  int canceled = 0;
  for (const std::string& key : keys) TimerUI::Register(key, 1.0f, [] {}, [&] { ++canceled; });
  EXPECT_EQ(canceled, 0);
  EXPECT_EQ(TimerUI::GetInstance()->GetTimers(), 2000);
  EXPECT_TRUE(TimerUI::Unregister(std::string("k7")));
  EXPECT_FALSE(TimerUI::Unregister(std::string("k7")));
  EXPECT_FALSE(TimerUI::Unregister(std::string("never")));
}

TEST_F(ClockTest, RepeatCountsAndLateness) {
  std::vector<float> at;
  TimerUI::Register(0.5f, 1.0f, [&] { at.push_back(Updater::AliveTime()); }, 3);
  Frames(8, 0.5f);
  EXPECT_EQ(at, (std::vector<float>{0.5f, 1.5f, 2.5f}));
  EXPECT_EQ(TimerUI::GetInstance()->GetTimers(), 0);
  EXPECT_FALSE(TimerUI::GetInstance()->enabled());  // the per-frame call is off when nothing is queued

  int oneShot = 0;
  TimerUI::Register(1.0f, [&] { ++oneShot; });
  Frames(10, 0.5f);
  EXPECT_EQ(oneShot, 1);

  // A timer repeating for ever, due at the start of a 3.5 s frame.
  std::vector<float> lateness;
  uint64_t id = TimerUI::Register(0.0f, 1.0f, [&](float late) { lateness.push_back(late); }, 0);
  engine::FrameLoop::Step(3.5f);
  EXPECT_EQ(lateness, (std::vector<float>{3.5f, 2.5f, 1.5f, 0.5f}));
  EXPECT_TRUE(TimerUI::Unregister(id));
}

TEST_F(ClockTest, RepeatingTimerWithoutIntervalIsRefused) {
  engine::LogCapture log;
  int calls = 0;
  EXPECT_EQ(TimerUI::Register(0.0f, 0.0f, [&] { ++calls; }, 0), 0u);
  EXPECT_EQ(TimerUI::Register(0.1f, -1.0f, [&] { ++calls; }, 5), 0u);
  EXPECT_EQ(TimerUI::GetInstance()->GetTimers(), 0);
  engine::FrameLoop::Step(1.0f);  // the frame ends
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.Contains("a repeating timer needs an interval above 0"));
  // A one-shot timer does not need an interval.
  TimerUI::Register(0.0f, 0.0f, [&] { ++calls; });
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(ClockTest, UnregisteringInsideItsOwnCallbackStopsForGood) {
  int calls = 0;
  TimerUI::Register("self", 0.5f, 0.5f, [&] {
    ++calls;
    TimerUI::Unregister(std::string("self"));
  }, 0);
  Frames(6, 0.5f);
  EXPECT_EQ(calls, 1);
}

TEST_F(ClockTest, GameTimersRunOnlyInBattleAndNeitherRunsWhilePaused) {
  int game = 0, ui = 0;
  GameLogic::SetInGame(true);
  GameLogic::SetPause(true);
  Timer::Register(0.5f, 0.5f, [&] { ++game; }, 0);
  TimerUI::Register(0.5f, 0.5f, [&] { ++ui; }, 0);
  EXPECT_EQ(Timer::GetInstance()->transform()->parent(), GameNode::m_Battle());
  EXPECT_EQ(TimerUI::GetInstance()->transform()->parent(), nullptr);
  Frames(4, 0.5f);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(ui, 0);
  GameLogic::SetPause(false);
  Frames(2, 0.5f);
  EXPECT_EQ(game, 2);
  EXPECT_EQ(ui, 2);
  GameLogic::SetInGame(false);  // between battles only the UI timers run
  Frames(2, 0.5f);
  EXPECT_EQ(game, 2);
  EXPECT_EQ(ui, 4);
}

TEST_F(ClockTest, FailingCallbacksAreLoggedAndTheServiceGoesOn) {
  engine::LogCapture log;
  int after = 0;
  TimerUI::Register(0.1f, [] { throw std::runtime_error("broken"); });
  TimerUI::Register(0.2f, [&] { ++after; });
  TimerUI::Register("k", 5.0f, [] {}, [] { throw std::runtime_error("cancel broke"); });
  TimerUI::Register("k", 5.0f, [] {});
  Frames(3, 0.1f);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains("broken"));
  EXPECT_TRUE(log.Contains("cancel broke"));
}

}  // namespace
