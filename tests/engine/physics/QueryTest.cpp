#include "engine/math/Mathf.h"
// Casts and overlaps against one small arena: two walls in a row, a disabled wall between them, a
#include "engine/math/Mathf.h"
// stone, a turned box, a trigger and a box on a high layer.
#include "engine/math/Mathf.h"
#include <cmath>
#include "engine/math/Mathf.h"
#include <string>
#include "engine/math/Mathf.h"
#include <vector>
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
namespace {
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
using engine::Physics;
#include "engine/math/Mathf.h"
using engine::QueryTriggerInteraction;
#include "engine/math/Mathf.h"
using engine::Quaternion;
#include "engine/math/Mathf.h"
using engine::Vector3;
#include "engine/math/Mathf.h"
using namespace physicstest;
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
constexpr int32_t kStone = 20;
#include "engine/math/Mathf.h"
constexpr int32_t kHigh = 29;
#include "engine/math/Mathf.h"
const float kHalfDiagonal = std::sqrt(0.5f);  // of a unit square turned 45 degrees
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
class QueryTest : public PhysicsTest {
#include "engine/math/Mathf.h"
 protected:
#include "engine/math/Mathf.h"
  void SetUp() override {
#include "engine/math/Mathf.h"
    PhysicsTest::SetUp();
#include "engine/math/Mathf.h"
    Box("WallA", {0, 0, 5}, {10, 1, 1});
#include "engine/math/Mathf.h"
    Box("WallB", {0, 0, 10}, {10, 1, 1});
#include "engine/math/Mathf.h"
    Box("Disabled", {0, 0, 7}, {10, 1, 1})->SetEnabled(false);
#include "engine/math/Mathf.h"
    Box("Stone", {20, 0, 0}, {2, 1, 2}, 0.0f, kStone);
#include "engine/math/Mathf.h"
    Box("Diamond", {0, 0, -10}, {2, 1, 2}, 45.0f);
#include "engine/math/Mathf.h"
    Circle("Trigger", {-20, 0, 0}, 1.0f, 0, true);
#include "engine/math/Mathf.h"
    Box("High", {20, 0, 10}, {2, 1, 2}, 0.0f, kHigh);
#include "engine/math/Mathf.h"
  }
#include "engine/math/Mathf.h"
};
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
std::string Names(std::span<const engine::RaycastHit> hits) {
#include "engine/math/Mathf.h"
  std::string out;
#include "engine/math/Mathf.h"
  for (const auto& hit : hits) {
#include "engine/math/Mathf.h"
    char buffer[64];
#include "engine/math/Mathf.h"
    std::snprintf(buffer, sizeof buffer, "%s%s@%.3f", out.empty() ? "" : " ", hit.collider->name().c_str(), hit.distance);
#include "engine/math/Mathf.h"
    out += buffer;
#include "engine/math/Mathf.h"
  }
#include "engine/math/Mathf.h"
  return out;
#include "engine/math/Mathf.h"
}
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
std::string Names(std::span<engine::Collider* const> colliders) {
#include "engine/math/Mathf.h"
  std::string out;
#include "engine/math/Mathf.h"
  for (const auto* c : colliders) out += (out.empty() ? "" : " ") + c->name();
#include "engine/math/Mathf.h"
  return out;
#include "engine/math/Mathf.h"
}
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
enum class Kind { Ray, Sphere, Capsule, Box };
#include "engine/math/Mathf.h"
struct CastCase {
#include "engine/math/Mathf.h"
  const char* name;
#include "engine/math/Mathf.h"
  Kind kind;
#include "engine/math/Mathf.h"
  Vector3 origin;  // capsule: first point; box: centre
#include "engine/math/Mathf.h"
  Vector3 direction;
#include "engine/math/Mathf.h"
  float size = 0.0f;  // radius; box: half extent
#include "engine/math/Mathf.h"
  Vector3 second;     // capsule: second point
#include "engine/math/Mathf.h"
  float yaw = 0.0f;   // box
#include "engine/math/Mathf.h"
  float maxDistance = engine::Mathf::Infinity;
#include "engine/math/Mathf.h"
  int32_t mask = Physics::kAllLayers;
#include "engine/math/Mathf.h"
  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
#include "engine/math/Mathf.h"
  const char* expected = "";
#include "engine/math/Mathf.h"
};
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
TEST_F(QueryTest, CastsMeetCollidersNearestFirst) {
#include "engine/math/Mathf.h"
  const float d = 8.5858f;  // the diamond's near corner from the origin
#include "engine/math/Mathf.h"
  char boxVsDiamond[64], stadiumVsDiamond[64], boxVsWalls[64];
#include "engine/math/Mathf.h"
  std::snprintf(boxVsWalls, sizeof boxVsWalls, "WallA@%.3f WallB@%.3f", 4.5f - kHalfDiagonal, 9.5f - kHalfDiagonal);
#include "engine/math/Mathf.h"
  std::snprintf(boxVsDiamond, sizeof boxVsDiamond, "Diamond@%.3f", d - 3.0f - kHalfDiagonal);
#include "engine/math/Mathf.h"
  std::snprintf(stadiumVsDiamond, sizeof stadiumVsDiamond, "Diamond@%.3f", d - 3.25f);
#include "engine/math/Mathf.h"
  const CastCase cases[] = {
#include "engine/math/Mathf.h"
      {"a ray through two walls meets both, nearest first", Kind::Ray, {0, 0, 0}, {0, 0, 1}, 0, {}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, "WallA@4.500 WallB@9.500"},
#include "engine/math/Mathf.h"
      {"the ray stops at its length", Kind::Ray, {0, 0, 0}, {0, 0, 1}, 0, {}, 0, 6.0f, -1, QueryTriggerInteraction::Collide, "WallA@4.500"},
#include "engine/math/Mathf.h"
      {"a tilted direction is flattened", Kind::Ray, {0, 3, 0}, {0, 1, 1}, 0, {}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, "WallA@4.500 WallB@9.500"},
#include "engine/math/Mathf.h"
      {"a zero direction meets nothing", Kind::Ray, {0, 0, 0}, {0, 1, 0}, 0, {}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, ""},
#include "engine/math/Mathf.h"
      {"a ray starting inside the stone meets it at 0", Kind::Ray, {20, 0, 0}, {1, 0, 0}, 0, {}, 0, engine::Mathf::Infinity, 1 << kStone, QueryTriggerInteraction::Collide, "Stone@0.000"},
#include "engine/math/Mathf.h"
      {"a sphere stops a radius short", Kind::Sphere, {0, 0, 0}, {0, 0, 1}, 0.5f, {}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, "WallA@4.000 WallB@9.000"},
#include "engine/math/Mathf.h"
      {"a sphere of radius 0 is a ray", Kind::Sphere, {0, 0, 0}, {0, 0, 1}, 0.0f, {}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, "WallA@4.500 WallB@9.500"},
#include "engine/math/Mathf.h"
      {"a sphere starting inside the stone meets it at 0", Kind::Sphere, {20, 0, 0.5f}, {1, 0, 0}, 0.5f, {}, 0, engine::Mathf::Infinity, 1 << kStone, QueryTriggerInteraction::Collide, "Stone@0.000"},
#include "engine/math/Mathf.h"
      {"the mask leaves out other layers", Kind::Sphere, {0, 0, 0}, {0, 0, 1}, 0.5f, {}, 0, engine::Mathf::Infinity, 1 << kStone, QueryTriggerInteraction::Collide, ""},
#include "engine/math/Mathf.h"
      {"a layer above 15 is met by its bit", Kind::Ray, {20, 0, 5}, {0, 0, 1}, 0, {}, 0, engine::Mathf::Infinity, 1 << kHigh, QueryTriggerInteraction::Collide, "High@4.000"},
#include "engine/math/Mathf.h"
      {"and missed without it", Kind::Ray, {20, 0, 5}, {0, 0, 1}, 0, {}, 0, engine::Mathf::Infinity, 1 << 28, QueryTriggerInteraction::Collide, ""},
#include "engine/math/Mathf.h"
      {"triggers are met", Kind::Ray, {-25, 0, 0}, {1, 0, 0}, 0, {}, 0, 10.0f, -1, QueryTriggerInteraction::Collide, "Trigger@4.000"},
#include "engine/math/Mathf.h"
      {"unless ignored", Kind::Ray, {-25, 0, 0}, {1, 0, 0}, 0, {}, 0, 10.0f, -1, QueryTriggerInteraction::Ignore, ""},
#include "engine/math/Mathf.h"
      {"a 45-degree box reaches a wall with its corner", Kind::Box, {0, 0, 0}, {0, 0, 1}, 0.5f, {}, 45.0f, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, boxVsWalls},
#include "engine/math/Mathf.h"
      {"a 45-degree box meets a turned box corner to corner", Kind::Box, {0, 0, -3}, {0, 0, -1}, 0.5f, {}, 45.0f, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, boxVsDiamond},
#include "engine/math/Mathf.h"
      {"an upright capsule is a circle", Kind::Capsule, {0, 1, 0}, {0, 0, 1}, 0.5f, {0, -1, 0}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, "WallA@4.000 WallB@9.000"},
#include "engine/math/Mathf.h"
      {"a lying capsule is a stadium", Kind::Capsule, {-1, 0, -3}, {0, 0, -1}, 0.25f, {1, 0, -3}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, stadiumVsDiamond},
#include "engine/math/Mathf.h"
  };
#include "engine/math/Mathf.h"
  for (const CastCase& c : cases) {
#include "engine/math/Mathf.h"
    std::span<const engine::RaycastHit> hits;
#include "engine/math/Mathf.h"
    switch (c.kind) {
#include "engine/math/Mathf.h"
      case Kind::Ray: hits = Physics::RaycastAll(c.origin, c.direction, c.maxDistance, c.mask, c.triggers); break;
#include "engine/math/Mathf.h"
      case Kind::Sphere: hits = Physics::SphereCastAll(c.origin, c.size, c.direction, c.maxDistance, c.mask, c.triggers); break;
#include "engine/math/Mathf.h"
      case Kind::Capsule:
#include "engine/math/Mathf.h"
        hits = Physics::CapsuleCastAll(c.origin, c.second, c.size, c.direction, c.maxDistance, c.mask, c.triggers);
#include "engine/math/Mathf.h"
        break;
#include "engine/math/Mathf.h"
      case Kind::Box:
#include "engine/math/Mathf.h"
        hits = Physics::BoxCastAll(c.origin, Vector3(c.size, c.size, c.size), c.direction,
#include "engine/math/Mathf.h"
                                   Quaternion::Euler(0, c.yaw, 0), c.maxDistance, c.mask, c.triggers);
#include "engine/math/Mathf.h"
        break;
#include "engine/math/Mathf.h"
    }
#include "engine/math/Mathf.h"
    EXPECT_EQ(Names(hits), c.expected) << c.name;
#include "engine/math/Mathf.h"
  }
#include "engine/math/Mathf.h"
}
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
TEST_F(QueryTest, HitsCarryPointNormalAndTheOriginsHeight) {
#include "engine/math/Mathf.h"
  engine::RaycastHit hit;
#include "engine/math/Mathf.h"
  ASSERT_TRUE(Physics::Raycast({1, 2, 0}, {0, 0, 1}, hit));
#include "engine/math/Mathf.h"
  EXPECT_EQ(hit.collider->name(), "WallA");
#include "engine/math/Mathf.h"
  EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
#include "engine/math/Mathf.h"
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
#include "engine/math/Mathf.h"
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
#include "engine/math/Mathf.h"
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
  // A sphere meeting the diamond's corner: the point is the corner, the normal leans back along the path.
#include "engine/math/Mathf.h"
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, -1}, hit));
#include "engine/math/Mathf.h"
  EXPECT_EQ(hit.collider->name(), "Diamond");
