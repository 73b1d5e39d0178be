// The rebound and screen helpers of Utils: they meet the physics world and the camera.
#include <cmath>
#include <optional>

#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/RayCastManager.h"
#include "src/core/Utils.h"

engine::Vector3 Utils::World2Screen(engine::Vector3 worldpos) {
  // Before the battle camera exists there is no view: the origin.
  engine::Camera* camera = engine::Camera::main();
  engine::Vector3 viewport = camera ? camera->WorldToViewportPoint(worldpos) : engine::Vector3();
  // A viewport point of (0.5, 0.5) becomes half of Width and half of Height. Depth is dropped.
  return {viewport.x * static_cast<float>(GameLogic::Width), viewport.y * static_cast<float>(GameLogic::Height), 0.0f};
}

float Utils::ReboundFromHit(float angle, engine::Vector3 hitPoint, const WallBox& wall, bool lessOrEqual) {
  // Width to depth of the scaled wall. Comparing dx with dz times this ratio tells on which side
  // of the box's diagonals the hit lies. For a wall 4 wide and 2 deep the ratio is 2: a hit at dx
  // 1, dz 1 is on the front, one at dx 2, dz 0.5 on a side.
  float ratio = (wall.size.x * wall.scale.x) / (wall.size.z * GameLogic::RoomScaleZ * wall.scale.z);
  float dz = hitPoint.z - wall.position.z;
  float dx = std::fabs(hitPoint.x - wall.position.x);
  // Decides the exact corner, where both sides are equal: a side face when strict, front or back
  // when loose.
  auto below = [lessOrEqual](float a, float b) { return lessOrEqual ? a <= b : a < b; };
  bool frontOrBack = (dz > 0.0f && below(dx, dz * ratio)) || (dz < 0.0f && below(dx, -dz * ratio));
  // Heading 30 becomes 150 or -30. The result is not brought back into 0 to 360.
  return frontOrBack ? 180.0f - angle : -angle;
}

namespace {

// Where a ray against the wall's layer first meets the wall itself, or nothing.
std::optional<engine::Vector3> HitOnWall(engine::Vector3 origin, engine::Vector3 dir, float length, const WallBox& o) {
  for (const RayHit& hit : CoreLinks::Get().Physics_RaycastAll(origin, dir, length, 1 << o.layer))
    if (hit.collider == o.collider) return hit.point;
  return std::nullopt;
}

}  // namespace

float Utils::ExcuteReboundWall(engine::Vector3 position, float angle, const WallBox& o, float offsetdir) {
  engine::Vector3 dir = GetDirection(angle);
  engine::Vector3 origin = position + dir * offsetdir;
  origin.y = position.y;
  std::optional<engine::Vector3> hit = HitOnWall(origin, dir, 100.0f, o);
  return hit ? ReboundFromHit(angle, *hit, o) : -angle;
}

float Utils::ExcuteReboundWall(float angle, engine::Vector3 pos, const WallBox& o) {
  engine::Vector3 dir = GetDirection(angle);
  // Starting one unit back keeps a face that pos has just crossed ahead of the ray.
  std::optional<engine::Vector3> hit = HitOnWall(pos - dir, dir, 2.0f, o);
  return hit ? ReboundFromHit(angle, *hit, o, true) : 0.0f;
}

float Utils::ExcuteReboundWallRedLine(const engine::Transform& transform, const WallBox& o) {
  return ExcuteReboundWall(transform.position(), transform.eulerAngles().y, o, 0.0f);
}

float Utils::ExcuteReboundWallSkill(float angle, engine::Vector3 position, const WallBox& o) {
  // The negative offset starts the ray three units behind position.
  return ExcuteReboundWall(position, angle, o, -3.0f);
}
