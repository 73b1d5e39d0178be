// The entity kinds: every per-id class known by name, the split boss's bar total, the frontal guard,
// the tower outside the target lists, and part bodies: capped per id, heard of once by their owner
// whatever ends them, bursting except at a room change, circling 120 degrees apart, and the burst
// placed where the body rose and staying there.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/ComponentTypes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/entity/HittedData.h"
#include "src/battle/entity/monster/EntityMove1007Ctrl.h"
#include "src/battle/entity/monster/EntityPartBodyBase.h"
#include "src/battle/entity/monster/EntityTowerBase.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/LayerManager.h"
#include "src/tables/BattleTables.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"
#include "tests/battle/entity/monster/MonsterTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using monster_test::MonsterTest;

constexpr const char* kCharacterHeader =
    "CharID|TypeID|ModelID|BodyScale|TextureID|WeaponID|Attackrangetype|Speed|HP|RotateSpeed|BodyAttack|Divide|Skills|"
    "BackRatio|ActionSpeed|HittedEffectID|DeadSoundID|Cache";

// A bare entity of a registered component class with maxHP.
template <typename T = EntityBase>
T* BareKind(const char* className, int64_t maxHP, EntityType type) {
  engine::GameObject* o = engine::GameObject::Create(className);
  auto* e = dynamic_cast<T*>(engine::ComponentTypes::Create(className, o));
  EXPECT_NE(e, nullptr) << className;
  if (e == nullptr) return nullptr;
  e->m_Type = type;
  e->m_EntityData = std::make_unique<EntityData>();
  EntityAttributeBase none;
  e->m_EntityData->Init(e, 0, &none);
  e->m_EntityData->ExcuteAttributes("HPMax", maxHP);
  e->m_EntityData->CurrentHP = maxHP;
  return e;
}

TEST_F(MonsterTest, EveryKindAndPerIdClassIsAComponentByName) {
  for (const char* name :
       {"EntityCallBase", "EntityMonsterBase", "EntityMonsterStrenghBase", "EntityBossBase", "EntityTowerBase",
        "EntityPartBodyBase", "EntityParentBase", "EntityMove1007Ctrl", "EntityBoss5004", "EntityBoss5008",
        "EntityBoss5014", "EntityBoss5018", "EntityBoss5021", "EntityBoss5023", "EntityBoss5027", "EntityBoss5048",
        "EntityBoss5049", "EntityBoss5054", "EntityBoss5056", "EntityBoss5060", "EntitySoldier3002", "EntitySoldier3005",
        "EntitySoldier3016", "EntitySoldier3019", "EntitySoldier3020", "EntitySoldier3032", "EntitySoldier3037",
        "EntitySoldier3039", "EntitySoldier3041", "EntitySoldier3054", "EntitySoldier3072", "EntitySoldier3079",
        "EntitySoldier3082", "EntitySoldier3086", "EntitySoldier3089", "EntitySoldier3113", "EntitySoldier3128",
        "EntityPartBody1801", "EntityPartBody1802", "EntityPartBody1803", "EntityPartBody1804", "EntityTower8001",
        "EntityTower8002", "EntityTower8003", "EntityTower8004", "EntityTower8005"}) {
    EXPECT_TRUE(engine::ComponentTypes::Has(name)) << name;
  }
  // The settings name only registered classes.
  for (const auto& [name, data] : MonsterSettings::Get().classes) EXPECT_TRUE(engine::ComponentTypes::Has(name)) << name;
  // Every shipped template loads with its kind.
  for (const char* path : {"Game/Soldier/SoldierNode3001", "Game/Soldier/SoldierNode3002", "Game/Soldier/SoldierNode3003",
                           "Game/Soldier/SoldierNode3004", "Game/Boss/BossNode5001", "Game/Boss/BossNode5002",
                           "Game/Tower/TowerNode6001", "Game/PartBody/PartBodyNode1801"}) {
    engine::GameObject* o = engine::Resources::Instantiate(path);
    ASSERT_NE(o, nullptr) << path;
    EXPECT_NE(o->GetComponent<EntityCallBase>(), nullptr) << path;
  }
  // The charge's collision reporter passes each collision on.
  engine::GameObject* charge = engine::Resources::Instantiate("Game/SkillPrefab/CollisionCtrl1007");
  ASSERT_NE(charge, nullptr);
  auto* ctrl = charge->GetComponent<EntityMove1007Ctrl>();
  ASSERT_NE(ctrl, nullptr);
  int reported = 0;
  ctrl->CollisionEnterAction = [&](const engine::Collision&) { ++reported; };
  ctrl->SendCollisionEnter(engine::Collision());
  EXPECT_EQ(reported, 1);
}

