// The hand effect: "Game/WeaponHand/" + AttackEffect hangs at the entity's left weapon node (at the
// entity itself when its body has none, or under effectparent when one is set before the install) from
// install until the end of the first wind-up. The uninstall, or dropping the weapon, gives back an effect
// still held. The attack is the default volley.
#pragma once
#include <string>

#include "src/battle/weapon/WeaponBase.h"

class Weapon1024 : public WeaponBase {
 public:
  ~Weapon1024() override;
  std::string AttackEffect = "WeaponHand1024Effect";
  engine::Ref<engine::Transform> effectparent;
  engine::Ref<engine::GameObject> effect;

 protected:
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  void GiveEffectBack();
  bool mHooked = false;
};
