/*
 * Steps tweens and sequences by hand, frame by frame, and checks the values they write, how often
 * their callbacks run and whether their handles are still active. A test builds tweens over its
 * own local variables, then calls Tweens::Update with the scaled delta first and the unscaled one
 * second, so nothing depends on the real clock. The tweens live in state shared by the whole
 * program, so the fixture clears them after each test. Easing functions and animation curves are
 * also evaluated directly, without a tween or the fixture.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The kill has to come first: by now the test body has returned, and the getters and setters
    // of any tween left over refer to its dead locals. An update before the kill could call them.
    Tweens::KillAll();
    Tweens::Update(0.0f, 0.0f);
  }
  // n frames of dt seconds on both clocks (time scale 1).
  static void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Tweens::Update(dt, dt);
  }
};

// Both functions hold the float by reference, so it must outlive the tween or the tween must be
// killed first. The start value is not passed in; the tween reads it through the getter.
Tween FloatTo(float& value, float end, float duration) {
  return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

TEST_F(TweenTest, CompletesOnTheFrameThatReachesItsDuration) {
  // Frame deltas that do not add up exactly in floats must still end on the right frame.
  for (float dt : {0.1f, 1.0f / 60.0f, 1.0f / 30.0f, 0.02f}) {
    float value = 0.0f;
    int completions = 0;
    int framesToEnd = 0;
    FloatTo(value, 10.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // Adding a half before the cut rounds to the nearest frame count: 0.1 gives 5.5 and so 5, 1/60
    // gives 30, 1/30 gives 15 and 0.02 gives 25. A plain cut could lose a frame when the quotient
    // lands just under a whole number.
    int expected = static_cast<int>(0.5f / dt + 0.5f);
    // The three frames past the end would show a second completion if the tween went on running.
    for (int i = 1; i <= expected + 3; ++i) {
      Tweens::Update(dt, dt);
      // Only the first frame that shows a completion is kept; later ones find framesToEnd already
      // set.
      if (completions > 0 && framesToEnd == 0) framesToEnd = i;
    }
    EXPECT_EQ(framesToEnd, expected) << "dt " << dt;
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 10.0f);
  }
}

TEST_F(TweenTest, LinearValuesFollowTheFrameDelta) {
  float value = 0.0f;
  FloatTo(value, 10.0f, 0.5f).SetEase(Ease::Linear);
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    Tweens::Update(0.1f, 0.1f);
    seen.push_back(value);
  }
  std::vector<float> expected = {2, 4, 6, 8, 10};
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
  EXPECT_EQ(Tweens::ActiveCount(), 0);  // auto-killed
}

TEST_F(TweenTest, ScaledSequenceStandsStillAtTimeScaleZeroUnscaledOneRuns) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  int scaledCalls = 0;
  int unscaledCalls = 0;
  Sequence a = Tweens::NewSequence();
  a.AppendCallback([&] { ++scaledCalls; }).Append(FloatTo(scaled, 1.0f, 1.0f).SetEase(Ease::Linear));
  Sequence b = Tweens::NewSequence();
  b.AppendCallback([&] { ++unscaledCalls; }).Append(FloatTo(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear));
  // Moves the whole sequence, with the tween inside it, to the second delta of Update. The other
  // sequence stays on the first.
  b.SetUpdate(true);
  // Paused game: scaled delta 0, unscaled 0.25.
  for (int i = 0; i < 2; ++i) Tweens::Update(0.0f, 0.25f);
  // A callback at time 0 does not run on a frame with a zero delta: the sequence has not started
  // yet.
  EXPECT_EQ(scaledCalls, 0);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  // Two frames moved this clock to 0.5, yet the callback at time 0 ran just once.
  EXPECT_EQ(unscaledCalls, 1);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
  // Running again: the scaled one starts, the unscaled one finishes.
  for (int i = 0; i < 2; ++i) Tweens::Update(0.25f, 0.25f);
  // The paused frames left no debt: two frames of 0.25 bring the scaled tween to 0.5, while the
  // unscaled one reaches 0.5 + 0.5 = 1 and is killed.
  EXPECT_EQ(scaledCalls, 1);
  EXPECT_NEAR(scaled, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
  EXPECT_FALSE(b.IsActive());
  EXPECT_TRUE(a.IsActive());
}

TEST_F(TweenTest, SequenceTimelineAppendJoinInsertIntervalCallback) {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  std::vector<std::string> log;
  Sequence s = Tweens::NewSequence();
  s.Append(FloatTo(x, 1.0f, 0.2f).SetEase(Ease::Linear))           // 0.0 - 0.2
      .Join(FloatTo(y, 1.0f, 0.4f).SetEase(Ease::Linear))          // 0.0 - 0.4
      .AppendInterval(0.1f)                                       // 0.4 - 0.5
      .AppendCallback([&] { log.push_back("callback"); })          // at 0.5
      .Append(FloatTo(x, 3.0f, 0.2f).SetEase(Ease::Linear))        // 0.5 - 0.7, starts from 1
      .Insert(0.1f, FloatTo(z, 5.0f, 0.1f).SetEase(Ease::Linear))  // 0.1 - 0.2
      .OnComplete([&] { log.push_back("complete"); });
  // The joined 0.4 s tween outlasts the 0.2 s one it starts with, so the interval begins at 0.4:
  // 0.4 + 0.1 + 0.2 = 0.7. The insert ends at 0.2 and adds nothing.
  EXPECT_NEAR(s.Duration(), 0.7f, 1e-6f);
  Frames(1, 0.1f);
  EXPECT_NEAR(x, 0.5f, 1e-5f);
  EXPECT_NEAR(y, 0.25f, 1e-5f);
  EXPECT_NEAR(z, 0.0f, 1e-5f);
  Frames(1, 0.1f);  // 0.2
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(z, 5.0f);
  Frames(2, 0.1f);  // 0.4
  EXPECT_FLOAT_EQ(y, 1.0f);
  EXPECT_TRUE(log.empty());
  Frames(1, 0.1f);  // 0.5
  EXPECT_EQ(log, std::vector<std::string>{"callback"});
  EXPECT_FLOAT_EQ(x, 1.0f);
  Frames(1, 0.1f);  // 0.6
  // Half of the way from 1 to 3. The second tween on x takes its start when its turn comes; had it
  // read x while the sequence was built, it would run from 0 and show 1.5 here.
  EXPECT_NEAR(x, 2.0f, 1e-4f);
  Frames(1, 0.1f);  // 0.7
  EXPECT_FLOAT_EQ(x, 3.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(TweenTest, OneBigFrameRunsTheWholeSequenceInOrder) {
  float x = 0.0f;
  std::vector<int> order;
  Sequence s = Tweens::NewSequence();
  s.Append(FloatTo(x, 1.0f, 0.3f)).AppendCallback([&] { order.push_back(1); })
      .Append(FloatTo(x, 2.0f, 0.3f)).AppendCallback([&] { order.push_back(2); });
  // One frame of 5 s jumps over all 0.6 s of the timeline, so both tweens and both callbacks must
  // be worked through within a single update.
  Frames(1, 5.0f);
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  std::vector<float> expected;  // after each 0.5 s frame of a 0 -> 1 tween of 1 s (a border shows the next loop)
};

TEST_F(TweenTest, LoopsRestartYoyoIncremental) {
  // Each list goes one frame past the last loop, to show that the value then rests. With restart,
  // the border at 1.0 s already shows the second loop's start, 0, but the final border at 2.0 s
  // keeps the end, 1. Incremental adds the distance of each loop, so its second one runs from 1 to
  // 2.
  const LoopCase cases[] = {
      {"restart", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
      {"yoyo", 3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
      {"incremental", 2, LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.0f}},
  };
  for (const LoopCase& c : cases) {
    float v = 0.0f;
    int steps = 0;
    int completes = 0;
    FloatTo(v, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    for (size_t i = 0; i < c.expected.size(); ++i) {
      Tweens::Update(0.5f, 0.5f);
      EXPECT_NEAR(v, c.expected[i], 1e-5f) << c.name << " frame " << i;
    }
    // The last loop counts as a step too, besides raising the completion.
    EXPECT_EQ(steps, c.loops) << c.name;
    EXPECT_EQ(completes, 1) << c.name;
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndSequenceLoopsRepeatCallbacks) {
  float v = 0.0f;
  Tween t = FloatTo(v, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  int calls = 0;
  Sequence s = Tweens::NewSequence();
  s.AppendInterval(0.1f).AppendCallback([&] { ++calls; }).SetLoops(3);
  // The timer's three loops of 0.1 s are over after the third frame; the other seven must add no
  // calls.
  Frames(10, 0.1f);  // a second
  EXPECT_TRUE(t.IsActive());
  EXPECT_NEAR(v, 1.0f, 1e-5f);  // 5 half-swings: on the far end
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(s.IsActive());
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  Frames(1, 0.1f);
  EXPECT_NEAR(v, 1.0f, 1e-5f);
}

TEST_F(TweenTest, KillCompletePauseAndRestart) {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  int completes = 0;
  int kills = 0;
  Tween ta = FloatTo(a, 4.0f, 1.0f).SetEase(Ease::Linear).OnKill([&] { ++kills; });
  Tween tb = FloatTo(b, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  Tween tc = FloatTo(c, 4.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  Frames(1, 0.25f);
  ta.Kill();         // stays where it is
  tb.Kill(true);     // jumps to the end first
  tc.Pause();
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 4.0f);
  EXPECT_EQ(completes, 1);
  // Read two frames after the kill, so this holds whether the callback runs inside Kill or in a
  // later update.
  EXPECT_EQ(kills, 1);
  EXPECT_FLOAT_EQ(c, 1.0f);
  tc.Play();
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(c, 2.0f);
  // Complete and, below, Restart write the value at once; no update lies between either call and
  // its check.
  tc.Complete();
  EXPECT_FLOAT_EQ(c, 4.0f);
  EXPECT_TRUE(tc.IsActive());  // auto-kill off: kept for a restart
  tc.Restart();
  EXPECT_FLOAT_EQ(c, 0.0f);
  Frames(1, 0.5f);
  EXPECT_FLOAT_EQ(c, 2.0f);
  // Calls on ended or empty handles are harmless.
  ta.Kill(true);
  Tween().Complete();
  // Completing is asked for again on a tween already killed at 1; it must not jump to 4.
  EXPECT_FLOAT_EQ(a, 1.0f);
}

TEST_F(TweenTest, DelayRelativeFromAndSpeed) {
  float a = 1.0f, b = 1.0f, c = 10.0f, d = 0.0f;
  FloatTo(a, 2.0f, 0.2f).SetEase(Ease::Linear).SetDelay(0.3f);
  // A relative end is added to the start: 1 + 2 = 3.
  FloatTo(b, 2.0f, 0.2f).SetEase(Ease::Linear).SetRelative();
  FloatTo(c, 0.0f, 0.2f).SetEase(Ease::Linear).From();  // jumps to 0, runs back to 10
  FloatTo(d, 1.0f, 1.0f).SetEase(Ease::Linear).SetSpeed(2.0f);
  // Checked before any update: From writes its starting value during the call itself.
  EXPECT_FLOAT_EQ(c, 0.0f);
  Frames(2, 0.1f);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 3.0f);
  EXPECT_FLOAT_EQ(c, 10.0f);
  // Two frames of 0.1 s at double speed make 0.4 s of a 1 s tween.
  EXPECT_NEAR(d, 0.4f, 1e-5f);
  Frames(3, 0.1f);
  EXPECT_NEAR(a, 2.0f, 1e-5f);
}

TEST_F(TweenTest, DelayedCallOnUnscaledTimeAndKillByTarget) {
  int calls = 0;
  Tweens::DelayedCall(0.3f, [&] { ++calls; }, true);
  float v = 0.0f;
  // Only the address matters here; it is the key under which the two tweens are found.
  int owner = 0;
  FloatTo(v, 1.0f, 1.0f).SetTarget(&owner);
  FloatTo(v, 1.0f, 1.0f).SetTarget(&owner);
  EXPECT_TRUE(Tweens::IsTweening(&owner));
  // The scaled delta is zero, so the two owned tweens do not move and are both still there to be
  // counted by Kill, while the delayed call reaches its 0.3 s on the unscaled clock.
  for (int i = 0; i < 3; ++i) Tweens::Update(0.0f, 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Tweens::Kill(&owner), 2);
  EXPECT_FALSE(Tweens::IsTweening(&owner));
}

TEST_F(TweenTest, LinkedTweenDiesWithItsOwnerWithoutTouchingIt) {
  bool alive = true;
  float v = 0.0f;
  int kills = 0;
  FloatTo(v, 1.0f, 1.0f).SetEase(Ease::Linear).SetLink([&] { return alive; }).OnKill([&] { ++kills; });
  Frames(1, 0.5f);
  alive = false;
  // A marker no step of this tween would give: if it still wrote on the next frame, v would become
  // 0.75. The kill callback must run all the same.
  v = -7.0f;
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(v, -7.0f);
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, IntColorVectorAndAngleTweens) {
  int n = 0;
  Tweens::To([&] { return n; }, [&](int v) { n = v; }, 5, 1.0f).SetEase(Ease::Linear);
  Color col = Color::white();
  Tweens::To([&] { return col; }, [&](Color v) { col = v; }, Color(1, 1, 1, 0), 1.0f).SetEase(Ease::Linear);
  Vector3 angles(0, 0, 350);
  // From 350 to 10 the turn is +20 degrees, not -340, and the value is not wrapped on the way:
  // half way it reads 360. The long way would read 180.
  Tweens::ToAngles([&] { return angles; }, [&](Vector3 v) { angles = v; }, Vector3(0, 0, 10), 1.0f)
      .SetEase(Ease::Linear);
  Frames(1, 0.5f);
  EXPECT_EQ(n, 2);  // 2.5 rounds half to even
  EXPECT_NEAR(col.a, 0.5f, 1e-5f);
  EXPECT_NEAR(angles.z, 360.0f, 1e-3f);  // the short way through 0
  Frames(1, 0.5f);
  EXPECT_EQ(n, 5);
}

TEST_F(TweenTest, PunchAndShakeSwingAndEndOnTheStart) {
  Vector3 scale = Vector3::one();
  Vector3 pos(5, 5, 0);
  Tweens::Punch([&] { return scale; }, [&](Vector3 v) { scale = v; }, Vector3(0.2f, 0.2f, 0), 0.5f, 10, 1.0f);
  Tweens::Shake([&] { return pos; }, [&](Vector3 v) { pos = v; }, 0.5f, Vector3(10, 10, 0));
  float maxScale = 1.0f;
  float maxOffset = 0.0f;
  // Thirty frames of 1/60 s are exactly the 0.5 s both effects last, so the checks for the
  // starting values below fall on their last frame.
  for (int i = 0; i < 30; ++i) {
    Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    maxScale = std::max(maxScale, scale.x);
    maxOffset = std::max(maxOffset, (pos - Vector3(5, 5, 0)).magnitude());
  }
  EXPECT_GT(maxScale, 1.1f);
  EXPECT_LE(maxScale, 1.2f + 1e-4f);
  EXPECT_GT(maxOffset, 2.0f);
  // Swings of 10 on both axes at once make a length of about 14.1, hence a limit of 15 rather than
  // 10.
  EXPECT_LE(maxOffset, 10.0f * 1.5f);
  EXPECT_EQ(scale, Vector3::one());
  EXPECT_EQ(pos, Vector3(5, 5, 0));
}

TEST(EaseTest, EndsAndMidpoints) {
  // The middles follow from the usual formulas: InQuad is 0.5 squared, InQuint 0.5 to the fifth,
  // InExpo 2 to the power of -5. The Back easings leave the range 0 to 1, so results must not be
  // clamped.
  struct Case {
    Ease ease;
    float mid;
  } cases[] = {
      {Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},   {Ease::InOutQuad, 0.5f},
      {Ease::InCubic, 0.125f}, {Ease::OutCubic, 0.875f}, {Ease::InQuint, 0.03125f}, {Ease::OutQuint, 0.96875f},
      {Ease::InSine, 0.29289322f}, {Ease::OutSine, 0.70710677f}, {Ease::InOutSine, 0.5f},
      {Ease::InExpo, 0.03125f}, {Ease::OutExpo, 0.96875f}, {Ease::InOutExpo, 0.5f},
      {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f}, {Ease::InOutBack, 0.5f},
  };
  for (const Case& c : cases) {
    // The ends have to be met even where the plain formula misses them: 2 to the power of 10(t -
    // 1) is about 0.001 at 0, not 0.
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.mid, 1e-5f) << static_cast<int>(c.ease);
  }
  Ease parsed;
  EXPECT_TRUE(Easing::Parse("OutBack", parsed));
  EXPECT_EQ(parsed, Ease::OutBack);
  EXPECT_FALSE(Easing::Parse("Wobble", parsed));
}

TEST(AnimationCurveTest, HermiteKeysClampedEndsAndParsing) {
  AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
  EXPECT_NEAR(line.Evaluate(1.0f), 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);
  // Flat tangents: a smooth step, half way at the middle.
  AnimationCurve step({Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 0, 0}});
  EXPECT_NEAR(step.Evaluate(0.5f), 0.5f, 1e-6f);
  // With flat tangents the curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(step.Evaluate(0.25f), 0.15625f, 1e-6f);
  // A curve without keys reads as 0.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  Keyframe k;
  ASSERT_TRUE(AnimationCurve::ParseKey("0.5,1.25,-2,3", k));
  EXPECT_FLOAT_EQ(k.time, 0.5f);
  EXPECT_FLOAT_EQ(k.value, 1.25f);
  EXPECT_FLOAT_EQ(k.inTangent, -2.0f);
  EXPECT_FLOAT_EQ(k.outTangent, 3.0f);
  // Time and value are enough for a key; the tangents may be left out.
  EXPECT_TRUE(AnimationCurve::ParseKey("1,2", k));
  EXPECT_FALSE(AnimationCurve::ParseKey("x,2", k));
  EXPECT_FALSE(AnimationCurve::ParseKey("", k));
}

TEST(AnimationCurveTest, ReadsInAnyOrderAsAFreshCurveWould) {
  // Keys with a step, two keys at one time and an uneven spread; read forwards, backwards, at the
  // keys themselves, in jumps, and on after a key is added and after a copy: every value must be the
  // one a curve that never read before gives, bit for bit.
  AnimationCurve curve({Keyframe{0.0f, 0.0f, 0.0f, 2.0f}, Keyframe{0.1f, 0.3f, 1.0f, INFINITY},
                        Keyframe{0.4f, 0.8f, 0.0f, 0.0f}, Keyframe{0.4f, -0.2f, -1.0f, 3.0f},
                        Keyframe{0.45f, 0.5f, 0.5f, -0.5f}, Keyframe{1.0f, 1.0f, 0.0f, 0.0f}});
  std::vector<float> times;
  // Runs from -0.05 to 1.05, so reads before the first key and after the last are covered as well.
  for (int i = -3; i <= 63; ++i) times.push_back(static_cast<float>(i) / 60.0f);
  for (int i = 63; i >= -3; --i) times.push_back(static_cast<float>(i) / 60.0f);
  for (const Keyframe& k : curve.keys()) {
    times.push_back(k.time);
    // The closest floats on either side of a key fall in different segments, which shows a wrong
    // choice at the border, above all at 0.4 where two keys meet.
    times.push_back(std::nextafter(k.time, -1.0f));
    times.push_back(std::nextafter(k.time, 2.0f));
  }
  for (float t : {0.9f, 0.05f, 0.42f, 0.42f, 0.7f, 0.0f, 0.2f, 1.0f, 0.3f, 0.41f}) times.push_back(t);
  auto same = [](const AnimationCurve& read, float t) {
    AnimationCurve fresh(read.keys());
    // Comparing bits tells 0 from -0 and lets a NaN equal itself, neither of which == on floats
    // does.
    return std::bit_cast<uint32_t>(read.Evaluate(t)) == std::bit_cast<uint32_t>(fresh.Evaluate(t));
  };
  for (float t : times) EXPECT_TRUE(same(curve, t)) << "at " << t;
  // Leaves the last read in the final segment, between the fifth and sixth keys; the key added
  // next makes those the sixth and seventh.
  curve.Evaluate(0.95f);
  curve.AddKey(0.2f, 5.0f);  // lands before the segment last read
  AnimationCurve copy = curve;
  for (float t : times) {
    EXPECT_TRUE(same(curve, t)) << "after a key, at " << t;
    // The copy is read at mirrored times in between the reads of the original, so a reading place
    // shared by the two would show.
    EXPECT_TRUE(same(copy, 1.0f - t)) << "copy, at " << 1.0f - t;
  }
}

TEST_F(TweenTest, CurveEasing) {
  float v = 0.0f;
  // A curve can stand in for a named easing: time runs from 0 to 1 along it, and its value is the
  // share of the way covered, here 0.3 of 10.
  FloatTo(v, 10.0f, 1.0f).SetEase(AnimationCurve::Linear(0, 0, 1, 1));
  Frames(1, 0.3f);
  EXPECT_NEAR(v, 3.0f, 1e-4f);
}

}  // namespace