TEST_F(MonsterTest, ASplitBossBarCountsItsChildrenByTheirMaximumHp) {
  tables_test::OwnModels models;
  auto table = tables_test::TableFrom<ConfigCharacterStat>(
      {kCharacterHeader, "5004|21|Boss_Warden|1||0|2|100|1000|240|80|1||0|1|1002|5|0",
       "3008|11|Monster_Slime|1||0|1|150|100|360|40|1||1|1|1001|4|1",
       "3009|11|Monster_Slime|1||0|1|150|50|360|40|1||1|1|1001|4|1",
       "3010|11|Monster_Slime|1||0|1|150|20|360|40|0||1|1|1001|4|1"});
  models->CharacterStatModel().Init(*table);
  EntityBase* boss = BareKind("EntityBoss5004", 1000, EntityType::Boss);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->GetBossHP(), 1000 + 2 * 100 + 4 * 50 + 8 * 20);  // 1560
  EntityBase* plain = BareKind("EntityBossBase", 1000, EntityType::Boss);
  EXPECT_EQ(plain->GetBossHP(), 1000);
}

TEST_F(MonsterTest, TheFrontalGuardBlocksOnlyABulletAtTheFaceOfAWalkingSoldier) {
  EntityBase* soldier = BareKind("EntitySoldier3039", 500, EntityType::Soldier);
  ASSERT_NE(soldier, nullptr);
  soldier->m_AttackCtrl.Init(soldier);
  soldier->m_AttackCtrl.SetRotate(0);  // facing +z
  struct Case {
    const char* name;
    bool moving;
    bool through;
    float bulletAngle;  // the bullet's flight heading
    bool guarded;
  };
  const Case cases[] = {
      {"walking, straight at its face", true, false, 180, true},
      {"walking, at its face from 100 degrees off its back", true, false, 100, true},
      {"walking, exactly across its side (not within 90 of its back)", true, false, 90, true},
      {"walking, 10 degrees behind across its side", true, false, 80, false},
      {"walking, from behind", true, false, 0, false},
      {"walking, from behind across the wrap", true, false, 350, false},
      {"standing, straight at its face", false, false, 180, false},
      {"walking, a bullet through entities", true, true, 180, false},
  };
  for (const Case& c : cases) {
    soldier->m_MoveCtrl.bMoveing = c.moving;
    const HittedData r = soldier->GetHittedData(c.through, c.bulletAngle);
    EXPECT_EQ(r.type == EHittedType::eDefence, c.guarded) << c.name;
    EXPECT_FLOAT_EQ(r.hitratio, c.guarded ? 0.4f : 1.0f) << c.name;
    EXPECT_FLOAT_EQ(r.backtatio, c.guarded ? 0.7f : 1.0f) << c.name;
    EXPECT_EQ(r.GetPlayHitted(), !c.guarded) << c.name;  // no hit animation, no flash
  }
}

TEST_F(MonsterTest, ATowerIsNeverATargetAndItsCollidersStayOff) {
  auto* tower = Spawn<EntityTowerBase>("Game/Tower/TowerNode6001", 6001, {0, 0, 3});
  ASSERT_NE(tower, nullptr);
  Frames(5);
  EXPECT_FALSE(tower->GetColliderEnable());
  EXPECT_EQ(tower->showhpcount, 0);
  EXPECT_EQ(tower->GetBossHP(), tower->m_EntityData->MaxHP);
  EntityHero* hero = BareHero(100, 100);
  EXPECT_EQ(Registry()->GetNearTarget(hero), nullptr);
  EXPECT_EQ(Registry()->GetActiveEntityCount(), 0);
}

// The scene's objects of that name (the map effects in use are named by their path).
std::vector<engine::GameObject*> Named(const std::string& name) {
  std::vector<engine::GameObject*> found;
  engine::Scene::ForEachObject([&](engine::GameObject* o) {
    if (o->name() == name) found.push_back(o);
  });
  return found;
}

