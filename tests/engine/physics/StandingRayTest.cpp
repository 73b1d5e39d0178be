// Rays whose mask takes only walls, stones and water are answered from the standing colliders' own list,
// not from Box2D's tree full of bodies. Each must give what the tree's walk gives, bit for bit: the same
// ray asked with a body's layer added to its mask goes the tree's way, and its hits on the mask's layers
// are the answer to match.
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Vector3;
using namespace physicstest;

constexpr int32_t kWall = 10;
constexpr int32_t kStone = 20;
constexpr int32_t kCrowd = 3;  // the bodies' layer

struct Ray {
  Vector3 origin;
  Vector3 direction;
  float length;
  int32_t mask;
  QueryTriggerInteraction triggers;
};

std::string Describe(std::span<const engine::RaycastHit> hits) {
  std::string out;
  for (const engine::RaycastHit& h : hits) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "%s%s@%.9g (%.9g,%.9g,%.9g) n(%.9g,%.9g)", out.empty() ? "" : " ",
                  h.collider->name().c_str(), h.distance, h.point.x, h.point.y, h.point.z, h.normal.x, h.normal.z);
    out += buffer;
  }
  return out;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameHits(const std::vector<engine::RaycastHit>& a, const std::vector<engine::RaycastHit>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const engine::RaycastHit &x = a[i], &y = b[i];
    if (x.collider != y.collider || !SameBits(x.distance, y.distance)) return false;
    if (!SameBits(x.point.x, y.point.x) || !SameBits(x.point.y, y.point.y) || !SameBits(x.point.z, y.point.z)) return false;
    if (!SameBits(x.normal.x, y.normal.x) || !SameBits(x.normal.y, y.normal.y) || !SameBits(x.normal.z, y.normal.z)) {
      return false;
    }
  }
  return true;
}

std::vector<engine::RaycastHit> Asked(const Ray& r, int32_t mask) {
  const std::span<const engine::RaycastHit> hits = Physics::RaycastAll(r.origin, r.direction, r.length, mask, r.triggers);
  return {hits.begin(), hits.end()};
}

// The tree's answer: the crowd's layer makes the tree walk the ray; hits off the asked mask are dropped.
std::vector<engine::RaycastHit> Plain(const Ray& r) {
  std::vector<engine::RaycastHit> out;
  for (const engine::RaycastHit& h : Asked(r, r.mask | (1 << kCrowd))) {
    if (((r.mask >> h.collider->gameObject()->layer()) & 1) != 0) out.push_back(h);
  }
  return out;
}

class StandingRayTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    wallA_ = Box("WallA", {0, 0, 5}, {10, 1, 1}, 0.0f, kWall);
    Box("WallB", {0, 0, 10}, {10, 1, 1}, 0.0f, kWall);
    Box("Disabled", {0, 0, 7}, {10, 1, 1}, 0.0f, kWall)->SetEnabled(false);
    Box("Turned", {-8, 0, -6}, {2, 1, 3}, 30.0f, kWall);
    stone_ = Circle("Stone", {6, 0, -4}, 1.0f, kStone);
    Circle("Pebble", {-3, 0, -2}, 0.4f, kStone);
    Circle("Pool", {3, 0, 0}, 1.5f, kWall, true);  // a trigger
    // A stadium of three fixtures: its ends' circles and the box between them touch along its sides.
    auto* log = Place("Log", {-6, 0, 2}, 0.0f, kWall)->AddComponent<engine::CapsuleCollider>();
    log->SetDirection(0);
    log->SetRadius(0.5f);
    log->SetHeight(4.0f);
    // Two the same, to check the tie goes to the older one both ways.
    Box("Twin1", {8, 0, 2}, {1, 1, 1}, 0.0f, kStone);
    Box("Twin2", {8, 0, 2}, {1, 1, 1}, 0.0f, kStone);
    for (int i = 0; i < 6; ++i) {
      bodies_.push_back(Body("Body" + std::to_string(i), {-7.5f + 3.0f * i, 0, -1.0f + (i % 2) * 3.0f}, 0.5f, kCrowd));
    }
    Frame();
  }

  // Rays over the arena in many directions and lengths, starting in and around every shape.
  static std::vector<Ray> Sweep() {
    std::vector<Ray> rays;
    const int32_t masks[] = {1 << kWall, 1 << kStone, (1 << kWall) | (1 << kStone)};
    const float lengths[] = {0.3f, 1.9f, 2.5f, 30.0f};
    int32_t n = 0;
    for (float x = -12.0f; x <= 12.0f; x += 0.85f) {
      for (float z = -9.0f; z <= 12.0f; z += 0.85f) {
        for (int32_t turn = 0; turn < 6; ++turn, ++n) {
          const float angle = (static_cast<float>(turn) * 60.0f + 7.0f) * engine::Mathf::Deg2Rad;
          const QueryTriggerInteraction triggers =
              n % 5 == 0 ? QueryTriggerInteraction::Ignore : QueryTriggerInteraction::Collide;
          rays.push_back({{x, 0.5f, z}, {std::sin(angle), 0.0f, std::cos(angle)}, lengths[n % 4], masks[n % 3], triggers});
        }
      }
    }
    return rays;
  }

  void ExpectAllAsThePlainWay(const char* when) {
    int32_t met = 0;
    for (const Ray& r : Sweep()) {
      const std::vector<engine::RaycastHit> asked = Asked(r, r.mask), plain = Plain(r);
      ASSERT_TRUE(SameHits(asked, plain)) << when << ": from " << r.origin.x << "," << r.origin.z << " toward "
                                          << r.direction.x << "," << r.direction.z << " for " << r.length << ", mask "
                                          << r.mask << "\n  got   " << Describe(asked) << "\n  plain " << Describe(plain);
      met += asked.empty() ? 0 : 1;
    }
    EXPECT_GT(met, 200) << when;
  }

  engine::BoxCollider* wallA_ = nullptr;
  engine::SphereCollider* stone_ = nullptr;
  std::vector<engine::Rigidbody*> bodies_;
};

TEST_F(StandingRayTest, RaysMeetTheStandingCollidersAsTheTreeDoes) {
  const int32_t walls = 1 << kWall, stones = 1 << kStone;
  const auto collide = QueryTriggerInteraction::Collide, ignore = QueryTriggerInteraction::Ignore;
  struct Case {
    const char* name;
    Ray ray;
    const char* expected;  // the colliders met, nearest first
  };
  const Case cases[] = {
      {"through two walls", {{0, 0, 0}, {0, 0, 1}, 20.0f, walls, collide}, "WallA WallB"},
      {"past the bodies in its way", {{-1.5f, 0, -3}, {0, 0, 1}, 20.0f, walls, collide}, "WallA WallB"},
      {"a short one", {{0, 0, 3.6f}, {0, 0, 1}, 1.5f, walls, collide}, "WallA"},
      {"starting inside a wall", {{2, 0, 5}, {0, 0, 1}, 20.0f, walls, collide}, "WallA WallB"},
      {"starting inside the trigger", {{3, 0, 0}, {0, 0, 1}, 20.0f, walls, collide}, "Pool WallA WallB"},
      {"the trigger left out", {{3, 0, 0}, {0, 0, 1}, 20.0f, walls, ignore}, "WallA WallB"},
      {"the other layer only", {{6, 0, -8}, {0, 0, 1}, 20.0f, stones, collide}, "Stone"},
      {"along a wall's face", {{-8, 0, 4.5f}, {1, 0, 0}, 20.0f, walls, collide}, "WallA"},
      {"grazing a stone's side", {{5, 0, -8}, {0, 0, 1}, 20.0f, stones, collide}, "Stone"},
      {"on a wall's end, aslant", {{5, 0, 4.5f}, {1, 0, 1}, 3.0f, walls, collide}, "WallA"},
      {"along the stadium's side", {{-9, 0, 2.5f}, {1, 0, 0}, 10.0f, walls, collide}, "Log"},
      {"into the stadium's end", {{-10, 0, 2}, {1, 0, 0}, 10.0f, walls, collide}, "Log"},
      {"equal distances, older first", {{8, 0, -2}, {0, 0, 1}, 10.0f, stones, collide}, "Twin1 Twin2"},
      {"zero length", {{0, 0, 3}, {0, 0, 1}, 0.0f, walls, collide}, ""},
      {"zero direction", {{2, 0, 5}, {0, 1, 0}, 10.0f, walls, collide}, ""},
      {"a disabled wall", {{0, 0, 6}, {0, 0, 1}, 1.5f, walls, collide}, ""},
  };
  for (const Case& c : cases) {
    const std::vector<engine::RaycastHit> asked = Asked(c.ray, c.ray.mask), plain = Plain(c.ray);
    std::string names;
    for (const engine::RaycastHit& h : asked) names += (names.empty() ? "" : " ") + h.collider->name();
    EXPECT_EQ(names, c.expected) << c.name;
    EXPECT_TRUE(SameHits(asked, plain)) << c.name << "\n  got   " << Describe(asked) << "\n  plain " << Describe(plain);
  }
  ExpectAllAsThePlainWay("the arena as built");
}

