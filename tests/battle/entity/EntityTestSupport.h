// Shared set-up of the entity tests: the shipped tables, a small battle (the holders with their
// registry), the entity components known to prefabs, the room's answers back to neutral, a sound player
// that records what it was asked for, and the ways to make an entity: bare numbers on an unbuilt root,
// a root built from the plain test template (tests/fixtures/battle), or numbers with a model child and
// optionally a clip component with clips of given lengths.
// The fixture's bodies are in EntityTestSupport.cpp, compiled once.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/weapon/WeaponBase.h"
#include "tests/hub/HubTestSupport.h"

class EntityManager;
class ReleaseManager;
namespace engine {
class Animation;
}

class RecordingSound : public SoundManager {
 public:
  void PlayBattleSpecial(int32_t id, engine::Vector3) override { played.push_back(id); }
  engine::GameObject* PlayHitted(int32_t id, engine::Vector3, float) override {
    played.push_back(id);
    return nullptr;
  }
  void PlayEntityDead(int32_t id, engine::Vector3) override { dead.push_back(id); }
  std::vector<int32_t> played, dead;
};

// Every command its entity hands it, in order.
class RecordingCtrl : public EntityCtrlBase {
 public:
  void ExcuteCommend(EBattleAction id, const CommandData& data) override {
    actions.push_back(id);
    if (auto hs = std::get_if<const HitStruct*>(&data)) hits.push_back(**hs);
    if (auto buff = std::get_if<const BattleStruct::BuffStruct*>(&data)) buffs.push_back(**buff);
  }
  const char* Name() const override { return "RecordingCtrl"; }
  std::vector<EBattleAction> actions;
  std::vector<HitStruct> hits;
  std::vector<BattleStruct::BuffStruct> buffs;
};

namespace entity_test {

// An entity whose parent (for the team rule) and kind are set by the test.
class TestEntity : public EntityBase {
 public:
  const EntityBase* GetParentEntity() const override { return parent; }
  EntityBase* parent = nullptr;
};

// The hero without its own frame work: the tests drive its attack controller themselves.
class TestHero : public EntityHero {
 protected:
  void UpdateProcess(float delta) override { EntityBase::UpdateProcess(delta); }
};

// A weapon that only counts what it is told (no bullets): attacks, stick touches, the flying flag.
class CountingWeapon : public WeaponBase {
 public:
  void AttackJoyTouchDown() override { ++touchDowns; }
  void AttackJoyTouchUp() override { ++touchUps; }
  int32_t attacks = 0, touchDowns = 0, touchUps = 0;

 protected:
  void OnAttack(const std::vector<float>&) override { ++attacks; }
};

inline int32_t Attacks(EntityBase* e) { return static_cast<CountingWeapon*>(e->m_Weapon.get())->attacks; }

}  // namespace entity_test

class EntityTest : public HubTest {
 protected:
  EntityTest();
  ~EntityTest() override;
  void SetUp() override;
  void TearDown() override;

  EntityManager* Registry();

  // Puts the run under a challenge whose rules forbid healing (or back without rules).
  static void ForbidHealing(bool forbid);

  // Numbers of maxHP (HP hp) on a root that was never built, with the life handler attached.
  template <typename T = EntityBase>
  T* Bare(int64_t maxHP, int64_t hp, EntityType type = EntityType::Soldier) {
    T* e = engine::GameObject::Create("Entity")->AddComponent<T>();
    SetUpBare(e, maxHP, hp, type);
    return e;
  }
  // The battle's hero, bare.
  EntityHero* BareHero(int64_t maxHP, int64_t hp);
  // The plain test template built as the CharacterStat row id, at position.
  EntityBase* Build(int32_t id, engine::Vector3 position = {});

  // Numbers with maxHP (and that HP) (a hero becomes the battle's hero), a model child and, when clips are given, a clip component on it.
  template <typename T = entity_test::TestEntity>
  T* Make(int32_t type, engine::Vector3 at, int64_t maxHP = 100, const std::map<std::string, float>& clips = {}) {
    engine::GameObject* o = engine::GameObject::Create("Entity" + std::to_string(++made));
    T* e = o->AddComponent<T>();
    SetUpMade(e, type, at, maxHP, clips);
    // A hero made here is the battle's hero.
    if constexpr (std::is_base_of_v<EntityHero, T>) MakeBattleHero(e);
    return e;
  }

  // The animation front and machine; the clip component of Make when there is one.
  void StartMachine(EntityBase* e);

  static void Frames(int n, float dt = 1.0f / 60.0f);

  RecordingSound sound;
  ReleaseManager* release = nullptr;
  std::map<EntityBase*, engine::Animation*> animations;
  int made = 0;

 private:
  static void SetUpBare(EntityBase* e, int64_t maxHP, int64_t hp, EntityType type);
  void SetUpMade(EntityBase* e, int32_t type, engine::Vector3 at, int64_t maxHP,
                 const std::map<std::string, float>& clips);
  void MakeBattleHero(EntityHero* hero);
};

namespace entity_test {

using ::EntityTest;

// Every clip of the machine's states, each lasting `length` seconds.
std::map<std::string, float> AllClips(float length = 0.5f);

}  // namespace entity_test
