// The spiral: eight single shots turning 45 degrees to the left each, a short wait after each.
#pragma once
#include "src/battle/weapon/WeaponBase.h"

class Weapon1012 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>& args) override;

 private:
  static constexpr int32_t kShots = 8;
  static constexpr float kWait = 0.037f;
};
