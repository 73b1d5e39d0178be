// The base of every numbered skill effect ("SkillAlone" + id). Adds to the common frame the pet made
// near the owner. Effects are found by name in Registry(); an id without a class installs the plain
// base, so the row's attributes and visual effect still come and go.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "src/battle/skill/AttributeCtrlBase.h"

class EntityBabyBase;

namespace engine {
template <typename Base>
class ClassRegistry;
}

class SkillAloneBase : public AttributeCtrlBase {
 public:
  static engine::ClassRegistry<SkillAloneBase>& Registry();
  // The class of "SkillAlone" + id, or (reported, tag "SkillBase") the plain base; className is the name
  // it is to report.
  static std::unique_ptr<SkillAloneBase> Create(int32_t effectId, std::string& className);

  // The pet's template "Game/Baby/BabyNode{id}" cloned under the battle near the owner; its entity, or
  // none when the owner is gone or the template is missing (reported).
  EntityBabyBase* CreateBaby(int32_t babyID);
};
