// A 3D vector of floats: world positions, directions, scales and Euler angles in degrees.
// The world is left-handed, y up, z forward; the battle plays on the ground plane (x, z).
#pragma once
#include <cmath>

#include "engine/math/ScalarBasics.h"

namespace engine {

struct Vector2;

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
  Vector3(const Vector2& v);  // z = 0  // NOLINT(google-explicit-constructor)

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit length, or zero for vectors shorter than 1e-5.
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
  }
  void Normalize() { *this = normalized(); }
  void Set(float x_, float y_, float z_) { x = x_; y = y_; z = z_; }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, scalar::Clamp01(t)); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
    float sq = d.sqrMagnitude();
    if (sq == 0.0f || (maxDistance >= 0.0f && sq <= maxDistance * maxDistance)) return target;
    float m = std::sqrt(sq);
    return {current.x + d.x / m * maxDistance, current.y + d.y / m * maxDistance, current.z + d.z / m * maxDistance};
  }
  // Unsigned angle in degrees, 0..180.
  static float Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(scalar::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * scalar::kRad2Deg;
  }
  // Angle in degrees from `from` to `to`, signed by the side of `axis` (clockwise seen from above is
  // positive for axis up).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {scalar::Min(a.x, b.x), scalar::Min(a.y, b.y), scalar::Min(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {scalar::Max(a.x, b.x), scalar::Max(a.y, b.y), scalar::Max(a.z, b.z)};
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq <= maxLength * maxLength) return v;
    float m = std::sqrt(sq);
    return {v.x / m * maxLength, v.y / m * maxLength, v.z / m * maxLength};
  }
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sq = onNormal.sqrMagnitude();
    if (sq < 1e-15f) return zero();
    float f = Dot(v, onNormal) / sq;
    return {onNormal.x * f, onNormal.y * f, onNormal.z * f};
  }
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    Vector3 p = Project(v, planeNormal);
    return {v.x - p.x, v.y - p.y, v.z - p.z};
  }
  static Vector3 Reflect(Vector3 direction, Vector3 normal) {
    float f = -2.0f * Dot(normal, direction);
    return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
  }

  // Moves current toward target like a critically damped spring that takes about smoothTime seconds
  // to arrive, never overshooting it; velocity is the state kept between calls (units per second).
  // maxSpeed caps the speed (infinity: no cap); deltaTime <= 0 or smoothTime tiny keep it stable.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = scalar::Max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change(current.x - target.x, current.y - target.y, current.z - target.z);
    Vector3 originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    if (change.sqrMagnitude() > maxChange * maxChange) change = ClampMagnitude(change, maxChange);
    target = Vector3(current.x - change.x, current.y - change.y, current.z - change.z);
    Vector3 temp((velocity.x + omega * change.x) * deltaTime, (velocity.y + omega * change.y) * deltaTime,
                 (velocity.z + omega * change.z) * deltaTime);
    velocity = Vector3((velocity.x - omega * temp.x) * decay, (velocity.y - omega * temp.y) * decay,
                       (velocity.z - omega * temp.z) * decay);
    Vector3 out(target.x + (change.x + temp.x) * decay, target.y + (change.y + temp.y) * decay,
                target.z + (change.z + temp.z) * decay);
    // Arrived past the target: stop on it.
    Vector3 toTarget(originalTarget.x - current.x, originalTarget.y - current.y, originalTarget.z - current.z);
    Vector3 past(out.x - originalTarget.x, out.y - originalTarget.y, out.z - originalTarget.z);
    if (Dot(toTarget, past) > 0.0f) {
      out = originalTarget;
      velocity = Vector3((out.x - originalTarget.x) / deltaTime, (out.y - originalTarget.y) / deltaTime,
                         (out.z - originalTarget.z) / deltaTime);
    }
    return out;
  }
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, std::numeric_limits<float>::infinity(), deltaTime);
  }

  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
};

inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
// No component-wise product: without these the operands would silently narrow to Vector2. Use Scale.
Vector3 operator*(Vector3 a, Vector3 b) = delete;
Vector3 operator/(Vector3 a, Vector3 b) = delete;
// Equal when closer than 1e-5, as the engine compares vectors.
inline bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
inline bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

}  // namespace engine

#include "engine/math/Vector2.h"

namespace engine {
inline Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
}  // namespace engine
