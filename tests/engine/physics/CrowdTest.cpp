// A crowd of bodies driven into a wall, as arrows' knock-backs drive monsters: the bodies push each
// other apart, none passes the wall however fast it comes, and every pair that touches is told on
// every step.
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Collision.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Vector3;
using namespace physicstest;

// The pairs told this step: (this object, the other), from enter and stay calls.
std::set<std::pair<std::string, std::string>>& Told() {
  static std::set<std::pair<std::string, std::string>> told;
  return told;
}

class Toucher : public engine::Behaviour {
 protected:
  void OnCollisionEnter(const engine::Collision& c) override { Told().emplace(name(), c.gameObject->name()); }
  void OnCollisionStay(const engine::Collision& c) override { Told().emplace(name(), c.gameObject->name()); }
};

class CrowdTest : public PhysicsTest {};

TEST_F(CrowdTest, ACrowdDrivenIntoAWallStopsThereAndEveryTouchingPairIsToldEachStep) {
  constexpr float kWallFace = 3.0f;  // the wall's near side
  constexpr float kRadius = 0.4f;
  Box("Wall", {kWallFace + 0.1f, 0, 0}, {0.2f, 1, 40});
  // A block of 4 x 4 bodies a little apart, so that neighbours meet only once the block is pressed,
  // and a small one fast enough to cross the wall within one step if the impacts did not stop it.
  std::vector<engine::Rigidbody*> crowd;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      engine::Rigidbody* body = Body("B" + std::to_string(row) + std::to_string(column),
                                     {-4.0f + 0.9f * static_cast<float>(column), 0, 0.85f * static_cast<float>(row)},
                                     kRadius);
      body->gameObject()->AddComponent<Toucher>();
      crowd.push_back(body);
    }
  }
  engine::Rigidbody* shot = Body("Shot", {-2.0f, 0, 8.0f}, 0.1f);
  const float stepLength = 150.0f * engine::Time::fixedDeltaTime();
  ASSERT_GT(stepLength, 0.2f + 2 * 0.1f) << "the shot would cross the wall in one step";

  for (int frame = 0; frame < 90; ++frame) {
    for (engine::Rigidbody* body : crowd) body->SetVelocity({6, 0, 0});
    shot->SetVelocity({frame < 45 ? 150.0f : 0.0f, 0, 0});
    Told().clear();
    Frame();
    for (engine::Rigidbody* body : crowd) {
      ASSERT_LT(body->transform()->position().x, kWallFace - kRadius + 0.02f) << body->name() << " at frame " << frame;
    }
    ASSERT_LT(shot->transform()->position().x, kWallFace - 0.1f + 0.02f) << "frame " << frame;
  }

  // Pressed together: no two bodies inside each other, and the pairs that touch were all told.
  int touching = 0;
  for (engine::Rigidbody* a : crowd) {
    for (engine::Rigidbody* b : crowd) {
      if (a == b) continue;
      const Vector3 d = a->transform()->position() - b->transform()->position();
      const float apart = std::sqrt(d.x * d.x + d.z * d.z);
      EXPECT_GT(apart, 2 * kRadius - 0.05f) << a->name() << " inside " << b->name();
      if (apart > 2 * kRadius) continue;
      ++touching;
      EXPECT_EQ(Told().count({a->name(), b->name()}), 1u) << a->name() << " touches " << b->name();
    }
  }
  EXPECT_GE(touching, 2 * 12) << "the block is pressed: each row's neighbours touch";
  for (int row = 0; row < 4; ++row) {
    const std::string front = "B" + std::to_string(row) + "3";
    EXPECT_EQ(Told().count({front, "Wall"}), 1u) << front << " is pressed into the wall";
  }
}

}  // namespace