#include "engine/math/Mathf.h"
  EXPECT_NEAR(hit.distance, 8.5858f - 0.5f, 1e-3f);
#include "engine/math/Mathf.h"
  EXPECT_NEAR(hit.point.z, -8.5858f, 1e-3f);
#include "engine/math/Mathf.h"
  EXPECT_NEAR(hit.normal.z, 1.0f, 1e-3f);
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
  // Starting inside: distance 0, the origin, against the direction.
#include "engine/math/Mathf.h"
  ASSERT_TRUE(Physics::SphereCast({20, 0, 0}, 0.5f, {1, 0, 0}, hit));
#include "engine/math/Mathf.h"
  EXPECT_EQ(hit.distance, 0.0f);
#include "engine/math/Mathf.h"
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
#include "engine/math/Mathf.h"
  EXPECT_NEAR(hit.point.x, 20.0f, 1e-5f);
#include "engine/math/Mathf.h"
}
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
TEST_F(QueryTest, EqualDistancesGoToTheOlderCollider) {
#include "engine/math/Mathf.h"
  Box("Older", {40, 0, 5}, {2, 1, 1});
#include "engine/math/Mathf.h"
  Box("Newer", {40, 0, 5}, {2, 1, 1});
#include "engine/math/Mathf.h"
  EXPECT_EQ(Names(Physics::RaycastAll({40, 0, 0}, {0, 0, 1})), "Older@4.500 Newer@4.500");
#include "engine/math/Mathf.h"
  EXPECT_EQ(Names(Physics::OverlapPoint({40, 0, 5})), "Older Newer");
#include "engine/math/Mathf.h"
}
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
TEST_F(QueryTest, OverlapsFindWhatTouchesTheShape) {
#include "engine/math/Mathf.h"
  struct Case {
#include "engine/math/Mathf.h"
    const char* name;
#include "engine/math/Mathf.h"
    std::span<engine::Collider* const> (*query)();
#include "engine/math/Mathf.h"
    const char* expected;
#include "engine/math/Mathf.h"
  };
#include "engine/math/Mathf.h"
  const Case cases[] = {
#include "engine/math/Mathf.h"
      {"a circle touching a wall", [] { return Physics::OverlapSphere({0, 0, 4}, 0.5f); }, "WallA"},
#include "engine/math/Mathf.h"
      {"never a disabled collider", [] { return Physics::OverlapSphere({0, 0, 7}, 0.2f); }, ""},
#include "engine/math/Mathf.h"
      {"a 45-degree box reaching the diamond",
#include "engine/math/Mathf.h"
       [] { return Physics::OverlapBox({0, 0, -8}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 45, 0)); }, "Diamond"},
#include "engine/math/Mathf.h"
      {"an upright box short of it", [] { return Physics::OverlapBox({0, 0, -8}, {0.5f, 0.5f, 0.5f}); }, ""},
#include "engine/math/Mathf.h"
      {"a point inside the stone", [] { return Physics::OverlapPoint({20, 0, 0.9f}); }, "Stone"},
#include "engine/math/Mathf.h"
      {"a mask without its layer", [] { return Physics::OverlapPoint({20, 0, 0}, 1 << 3); }, ""},
#include "engine/math/Mathf.h"
      {"a trigger", [] { return Physics::OverlapSphere({-20.5f, 0, 0}, 0.1f); }, "Trigger"},
#include "engine/math/Mathf.h"
      {"a trigger left out", [] { return Physics::OverlapSphere({-20.5f, 0, 0}, 0.1f, -1, QueryTriggerInteraction::Ignore); }, ""},
#include "engine/math/Mathf.h"
      {"radius 0 is a point", [] { return Physics::OverlapSphere({20.5f, 0, 0}, 0.0f); }, "Stone"},
#include "engine/math/Mathf.h"
  };
