// Monster and boss weapon classes that fire volleys.
#include <string>

#include "src/battle/weapon/WeaponBase.h"
#include "src/battle/weapon/WeaponClassNames.h"

namespace {

// The boss's fan: three shots at -30, 0 and 30 degrees (its cry is not played yet).
class Weapon5001 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr) return;
    for (float angle : {-kSpread, 0.0f, kSpread}) CreateBulletOverride(engine::Vector3(), angle);
  }

 private:
  static constexpr float kSpread = 30.0f;
};

}  // namespace

void RegisterWeapon4001_5131(engine::ClassRegistry<WeaponBase>& registry) {
  // The plain weapon, marked: these ids fire the default volley of their row.
  RegisterWeaponClass<WeaponBase>(registry, "Weapon4001");
  RegisterWeaponClass<WeaponBase>(registry, "Weapon4004");
  RegisterWeaponClass<WeaponCallBase>(registry, "Weapon4501");
  RegisterWeaponClass<WeaponBase>(registry, "Weapon4002");
  RegisterWeaponClass<WeaponBase>(registry, "Weapon4003");
  RegisterWeaponClass<Weapon5001>(registry, "Weapon5001");
  // The plain weapons of the monsters' attack controllers (EntityAttack + id).
  for (const char* name : {
      "Weapon1007", "Weapon1023", "Weapon10011", "Weapon10021",
      "Weapon10051", "Weapon10061", "Weapon10071", "Weapon10081",
      "Weapon10091", "Weapon10111", "Weapon5012", "Weapon5013", "Weapon5014",
      "Weapon5038"}) {
    RegisterWeaponClass<WeaponBase>(registry, name);
  }
  // The plain weapons of the leaps' landings, the casts' bullets and the first monster family's extra attacks.
  for (const char* name : {"Weapon3008", "Weapon5010",
                           "Weapon5037", "Weapon5039", "Weapon5043", "Weapon5046", "Weapon5048", "Weapon5061", "Weapon5062",
                           "Weapon5071", "Weapon5077", "Weapon5095"}) {
    RegisterWeaponClass<WeaponBase>(registry, name);
  }
  // The plain weapons of the bosses' attacks and the ring shot's bullet.
  for (const char* name : {"Weapon5002", "Weapon5003", "Weapon5004", "Weapon5005", "Weapon5006", "Weapon5007", "Weapon5009",
                           "Weapon5011", "Weapon5016", "Weapon5017", "Weapon5018", "Weapon5025", "Weapon5026", "Weapon5027",
                           "Weapon5028", "Weapon5029", "Weapon5032", "Weapon5033", "Weapon5034", "Weapon5035", "Weapon5040",
                           "Weapon5041", "Weapon5042", "Weapon5044", "Weapon5045", "Weapon5057", "Weapon5070", "Weapon5072",
                           "Weapon5125", "Weapon5126"}) {
    RegisterWeaponClass<WeaponBase>(registry, name);
  }
}
