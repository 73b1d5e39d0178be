// A walled arena headless: the room builder makes elite 3003 and soldier 3004 from their templates; a
// plain attacker (the battle's hero with the weapon row of its kind, no hero controllers) shoots the
// elite until it dies after the hits its numbers give, is counted, the room generator hears of it and
// checks the door, the death effect plays and its list goes to the drop stand-in; then the attacker
// walks into the soldier and pays its contact damage once every interval. The frame is saved as a PNG.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/core/LayerManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/entity/monster/MonsterTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using monster_test::CountOf;

// A generator that only counts what the monsters tell it.
class CountingRooms : public RoomGenerateBase {
 public:
  int32_t dead = 0, doorChecks = 0;

 protected:
  void OnMonsterDead(EntityBase*) override { ++dead; }
  bool CanOpenDoor() override {
    ++doorChecks;
    return false;
  }
};

class MonsterArenaTest : public monster_test::MonsterTest {
 protected:
  void SetUp() override {
    MonsterTest::SetUp();
    battle_test::PhoneCamera(engine::Vector3::zero(), 8.0f, engine::Color(0.18f, 0.2f, 0.15f, 1));
    // The bars' anchor.
    engine::RectTransform* ui = uitest::MakeCanvas("UIRoot");
    engine::GameObject* inGame = engine::GameObject::Create("InGame", ui);
    inGame->AddComponent<engine::RectTransform>();
    engine::GameObject::Create("HPParent", inGame->transform())->AddComponent<engine::RectTransform>();
    release->Mode()->RoomGenerate = &rooms;
  }
  void TearDown() override {
    release->Mode()->RoomGenerate = nullptr;
    MonsterTest::TearDown();
  }

  static void Wall(engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* w = engine::GameObject::Create("Wall");
    w->SetLayer(LayerManager::MapOutWall);
    w->transform()->SetPosition(at);
    w->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* r = w->AddComponent<engine::MeshRenderer>();
    r->body.shape = engine::DrawnBody::Shape::Box;
    r->body.size = {size.x, size.z};
    r->body.color = engine::Color(0.42f, 0.36f, 0.3f, 1);
    r->SetSortingLayerName("Ground");
  }

  // The attacker: the battle's hero as a plain body with the numbers it is given.
  EntityHero* Attacker(engine::Vector3 at) {
    EntityHero* hero = BareHero(1000, 1000);
    hero->gameObject()->SetLayer(LayerManager::Player);
    auto* body = hero->gameObject()->AddComponent<engine::Rigidbody>();
    body->SetFreezeRotation(true);
    hero->gameObject()->AddComponent<engine::CapsuleCollider>()->SetRadius(0.45f);
    hero->child = engine::Resources::Instantiate("Game/Models/Hero_Archer", hero->transform());
    hero->SetPosition(at);
    return hero;
  }

  static std::vector<engine::GameObject*> Named(const std::string& name) {
    std::vector<engine::GameObject*> found;
    engine::Scene::ForEachObject([&](engine::GameObject* o) {
      if (o->name() == name) found.push_back(o);
    });
    return found;
  }

  CountingRooms rooms;
};

