// This folder's classes: the weapons by name in the weapon registry, the bullets as prefab component
// types (a bullet's class is the component its template names).
#include "src/battle/weapon/RegisterWeapon.h"

#include "engine/assets/ComponentTypes.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/weapon/Bullet1001.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/Registries.h"

void RegisterWeapon(Registries& registries) {
  RegisterBulletClass<BulletBase, kBulletBase>();
  RegisterBulletBases();
  RegisterBullet1001_1119();
  RegisterBullet1021_9110104();
  RegisterBullet3001_3035();
  RegisterBullet3004_8901();
  RegisterBullet4001_5131();
  // The start effects of bullets time their own return to the effect pool.
  if (!engine::ComponentTypes::Has("AutoDespawn")) {
    engine::ComponentTypes::Register<AutoDespawn>("AutoDespawn", &AutoDespawn::ReadFieldsRestarting);
  }
  RegisterWeapon1001_1113(registries.weapons);
  RegisterWeapon1021_1120(registries.weapons);
  RegisterWeapon1024_1086(registries.weapons);
  RegisterWeapon1002_1116(registries.weapons);
  RegisterWeapon1016_1116(registries.weapons);
  RegisterWeapon8001_8004(registries.weapons);
  RegisterWeapon4001_5131(registries.weapons);
  RegisterWeapon4004_5049(registries.weapons);
  RegisterWeapon5005_5130(registries.weapons);
  RegisterWeapon5050_5131(registries.weapons);
  RegisterWeapon5091_5126(registries.weapons);
  RegisterWeaponSprint5032_5099(registries.weapons);
}
