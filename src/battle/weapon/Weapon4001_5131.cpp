// Monster and boss weapon classes that fire volleys.
#include <string>

#include "src/battle/weapon/WeaponBase.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/battle/weapon/WeaponMonsterBase.h"

namespace {

// The boss's fan: its cry, then three shots at -30, 0 and 30 degrees.
class Weapon5001 : public WeaponMonsterVolley {
 public:
  Weapon5001() { SetVolley(kSoundCry, {{-30}, {0}, {30}}); }
};

}  // namespace

void RegisterWeapon4001_5131(engine::ClassRegistry<WeaponBase>& registry) {
  // The plain weapon, marked: these ids fire the default volley of their row.
  RegisterWeaponClass<WeaponBase>(registry, "Weapon4001");
  RegisterWeaponClass<WeaponCallBase>(registry, "Weapon4501");
  RegisterWeaponClass<WeaponBase>(registry, "Weapon4002");
  RegisterWeaponClass<WeaponBase>(registry, "Weapon4003");
  RegisterWeaponClass<Weapon5001>(registry, "Weapon5001");
  // The bosses' attacks that fire the default volley of their row.
  for (const char* name : {"Weapon5058", "Weapon5060", "Weapon5075", "Weapon5076", "Weapon5100", "Weapon5110"}) {
    RegisterWeaponClass<WeaponBase>(registry, name);
  }
  // The plain weapons of the monsters' attack controllers (EntityAttack + id).
  for (const char* name : {
      "Weapon1007", "Weapon1023", "Weapon10011", "Weapon10021", "Weapon10051", "Weapon10061", "Weapon10071",
      "Weapon10081", "Weapon10091", "Weapon10111"}) {
    RegisterWeaponClass<WeaponBase>(registry, name);
  }
  // The plain weapons of the casts' bullets and the first monster family's extra attacks.
  for (const char* name : {"Weapon3008",
                           "Weapon5037", "Weapon5039", "Weapon5043", "Weapon5046", "Weapon5048", "Weapon5061", "Weapon5062",
                           "Weapon5077", "Weapon5095"}) {
    RegisterWeaponClass<WeaponBase>(registry, name);
  }
  // Named by the weapon table, with no class of its own.
  RegisterWeaponClass<WeaponBase>(registry, "Weapon5034");
  RegisterWeaponClass<WeaponBase>(registry, "Weapon1069");
  // The second monster family's elite attack that has no class of its own yet.
  RegisterWeaponClass<WeaponBase>(registry, "Weapon1092");
  // The last bosses' attacks that shoot their one bullet straight ahead.
  for (const char* name : {"Weapon1112", "Weapon1118", "Weapon1119", "Weapon5119", "Weapon5121"}) RegisterWeaponClass<WeaponBase>(registry, name);
}