#include "engine/math/Mathf.h"
  for (const Case& c : cases) EXPECT_EQ(Names(c.query()), c.expected) << c.name;
#include "engine/math/Mathf.h"
}
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
TEST_F(QueryTest, ShapesFollowScaleAndTheirTransformAfterAStep) {
#include "engine/math/Mathf.h"
  // A room root scaled as the maps are: its child wall is 1.23 times deeper.
#include "engine/math/Mathf.h"
  engine::GameObject* room = Place("Room", {0, 0, 30});
#include "engine/math/Mathf.h"
  room->transform()->SetLocalScale({1, 1, 1.23f});
#include "engine/math/Mathf.h"
  engine::GameObject* wall = Place("Scaled", {0, 0, 30}, 0.0f, 0, room->transform());
#include "engine/math/Mathf.h"
  wall->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 2});
#include "engine/math/Mathf.h"
  // Its near face: 30 - 1.23.
#include "engine/math/Mathf.h"
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 20}, {0, 0, 1}, 20.0f)), "Scaled@8.770");
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
  wall->transform()->SetPosition({0, 0, 32});
#include "engine/math/Mathf.h"
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 20}, {0, 0, 1}, 20.0f)), "Scaled@8.770") << "not placed before the step";
#include "engine/math/Mathf.h"
  Frame();
