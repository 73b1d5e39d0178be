// The clocks: ids, periods on uneven frames, repeats, pauses, pausable objects, the sequence pool and the
// delayed calls. The timer services are in ClockTimerTimersTest.cpp.
#include <gtest/gtest.h>

#include "tests/core/ClockTimerTestEnv.h"

namespace {

using namespace clock_timer_test;

TEST_F(ClockTest, ClockIdsCountFromOneAndRestartAfterClear) {
  EXPECT_EQ(TimeClock::Register("a", 1.0f, [] {}), 1);
  EXPECT_EQ(TimeClock::Register("b", 1.0f, [] {}), 2);
  TimeClock::Clear();
  EXPECT_EQ(TimeClock::Count(), 0u);
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), 0u);
  EXPECT_EQ(TimeClock::Register("c", 1.0f, [] {}), 1);
  TimeClock::Unregister(42);  // unknown: nothing
  EXPECT_EQ(TimeClock::Count(), 1u);
}

TEST_F(ClockTest, ClockCallsOncePerPeriodOnUnevenFrames) {
  int calls = 0;
  TimeClock::Register("half", 0.5f, [&] { ++calls; });
  EXPECT_EQ(CallFrames(calls, 6, 0.25f), (std::vector<int>{2, 4, 6}));
  TimeClock::Clear();
  // After one long frame the clock catches up one call per frame, keeping the remainder.
  calls = 0;
  TimeClock::Register("tenth", 0.1f, [&] { ++calls; });
  std::vector<int> frames;
  for (int i = 1; i <= 5; ++i) {
    int before = calls;
    engine::FrameLoop::Step(i == 1 ? 0.35f : 0.001f);
    if (calls > before) frames.push_back(i);
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
}

TEST_F(ClockTest, AClockUnregisteredInTheFrameItIsDueIsNeitherCalledNorKept) {
  // The victim's action holds what its owner would free with it.
  auto held = std::make_shared<std::string>("owner");
  std::weak_ptr<std::string> watch = held;
  int victimCalls = 0, killerCalls = 0, selfCalls = 0;
  bool keptAfterUnregister = true;
  int64_t victim = 0, self = 0;
  TimeClock::Register("killer", 0.5f, [&] {
    if (++killerCalls > 1) return;
    TimeClock::Unregister(victim);
    keptAfterUnregister = !watch.expired();
  });
  victim = TimeClock::Register("victim", 0.5f, [&victimCalls, held] { victimCalls += held->empty() ? 0 : 1; });
  held.reset();
  // One that ends itself: it finishes its call on intact captures and is not called again.
  auto name = std::make_shared<std::string>("self");
  std::string seen;
  self = TimeClock::Register("self", 0.5f, [&, name] {
    ++selfCalls;
    TimeClock::Unregister(self);
    seen = *name;
  });
  name.reset();
  Frames(4, 0.25f);
  EXPECT_EQ(killerCalls, 2);
  EXPECT_EQ(victimCalls, 0);  // due in the same frame as the killer, after it
  EXPECT_FALSE(keptAfterUnregister);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(seen, "self");
  EXPECT_EQ(TimeClock::Count(), 1u);
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), 1u);
}

TEST_F(ClockTest, RepeatScheduleWithDelayAndFirstDo) {
  struct Case {
    const char* name;
    bool firstdo;
    float delay;
    std::vector<int> want;  // frames of 0.5 s in which it calls
  };
  const Case cases[] = {
      {"delay then one period", false, 2.0f, {6, 8}},
      {"first call right after the delay", true, 2.0f, {4, 6, 8}},
      {"first do without delay", true, 0.0f, {1, 2, 4, 6, 8}},
  };
  for (const Case& c : cases) {
    engine::FrameLoop::ResetForTest();
    engine::Time::SetMaximumDeltaTime(10.0f);
    int calls = 0;
    // Registered at time 0; period 1 s.
    int32_t id = TimeRegister::Register(c.name, 1.0f, [&] { ++calls; }, c.firstdo, c.delay);
    EXPECT_EQ(CallFrames(calls, 8, 0.5f), c.want) << c.name;
    TimeRegister::UnRegister(id);
  }
}

