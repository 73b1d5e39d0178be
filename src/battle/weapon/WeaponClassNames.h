// The names this folder's classes are registered under, and the one-line registrations of the family
// files: a bullet class is a prefab component type whose instances know the name they were made by.
#pragma once
#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "src/battle/weapon/BulletBase.h"

class WeaponBase;

inline constexpr char kBulletBase[] = "BulletBase";
inline constexpr char kBullet1001[] = "Bullet1001";
inline constexpr char kBullet4001[] = "Bullet4001";
inline constexpr char kBullet4003[] = "Bullet4003";

template <const char* Name>
void ReadNamedBullet(BulletBase& b, const engine::FieldReader& f) {
  b.SetClassName(Name);
  BulletBase::ReadFields(b, f);
}

template <typename T, const char* Name>
void RegisterBulletClass() {
  engine::ComponentTypes::Register<T>(Name, [](T& b, const engine::FieldReader& f) { ReadNamedBullet<Name>(b, f); });
}

void RegisterBullet1001_1119();
void RegisterBullet4001_5131();
void RegisterWeapon1001_1120(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon4001_5131(engine::ClassRegistry<WeaponBase>& registry);
