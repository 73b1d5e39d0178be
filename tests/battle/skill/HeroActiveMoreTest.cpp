// The heroes' active skills in the arena, continued: the meteors' kinds, the marks, the block's pulses,
// and the pets a use shows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/battle/skill/HeroActiveTestFixture.h"

namespace {

using hero_active_test::HeroActiveTest;
using hero_active_test::HeroPetsTest;

// The second argument is the chance in percent of a special kind: 0 gives 9110040 alone, 100 gives
// one of the other four, and 150 is reported and then behaves like 100.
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
    // Opened before the skill is installed, because the range report is expected before the first
    // tap.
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
      // The draw may leave one of the four kinds out, so each kind seen is looked up in the set
      // instead of comparing the two sets.
      for (int32_t k : kinds) EXPECT_EQ(c.kinds.count(k), 1u) << k;
    }
    // An attack of 999 makes the rounding visible: 1.5 x 999 is 1498.5, while 1000 would give a
    // whole number either way.
    for (int64_t attack : slopeAttacks) EXPECT_EQ(attack, 1499) << "ceil(1.5 x 999)";
    EXPECT_FALSE(Using(hero));
    hero->RemoveSkill(9800100);
    for (EntityBase* e : enemies) Registry()->Remove(e);
  }
}

// With no target there is nothing to mark, yet the use must still reach the step that gives attack
// and joystick back.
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

// The pulses come 0.5, 1.5 and 2.5 s after the tap. Each keeps the block rate up, and the last
// one's hold ends at 3.0 s, which the checks at 2.9 and 3.1 s enclose.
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
  // ExpectTimes measures from the first shot, so the delay between the tap and that shot needs its
  // own check.
  EXPECT_NEAR(ShotTimes(9110070)[0] - t0, 0.5f, 2.0f / 60.0f);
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
    // Three frames are 0.05 s, longer than the lifeTime of 0.02 s, so each use is over before the
    // next tap.
    Frames(3);
    ASSERT_TRUE(Shown(hero).empty()) << "hidden after lifeTime";
  }
  // Checked before the lookups below, since operator[] would add a missing count to the map.
  EXPECT_EQ(counts.size(), 3u);
  // Weights 50, 30 and 20 of 100 give 500, 300 and 200 of 1000 uses; 60 is nearly four standard
  // deviations of the widest of them.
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
  // Half of the new base attack 2000 is 1000. Had the first use's 500 stayed on, the pets would
  // stand at base + 1500.
  for (EntityBabyBase* pet : Pets(hero)) EXPECT_EQ(pet->m_EntityData->attribute.AttackValue.Value, base + 1000);
  hero->RemoveSkill(9800100);

  engine::LogCapture log;
  // No entry is usable: x and 2 lack a weight and 3 has weight 0. The use still runs its 0.05 s,
  // only without a pet.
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
