// The entity root, continued: counters and handlers, the frame work while paused or stunned,
// knock-back and kill callbacks, and split pieces.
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

// A handler that takes the next one out when a command reaches it.
class RemovingCtrl : public EntityCtrlBase {
 public:
  void ExcuteCommend(EBattleAction, const CommandData&) override { m_Entity->RemoveController<RecordingCtrl>(); }
  const char* Name() const override { return "RemovingCtrl"; }
};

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
