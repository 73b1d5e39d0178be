// The game logic's effects and controls: critical hits shaking the camera, effects by row, the pools
// without a battle and the joystick's lock.
#include <gtest/gtest.h>

#include "tests/hub/GameLogicTestEnv.h"

namespace {

using namespace game_logic_test;

TEST_F(GameLogicTest, CriticalHeroHitsShakeOnlyInARunningRoom) {
  InstallBattleLinks();
  InstallGameLogicLinks();
  MakeHolders();
  engine::GameObject* heroObject = engine::GameObject::Create("hero");
  EntityHero* hero = heroObject->AddComponent<EntityHero>();
  EntityBase* monster = engine::GameObject::Create("monster")->AddComponent<EntityBase>();
  // The hero has to be the room's own hero, since the shake is reserved for that entity's hits.
  GameLogic::Release()->Entity()->SetSelf(hero);
  HitStruct crit;
  crit.type = HitType::Crit;
  crit.sourcetype = HitSourceType::eBullet;
  crit.real_hit = -50;
  // The rig bears the name CameraControlM but has no such component. It only needs an Animation
  // with the clip to play.
  engine::GameObject* rig = engine::GameObject::Create("CameraControlM");
  engine::Animation* shake = rig->AddComponent<engine::Animation>();
  // With automatic play off, IsPlaying can turn true only through a shake.
  shake->playAutomatically = false;
  shake->AddClip(std::make_shared<engine::AnimationClip>("CamShake_Crit", 0.3f));
  // The shake counter is static and may already have counted, so the checks compare with this
  // starting value.
  const int before = GameNode::CameraShakeCount();
  BattleLogic::CreateHPChanger(hero, monster, crit);
  EXPECT_EQ(GameNode::CameraShakeCount(), before);  // room not running
  EXPECT_FALSE(shake->IsPlaying("CamShake_Crit"));
  GameLogic::Release()->Game()->SetRunning();
  BattleLogic::CreateHPChanger(hero, monster, crit);
  EXPECT_EQ(GameNode::CameraShakeCount(), before + 1);
  EXPECT_EQ(GameNode::LastCameraShake(), "CamShake_Crit");
  EXPECT_TRUE(shake->IsPlaying("CamShake_Crit"));
  // Each of these two hits breaks one condition only: here the roles are swapped while the source
  // is still a bullet, below the hero hits again but with a skill. Both leave the counter at
  // before + 1.
  BattleLogic::CreateHPChanger(monster, hero, crit);  // not the hero's hit
  crit.sourcetype = HitSourceType::eSkill;
  BattleLogic::CreateHPChanger(hero, monster, crit);  // not a bullet or body hit
  EXPECT_EQ(GameNode::CameraShakeCount(), before + 1);
  // The floating number hangs under the HP anchor when there is one, and carries the hit.
  BattleLogic::ShowHPMaxChange(120);
  HPChanger* changer = nullptr;
  // The loop keeps the last object found, which relies on the search listing objects in order of
  // creation. The earlier hits may have left changers of their own.
  for (HPChanger* c : engine::Object::FindObjectsOfType<HPChanger>()) changer = c;  // the newest
  ASSERT_NE(changer, nullptr);
  EXPECT_EQ(changer->mHitType, HitType::HPMaxChange);
  EXPECT_TRUE(changer->Flying());
  EXPECT_EQ(changer->m_Entity.get(), hero);
}

TEST_F(GameLogicTest, EffectsByFxRowAtAPosition) {
  hub_fixtures::LoadCoreTables();  // fx 9001 is "Effect/Battle/Heal"
  MakeHolders();
  BattleLogic::PlayEffect(9001, {1, 0, 2});
  engine::GameObject* spark = FindByName("Effect/Battle/Heal");
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->transform()->position(), engine::Vector3(1, 0, 2));
  // A map effect goes back to the map-effect pool, under its parent.
  BattleLogic::EffectCache(spark);
  EXPECT_EQ(spark->transform()->parent(), GameNode::m_PoolMapParent());
  engine::LogCapture log;
  // An id without a row is reported in the log and must not crash.
  BattleLogic::PlayEffect(1, {});
  EXPECT_TRUE(log.Contains("no effect for fx 1"));
}

// MakeHolders() is not called here, so there is no ReleaseManager and no battle pool to take from.
// The getters must answer null, and an effect handed back has no pool to go to.
TEST_F(GameLogicTest, PoolShortcutsWithoutABattle) {
  EXPECT_EQ(BattleLogic::EffectGet("Effect/Hit"), nullptr);
  EXPECT_EQ(BattleLogic::BulletGet(3001), nullptr);
  engine::GameObject* stray = engine::GameObject::Create("stray");
  BattleLogic::EffectCache(stray);  // destroyed instead
  // Destruction takes effect with the frame, so one step has to pass before Find can miss the
  // object.
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(engine::GameObject::Find("stray"), nullptr);
}

TEST_F(GameLogicTest, JoystickLocking) {
  MakeHolders();
  ReleaseManager* release = GameLogic::Release();
  GameManager* game = release->Game();
  game->JoyEnable(false);  // no hero yet: nothing happens
  EntityHero* hero = engine::GameObject::Create("hero")->AddComponent<EntityHero>();
  hero->m_Type = EntityType::Hero;
  // Everything the joystick switch touches is set up before SetSelf: entity data with 1 HP, so
  // that the hero counts as alive, and both controls bound to their hero.
  hero->m_EntityData = std::make_unique<EntityData>();  // alive
  EntityAttributeBase none;
  hero->m_EntityData->Init(hero, 0, &none);
  hero->m_EntityData->CurrentHP = 1;
  hero->m_MoveCtrl.Init(hero);
  hero->m_AttackCtrl.Init(hero);
  release->Entity()->SetSelf(hero);
  engine::GameObject* joy = engine::GameObject::Create("MoveJoy");
  release->Mode()->MoveJoy = joy;
  game->JoyEnable(true);
  EXPECT_TRUE(hero->m_MoveCtrl.bRegister);
  EXPECT_TRUE(hero->m_AttackCtrl.bRegister);
  JoyData move;
  move.name = "MoveJoy";
  // A move is under way when the joystick gets locked, so the checks below show that locking also
  // ends the movement and does not just unregister the control.
  hero->m_MoveCtrl.OnMoveStart(move);
  EXPECT_TRUE(hero->m_MoveCtrl.GetMoving());
  game->JoyEnable(false);
  EXPECT_FALSE(hero->m_MoveCtrl.bRegister);
  EXPECT_FALSE(hero->m_MoveCtrl.GetMoving());
  EXPECT_FALSE(joy->activeSelf());
  game->JoyEnable(true);
  EXPECT_TRUE(joy->activeSelf());
  // The third argument is the one that ends up in sickId.
  game->SaveHeirChooseData(1, 2, 3);
  EXPECT_EQ(game->sickId, 3);
}

}  // namespace
