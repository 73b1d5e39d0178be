// The heroes' active skills in the arena: scripted uses with their timelines (waves, heals, the undying
// form and the wolf form). HeroActiveUsesTest.cpp and HeroActiveMoreTest.cpp have the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/battle/skill/HeroActiveTestFixture.h"

namespace {

using hero_active_test::HeroActiveTest;

// The second argument is the number of waves, half a second apart from the tap on. A step at 0.7 s
// comes after the waves at 0 and 0.5 s and drops those at 1.0 and 1.5 s; a count of 0 fires none
// but still gives the bonus.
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
    // Both values are those of the moment of the tap, although the hero has since been turned to
    // 90 and moved to x 3.
    for (const auto& s : shots) {
      EXPECT_NEAR(s.yaw, 270.0f, 1e-3f);
      EXPECT_NEAR(s.at.x, from.x, 1e-3f);
    }
    if (c.stepAt == 0.0f) {
      EXPECT_NE(AttackModify(hero), plain) << "all waves gone: the bonus waits for the end of the animation";
      // The test raises the animation's end itself. After a step the bonus is already gone, so
      // that case skips this.
      hero->OnSkillActionEnd.Invoke();
    }
    EXPECT_EQ(AttackModify(hero), plain);
    hero->RemoveSkill(9800100);
  }
}

// The heal is 70 % of the attack split over seven: 700 / 7 = 100 each. All seven are in by 3.4 s,
// while the speed bonus lasts until 3.5 s, between the two checks.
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
  // The heal belongs to the end of the two seconds, so none may have come yet, not even with the
  // fatal blow.
  EXPECT_TRUE(Heals().empty());
  RunTo(t0 + 2.2f);
  EXPECT_EQ(Heals(), (std::vector<int64_t>{200}));
  EXPECT_FALSE(hero->m_EntityData->mUnDead);
  EXPECT_TRUE(hero->IsMpChargeable);
}

// Half of 1000 HP is the border, and exactly half counts as the lower side: 501 gives the critical
// pair, 500 the resistance pair.
TEST_F(HeroActiveTest, WolfFormPairIsChosenAtTheStartAndACancelTakesItBackAtOnce) {
  struct Case {
    int64_t hp;
    bool upper;
  };
  for (const Case& c : {Case{501, true}, Case{500, false}}) {
    SCOPED_TRACE(c.hp);
    EntityHero* hero = HeroWith(9110121, "", "2;20;20;20;10");
    // Taken before the HP is changed and compared again at 100 HP, so the snapshot must not depend
    // on the current HP.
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
    // The use would have ended by itself at 2 s. If that end still ran after the cancel, it would
    // take the bonuses off a second time and the state would differ.
    RunTo(t0 + 3.0f);
    EXPECT_EQ(State(hero), before) << "the end does not run again";
    hero->RemoveSkill(9800100);
  }
}

}  // namespace
