// Grants the owner immune-shield charges (the installing skill's Args[0]), each absorbing one whole hit,
// and shows the shield effect "Game/SkillPrefab/SkillAlone1038" while any charge is left. Uninstall
// takes the charges back.
#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "src/battle/skill/SkillAloneBase.h"

class SkillAloneImmuneShieldBase : public SkillAloneBase {
 public:
  void OnImmuneShieldCount(int64_t value);
  void ResetImmuneShieldCount();
  engine::GameObject* ShieldObject() const { return mShieldObj.get(); }

 protected:
  void OnInstall() override;
  void OnUninstall() override;

  int64_t shieldcount = 0;
  engine::Ref<engine::GameObject> mShieldObj;
};

// Grants the owner an HP shield through the attribute "AddShieldValue" (the installing skill's Args[0]).
class SkillAloneShieldValueBase : public SkillAloneBase {
 public:
  void ResetShieldHitValue();

 protected:
  void OnInstall() override;
  void OnUninstall() override;

  int64_t shieldvalue = 0;
};
