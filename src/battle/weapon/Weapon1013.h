// The default volley with skill 1100003 on the entity while the weapon is installed.
#pragma once
#include "src/battle/weapon/WeaponBase.h"

class Weapon1013 : public WeaponBase {
 protected:
  static constexpr int32_t kSkill = 1100003;
  void OnInstall() override;
  void OnUnInstall() override;
};
