// The hero's super skill: a strike it may hold besides its active skill, one class per id found by the
// name "SuperSkill" + id. The hero holds at most one (Init when taken, DeInit when replaced or when its
// logic ends). This is the thin form: every id is the plain base until the skill engine gives them their
// strikes; no game flow grants one or fires it.
#pragma once
#include <cstdint>
#include <string>

class EntityHero;
namespace engine {
template <typename Base>
class ClassRegistry;
}

class SuperSkillBase {
 public:
  virtual ~SuperSkillBase() = default;

  // The id comes from the last four characters of the registered name ("SuperSkill1003": 1003).
  void Init(EntityHero* entity, const std::string& className);
  void DeInit() { OnDeInit(); }
  // The use entry point; it runs no hook of its own.
  void UseSkill() {}

  int32_t SkillID = 0;
  EntityHero* m_Entity = nullptr;

  static engine::ClassRegistry<SuperSkillBase>& Registry();

 protected:
  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual void OnUseSkill() {}
};

// "SuperSkill1001" to "SuperSkill1010".
void RegisterSuperSkills(engine::ClassRegistry<SuperSkillBase>& registry);
