// Every effect of the event, flag, weapon, condition and element families installed at once on a hero
// and a monster, ten seconds of a fight (kills, hits both ways, dodges, attacks, the active skill, rooms,
// doors, the boss room, the angel window, moves, walking and stops), then every skill removed: the numbers, flags,
// elements, shields, subscriptions, clocks, orbits and placed objects are back where they started, and nothing
// acts afterwards (no falling bullet from a removed entry either).
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/skill/SkillAloneGoodCtrlBase.h"
#include "src/battle/skill/SkillCreateBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/Registries.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"

using skill_test::EffectDef;

namespace {

const std::vector<EffectDef>& AllEffects() {
  static const std::vector<EffectDef> defs = {
      {10000015, "", "20;1"}, {10000021, "10", ""}, {10000025, "", "100;20;20;2;3"}, {10000035, "", "100;20"},
      {10000045, "", "20;5"}, {10000051, "100;1;1", ""}, {10000065, "", "2;50"}, {10000075, "", "2"},
      {1002, "1017", ""}, {1005, "2", ""}, {1038, "1", ""}, {1039, "300", ""}, {1050, "200", ""}, {1051, "2", ""},
      {1053, "0.2", ""}, {1057, "", ""}, {1064, "5;1017", ""}, {1065, "1;10;1017", ""}, {1066, "1017", ""},
      {1067, "10;1017", ""}, {1079, "1017", ""}, {1081, "90;Attack% + 20", ""}, {1082, "1;1017", ""},
      {1084, "3;MoveSpeed% + 30", ""},
      {1006, "", "0.5"}, {1007, "", ""}, {1008, "", ""}, {1009, "", ""}, {1010, "", "500"}, {1011, "", "300"},
      {1017, "", "", "Attack% + 5"}, {1018, "", "", "ArrowEjectCount + 1"}, {1019, "", "", "BulletSide + 1"},
      {1020, "", ""}, {1021, "0.8", ""}, {1024, "", ""}, {1025, "", ""}, {1026, "", ""}, {1028, "50", ""},
      {1031, "0.5;3", ""}, {1040, "", ""}, {1041, "", ""}, {1049, "", ""}, {1054, "", ""}, {1058, "", ""},
      {1059, "", "1.5;2"}, {1061, "", ""}, {1063, "", ""}, {1068, "", ""}, {1069, "101:x", ""},
      {1100, "ClearReward:ExpGet% + 5", ""}, {1101, "KillReward:ExpGet% + 1;Limit + 500", ""},
      {1103, "SameHitTime + 1000;SameHitReduce + 3000", ""}, {1106, "EnemyHpMax% + 20;EnemyDamageValue% + 10", ""},
      {1110, "1017", ""}, {2001, "", ""}, {3001, "3", "", "Defence% + 10"}, {3002, "0.9;3000", ""}, {3003, "2000", ""},
      {3004, "", "", "CritRate% + 5"}, {3005, "", ""}, {6968, "", ""}, {6969, "CallID + 1;Time + 1000;Weight + 50", ""},
      {9000000, "", "10"}, {9001, "", ""}, {9002, "", ""}, {9003, "", ""}, {9004, "", ""},
      // Objects in the room, bullets and strikes, the owner's pets.
      {10000055, "", "2;50"}, {1003, "1;0.5;1;3"}, {1012, "1;3;1"}, {1022, "1"}, {1014, "0.5;1"}, {1047, "0.5;1"},
      {1015, "", ""}, {1016, "1016_01;1;1031"}, {1023, "1"}, {1032, "", ""}, {1043, "0.5;1;0"},
      {1073, "1073_03;1;1031"}, {1004, "", ""}, {1029, "1"}, {1036, "0.5"}, {1037, "0.5"}, {1042, "1;1;5"},
      {1044, "1;0;0"}, {1046, "", ""}, {1052, "", ""}, {1070, "9110040;50;1"}, {1071, "1;1"}, {1072, "1"},
      {1074, "", ""}, {1076, "3004;1;1"}, {1078, "9110040;50;1"}, {1030, "Attack + 5"}, {1060, "", ""}, {1062, "", ""},
      {1083, "50;5"},
  };
  return defs;
}

// What the effects may change on one entity, as text (the "AngelSoul" shield stays by design).
std::string Numbers(EntityBase* e) {
  const EntityData& d = *e->m_EntityData;
  const EntityAttributeBase& a = d.attribute;
  std::ostringstream o;
  o << "attack% " << a.AttackValue.ValuePercent() << " defence% " << a.DefenceValue.ValuePercent() << " speed% "
    << a.AttackSpeed.mValuePercent << " resist% " << a.Damage_Resistance.mValuePercent << " move% "
    << a.MoveSpeed.ValuePercent() << " killvamp " << a.KillVampirePercent.mValuePercent << " hitvamp "
    << a.HitVampirePercent.mValuePercent << " shield " << a.Shield.Value << " crit " << a.CritRate.mValuePercent
    << " flags " << d.mFlyStoneCount << d.mFlyWaterCount << d.mBulletThroughCount << d.mBulletLine << d.mBulletSputter
    << d.TurnTableCount << d.mBulletScaleCount << d.mOnlyDemonCount << d.mFrontShieldCount << d.MissHP_Count
    << " through " << d.mThroughEnemy << "/" << d.mThroughRatio << " create2 " << d.mHitCreate2 << " hp2attack "
    << d.mHP2AttackRatio << " zone " << d.mBulletSpeed1Ratio << "/" << d.mBulletSpeed1Range << " hitted "
    << d.mBulletSpeedHittedCount << "/" << d.mBulletSpeedHitted << "/" << d.mBulletSpeedHittedTime << " interval "
    << d.HittedInterval << " undead " << d.mUnDead << " immune " << d.ImmuneShieldCount << " calls "
    << d.mCallWeight.GetAllWeight() << " falls " << d.mAttackMeteorite.GetAllWeight() << " light " << d.mLight45
    << " pets " << d.mBabyResistBulletCount << "/" << d.mBabyAttributes.size() << " elements";
  for (const auto& [type, data] : d.mBuffAttrList) o << " " << data.count;
  o << " shields";
  for (const auto& [name, value] : d.HpShieldList)
    if (name != "AngelSoul" && value != 0) o << " " << name << "=" << value;
  o << " events " << e->OnWillDead.Count() << e->OnHpShieldBreak.Count() << e->OnUsingHeroSkill.Count()
    << e->OnMonsterDeadAction.Count() << e->Event_OnAttack.Count() << e->OnHitted.Count() << e->OnMiss.Count()
    << e->OnChangeHPAction.Count() << e->OnInBossRoom.Count() << e->OnMissAngel.Count() << e->OnKillAction.Count()
    << e->OnMoveEvent.Count() << e->OnImmuneShield.Count() << e->Event_PositionBy.Count() << e->OnLight45.Count()
    << " orbits " << (e->mRotateAttribute ? e->mRotateAttribute->Count() : 0) << (e->mRotateSword ? e->mRotateSword->Count() : 0)
    << (e->mRotateShield ? e->mRotateShield->Count() : 0);
  if (auto* hero = dynamic_cast<EntityHero*>(e)) o << " same " << hero->SameDamageReduceDict.size();
  return o.str();
}

template <typename T>
int ActiveOf() {
  int n = 0;
  for (T* c : engine::Object::FindObjectsOfType<T>()) n += c->gameObject()->activeInHierarchy() ? 1 : 0;
  return n;
}

class SkillEffectsUninstallTest : public SkillEffectsTest {
 protected:
  static size_t IndexOf(int32_t effect) {
    for (size_t i = 0; i < AllEffects().size(); ++i)
      if (AllEffects()[i].effect == effect) return i;
    return 0;
  }
  std::string World() {
    std::ostringstream o;
    BattleModuleData* run = BattleLinks::Get().BattleData();
    o << "rooms " << release->Mode()->OnGotoNextRoom.Count() << " doors " << release->Mode()->OnOpenDoor.Count()
      << " clocks " << TimeClock::Count() << " updates " << Updater::GetUpdater()->UpdateCount() << " enemy "
      << run->EnemyHpMaxPercent() << " tweens " << engine::Tweens::ActiveCount() << " objects "
      << SkillAloneAttrGoodBase::Count() << " clouds " << ActiveOf<SkillCreateBase>() << " patches "
      << ActiveOf<SkillAloneGoodCtrlBase>();
    return o.str();
  }
  // One second of a fight between hero and monster; the room changes on the given seconds.
  void Fight(EntityHero* hero, EntityBase* monster, EntityBase* victim, int second) {
    hero->m_HatredTarget(monster);
    for (EntityBase* e : {static_cast<EntityBase*>(hero), monster}) {
      EntityBase* other = e == hero ? monster : static_cast<EntityBase*>(hero);
      e->OnMonsterDeadAction(victim);
      e->OnKillAction(victim, {});
      e->Event_OnAttack();
      BattleLogic::SendHit_Body(e, other, -30);
      e->OnMiss();
      e->OnMoveEvent(second % 2 == 0);
      e->m_MoveCtrl.SetMovingInternal(second % 2 == 0);
      for (int step = 0; step < 4; ++step) e->SetPositionByInternal({second % 2 == 0 ? 0.4f : -0.4f, 0, 0});
      e->OnLight45(other);
      e->OnUsingHeroSkill();
    }
    if (second % 3 == 2) {
      EnterRoom(second / 3 + 2, second == 8 ? RoomGenerateBase::RoomType::eBoss : RoomGenerateBase::RoomType::eNormal);
      hero->OnInBossRoom();
      OpenDoor(second / 3 + 2);
    }
    if (second == 5) hero->OnMissAngel();
    Frames(60);
  }
};

TEST_F(SkillEffectsUninstallTest, EverythingComesBackAndNothingActsAfterwards) {
  Registries::Game().Fill({RegisterWeapon});
  Define(AllEffects());
  auto* hero = Hittable(Fighter<entity_test::TestHero>(1, {}, 1000000000));
  hero->IsMpChargeable = true;
  hero->m_EntityData->MaxMP = 100;
  // The strikes, blasts and bullets hit them: they live through the fight.
  EntityBase* monster = Hittable(Fighter(11, {2, 0, 0}, 1000000000));
  EntityBase* victim = Fighter(11, {3, 0, 1}, 1000000000);
  hero->m_EntityData->InitAfter();
  monster->m_EntityData->InitAfter();
  // What stays by design is there before the count starts: the "AngelSoul" shield (with its view), a
  // changed weapon and the owner's three turning groups of orbiting objects.
  for (EntityBase* e : {static_cast<EntityBase*>(hero), monster}) {
    Grant(e, 0)->Uninstall();
    for (int32_t effect : {1024, 1015, 1016, 1073}) Grant(e, IndexOf(effect))->Uninstall();
  }
  // And the bullet pools' trimming timers, which start with their first bullet.
  for (BulletManager* pool : {release->Bullet(), release->PlayerBullet()})
    if (engine::GameObject* o = pool->Get(3001)) pool->Cache(3001, o);
  const std::string heroBefore = Numbers(hero), monsterBefore = Numbers(monster), worldBefore = World();

  for (size_t i = 0; i < AllEffects().size(); ++i) {
    ASSERT_NE(Grant(hero, i), nullptr) << AllEffects()[i].effect;
    ASSERT_NE(Grant(monster, i), nullptr) << AllEffects()[i].effect;
  }
  EXPECT_NE(Numbers(hero), heroBefore);
  for (int second = 0; second < 10; ++second) Fight(hero, monster, victim, second);

  hero->UnInstallAllSkills();
  monster->UnInstallAllSkills();
  Frames(60 * 6);  // the buffs they sent run out
  EnterRoom(20);    // and the objects bound to the last room end with it
  EXPECT_EQ(Numbers(hero), heroBefore);
  EXPECT_EQ(Numbers(monster), monsterBefore);
  EXPECT_EQ(World(), worldBefore);

  // Nothing of them acts any more.
  RecordingCtrl* heroRec = hero->AddController<RecordingCtrl>();
  RecordingCtrl* monsterRec = monster->AddController<RecordingCtrl>();
  RecordingCtrl* victimRec = victim->AddController<RecordingCtrl>();
  const float mp = hero->m_EntityData->CurrentMP;
  const float gold = BattleLinks::Get().BattleData()->GetGold();
  const int64_t hp = HP(hero);
  int falls = 0;
  for (BulletManager* pool : {release->Bullet(), release->PlayerBullet()})
    pool->Event_SlopeBullet += [&falls](EntityBase*, int32_t, engine::Vector3, engine::Vector3, int64_t) { ++falls; };
  for (int second = 10; second < 14; ++second) {
    hero->OnMonsterDeadAction(victim);
    hero->OnKillAction(victim, {});
    hero->OnMiss();
    hero->OnUsingHeroSkill();
    hero->Event_OnAttack();
    hero->OnHpShieldBreak("AngelSoul");
    EnterRoom(second);
    OpenDoor(second);
    Frames(60);
  }
  for (const RecordingCtrl* rec : {heroRec, monsterRec, victimRec}) {
    EXPECT_TRUE(rec->buffs.empty());
    EXPECT_TRUE(rec->hits.empty());
  }
  EXPECT_FLOAT_EQ(hero->m_EntityData->CurrentMP, mp);
  EXPECT_FLOAT_EQ(BattleLinks::Get().BattleData()->GetGold(), gold);
  EXPECT_EQ(HP(hero), hp);
  EXPECT_EQ(falls, 0) << "no falling bullet from a removed skill";
  EXPECT_EQ(Numbers(hero), heroBefore);
}

}  // namespace
