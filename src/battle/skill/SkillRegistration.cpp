/*
 * Fills the registries with the skill folder's classes under their string names. RegisterSkill is
 * the entry point: it passes each family's function the registry of that family's base class, then
 * registers the scene components, which take no registry argument. A new family needs its call
 * there.
 */
#include "src/battle/skill/SkillRegistration.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "src/core/Registries.h"
#include "src/battle/skill/BuffAloneBase.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/skill/SkillAloneBase.h"
#include "src/battle/skill/SkillAloneGoodCtrlBase.h"
#include "src/battle/skill/SkillAloneImmuneShieldBase.h"
#include "src/battle/skill/SkillMasteryBase.h"
#include "src/battle/skill/SuperSkillBase.h"
#include "src/battle/skill/effects/HeroSkillSupport.h"
#include "src/battle/skill/effects/SkillAloneStateEffects.h"

void RegisterSkillAloneFrames(engine::ClassRegistry<SkillAloneBase>& r) {
  // The shared base is itself the class of this id; SkillAlone1038 and SkillAlone1051 derive from
  // it to add their refills.
  r.Register<SkillAloneImmuneShieldBase>("SkillAlone1005");
}

void RegisterSkillObjectComponents() {
  engine::ComponentTypes::Register<SkillAloneAttrGoodBase>("SkillAloneAttrGoodBase");
  engine::ComponentTypes::Register<SkillAloneGoodCtrlBase>("SkillAloneGoodCtrlBase");
  RegisterBossJumpHit5005();
  RegisterSkillCreate1003_1022();
  RegisterSkillAlonePlacedComponents();
}

void RegisterSkill(Registries& registries) {
  RegisterBuffAlone1002_1102(registries.buffs);
  RegisterSkillAloneFrames(registries.skills);
  RegisterSkillAloneStateEffects(registries.skills);
  RegisterHeroSkills(registries.skills);
  RegisterSkillMastery101(registries.masteries);
  RegisterSuperSkills(registries.superSkills);
  RegisterSkillObjectComponents();
}
