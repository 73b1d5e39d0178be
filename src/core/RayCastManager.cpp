/*
 * Finds the nearest obstacle along a ray. The shorter overloads pass through to the fullest one,
 * dropping the outputs their callers did not ask for; that one picks the layer mask, casts, and
 * leaves the choice to PickNearest.
 */
#include "src/core/RayCastManager.h"

#include "src/core/CoreLinks.h"

#include "src/core/LayerManager.h"
#include "src/core/MathQor.h"

namespace {
int32_t g_groundLayer = -1;
int32_t g_flyLayer = -1;
}  // namespace


int32_t RayCastManager::groundLayer() {
  // Each layer number becomes one bit of the mask, and -1 marks a mask not built yet.
  if (g_groundLayer == -1) g_groundLayer = (1 << LayerManager::Bullet2Map) | (1 << LayerManager::MapOutWall);
  return g_groundLayer;
}

int32_t RayCastManager::flyLayer() {
  if (g_flyLayer == -1) g_flyLayer = 1 << LayerManager::MapOutWall;
  return g_flyLayer;
}

void RayCastManager::CastMinDistance(engine::Vector3 start, float angle, bool fly, float& mindis) {
  // Angle 0 points along +z and 90 along +x.
  CastMinDistance(start, engine::Vector3(MathQor::Sin(angle), 0.0f, MathQor::Cos(angle)), fly, mindis);
}

void RayCastManager::CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& mindis) {
  engine::Vector3 minpos;
  CastMinDistance(start, direction, fly, mindis, minpos);
}

void RayCastManager::CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& mindis,
                                     engine::Vector3& minpos) {
  const engine::Collider* collider = nullptr;
  CastMinDistance(start, direction, fly, mindis, minpos, collider);
}

void RayCastManager::CastMinDistance(engine::Vector3 start, engine::Vector3 direction, bool fly, float& mindis,
                                     engine::Vector3& minpos, const engine::Collider*& minCollider) {
  int32_t mask = fly ? flyLayer() : groundLayer();
  // The ray is longer than the accepted range: a hit at 45 comes back from the cast but is passed
  // over below.
  std::vector<RayHit> hits = CoreLinks::Get().Physics_RaycastAll(start, direction, CastLength, mask);
  PickNearest(hits, start, mindis, minpos, minCollider);
}

void RayCastManager::PickNearest(const std::vector<RayHit>& hits, engine::Vector3 start, float& mindis,
                                 engine::Vector3& minpos, const engine::Collider*& minCollider) {
  // Outputs are set before the loop, so an empty list still leaves them defined and whatever the
  // caller had in mindis is ignored.
  mindis = MaxDistance;
  minpos = start;
  minCollider = nullptr;
  for (const RayHit& hit : hits) {
    // The hits may come in any order. The test is strict: a hit at exactly 40 does not count, and
    // of distances 12, 7 and 7 the first 7 wins.
    if (hit.distance < mindis) {
      mindis = hit.distance;
      minCollider = hit.collider;
      minpos = hit.point;
    }
  }
}
