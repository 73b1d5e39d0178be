// Bodies on the ground: swept moves that slide along what blocks them, the game's layer matrix, pushes,
// freezes, transform writes and the step on scaled time.
#include <cmath>
#include <span>
#include <string>

#include "engine/base/Files.h"
#include "engine/physics/PhysicsComponents.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Physics;
using engine::Vector3;
using namespace physicstest;

using MoveTest = PhysicsTest;

// Nothing solid of the mask closer than the body's radius.
bool ClearOf(engine::Rigidbody* body, float radius, int32_t mask) {
  return Physics::OverlapSphere(body->transform()->position(), radius, mask).empty();
}

TEST_F(MoveTest, ABodyDrivenIntoAWallAt45DegreesSlidesAndNeverEntersIt) {
  struct Case {
    const char* name;
    float wallYaw;
    Vector3 step;   // per frame
    Vector3 along;  // the wall's direction, the way the body should slide
  };
  const float s = std::sqrt(0.5f);
  const Case cases[] = {
      {"a straight wall, the body moving diagonally", 0.0f, {0.03f * s, 0, 0.03f * s}, {1, 0, 0}},
      {"a wall turned 45 degrees, the body moving straight at it", 45.0f, {0, 0, 0.03f}, {-s, 0, s}},
  };
  for (const Case& c : cases) {
    SetUp();
    Box("Wall", {0, 0, 3}, {100, 1, 1}, c.wallYaw);
    engine::Rigidbody* hero = Body("Hero", {0, 0, 0}, 0.5f, 1);  // layer 1: the wall is on 0
    Vector3 start = hero->transform()->position();
    float slid = 0.0f;
    for (int frame = 0; frame < 1000; ++frame) {
      Vector3 before = hero->transform()->position();
      Vector3 applied = hero->MoveBy(c.step);
      Vector3 after = hero->transform()->position();
      ASSERT_NEAR((after - before - applied).magnitude(), 0.0f, 1e-4f) << c.name << ": the offset applied is returned";
      Frame();
      ASSERT_TRUE(ClearOf(hero, 0.5f, 1)) << c.name << ": inside the wall at frame " << frame;
      slid = Vector3::Dot(hero->transform()->position() - start, c.along);
    }
    // It reached the wall and then ran along it: most of the sideways part of 1000 steps.
    EXPECT_GT(slid, 0.6f * 1000 * 0.03f * s) << c.name;
    EXPECT_FALSE(ClearOf(hero, 0.52f, 1)) << c.name << ": it rests against the wall, at " << hero->transform()->position().x << ", " << hero->transform()->position().z;
  }
}

TEST_F(MoveTest, AnEntity2StoneChildBlocksOnStoneUntilDisabled) {
  const std::string saved = engine::Paths::ContentDir();
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::RegisterPhysicsComponents();  // and with them the game's layer matrix
  engine::Paths::SetContentDir(saved);
  const int32_t player = 8, entity2Stone = 18, stone = 20;
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(player, stone));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(entity2Stone, stone));

  Box("Stone", {0, 0, 3}, {2, 1, 2}, 0.0f, stone);
  engine::GameObject* hero = Place("Hero", {0, 0, 0}, 0.0f, player);
  auto* body = hero->AddComponent<engine::Rigidbody>();
  body->SetFreezeRotation(true);
  hero->AddComponent<engine::CapsuleCollider>()->SetRadius(0.5f);
  engine::SphereCollider* feet = Circle("Entity2Stone", {0, 0, 0}, 0.4f, entity2Stone, false, hero->transform());
  ASSERT_EQ(feet->attachedRigidbody(), body) << "a part of the body above it";

  for (int frame = 0; frame < 40; ++frame) {
    body->MoveBy({0, 0, 0.1f});
    Frame();
  }
  EXPECT_NEAR(hero->transform()->position().z, 2.0f - 0.4f, 0.01f) << "the child stops it; the body's own layer would not";

  feet->SetEnabled(false);
  for (int frame = 0; frame < 40; ++frame) {
    body->MoveBy({0, 0, 0.1f});
    Frame();
  }
  EXPECT_NEAR(hero->transform()->position().z, 1.6f + 4.0f, 0.02f) << "flying over the stone";
}