TEST_F(ClockTest, RepeatIdsNeverRestart) {
  int32_t a = TimeRegister::Register("a", 1.0f, nullptr, false, 0.0f);
  int32_t b = TimeRegister::Register("b", 1.0f, nullptr, false, 0.0f);
  EXPECT_EQ(b, a + 1);
  TimeRegister::UnRegister(a);
  TimeRegister::UnRegister(b);
  Frames(3, 1.0f);  // a repeat without callback keeps its schedule and calls nothing
}

TEST_F(ClockTest, NothingAdvancesWhilePaused) {
  int clockCalls = 0, repeatCalls = 0;
  TimeClock::Register("c", 0.5f, [&] { ++clockCalls; });
  int32_t id = TimeRegister::Register("r", 0.5f, [&] { ++repeatCalls; }, false, 0.0f);
  ConditionTime condition;
  condition.time = 1.0f;
  GameLogic::SetPause(true);
  Frames(10, 0.5f);
  EXPECT_EQ(clockCalls, 0);
  EXPECT_EQ(repeatCalls, 0);
  EXPECT_FALSE(condition.IsEnd());
  GameLogic::SetPause(false);
  engine::FrameLoop::Step(0.5f);
  EXPECT_FALSE(condition.IsEnd());
  engine::FrameLoop::Step(0.5f);
  EXPECT_TRUE(condition.IsEnd());  // 1 s of play after it was made
  TimeRegister::UnRegister(id);
}

class CountingPause : public PauseObject {
 public:
  int steps = 0;

 protected:
  void UpdateProcess() override { ++steps; }
};

TEST_F(ClockTest, PausableObjectsNeedTimeToRun) {
  CountingPause* p = engine::GameObject::Create("bullet")->AddComponent<CountingPause>();
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(p->steps, 1);
  GameLogic::SetPause(true);
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(p->steps, 1);
  GameLogic::SetPause(false);
  engine::Time::SetTimeScale(0.0f);  // counter at 0, but no time
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(p->steps, 1);
  engine::Time::SetTimeScale(1.0f);
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(p->steps, 2);
}

TEST_F(ClockTest, SequencePoolKillsWithoutCompleting) {
  SequencePool pool;
  int completed = 0;
  engine::Sequence running = pool.Get();
  running.AppendInterval(5.0f).AppendCallback([&] { ++completed; });
  engine::Sequence done = pool.Get();
  done.AppendInterval(0.1f);
  Frames(3, 0.1f);
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0u);
  EXPECT_FALSE(running.IsActive());
  Frames(60, 0.1f);
  EXPECT_EQ(completed, 0);
  engine::Sequence again = pool.Get();  // usable at once
  EXPECT_EQ(pool.Count(), 1u);
  pool.Clear();
}

TEST(TimeClass, DelayedAndPerFrameCallbacks) {
  TimeClass list;
  std::vector<std::string> log;
  auto a = std::make_shared<TimeClass::Callback>([&] { log.push_back("a"); });
  auto b = std::make_shared<TimeClass::Callback>([&] { log.push_back("b"); });
  auto f = std::make_shared<TimeClass::Callback>([&] { log.push_back("f"); });
  list.StartCallBack(0.0f, 1.0f, a);
  list.StartCallBack(0.0f, 2.0f, b);
  list.StartPerFrame(f);
  list.StartPerFrame(f);  // stands there once
  list.UpdateTimeClass(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"f"}));
  list.UpdateTimeClass(2.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"f", "b", "a", "f"}));  // last to first
  EXPECT_TRUE(list.IsCallBackOver(a));
  list.Reset();
  EXPECT_EQ(list.TimePerFrameCount, 0);
}

}  // namespace
