// Casts and overlaps against one small arena: two walls in a row, a disabled wall between them, a
// stone, a turned box, a trigger and a box on a high layer.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Quaternion;
using engine::Vector3;
using namespace physicstest;

constexpr int32_t kStone = 20;
constexpr int32_t kHigh = 29;
const float kHalfDiagonal = std::sqrt(0.5f);  // of a unit square turned 45 degrees

class QueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("WallA", {0, 0, 5}, {10, 1, 1});
    Box("WallB", {0, 0, 10}, {10, 1, 1});
    Box("Disabled", {0, 0, 7}, {10, 1, 1})->SetEnabled(false);
    Box("Stone", {20, 0, 0}, {2, 1, 2}, 0.0f, kStone);
    Box("Diamond", {0, 0, -10}, {2, 1, 2}, 45.0f);
    Circle("Trigger", {-20, 0, 0}, 1.0f, 0, true);
    Box("High", {20, 0, 10}, {2, 1, 2}, 0.0f, kHigh);
  }
};

std::string Names(std::span<const engine::RaycastHit> hits) {
  std::string out;
  for (const auto& hit : hits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%s@%.3f", out.empty() ? "" : " ", hit.collider->name().c_str(), hit.distance);
    out += buffer;
  }
  return out;
}

std::string Names(std::span<engine::Collider* const> colliders) {
  std::string out;
  for (const auto* c : colliders) out += (out.empty() ? "" : " ") + c->name();
  return out;
}

enum class Kind { Ray, Sphere, Capsule, Box };
struct CastCase {
  const char* name;
  Kind kind;
  Vector3 origin;  // capsule: first point; box: centre
  Vector3 direction;
  float size = 0.0f;  // radius; box: half extent
  Vector3 second;     // capsule: second point
  float yaw = 0.0f;   // box
  float maxDistance = engine::Mathf::Infinity;
  int32_t mask = Physics::kAllLayers;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
  const char* expected = "";
};

