// The effects that reward clean rooms and kills, hold a bonus while a condition lasts, protect the hero,
// weigh on the run, recharge the hero's MP and give elements.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/skill/SkillAlonePartBase.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Hero.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"

namespace {

class SkillConditionEffectsTest : public SkillEffectsTest {
 protected:
  // In hundredths of a per cent: a reward of "Attack% + 5" reads as 500.
  static int64_t AttackPercent(EntityBase* e) { return e->m_EntityData->attribute.AttackValue.ValuePercent(); }
  // An element that is not in the list counts as 0, so never given and fully taken back look the
  // same.
  static int32_t ElementCount(EntityBase* e, EElementType element) {
    for (const auto& [type, data] : e->m_EntityData->mBuffAttrList)
      if (type == element) return data.count;
    return 0;
  }
};

// A room is judged when its door opens. "ccc" with a count of 2 gives 500, 1000, 1000, as the
// third clean room is past the count. In "chc" the hit costs only its own room, and the third is
// rewarded again. Without a count all six rooms pay.
TEST_F(SkillConditionEffectsTest, CleanRoomsAreRewardedUpToTheirCount) {
  struct Case {
    std::string s;
    std::string rooms;  // per room: c clean, h a hit that gets through, s a hit the HP shields take whole
    std::vector<int64_t> rewards;  // Attack% after each door, in hundredths of a per cent above the start
  };
  const std::vector<Case> cases = {
      {"ClearReward:Attack% + 5;Count + 2", "ccc", {500, 1000, 1000}},
      {"Count + 5;ClearReward:Attack% + 5", "chc", {500, 500, 1000}},
      {"ClearReward:Attack% + 5", "cccccc", {500, 1000, 1500, 2000, 2500, 3000}},
      {"ClearReward:Attack% + 5;Count + 3", "sh", {500, 500}},
  };
  for (const Case& c : cases) {
    Define({{1100, c.s, ""}});
    EntityBase* e = Hittable(Fighter<entity_test::TestHero>(1));
    EntityBase* foe = Fighter(11, {3, 0, 0});
    const int64_t base = AttackPercent(e);
    Grant(e, 0);
    std::vector<int64_t> got;
    for (char room : c.rooms) {
      // A shield of 10 against a hit of 10 leaves the HP alone, so the room stays clean. It is
      // used up by that hit, so the next one in "sh" gets through.
      if (room == 's') e->m_EntityData->UpdateHpShieldValue(10, "Test");  // exactly what the hit takes
      if (room != 'c') BattleLogic::SendHit_Body(e, foe, -10);
      OpenDoor();
      got.push_back(AttackPercent(e) - base);
    }
    EXPECT_EQ(got, c.rewards) << c.s << " / " << c.rooms;
    e->UnInstallAllSkills();
    // Compared with the last reading and not with the start: the uninstall ends further rewards
    // but does not take back those already earned.
    EXPECT_EQ(AttackPercent(e) - base, got.back()) << "rewards given stay";
  }
}

// The limit is checked before a reward is given and does not cut it short. The totals before each
// kill are 0, 3, 6 and 9, all under 10, so the fourth kill still pays in full and brings 12. From
// then on nothing is added.
TEST_F(SkillConditionEffectsTest, KillRewardsStopOnceTheyReachTheLimit) {
  Define({{1101, "KillReward:Attack + 3;Limit + 10", ""}});
  EntityBase* e = Fighter();
  EntityBase* dead = Fighter(11, {2, 0, 0});
  const int64_t base = e->m_EntityData->attribute.AttackValue.ValueCount();
  Grant(e, 0);
  std::vector<int64_t> gains;
  for (int kill = 0; kill < 6; ++kill) {
    const int64_t before = e->m_EntityData->attribute.AttackValue.ValueCount();
    e->OnMonsterDeadAction(dead);
    gains.push_back(e->m_EntityData->attribute.AttackValue.ValueCount() - before);
  }
  EXPECT_EQ(gains, (std::vector<int64_t>{3, 3, 3, 3, 0, 0})) << "the last reward passes the limit";
  EXPECT_EQ(e->m_EntityData->attribute.AttackValue.ValueCount() - base, 12);
}

TEST_F(SkillConditionEffectsTest, OneBonusAtATimeWhileItsConditionHolds) {
  Define({{3002, "0.3;3000", ""}, {3003, "2000", ""}});
  EntityBase* e = Fighter();
  auto speed = [e] { return e->m_EntityData->attribute.AttackSpeed.mValuePercent; };
  const int64_t base = speed();
  SkillBase* low = Grant(e, 0);
  // The limit of 0.3 is inclusive: 300 HP still holds the bonus and 350 loses it. Going 250, 200,
  // 300 must stay at 3000, since a change of HP within the range may not add the bonus again.
  const std::vector<std::pair<int64_t, int64_t>> hp = {{400, 0}, {250, 3000}, {200, 3000}, {300, 3000}, {350, 0}, {100, 3000}};
  for (const auto& [at, bonus] : hp) {
    SetHP(e, at);
    EXPECT_EQ(speed() - base, bonus) << at << " HP";
  }
  // Removed at 100 HP, with the bonus in force, so the uninstall itself has to take it back.
  low->Uninstall();
  EXPECT_EQ(speed(), base);

  auto resist = [e] { return e->m_EntityData->attribute.Damage_Resistance.mValuePercent; };
  const int64_t still = resist();
  SkillBase* stand = Grant(e, 1);
  EXPECT_EQ(resist(), still) << "standing at install gives nothing until a first stop";
  auto* effect = SkillEffectsTest::EffectOf(stand);
  e->OnMoveEvent(true);
  EXPECT_EQ(resist(), still);
  // Stopping twice in a row must give 2000 and not 4000.
  e->OnMoveEvent(false);
  e->OnMoveEvent(false);
  EXPECT_EQ(resist() - still, 2000);
  e->OnMoveEvent(true);
  EXPECT_EQ(resist(), still);
  // Puts the bonus back on, so that the uninstall below has something to take away.
  e->OnMoveEvent(false);
  ASSERT_NE(effect, nullptr);
  stand->Uninstall();
  EXPECT_EQ(resist(), still) << "removed while standing";
  // One more stop after the removal shows that the effect no longer listens to the hero's moves.
  e->OnMoveEvent(false);
  EXPECT_EQ(resist(), still);
}

// "Attack% + 30" reads as 3000 and lasts through room 3. Entering room 4 makes the effect
// uninstall itself while the skill is still held, so the attributes have two possible places to be
// taken back and must go only once.
TEST_F(SkillConditionEffectsTest, AttributesUntilARoom) {
  Define({{3001, "3", "", "Attack% + 30"}});
  EntityBase* e = Fighter();
  const int64_t base = AttackPercent(e);
  SkillBase* skill = Grant(e, 0);
  EXPECT_EQ(AttackPercent(e) - base, 3000);
  EnterRoom(2);
  EnterRoom(3);
  EXPECT_EQ(AttackPercent(e) - base, 3000) << "room 3 is still within";
  EnterRoom(4);
  EXPECT_EQ(AttackPercent(e), base);
  EXPECT_FALSE(SkillEffectsTest::EffectOf(skill)->Installed());
  // Taking them off a second time here would leave the attack 3000 below the start.
  skill->Uninstall();
  EXPECT_EQ(AttackPercent(e), base) << "the later uninstall does not take them twice";
}

// MaxMP 100 over 10 s is 10 MP in the 60 frames of each run. The margin of 0.2 allows for one
// frame more or less, which is 10 / 60 = 0.17 MP.
TEST_F(SkillConditionEffectsTest, MpRechargesWithPlayTime) {
  struct Case {
    const char* name;
    std::string e;
    bool chargeable;
    bool paused;
    float gained;
    const char* report;
  };
  const std::vector<Case> cases = {
      {"a full bar in 10 s: 10 MP a second", "10", true, false, 10.0f, nullptr},
      {"nothing while paused", "10", true, true, 0.0f, nullptr},
      {"nothing while charging is off", "10", false, false, 0.0f, nullptr},
      {"a time of 0 recharges nothing", "0", true, false, 0.0f, "SkillAlone9000000:SkillID:9700000 time 0 is not above 0"},
      {"a negative time recharges nothing", "-5", true, false, 0.0f, "is not above 0"},
  };
  for (const Case& c : cases) {
    Define({{9000000, "", c.e}});
    auto* hero = Fighter<entity_test::TestHero>(1);
    hero->IsMpChargeable = c.chargeable;
    hero->m_EntityData->MaxMP = 100;
    hero->m_EntityData->CurrentMP = 0;
    // Capturing starts before the grant, because a bad time is reported during it and looked for
    // right after.
    engine::LogCapture log;
    SkillBase* skill = Grant(hero, 0);
    if (c.report != nullptr) {
      EXPECT_TRUE(log.Contains(c.report)) << c.name << ": " << log.Text();
    }
    if (c.paused) GameLogic::SetPause(true);
    Frames(60);
    // The pause ends before the removal, so the second run of frames has play time passing and its
    // check means something for the paused case too.
    if (c.paused) GameLogic::SetPause(false);
    EXPECT_NEAR(hero->m_EntityData->CurrentMP, c.gained, 0.2f) << c.name;
    skill->Uninstall();
    Frames(60);
    EXPECT_NEAR(hero->m_EntityData->CurrentMP, c.gained, 0.2f) << c.name << ": nothing after the removal";
  }
}

TEST_F(SkillConditionEffectsTest, UndyingHeroKeepsOneHPAndIsHealed) {
  Define({{6968, "", ""}});
  auto* hero = Fighter<entity_test::TestHero>(1);
  std::vector<int64_t> seen;
  // Added before the grant and kept to the end, so it sees each HP value in order, including a
  // change made inside another.
  hero->OnChangeHPAction.Add([&](int64_t hp, int64_t, float, int64_t, int64_t) { seen.push_back(hp); });
  SkillBase* skill = Grant(hero, 0);
  // 5000 damage against 1000 HP would kill outright. The effect holds the hero at 1, then the heal
  // of 1000 runs into the maximum, so both values come out of this single call.
  hero->m_EntityData->ChangeHP(nullptr, -5000);
  EXPECT_EQ(seen, (std::vector<int64_t>{1, 1000})) << "1 HP left, then healed by max HP inside that change";
  EXPECT_EQ(HP(hero), 1000);
  skill->Uninstall();
  EXPECT_FALSE(hero->m_EntityData->mUnDead);
  // The same damage after the removal must kill, and the HP stops at 0 and not at -4000.
  hero->m_EntityData->ChangeHP(nullptr, -5000);
  EXPECT_EQ(HP(hero), 0);
}

TEST_F(SkillConditionEffectsTest, HeroAndRunChangesComeAndGo) {
  Define({{1103, "SameHitTime + 1000;SameHitReduce + 3000", ""}, {1103, "SameHitReduce + 3000", ""},
          {1106, "EnemyHpMax% + 20;EnemyDamageValue% + 10", ""}, {1110, "1017", ""}});
  auto* hero = Fighter<entity_test::TestHero>(1);
  SkillBase* reduce = Grant(hero, 0);
  // The map goes from the reduction to how long it lasts: key 3000, and 1000 from the row becomes
  // 1.0 s.
  ASSERT_EQ(hero->SameDamageReduceDuration.count(3000), 1u);
  EXPECT_FLOAT_EQ(hero->SameDamageReduceDuration.at(3000), 1.0f);
  reduce->Uninstall();
  EXPECT_TRUE(hero->SameDamageReduceDuration.empty());
  SkillBase* odd = Grant(hero, 1);
  ASSERT_EQ(hero->SameDamageReduceDuration.count(0), 1u) << "other than two arguments: 0 for 0 s";
  EXPECT_FLOAT_EQ(hero->SameDamageReduceDuration.at(0), 0.0f);
  odd->Uninstall();

  BattleModuleData* run = BattleLinks::Get().BattleData();
  // The run's data does not belong to the hero, so the test compares with the value found here.
  // The 20 per cent of the row arrives as a fraction, 0.2.
  const float hp = run->EnemyHpMaxPercent();
  SkillBase* stronger = Grant(hero, 2);
  EXPECT_NEAR(run->EnemyHpMaxPercent() - hp, 0.2f, 1e-5f);
  stronger->Uninstall();
  EXPECT_NEAR(run->EnemyHpMaxPercent(), hp, 1e-5f);

  // The recorder sits on the hero, as the buff for a kill goes to the killer. Two kills give two
  // buffs, and the third, after the uninstall, must give none.
  RecordingCtrl* rec = hero->AddController<RecordingCtrl>();
  EntityBase* dead = Fighter(11, {2, 0, 0});
  SkillBase* perKill = Grant(hero, 3);
  hero->OnKillAction(dead, {});
  hero->OnKillAction(dead, {});
  perKill->Uninstall();
  hero->OnKillAction(dead, {});
  ASSERT_EQ(rec->buffs.size(), 2u);
  EXPECT_EQ(rec->buffs[0].buffId, 1017);
  EXPECT_EQ(rec->buffs[0].entity, nullptr) << "no source";
}

TEST_F(SkillConditionEffectsTest, ElementsStackAsSources) {
  // The rows stand in the same order as the elements below, because one index picks both.
  Define({{9001, "", ""}, {9002, "", ""}, {9003, "", ""}, {9004, "", ""}});
  EntityBase* e = Fighter();
  const std::vector<EElementType> elements = {EElementType::eFire, EElementType::eThunder, EElementType::eIce,
                                              EElementType::ePoison};
  for (size_t i = 0; i < elements.size(); ++i) {
    SkillBase* first = Grant(e, i);
    SkillBase* second = Grant(e, i);
    EXPECT_EQ(ElementCount(e, elements[i]), 2) << i;
    first->Uninstall();
    EXPECT_EQ(ElementCount(e, elements[i]), 1) << i << ": one source left keeps it";
    second->Uninstall();
    EXPECT_EQ(ElementCount(e, elements[i]), 0) << i;
  }
}

TEST_F(SkillConditionEffectsTest, HeroPartBodiesTakeTheCurrentHerosId) {
  Define({{6969, "CallID + 1;Time + 5000;Weight + 20", ""}});
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  // The part's ID must follow the saved hero: 1003 gives 10030, although the row itself names
  // CallID 1. The hero is therefore chosen before the grant.
  save->mHero()->CurrentHeroID = 1003;
  auto* hero = Fighter<entity_test::TestHero>(1);
  SkillBase* skill = Grant(hero, 0);
  auto* part = SkillEffectsTest::EffectOf<SkillAlonePartBase>(skill);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->PartID(), 10030);
  // The weight of 20 comes from the row and is the only entry, so the total must fall to 0 with
  // the uninstall.
  EXPECT_EQ(hero->m_EntityData->mCallWeight.GetAllWeight(), 20);
  skill->Uninstall();
  EXPECT_EQ(hero->m_EntityData->mCallWeight.GetAllWeight(), 0);
}

}  // namespace
