// The nearest obstacle along a direction, for aim warning lines and weapons that cut a line at the first
// wall (the fly variant sees only the outer walls). The physics world answers the ray casts through
// CoreLinks::Physics_RaycastAll; until the battle's physics fills it no ray meets anything.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}

// One ray hit: its distance from the ray's start, the point met and the collider.
struct RayHit {
  float distance = 0.0f;
  engine::Vector3 point;
  const engine::Collider* collider = nullptr;
};

// A box wall as the rebound helpers see it: its collider and layer, the position of its transform, the
// x and z size of its box and the x and z scale of its transform.
struct WallBox {
  const engine::Collider* collider = nullptr;
  int32_t layer = 0;
  engine::Vector3 position;
  engine::Vector3 size{1.0f, 1.0f, 1.0f};
  engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};

class RayCastManager {
 public:
  // Bullet2Map and MapOutWall; MapOutWall alone. Built on first read.
  static int32_t groundLayer();
  static int32_t flyLayer();

  // The direction is (sin angle, 0, cos angle), angle in degrees.
  static void CastMinDistance(engine::Vector3 start, float angle, bool fly, float& mindis);
  static void CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& mindis);
  static void CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& mindis,
                              engine::Vector3& minpos);
  // The nearest hit closer than 40 units along a 50-unit ray; without one mindis is 40 and minpos start.
  static void CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& mindis,
                              engine::Vector3& minpos, const engine::Collider*& minCollider);
  // The choice among the hits of one cast, as CastMinDistance makes it.
  static void PickNearest(const std::vector<RayHit>& hits, engine::Vector3 start, float& mindis,
                          engine::Vector3& minpos, const engine::Collider*& minCollider);

  static constexpr float CastLength = 50.0f;
  static constexpr float MaxDistance = 40.0f;
};
