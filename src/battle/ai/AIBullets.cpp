/*
 * Spawns bullets through the running battle's bullet manager, singly or as an evenly spaced ring
 * that repeats the single shot.
 */
#include "src/battle/ai/AIBullets.h"

#include "engine/scene/Transform.h"
#include "src/core/GameLogic.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/weapon/BulletManager.h"

namespace ai {

BulletBase* FireOne(EntityBase* owner, int32_t bulletId, const engine::Vector3& at, float yaw) {
  ReleaseManager* release = GameLogic::Release();
  BulletManager* bullets = release != nullptr ? release->Bullet() : nullptr;
  if (bullets == nullptr || owner == nullptr) return nullptr;
  return bullets->CreateBullet(owner, bulletId, at, yaw);
}

int32_t FireRing(EntityBase* owner, int32_t bulletId, int32_t count, float startYaw, const RingFrom& from) {
  if (owner == nullptr || count < 1) return 0;
  engine::Vector3 at = from.point;
  if (!from.atPoint) {
    engine::Transform* node = owner->GetBulletCreateNode(from.anchor);
    at = node != nullptr ? node->position() : owner->position();
  }
  // The early return for counts below 1 keeps this from dividing by zero. With 8 bullets and a
  // start yaw of 10 the step is 45, giving headings 10, 55 and so on to 325.
  const float step = 360.0f / static_cast<float>(count);
  int32_t made = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (FireOne(owner, bulletId, at, startYaw + step * static_cast<float>(i)) != nullptr) ++made;
  }
  return made;
}

}  // namespace ai
