// Three shots at -45, 0 and 45 degrees.
#pragma once
#include "src/battle/weapon/WeaponBase.h"

class Weapon1004 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>& args) override;
};
