// The heroes' active skills in the arena, continued: the vanishing strikes, the spin, a forced cancel,
// an uninstall at each step of every active skill's use (after which the hero is as before and nothing
// of the skill fires) and the pets a use shows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/battle/skill/HeroActiveTestFixture.h"

namespace {

using hero_active_test::Active;
using hero_active_test::Actives;
using hero_active_test::HeroActiveTest;
using hero_active_test::HeroPetsTest;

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
