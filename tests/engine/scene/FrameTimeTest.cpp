// The clocks and the fixed steps across frames.
#include <gmock/gmock.h>

#include "SceneTestSupport.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"

using engine::FrameLoop;
using engine::Time;

namespace {

// Drives FrameLoop::Step with chosen deltas and checks what a frame makes of them: how many
// FixedUpdate calls run, what the Time clocks read, and where hooks fall around Update and
// LateUpdate. FixedCounter carries the fixed steps back to the test. Time scale, clocks and
// unspent fixed time carry over from one Step to the next, so the order of steps within a test
// matters.
class FrameTimeTest : public scenetest::SceneTest {};

struct FixedCounter : engine::Behaviour {
  int fixed = 0;
  float fixedDelta = 0.0f;
  void FixedUpdate() override {
    ++fixed;
    // Inside FixedUpdate deltaTime reads the fixed step, not the frame's delta: the last case is a
    // 1/3 s frame and still leaves 0.02 here.
    fixedDelta = Time::deltaTime();
  }
};

TEST_F(FrameTimeTest, FixedStepsFollowScaledTime) {
  auto* counter = engine::GameObject::Create("Physics")->AddComponent<FixedCounter>();
  struct Case {
    float scale;
    float delta;
    int frames;
    int expectedSteps;
  };
  // The rows share one running clock. The first four spend their time in whole steps; the last has
  // 1/3 s to spend, runs 16 steps (0.32 s) and leaves about 0.013 s over, which a row after it
  // would inherit.
  const Case cases[] = {
      {1.0f, 0.02f, 5, 5},   // one step per frame
      {1.0f, 0.05f, 2, 5},   // 2.5 steps per frame: 2, then 3
      {0.5f, 0.04f, 3, 3},   // slow motion halves the steps
      {0.0f, 0.10f, 4, 0},   // paused: none
      {1.0f, 1.00f, 1, 16},  // a long frame is capped at maximumDeltaTime (1/3 s), plus the remainder kept
  };
  for (const Case& c : cases) {
    Time::SetTimeScale(c.scale);
    counter->fixed = 0;
    for (int i = 0; i < c.frames; ++i) FrameLoop::Step(c.delta);
    EXPECT_EQ(counter->fixed, c.expectedSteps) << "scale " << c.scale << " delta " << c.delta;
  }
  EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
}

TEST_F(FrameTimeTest, ClocksAndSettings) {
  FrameLoop::Step(0.5f);
  EXPECT_EQ(Time::frameCount(), 1);
  // Only the scaled clock is capped; unscaledDeltaTime keeps the full 0.5, so unscaledTime reaches
  // 0.6 after the next 0.1.
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
  Time::SetTimeScale(2.0f);
  FrameLoop::Step(0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
  EXPECT_NEAR(Time::time(), 1.0f / 3.0f + 0.2f, 1e-5f);
  EXPECT_NEAR(Time::unscaledTime(), 0.6f, 1e-6f);

  engine::LogCapture log;
  // Each refused setting logs one error and leaves the earlier value in force.
  Time::SetTimeScale(-1.0f);
  Time::SetFixedDeltaTime(0.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_EQ(log.ErrorCount(), 2);

  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  engine::Application::Quit();
  EXPECT_TRUE(FrameLoop::QuitRequested());
}

TEST_F(FrameTimeTest, HooksRunInTheirPhase) {
  std::vector<std::string> seen;
  struct Marker : engine::Behaviour {
    std::vector<std::string>* seen = nullptr;
    void Update() override { seen->push_back("Update"); }
    void LateUpdate() override { seen->push_back("LateUpdate"); }
  };
  engine::GameObject::Create("Marker")->AddComponent<Marker>()->seen = &seen;
  int post = FrameLoop::AddHook(engine::FramePhase::PostUpdate, [&] { seen.push_back("post"); });
  int pre = FrameLoop::AddHook(engine::FramePhase::PreUpdate, [&] { seen.push_back("pre"); });
  // Added after "pre" but runs before it, because the lower order number goes first within a
  // phase.
  int preFirst = FrameLoop::AddHook(engine::FramePhase::PreUpdate, [&] { seen.push_back("pre first"); }, -1);
  // A hook that throws is logged, and the frame still finishes.
  int late = FrameLoop::AddHook(engine::FramePhase::PostLateUpdate, [&] { throw std::runtime_error("layout"); });
  engine::LogCapture log;
  FrameLoop::Step(0.01f);
  EXPECT_THAT(seen, ::testing::ElementsAre("pre first", "pre", "Update", "post", "LateUpdate"));
  EXPECT_TRUE(log.Contains("layout"));
  FrameLoop::RemoveHook(post);
  FrameLoop::RemoveHook(late);
  seen.clear();
  FrameLoop::Step(0.01f);
  EXPECT_THAT(seen, ::testing::ElementsAre("pre first", "pre", "Update", "LateUpdate"));
  // Hooks outlive ResetForTest (systems add theirs once), so a test takes its own out.
  FrameLoop::RemoveHook(pre);
  FrameLoop::RemoveHook(preFirst);
  FrameLoop::Step(0.01f);
}

}  // namespace