TEST_F(QueryTest, CastsMeetCollidersNearestFirst) {
  const float d = 8.5858f;  // the diamond's near corner from the origin
  char boxVsDiamond[64], stadiumVsDiamond[64], boxVsWalls[64];
  std::snprintf(boxVsWalls, sizeof boxVsWalls, "WallA@%.3f WallB@%.3f", 4.5f - kHalfDiagonal, 9.5f - kHalfDiagonal);
  std::snprintf(boxVsDiamond, sizeof boxVsDiamond, "Diamond@%.3f", d - 3.0f - kHalfDiagonal);
  std::snprintf(stadiumVsDiamond, sizeof stadiumVsDiamond, "Diamond@%.3f", d - 3.25f);
  const CastCase cases[] = {
      {"a ray through two walls meets both, nearest first", Kind::Ray, {0, 0, 0}, {0, 0, 1}, 0, {}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, "WallA@4.500 WallB@9.500"},
      {"the ray stops at its length", Kind::Ray, {0, 0, 0}, {0, 0, 1}, 0, {}, 0, 6.0f, -1, QueryTriggerInteraction::Collide, "WallA@4.500"},
      {"a tilted direction is flattened", Kind::Ray, {0, 3, 0}, {0, 1, 1}, 0, {}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, "WallA@4.500 WallB@9.500"},
      {"a zero direction meets nothing", Kind::Ray, {0, 0, 0}, {0, 1, 0}, 0, {}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, ""},
      {"a ray starting inside the stone meets it at 0", Kind::Ray, {20, 0, 0}, {1, 0, 0}, 0, {}, 0, engine::Mathf::Infinity, 1 << kStone, QueryTriggerInteraction::Collide, "Stone@0.000"},
      {"a sphere stops a radius short", Kind::Sphere, {0, 0, 0}, {0, 0, 1}, 0.5f, {}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, "WallA@4.000 WallB@9.000"},
      {"a sphere of radius 0 is a ray", Kind::Sphere, {0, 0, 0}, {0, 0, 1}, 0.0f, {}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, "WallA@4.500 WallB@9.500"},
      {"a sphere starting inside the stone meets it at 0", Kind::Sphere, {20, 0, 0.5f}, {1, 0, 0}, 0.5f, {}, 0, engine::Mathf::Infinity, 1 << kStone, QueryTriggerInteraction::Collide, "Stone@0.000"},
      {"the mask leaves out other layers", Kind::Sphere, {0, 0, 0}, {0, 0, 1}, 0.5f, {}, 0, engine::Mathf::Infinity, 1 << kStone, QueryTriggerInteraction::Collide, ""},
      {"a layer above 15 is met by its bit", Kind::Ray, {20, 0, 5}, {0, 0, 1}, 0, {}, 0, engine::Mathf::Infinity, 1 << kHigh, QueryTriggerInteraction::Collide, "High@4.000"},
      {"and missed without it", Kind::Ray, {20, 0, 5}, {0, 0, 1}, 0, {}, 0, engine::Mathf::Infinity, 1 << 28, QueryTriggerInteraction::Collide, ""},
      {"triggers are met", Kind::Ray, {-25, 0, 0}, {1, 0, 0}, 0, {}, 0, 10.0f, -1, QueryTriggerInteraction::Collide, "Trigger@4.000"},
      {"unless ignored", Kind::Ray, {-25, 0, 0}, {1, 0, 0}, 0, {}, 0, 10.0f, -1, QueryTriggerInteraction::Ignore, ""},
      {"a 45-degree box reaches a wall with its corner", Kind::Box, {0, 0, 0}, {0, 0, 1}, 0.5f, {}, 45.0f, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, boxVsWalls},
      {"a 45-degree box meets a turned box corner to corner", Kind::Box, {0, 0, -3}, {0, 0, -1}, 0.5f, {}, 45.0f, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, boxVsDiamond},
      {"an upright capsule is a circle", Kind::Capsule, {0, 1, 0}, {0, 0, 1}, 0.5f, {0, -1, 0}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, "WallA@4.000 WallB@9.000"},
      {"a lying capsule is a stadium", Kind::Capsule, {-1, 0, -3}, {0, 0, -1}, 0.25f, {1, 0, -3}, 0, engine::Mathf::Infinity, -1, QueryTriggerInteraction::Collide, stadiumVsDiamond},
  };
  for (const CastCase& c : cases) {
    std::span<const engine::RaycastHit> hits;
    switch (c.kind) {
      case Kind::Ray: hits = Physics::RaycastAll(c.origin, c.direction, c.maxDistance, c.mask, c.triggers); break;
      case Kind::Sphere: hits = Physics::SphereCastAll(c.origin, c.size, c.direction, c.maxDistance, c.mask, c.triggers); break;
      case Kind::Capsule:
        hits = Physics::CapsuleCastAll(c.origin, c.second, c.size, c.direction, c.maxDistance, c.mask, c.triggers);
        break;
      case Kind::Box:
        hits = Physics::BoxCastAll(c.origin, Vector3(c.size, c.size, c.size), c.direction,
                                   Quaternion::Euler(0, c.yaw, 0), c.maxDistance, c.mask, c.triggers);
        break;
    }
    EXPECT_EQ(Names(hits), c.expected) << c.name;
  }
}

