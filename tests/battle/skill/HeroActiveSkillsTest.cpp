// The heroes' active skills in the arena: scripted uses with their timelines, and an uninstall at each
// step of every active skill's use, after which the hero is as before and nothing of the skill fires.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "tests/battle/skill/HeroSkillTestSupport.h"

namespace {

// Each active skill with the arguments of its row (own row, or the skill row for 9110101, 9110111 and
// 9110121) and the length of one use.
struct Active {
  int32_t effect;
  const char* own;
  const char* skill;
  float length;
};

const std::vector<Active>& Actives() {
  static const std::vector<Active> all = {
      {9110011, "9110011;4;20", "", 2.0f},         {9110021, "70;30", "", 3.5f},
      {9110031, "2;30;20", "", 2.0f},              {9110041, "150;20", "", 4.0f},
      {9110051, "1;2;5", "", 1.2f},                {9110061, "2;20;30;20", "", 2.0f},
      {9110071, "0.5;2.5;1.5;100", "", 3.0f},      {9110081, "0.5;3;50", "", 1.25f},
      {9110091, "9110091;30;2", "", 2.0f},         {9110101, "", "9110101;3;1.5;0.5;0.5;30;1", 3.0f},
      {9110111, "", "2,50;3,30;6,20;2;0.5;0", 2.0f}, {9110121, "", "2;20;20;20;10", 2.0f},
  };
  return all;
}

class HeroActiveTest : public HeroSkillTest {
 protected:
  // The hero holding skill 9800100 whose effect is the given class with these arguments.
  EntityHero* HeroWith(int32_t effect, const std::string& own, const std::string& skill, int64_t attack = 1000) {
    Table({"9800100|0|1||" + std::to_string(effect) + "|||0|" + skill + "|"},
         {std::to_string(effect) + "|active|||0|" + own + "|"});
    return Hero(9800100, attack);
  }
  EntityHero* HeroWith(const Active& a) { return HeroWith(a.effect, a.own, a.skill); }
  static bool Using(EntityHero* hero) {
    auto it = hero->skillsList.find(9800100);
    if (it == hero->skillsList.end() || it->second->Effects().empty()) return false;
    auto* skill = dynamic_cast<SkillAloneHero*>(it->second->Effects().front().get());
    return skill != nullptr && skill->IsUsingSkill();
  }
  static float AttackSpeed(EntityBase* e) { return e->m_EntityData->attribute.AttackSpeed.Value; }
  static int64_t AttackModify(EntityBase* e) { return e->m_EntityData->attribute.AttackModify.ValueLong(); }
  std::vector<float> ShotTimes(int32_t id) const {
    std::vector<float> out;
    for (const auto& s : shots)
      if (s.id == id) out.push_back(s.time);
    return out;
  }
  static void ExpectTimes(const std::vector<float>& times, const std::vector<float>& expected) {
    ASSERT_EQ(times.size(), expected.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[0], expected[i], 1.5f / 60.0f) << i;
  }
};

TEST_F(HeroActiveTest, WavesLeaveFromTheStartAndOneStepEndsThem) {
  struct Case {
    const char* args;
    float stepAt;  // a joystick step then (0: none)
    std::vector<float> waves;
  };
  for (const Case& c : {Case{"9110011;4;20", 0.0f, {0.0f, 0.5f, 1.0f, 1.5f}}, Case{"9110011;4;20", 0.7f, {0.0f, 0.5f}},
                        Case{"9110011;0;20", 0.0f, {}}}) {
    SCOPED_TRACE(c.args);
    shots.clear();
    EntityHero* hero = HeroWith(9110011, c.args, "");
    const engine::Vector3 from = hero->position();
    const int64_t plain = AttackModify(hero);
    const float t0 = Now();
    Tap(hero);
    EXPECT_NE(AttackModify(hero), plain) << "the bonus comes with the use, waves or not";
    // Turned and carried off (not a step of its own): the waves keep the start.
    hero->m_AttackCtrl.SetRotate(90.0f);
    hero->transform()->SetPosition({3.0f, 0.0f, 3.0f});
    if (c.stepAt > 0.0f) {
      RunTo(t0 + c.stepAt);
      hero->SetPositionBy({0.3f, 0.0f, 0.0f});
      EXPECT_EQ(AttackModify(hero), plain) << "one step ends the use";
    }
    RunTo(t0 + 2.5f);
    ExpectTimes(ShotTimes(9110011), c.waves);
    for (const auto& s : shots) {
      EXPECT_NEAR(s.yaw, 270.0f, 1e-3f);
      EXPECT_NEAR(s.at.x, from.x, 1e-3f);
    }
    if (c.stepAt == 0.0f) {
      EXPECT_NE(AttackModify(hero), plain) << "all waves gone: the bonus waits for the end of the animation";
      hero->OnSkillActionEnd.Invoke();
    }
    EXPECT_EQ(AttackModify(hero), plain);
    hero->RemoveSkill(9800100);
  }
}

TEST_F(HeroActiveTest, AttackSpeedAndSevenHealsOverThreeAndAHalfSeconds) {
  EntityHero* hero = HeroWith(9110021, "70;30", "");
  const float plain = AttackSpeed(hero);
  const float t0 = Now();
  Tap(hero);
  RunTo(t0 + 3.4f);
  EXPECT_GT(AttackSpeed(hero), plain);
  EXPECT_EQ(Heals(), (std::vector<int64_t>(7, 100))) << "base attack 1000 x 70 / 700";
  RunTo(t0 + 3.6f);
  EXPECT_FLOAT_EQ(AttackSpeed(hero), plain);
  EXPECT_EQ(Heals().size(), 7u);
}

TEST_F(HeroActiveTest, UndyingWithoutEnergyGainThenAHealAtTheEnd) {
  EntityHero* hero = HeroWith(9110031, "2;30;20", "");
  const float t0 = Now();
  Tap(hero);
  RunTo(t0 + 0.5f);
  hero->m_EntityData->ChangeHP(nullptr, -5000);
  EXPECT_EQ(hero->m_EntityData->CurrentHP, 1) << "a fatal blow leaves 1 HP";
  hero->ChangeMP(50);
  EXPECT_FLOAT_EQ(hero->m_EntityData->CurrentMP, 0.0f) << "no energy during the use";
  EXPECT_TRUE(Heals().empty());
  RunTo(t0 + 2.2f);
  EXPECT_EQ(Heals(), (std::vector<int64_t>{200}));
  EXPECT_FALSE(hero->m_EntityData->mUnDead);
  EXPECT_TRUE(hero->IsMpChargeable);
}

TEST_F(HeroActiveTest, WolfFormPairIsChosenAtTheStartAndACancelTakesItBackAtOnce) {
  struct Case {
    int64_t hp;
    bool upper;
  };
  for (const Case& c : {Case{501, true}, Case{500, false}}) {
    SCOPED_TRACE(c.hp);
    EntityHero* hero = HeroWith(9110121, "", "2;20;20;20;10");
    const std::string before = State(hero);
    hero->m_EntityData->CurrentHP = c.hp;
    const float t0 = Now();
    Tap(hero);
    RunTo(t0 + 0.1f);
    const auto& a = hero->m_EntityData->attribute;
    EXPECT_EQ(a.CritRate.Value > 0.0f, c.upper);
    EXPECT_EQ(a.Damage_Resistance.Value > 0.0f, !c.upper);
    hero->m_EntityData->CurrentHP = 100;
    RunTo(t0 + 1.0f);
    EXPECT_EQ(a.CritRate.Value > 0.0f, c.upper) << "falling below half keeps the pair";
    hero->OnForceCancelSkill.Invoke();
    EXPECT_EQ(State(hero), before);
    RunTo(t0 + 3.0f);
    EXPECT_EQ(State(hero), before) << "the end does not run again";
    hero->RemoveSkill(9800100);
  }
}

TEST_F(HeroActiveTest, MeteorKindsFollowTheChance) {
  struct Case {
    const char* chance;
    std::set<int32_t> kinds;
  };
  for (const Case& c : {Case{"0", {9110040}}, Case{"100", {9110041, 9110042, 9110043, 9110044}},
                        Case{"150", {9110041, 9110042, 9110043, 9110044}}}) {
    SCOPED_TRACE(c.chance);
    shots.clear();
    slopeAttacks.clear();
    engine::LogCapture log;
    EntityHero* hero = HeroWith(9110041, std::string("150;") + c.chance, "", 999);
    EXPECT_EQ(log.Contains("is outside 0..100"), std::string(c.chance) == "150");
    std::vector<EntityBase*> enemies = Enemies(5);
    const float t0 = Now();
    Tap(hero);
    RunTo(t0 + 4.2f);
    EXPECT_EQ(shots.size(), 40u) << "eight volleys on five enemies";
    const std::vector<int32_t> ids = ShotIds();
    const std::set<int32_t> kinds(ids.begin(), ids.end());
    if (c.kinds.size() == 1) {
      EXPECT_EQ(kinds, c.kinds);
    } else {
      for (int32_t k : kinds) EXPECT_EQ(c.kinds.count(k), 1u) << k;
    }
    for (int64_t attack : slopeAttacks) EXPECT_EQ(attack, 1499) << "ceil(1.5 x 999)";
    EXPECT_FALSE(Using(hero));
    hero->RemoveSkill(9800100);
    for (EntityBase* e : enemies) Registry()->Remove(e);
  }
}

TEST_F(HeroActiveTest, MarksWithoutEnemiesStillGiveTheHeroBackAfterTheCast) {
  EntityHero* hero = HeroWith(9110051, "1;2;5", "");
  const float t0 = Now();
  Tap(hero);
  EXPECT_FALSE(hero->m_AttackCtrl.CanAttack());
  EXPECT_FALSE(MoveJoyHeard());
  RunTo(t0 + 1.1f);
  EXPECT_TRUE(hero->m_AttackCtrl.CanAttack());
  EXPECT_TRUE(MoveJoyHeard());
  RunTo(t0 + 2.0f);
  EXPECT_TRUE(shots.empty());
}

TEST_F(HeroActiveTest, BlockOfTwoAndAHalfSecondsPulsesThreeTimes) {
  EntityHero* hero = HeroWith(9110071, "0.5;2.5;1.5;100", "");
  const float t0 = Now();
  Tap(hero);
  EXPECT_FALSE(MoveJoyHeard()) << "the cast holds the hero";
  RunTo(t0 + 0.6f);
  EXPECT_TRUE(MoveJoyHeard());
  EXPECT_GT(hero->m_EntityData->attribute.BlockRate.Value, 0.0f);
  RunTo(t0 + 2.9f);
  EXPECT_GT(hero->m_EntityData->attribute.BlockRate.Value, 0.0f);
  RunTo(t0 + 3.1f);
  EXPECT_FLOAT_EQ(hero->m_EntityData->attribute.BlockRate.Value, 0.0f) << "half a second after the last pulse";
  RunTo(t0 + 6.0f);
  ExpectTimes(ShotTimes(9110070), {0.0f, 1.0f, 2.0f});
  EXPECT_NEAR(ShotTimes(9110070)[0] - t0, 0.5f, 2.0f / 60.0f);
}

TEST_F(HeroActiveTest, VanishingStrikesHitThreeOfFiveInSlowMotion) {
  struct Case {
    int enemies;
    size_t strikes;
  };
  for (const Case& c : {Case{5, 3}, Case{0, 0}}) {
    SCOPED_TRACE(c.enemies);
    shots.clear();
    EntityHero* hero = HeroWith(9110081, "0.5;3;50", "");
    std::vector<EntityBase*> enemies = Enemies(c.enemies);
    const std::string before = State(hero);
    const float t0 = Now();
    Tap(hero);
    RunTo(t0 + 0.55f);
    EXPECT_FLOAT_EQ(GameLogic::bBulletTime, c.strikes > 0 ? 0.75f : 1.0f);
    RunTo(t0 + 2.0f);
    EXPECT_EQ(shots.size(), c.strikes);
    std::set<float> struck;
    for (const auto& s : shots) struck.insert(s.at.x);
    EXPECT_EQ(struck.size(), c.strikes) << "each a different enemy";
    EXPECT_EQ(State(hero), before) << "shown, heard, able to attack, at full speed";
    hero->RemoveSkill(9800100);
    for (EntityBase* e : enemies) Registry()->Remove(e);
  }
}

TEST_F(HeroActiveTest, SpinPulsesAtItsRhythmAndACancelDropsTheRest) {
  struct Case {
    const char* args;
    float cancelAt;
    size_t pulses;
    bool report;
  };
  for (const Case& c : {Case{"9110101;3;1.5;0.5;0.5;30;1", 0.0f, 7, false}, Case{"9110101;3;1.5;0.5;0.5;30;1", 1.2f, 3, false},
                        Case{"9110101;3;1.5;0.5;0;30;1", 0.0f, 1, true}}) {
    SCOPED_TRACE(std::string(c.args) + " cancel " + std::to_string(c.cancelAt));
    shots.clear();
    engine::LogCapture log;
    EntityHero* hero = HeroWith(9110101, "", c.args);
    EXPECT_EQ(log.Contains("is not above 0: one pulse"), c.report);
    const std::string before = State(hero);
    const float t0 = Now();
    Tap(hero);
    EXPECT_GT(hero->m_EntityData->attribute.MoveSpeed.ValuePercent(), 0);
    EXPECT_FALSE(hero->m_AttackCtrl.CanRotate());
    if (c.cancelAt > 0.0f) {
      RunTo(t0 + c.cancelAt);
      hero->OnForceCancelSkill.Invoke();
      EXPECT_EQ(State(hero), before) << "taken back at once";
    }
    RunTo(t0 + 4.0f);
    EXPECT_EQ(ShotIds(), std::vector<int32_t>(c.pulses, 9110101));
    EXPECT_EQ(State(hero), before);
    hero->RemoveSkill(9800100);
  }
}

TEST_F(HeroActiveTest, OtherSkillsRunThroughAForcedCancel) {
  EntityHero* hero = HeroWith(9110061, "2;20;30;20", "");
  const std::string before = State(hero);
  const float t0 = Now();
  Tap(hero);
  hero->OnForceCancelSkill.Invoke();
  EXPECT_NE(State(hero), before);
  EXPECT_FALSE(hero->IsMpChargeable);
  RunTo(t0 + 2.1f);
  EXPECT_EQ(State(hero), before);
}

// Cut off by an uninstall at each step of its use, every active skill leaves the hero as it found it
// and fires nothing afterwards.
TEST_F(HeroActiveTest, UninstallAtEveryStepOfEveryUseTakesItAllBack) {
  for (const Active& a : Actives()) {
    for (float fraction : {0.0f, 0.3f, 0.6f, 0.95f}) {
      SCOPED_TRACE(std::to_string(a.effect) + " at " + std::to_string(fraction));
      shots.clear();
      EntityHero* hero = HeroWith(a);
      std::vector<EntityBase*> enemies = Enemies(3);
      const std::string before = State(hero);
      const float t0 = Now();
      Tap(hero);
      EXPECT_TRUE(Using(hero) || a.effect == 9110011);
      RunTo(t0 + fraction * a.length + 1.0f / 60.0f);
      hero->RemoveSkill(9800100);
      EXPECT_EQ(State(hero), before);
      const size_t fired = shots.size();
      RunTo(t0 + a.length + 3.0f);
      EXPECT_EQ(shots.size(), fired) << "nothing fires after the uninstall";
      EXPECT_EQ(State(hero), before);
      for (EntityBase* e : enemies) Registry()->Remove(e);
    }
  }
}

}  // namespace

