// A strengthened monster: the monster base with the strengthened body look and a glowing emitter shaped
// on its body, returned to the effect pool when the monster goes.
#pragma once
#include "engine/scene/Ref.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"

class EntityMonsterStrenghBase : public EntityMonsterBase {
 public:
  EntityMonsterStrenghBase() = default;
  EntityMonsterStrenghBase(const EntityMonsterStrenghBase& other) : EntityMonsterBase(other) {}
  engine::GameObject* StrenghEffect() const { return effect_strengh.get(); }

 protected:
  void StartInit() override;
  void OnDeInit() override;

  engine::Ref<engine::GameObject> effect_strengh;
};
