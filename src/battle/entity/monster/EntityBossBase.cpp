/*
 * Cancels leftover velocity after the base's late update, skipping a missing body.
 */
#include "src/battle/entity/monster/EntityBossBase.h"

#include "engine/physics/Rigidbody.h"

void EntityBossBase::LateUpdate() {
  EntityMonsterBase::LateUpdate();
  if (engine::Rigidbody* body = rigid()) body->SetVelocity(engine::Vector3());
}
