// The frame of effects that give their owner a pet: the subclass sets mBabyID (the pet's CharacterStat
// id, usually from the skill's Args) before this install runs; the pet is made near the owner, bound to
// it and listed among its pets, and removed again at the uninstall.
#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/skill/SkillAloneBase.h"

class SkillAloneBabyBase : public SkillAloneBase {
 public:
  EntityBabyBase* Baby() const { return baby.get(); }

 protected:
  void OnInstall() override;
  void OnUninstall() override;

  engine::Ref<EntityBabyBase> baby;
  int32_t mBabyID = 0;
};
