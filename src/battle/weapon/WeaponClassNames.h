// The names this folder's classes are registered under, and the one-line registrations of the family
// files: a bullet class is a prefab component type whose instances know the name they were made by.
#pragma once
#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "src/battle/weapon/BulletBase.h"

// The weapon registration functions below take ClassRegistry<WeaponBase> by reference and nothing
// here looks inside a weapon, so this declaration is enough and spares the includers WeaponBase's
// header. Code that calls a member of WeaponBase needs the full type.
class WeaponBase;

// These names are arrays because they serve as template arguments further down. A const char*
// template parameter accepts the address of an object with static storage, but not a string
// literal or a pointer to one. With inline, the whole program shares one array per name, so
// RegisterBulletClass with the same type and constant is the same instantiation wherever it is
// used.
inline constexpr char kBulletBase[] = "BulletBase";
// The text is the key, not the constant. Renaming the constant is a plain code change that the
// compiler checks, while changing the text cuts the tie to the templates that carry the old name,
// and the compiler says nothing.
inline constexpr char kBullet1001[] = "Bullet1001";
// The order of the constants has no effect: 3035 stands before 3004 here, and no code in this
// header walks the list. Search for a number before adding it, since it may sit in another block.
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
// The per-id bullet classes of the hero's and the monsters' weapons and of the hero skills.
inline constexpr char kBullet1002[] = "Bullet1002";
inline constexpr char kBullet1003[] = "Bullet1003";
// The numbers have gaps, here from 1003 to 1006, so a name put together from a running number may
// have no class behind it.
inline constexpr char kBullet1006[] = "Bullet1006";
inline constexpr char kBullet1008[] = "Bullet1008";
inline constexpr char kBullet1009[] = "Bullet1009";
inline constexpr char kBullet1012[] = "Bullet1012";
inline constexpr char kBullet1018[] = "Bullet1018";
inline constexpr char kBullet1020[] = "Bullet1020";
inline constexpr char kBullet1021[] = "Bullet1021";
inline constexpr char kBullet1022[] = "Bullet1022";
inline constexpr char kBullet1024[] = "Bullet1024";
inline constexpr char kBullet1025[] = "Bullet1025";
inline constexpr char kBullet1026[] = "Bullet1026";
inline constexpr char kBullet1027[] = "Bullet1027";
inline constexpr char kBullet1028[] = "Bullet1028";
inline constexpr char kBullet1029[] = "Bullet1029";
inline constexpr char kBullet1030[] = "Bullet1030";
inline constexpr char kBullet1031[] = "Bullet1031";
inline constexpr char kBullet1032[] = "Bullet1032";
inline constexpr char kBullet1034[] = "Bullet1034";
inline constexpr char kBullet1036[] = "Bullet1036";
inline constexpr char kBullet1039[] = "Bullet1039";
inline constexpr char kBullet1042[] = "Bullet1042";
inline constexpr char kBullet1043[] = "Bullet1043";
inline constexpr char kBullet1046[] = "Bullet1046";
inline constexpr char kBullet1047[] = "Bullet1047";
inline constexpr char kBullet1048[] = "Bullet1048";
inline constexpr char kBullet1053[] = "Bullet1053";
inline constexpr char kBullet1056[] = "Bullet1056";
inline constexpr char kBullet1057[] = "Bullet1057";
inline constexpr char kBullet1063[] = "Bullet1063";
inline constexpr char kBullet1064[] = "Bullet1064";
inline constexpr char kBullet1065[] = "Bullet1065";
inline constexpr char kBullet1069[] = "Bullet1069";
inline constexpr char kBullet1076[] = "Bullet1076";
inline constexpr char kBullet1083[] = "Bullet1083";
inline constexpr char kBullet1093[] = "Bullet1093";
inline constexpr char kBullet1111[] = "Bullet1111";
inline constexpr char kBullet1112[] = "Bullet1112";
inline constexpr char kBullet1113[] = "Bullet1113";
inline constexpr char kBullet1114[] = "Bullet1114";
inline constexpr char kBullet1115[] = "Bullet1115";
inline constexpr char kBullet1118[] = "Bullet1118";
inline constexpr char kBullet1119[] = "Bullet1119";
inline constexpr char kBullet5005[] = "Bullet5005";
inline constexpr char kBullet5006[] = "Bullet5006";
inline constexpr char kBullet5007[] = "Bullet5007";
inline constexpr char kBullet5016[] = "Bullet5016";
inline constexpr char kBullet5017[] = "Bullet5017";
inline constexpr char kBullet5025[] = "Bullet5025";
inline constexpr char kBullet5026[] = "Bullet5026";
inline constexpr char kBullet5027[] = "Bullet5027";
inline constexpr char kBullet5034[] = "Bullet5034";
inline constexpr char kBullet5035[] = "Bullet5035";
inline constexpr char kBullet5036[] = "Bullet5036";
inline constexpr char kBullet5037[] = "Bullet5037";
inline constexpr char kBullet5039[] = "Bullet5039";
inline constexpr char kBullet5040[] = "Bullet5040";
inline constexpr char kBullet5043[] = "Bullet5043";
inline constexpr char kBullet5046[] = "Bullet5046";
inline constexpr char kBullet5047[] = "Bullet5047";
inline constexpr char kBullet5049[] = "Bullet5049";
inline constexpr char kBullet5050[] = "Bullet5050";
inline constexpr char kBullet5056[] = "Bullet5056";
inline constexpr char kBullet5057[] = "Bullet5057";
inline constexpr char kBullet5060[] = "Bullet5060";
inline constexpr char kBullet5062[] = "Bullet5062";
inline constexpr char kBullet5063[] = "Bullet5063";
inline constexpr char kBullet5064[] = "Bullet5064";
inline constexpr char kBullet5071[] = "Bullet5071";
inline constexpr char kBullet5082[] = "Bullet5082";
inline constexpr char kBullet5091[] = "Bullet5091";
inline constexpr char kBullet5096[] = "Bullet5096";
inline constexpr char kBullet5102[] = "Bullet5102";
inline constexpr char kBullet5106[] = "Bullet5106";
inline constexpr char kBullet5128[] = "Bullet5128";
inline constexpr char kBullet5130[] = "Bullet5130";
// The ids from here on have five or seven digits instead of four. The number is just part of the
// text, with no padding, so sorting the names gives text order and not number order: "Bullet10041"
// comes before "Bullet1006", because 4 is less than 6 at the fourth digit.
inline constexpr char kBullet10041[] = "Bullet10041";
inline constexpr char kBullet10051[] = "Bullet10051";
inline constexpr char kBullet1010501[] = "Bullet1010501";
inline constexpr char kBullet1010701[] = "Bullet1010701";
inline constexpr char kBullet9010111[] = "Bullet9010111";
inline constexpr char kBullet9110011[] = "Bullet9110011";
inline constexpr char kBullet9110012[] = "Bullet9110012";
inline constexpr char kBullet9110013[] = "Bullet9110013";
inline constexpr char kBullet9110014[] = "Bullet9110014";
inline constexpr char kBullet9110050[] = "Bullet9110050";
inline constexpr char kBullet9110070[] = "Bullet9110070";
inline constexpr char kBullet9110091[] = "Bullet9110091";
inline constexpr char kBullet9110092[] = "Bullet9110092";
inline constexpr char kBullet9110093[] = "Bullet9110093";
inline constexpr char kBullet9110094[] = "Bullet9110094";
inline constexpr char kBullet9110100[] = "Bullet9110100";
inline constexpr char kBullet9110101[] = "Bullet9110101";
inline constexpr char kBullet9110102[] = "Bullet9110102";
inline constexpr char kBullet9110103[] = "Bullet9110103";
inline constexpr char kBullet9110104[] = "Bullet9110104";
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
// The suffix does not mark a behaviour base: this name, BulletBombDodge, BulletWaitFly2Self and
// BulletWaitMove4 belong to the group without ending in Base.
inline constexpr char kBulletBomberman[] = "BulletBomberman";
inline constexpr char kBulletBombDodge[] = "BulletBombDodge";