TEST_F(MoveTest, BodiesPushEachOtherButNotAFrozenOne) {
  engine::Rigidbody* pusher = Body("Pusher", {-3, 0, 0}, 0.5f);
  engine::Rigidbody* pushed = Body("Pushed", {0, 0, 0}, 0.5f);
  engine::Rigidbody* frozen = Body("Frozen", {0, 0, 5}, 0.5f);
  engine::Rigidbody* bumper = Body("Bumper", {-3, 0, 5}, 0.5f);
  frozen->SetFrozen(true);
  pusher->SetVelocity({4, 0, 0});
  bumper->SetVelocity({4, 0, 0});
  for (int frame = 0; frame < 60; ++frame) Frame();

  EXPECT_GT(pushed->transform()->position().x, 0.5f);
  EXPECT_EQ(frozen->transform()->position(), Vector3(0, 0, 5)) << "a frozen body stays";
  EXPECT_EQ(frozen->velocity(), Vector3::zero());
  EXPECT_LT(bumper->transform()->position().x, -0.9f) << "and is not passed through";
  EXPECT_EQ(frozen->MoveBy({1, 0, 0}), Vector3::zero());
  frozen->SetVelocity({3, 0, 0});
  Frame();
  EXPECT_EQ(frozen->transform()->position(), Vector3(0, 0, 5));
}

TEST_F(MoveTest, ASweepStopsAtWhatStandsAndPassesWhatThePushesMove) {
  // In the way of a body moving 4 units along x: a crowd of pushable bodies (passed through: the step
  // pushes them), with one obstacle of the case's kind at x = 3.
  enum class Kind { Dynamic, Frozen, Kinematic, Trigger, Wall };
  struct Case {
    const char* name;
    Kind kind;
    bool blocks;
  };
  const Case cases[] = {
      {"another dynamic body", Kind::Dynamic, false},
      {"a frozen body", Kind::Frozen, true},
      {"a kinematic body", Kind::Kinematic, true},
      {"a standing trigger", Kind::Trigger, false},
      {"a wall", Kind::Wall, true},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int i = 0; i < 6; ++i) Body("Crowd" + std::to_string(i), {0.6f + 0.35f * static_cast<float>(i), 0, 0.3f}, 0.5f);
    switch (c.kind) {
      case Kind::Dynamic: Body("Obstacle", {3, 0, 0}, 0.5f); break;
      case Kind::Frozen: Body("Obstacle", {3, 0, 0}, 0.5f)->SetFrozen(true); break;
      case Kind::Kinematic: Body("Obstacle", {3, 0, 0}, 0.5f)->SetIsKinematic(true); break;
      case Kind::Trigger: Circle("Obstacle", {3, 0, 0}, 0.5f, 0, true); break;
      case Kind::Wall: Box("Obstacle", {3, 0, 0}, {1, 1, 1}); break;
    }
    engine::Rigidbody* mover = Body("Mover", {0, 0, 0}, 0.5f);
    Frame();
    mover->transform()->SetPosition({0, 0, 0});
    const Vector3 applied = mover->MoveBy({4, 0, 0});
    if (c.blocks) {
      EXPECT_NEAR(applied.x, 2.0f, 0.02f) << c.name << ": stopped where it meets the obstacle";
    } else {
      EXPECT_EQ(applied, Vector3(4, 0, 0)) << c.name << ": passed through";
    }
  }
}

