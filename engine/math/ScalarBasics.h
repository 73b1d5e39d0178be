// The few scalar rules the value types (vectors, colours, rectangles) need inline, kept apart from
// Mathf so that the many files that use those types do not all depend on Mathf. The same rules as
// Mathf's functions of the same names.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::scalar {

constexpr float kRad2Deg = 180.0f / 3.14159265358979323846f;
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// 1 for zero and positives, -1 for negatives.
constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

}  // namespace engine::scalar