TEST_F(MonsterArenaTest, TheEliteDiesOfItsComputedHitsDropsItsListAndTheSoldierHurtsOnContact) {
  Wall({0, 0, 7.5f}, {9, 1, 1});
  Wall({0, 0, -7.5f}, {9, 1, 1});
  Wall({-4.5f, 0, 0}, {1, 1, 16});
  Wall({4.5f, 0, 0}, {1, 1, 16});
  GameLogic::ScriptedFloat = [](float min, float) { return min; };  // the fixed draws: no miss, block or crit

  MapCreator creator;
  creator.SetEntityMaker(&MonsterMapMaker::Get());
  MapCreator::CreateData d;
  d.entityid = 3003;
  d.m_bElite = true;
  d.x = -1.5f;
  d.y = 3.0f;
  auto* elite = dynamic_cast<EntityMonsterBase*>(creator.CreateEntity(d));
  d.entityid = 3004;
  d.m_bElite = false;
  d.x = 2.0f;
  d.y = -1.0f;
  auto* soldier = dynamic_cast<EntityMonsterBase*>(creator.CreateEntity(d));
  ASSERT_NE(elite, nullptr);
  ASSERT_NE(soldier, nullptr);
  EntityHero* hero = Attacker({-1.5f, 0, -4.5f});
  WatchMP(hero);
  Frames(2);
  EXPECT_EQ(Registry()->GetActiveEntityCount(), 2);
  EXPECT_TRUE(battle_test::SaveArenaPicture("MonsterArenaStart.png"));

  // The shots: the hero's weapon row, an attack of 70. Every reduction of the elite's numbers is 0
  // here, so each hit is the attack, the last one what is left.
  HitBulletStruct shot;
  shot.weaponStat = LocalModelManager::Instance().WeaponStatModel().GetBeanById(1001);
  ASSERT_NE(shot.weaponStat, nullptr);
  const int64_t attack = 70;
  const EntityAttributeBase& a = elite->m_EntityData->attribute;
  const int64_t perHit = static_cast<int64_t>(
      std::ceil(static_cast<float>(attack) * (1.0f - a.BulletDef.Value) * (1.0f - a.Damage_Resistance.Value)));
  const int64_t maxHP = elite->m_EntityData->MaxHP;
  EXPECT_EQ(maxHP, 300);
  const int64_t expectedHits = (maxHP + perHit - 1) / perHit;
  int64_t hits = 0, before = maxHP;
  float expectedMP = 0;
  engine::Vector3 fell;  // where the elite stood when the last hit came
  while (!elite->GetIsDead() && hits < 20) {
    fell = elite->position();
    BattleLogic::SendHit_Bullet(elite, hero, -attack, HitType::Normal, &shot);
    const int64_t change = before - elite->m_EntityData->CurrentHP;
    EXPECT_EQ(change, std::min(perHit, before)) << "hit " << hits;
    expectedMP += static_cast<float>(change) / static_cast<float>(maxHP) * 30.0f;
    before = elite->m_EntityData->CurrentHP;
    ++hits;
    Frames(6);
  }
  EXPECT_EQ(hits, expectedHits);
  EXPECT_NEAR(hero->m_EntityData->CurrentMP, expectedMP + 35.0f, 1e-3f);
  EXPECT_EQ(Data().killmonsters[3003], 1);
  EXPECT_EQ(rooms.dead, 1);
  EXPECT_GE(rooms.doorChecks, 1);
  EXPECT_EQ(Registry()->GetActiveEntityCount(), 1);
  // Its list through the drop stand-in: 12 experience (one large orb, two small) and the two health
  // orbs whose chances (60, 30) the draws pass.
  ASSERT_EQ(scatters.size(), 1u);
  EXPECT_NEAR((scatters[0].position - fell).magnitude(), 0.0f, 1e-4f) << "scattered where the elite fell";
  EXPECT_EQ(scatters[0].radius, 2);
  EXPECT_EQ(scatters[0].list.size(), 5u);
  EXPECT_EQ(CountOf(scatters[0].list, FoodType::eExp, static_cast<int32_t>(FoodOneType::eExp02)), 1);
  EXPECT_EQ(CountOf(scatters[0].list, FoodType::eExp, static_cast<int32_t>(FoodOneType::eExp01)), 2);
  EXPECT_EQ(CountOf(scatters[0].list, FoodType::eHP, static_cast<int32_t>(FoodOneType::eHP0020)), 2);
  // The death effect once the death clip has mostly played (it despawns itself soon after).
  bool deathEffect = false;
  for (int i = 0; i < 90 && !deathEffect; ++i) {
    Frames(1);
    deathEffect = Named("Effect/Battle/eff_die").size() == 1u;
  }
  EXPECT_TRUE(deathEffect);

  // The attacker walks into the soldier and keeps pushing: its contact damage every 1.2 s.
  const int64_t body = soldier->m_EntityData->GetBodyHit();
  std::vector<float> hitTimes;
  int64_t hp = hero->m_EntityData->CurrentHP;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    const engine::Vector3 to = soldier->position() - hero->position();
    hero->rigid()->SetVelocity(to.magnitude() > 0.01f ? to / to.magnitude() * 3.0f : engine::Vector3());
    Frames(1);
    if (hero->m_EntityData->CurrentHP != hp) {
      EXPECT_EQ(hp - hero->m_EntityData->CurrentHP, body);
      hp = hero->m_EntityData->CurrentHP;
      hitTimes.push_back(engine::Time::time());
    }
    if (frame == 60 * 4) {
      hero->rigid()->SetVelocity({});
      EXPECT_TRUE(battle_test::SaveArenaPicture("MonsterArena.png"));
    }
  }
  ASSERT_GE(hitTimes.size(), 3u);
  for (size_t i = 1; i < hitTimes.size(); ++i) {
    EXPECT_GT(hitTimes[i] - hitTimes[i - 1], 1.2f);
    EXPECT_LT(hitTimes[i] - hitTimes[i - 1], 1.25f);
  }
}

}  // namespace
