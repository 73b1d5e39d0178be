// Rotations as the game's data and movement code use them: Euler angles in degrees applied Z, X, Y,
// forward along +z, turns about y seen from above going clockwise.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/math/MathAll.h"
#include "engine/scene/Transform.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// Compares each axis with an absolute tolerance. The default suits unit directions; callers that
// compare angles in degrees pass a wider one.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(QuaternionTest, EulerTurnsAxesTheGameWay) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      // Z first, then X, then Y: z=90 turns right to up, x=90 turns up to forward, y=90 turns forward to right.
      {{90, 90, 90}, Vector3::right(), Vector3::right()},
      {{0, 180, 0}, Vector3::forward(), Vector3::back()},
  };
  for (const Case& c : cases) {
    // A failure inside ExpectNear points at the helper's own lines, so the trace names the angles
    // being tried.
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
  }
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
  // These stay off x = 90, where y and z are no longer separate. An upward tilt of 10 degrees
  // comes back as 350, not -10, which is why that row is written so.
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 135, 300}, {350, 5, 0}, {89, 30, 0}};
  for (Vector3 euler : cases) {
    SCOPED_TRACE(testing::Message() << euler.x << "," << euler.y << "," << euler.z);
    ExpectNear(Quaternion::Euler(euler).eulerAngles(), euler, 2e-3f);
  }
  ExpectNear(Quaternion::Euler(0, -90, 0).eulerAngles(), {0, 270, 0}, 2e-3f);
  // Straight down: y and z collapse; the rotation still matches.
  Quaternion down = Quaternion::Euler(90, 30, 0);
  // The rotations are compared, not the angles: with x at 90, many pairs of y and z give the same
  // rotation, and the pair returned need not be (30, 0).
  EXPECT_TRUE(Quaternion::Euler(down.eulerAngles()) == down);
}

