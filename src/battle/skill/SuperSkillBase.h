// The hero's super skill: a strike it may hold besides its active skill, one class per id found by the
// name "SuperSkill" + id. The hero holds at most one (Init when taken, DeInit when replaced or when its
// logic ends). No game flow grants one or fires it: the mechanism is dormant.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

class BulletBase;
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
  // The use entry point: the class's strike.
  void UseSkill() { OnUseSkill(); }

  int32_t SkillID = 0;
  EntityHero* m_Entity = nullptr;

  static engine::ClassRegistry<SuperSkillBase>& Registry();
  // The class of "SuperSkill" + id initialised for the hero; none (reported, tag "SuperSkillBase") for an
  // id without a class.
  static std::unique_ptr<SuperSkillBase> Create(EntityHero* hero, int32_t skillid);

  // How a super skill's bullet is made: a bullet of the id taken from the battle's player bullet pool for
  // the hero at that position, heading angle degrees; none without a battle or a bullet of that id.
  using BulletMaker = std::function<BulletBase*(EntityHero* hero, int32_t bulletId, engine::Vector3 at, float angle)>;
  static BulletMaker& CreateBullet();

 protected:
  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual void OnUseSkill() {}
};

// "SuperSkill1001" to "SuperSkill1010" (SuperSkill1001_1010.cpp).
void RegisterSuperSkills(engine::ClassRegistry<SuperSkillBase>& registry);
