/*
 * Turns an argument text into a ready mastery: the leading digits pick the registered class, the
 * registry makes the object, and Init sets owner and data before the OnInit hook reads them.
 */
#include "src/battle/skill/SkillMasteryBase.h"

#include "engine/base/ClassRegistry.h"
#include "src/core/SdkManager.h"

void SkillMasteryBase::Init(EntityBase* entity, const std::string& data) {
  m_Entity = entity;
  mData = data;
  OnInit();
}

engine::ClassRegistry<SkillMasteryBase>& SkillMasteryBase::Registry() {
  return engine::ClassRegistry<SkillMasteryBase>::Instance();
}

std::unique_ptr<SkillMasteryBase> SkillMasteryBase::Create(EntityBase* entity, const std::string& text) {
  // An all-digit text gives npos, which is above 3, so "101" passes with empty data, while "10a"
  // gives 2 and is refused.
  if (text.size() < 3 || text.find_first_not_of("0123456789") < 3) {
    SdkManager::Bugly_Report("SkillMasteryBase", "no mastery id in \"" + text + "\"");
    return nullptr;
  }
  const std::string name = "SkillMastery" + text.substr(0, 3);
  std::unique_ptr<SkillMasteryBase> mastery = Registry().Create(name);
  if (mastery == nullptr) {
    SdkManager::Bugly_Report("SkillMasteryBase", "no class " + name);
    return nullptr;
  }
  mastery->Init(entity, text.substr(3));
  return mastery;
}
