#include <gtest/gtest.h>

#include <vector>

#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHitCtrl.h"
#include "src/battle/entity/EntityStandIns.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

class HitPipelineTest : public EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    weapon.weaponStat = LocalModelManager::Instance().WeaponStatModel().GetBeanById(4001);
    ASSERT_NE(weapon.weaponStat, nullptr);
    BattleLinks::Get().CreateHPChanger = [this](EntityBase*, const HitStruct& hs) { numbers.push_back(hs.type); };
    GameLogic::ScriptedFloat = [this](float, float) {
      if (queued.empty()) return roll;
      const float v = queued.front();
      queued.erase(queued.begin());
      return v;
    };
  }
  // The kind of the last floating number shown.
  HitType LastNumber() const { return numbers.empty() ? HitType::HPMaxChange : numbers.back(); }
  HitBulletStruct weapon;
  float roll = 0.5f;           // every float draw not queued
  std::vector<float> queued;  // the next draws, in order
  std::vector<HitType> numbers;  // the floating numbers shown, by kind
};

TEST_F(HitPipelineTest, ShieldsAndSureMisses) {
  // Two immune charges: a heal spends one and still heals, the hit spends the other and is absorbed.
  EntityBase* e = Bare(100, 50);
  e->m_EntityData->AddImmuneShieldCount(2);
  BattleLogic::Send_Recover(e, 10);
  BattleLogic::SendHit_Skill(e, -20);
  EXPECT_EQ(e->m_EntityData->ImmuneShieldCurrentCount, 0);
  EXPECT_EQ(e->m_EntityData->CurrentHP, 60);
  // A sure miss turns a heal into a Miss number and heals nothing.
  e->m_EntityData->AddSureMissCount(1);
  BattleLogic::Send_Recover(e, 10);
  EXPECT_EQ(e->m_EntityData->CurrentHP, 60);
  EXPECT_EQ(LastNumber(), HitType::Miss);
  // A pet takes no hits.
  EntityBase* pet = Bare(100, 50, EntityType::Baby);
  BattleLogic::SendHit_Skill(pet, -20);
  EXPECT_EQ(pet->m_EntityData->CurrentHP, 50);
}

TEST_F(HitPipelineTest, ReboundAndReflect) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, int64_t>> target;
    std::vector<float> rolls;  // dodge, block, super crit, crit, reflect
    int64_t attackerHP, targetHP;
  } cases[] = {
      {"rebound 15", {{"ReboundHit", 15}}, {}, 985, 900},
      {"rebound 10 % of the attacker's maximum", {{"ReboundTarget%", 1000}}, {}, 900, 900},
      {"reflect 0.5 x -100 x 2 on a draw below 1", {{"Reflect%", 5000}, {"ReflectCritValue%", 20000}}, {}, 900, 900},
      {"reflect on the draw of exactly 1", {{"Reflect%", 5000}, {"ReflectCritValue%", 20000}},
       {0.5f, 0.5f, 0.5f, 0.5f, 1.0f}, 950, 900},
  };
  for (const Case& c : cases) {
    EntityBase* attacker = Bare(1000, 1000);
    EntityBase* target = Bare(1000, 1000);
    for (const auto& [key, value] : c.target) target->m_EntityData->ExcuteAttributes(key, value);
    // The attacker rebounds too: a rebound is never answered, so nothing bounces back and forth.
    attacker->m_EntityData->ExcuteAttributes("ReboundHit", 7);
    queued = c.rolls;
    BattleLogic::SendHit_Body(target, attacker, -100);
    EXPECT_EQ(attacker->m_EntityData->CurrentHP, c.attackerHP) << c.name;
    EXPECT_EQ(target->m_EntityData->CurrentHP, c.targetHP) << c.name;
  }
}

TEST_F(HitPipelineTest, InstantKillsAndDistance) {
  EntityHero* hero = BareHero(1000, 1000);
  hero->m_EntityData->ExcuteAttributes("HeadShot%", 10000);
  hero->m_EntityData->ExcuteAttributes("HitRate%", -10000);
  EntityBase* soldier = Bare(500, 500);
  roll = 0.9f;  // the intake misses (5 % land), the head-shot roll comes true
  BattleLogic::SendHit_Bullet(soldier, hero, -10, HitType::Normal, &weapon);
  EXPECT_TRUE(soldier->GetIsDead());
  hero->m_EntityData->ExcuteAttributes("HeadShot%", -10000);  // the roll is any hit's, not only the hero's

  // Killing monsters under 30 % HP with a 100 % chance; a boss is never killed that way.
  EntityBase* source = Bare(1000, 1000);
  source->m_EntityData->ExcuteAttributes("KillMonsterLessHP%", 3000);
  source->m_EntityData->ExcuteAttributes("KillMonsterLessHPRatio%", 10000);
  roll = 0.5f;
  EntityBase* low = Bare(1000, 200);
  BattleLogic::SendHit_Bullet(low, source, -10, HitType::Normal, &weapon);
  EXPECT_TRUE(low->GetIsDead());
  EntityBase* boss = Bare(1000, 200, EntityType::Boss);
  BattleLogic::SendHit_Bullet(boss, source, -10, HitType::Normal, &weapon);
  EXPECT_EQ(boss->m_EntityData->CurrentHP, 190);

  // A distance bonus needs a distance: with DistanceAttackValueDis 0 there is none.
  EntityBase* far = Bare(1000, 1000);
  far->m_EntityData->ExcuteAttributes("DistanceAttackValue%", 10000);
  EntityBase* near = Bare(1000, 1000);
  BattleLogic::SendHit_Bullet(near, far, -100, HitType::Normal, &weapon);
  EXPECT_EQ(near->m_EntityData->CurrentHP, 900);
  far->m_EntityData->ExcuteAttributes("DistanceAttackValueDis", 10);
  near->transform()->SetPosition({5, 0, 0});  // k = 0.5: x 1.5
  BattleLogic::SendHit_Bullet(near, far, -100, HitType::Normal, &weapon);
  EXPECT_EQ(near->m_EntityData->CurrentHP, 750);
  // A bullet hit without its weapon row is dropped.
  BattleLogic::SendHit_Bullet(near, far, -100, HitType::Normal, nullptr);
  EXPECT_EQ(near->m_EntityData->CurrentHP, 750);
}

