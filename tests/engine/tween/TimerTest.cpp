// A sequence of intervals and callbacks alone (a repeating timer) only moves its clock between its
// callbacks. Each case is played twice, the second time with an update callback that does nothing
// (which has every frame go the whole way through the sequence): what is seen each frame must be the
// same, to the bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

class TimerTest : public tweentest::FreshTweensTest {};

struct Case {
  const char* name;
  // Builds the timer; its callbacks write what they see to log.
  std::function<Sequence(std::vector<std::string>& log)> build;
  // Done to the timer before a frame's update (frame 0 first).
  std::function<void(Sequence&, int frame)> before;
};

std::string Bits(float v) {
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return std::to_string(b);
}

std::vector<std::string> Play(const Case& c, bool everyFrameWhole) {
  std::vector<std::string> log;
  Sequence s = c.build(log);
  if (everyFrameWhole) s.OnUpdate([] {});
  for (int frame = 0; frame < 150; ++frame) {
    c.before(s, frame);
    // Uneven frame times, as a loaded machine gives.
    const float dt = frame % 7 == 3 ? 0.05f : (frame % 5 == 1 ? 0.0f : 1.0f / 60.0f);
    Tweens::Update(dt, dt);
    log.push_back(std::to_string(frame) + " " + Bits(s.Elapsed(true)) + " " + Bits(s.Elapsed(false)) + " " +
                  std::to_string(s.CompletedLoops()) + (s.IsActive() ? " active" : "") +
                  (s.IsPlaying() ? " playing" : "") + (s.IsComplete() ? " complete" : ""));
  }
  return log;
}

TEST_F(TimerTest, ATimerBetweenItsCallbacksEndsEveryFrameAsAWholeUpdateWould) {
  auto every = [](std::vector<std::string>& log, float interval, int loops) {
    return Tweens::NewSequence()
        .AppendInterval(interval)
        .AppendCallback([&log] { log.push_back("tick"); })
        .SetLoops(loops);
  };
  auto nothing = [](Sequence&, int) {};
  const Case cases[] = {
      {"endless", [&](auto& log) { return every(log, 0.3f, -1); }, nothing},
      {"three loops", [&](auto& log) { return every(log, 0.25f, 3); }, nothing},
      {"callbacks inside the interval and at its start",
       [](auto& log) {
         Sequence s = Tweens::NewSequence();
         s.AppendInterval(0.4f).InsertCallback(0.0f, [&log] { log.push_back("start"); });
         s.InsertCallback(0.17f, [&log] { log.push_back("middle"); }).AppendCallback([&log] { log.push_back("end"); });
         return s.SetLoops(-1);
       },
       nothing},
      {"a delay first and a slower clock",
       [&](auto& log) {
         Sequence s = every(log, 0.2f, -1);
         s.SetDelay(0.3f).SetSpeed(0.7f);
         return s;
       },
       nothing},
      {"killed between callbacks", [&](auto& log) { return every(log, 0.3f, -1); },
       [](Sequence& s, int frame) { if (frame == 40) s.Kill(); }},
      {"completed early", [&](auto& log) { return every(log, 0.3f, 4); },
       [](Sequence& s, int frame) { if (frame == 25) s.Complete(); }},
      {"killed with completing", [&](auto& log) { return every(log, 0.3f, 4); },
       [](Sequence& s, int frame) { if (frame == 30) s.Kill(true); }},
      {"paused and played", [&](auto& log) { return every(log, 0.3f, -1); },
       [](Sequence& s, int frame) {
         if (frame == 20) s.Pause();
         if (frame == 35) s.Play();
       }},
      {"sent back and forth", [&](auto& log) { return every(log, 0.3f, -1); },
       [](Sequence& s, int frame) {
         if (frame == 30) s.Goto(0.1f, true);
         if (frame == 60) s.Goto(1.15f, true);
         if (frame == 90) s.Restart();
       }},
      {"yoyo", [&](auto& log) {
         Sequence s = every(log, 0.3f, 1);
         s.SetLoops(-1, LoopType::Yoyo);
         return s;
       }, nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> fast = Play(c, false);
    Tweens::KillAll();
    Tweens::Update(0.0f, 0.0f);
    const std::vector<std::string> whole = Play(c, true);
    EXPECT_EQ(fast, whole);
    EXPECT_NE(std::count(fast.begin(), fast.end(), "tick") + std::count(fast.begin(), fast.end(), "end"), 0);
    Tweens::KillAll();
    Tweens::Update(0.0f, 0.0f);
  }
}

}  // namespace
