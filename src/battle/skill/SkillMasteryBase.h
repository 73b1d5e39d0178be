// A mastery object created from a skill's arguments: the class "SkillMastery" + a three-digit id taken
// from the start of an argument text, the rest of the text its data. Unknown ids are reported and make
// nothing.
#pragma once
#include <memory>
#include <string>

class EntityBase;
namespace engine {
template <typename Base>
class ClassRegistry;
}

class SkillMasteryBase {
 public:
  virtual ~SkillMasteryBase() = default;
  void Init(EntityBase* entity, const std::string& data);
  static engine::ClassRegistry<SkillMasteryBase>& Registry();
  // The mastery of an argument text ("101..." : SkillMastery101 with the rest as data), initialised; none
  // (reported, tag "SkillMasteryBase") for a text without an id or an id without a class.
  static std::unique_ptr<SkillMasteryBase> Create(EntityBase* entity, const std::string& text);

  EntityBase* m_Entity = nullptr;
  std::string mData;

 protected:
  virtual void OnInit() = 0;
};

void RegisterSkillMastery101(engine::ClassRegistry<SkillMasteryBase>& registry);