// The owner side of the part bodies: a cap per id and a count the bodies report back to.
class PartBodyTest : public MonsterTest {
 protected:
  // Raises a body of the template where asked, or none at the cap.
  EntityPartBodyBase* Raise(EntityBase* owner, int32_t id, engine::Vector3 at, float time = 0.0f) {
    if (!cap.CanAdd()) return nullptr;
    cap.Add();
    engine::GameObject* o = engine::Resources::Instantiate("Game/PartBody/PartBodyNode1801");
    auto* body = o->GetComponent<EntityPartBodyBase>();
    o->transform()->SetPosition(at);
    body->SetParent(owner);
    body->Init(id);
    if (time > 0) body->SetAliveTime(time);
    body->OnRemoveEvent = [this](int32_t charid) {
      cap.Remove();
      removed.push_back(charid);
    };
    return body;
  }
  // The bursts played since the last look.
  static int Bursts() {
    const std::string path = LocalModelManager::Instance().FxModel().GetBeanById(3100008)->Path;
    int n = 0;
    for (engine::GameObject* o : Named(path)) {
      o->SetName("seen burst");
      ++n;
    }
    return n;
  }
  EntityBase::PartBodyData cap{0, 0, 2};
  std::vector<int32_t> removed;
};

TEST_F(PartBodyTest, BodiesAreCappedPerIdAndTheirOwnerHearsOfEachEndOnce) {
  EntityHero* hero = BareHero(100, 100);
  EntityPartBodyBase* first = Raise(hero, 1801, {1, 0, 1}, 0.5f);
  EntityPartBodyBase* second = Raise(hero, 1801, {2, 0, 1});
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Bursts(), 2);  // each rises with the burst
  EXPECT_EQ(Raise(hero, 1801, {3, 0, 1}), nullptr);  // the cap refuses the third
  EXPECT_TRUE(first->m_EntityData->GetInvincible());
  EXPECT_FALSE(first->GetColliderEnable());
  EXPECT_EQ(first->showhpcount, 0);
  EXPECT_TRUE(BattleLogic::IsSameTeam(first, hero));  // on its owner's side
  // Its life time ends: it goes with a burst and frees its place.
  Frames(40);
  EXPECT_EQ(removed, (std::vector<int32_t>{1801}));
  EXPECT_EQ(Bursts(), 1);
  EntityPartBodyBase* third = Raise(hero, 1801, {3, 0, 1});
  ASSERT_NE(third, nullptr);
  Bursts();
  // The room change removes both without a burst; each is heard of once.
  release->Mode()->OnGotoNextRoom(RoomGenerateBase::Room());
  EXPECT_EQ(removed, (std::vector<int32_t>{1801, 1801, 1801}));
  EXPECT_EQ(Bursts(), 0);
  EXPECT_EQ(cap.alivecount, 0);
  Frames(2);
}

// A body a skill raises with a life time ends by it; one raised without stays.
TEST_F(PartBodyTest, ARaisedBodyEndsByItsLifeTime) {
  EntityHero* hero = BareHero(100, 100);
  EntityBase* timed = hero->CreatePartBody(1801, {1, 0, 1}, 0.5f);
  EntityBase* lasting = hero->CreatePartBody(1801, {2, 0, 1}, 0.0f);
  ASSERT_NE(timed, nullptr);
  ASSERT_NE(lasting, nullptr);
  EXPECT_EQ(hero->GetPartBodyData(1801)->alivecount, 2);
  Frames(40);
  EXPECT_EQ(hero->GetPartBodyData(1801)->alivecount, 1) << "the timed body is gone, its place freed";
  Frames(120);
  EXPECT_EQ(hero->GetPartBodyData(1801)->alivecount, 1);
}

