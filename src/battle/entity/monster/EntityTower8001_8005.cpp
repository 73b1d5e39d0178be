// The towers 8001 to 8005 add nothing to the tower kind: the kind under their names.
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "src/battle/entity/monster/EntityTowerBase.h"
#include "src/battle/entity/monster/MonsterFamilies.h"

void monster_families::RegisterEntityTower8001_8005() {
  for (const char* name : {"EntityTower8001", "EntityTower8002", "EntityTower8003", "EntityTower8004", "EntityTower8005"})
    engine::ComponentTypes::Register<EntityTowerBase>(name, &EntityTowerBase::ReadFields);
}
