// The entity root: two entities fighting, build order, boss HP, counters and handlers, the frame work
// while paused or stunned, knock-back and splits. EntityRootPicturesTest.cpp has the attack key, the
// pictures and the shipped templates.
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

// A handler that takes the next one out when a command reaches it.
class RemovingCtrl : public EntityCtrlBase {
 public:
  void ExcuteCommend(EBattleAction, const CommandData&) override { m_Entity->RemoveController<RecordingCtrl>(); }
  const char* Name() const override { return "RemovingCtrl"; }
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

TEST_F(EntityRootTest, CountersHandlersAndTarget) {
  EntityBase* e = Build(3001);
  e->ShowEntity(false);  // the challenge rule
  e->ShowEntity(false);  // a skill
  e->ShowEntity(true);
  EXPECT_FALSE(e->mHitCtrl->m_CapsuleCollider->enabled());
  e->ShowEntity(true);
  EXPECT_TRUE(e->mHitCtrl->m_CapsuleCollider->enabled());
  EXPECT_EQ(e->showhpcount, 1);

  // A handler removed during a delivery shortens the walk: the one that moved into its place is not
  // visited this time, and the walk never runs past the end.
  EntityBase* h = Bare(100, 100);
  h->AddController<RemovingCtrl>();
  h->AddController<RecordingCtrl>();
  auto* moved = h->AddController<RecordingCtrl>();
  BattleLogic::Send_Recover(h, 1);
  EXPECT_TRUE(moved->actions.empty());
  EXPECT_EQ(h->ControllerCount(), 3u);  // life, removing, the second recorder
  BattleLogic::Send_Recover(h, 1);
  EXPECT_EQ(h->ControllerCount(), 2u);

  // A monster's dead target is replaced; the hero is kept even at 0 HP.
  EntityHero* hero = BareHero(100, 100);
  Bare(100, 100);
  EntityBase* monster = Bare(100, 100);
  EntityBase* victim = Bare(100, 100);
  monster->m_HatredTarget(victim);
  victim->m_EntityData->CurrentHP = 0;
  EXPECT_NE(monster->m_HatredTarget(), victim);
  EXPECT_EQ(monster->m_HatredTarget(), BattleLogic::FindTarget(monster));
  monster->m_HatredTarget(hero);
  hero->m_EntityData->CurrentHP = 0;
  EXPECT_EQ(monster->m_HatredTarget(), hero);
}

TEST_F(EntityRootTest, FrameWorkStandsStillWhilePausedAndWhileStunned) {
  EntityBase* e = Build(3001);
  const float start = e->AliveTime;
  Frames(4, 0.25f);
  EXPECT_NEAR(e->AliveTime - start, 1.0f, 1e-4f);
  GameLogic::SetPause(true);
  Frames(4, 0.25f);
  GameLogic::SetPause(false);
  EXPECT_NEAR(e->AliveTime - start, 1.0f, 1e-4f);
  e->m_EntityData->UpdateDizzy(1);
  Frames(4, 0.25f);
  EXPECT_NEAR(e->AliveTime - start, 1.0f, 1e-4f);
}

TEST_F(EntityRootTest, HitsKnockBackAndKillCallbacks) {
  EntityBase* e = Build(3001);
  BulletBase* bullet = engine::GameObject::Create("Bullet")->AddComponent<BulletBase>();
  bullet->transform()->SetEulerAngles({0, 90, 0});
  int killed = 0;
  bullet->OnKill = [&killed](EntityBase*) { ++killed; };
  HitBulletStruct data;
  data.weaponStat = LocalModelManager::Instance().WeaponStatModel().GetBeanById(4001);
  data.bullet = bullet;
  GameLogic::ScriptedFloat = [](float, float) { return 0.5f; };
  BattleLogic::SendHit_Bullet(e, nullptr, -10, HitType::Normal, &data);
  EXPECT_NEAR(e->GetHittedDirection().x, data.weaponStat->BackRatio * e->m_Data->BackRatio, 1e-4f);
  // Super armour keeps the direction of the last hit that knocked it back.
  e->SetSuperArmor(true);
  bullet->transform()->SetEulerAngles({0, 0, 0});
  BattleLogic::SendHit_Bullet(e, nullptr, -10, HitType::Normal, &data);
  EXPECT_NEAR(e->GetHittedDirection().z, 0.0f, 1e-4f);
  BattleLogic::SendHit_Trap(e, -1000);  // a trap's kill calls no bullet back
  EXPECT_EQ(killed, 0);
  EntityBase* second = Build(3001);
  BattleLogic::SendHit_Bullet(second, nullptr, -1000, HitType::Normal, &data);
  BattleLogic::SendHit_Bullet(second, nullptr, -1000, HitType::Normal, &data);
  EXPECT_EQ(killed, 1);
}

TEST_F(EntityRootTest, SplitPiecesMoveFiveStepsAndStopAtWalls) {
  EntityBase* piece = Build(3001);
  piece->DivideID("77");
  piece->DivideID("78");
  EXPECT_EQ(piece->DivideID(), "77");
  int32_t type = 0;
  EXPECT_FALSE(Registry()->GetDivideDead("77", type));  // the first id's group counts the piece
  EXPECT_TRUE(Registry()->GetDivideDead("78", type));   // the second id was never added
  // A wall whose near face is 2 units to the right; the piece is sent 4 units that way.
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->SetLayer(LayerManager::MapOutWall);
  wall->transform()->SetPosition({2.5f, 0, 0});
  wall->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 10});
  engine::Physics::SyncTransforms();
  piece->DivideAction(4.0f, 0.0f);
  Frames(8, 0.05f);
  EXPECT_EQ(piece->divide_frame, 5);
  EXPECT_LT(piece->position().x, 1.6f);
  EXPECT_GT(piece->position().x, 0.5f);
}

}  // namespace
