/*
 * Checks how a living entity's data answers damage, healing, death, revival and attribute changes.
 * Each test builds entities with Make, which hooks a Trace to their events and adds a controller
 * that records battle actions. The test then calls ChangeHP or ExcuteAttributes and compares the
 * entity's numbers with what the trace and the recorder caught. The newest entity's records are at
 * the back of both lists. Some tests also set shared state, such as the time scale, the healing
 * ban or the run's HP bonus.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/drop/DropRegistration.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/run/RegisterRun.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "src/core/Updater.h"
#include "src/tables/models/MapGoods.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

// An entity whose events are written down as they come.
struct Trace {
  std::vector<std::string> lines;
  // The -1 marks that no change event has come yet, since 0 is a real HP value.
  int64_t lastCurrent = -1, lastCounted = 0, lastOverflow = 0;
  int changes = 0;
};

// Fixture that makes entities and keeps one trace and one recorder for each, in the order they
// were made.
class EntityDataTest : public EntityTest {
 protected:
  // An entity with maxHP and hp, hero or not, of a type; no table row (reported, the empty set).
  EntityBase* Make(int64_t maxHP, int64_t hp, bool self = false, EntityType type = EntityType::Soldier,
                   int64_t healOnWillDead = 0) {
    // The type counts only for entities that are not heroes.
    EntityBase* e = self ? BareHero(maxHP, hp) : Bare(maxHP, hp, type);
    Trace* t = &traces.emplace_back();
    // A heal amount other than 0 plays the part of a skill that saves its owner: it sets CurrentHP
    // directly, inside the event and before death is decided.
    e->OnWillDead += [t, e, healOnWillDead] {
      t->lines.push_back("will dead");
      if (healOnWillDead) e->m_EntityData->CurrentHP = healOnWillDead;
    };
    auto* rec = e->AddController<RecordingCtrl>();
    recorders.push_back(rec);
    e->OnChangeHPAction += [t](int64_t current, int64_t, float, int64_t counted, int64_t overflow) {
      t->lastCurrent = current;
      t->lastCounted = counted;
      t->lastOverflow = overflow;
      ++t->changes;
    };
    return e;
  }
  Trace& TraceOf(size_t i) { return traces[i]; }
  // A deque, because the event handlers keep pointers to its elements. Adding to the back leaves
  // them in place, where a growing vector would move them.
  std::deque<Trace> traces;
  std::vector<RecordingCtrl*> recorders;
};

TEST_F(EntityDataTest, ChangeHPClampsAndReportsOverflow) {
  // Damage counts only what was there to lose: -30 on 20 counts -20. A heal counts in full, and
  // the part that did not fit is the overflow: 90 + 30 - 100 = 20. For the huge heal, 50 +
  // INT64_MAX is first held at INT64_MAX and the maximum is then taken off, which gives INT64_MAX
  // - 100.
  struct Case {
    const char* name;
    int64_t max, hp, change;
    EntityType type;
    int64_t hpAfter, counted, overflow;
  } cases[] = {
      {"-30 on 20", 100, 20, -30, EntityType::Soldier, 0, -20, 0},
      {"+30 on 90 of 100", 100, 90, 30, EntityType::Soldier, 100, 30, 20},
      {"a pet ignores changes", 100, 50, -30, EntityType::Baby, 50, 0, 0},
      {"the instant kill cannot overflow", 100, 50, -9223372036854775807, EntityType::Soldier, 0, -50, 0},
      {"the most negative amount cannot overflow", 100, 50, INT64_MIN, EntityType::Soldier, 0, -50, 0},
      {"a huge heal cannot overflow", 100, 50, INT64_MAX, EntityType::Soldier, 100, INT64_MAX, INT64_MAX - 100},
  };
  for (const Case& c : cases) {
    EntityBase* e = Make(c.max, c.hp, false, c.type);
    const Trace& t = traces.back();
    EXPECT_EQ(e->m_EntityData->ChangeHP(nullptr, c.change), c.counted) << c.name;
    EXPECT_EQ(e->m_EntityData->CurrentHP, c.hpAfter) << c.name;
    EXPECT_EQ(t.lastOverflow, c.overflow) << c.name;
    EXPECT_EQ(t.changes, 1) << c.name;  // a pet still raises the change event
  }
}

TEST_F(EntityDataTest, DeathRunsTheDeadCommandsOnce) {
  EntityBase* e = Make(100, 20);
  e->m_EntityData->ChangeHP(nullptr, -30);
  EXPECT_EQ(traces.back().lines, (std::vector<std::string>{"will dead"}));
  EXPECT_EQ(recorders.back()->actions, (std::vector<EBattleAction>{EBattleAction::EBattle_Action_Dead_Before,
                                                                   EBattleAction::EBattle_Action_Dead}));
  // A skill that heals in OnWillDead saves the entity.
  EntityBase* saved = Make(100, 20, false, EntityType::Soldier, 5);
  // The heal to 5 in the event has to be seen before the dead commands run, so the recorder stays
  // empty.
  saved->m_EntityData->ChangeHP(nullptr, -30);
  EXPECT_EQ(saved->m_EntityData->CurrentHP, 5);
  EXPECT_EQ(traces.back().lines, (std::vector<std::string>{"will dead"}));
  EXPECT_TRUE(recorders.back()->actions.empty());
}

TEST_F(EntityDataTest, HeroSafetyRules) {
  // Overkill is the damage beyond the HP left, as a share of the maximum of 1000: -350 on 100
  // leaves 250, or 25 %, and -500 leaves 400, or 40 %.
  struct Case {
    const char* name;
    int64_t hp, damage;
    bool undead;
    int32_t roll;  // the d100 of the free recovery (below the Logic threshold succeeds)
    int64_t minHP, maxHP;
  } cases[] = {
      {"overkill 25 %, roll succeeds", 100, -350, false, 0, 1, 49},
      {"overkill 25 %, roll fails", 100, -350, false, 99, 0, 0},
      {"overkill 40 % never recovers", 100, -500, false, 0, 0, 0},
      {"undead stays at 1", 100, -100000, true, 99, 1, 1},
  };
  for (const Case& c : cases) {
    EntityBase* e = Make(1000, c.hp, true);
    e->m_EntityData->mUnDead = c.undead;
    // Only the d100 gets the scripted roll. Any other draw gives its minimum, so the HP recovered
    // does not vary from run to run.
    GameLogic::ScriptedRange = [&](int32_t min, int32_t max) { return min == 0 && max == 100 ? c.roll : min; };
    e->m_EntityData->ChangeHP(nullptr, c.damage);
    EXPECT_GE(e->m_EntityData->CurrentHP, c.minHP) << c.name;
    EXPECT_LE(e->m_EntityData->CurrentHP, c.maxHP) << c.name;
    if (!c.undead) {
      // The free recovery is used up by rolling for it, whether the roll succeeds or not. At 40 %
      // there is no roll, so it is still there.
      EXPECT_EQ(e->m_EntityData->mDeadRecover, c.damage == -500 ? 1 : 0) << c.name;
    }
  }
}

TEST_F(EntityDataTest, HealBanAndHealEffects) {
  EntityBase* hero = Make(100, 50, true);
  ForbidHealing(true);
  // The ban stops healing only; the damage after it goes through and takes 50 to 30.
  EXPECT_EQ(hero->m_EntityData->ChangeHP(nullptr, 20), 0);
  EXPECT_EQ(hero->m_EntityData->ChangeHP(nullptr, -20), -20);
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 30);
  EXPECT_EQ(FindByName("Effect/Battle/Heal"), nullptr);
  ForbidHealing(false);
  hero->m_EntityData->ChangeHP(nullptr, 20);
  EXPECT_NE(FindByName("Effect/Battle/Heal"), nullptr);  // Fx 3100010
  // The list covers the whole test, so a single entry also shows that the banned heal and the
  // damage made no sound.
  EXPECT_EQ(sound.played, (std::vector<int32_t>{5000006}));
}

TEST_F(EntityDataTest, ReviveRestoresOnceAndNeverAboveMaximum) {
  // The HP restored is the fixed amount plus a share of the maximum, 100 + 1000 x 0.2 = 300, held
  // between 1 and the maximum.
  struct Case {
    const char* name;
    int64_t rebornHP, rebornPercent, max, hpAfter;
  } cases[] = {
      {"100 + 20 % of 1000", 100, 2000, 1000, 300},
      {"worth nothing still restores 1, spending one revive", 0, 0, 1000, 1},
      {"worth more than the maximum", 5000, 0, 1000, 1000},
  };
  for (const Case& c : cases) {
    EntityBase* e = Make(c.max, 10);
    e->m_EntityData->ExcuteAttributes("RebornCount", 2);
    e->m_EntityData->ExcuteAttributes("RebornHP", c.rebornHP);
    e->m_EntityData->ExcuteAttributes("RebornHP%", c.rebornPercent);
    // More than the 10 HP left, so it kills and sets off the revival within the same call.
    e->m_EntityData->ChangeHP(nullptr, -100);
    EXPECT_EQ(e->m_EntityData->CurrentHP, c.hpAfter) << c.name;
    // One of the two revivals is left: a single death spends just one, even when the revival is
    // worth nothing.
    EXPECT_EQ(e->m_EntityData->attribute.RebornCount.Value, 1) << c.name;
    e->m_EntityData->DeInit();
  }
}

TEST_F(EntityDataTest, ReviveSlowMotionEndsOnTheEarlierScaleAndYieldsToPause) {
  EntityBase* e = Make(1000, 10);
  e->m_EntityData->ExcuteAttributes("RebornCount", 1);
  e->m_EntityData->ExcuteAttributes("RebornHP", 100);
  // A scale other than 1, so that the last check can tell going back to the earlier scale from
  // going back to normal speed.
  GameLogic::SetBulletTime(0.8f);
  e->m_EntityData->ChangeHP(nullptr, -100);
  Frames(2, 0.25f);
  GameLogic::SetPause(true);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);  // a pause wins over the slow motion
  GameLogic::SetPause(false);
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(GameLogic::bBulletTime, 0.8f);
  // The scale is shared by the whole game, so it is put back for the tests that follow.
  GameLogic::SetBulletTime(1.0f);
}

TEST_F(EntityDataTest, MaximumHPChangesKeepHPInRange) {
  // A monster under +50 % room HP: a row of 1000 starts at 1500, and raising the maximum by 100
  // (150 scaled) grows HP by 150, not past the maximum.
  BattleLogic::RunData()->enemyHpMaxPercent = 0.5f;
  EntityBase* e = Make(1000, 0);
  EXPECT_EQ(e->m_EntityData->MaxHP, 1500);
  // HP starts full, so that a rise of the maximum shows in both numbers.
  e->m_EntityData->CurrentHP = 1500;
  e->m_EntityData->ExcuteAttributes("HPMax", 100);
  // (1000 + 100) x 1.5 = 1650.
  EXPECT_EQ(e->m_EntityData->MaxHP, 1650);
  EXPECT_EQ(e->m_EntityData->CurrentHP, 1650);
  e->m_EntityData->ExcuteAttributes("HPMax", -2000);
  // (1100 - 2000) x 1.5 would be below zero. The maximum is held at 1, and current HP comes down
  // with it.
  EXPECT_EQ(e->m_EntityData->MaxHP, 1);
  EXPECT_EQ(e->m_EntityData->CurrentHP, 1);
}

TEST_F(EntityDataTest, StandingStillResist) {
  EntityBase* e = Make(100, 100);
  EntityData& d = *e->m_EntityData;
  d.ExcuteAttributes("StaticReduce%", 2000);
  d.OnMoveEvent(false);
  d.OnMoveEvent(false);
  // The second stop in a row adds nothing: 0.2 and not 0.4. Moving takes the whole bonus away
  // again.
  EXPECT_FLOAT_EQ(d.attribute.Damage_Resistance.Value, 0.2f);
  d.OnMoveEvent(true);
  EXPECT_FLOAT_EQ(d.attribute.Damage_Resistance.Value, 0.0f);
  d.OnMoveEvent(false);
  d.ExcuteAttributes("StaticReduce%", 1000);
  d.OnMoveEvent(false);
  // The bonus grew to 30 % while standing still. The next stop event must end at 0.3 in total, not
  // put 0.3 on top of the earlier 0.2.
  EXPECT_FLOAT_EQ(d.attribute.Damage_Resistance.Value, 0.3f);
}

TEST_F(EntityDataTest, AttackNumbersAndHitBoost) {
  EntityBase* e = Make(100, 50);
  EntityData& d = *e->m_EntityData;
  d.ExcuteAttributes("Attack", 100);
  d.ExcuteAttributes("AttackValue%", 5000);
  // The extra attack is added before the percent: (100 + 20) x 1.5 = 180.
  EXPECT_EQ(d.GetAttackBase(20), 180);
  d.Modify_HP2Attack(1.0f);
  d.ExcuteAttributes("AttackModify%", 10000);
  EXPECT_EQ(d.GetAttack(0), 450);  // (1 + 1 x 0.5) x 2 x 150
  d.Modify_Hit2Boost(2, 10, 5);
  for (int i = 0; i < 3; ++i) d.ExcuteHitBoost(false);
  // Three calls give 2000, which is two steps of 10 %, so the third adds nothing. The call with
  // true then clears the boost from both speeds.
  EXPECT_EQ(d.attribute.AttackSpeed.mValuePercent, 2000);
  d.ExcuteHitBoost(true);
  EXPECT_EQ(d.attribute.AttackSpeed.mValuePercent, 0);
  EXPECT_EQ(d.attribute.MoveSpeed.mValuePercent, 0);
}

}  // namespace

namespace {

TEST_F(EntityDataTest, AttributeStringsReachALiveEntity) {
  // The registries and links have to be in place before the string is applied, because it goes
  // through them to reach the entity. As in the attribute set, 10 % is stored as 1000.
  Registries::Game().Fill({RegisterRun, RegisterDrop});
  InstallBattleLinks();
  EntityBase* e = Make(100, 100);
  MapGoods::GetAttribute(*e, "Attack% + 10");
  EXPECT_EQ(e->m_EntityData->attribute.AttackValue.mValuePercent, 1000);
}

}  // namespace