// The standing list follows every change, and a body put on a standing layer is met at once, before any
// placing, as the tree meets it; a thin sphere cast down the same line meets what the ray meets.
TEST_F(StandingRayTest, RaysSeeEveryChangeBetweenThem) {
  engine::Rigidbody* body = bodies_[2];  // at (-1.5, -1)
  auto names = [](std::span<const engine::RaycastHit> hits) {
    std::string out;
    for (const engine::RaycastHit& h : hits) out += (out.empty() ? "" : " ") + h.collider->name();
    return out;
  };
  auto met = [&](Vector3 origin) {
    const int32_t mask = (1 << kWall) | (1 << kStone);
    const std::string ray = names(Physics::RaycastAll(origin, {0, 0, 1}, 20.0f, mask));
    EXPECT_EQ(names(Physics::SphereCastAll(origin, 0.01f, {0, 0, 1}, 20.0f, mask)), ray) << "the sphere cast";
    return ray;
  };
  struct Change {
    const char* what;
    std::function<void()> change;
    Vector3 origin;        // a ray from here, straight ahead
    const char* expected;  // meets these
  };
  const Change changes[] = {
      {"a wall moved, not placed yet", [&] { wallA_->transform()->SetPosition({0, 0, 3}); }, {0, 0, 3.8f}, "WallA WallB"},
      {"and placed by a sync", [] { Physics::SyncTransforms(); }, {0, 0, 3.8f}, "WallB"},
      {"a stone disabled", [&] { stone_->SetEnabled(false); }, {6, 0, -8}, ""},
      {"enabled again on the walls' layer", [&] { stone_->gameObject()->SetLayer(kWall); stone_->SetEnabled(true); }, {6, 0, -8}, "Stone"},
      {"a wall made a trigger", [&] { wallA_->SetIsTrigger(true); }, {0, 0, 0}, "WallA WallB"},
      {"a body put on the walls' layer", [&] { body->gameObject()->SetLayer(kWall); }, {-1.5f, 0, -4}, "Body2 WallA WallB"},
      {"then moved, not placed yet", [&] { body->transform()->SetPosition({-3.5f, 0, -4}); }, {-1.5f, 0, -4}, "Body2 WallA WallB"},
      {"then placed by a step", [] { Frame(); }, {-3.5f, 0, -8}, "Body2 WallA WallB"},
      {"and put back on its own layer", [&] { body->gameObject()->SetLayer(kCrowd); }, {-3.5f, 0, -8}, "WallA WallB"},
      {"and placed again", [] { Frame(); }, {-3.5f, 0, -8}, "WallA WallB"},
      {"a wall added", [] { Box("WallC", {0, 0, 14}, {10, 1, 1}, 0.0f, kWall); }, {0, 0, 0}, "WallA WallB WallC"},
  };
  for (const Change& c : changes) {
    c.change();
    EXPECT_EQ(met(c.origin), c.expected) << c.what;
    ExpectAllAsThePlainWay(c.what);
  }
}

}  // namespace