namespace {

class HeroPetsTest : public HeroActiveTest {
 protected:
  std::vector<EntityBabyBase*> Pets(EntityHero* hero) {
    std::vector<EntityBabyBase*> out;
    hero->m_EntityData->ForEachBaby([&out](EntityBabyBase* pet) { out.push_back(pet); });
    return out;
  }
  std::vector<int32_t> Shown(EntityHero* hero) {
    std::vector<int32_t> out;
    for (EntityBabyBase* pet : Pets(hero))
      if (pet->gameObject()->activeSelf()) out.push_back(pet->ClassID);
    return out;
  }
};

TEST_F(HeroPetsTest, TheWeightedCountOfPetsOverAThousandUses) {
  EntityHero* hero = HeroWith(9110111, "", "2,50;3,30;6,20;0.02;0.5;0");
  ASSERT_EQ(Pets(hero).size(), 6u);
  std::map<size_t, int> counts;
  for (int use = 0; use < 1000; ++use) {
    Tap(hero);
    const std::vector<int32_t> shown = Shown(hero);
    ++counts[shown.size()];
    if (shown.size() == 2) { EXPECT_EQ(shown, (std::vector<int32_t>{2013, 2013})) << "creation order without eleRatio"; }
    Frames(3);
    ASSERT_TRUE(Shown(hero).empty()) << "hidden after lifeTime";
  }
  EXPECT_EQ(counts.size(), 3u);
  EXPECT_NEAR(counts[2], 500, 60);
  EXPECT_NEAR(counts[3], 300, 60);
  EXPECT_NEAR(counts[6], 200, 60);
}

TEST_F(HeroPetsTest, EachUseReplacesThePetsBonusAndNoCountShowsNoPet) {
  EntityHero* hero = HeroWith(9110111, "", "6,1;x;7;0.05;0.5;0");
  const int64_t base = Pets(hero).front()->m_EntityData->attribute.AttackValue.Value;
  Tap(hero);
  Frames(5);
  hero->m_EntityData->ExcuteAttributes("Attack", 1000);  // base attack 2000
  Tap(hero);
  Frames(5);
  for (EntityBabyBase* pet : Pets(hero)) EXPECT_EQ(pet->m_EntityData->attribute.AttackValue.Value, base + 1000);
  hero->RemoveSkill(9800100);

  engine::LogCapture log;
  hero = HeroWith(9110111, "", "x;2;3,0;0.05;0.5;0");
  EXPECT_TRUE(log.Contains("has no pet count and weight"));
  const float t0 = Now();
  Tap(hero);
  EXPECT_TRUE(Shown(hero).empty());
  EXPECT_TRUE(Using(hero));
  RunTo(t0 + 0.1f);
  EXPECT_FALSE(Using(hero));
}

}  // namespace
