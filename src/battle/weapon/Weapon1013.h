// The default volley with skill 1100003 on the entity while the weapon is installed.
#pragma once
#include "src/battle/weapon/WeaponBase.h"

// A skill an entity carries only while a weapon holds it: released at the uninstall, or when the weapon
// is dropped without one. A skill the entity had already is its own and stays.
class HeldSkill {
 public:
  HeldSkill() = default;
  HeldSkill(const HeldSkill&) = delete;
  HeldSkill& operator=(const HeldSkill&) = delete;
  ~HeldSkill() { Release(); }
  void Hold(EntityBase* entity, int32_t skillid);
  void Release();

 private:
  engine::Ref<EntityBase> mEntity;
  int32_t mSkill = 0;
};

class Weapon1013 : public WeaponBase {
 protected:
  static constexpr int32_t kSkill = 1100003;
  void OnInstall() override;
  void OnUnInstall() override;

 private:
  HeldSkill mSkill;
};
