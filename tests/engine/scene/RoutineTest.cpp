// Routines over frames: waits on scaled and unscaled time, nesting, stopping with the behaviour, failures.
#include <gmock/gmock.h>

#include "SceneTestSupport.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"

using engine::Coroutine;
using engine::FrameLoop;
using engine::GameObject;
using engine::Routine;
using engine::Time;
using scenetest::Journal;
using scenetest::TakeJournal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Advances frames by hand with FrameLoop::Step and checks in which frame each part of a coroutine
// ran. Host supplies the routines, which write lines such as "tick@2" to the shared journal; a
// test starts them, steps the loop and compares what TakeJournal hands over and empties.
// StartCoroutine runs a routine up to its first unfinished wait before it returns, so lines
// written before any Step carry @0. The fixture resets the loop and the journal before each test,
// and the expected frame numbers depend on that.
class RoutineTest : public scenetest::SceneTest {};

struct Host : engine::Behaviour {
  // Frames are counted from the first Step; the journal lines say when each step of a routine ran.
  static std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Time::frameCount()); }

  Routine Scaled(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Journal().push_back(At("scaled"));
  }
  Routine Unscaled(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    Journal().push_back(At("unscaled"));
  }
  Routine Frames() {
    Journal().push_back(At("begin"));
    co_await engine::NextFrame{};
    Journal().push_back(At("next"));
    co_await engine::WaitForEndOfFrame{};
    Journal().push_back(At("end"));
    // Begun while a frame is already ending, so it must last until the end of the following frame
    // and not complete on the spot.
    co_await engine::WaitForEndOfFrame{};
    Journal().push_back(At("end"));
  }
  Routine Inner() {
    Journal().push_back(At("inner"));
    co_await engine::NextFrame{};
    Journal().push_back(At("inner done"));
  }
  Routine Outer() {
    co_await Inner();
    Journal().push_back(At("outer"));
  }
  // Throws only after a wait, so the exception comes out of a later frame's resumption and not out
  // of StartCoroutine.
  Routine Failing() {
    co_await engine::NextFrame{};
    throw std::runtime_error("no target");
  }
  Routine CatchesInner() {
    try {
      co_await Failing();
    } catch (const std::exception& e) {
      Journal().push_back(std::string("caught ") + e.what());
    }
  }
  Routine Forever() {
    std::vector<int> held(100, 7);  // freed with the frame; AddressSanitizer checks it
    // The loop has no exit: the routine ends only when it is stopped and its suspended frame is
    // destroyed.
    for (;;) {
      co_await engine::NextFrame{};
      Journal().push_back(At("tick"));
    }
  }
  Routine StopsItself() {
    // Called while this routine is itself running. The stop cannot cut off the current run, so the
    // next line is still written, but the wait after it is never resumed.
    StopAllCoroutines();
    Journal().push_back(At("runs to its wait"));
    co_await engine::NextFrame{};
    Journal().push_back(At("never"));
  }
  bool flag = false;
  Routine WaitsForFlag() {
    // The predicate reads the flag through this each time it is asked, so a test can change the
    // flag between frames.
    co_await engine::WaitUntil{[this] { return flag; }};
    Journal().push_back(At("flag"));
    co_await engine::WaitWhile{[this] { return flag; }};
    Journal().push_back(At("unflag"));
  }
  // Predicates that own what they read, named as they must be: they outlive the suspension.
  Routine WaitsOnSharedCount(std::shared_ptr<int> count) {
    auto two = [count] { return *count >= 2; };
    co_await engine::WaitUntil{two};
    Journal().push_back(At("count"));
    // The padding is too long for the usual small-string buffers, so this predicate owns heap
    // memory as well as a share of the count, and a bad copy or a missed destruction would show.
    auto belowThree = [count, pad = std::string(64, 'x')] { return *count < 3 && !pad.empty(); };
    co_await engine::WaitWhile{belowThree};
    Journal().push_back(At("three"));
  }
};

Host* MakeHost() { return GameObject::Create("Host")->AddComponent<Host>(); }