TEST_F(QueryTest, HitsCarryPointNormalAndTheOriginsHeight) {
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 2, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "WallA");
  EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

  // A sphere meeting the diamond's corner: the point is the corner, the normal leans back along the path.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, -1}, hit));
  EXPECT_EQ(hit.collider->name(), "Diamond");
  EXPECT_NEAR(hit.distance, 8.5858f - 0.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, -8.5858f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, 1.0f, 1e-3f);

  // Starting inside: distance 0, the origin, against the direction.
  ASSERT_TRUE(Physics::SphereCast({20, 0, 0}, 0.5f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
  EXPECT_NEAR(hit.point.x, 20.0f, 1e-5f);
}

// A ray of a bullet's frame of flight is found by another walk of the tree than a long one: across the
// arena, starting in and around every shape, it must meet what the long ray meets within its length.
// In a crowd the short rays walk the boxes by bands along y as well.
void ExpectShortRaysMeetWhatLongOnesMeet(bool crowd) {
  Circle("Ball", {-5, 0, 0}, 0.8f);
  Box("Older", {5, 0, 0}, {1, 1, 1});
  Box("Newer", {5, 0, 0}, {1, 1, 1});
  auto* log = Place("Log", {12, 0, 0})->AddComponent<engine::CapsuleCollider>();  // a stadium: three fixtures
  log->SetDirection(2);
  log->SetRadius(0.5f);
  log->SetHeight(4.0f);
  if (crowd) {
    // Bodies, pebbles and turned tiles strewn over the arena, a tall post among them.
    int32_t n = 0;
    for (float x = -22.0f; x <= 22.0f; x += 3.1f) {
      for (float z = -11.5f; z <= 11.5f; z += 2.9f, ++n) {
        const std::string name = "C" + std::to_string(n);
        if (n % 3 == 0) {
          Body(name, {x + 0.3f, 0, z}, 0.45f);
        } else if (n % 3 == 1) {
          Circle(name, {x, 0, z + 0.7f}, 0.3f, n % 2 == 0 ? kStone : 0);
        } else {
          Box(name, {x, 0, z}, {0.9f, 1, 0.6f}, 30.0f);
        }
      }
    }
    Box("Post", {-13.5f, 0, 1.0f}, {0.5f, 1, 9.0f});
  }
  constexpr float kShort = 1.5f;
  int32_t met = 0, inside = 0;
  for (const int32_t mask : {Physics::kAllLayers, ~(1 << kStone)}) {
    const QueryTriggerInteraction triggers = mask == Physics::kAllLayers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
    for (float x = -23.0f; x <= 23.0f; x += 0.55f) {
      for (float z = -12.0f; z <= 12.0f; z += 0.55f) {
        for (int32_t turn = 0; turn < 8; ++turn) {
          const float angle = static_cast<float>(turn) * 45.0f + 10.0f;
          const Vector3 origin(x, 1.0f, z), direction(std::sin(angle * engine::Mathf::Deg2Rad), 0.0f, std::cos(angle * engine::Mathf::Deg2Rad));
          const std::span<const engine::RaycastHit> long_ = Physics::RaycastAll(origin, direction, 60.0f, mask, triggers);
          const std::vector<engine::RaycastHit> whole(long_.begin(), long_.end());
          std::vector<engine::RaycastHit> within;
          bool edge = false;
          for (const engine::RaycastHit& h : whole) {
            if (std::fabs(h.distance - kShort) < 1e-3f) edge = true;
            if (h.distance <= kShort) within.push_back(h);
          }
          if (edge) continue;  // a hit right at the short ray's end may fall either side of it
          const std::span<const engine::RaycastHit> part = Physics::RaycastAll(origin, direction, kShort, mask, triggers);
          // The same colliders in the same order; distances to within rounding (a long ray's fraction is of
          // a longer segment).
          std::vector<std::string> partNames, withinNames;
          for (const engine::RaycastHit& h : part) partNames.push_back(h.collider->name());
          for (const engine::RaycastHit& h : within) withinNames.push_back(h.collider->name());
          ASSERT_EQ(partNames, withinNames) << Names(part) << " against " << Names(within) << " from " << x << "," << z
                                            << " at " << angle;
          for (size_t i = 0; i < part.size(); ++i) {
            EXPECT_NEAR(part[i].distance, within[i].distance, 1e-4f);
            EXPECT_NEAR(part[i].point.x, within[i].point.x, 1e-4f);
            EXPECT_NEAR(part[i].point.y, within[i].point.y, 1e-4f);
            EXPECT_NEAR(part[i].point.z, within[i].point.z, 1e-4f);
            EXPECT_NEAR(part[i].normal.x, within[i].normal.x, 1e-4f);
            EXPECT_NEAR(part[i].normal.z, within[i].normal.z, 1e-4f);
            inside += part[i].distance == 0.0f ? 1 : 0;
          }
          met += part.empty() ? 0 : 1;
        }
      }
    }
  }
  // The sweep meets shapes from outside and from within.
  EXPECT_GT(met, 100);
  EXPECT_GT(inside, 20);
}

TEST_F(QueryTest, AShortRayMeetsWhatALongOneMeetsWithinItsLength) { ExpectShortRaysMeetWhatLongOnesMeet(false); }
TEST_F(QueryTest, InACrowdAShortRayMeetsWhatALongOneMeetsWithinItsLength) { ExpectShortRaysMeetWhatLongOnesMeet(true); }

TEST_F(QueryTest, EqualDistancesGoToTheOlderCollider) {
  Box("Older", {40, 0, 5}, {2, 1, 1});
  Box("Newer", {40, 0, 5}, {2, 1, 1});
  EXPECT_EQ(Names(Physics::RaycastAll({40, 0, 0}, {0, 0, 1})), "Older@4.500 Newer@4.500");
  EXPECT_EQ(Names(Physics::OverlapPoint({40, 0, 5})), "Older Newer");
}

TEST_F(QueryTest, OverlapsFindWhatTouchesTheShape) {
  struct Case {
    const char* name;
    std::span<engine::Collider* const> (*query)();
    const char* expected;
  };
  const Case cases[] = {
      {"a circle touching a wall", [] { return Physics::OverlapSphere({0, 0, 4}, 0.5f); }, "WallA"},
      {"never a disabled collider", [] { return Physics::OverlapSphere({0, 0, 7}, 0.2f); }, ""},
      {"a 45-degree box reaching the diamond",
       [] { return Physics::OverlapBox({0, 0, -8}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 45, 0)); }, "Diamond"},
      {"an upright box short of it", [] { return Physics::OverlapBox({0, 0, -8}, {0.5f, 0.5f, 0.5f}); }, ""},
      {"a point inside the stone", [] { return Physics::OverlapPoint({20, 0, 0.9f}); }, "Stone"},
      {"a mask without its layer", [] { return Physics::OverlapPoint({20, 0, 0}, 1 << 3); }, ""},
      {"a trigger", [] { return Physics::OverlapSphere({-20.5f, 0, 0}, 0.1f); }, "Trigger"},
      {"a trigger left out", [] { return Physics::OverlapSphere({-20.5f, 0, 0}, 0.1f, -1, QueryTriggerInteraction::Ignore); }, ""},
      {"radius 0 is a point", [] { return Physics::OverlapSphere({20.5f, 0, 0}, 0.0f); }, "Stone"},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(c.query()), c.expected) << c.name;
}

