// The entity root: two entities fighting, build order and boss HP. EntityRootHandlersTest.cpp has the
// counters and handlers, the frame work while paused or stunned, knock-back and splits;
// EntityRootPicturesTest.cpp the attack key, the pictures and the shipped templates.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHitCtrl.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/EntityStandIns.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/entity/EntityRootTestFixture.h"

namespace {

using entity_root_test::EntityRootTest;

// A kind that can be a boss: its boss HP is its maximum.
class TestBoss : public EntityBase {
 public:
  int64_t GetBossHP() override { return m_EntityData->MaxHP; }
};

TEST_F(EntityRootTest, TwoEntitiesFightToTheDeath) {
  EntityBase* shooter = Build(3001, {-3, 0, 0});
  EntityBase* target = Build(3001, {3, 0, 0});
  engine::Ref<EntityBase> alive = target;
  ASSERT_EQ(target->m_EntityData->MaxHP, 120);
  auto* rec = target->AddController<RecordingCtrl>();
  int kills = 0, monsterDead = 0, hitEvents = 0;
  shooter->OnKillAction += [&kills](EntityBase*, engine::Vector3) { ++kills; };
  shooter->OnMonsterDeadAction += [&monsterDead](EntityBase*) { ++monsterDead; };
  shooter->OnHitAction += [&hitEvents](EntityBase*, engine::Vector3) { ++hitEvents; };
  HitBulletStruct weapon;
  weapon.weaponStat = LocalModelManager::Instance().WeaponStatModel().GetBeanById(4001);
  GameLogic::ScriptedFloat = [](float, float) { return 0.5f; };
  const int64_t expected[] = {70, 20, 0};  // 120 less 50 a hit, never below 0
  for (int64_t hp : expected) {
    BattleLogic::SendHit_Bullet(target, shooter, -50, HitType::Normal, &weapon);
    EXPECT_EQ(target->m_EntityData->CurrentHP, hp);
  }
  BattleLogic::SendHit_Bullet(target, shooter, -50, HitType::Normal, &weapon);  // a dead entity takes no hits
  int deadBefore = 0, dead = 0;
  for (EBattleAction a : rec->actions) {
    deadBefore += a == EBattleAction::EBattle_Action_Dead_Before;
    dead += a == EBattleAction::EBattle_Action_Dead;
  }
  EXPECT_EQ(deadBefore, 1);
  EXPECT_EQ(dead, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(monsterDead, 1);
  EXPECT_EQ(hitEvents, 3);
  EXPECT_EQ(sound.dead, (std::vector<int32_t>{target->m_Data->DeadSoundID}));
  EXPECT_FALSE(target->mHitCtrl->m_CapsuleCollider->enabled());
  EXPECT_EQ(target->ControllerCount(), 0u);
  // The body stays for 0.8 x the "Dead" clip (1 s without an action-state machine).
  Frames(6, 0.1f);
  EXPECT_TRUE(alive);
  Frames(3, 0.1f);
  EXPECT_FALSE(alive);
}

TEST_F(EntityRootTest, BuildOrderAndIdentity) {
  engine::LogCapture log;
  EntityBase* e = Build(3001);
  EXPECT_NE(log.Text().find("@LOG EntityBase.Init id:3001"), std::string::npos);
  EXPECT_EQ(e->Type(), EntityType::Soldier);
  EXPECT_EQ(e->gameObject()->name().rfind("Entity_Soldier_3001_", 0), 0u);
  ASSERT_EQ(e->ControllerCount(), 2u);
  EXPECT_STREQ(e->GetController(0)->Name(), "EntityLifeCtrl");  // the life handler always comes first
  EXPECT_STREQ(e->GetController(1)->Name(), "BuffCtrl");
  EXPECT_NE(e->m_HitEdit, nullptr);
  EXPECT_FALSE(e->rigid()->frozen());
  EXPECT_TRUE(Build(6001)->rigid()->frozen());  // Speed 0: never pushed
  // A template without its hit-reaction component is reported and still built.
  EntityBase* bare = engine::GameObject::Create("NoTemplate")->AddComponent<EntityBase>();
  bare->ClassName = "NoTemplate";
  bare->Init(3002);
  EXPECT_NE(log.Text().find(" dont have HitEdit!!!"), std::string::npos);
  EXPECT_EQ(bare->m_EntityData->MaxHP, 80);
  // A missing row is reported and the entity is built on the empty attribute set.
  EntityBase* none = engine::GameObject::Create("NoRow")->AddComponent<EntityBase>();
  none->Init(424242);
  EXPECT_EQ(none->m_EntityData->MaxHP, 0);
  EXPECT_EQ(none->Type(), EntityType::Invalid);
  EXPECT_NE(log.Text().find("EntityType Invalid"), std::string::npos);
}

TEST_F(EntityRootTest, BossHPAndTheRootsRaise) {
  BattleModuleData& run = *BattleLogic::RunData();
  EXPECT_THROW(engine::GameObject::Create("Boss")->AddComponent<EntityBase>()->Init(5001), std::logic_error);
  TestBoss* boss = engine::GameObject::Create("Boss")->AddComponent<TestBoss>();
  boss->Init(5001);
  EXPECT_EQ(boss->showhpcount, 0);  // its HP shows in the battle screen
  TestBoss* piece = engine::GameObject::Create("Piece")->AddComponent<TestBoss>();
  piece->bDivide = true;
  piece->Init(5001);
  EXPECT_EQ(piece->showhpcount, 1);
  // Only the boss that was not split off; its row's own skill 1000103 ("HPMax% + 50") is in.
  EXPECT_EQ(run.BossMaxHP, 4500);
  boss->ChangeHP(nullptr, -100);
  EXPECT_EQ(run.BossCurrentHP, 4400);
  piece->ChangeHP(nullptr, -50);
  EXPECT_EQ(run.BossCurrentHP, 4350);
  TestBoss* splitType = engine::GameObject::Create("SlimeKing")->AddComponent<TestBoss>();
  splitType->Init(5004);  // bosscontent: the boss that splits
  EXPECT_EQ(splitType->showhpcount, 1);  // a split type keeps its bar
}

}  // namespace