TEST_F(RoutineTest, ScaledWaitStandsWhileTimeScaleIsZeroUnscaledRuns) {
  Host* host = MakeHost();
  host->StartCoroutine(host->Scaled(0.25f));
  host->StartCoroutine(host->Unscaled(0.25f));
  Time::SetTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) FrameLoop::Step(0.1f);
  // Unscaled time reaches 0.1, 0.2 and 0.3, so the 0.25 s wait ends in frame 3. Scaled time has
  // not moved in ten frames.
  EXPECT_THAT(TakeJournal(), ElementsAre("unscaled@3"));
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
  Time::SetTimeScale(1.0f);
  for (int i = 0; i < 3; ++i) FrameLoop::Step(0.1f);
  // The scaled wait still had its full 0.25 s to go: frames 11, 12 and 13 bring scaled time to
  // 0.3.
  EXPECT_THAT(TakeJournal(), ElementsAre("scaled@13"));
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameTiming) {
  struct Late : engine::Behaviour {
    void LateUpdate() override { Journal().push_back(Host::At("late")); }
  };
  Host* host = MakeHost();
  host->gameObject()->AddComponent<Late>();
  // Brings the frame count to 1; the "late@1" it writes is thrown away.
  FrameLoop::Step(0.01f);
  TakeJournal();
  host->StartCoroutine(host->Frames());  // between frames 1 and 2
  EXPECT_THAT(TakeJournal(), ElementsAre("begin@1"));
  FrameLoop::Step(0.01f);
  FrameLoop::Step(0.01f);
  // NextFrame resumes before LateUpdate and WaitForEndOfFrame after it, so the "late" lines fall
  // between the two.
  EXPECT_THAT(TakeJournal(), ElementsAre("next@2", "late@2", "end@2", "late@3", "end@3"));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideAndItsFailureCanBeCaught) {
  Host* host = MakeHost();
  host->StartCoroutine(host->Outer());
  host->StartCoroutine(host->CatchesInner());
  FrameLoop::Step(0.01f);
  FrameLoop::Step(0.01f);
  // An inner routine's end resumes the outer one in the same frame, hence "outer@1" beside "inner
  // done@1". The second Step adds nothing.
  EXPECT_THAT(TakeJournal(), ElementsAre("inner@0", "inner done@1", "outer@1", "caught no target"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
  engine::LogCapture log;
  Host* host = MakeHost();
  Coroutine failing = host->StartCoroutine(host->Failing());
  Coroutine ticking = host->StartCoroutine(host->Forever());
  FrameLoop::Step(0.01f);
  FrameLoop::Step(0.01f);
  EXPECT_FALSE(failing.running());
  EXPECT_TRUE(ticking.running());
  EXPECT_THAT(TakeJournal(), ElementsAre("tick@1", "tick@2"));
  // One error, though two frames ran: a failed routine is not resumed again.
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("Host.coroutine on 'Host': no target")) << log.Text();
}

TEST_F(RoutineTest, RoutinesStopWithTheirBehaviourAndObject) {
  Host* host = MakeHost();
  Coroutine first = host->StartCoroutine(host->Forever());
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), ElementsAre("tick@1"));

  // Disabling the behaviour keeps its routines; deactivating the object stops them.
  host->SetEnabled(false);
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), ElementsAre("tick@2"));
  host->gameObject()->SetActive(false);
  // Stopped by the deactivation itself, without waiting for a frame. Switching the object back on
  // below does not revive it.
  EXPECT_FALSE(first.running());
  host->gameObject()->SetActive(true);
  host->SetEnabled(true);
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), IsEmpty());

  // A suspended routine's frame is freed with its behaviour (no leak under AddressSanitizer).
  Coroutine second = host->StartCoroutine(host->Forever());
  host->StartCoroutine(host->Outer());
  engine::Object::Destroy(host->gameObject());
  FrameLoop::Step(0.01f);
  EXPECT_FALSE(second.running());
  // Destroy takes effect at the end of the frame, so the routines still ran in that last one.
  // Their lines are dropped here, and the next frame must write none.
  TakeJournal();
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(RoutineTest, StopCoroutineAndStoppingFromInside) {
  Host* host = MakeHost();
  Coroutine ticking = host->StartCoroutine(host->Forever());
  host->StopCoroutine(ticking);
  EXPECT_FALSE(ticking.running());
  host->StartCoroutine(host->Forever());
  host->StartCoroutine(host->StopsItself());  // stops the one above and itself
  // Neither routine may continue here: a surviving Forever would write "tick@1", and StopsItself
  // would write "never@1".
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), ElementsAre("runs to its wait@0"));

  // Refused on an inactive object.
  engine::LogCapture log;
  host->gameObject()->SetActive(false);
  // The refusal shows as a handle that is not running and one logged error, not as an exception.
  EXPECT_FALSE(host->StartCoroutine(host->Forever()).running());
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhile) {
  Host* host = MakeHost();
  host->StartCoroutine(host->WaitsForFlag());
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  host->flag = true;
  FrameLoop::Step(0.01f);
  FrameLoop::Step(0.01f);
  // The flag is seen in frame 2. WaitWhile then holds through frame 3, because the flag is still
  // set.
  EXPECT_THAT(TakeJournal(), ElementsAre("flag@2"));
  host->flag = false;
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), ElementsAre("unflag@4"));
}

TEST_F(RoutineTest, WaitPredicatesKeepWhatTheyCapture) {
  Host* host = MakeHost();
  auto count = std::make_shared<int>(0);
  host->StartCoroutine(host->WaitsOnSharedCount(count));
  for (int frame = 1; frame <= 4; ++frame) {
    // Raised before the Step, so the count equals the frame number when the predicates are asked:
    // 2 in frame 2, 3 in frame 3.
    ++*count;
    FrameLoop::Step(0.01f);
  }
  EXPECT_THAT(TakeJournal(), ElementsAre("count@2", "three@3"));
  // The parameter and both lambdas held shares in the coroutine frame; a count above 1 would mean
  // that some copy outlived the routine.
  EXPECT_EQ(count.use_count(), 1);  // the finished routine let go of its copies
  // A wait that holds already goes on without a frame's delay.
  host->StartCoroutine(host->WaitsOnSharedCount(count));
  // The count is 4 by now, so both waits are already satisfied and the whole routine runs inside
  // StartCoroutine.
  EXPECT_THAT(TakeJournal(), ElementsAre("count@4", "three@4"));
}

}  // namespace
