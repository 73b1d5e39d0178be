// The heroes' active skills in the arena, continued: the vanishing strikes, the spin, a forced cancel,
// and an uninstall at each step of every active skill's use (after which the hero is as before and
// nothing of the skill fires).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/battle/skill/HeroActiveTestFixture.h"

namespace {

using hero_active_test::Active;
using hero_active_test::Actives;
using hero_active_test::HeroActiveTest;

// The second argument limits the strikes to three, so two of the five enemies are spared. Without
// enemies there is no strike and time keeps its full speed.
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
    // The strikes are told apart by their x, so three different values mean three different
    // enemies.
    std::set<float> struck;
    for (const auto& s : shots) struck.insert(s.at.x);
    EXPECT_EQ(struck.size(), c.strikes) << "each a different enemy";
    EXPECT_EQ(State(hero), before) << "shown, heard, able to attack, at full speed";
    hero->RemoveSkill(9800100);
    for (EntityBase* e : enemies) Registry()->Remove(e);
  }
}

// The fifth value is the interval between pulses. At 0.5 s over three seconds, both ends included,
// that makes 7; a cancel at 1.2 s leaves those at 0, 0.5 and 1.0 s. An interval of 0 is reported
// and gives a single pulse.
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
    // Runs a second past the uncancelled length, so a pulse left over from a cancelled spin would
    // still be counted.
    RunTo(t0 + 4.0f);
    EXPECT_EQ(ShotIds(), std::vector<int32_t>(c.pulses, 9110101));
    EXPECT_EQ(State(hero), before);
    hero->RemoveSkill(9800100);
  }
}

// The event that ends the spin at once must leave this use alone: the state is still changed after
// it, and only the end at two seconds restores it.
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
    // The cuts fall right after the tap, twice in the middle and just before the end, so that each
    // skill is interrupted with different parts of its use still pending.
    for (float fraction : {0.0f, 0.3f, 0.6f, 0.95f}) {
      SCOPED_TRACE(std::to_string(a.effect) + " at " + std::to_string(fraction));
      shots.clear();
      EntityHero* hero = HeroWith(a);
      // Enemies are there so that skills needing a target have something to fire at.
      std::vector<EntityBase*> enemies = Enemies(3);
      const std::string before = State(hero);
      const float t0 = Now();
      Tap(hero);
      // The waves skill is excepted: it need not report itself in use after the tap.
      EXPECT_TRUE(Using(hero) || a.effect == 9110011);
      // The extra frame lets even fraction 0 run one step of the use; 0.3 of a 2 s use stops at
      // about 0.617 s.
      RunTo(t0 + fraction * a.length + 1.0f / 60.0f);
      hero->RemoveSkill(9800100);
      EXPECT_EQ(State(hero), before);
      // Shots fired before the cut are legitimate, so only the number added after it counts. The
      // wait goes three seconds past the natural end to catch late timers.
      const size_t fired = shots.size();
      RunTo(t0 + a.length + 3.0f);
      EXPECT_EQ(shots.size(), fired) << "nothing fires after the uninstall";
      EXPECT_EQ(State(hero), before);
      // The battle is shared by all the rounds; enemies left in the registry would be targets in
      // the next one.
      for (EntityBase* e : enemies) Registry()->Remove(e);
    }
  }
}

}  // namespace