TEST_F(HitPipelineTest, TheHerosLastStandAndTheRoomsDamage) {
  struct Case {
    const char* name;
    bool undead;
    int64_t afterFirst, afterSecond;
  } cases[] = {{"one charge", false, 10, 5}, {"undead keeps it", true, 10, 10}};
  for (const Case& c : cases) {
    EntityHero* hero = BareHero(100, 10);
    hero->m_EntityData->mUnDead = c.undead;
    EntityBase* monster = Bare(100, 100);
    int hits = 0;
    hero->OnHitted += [&hits](EntityBase*, int64_t) { ++hits; };
    BattleLogic::SendHit_Body(hero, monster, -5);
    EXPECT_EQ(hero->m_EntityData->CurrentHP, c.afterFirst) << c.name;
    BattleLogic::SendHit_Body(hero, monster, -5);
    EXPECT_EQ(hero->m_EntityData->CurrentHP, c.afterSecond) << c.name;
    EXPECT_EQ(hits, 2) << c.name;  // the hit event still fires
  }
  // Enemy damage on the hero grows by the room's enemyDamageValuePercent.
  BattleLogic::RunData()->enemyDamageValuePercent = 0.5f;
  EntityHero* hero = BareHero(1000, 1000);
  hero->m_EntityData->mDeadRecover = 0;
  BattleLogic::SendHit_Body(hero, Bare(100, 100), -10);
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 985);
}

TEST_F(HitPipelineTest, InstantKillAmountsSaturateThroughEveryFactor) {
  // The hero under +50 % enemy damage, hit by an instant kill that the target also reflects at 2 x
  // 50 %: no product wraps round into a heal, every side just dies.
  BattleLogic::RunData()->enemyDamageValuePercent = 0.5f;
  EntityHero* hero = BareHero(1000, 1000);
  hero->m_EntityData->mDeadRecover = 0;
  hero->m_EntityData->ExcuteAttributes("Reflect%", 5000);
  hero->m_EntityData->ExcuteAttributes("ReflectCritValue%", 20000);
  EntityBase* killer = Bare(1000, 1000);
  killer->m_EntityData->ExcuteAttributes("KillMonsterLessHP%", 10001);
  killer->m_EntityData->ExcuteAttributes("KillMonsterLessHPRatio%", 10000);
  BattleLogic::SendHit_Bullet(hero, killer, -10, HitType::Normal, &weapon);
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 0);
  EXPECT_EQ(killer->m_EntityData->CurrentHP, 0);
}

TEST_F(HitPipelineTest, HitIntervalAndBuffDamage) {
  EntityBase* e = Bare(1000, 1000);
  e->m_EntityData->HittedInterval = 0.5f;
  EntityBase* source = Bare(1000, 1000);
  BattleLogic::SendHit_Body(e, source, -10);
  BattleLogic::SendHit_Body(e, source, -10);  // inside the interval: dropped
  BattleLogic::Send_Recover(e, 5);            // heals pass and do not restart it
  EXPECT_EQ(e->m_EntityData->CurrentHP, 995);
  Frames(3, 0.2f);
  BattleLogic::SendHit_Buff(e, source, -10, EElementType::eFire, 3);  // buff damage does not restart it
  BattleLogic::SendHit_Body(e, source, -10);
  EXPECT_EQ(e->m_EntityData->CurrentHP, 975);
}

TEST_F(HitPipelineTest, ColliderCountsAndScales) {
  EntityBase* e = Build(3001);
  EntityHitCtrl& hit = *e->mHitCtrl;
  ASSERT_TRUE(hit.m_CapsuleCollider);
  EXPECT_EQ(hit.m_ChildsCapsuleCollider.size(), 3u);
  EXPECT_EQ(e->transform()->Find("Entity2Stone")->gameObject()->layer(), LayerManager::Entity2Stone);
  hit.SetTrigger(true);
  hit.SetTrigger(true);
  hit.SetTrigger(false);
  EXPECT_TRUE(hit.GetTrigger());
  hit.SetBodyScale(2.0f);
  hit.SetBodyScale(1.5f);
  EXPECT_FLOAT_EQ(hit.m_CapsuleCollider->radius(), 1.5f);  // 0.5 x 3
  hit.SetFlyOne("Entity2Stone", true);
  EXPECT_FALSE(hit.m_ChildsCapsuleCollider["Entity2Stone"]->enabled());
}

}  // namespace
