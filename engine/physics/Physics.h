// Questions to the physics world on the ground plane (casts and overlaps), the layer collision
// matrix, and the settings the game loads. Directions are flattened onto the ground (a tilted one
// keeps its x and z); distances are ground distances; hit points keep the height of the query's origin.
// Results are views into buffers the world reuses: valid until the next query.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction : uint8_t { Collide, Ignore };

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;   // where the cast met the collider; the cast's origin for a start inside it
  Vector3 normal;  // unit, y = 0; the reverse of the direction for a start inside
  float distance = 0.0f;  // along the ground; 0 when the collider overlaps the start
  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr int32_t kAllLayers = -1;

  // Every collider the cast meets within maxDistance, nearest first (ties: older collider first), one
  // hit per collider. Disabled colliders are never met; triggers unless told to ignore them. A zero
  // direction or a maxDistance <= 0 meets nothing. A radius <= 0 casts a ray.
  static std::span<const RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                                int32_t layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  static std::span<const RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                   float maxDistance = Mathf::Infinity, int32_t layerMask = kAllLayers,
                                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // The capsule between point1 and point2 with radius: points on one vertical line make a circle.
  static std::span<const RaycastHit> CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                                    float maxDistance = Mathf::Infinity, int32_t layerMask = kAllLayers,
                                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // A box of halfExtents (x, z used) turned by orientation's yaw.
  static std::span<const RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                                Quaternion orientation = Quaternion::identity(),
                                                float maxDistance = Mathf::Infinity, int32_t layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

  // The nearest hit of the same casts.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int32_t layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, int32_t layerMask = kAllLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance = Mathf::Infinity, int32_t layerMask = kAllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hit,
                      Quaternion orientation = Quaternion::identity(), float maxDistance = Mathf::Infinity,
                      int32_t layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

  // Colliders overlapping the shape (touching counts), oldest first. A radius <= 0 tests the point.
  static std::span<Collider* const> OverlapSphere(Vector3 center, float radius, int32_t layerMask = kAllLayers,
                                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  static std::span<Collider* const> OverlapBox(Vector3 center, Vector3 halfExtents,
                                               Quaternion orientation = Quaternion::identity(),
                                               int32_t layerMask = kAllLayers,
                                               QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  static std::span<Collider* const> OverlapPoint(Vector3 point, int32_t layerMask = kAllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

  // Which layer pairs (0..31) touch in the simulation and report contacts. Queries ignore it: they
  // take masks. Every pair collides until told otherwise.
  static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);
  static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
  // Bit n: the layer collides with layer n.
  static int32_t GetLayerCollisionMask(int32_t layer);
  static void ResetLayerCollisions();  // every pair collides
  // Reads the matrix from a settings text asset: {"layers": {"Name": number, ...}, "collide":
  // [["NameA", "NameB"], ...]}; the pairs listed collide, no other. A missing or broken file is
  // reported and leaves the matrix as it was. Returns whether it was read.
  static bool LoadLayerCollisions(std::string_view resourcePath);

  // Places the bodies and shapes whose transforms were written since they were last placed, so that
  // queries see them before the step does it. Its cost follows what moved, not what the world holds.
  static void SyncTransforms();
};

}  // namespace engine