// The rotation every Euler setter stores, written out in full: the game's positions and hits follow
// from these exact bits, so any quicker way to the same rotation must give them unchanged.
Quaternion EulerInFull(float xDeg, float yDeg, float zDeg) {
  // A quaternion holds the sine and cosine of half the turn, hence the 0.5.
  const float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
  const float sx = std::sin(hx), cx = std::cos(hx);
  const float sy = std::sin(hy), cy = std::cos(hy);
  const float sz = std::sin(hz), cz = std::cos(hz);
  // This is the product of the y, x and z turns, in that order, multiplied out. Keep the terms and
  // their grouping: floats round after each step, so an equal formula in another order can differ
  // in the last bit. For (0, 90, 0) it gives about (0, 0.7071, 0, 0.7071).
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

TEST(QuaternionTest, EulerGivesTheSameBitsAsTheFullFormula) {
  const float denorm = std::numeric_limits<float>::denorm_min();
  // Both zeros are here because the sign of a zero can reach the result's bits. The smallest
  // denormal is not zero as an angle but becomes zero once scaled to radians.
  const float edges[] = {0.0f, -0.0f, 90.0f, -90.0f, 180.0f, -180.0f, 360.0f, -360.0f, 720.0f, 45.0f, 1e-3f,
                         -1e-3f, denorm, -denorm, std::numeric_limits<float>::min(), 0.5f, 359.99f, 1e6f, -1e6f,
                         3.0e7f, 1e30f, -1e30f, std::numeric_limits<float>::max()};
  std::vector<Vector3> angles;
  // Crossing the 23 edge values on three axes gives 12,167 triples, so a shortcut for a zero axis
  // meets each edge value on the other two.
  for (float x : edges)
    for (float y : edges)
      for (float z : edges) angles.emplace_back(x, y, z);
  // Random finite angles, each axis zero (of either sign) a third of the time, as one-axis turns are.
  std::mt19937 random(12345);
  std::uniform_real_distribution<float> wide(-4000.0f, 4000.0f);
  // Roll 0 gives a zero of either sign, roll 1 any finite float, and any other roll an ordinary
  // angle within 4000 degrees.
  auto pick = [&](int roll) {
    if (roll == 0) return (random() & 1) ? 0.0f : -0.0f;
    if (roll == 1) {
      float f;
      // Random bits spread over the exponents, so tiny and huge angles turn up too. Patterns that
      // are infinite or NaN are drawn again.
      do f = std::bit_cast<float>(static_cast<uint32_t>(random())); while (!std::isfinite(f));
      return f;
    }
    return wide(random);
  };
  for (int i = 0; i < 200000; ++i) {
    // The draws are separate statements because C++ leaves the order of evaluating call arguments
    // open, and another order would give other angles from the same seed.
    float x = pick(static_cast<int>(random() % 3));
    float y = pick(static_cast<int>(random() % 3));
    float z = pick(static_cast<int>(random() % 3));
    angles.emplace_back(x, y, z);
  }
  int mismatches = 0;
  for (Vector3 a : angles) {
    Quaternion got = Quaternion::Euler(a);
    Quaternion want = EulerInFull(a.x, a.y, a.z);
    const float g[] = {got.x, got.y, got.z, got.w};
    const float w[] = {want.x, want.y, want.z, want.w};
    for (int k = 0; k < 4; ++k) {
      // Compared as bits because == would accept 0.0 for -0.0 and would never accept a NaN.
      if (std::bit_cast<uint32_t>(g[k]) == std::bit_cast<uint32_t>(w[k])) continue;
      // The first five mismatches are printed and the rest counted, so a wrong formula does not
      // flood the log.
      if (++mismatches <= 5) ADD_FAILURE() << "Euler(" << a.x << ", " << a.y << ", " << a.z << ") part " << k << ": " << g[k] << " != " << w[k];
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(QuaternionTest, LookRotationInverseAndSlerp) {
  // The direction is not of unit length, so LookRotation has to cope with that.
  Quaternion look = Quaternion::LookRotation({1, 0, 1});
  ExpectNear(look * Vector3::forward(), Vector3(1, 0, 1).normalized());
  ExpectNear(look.eulerAngles(), {0, 45, 0}, 1e-3f);
  ExpectNear(Quaternion::LookRotation({0, 0, -1}) * Vector3::forward(), Vector3::back());
  // A zero direction points nowhere and gives no rotation instead of NaN.
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
  // Looking straight up leaves the roll open, so the check covers where forward ends up and
  // nothing more.
  ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());

  Quaternion q = Quaternion::Euler(30, 60, 90);
  EXPECT_TRUE(Quaternion::Inverse(q) * q == Quaternion::identity());
  ExpectNear(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f).eulerAngles(), {0, 45, 0}, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()) * Vector3::forward(), Vector3::right());
}

TEST(MathfTest, ScalarRules) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  // The result wraps into 0 to 3, where std::fmod would keep the sign and give -1.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
  // The value climbs to 2 and comes back: 3.5 is 1.5 past the top, which leaves 0.5.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
  // Equal ends would mean dividing by zero; the answer is 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, -1.0f), -10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 3.0f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 3.0f), 2.0f);
  // Ties go to the even number, so 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  // The short way round: 10 - 350 is -340, and one full turn more makes it 20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(VectorTest, OperationsAndZeroSafeRules) {
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), {0, 0, 1}), 0.0f);
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
  // Vector equality allows a small difference; these two z values are distinct floats.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
  Vector2 flat = Vector3(1, 2, 3);
  EXPECT_EQ(flat, Vector2(1, 2));
  EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f);
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_FLOAT_EQ(engine::Color32(engine::Color(1, 0.5f, 0, 1)).g, 128);
  EXPECT_EQ(engine::Color::Lerp(engine::Color::black(), engine::Color::white(), 2.0f), engine::Color::white());
  EXPECT_TRUE(engine::Rect(0, 0, 10, 5).Contains({0, 0}));
  // The low edges belong to the rectangle and the high ones do not, so two rectangles side by side
  // do not both claim a point on their shared edge.
  EXPECT_FALSE(engine::Rect(0, 0, 10, 5).Contains({10, 2}));
  // The arguments are centre and size, so the box spans -1 to 1 on each axis; taking in (3, 0, 0)
  // stretches x alone.
  engine::Bounds box({0, 0, 0}, {2, 2, 2});
  box.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(box.max(), Vector3(3, 1, 1));
}

}  // namespace
