/*
 * Reads game time out of one shared ClockState and writes just three settings of it: the fixed
 * step, the frame time cap and the time scale. While inFixedStep is set, deltaTime() and time()
 * switch to the fixed clock, so the same game code works in both kinds of step. A setter given a
 * bad value logs it and leaves the earlier one in force.
 */
#include "engine/scene/Time.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/scene/internal/SceneInternals.h"

namespace engine {

namespace detail {
ClockState& Clock() {
  static ClockState state;
  return state;
}
}  // namespace detail

using detail::Clock;

float Time::deltaTime() { return Clock().inFixedStep ? Clock().fixedDeltaTime : Clock().deltaTime; }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float seconds) {
  // Negated so that NaN, which fails every comparison, is refused along with 0 and negatives.
  if (!(seconds > 0.0f)) {
    Log::Error("Time: a fixed step of " + std::to_string(seconds) + " s is refused");
    return;
  }
  Clock().fixedDeltaTime = seconds;
}

float Time::maximumDeltaTime() { return Clock().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) {
    Log::Error("Time: a maximum frame time of " + std::to_string(seconds) + " s is refused");
    return;
  }
  Clock().maximumDeltaTime = seconds;
}

float Time::time() {
  return static_cast<float>(Clock().inFixedStep ? Clock().fixedTime : Clock().time);
}
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(Clock().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartup()); }
int32_t Time::frameCount() { return Clock().frameCount; }
float Time::timeScale() { return Clock().timeScale; }

void Time::SetTimeScale(float scale) {
  // Zero passes here, unlike in the other two setters; NaN is still refused.
  if (!(scale >= 0.0f)) {
    Log::Error("Time: a time scale of " + std::to_string(scale) + " is refused");
    return;
  }
  Clock().timeScale = scale;
}

bool Time::inFixedTimeStep() { return Clock().inFixedStep; }

}  // namespace engine
