#include "src/battle/skill/SuperSkillBase.h"

#include <charconv>

#include "engine/base/ClassRegistry.h"

void SuperSkillBase::Init(EntityHero* entity, const std::string& className) {
  m_Entity = entity;
  SkillID = 0;
  if (className.size() >= 4) {
    const char* last = className.data() + className.size();
    std::from_chars(last - 4, last, SkillID);
  }
  OnInit();
}

engine::ClassRegistry<SuperSkillBase>& SuperSkillBase::Registry() { return engine::ClassRegistry<SuperSkillBase>::Instance(); }
