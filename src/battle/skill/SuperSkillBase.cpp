/*
 * Creates a super skill from its numeric id by building the class name, asking the registry for it
 * and initialising the result.
 */
#include "src/battle/skill/SuperSkillBase.h"

#include <charconv>

#include "engine/base/ClassRegistry.h"
#include "src/core/SdkManager.h"

void SuperSkillBase::Init(EntityHero* entity, const std::string& className) {
  m_Entity = entity;
  SkillID = 0;
  // The length check keeps last - 4 inside the string; a shorter name, or a tail that starts with
  // no digit, leaves SkillID at 0.
  if (className.size() >= 4) {
    const char* last = className.data() + className.size();
    std::from_chars(last - 4, last, SkillID);
  }
  OnInit();
}

engine::ClassRegistry<SuperSkillBase>& SuperSkillBase::Registry() { return engine::ClassRegistry<SuperSkillBase>::Instance(); }

std::unique_ptr<SuperSkillBase> SuperSkillBase::Create(EntityHero* hero, int32_t skillid) {
  const std::string name = "SuperSkill" + std::to_string(skillid);
  std::unique_ptr<SuperSkillBase> skill = Registry().Create(name);
  if (skill == nullptr) {
    SdkManager::Bugly_Report("SuperSkillBase", "no class " + name);
    return nullptr;
  }
  skill->Init(hero, name);
  return skill;
}