TEST_F(PartBodyTest, AContactBodyHitsTheFirstOpponentOnceAndGoes) {
  EntityHero* hero = BareHero(100, 100);
  engine::GameObject* o = engine::Resources::Instantiate("Game/PartBody/PartBodyNode1801");
  engine::Object::DestroyImmediate(o->GetComponent<EntityPartBodyBase>());
  auto* body = static_cast<EntityPartBodyBase*>(engine::ComponentTypes::Create("EntityPartBody1803", o));
  body->SetParent(hero);
  body->Init(1801);
  body->OnRemoveEvent = [this](int32_t id) { removed.push_back(id); };
  EntityMonsterBase* monster = Spawn("Game/Soldier/SoldierNode3001", 3001, {0, 0, 2});
  auto* collider = monster->GetComponent<engine::Collider>();
  GameLogic::ScriptedFloat = [](float min, float) { return min; };
  body->SendTriggerEnter(hero->gameObject()->AddComponent<engine::SphereCollider>());  // its own side: nothing
  EXPECT_TRUE(removed.empty());
  body->SendTriggerEnter(collider);
  EXPECT_EQ(monster->m_EntityData->CurrentHP, monster->m_EntityData->MaxHP - 60);  // the body's BodyAttack
  EXPECT_EQ(removed, (std::vector<int32_t>{1801}));
  EXPECT_EQ(sound.played.back(), 4100001);
  // Gone for the rest of the frame too: a second touch before the object is destroyed does nothing.
  body->SendTriggerEnter(collider);
  EXPECT_EQ(monster->m_EntityData->CurrentHP, monster->m_EntityData->MaxHP - 60);
  EXPECT_EQ(removed.size(), 1u);
}

TEST_F(PartBodyTest, FollowersCircle120DegreesApartAndCloseUpWhenOneLeaves) {
  EntityHero* hero = BareHero(100, 100);
  std::vector<EntityPartBodyBase*> bodies;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* o = engine::Resources::Instantiate("Game/PartBody/PartBodyNode1801");
    engine::Object::DestroyImmediate(o->GetComponent<EntityPartBodyBase>());
    auto* body = static_cast<EntityPartBodyBase*>(engine::ComponentTypes::Create("EntityPartBody1802", o));
    body->SetParent(hero);
    body->Init(1801);
    hero->AddRotateFollow(body);
    bodies.push_back(body);
  }
  auto heading = [&](EntityBase* e) {
    const engine::Vector3 d = hero->GetRotateFollowPosition(e) - hero->position();
    return std::atan2(d.x, d.z) * 180.0f / 3.14159265f;
  };
  auto apart = [](float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
  };
  EXPECT_NEAR(apart(heading(bodies[0]), heading(bodies[1])), 120.0f, 0.01f);
  EXPECT_NEAR(apart(heading(bodies[1]), heading(bodies[2])), 120.0f, 0.01f);
  // The middle one goes: it leaves the ring and the other two sit opposite.
  Registry()->RemovePartBody(bodies[1], false);
  EXPECT_NEAR(apart(heading(bodies[0]), heading(bodies[2])), 180.0f, 0.01f);
  // At the next room the follower is not removed: it lands beside its owner.
  hero->SetPosition({4, 0, 4});
  tables_test::ScriptedDraws draws({}, {1.5f, 0.5f, -2.0f, 2.0f});
  release->Mode()->OnGotoNextRoom(RoomGenerateBase::Room());
  EXPECT_EQ(bodies[0]->position(), engine::Vector3(5.5f, 0, 4.5f));
  EXPECT_EQ(bodies[2]->position(), engine::Vector3(2.0f, 0, 6.0f));
  EXPECT_FALSE(bodies[0]->GetIsDead());
}

TEST_F(PartBodyTest, TheRisingBurstStaysWhereTheBodyRose) {
  // Its Fx row plays at the effect anchor (anchor 8) and does not follow the body.
  EXPECT_EQ(LocalModelManager::Instance().FxModel().GetBeanById(3100008)->Node, 8);
  EntityHero* hero = BareHero(100, 100);
  EntityPartBodyBase* body = Raise(hero, 1801, {2, 0, 1});
  const std::string path = LocalModelManager::Instance().FxModel().GetBeanById(3100008)->Path;
  const std::vector<engine::GameObject*> bursts = Named(path);
  ASSERT_EQ(bursts.size(), 1u);
  engine::GameObject* burst = bursts[0];
  const engine::Vector3 at = burst->transform()->position();
  // Over the body, at the anchor's height.
  EXPECT_NEAR(std::hypot(at.x - body->position().x, at.z - body->position().z), 0.0f, 1e-4f);
  body->SetPosition({5, 0, 5});
  Frames(3);
  EXPECT_EQ(burst->transform()->position(), at);
}

}  // namespace