#include "engine/math/Mathf.h"
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 20}, {0, 0, 1}, 20.0f)), "Scaled@10.770");
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
  wall->SetActive(false);
#include "engine/math/Mathf.h"
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 20}, {0, 0, 1}, 20.0f)), "");
#include "engine/math/Mathf.h"
}
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
TEST_F(QueryTest, ACapsuleAlongZIsAStadiumOfItsHeight) {
#include "engine/math/Mathf.h"
  engine::GameObject* object = Place("Log", {50, 0, 0});
#include "engine/math/Mathf.h"
  auto* capsule = object->AddComponent<engine::CapsuleCollider>();
#include "engine/math/Mathf.h"
  capsule->SetDirection(2);
#include "engine/math/Mathf.h"
  capsule->SetRadius(0.5f);
#include "engine/math/Mathf.h"
  capsule->SetHeight(4.0f);
#include "engine/math/Mathf.h"
  EXPECT_EQ(Names(Physics::RaycastAll({50, 0, -5}, {0, 0, 1}, 10.0f)), "Log@3.000");
#include "engine/math/Mathf.h"
  EXPECT_EQ(Names(Physics::RaycastAll({48, 0, 1.4f}, {1, 0, 0}, 10.0f)), "Log@1.500");
#include "engine/math/Mathf.h"
  object->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
#include "engine/math/Mathf.h"
  Frame();
#include "engine/math/Mathf.h"
  EXPECT_EQ(Names(Physics::RaycastAll({45, 0, 0}, {1, 0, 0}, 10.0f)), "Log@3.000");
#include "engine/math/Mathf.h"
}
#include "engine/math/Mathf.h"

#include "engine/math/Mathf.h"
}  // namespace
