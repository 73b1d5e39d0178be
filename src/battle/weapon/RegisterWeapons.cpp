// This folder's classes: the weapons by name in the weapon registry, the bullets as prefab component
// types (a bullet's class is the component its template names).
#include "engine/assets/ComponentTypes.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/weapon/Bullet1001.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/battle/weapon/WeaponClassNames.h"

void RegisterWeapons(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeapon1001_1120(registry);
  RegisterWeapon4001_5131(registry);
}

void RegisterBullets() {
  RegisterBulletClass<BulletBase, kBulletBase>();
  RegisterBullet1001_1119();
  RegisterBullet4001_5131();
  // The start effects of bullets time their own return to the effect pool.
  if (!engine::ComponentTypes::Has("AutoDespawn")) {
    engine::ComponentTypes::Register<AutoDespawn>("AutoDespawn", &AutoDespawn::ReadFieldsRestarting);
  }
}

void RegisterWeaponFolder() {
  RegisterBullets();
  RegisterWeapons(WeaponBase::Registry());
}
