// The entity registry's target queries and the combat helpers: ties, sectors across 0 degrees, shuffles
// that leave the registry alone, removals during a walk, teams, orbs, the child cache and the line of fire.
#include <gtest/gtest.h>

#include <any>

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleDropData.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/LineOfFireScope.h"
#include "src/core/LayerManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

class RegistryTest : public entity_test::EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    hero = Make<entity_test::TestHero>(1, {});
  }
  EntityBase* Monster(engine::Vector3 at) {
    EntityBase* m = Make(11, at);
    Registry()->Add(m);
    return m;
  }
  entity_test::TestHero* hero = nullptr;
};

TEST_F(RegistryTest, NearestKeepsTheFirstOfEqualsAndSkipsLowAndDeadOnes) {
  EntityBase* a = Monster({3, 0, 0});
  EntityBase* b = Monster({-3, 0, 0});
  EXPECT_EQ(Registry()->GetNearTarget(hero), a);
  EXPECT_EQ(Registry()->GetNearEntity(hero, 3.0f, false), nullptr);  // strictly closer than the range
  EXPECT_EQ(Registry()->GetNearEntity(hero, 3.01f, false), a);
  a->SetPosition({3, -0.5f, 0});  // below the ground (dropping in)
  EXPECT_EQ(Registry()->GetNearTarget(hero), b);
  b->m_EntityData->CurrentHP = 0;
  EXPECT_EQ(Registry()->GetNearTarget(hero), nullptr);
  EXPECT_EQ(Registry()->GetNearTarget(a), hero);  // a monster's opponents are the hero's side
}

TEST_F(RegistryTest, SectorsAcrossZeroDegrees) {
  struct Case {
    float heading, middle, offset;
    bool inside;
  } cases[] = {{5, 350, 20, true}, {340, 350, 10, true}, {339, 350, 10, false}, {90, 0, 90, true}, {180, 0, 90, false}};
  for (const Case& c : cases) EXPECT_EQ(EntityManager::InSector(c.heading, c.middle, c.offset), c.inside) << c.heading;
  EntityBase* front = Monster({0.2f, 0, 2});
  Monster({0, 0, -2});
  const auto& sector = Registry()->GetSectorEntities(hero, 5.0f, 350.0f, 20.0f, false);
  ASSERT_EQ(sector.size(), 1u);
  EXPECT_EQ(sector[0], front);
}

TEST_F(RegistryTest, MultiTargetsAndRemovalsLeaveTheRegistryWalkable) {
  std::vector<EntityBase*> monsters;
  for (int i = 0; i < 5; ++i) monsters.push_back(Monster({static_cast<float>(i + 1), 0, 0}));
  const auto& three = Registry()->GetMultiTarget(hero, 3);
  EXPECT_EQ(three.size(), 3u);
  const auto& list = Registry()->GetEntities();
  for (size_t i = 0; i < monsters.size(); ++i) EXPECT_EQ(list[i].get(), monsters[i]) << "registry order kept";
  EXPECT_EQ(Registry()->GetMultiTarget(hero, 5).size(), 5u);
  // A removal while walking the list handed out: the walk goes on over every slot.
  int walked = 0;
  for (const auto& ref : list) {
    if (ref.get() == monsters[1]) Registry()->RemoveLogic(monsters[3]);
    ++walked;
  }
  EXPECT_EQ(walked, 5);
  EXPECT_EQ(Registry()->GetEntityCount(), 4);
}

TEST_F(RegistryTest, RandomEntityTowersAndTheChildCache) {
  EXPECT_EQ(Registry()->GetRandomEntity(hero, 10, false), nullptr);
  EntityBase* only = Monster({1, 0, 0});
  for (int start : {0}) {
    (void)start;
    EXPECT_EQ(Registry()->GetRandomEntity(hero, 10, false), only);
  }
  EntityBase* tower = Make(33, {4, 0, 0});
  Registry()->AddTower(tower);
  Registry()->AddTower(tower);  // reported, kept once
  EXPECT_EQ(Registry()->GetRoundEntities(hero, 10, false).size(), 1u);  // towers are not targets
  engine::GameObject* stray = engine::GameObject::Create("stray");
  EXPECT_EQ(Registry()->GetEntityByChild(stray), nullptr);
  EXPECT_EQ(Registry()->GetEntityByChild(stray), nullptr);
  EXPECT_EQ(Registry()->GetEntityByChild(only->gameObject()), only);
  // The cached object goes; an object made later may take its address and is looked up afresh.
  engine::Object::Destroy(stray);
  Frames(1);
  engine::GameObject* later = engine::GameObject::Create("later");
  auto* e = later->AddComponent<entity_test::TestEntity>();
  EXPECT_EQ(Registry()->GetEntityByChild(later), e);
}

