// The game's clocks, set by the frame loop: scaled time (stops at time scale 0, the pause and
// slow-motion clock), unscaled time (runs on while paused), the fixed physics step and the frame count.
// Values are in seconds. Main thread only.
#pragma once
#include <cstdint>

namespace engine {

class Time {
 public:
  // This frame's scaled duration: the unscaled one capped at maximumDeltaTime, times timeScale.
  // Inside FixedUpdate: the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);  // default 0.02; values <= 0 are refused
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);  // default 1/3

  // Scaled seconds since start (inside FixedUpdate: the time of the fixed step).
  static float time();
  static float unscaledTime();
  // Scaled time of the last fixed step.
  static float fixedTime();
  // Real seconds since the process started, measured, never stopping.
  static float realtimeSinceStartup();
  // Frames begun since start; 0 before the first frame.
  static int32_t frameCount();

  static float timeScale();
  // 0 stops scaled time and the fixed steps; negative values are refused.
  static void SetTimeScale(float scale);

  static bool inFixedTimeStep();
};

}  // namespace engine