TEST_F(QueryTest, ShapesFollowScaleAndTheirTransformAfterAStep) {
  // A room root scaled as the maps are: its child wall is 1.23 times deeper.
  engine::GameObject* room = Place("Room", {0, 0, 30});
  room->transform()->SetLocalScale({1, 1, 1.23f});
  engine::GameObject* wall = Place("Scaled", {0, 0, 30}, 0.0f, 0, room->transform());
  wall->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 2});
  // Its near face: 30 - 1.23.
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 20}, {0, 0, 1}, 20.0f)), "Scaled@8.770");

  wall->transform()->SetPosition({0, 0, 32});
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 20}, {0, 0, 1}, 20.0f)), "Scaled@8.770") << "not placed before the step";
  Frame();
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 20}, {0, 0, 1}, 20.0f)), "Scaled@10.770");

  wall->SetActive(false);
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 20}, {0, 0, 1}, 20.0f)), "");
}

TEST_F(QueryTest, ACapsuleAlongZIsAStadiumOfItsHeight) {
  engine::GameObject* object = Place("Log", {50, 0, 0});
  auto* capsule = object->AddComponent<engine::CapsuleCollider>();
  capsule->SetDirection(2);
  capsule->SetRadius(0.5f);
  capsule->SetHeight(4.0f);
  EXPECT_EQ(Names(Physics::RaycastAll({50, 0, -5}, {0, 0, 1}, 10.0f)), "Log@3.000");
  EXPECT_EQ(Names(Physics::RaycastAll({48, 0, 1.4f}, {1, 0, 0}, 10.0f)), "Log@1.500");
  object->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  Frame();
  EXPECT_EQ(Names(Physics::RaycastAll({45, 0, 0}, {1, 0, 0}, 10.0f)), "Log@3.000");
}

// A sync between steps places what moved since it was last placed, however it moved: its own write, a
// parent's move or scale, a body's write, a layer change; and only that, so a second sync changes nothing.
class SyncTest : public PhysicsTest {};

