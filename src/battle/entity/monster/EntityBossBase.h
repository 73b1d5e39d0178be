// A boss: a monster that no push moves (its body's velocity is cleared after every frame).
#pragma once
#include "src/battle/entity/monster/EntityMonsterBase.h"

class EntityBossBase : public EntityMonsterBase {
 public:
  EntityBossBase() = default;
  EntityBossBase(const EntityBossBase& other) : EntityMonsterBase(other) {}

 protected:
  void LateUpdate() override;
};
