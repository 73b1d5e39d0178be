// The device's calendar clock: UTC now and the local time zone's offset. Injectable, so a test can set
// the date and move it forward.
#pragma once
#include <cstdint>
#include <optional>

namespace engine {

class WallClock {
 public:
  // Unix time in milliseconds, UTC.
  static int64_t UtcNowMs();
  static int64_t UtcNowSeconds() { return UtcNowMs() / 1000; }
  // Seconds east of UTC of the local time zone (for example 3600 for UTC+1).
  static int32_t LocalOffsetSeconds();

  // Freezes the clock at this time (tests); Advance moves a frozen clock on.
  static void SetFixedUtcMs(std::optional<int64_t> utcMs);
  static void AdvanceMs(int64_t ms);
  static void SetLocalOffsetSeconds(std::optional<int32_t> seconds);
};

// Real time since the process started, in seconds; never stops, never scaled.
double RealtimeSinceStartup();
// Counts the real time from 0 again, as a new process would (tests that start the game afresh in one process).
void RestartRealtimeForTest();

}  // namespace engine
