/*
 * Turns 3D queries into flat shapes on the ground plane and hands them to the one PhysicsWorld,
 * which does the searching. World x becomes the shape's x and world z its y; casts pass a height
 * alongside, overlaps pass none. The single-hit queries run their "All" counterpart and keep the
 * first hit. The layer functions edit the world's 32 rows of collision bits, one row per layer,
 * and call MatrixChanged() once the rows are complete.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

using detail::GroundShape;
using detail::PhysicsWorld;

namespace {

GroundShape Circle(Vector3 centre, float radius) {
  GroundShape s;
  s.x[0] = centre.x;
  s.y[0] = centre.z;
  s.count = 1;
  // A negative radius becomes 0, which leaves a plain point.
  s.radius = std::max(0.0f, radius);
  return s;
}

GroundShape Capsule(Vector3 p1, Vector3 p2, float radius) {
  GroundShape s;
  float dx = p2.x - p1.x, dz = p2.z - p1.z;
  // Ends less than 1e-4 apart on the ground make an upright capsule, whose footprint is a circle:
  // (0, 0, 0) to (0, 2, 0) lands here. Past this point the two ends are distinct and span a
  // stadium.
  if (dx * dx + dz * dz < 1e-8f) return Circle(p1, radius);
  s.x[0] = p1.x;
  s.y[0] = p1.z;
  s.x[1] = p2.x;
  s.y[1] = p2.z;
  s.count = 2;
  s.radius = radius;
  return s;
}

// Works out the four corners around the origin, turns them by the yaw and moves them to the
// centre. Pitch, roll and halfExtents.y have no part in it. With centre (10, 0, 5), half extents
// (2, 1, 1) and no turn the corners are (8, 4), (12, 4), (12, 6), (8, 6).
GroundShape Box(Vector3 centre, Vector3 halfExtents, Quaternion orientation) {
  GroundShape s;
  float angle = detail::YawRadians(orientation);
  float c = std::cos(angle), sn = std::sin(angle);
  // The absolute values keep the corners in the same winding order when a half extent is negative.
  float hx = std::fabs(halfExtents.x), hz = std::fabs(halfExtents.z);
  const float cx[4] = {-hx, hx, hx, -hx};
  const float cz[4] = {-hz, -hz, hz, hz};
  for (int i = 0; i < 4; ++i) {
    s.x[i] = centre.x + c * cx[i] - sn * cz[i];
    s.y[i] = centre.z + sn * cx[i] + c * cz[i];
  }
  s.count = 4;
  return s;
}

// On a miss hit keeps its old contents, so callers must go by the returned bool. Which hit counts
// as first is settled by the order the world returns them in.
bool First(std::span<const RaycastHit> hits, RaycastHit& hit) {
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

// Guards the row index and the shifts by layer number below: shifting a 32-bit value by 32 or more
// is undefined.
bool ValidLayer(int32_t layer) { return layer >= 0 && layer < 32; }

}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return collider != nullptr ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider != nullptr ? collider->transform() : nullptr; }

std::span<const RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                                QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Ray(origin, direction, maxDistance, layerMask, triggers);
}

std::span<const RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                   int32_t layerMask, QueryTriggerInteraction triggers) {
  // Written as a negation so that a NaN radius also falls back to the ray, along with zero and
  // negative ones.
  if (!(radius > 0.0f)) return RaycastAll(origin, direction, maxDistance, layerMask, triggers);
  return PhysicsWorld::Get().Cast(Circle(origin, radius), origin.y, direction, maxDistance, layerMask, triggers);
}

std::span<const RaycastHit> Physics::CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                                    float maxDistance, int32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
  Vector3 middle = (point1 + point2) * 0.5f;
  GroundShape shape = Capsule(point1, point2, radius);
  // Only an upright capsule without a radius shrinks to a point and becomes a ray. One lying down
  // still has two points and is cast as a segment.
  if (shape.count == 1 && !(radius > 0.0f)) return RaycastAll(middle, direction, maxDistance, layerMask, triggers);
  return PhysicsWorld::Get().Cast(shape, middle.y, direction, maxDistance, layerMask, triggers);
}

std::span<const RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                                Quaternion orientation, float maxDistance, int32_t layerMask,
                                                QueryTriggerInteraction triggers) {
  // Both ground extents must vanish before the box becomes a ray; with one left it is still cast,
  // as a box flattened to a line.
  if (!(std::fabs(halfExtents.x) > 0.0f) && !(std::fabs(halfExtents.z) > 0.0f)) {
    return RaycastAll(center, direction, maxDistance, layerMask, triggers);
  }
  return PhysicsWorld::Get().Cast(Box(center, halfExtents, orientation), center.y, direction, maxDistance, layerMask,
                                  triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
  return First(RaycastAll(origin, direction, maxDistance, layerMask, triggers), hit);
}
bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction triggers) {
  return First(SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers), hit);
}
bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
  return First(CapsuleCastAll(point1, point2, radius, direction, maxDistance, layerMask, triggers), hit);
}
bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit, Quaternion orientation,
                      float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
  return First(BoxCastAll(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers), hit);
}

std::span<Collider* const> Physics::OverlapSphere(Vector3 center, float radius, int32_t layerMask,
                                                  QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Overlap(Circle(center, radius), layerMask, triggers);
}
std::span<Collider* const> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                               int32_t layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Overlap(Box(center, halfExtents, orientation), layerMask, triggers);
}
std::span<Collider* const> Physics::OverlapPoint(Vector3 point, int32_t layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Overlap(Circle(point, 0.0f), layerMask, triggers);
}

bool Physics::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
  // A layer outside 0..31 reads as ignored, which agrees with the empty mask
  // GetLayerCollisionMask() gives for it.
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return true;
  return !PhysicsWorld::Get().Collides(layer1, layer2);
}

void Physics::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
    Log::Error("Physics.IgnoreLayerCollision: layers " + std::to_string(layer1) + ", " + std::to_string(layer2) +
               " are not in 0..31");
    return;
  }
  PhysicsWorld& world = PhysicsWorld::Get();
  // A pair is held twice, once in each layer's row, and both must agree. Ignoring layers 3 and 8
  // clears bit 8 of row 3, then bit 3 of row 8. For a layer paired with itself the second pass
  // repeats the first.
  for (int pass = 0; pass < 2; ++pass) {
    uint32_t& row = world.MatrixRow(pass == 0 ? layer1 : layer2);
    uint32_t bit = 1u << (pass == 0 ? layer2 : layer1);
    row = ignore ? (row & ~bit) : (row | bit);
  }
  world.MatrixChanged();
}

int32_t Physics::GetLayerCollisionMask(int32_t layer) {
  if (!ValidLayer(layer)) return 0;
  // The cast keeps the bits: a layer that collides with all 32 reads as -1.
  return static_cast<int32_t>(PhysicsWorld::Get().MatrixRow(layer));
}

void Physics::ResetLayerCollisions() {
  PhysicsWorld& world = PhysicsWorld::Get();
  for (int32_t layer = 0; layer < 32; ++layer) world.MatrixRow(layer) = 0xFFFFFFFFu;
  world.MatrixChanged();
}

// Reads and checks the whole document into local tables first and writes to the world only at the
// end, so a failure at any step returns false with the old matrix intact.
bool Physics::LoadLayerCollisions(std::string_view resourcePath) {
  const std::string where = "Physics layer settings '" + std::string(resourcePath) + "'";
  std::optional<std::string> text = Resources::LoadText(resourcePath);
  if (!text) {
    Log::Error(where + " are missing");
    return false;
  }
  // With exceptions turned off, broken JSON yields a discarded value, which fails the is_object()
  // test below.
  Json doc = Json::parse(*text, nullptr, false);
  if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_object() || !doc.contains("collide") ||
      !doc["collide"].is_array()) {
    Log::Error(where + " do not read: an object with \"layers\" and \"collide\" is expected");
    return false;
  }
  std::map<std::string, int32_t, std::less<>> layers;
  for (const auto& [name, value] : doc["layers"].items()) {
    if (!value.is_number_integer() || !ValidLayer(value.get<int32_t>())) {
      Log::Error(where + ": layer \"" + name + "\" is not a number in 0..31");
      return false;
    }
    layers[name] = value.get<int32_t>();
  }
  // Starts from no collisions at all, the opposite of ResetLayerCollisions(): a pair the document
  // does not list will not collide, and neither will a layer with itself unless it is paired with
  // its own name.
  uint32_t rows[32] = {};
  for (const Json& pair : doc["collide"]) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      Log::Error(where + ": every \"collide\" entry is a pair of layer names");
      return false;
    }
    auto a = layers.find(pair[0].get<std::string>());
    auto b = layers.find(pair[1].get<std::string>());
    if (a == layers.end() || b == layers.end()) {
      Log::Error(where + ": unknown layer in the pair " + pair.dump());
      return false;
    }
    // Setting both bits makes the order within a pair irrelevant, and a repeated pair changes
    // nothing. For layers numbered 8 and 9, row 8 gains bit 9 and row 9 gains bit 8.
    rows[a->second] |= 1u << b->second;
    rows[b->second] |= 1u << a->second;
  }
  PhysicsWorld& world = PhysicsWorld::Get();
  // All 32 rows are replaced, so nothing set earlier through IgnoreLayerCollision() survives a
  // successful load.
  for (int32_t layer = 0; layer < 32; ++layer) world.MatrixRow(layer) = rows[layer];
  world.MatrixChanged();
  return true;
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace engine