// Each class reads its own template fields (a behaviour base's reader reads the base's first).
template <typename T, const char* Name>
void ReadNamedBullet(T& b, const engine::FieldReader& f) {
  // The name goes in before the fields are read, so a ReadFields that asks the bullet for its
  // class name already gets the right one. It comes from the template argument and not from T, so
  // one C++ class can be registered under two names and its instances still tell them apart.
  b.SetClassName(Name);
  // The call is resolved on T at compile time, with no virtual dispatch. A class that declares no
  // ReadFields gets the one it inherits and reads just those fields. A class that declares its own
  // hides the inherited one and has to call it itself, or the base's fields keep their initial
  // values.
  T::ReadFields(b, f);
}

// Ties a C++ type to its registered name. For a class T, RegisterBulletClass<T, kBullet1001>()
// enters T under "Bullet1001", and when the reader later runs on an instance it sets that same
// name and then reads the fields. One argument supplies both the key and the instance's name, so
// the two cannot drift apart.
template <typename T, const char* Name>
void RegisterBulletClass() {
  // Name is a template parameter, so the lambda can use it without a capture. The reader therefore
  // holds no state and depends on nothing that could go away after registration.
  engine::ComponentTypes::Register<T>(Name, [](T& b, const engine::FieldReader& f) { ReadNamedBullet<T, Name>(b, f); });
}

// A new bullet class needs its constant above and a RegisterBulletClass call reached from one of
// these functions. The constant alone registers nothing, and a name has to be registered before a
// template that carries it is read.
void RegisterBulletBases();
void RegisterBullet1001_1119();
// The two numbers in such a name are no exclusive range: 1021 also lies between the 1001 and 1119
// of the function above. Look for the RegisterBulletClass call to find where an id is registered.
void RegisterBullet1021_9110104();
void RegisterBullet3001_3035();
void RegisterBullet3004_8901();
void RegisterBullet4001_5131();
// Weapons go into a registry the caller hands in, while bullets go into the ComponentTypes shared
// by the program. The caller thus decides which registry is filled and has to pass the same one to
// each function whose weapons it wants there.
void RegisterWeapon1001_1113(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon1021_1120(engine::ClassRegistry<WeaponBase>& registry);
// The weapon ranges overlap as well: 1050 lies within the numbers of five of these functions, from
// 1001_1113 to 1016_1116, so the name does not tell which one registers a given id.
void RegisterWeapon1024_1086(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon1002_1116(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon1016_1116(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon8001_8004(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon4001_5131(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon4004_5049(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon5005_5130(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon5050_5131(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeapon5091_5126(engine::ClassRegistry<WeaponBase>& registry);
void RegisterWeaponSprint5032_5099(engine::ClassRegistry<WeaponBase>& registry);
