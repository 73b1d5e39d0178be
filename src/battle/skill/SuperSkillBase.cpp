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

void RegisterSuperSkills(engine::ClassRegistry<SuperSkillBase>& r) {
  r.Register<SuperSkillBase>("SuperSkill1001");
  r.Register<SuperSkillBase>("SuperSkill1002");
  r.Register<SuperSkillBase>("SuperSkill1003");
  r.Register<SuperSkillBase>("SuperSkill1004");
  r.Register<SuperSkillBase>("SuperSkill1005");
  r.Register<SuperSkillBase>("SuperSkill1006");
  r.Register<SuperSkillBase>("SuperSkill1007");
  r.Register<SuperSkillBase>("SuperSkill1008");
  r.Register<SuperSkillBase>("SuperSkill1009");
  r.Register<SuperSkillBase>("SuperSkill1010");
}
