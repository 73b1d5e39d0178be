// The clocks' and timers' fixture: the clock table cleared and the longest frame raised around each test,
// shared by ClockTimerTest.cpp (clocks, pauses, sequences) and ClockTimerTimersTest.cpp (the timer services).
#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/core/ConditionBase.h"
#include "src/core/PauseObject.h"
#include "src/core/SequencePool.h"
#include "src/core/TimeClass.h"
#include "src/core/TimeClock.h"
#include "src/core/TimerBase.h"
#include "src/core/Updater.h"
#include "tests/core/CoreTestSupport.h"

namespace clock_timer_test {

class ClockTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    TimeClock::Clear();
    engine::Time::SetMaximumDeltaTime(10.0f);
  }
  void TearDown() override {
    TimeClock::Clear();
    Timer::Unregister();
    TimerUI::Unregister();
    engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    CoreTest::TearDown();
  }
  // Which of count frames of delta made a call.
  static std::vector<int> CallFrames(int& calls, int count, float delta) {
    std::vector<int> frames;
    for (int i = 1; i <= count; ++i) {
      int before = calls;
      engine::FrameLoop::Step(delta);
      for (int k = before; k < calls; ++k) frames.push_back(i);
    }
    return frames;
  }
};

}  // namespace clock_timer_test
