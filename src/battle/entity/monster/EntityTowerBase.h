// A tower: a standing shooter with a behaviour and no bar. It is registered in the tower list, not the
// opposing list, so target queries never return it, and its colliders stay off: nothing hits it.
#pragma once
#include "src/battle/entity/monster/EntityCallBase.h"

class EntityTowerBase : public EntityCallBase {
 public:
  EntityTowerBase() = default;
  EntityTowerBase(const EntityTowerBase& other) : EntityCallBase(other) {}
  int64_t GetBossHP() override;

 protected:
  void OnInit() override;
  void OnCreateModel() override;
};
