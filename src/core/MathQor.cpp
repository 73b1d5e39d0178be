/*
 * Turns floats into ints, signs, clamps and angles without keeping any state. Float roundings go
 * through SaturateCast, and only the two coin flips reach outside, to GameLogic::Random.
 */
#include "src/core/MathQor.h"

#include <cmath>
#include <limits>

#include "src/core/GameLogic.h"
#include "src/core/SaturateCast.h"

int32_t MathQor::CeilToInt(float value) { return SaturateCast<int32_t>(std::ceil(value)); }
int32_t MathQor::FloorToInt(float value) { return SaturateCast<int32_t>(std::floor(value)); }
// nearbyint follows the current floating-point rounding mode; halves go to the even neighbour
// under the default one.
int32_t MathQor::RoundToInt(float value) { return SaturateCast<int32_t>(std::nearbyint(value)); }

int32_t MathQor::CeilBig(float value) {
  if (value > 0.0f) return SaturateCast<int32_t>(std::ceil(value));
  // The magnitude is rounded up first and the sign put back after: -2.1 becomes 2.1, then 3, then
  // -3. NaN fails both tests and gives 0.
  if (value < 0.0f) return -SaturateCast<int32_t>(std::ceil(-value));
  return 0;
}

int32_t MathQor::GetSymbol(float value) { return value > 0.0f ? 1 : -1; }
int32_t MathQor::GetSymbol(int32_t value) { return value >= 1 ? 1 : -1; }
int32_t MathQor::GetSymbol(int64_t value) { return value >= 1 ? 1 : -1; }
// Zero counts as positive here, while GetSymbol gives -1 for it.
std::string MathQor::GetSymbolString(int64_t value) { return value < 0 ? "-" : "+"; }

float MathQor::Sin(float angle) { return std::sin(angle * PI / 180.0f); }
float MathQor::Cos(float angle) { return std::cos(angle * PI / 180.0f); }

// The minimum has no positive counterpart: it saturates to the maximum.
int32_t MathQor::Abs(int32_t value) {
  if (value == std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
  return value < 0 ? -value : value;
}
float MathQor::Abs(float value) { return std::fabs(value); }
int64_t MathQor::Abs(int64_t value) {
  if (value == std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::max();
  return value < 0 ? -value : value;
}

float MathQor::MoveTowardsAngle(float current, float target, float maxDelta) {
  float diff = target - current;
  // Wraps the difference into one turn upward: from 350 to 10 it is -340, the floor gives -1, and
  // delta becomes 20.
  float delta = Clamp(diff - std::floor(diff / 360.0f) * 360.0f, 0.0f, 360.0f);
  // More than half a turn is shorter the other way, so 270 becomes -90. Exactly 180 stays
  // positive.
  if (delta > 180.0f) delta -= 360.0f;
  // Within reach the target itself is returned, not current + delta, so 350 stepping to 10 ends at
  // 10 and not at 370.
  if (-maxDelta < delta && delta < maxDelta) return target;
  float t = current + delta;
  if (std::fabs(t - current) <= maxDelta) return t;
  // A full step is not wrapped: from 350 toward 10 with maxDelta 15 the result is 365.
  return current + maxDelta * (t - current >= 0.0f ? 1.0f : -1.0f);
}

// With min above max, a value below min gives min and any other number gives max. NaN fails both
// comparisons and passes through.
float MathQor::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int32_t MathQor::Clamp(int32_t value, int32_t min, int32_t max) {
  return value < min ? min : (value > max ? max : value);
}
int64_t MathQor::Clamp(int64_t value, int64_t min, int64_t max) {
  return value < min ? min : (value > max ? max : value);
}
float MathQor::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float MathQor::Pow(float f, float p) { return std::pow(f, p); }

// Even odds need Random to leave out its upper bound; with 2 included, 0 would no longer come up
// half the time.
int32_t MathQor::RandomSymbol() { return GameLogic::Random(0, 2) == 0 ? 1 : -1; }
bool MathQor::RandomBool() { return GameLogic::Random(0, 2) == 0; }
