/*
 * Gives calendar time and zone offset from the system unless a fixed value is set, and elapsed
 * time from a steady clock that the fixed values do not touch. Each override is a value and a
 * flag, both atomic.
 */
#include "engine/base/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::atomic<bool> g_fixed{false};
std::atomic<int64_t> g_fixedMs{0};
std::atomic<bool> g_offsetFixed{false};
std::atomic<int32_t> g_offset{0};
std::atomic<std::chrono::steady_clock::rep> g_start{std::chrono::steady_clock::now().time_since_epoch().count()};
}  // namespace

int64_t WallClock::UtcNowMs() {
  if (g_fixed) return g_fixedMs;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t WallClock::LocalOffsetSeconds() {
  if (g_offsetFixed) return g_offset;
  // The offset is the one in force at the clock's current time, so with a frozen date it follows
  // that date's daylight saving.
  std::time_t now = static_cast<std::time_t>(UtcNowSeconds());
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int32_t>(local.tm_gmtoff);
}

void WallClock::SetFixedUtcMs(std::optional<int64_t> utcMs) {
  // The value goes in before the flag, so a reader that sees the flag newly on finds the time too.
  if (utcMs) g_fixedMs = *utcMs;
  g_fixed = utcMs.has_value();
}

void WallClock::AdvanceMs(int64_t ms) { g_fixedMs += ms; }

void WallClock::SetLocalOffsetSeconds(std::optional<int32_t> seconds) {
  if (seconds) g_offset = *seconds;
  g_offsetFixed = seconds.has_value();
}

double RealtimeSinceStartup() {
  const std::chrono::steady_clock::duration since(std::chrono::steady_clock::now().time_since_epoch().count() - g_start);
  return std::chrono::duration<double>(since).count();
}

void RestartRealtimeForTest() { g_start = std::chrono::steady_clock::now().time_since_epoch().count(); }

}  // namespace engine
