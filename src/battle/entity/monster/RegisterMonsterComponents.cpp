/*
 * Ties component names to C++ types, so that a component can be created from the name a prefab
 * carries. The shared kinds are registered here directly, and the per-id classes through the
 * monster_families functions, one for each family.
 */
#include "src/battle/entity/monster/RegisterMonsterComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/entity/monster/EntityBossBase.h"
#include "src/battle/entity/monster/EntityMonsterStrenghBase.h"
#include "src/battle/entity/monster/EntityMove1007Ctrl.h"
#include "src/battle/entity/monster/EntityParentBase.h"
#include "src/battle/entity/monster/EntityPartBodyBase.h"
#include "src/battle/entity/monster/EntityTowerBase.h"
#include "src/battle/entity/monster/MonsterFamilies.h"

namespace {
// T needs a static ReadFields, which is handed over with the type to read its fields.
template <typename T>
void Register(const char* name) {
  engine::ComponentTypes::Register<T>(name, &T::ReadFields);
}
}  // namespace

void RegisterMonsterComponents() {
  Register<EntityCallBase>("EntityCallBase");
  Register<EntityMonsterBase>("EntityMonsterBase");
  Register<EntityMonsterStrenghBase>("EntityMonsterStrenghBase");
  Register<EntityBossBase>("EntityBossBase");
  Register<EntityTowerBase>("EntityTowerBase");
  Register<EntityPartBodyBase>("EntityPartBodyBase");
  Register<EntityBabyBase>("EntityBabyBase");
  // These two are registered without a field reader, so they bypass the helper above.
  engine::ComponentTypes::Register<EntityParentBase>("EntityParentBase");
  engine::ComponentTypes::Register<EntityMove1007Ctrl>("EntityMove1007Ctrl");
  monster_families::RegisterEntityBoss5004_5060();
  monster_families::RegisterEntitySoldier3002_3128();
  monster_families::RegisterEntityPartBody1801_1804();
  monster_families::RegisterEntityTower8001_8005();
}
