// Bullet rings: the death bursts, landing strikes and volleys of monsters and their moves all fire n
// bullets of one kind from an entity's anchor, the first at a start yaw and each next one 360/n degrees on.
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"

class BulletBase;
class EntityBase;

namespace ai {

// Where a ring starts from: the entity's bullet anchor `anchor` (its position when it has none), or a
// point on the floor given by the caller.
struct RingFrom {
  int32_t anchor = 0;
  bool atPoint = false;
  engine::Vector3 point;
};

// Fires `count` bullets `bulletId` for `owner`; answers how many were made (0 with no battle running,
// no owner or a count below 1).
int32_t FireRing(EntityBase* owner, int32_t bulletId, int32_t count, float startYaw, const RingFrom& from = {});

// One bullet `bulletId` for `owner` from `at` heading `yaw`; nullptr with no battle running.
BulletBase* FireOne(EntityBase* owner, int32_t bulletId, const engine::Vector3& at, float yaw);

}  // namespace ai