TEST_F(SyncTest, ASyncPlacesWhatMovedSinceItWasLastPlaced) {
  engine::GameObject* room = Place("Room", {0, 0, 0});
  engine::GameObject* wall = Place("Wall", {0, 0, 10}, 0.0f, 0, room->transform());
  wall->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 2});
  engine::Rigidbody* body = Body("Body", {10, 0, 10}, 0.5f);
  engine::GameObject* gone = Place("Gone", {-10, 0, 10});
  gone->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 2});
  Frame();
  auto ray = [](float x) { return Names(Physics::RaycastAll({x, 0, 0}, {0, 0, 1}, 30.0f)); };
  ASSERT_EQ(ray(0), "Wall@9.000");
  ASSERT_EQ(ray(10), "Body@9.500");

  room->transform()->SetPosition({0, 0, 2});  // the wall moves with its parent
  body->transform()->SetPosition({10, 0, 14});
  gone->transform()->SetPosition({-10, 0, 20});
  engine::Object::DestroyImmediate(gone);  // listed as moved, then destroyed before the sync
  Physics::SyncTransforms();
  EXPECT_EQ(ray(0), "Wall@11.000");
  EXPECT_EQ(ray(10), "Body@13.500");
  EXPECT_EQ(ray(-10), "");

  room->transform()->SetLocalScale({1, 1, 2});  // the parent's scale reshapes the wall
  Physics::SyncTransforms();
  EXPECT_EQ(ray(0), "Wall@20.000");

  wall->SetLayer(5);  // a layer the mask leaves out
  Physics::SyncTransforms();
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 30.0f, ~(1 << 5))), "");
  Physics::SyncTransforms();
  EXPECT_EQ(ray(0), "Wall@20.000");
  Frame();
  EXPECT_EQ(ray(0), "Wall@20.000") << "the step places it where the syncs did";
}

// Short rays (a bullet's frame of flight) take their fixtures from boxes the world reads once and keeps
// until something changes them: each way a body or shape moves, comes or goes is seen by the next ray.
TEST_F(SyncTest, AShortRaySeesEveryChangeSinceTheLastOne) {
  engine::Rigidbody* body = Body("Body", {0, 0, 1}, 0.5f);
  engine::BoxCollider* stone = Box("Stone", {10, 0, 1}, {1, 1, 1});
  Frame();
  auto ray = [](float x) { return Names(Physics::RaycastAll({x, 0, 0}, {0, 0, 1}, 1.5f)); };
  ASSERT_EQ(ray(0), "Body@0.500");
  ASSERT_EQ(ray(10), "Stone@0.500");
  struct Change {
    const char* what;
    std::function<void()> change;
    float x;
    const char* expected;
  };
  const Change changes[] = {
      {"a transform write and a sync", [&] { body->transform()->SetPosition({3, 0, 1}); Physics::SyncTransforms(); }, 3, "Body@0.500"},
      {"the old place is empty", [] {}, 0, ""},
      {"a swept move", [&] { body->MoveBy({0, 0, 0.4f}); }, 3, "Body@0.900"},
      {"a step's velocity", [&] { body->SetVelocity({0, 0, -0.4f / engine::Time::fixedDeltaTime()}); Frame(); body->SetVelocity({0, 0, 0}); }, 3, "Body@0.500"},
      {"a body's shape grown", [&] { body->GetComponent<engine::SphereCollider>()->SetRadius(0.8f); }, 3, "Body@0.200"},
      {"a static shape moved", [&] { stone->transform()->SetPosition({12, 0, 1}); Physics::SyncTransforms(); }, 12, "Stone@0.500"},
      {"a static shape taken into a new body", [&] { stone->gameObject()->AddComponent<engine::Rigidbody>(); }, 12, "Stone@0.500"},
      {"a shape added", [&] { Box("New", {-5, 0, 1}, {1, 1, 1}); }, -5, "New@0.500"},
      {"a long wall added", [&] { Box("Wall", {20, 0, 1}, {8, 1, 1}); }, 22, "Wall@0.500"},
      {"a shape disabled", [&] { stone->SetEnabled(false); }, 12, ""},
      {"a body's object deactivated", [&] { body->gameObject()->SetActive(false); }, 3, ""},
  };
  for (const Change& c : changes) {
    for (int i = 0; i < 10; ++i) ray(c.x);  // the boxes are read, and kept for many rays, before the change
    c.change();
    EXPECT_EQ(ray(c.x), c.expected) << c.what;
    for (int i = 0; i < 10; ++i) ray(c.x);
    EXPECT_EQ(ray(c.x), c.expected) << c.what << ", asked again";
  }
}

}  // namespace