// The moves and the casts of layers no body is on look at the static colliders alone: those must be
// found where they stand now, and a body that stops being kinematic or frozen must stop blocking.
TEST_F(MoveTest, SweepsAndCastsSeeStaticCollidersWhereTheyStandNow) {
  const int32_t stone = 20;
  const int32_t stoneMask = 1 << stone;
  engine::BoxCollider* wall = Box("Wall", {3, 0, 0}, {1, 1, 4}, 0.0f, stone);
  engine::Rigidbody* mover = Body("Mover", {0, 0, 0}, 0.5f);
  auto sweep = [&] {  // from the start along x, as far as 8
    Frame();
    mover->transform()->SetPosition({0, 0, 0});
    return mover->MoveBy({8, 0, 0}).x;
  };
  auto cast = [&] {  // the first stone along x, or -1
    std::span<const engine::RaycastHit> hits = Physics::SphereCastAll({0, 0, -3}, 0.5f, {1, 0, 0}, 20.0f, stoneMask);
    return hits.empty() ? -1.0f : hits[0].distance;
  };
  EXPECT_NEAR(sweep(), 2.0f, 0.02f);

  wall->transform()->SetPosition({6, 0, -3});
  EXPECT_NEAR(sweep(), 8.0f, 1e-4f) << "moved out of the way";
  EXPECT_NEAR(cast(), 5.0f, 0.02f) << "found at its new place";
  wall->SetEnabled(false);
  Frame();
  EXPECT_EQ(cast(), -1.0f) << "disabled";
  wall->SetEnabled(true);
  Frame();
  EXPECT_NEAR(cast(), 5.0f, 0.02f) << "enabled again";
  engine::Object::Destroy(wall->gameObject());
  Frame();
  EXPECT_EQ(cast(), -1.0f) << "destroyed";

  // A body on the cast's layer is found; once it leaves the layer, only the static colliders are asked.
  engine::Rigidbody* rock = Body("Rock", {4, 0, -3}, 0.5f, stone);
  Frame();
  EXPECT_NEAR(cast(), 3.0f, 0.02f) << "a dynamic body on the layer";
  rock->gameObject()->SetLayer(0);
  Frame();
  EXPECT_EQ(cast(), -1.0f) << "off the layer";

  // In the mover's way: blocking while kinematic or frozen, passed through once dynamic again.
  engine::Rigidbody* post = Body("Post", {3, 0, 0}, 0.5f);
  post->SetIsKinematic(true);
  EXPECT_NEAR(sweep(), 2.0f, 0.02f) << "kinematic";
  post->SetIsKinematic(false);
  post->transform()->SetPosition({3, 0, 0});
  EXPECT_NEAR(sweep(), 8.0f, 1e-4f) << "dynamic again";
  post->SetFrozen(true);
  EXPECT_NEAR(sweep(), 2.0f, 0.02f) << "frozen";
  post->SetFrozen(false);
  post->transform()->SetPosition({3, 0, 0});
  EXPECT_NEAR(sweep(), 8.0f, 1e-4f) << "thawed";
}

TEST_F(MoveTest, ATransformWritePlacesTheBody) {
  engine::Rigidbody* body = Body("Hero", {0, 0, 0}, 0.5f);
  body->transform()->SetPosition({5, 1, 0});
  Frame();
  EXPECT_EQ(body->transform()->position(), Vector3(5, 1, 0));
  EXPECT_EQ(Physics::OverlapPoint({5, 0, 0}).size(), 1u);
  EXPECT_TRUE(Physics::OverlapPoint({0, 0, 0}).empty());
  // MoveBy reads the transform first, and carries the height along unswept.
  body->transform()->SetPosition({8, 1, 0});
  EXPECT_EQ(body->MoveBy({1, 2, 0}), Vector3(1, 2, 0));
  EXPECT_EQ(body->transform()->position(), Vector3(9, 3, 0));
}

TEST_F(MoveTest, StepsRunOnScaledTime) {
  engine::Rigidbody* body = Body("Runner", {0, 0, 0}, 0.5f);
  body->SetVelocity({1, 0, 0});
  engine::Time::SetTimeScale(0.0f);
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_EQ(body->transform()->position().x, 0.0f) << "time standing still stops the steps";
  engine::Time::SetTimeScale(0.5f);
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_NEAR(body->transform()->position().x, 5 * engine::Time::fixedDeltaTime(), 1e-4f) << "slow motion: half the steps";
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace

namespace {

using namespace physicstest;

TEST_F(MoveTest, AColliderJoinsTheNearestBodyWhicheverCameFirstAndStandsAloneWithoutIt) {
  engine::GameObject* hero = Place("Hero", {0, 0, 0});
  auto* own = hero->AddComponent<engine::SphereCollider>();
  auto* body = hero->AddComponent<engine::Rigidbody>();
  engine::GameObject* weapon = Place("Weapon", {0, 0, 0}, 0.0f, 0, hero->transform());
  auto* inner = weapon->AddComponent<engine::Rigidbody>();
  auto* blade = weapon->AddComponent<engine::BoxCollider>();
  EXPECT_EQ(own->attachedRigidbody(), body);
  EXPECT_EQ(blade->attachedRigidbody(), inner) << "the nearest body above, its own object first";

  engine::Object::Destroy(inner);
  Frame();
  EXPECT_EQ(blade->attachedRigidbody(), body);
  engine::Object::Destroy(body);
  Frame();
  EXPECT_EQ(own->attachedRigidbody(), nullptr);
  EXPECT_TRUE(own->inWorld()) << "a static collider now";
  hero->transform()->SetPosition({3, 0, 0});
  Frame();
  EXPECT_EQ(engine::Physics::OverlapPoint({3, 0, 0}).size(), 2u) << "following its transform";
}

}  // namespace
