/*
 * Checks how action queues spend frames: when an action starts, steps and ends, what holds it
 * back, and what clearing, refilling or destroying a queue does to the actions in it. The tests
 * fill an ActionBasic or ActionBattle, drive the engine's frame loop by fixed deltas, and compare
 * the frame numbers, clock readings or logged calls that result. A queue moves only after Init has
 * registered it for updates, and an action that ends normally leaves its successor to the next
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/core/ActionBasic.h"
#include "src/core/CoreLinks.h"
#include "src/core/Updater.h"
#include "tests/core/CoreTestSupport.h"

namespace {

// An action that records its calls.
class Recorder : public ActionBasic::ActionUIBase {
 public:
  // The log is borrowed, so it has to outlive the recorder and any queue still holding it.
  explicit Recorder(std::vector<std::string>* log_) : log(log_) {}
  std::vector<std::string>* log;
  bool endOnStep = false;

 protected:
  void OnInit() override { log->push_back("init"); }
  void OnUpdate() override {
    log->push_back("step");
    // Ends the action from inside its own step, so "step" is logged before the end calls.
    if (endOnStep) End();
  }
  void OnForceEnd() override { log->push_back("force"); }
  void OnEnd() override { log->push_back("end"); }
  void OnEnd1() override { log->push_back("end1"); }
};

// Only Step advances the frame counter; frames run through Frames or FrameLoop::Step directly are
// not counted, so tests that compare frame numbers use Step throughout.
class ActionQueueTest : public CoreTest {
 protected:
  int frame = 0;
  void Step(float delta) {
    ++frame;
    engine::FrameLoop::Step(delta);
  }
};

TEST_F(ActionQueueTest, WaitThenCallbackRunsTheFrameAfterTheWaitEnds) {
  ActionBasic queue;
  queue.Init(false);
  int calledIn = -1;
  float startedAt = -1;
  queue.AddActionDelegate([&] { startedAt = Updater::AliveTime(); });
  queue.AddActionWaitDelegate(1.0f, [&] { calledIn = frame; });
  int waitEndedIn = -1;
  // The bound of 12 frames lets a callback that never comes fail the expectations below instead of
  // looping forever.
  for (int i = 0; i < 12 && calledIn < 0; ++i) {
    Step(0.25f);
    // The wait and its callback are two queued actions, so a count of 1 means that the wait has
    // gone and only the callback is left.
    if (waitEndedIn < 0 && queue.GetActionCount() == 1) waitEndedIn = frame;
  }
  // Frame 1 runs the first callback; the wait starts in frame 2 (t = 0.5) and ends at t = 1.5 (frame 6).
  EXPECT_FLOAT_EQ(startedAt, 0.25f);
  EXPECT_EQ(waitEndedIn, 6);
  EXPECT_EQ(calledIn, 7);
  queue.DeInit();
}

TEST_F(ActionQueueTest, ScaledQueuesStandStillWhilePausedAndUnscaledOnesRunOn) {
  ActionBasic scaled, unscaled;
  scaled.Init(false);
  unscaled.Init(true);
  bool scaledDone = false, unscaledDone = false;
  scaled.AddActionWaitDelegate(0.5f, [&] { scaledDone = true; });
  unscaled.AddActionIgnoreWaitDelegate(0.5f, [&] { unscaledDone = true; });
  GameLogic::SetPause(true);
  Frames(10, 0.1f);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(unscaledDone);
  EXPECT_EQ(scaled.GetActionCount(), 2);  // not even started
  GameLogic::SetPause(false);
  // Eight frames leave room for the 0.5 s wait, which starts only now, and for the extra frame its
  // callback takes.
  Frames(8, 0.1f);
  EXPECT_TRUE(scaledDone);
}

TEST_F(ActionQueueTest, OneActionPerFrame) {
  ActionBasic queue;
  queue.Init(false);
  std::vector<int> frames;
  for (int i = 0; i < 3; ++i) queue.AddActionDelegate([&] { frames.push_back(frame); });
  // The fourth step has nothing left to run and shows that no callback is repeated.
  for (int i = 0; i < 4; ++i) Step(0.1f);
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(queue.GetActionCount(), 0);
}

TEST_F(ActionQueueTest, ClearDropsTheRunningActionWithoutEndingIt) {
  std::vector<std::string> log;
  ActionBasic queue;
  queue.Init(false);
  queue.AddAction(std::make_shared<Recorder>(&log));
  Step(0.1f);
  // The recorder never ends by itself, so it is still running here; the log below must gain
  // neither "force" nor "end".
  queue.ActionClear();
  EXPECT_EQ(log, (std::vector<std::string>{"init", "step"}));
  EXPECT_EQ(queue.GetActionCount(), 0);
  bool next = false;
  queue.AddActionDelegate([&] { next = true; });
  Step(0.1f);
  EXPECT_TRUE(next);
}

// A callback that empties its own queue and fills it anew: every new step runs, the first included, on
// both kinds of queue; a callback that only appends keeps the order as well.
TEST_F(ActionQueueTest, ACallbackThatRefillsItsQueueLosesNoNewStep) {
  struct Case {
    const char* name;
    bool battle, clear;
  } cases[] = {{"refilled", false, true}, {"appended", false, false}, {"battle refilled", true, true},
               {"battle appended", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActionBasic basic;
    ActionBattle battle;
    std::vector<std::string> ran;
    // Both queue kinds are built for each case, but only the one chosen by c.battle is initialised
    // and used, through these helpers.
    auto clear = [&] { c.battle ? battle.ActionClear() : basic.ActionClear(); };
    auto push = [&](std::function<void()> f) {
      c.battle ? battle.AddActionDelegate(std::move(f)) : basic.AddActionDelegate(std::move(f));
    };
    auto add = [&](std::string what) { push([&ran, what] { ran.push_back(what); }); };
    auto count = [&] { return c.battle ? battle.GetActionCount() : basic.GetActionCount(); };
    c.battle ? battle.Init(nullptr) : basic.Init(false);
    push([&] {
      ran.push_back("first");
      // Clears while this callback is still running, which also drops "old"; the steps added next
      // must survive the removal of the finished action.
      if (c.clear) clear();
      add("new1");
      add("new2");
    });
    add("old");
    EXPECT_EQ(count(), 2);
    // The longest case, "appended", needs four frames for first, old, new1 and new2; the fifth
    // must add nothing.
    Frames(5, 0.1f);
    const std::vector<std::string> expected = c.clear ? std::vector<std::string>{"first", "new1", "new2"}
                                                      : std::vector<std::string>{"first", "old", "new1", "new2"};
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(count(), 0);
    c.battle ? battle.DeInit() : basic.DeInit();
  }
}

TEST_F(ActionQueueTest, StartChecksAndHolds) {
  std::vector<std::string> log;
  ActionBasic queue;
  queue.Init(false);
  auto refused = std::make_shared<Recorder>(&log);
  // A false ConditionBase refuses the start: the action is initialised and ended without a step.
  refused->ConditionBase = [] { return false; };
  queue.AddAction(refused);
  Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"init", "end", "end1"}));  // ended at once, removed the same frame
  EXPECT_EQ(queue.GetActionCount(), 0);

  log.clear();
  bool hold = true;
  auto held = std::make_shared<Recorder>(&log);
  held->endOnStep = true;
  // While ConditionContinue is false the action stays initialised but is not stepped, and it
  // blocks the callback queued behind it.
  held->ConditionContinue = [&] { return !hold; };
  bool after = false;
  queue.AddAction(held);
  queue.AddActionDelegate([&] { after = true; });
  Frames(5, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"init"}));
  EXPECT_FALSE(after);
  hold = false;
  // The released action takes its one step here and ends itself, so the callback has to wait for
  // the following frame.
  Step(0.1f);
  EXPECT_FALSE(after);
  Step(0.1f);
  EXPECT_TRUE(after);
  // ConditionUpdate ends the action instead of stepping it.
  log.clear();
  auto stopped = std::make_shared<Recorder>(&log);
  stopped->ConditionUpdate = [] { return true; };
  queue.AddAction(stopped);
  Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"init", "end", "end1"}));
}

TEST_F(ActionQueueTest, ForceEndOnlyEndsARunningAction) {
  std::vector<std::string> log;
  Recorder action(&log);
  // An action that was never initialised still counts as not ended, so the first call goes through
  // all three hooks; the second finds it ended and logs nothing.
  action.ForceEnd();
  EXPECT_EQ(log, (std::vector<std::string>{"force", "end", "end1"}));
  action.ForceEnd();
  EXPECT_EQ(log.size(), 3u);
  // Restarted in a later frame, it runs again.
  Step(0.1f);
  action.Init();
  EXPECT_EQ(log.back(), "init");
}

TEST_F(ActionQueueTest, ParallelEndsWithItsLongestChild) {
  ActionBasic queue;
  queue.Init(false);
  auto parallel = std::make_shared<ActionBasic::ActionParallel>();
  auto shortWait = std::make_shared<ActionBasic::ActionWait>();
  shortWait->waitTime = 1.0f;
  auto longWait = std::make_shared<ActionBasic::ActionWait>();
  longWait->waitTime = 2.0f;
  parallel->Add(shortWait);
  parallel->Add(longWait);
  queue.AddAction(parallel);
  // Both waits start in frame 1 at t = 0.25. The short one ends at t = 1.25, frame 5, and the long
  // one at t = 2.25, frame 9; quarter seconds add up exactly in binary, so no rounding shifts the
  // frames.
  int shortEnd = -1, parallelEnd = -1;
  for (int i = 0; i < 30 && parallelEnd < 0; ++i) {
    Step(0.25f);
    if (shortEnd < 0 && shortWait->IsEnd()) shortEnd = frame;
    if (parallel->IsEnd()) parallelEnd = frame;
  }
  EXPECT_EQ(shortEnd, 5);
  EXPECT_EQ(parallelEnd, 9);
  EXPECT_TRUE(longWait->IsEnd());
  // Each child that ended has been counted once, although the short one was over four frames
  // earlier.
  EXPECT_EQ(parallel->endCount, 2);
}

TEST_F(ActionQueueTest, MaskActionsShowAndHideTheMask) {
  std::vector<bool> shown;
  CoreLinks::Get().ShowMask = [&](bool show) { shown.push_back(show); };
  ActionBasic queue;
  queue.Init(false);
  auto show = std::make_shared<ActionBasic::ActionShowMaskUI>();
  auto hide = std::make_shared<ActionBasic::ActionShowMaskUI>();
  // Only the hiding action sets the flag, as show is true by default.
  hide->show = false;
  queue.AddAction(show);
  queue.AddAction(hide);
  Step(0.1f);
  EXPECT_EQ(shown, std::vector<bool>{true});
  Step(0.1f);
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

// The entity's clock counts scaled time except while it is stunned. The kit knows the entity only as a
// handle: the clock comes through CoreLinks::Entity_AliveTime.
struct StunClock {
  float aliveTime = 0.0f;
  bool stunned = false;
  void Tick(float d) {
    if (!stunned) aliveTime += d;
  }
};

TEST_F(ActionQueueTest, BattleWaitsCountTheEntitysOwnClock) {
  StunClock clock;
  // The pointer is only compared in the link below, never dereferenced as an EntityBase.
  EntityBase* entity = reinterpret_cast<EntityBase*>(&clock);  // opaque to the kit
  CoreLinks::Get().Entity_AliveTime = [&](EntityBase* e) { return e == entity ? clock.aliveTime : -1.0f; };
  // The clock needs its own update registration, since nothing else advances aliveTime.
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
  // The 3.25 s are the 2 s wait, the 1 s stun during which the entity's clock stood still, and one
  // 0.25 s frame for the callback.
  EXPECT_NEAR(Updater::AliveTime() - startedAt, 3.25f, 1e-4);  // 3 s of game time, the callback one frame later
  queue.DeInit();
  EXPECT_EQ(queue.GetActionCount(), 0);
}

TEST_F(ActionQueueTest, AQueueDestroyedWithoutDeInitIsNoLongerCalled) {
  auto queue = std::make_unique<ActionBasic>();
  queue->Init(false);
  // The second Init adds another update registration rather than replacing the first.
  queue->Init(false);
  int calls = 0;
  queue->AddActionDelegate([&] { ++calls; });
  queue->AddActionDelegate([&] { ++calls; });
  Step(0.1f);
  EXPECT_EQ(calls, 2);  // registered twice: two steps per frame
  // Destruction alone has to remove both registrations, as DeInit is not called.
  queue.reset();
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), 0u);
  // A registration left behind would make this step call into the destroyed queue.
  Step(0.1f);
}

}  // namespace
