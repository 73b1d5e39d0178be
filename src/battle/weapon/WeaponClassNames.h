// The names this folder's classes are registered under, and the one-line registrations of the family
// files: a bullet class is a prefab component type whose instances know the name they were made by.
#pragma once
#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "src/battle/weapon/BulletBase.h"

class WeaponBase;

inline constexpr char kBulletBase[] = "BulletBase";
inline constexpr char kBullet1001[] = "Bullet1001";
inline constexpr char kBullet3035[] = "Bullet3035";
inline constexpr char kBullet3004[] = "Bullet3004";
inline constexpr char kBullet3006[] = "Bullet3006";
inline constexpr char kBullet3007[] = "Bullet3007";
inline constexpr char kBullet3013[] = "Bullet3013";
inline constexpr char kBullet3014[] = "Bullet3014";
inline constexpr char kBullet3018[] = "Bullet3018";
inline constexpr char kBullet8001[] = "Bullet8001";
inline constexpr char kBullet8002[] = "Bullet8002";
inline constexpr char kBullet8003[] = "Bullet8003";
inline constexpr char kBullet8004[] = "Bullet8004";
inline constexpr char kBullet8901[] = "Bullet8901";
inline constexpr char kBullet4001[] = "Bullet4001";
inline constexpr char kBullet4003[] = "Bullet4003";
// The behaviour bases, which templates carry directly.
inline constexpr char kBulletWaitBase[] = "BulletWaitBase";
inline constexpr char kBulletUpWaitBase[] = "BulletUpWaitBase";
inline constexpr char kBulletWaitFly2Self[] = "BulletWaitFly2Self";
inline constexpr char kBulletWaitMove4[] = "BulletWaitMove4";
inline constexpr char kBulletWaitOverBase[] = "BulletWaitOverBase";
inline constexpr char kBulletHitOnceBase[] = "BulletHitOnceBase";
inline constexpr char kBulletFlySwordBase[] = "BulletFlySwordBase";
inline constexpr char kBulletFireLineBase[] = "BulletFireLineBase";
inline constexpr char kBulletFastSlowBase[] = "BulletFastSlowBase";
inline constexpr char kBulletFlyOffsetBase[] = "BulletFlyOffsetBase";
inline constexpr char kBulletParabolaBase[] = "BulletParabolaBase";
inline constexpr char kBulletDivideBase[] = "BulletDivideBase";
inline constexpr char kBulletDivideRangeBase[] = "BulletDivideRangeBase";
inline constexpr char kBulletFlyDivideBase[] = "BulletFlyDivideBase";
inline constexpr char kBulletSlopeBase[] = "BulletSlopeBase";
inline constexpr char kBulletSlopeCreateBase[] = "BulletSlopeCreateBase";
inline constexpr char kBulletSlopeCurveBase[] = "BulletSlopeCurveBase";
inline constexpr char kBulletCallBase[] = "BulletCallBase";
inline constexpr char kBulletBombBase[] = "BulletBombBase";
inline constexpr char kBulletBomberman[] = "BulletBomberman";
inline constexpr char kBulletBombDodge[] = "BulletBombDodge";

// Each class reads its own template fields (a behaviour base's reader reads the base's first).
template <typename T, const char* Name>
void ReadNamedBullet(T& b, const engine::FieldReader& f) {
  b.SetClassName(Name);
  T::ReadFields(b, f);
}

template <typename T, const char* Name>
void RegisterBulletClass() {
  engine::ComponentTypes::Register<T>(Name, [](T& b, const engine::FieldReader& f) { ReadNamedBullet<T, Name>(b, f); });
}

void RegisterBulletBases();
void RegisterBullet1001_1119();
void RegisterBullet3001_3035();
void RegisterBullet3004_8901();
void RegisterBullet4001_5131();
void RegisterWeapon1001_1120(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon1002_1116(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon8001_8004(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon4001_5131(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon4004_5049(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon5050_5131(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeaponSprint5032_5099(engine::ClassRegistry<WeaponBase>& registry);
