// Shared set-up of the entity tests: the shipped tables, a small battle (the holders with their
// registry), the entity components known to prefabs, the room's answers back to neutral, a sound player
// that records what it was asked for, and the ways to make an entity: bare numbers on an unbuilt root,
// a root built from the plain test template (tests/fixtures/battle), or numbers with a model child and
// optionally a clip component with clips of given lengths.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Animation.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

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
  void SetUp() override {
    HubTest::SetUp();
    tables_test::LoadShippedTables();
    // Links an earlier test of the process installed start neutral again.
    BattleLinks::Get().BattleDataReset();  // the run's record: no challenge, no enemy bonus, no gold
    BattleLinks::Reset();
    BattleLinks::Get().Sound = [this]() -> SoundManager* { return &sound; };
    // The weapons' entity rows of the battle's install answer for entities that these tests build only
    // in part (an attack's clips, the animator): the tests start from the neutral ones.
    // The joystick's events outlive the scene: a hero an earlier test's scene freed without its teardown
    // must not hear this test's touches.
    ScrollCircle::On_JoyTouchStart.Clear();
    ScrollCircle::On_JoyTouching.Clear();
    ScrollCircle::On_JoyTouchEnd.Clear();
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterEntity});
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    release = root->AddComponent<ReleaseManager>();
    release->Game()->SetRunning();
  }
  void TearDown() override {
    GameLogic::ScriptedRange = nullptr;
    GameLogic::ScriptedFloat = nullptr;
    BattleLinks::Reset();
    ForbidHealing(false);
    BattleLinks::Get().BattleDataReset();
    HubTest::TearDown();
  }

  EntityManager* Registry() { return release->Entity(); }

  // Puts the run under a challenge whose rules forbid healing (or back without rules).
  static void ForbidHealing(bool forbid) {
    struct NoHealChallenge : ChallengeModeBase {
      NoHealChallenge() { RecoverHP = false; }
    };
    BattleModuleData& run = *BattleLogic::RunData();
    if (forbid)
      run.mChallenge = std::make_unique<NoHealChallenge>();
    else
      run.mChallenge.reset();
  }

  // Numbers of maxHP (HP hp) on a root that was never built, with the life handler attached.
  template <typename T = EntityBase>
  T* Bare(int64_t maxHP, int64_t hp, EntityType type = EntityType::Soldier) {
    T* e = engine::GameObject::Create("Entity")->AddComponent<T>();
    e->m_Type = type;
    e->m_EntityData = std::make_unique<EntityData>();
    EntityAttributeBase none;
    e->m_EntityData->Init(e, 0, &none);
    e->m_EntityData->ExcuteAttributes("HPMax", maxHP);
    e->m_EntityData->CurrentHP = hp;
    e->template AddController<EntityLifeCtrl>();
    return e;
  }
  // The battle's hero, bare.
  EntityHero* BareHero(int64_t maxHP, int64_t hp) {
    EntityHero* hero = engine::GameObject::Create("Hero")->AddComponent<EntityHero>();
    GameLogic::Release()->Entity()->SetSelf(hero);
    hero->m_Type = EntityType::Hero;
    hero->m_EntityData = std::make_unique<EntityData>();
    EntityAttributeBase none;
    hero->m_EntityData->Init(hero, 0, &none);
    hero->m_EntityData->ExcuteAttributes("HPMax", maxHP);
    hero->m_EntityData->CurrentHP = hp;
    hero->AddController<EntityLifeCtrl>();
    return hero;
  }
  // The plain test template built as the CharacterStat row id, at position.
  EntityBase* Build(int32_t id, engine::Vector3 position = {}) {
    const std::string content = engine::Paths::ContentDir();
    engine::Paths::SetContentDir(std::string(DORVELIN_FIXTURES_DIR) + "/battle");
    engine::GameObject* o = engine::Resources::Instantiate("TestEntity");
    engine::Paths::SetContentDir(content);
    o->transform()->SetPosition(position);
    EntityBase* e = o->GetComponent<EntityBase>();
    e->Init(id);
    return e;
  }

  // Numbers with maxHP (and that HP) (a hero becomes the battle's hero), a model child and, when clips are given, a clip component on it.
  template <typename T = entity_test::TestEntity>
  T* Make(int32_t type, engine::Vector3 at, int64_t maxHP = 100, const std::map<std::string, float>& clips = {}) {
    engine::GameObject* o = engine::GameObject::Create("Entity" + std::to_string(++made));
    T* e = o->AddComponent<T>();
    e->m_Type = static_cast<EntityType>(type);
    e->m_EntityData = std::make_unique<EntityData>();
    EntityAttributeBase none;
    e->m_EntityData->Init(e, 0, type == 1 ? &none : nullptr);
    e->m_EntityData->ExcuteAttributes("HPMax", maxHP);
    e->m_EntityData->CurrentHP = maxHP;
    engine::GameObject* model = engine::GameObject::Create("Model", o->transform());
    e->child = model;
    if (!clips.empty()) {
      auto* ani = model->AddComponent<engine::Animation>();
      ani->playAutomatically = false;
      for (const auto& [name, length] : clips) ani->AddClip(std::make_shared<engine::AnimationClip>(name, length));
      animations[e] = ani;
    }
    e->SetPosition(at);
    // A hero made here is the battle's hero.
    if constexpr (std::is_base_of_v<EntityHero, T>) Registry()->SetSelf(e);
    return e;
  }

  // The animation front and machine; the clip component of Make when there is one.
  void StartMachine(EntityBase* e) {
    e->m_AniCtrl = std::make_unique<AnimatorBase>();
    e->m_AniCtrl->Init(e);
    if (auto it = animations.find(e); it != animations.end()) {
      e->mAniCtrlBase->SetAnimation(it->second);
      e->mAniCtrlBase->SendEvent("Idle", true);
    }
  }

  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step(dt);
  }

  RecordingSound sound;
  ReleaseManager* release = nullptr;
  std::map<EntityBase*, engine::Animation*> animations;
  int made = 0;
};

namespace entity_test {

using ::EntityTest;

// Every clip of the machine's states, each lasting `length` seconds.
inline std::map<std::string, float> AllClips(float length = 0.5f) {
  std::map<std::string, float> clips;
  for (const char* s : {"Idle", "Run", "Hitted", "AttackPrev", "AttackEnd", "Dead", "Call", "Skill", "Continuous",
                        "Dizzy", "SkillEnd"}) {
    clips[s] = length;
  }
  return clips;
}

}  // namespace entity_test
