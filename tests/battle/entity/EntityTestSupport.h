// Shared set-up of the entity tests: the shipped tables, a battle registry, the room's answers back to
// neutral, a sound player that records what it was asked for, and two ways to make an entity: bare
// numbers on an unbuilt root, or a root built from the plain test template (tests/fixtures/battle).
#pragma once
#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/entity/RunDataLinks.h"
#include "src/battle/entity/SoundManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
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

class EntityTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    tables_test::LoadShippedTables();
    RunDataLinks::Reset();
    RunDataLinks::Get().Sound = [this]() -> SoundManager* { return &sound; };
    engine::GameObject::Create("GameRoot")->AddComponent<ReleaseManager>();
  }
  void TearDown() override {
    GameLogic::ScriptedRange = nullptr;
    GameLogic::ScriptedFloat = nullptr;
    RunDataLinks::Reset();
    HubTest::TearDown();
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
    static const bool registered = [] {
      engine::RegisterSceneComponents();
      engine::RegisterPhysicsComponents();
      engine::RegisterWorldComponents();
      RegisterEntityComponents();
      return true;
    }();
    (void)registered;
    const std::string content = engine::Paths::ContentDir();
    engine::Paths::SetContentDir(std::string(DORVELIN_FIXTURES_DIR) + "/battle");
    engine::GameObject* o = engine::Resources::Instantiate("TestEntity");
    engine::Paths::SetContentDir(content);
    o->transform()->SetPosition(position);
    EntityBase* e = o->GetComponent<EntityBase>();
    e->Init(id);
    return e;
  }

  RecordingSound sound;
};
