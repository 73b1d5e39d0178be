// A 2D vector of floats: screen and UI positions, sizes, joystick directions, ground-plane points.
// A value type; converts to and from Vector3 (dropping or zeroing z) the way the game's code expects.
#pragma once
#include <cmath>

#include "engine/math/ScalarBasics.h"

namespace engine {

// Provides 2D vector arithmetic, with lengths compared as squares where the root is not needed and
// near-zero vectors handled before a division by length. Vector2 and Vector3 convert into each
// other, so each header declares the other type first and includes the other header only after its
// own struct. That order lets either header be included first, and the converting constructors are
// defined once both types are complete.
struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Drops z, so a ground point kept in x and z must be built explicitly from those two fields.
  Vector2(const Vector3& v);  // takes x and y  // NOLINT(google-explicit-constructor)

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit length, or zero for vectors shorter than 1e-5.
  Vector2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector2(x / m, y / m) : zero();
  }
  void Normalize() { *this = normalized(); }
  void Set(float x_, float y_) { x = x_; y = y_; }
  // An index other than 0 selects y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = scalar::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  // Steps along the straight line without passing the target: from (0, 0) to (3, 4), a step of 2
  // lands on (1.2, 1.6) and a step of 5 or more returns the target itself. A negative step moves
  // away from it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    Vector2 d(target.x - current.x, target.y - current.y);
    float sq = d.sqrMagnitude();
    // The zero test prevents a division by zero below. The sign test is needed because squaring
    // loses the sign: a step of -10 would otherwise count as long enough to arrive.
    if (sq == 0.0f || (maxDistance >= 0.0f && sq <= maxDistance * maxDistance)) return target;
    float m = std::sqrt(sq);
    return {current.x + d.x / m * maxDistance, current.y + d.y / m * maxDistance};
  }
  // Unsigned angle in degrees, 0..180.
  static float Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A zero-length vector has no direction, so the angle is taken as 0 instead of dividing by
    // zero.
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1 for parallel vectors, where acos would return NaN.
    return std::acos(scalar::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * scalar::kRad2Deg;
  }
  // Signed angle in degrees, positive counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2D cross product: right to up gives +90, up to right -90. Sign of 0
    // is 1, so exactly opposite vectors give 180, not -180.
    float sign = scalar::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
  }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b) { return {scalar::Min(a.x, b.x), scalar::Min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {scalar::Max(a.x, b.x), scalar::Max(a.y, b.y)}; }
  // maxLength must not be negative, since only its square is compared. A zero vector returns early
  // and never reaches the division.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq <= maxLength * maxLength) return v;
    float m = std::sqrt(sq);
    return {v.x / m * maxLength, v.y / m * maxLength};
  }
  // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // The normal must have unit length: (1, -1) off (0, 1) gives (1, 1), but off (0, 2) it would
  // give (1, 7).
  static Vector2 Reflect(Vector2 direction, Vector2 normal) {
    float f = -2.0f * Dot(normal, direction);
    return {f * normal.x + direction.x, f * normal.y + direction.y};
  }

  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
};

inline Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
inline Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
inline Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
// Component-wise product.
inline Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
inline Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
// Divides per component, so a zero in b yields an infinity or NaN on that axis.
inline Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// Equal when closer than 1e-5, as the engine compares vectors.
inline bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
// Shares the tolerance of ==, so equality does not chain: a may equal b and b equal c while a
// differs from c.
inline bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace engine

#include "engine/math/Vector3.h"

namespace engine {
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
}  // namespace engine
