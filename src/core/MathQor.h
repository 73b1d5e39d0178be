// The game's small numeric tools: rounding, signs, trigonometry in degrees, clamps, angle steering and
// coin flips. Static; angles in degrees, pi taken as the float 3.1415927.
#pragma once
#include <cstdint>
#include <string>

class MathQor {
 public:
  static int32_t CeilToInt(float value);
  static int32_t FloorToInt(float value);
  // Halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
  static int32_t RoundToInt(float value);
  // The ceiling of the magnitude with the value's sign: 2.1 -> 3, -2.1 -> -3.
  static int32_t CeilBig(float value);
  // 1 when above 0, else -1 (0 gives -1).
  static int32_t GetSymbol(float value);
  static int32_t GetSymbol(int32_t value);
  static int32_t GetSymbol(int64_t value);
  // "-" below 0, else "+".
  static std::string GetSymbolString(int64_t value);
  static float Sin(float angle);
  static float Cos(float angle);
  static int32_t Abs(int32_t value);
  static float Abs(float value);
  static int64_t Abs(int64_t value);
  // Steps current toward target by at most maxDelta along the shorter way round.
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // The lower bound is tested first.
  static float Clamp(float value, float min, float max);
  static int32_t Clamp(int32_t value, int32_t min, int32_t max);
  static int64_t Clamp(int64_t value, int64_t min, int64_t max);
  static float Clamp01(float value);
  static float Pow(float f, float p);
  // 1 or -1, even odds.
  static int32_t RandomSymbol();
  static bool RandomBool();

  static constexpr float PI = 3.1415927f;
};