TEST_F(RegistryTest, TeamsAndOrbs) {
  EntityBase* pet = Make(31, {});
  static_cast<entity_test::TestEntity*>(pet)->parent = hero;
  EntityBase* monster = Make(11, {});
  EntityBase* raised = Make(11, {});
  static_cast<entity_test::TestEntity*>(raised)->parent = monster;
  EXPECT_EQ(BattleLogic::GetTeam(pet), 1);
  EXPECT_EQ(BattleLogic::GetTeam(raised), 2);
  EXPECT_EQ(BattleLogic::GetTeam(nullptr), 0);
  EXPECT_TRUE(BattleLogic::IsSameTeam(nullptr, nullptr));
  EXPECT_FALSE(BattleLogic::IsSameTeam(hero, nullptr));
  struct Case {
    int32_t exp, large, small;
  } cases[] = {{37, 3, 7}, {10, 1, 0}, {9, 0, 9}, {110, 11, 0}, {0, 0, 0}, {-5, 0, 0}};
  for (const Case& c : cases) {
    const std::vector<BattleDropData> orbs = BattleLogic::GetExpList(c.exp);
    ASSERT_EQ(static_cast<int32_t>(orbs.size()), c.large + c.small) << c.exp;
    for (int32_t i = 0; i < c.large + c.small; ++i) {
      EXPECT_EQ(orbs[static_cast<size_t>(i)].childtype, i < c.large ? 3002 : 3001);
      EXPECT_EQ(orbs[static_cast<size_t>(i)].type, FoodType::eExp);
    }
  }
  const int32_t first = BattleLogic::GetBulletID();
  EXPECT_EQ(BattleLogic::GetBulletID(), first + 1);
  EXPECT_NE(BattleLogic::GetHPChangerAnimation(HitType::Block, 0), nullptr);
  EXPECT_EQ(BattleLogic::GetHPChangerAnimation(HitType::Block, 0),
            LocalModelManager::Instance().CurveModel().GetCurve(100013));
  EXPECT_EQ(BattleLogic::GetHPChangerAnimation(HitType::HeadShot, 0),
            LocalModelManager::Instance().CurveModel().GetCurve(100017));
}

TEST_F(RegistryTest, LineOfFireThroughWallsAndBelowTheMap) {
  EntityBase* near = Monster({0, 0, 4});
  EXPECT_TRUE(BattleLogic::GetCanHit(hero, near));
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetLayer(LayerManager::Bullet2Map);
  wall->transform()->SetPosition({0, 2, 2});  // raised: heights do not matter
  wall->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 0.5f});
  Frames(1);
  EXPECT_FALSE(BattleLogic::GetCanHit(hero, near));
  EXPECT_FALSE(near->bCanHit);
  EntityBase* under = Monster({3, -1.5f, 0});
  under->bCanHit = true;
  EXPECT_FALSE(BattleLogic::GetCanHit(hero, under));
  EXPECT_TRUE(under->bCanHit);  // no cast, the marker untouched
  // Behind the wall the camera search still falls back to the nearest on screen.
}

TEST_F(RegistryTest, ALineOfFireCastInAScopeIsAnsweredAgainUntilTheSceneOrTheLineChanges) {
  EntityBase* near = Monster({0, 0, 4});
  engine::GameObject* wall = nullptr;
  {
    const LineOfFireScope scope;
    EXPECT_TRUE(BattleLogic::GetCanHit(hero, near));
    near->bCanHit = false;
    EXPECT_TRUE(BattleLogic::GetCanHit(hero, near));  // answered again, and told again
    EXPECT_TRUE(near->bCanHit);
    // A wall made on the way changes the scene's shape: the line is cast anew.
    wall = engine::GameObject::Create("Wall");
    wall->SetLayer(LayerManager::Bullet2Map);
    wall->transform()->SetPosition({0, 0, 2});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 0.5f});
    Frames(1);
    EXPECT_FALSE(BattleLogic::GetCanHit(hero, near));
    // Past the wall's end: another line, cast.
    near->SetPosition({6, 0, 4});
    EXPECT_TRUE(BattleLogic::GetCanHit(hero, near));
    near->SetPosition({0, 0, 4});
    EXPECT_FALSE(BattleLogic::GetCanHit(hero, near));
  }
  // Outside every scope each ask casts: a wall switched off (no change of shape) is seen at once.
  wall->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  EXPECT_TRUE(BattleLogic::GetCanHit(hero, near));
}

TEST_F(RegistryTest, ALineOfFireAnsweredAgainInAScopeFollowsTheMuzzleAndKeepsTheModelsTurn) {
  EntityBase* near = Monster({0, 0, 4});
  engine::GameObject* model = hero->child.get();
  hero->m_Body = model->AddComponent<BodyMask>();
  engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", model->transform());
  hero->m_Body->LeftBullet = muzzle->transform();
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetLayer(LayerManager::Bullet2Map);
  wall->transform()->SetPosition({0, 0, 2});
  wall->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 0.5f});
  Frames(1);
  const LineOfFireScope scope;
  model->transform()->SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(BattleLogic::GetCanHit(hero, near));
  EXPECT_FALSE(BattleLogic::GetCanHit(hero, near));
  EXPECT_EQ(model->transform()->localEulerAngles(), engine::Vector3(0, 90, 0));  // set back after each answer
  // The muzzle moved aside (an attack clip, say) in the same scope: its line passes the wall's end.
  muzzle->transform()->SetLocalPosition({3, 0, 0});
  EXPECT_TRUE(BattleLogic::GetCanHit(hero, near));
  muzzle->transform()->SetLocalPosition({0, 0, 0});
  EXPECT_FALSE(BattleLogic::GetCanHit(hero, near));
  // So did the hero, which the model and the muzzle follow.
  hero->SetPosition({3, 0, 0});
  EXPECT_TRUE(BattleLogic::GetCanHit(hero, near));
}

}  // namespace
