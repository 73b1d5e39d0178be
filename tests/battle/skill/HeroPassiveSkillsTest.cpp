// The heroes' passive skills in the arena: on-hit boosts, the overheal shield, empowered attacks after a
// count or after moving, and soul bullets.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "tests/battle/skill/HeroSkillTestSupport.h"

namespace {

// Reads the two traces a charged passive leaves on the hero, the attack bonus and the effects at
// the hands, which have to appear and vanish together.
class HeroPassiveTest : public HeroSkillTest {
 protected:
  static int64_t AttackModify(EntityBase* e) { return e->m_EntityData->attribute.AttackModify.ValueLong(); }
  // Objects hung under a hand (the hero has no body: both hands are its root).
  static int32_t HandEffects(EntityBase* e, const std::string& name) {
    int32_t n = 0;
    for (int32_t i = 0; i < e->transform()->childCount(); ++i) {
      engine::GameObject* o = e->transform()->GetChild(i)->gameObject();
      // A part of the name is enough, and hidden objects do not count, so an effect that is merely
      // switched off reads as gone.
      if (o->name().find(name) != std::string::npos && o->activeSelf()) ++n;
    }
    return n;
  }
};

// Three plain attacks charge the fourth. The bonus is read before each attack event, because it
// has to be on when the attack leaves; the event then spends it and the count starts again, hence
// 4 and 8.
TEST_F(HeroPassiveTest, EveryFourthAttackIsEmpoweredAndAnUninstallTakesTheBonusOff) {
  Rows({"9800001|0|1||9010061|||0||"}, {"9010061|empowered|||0|3;100|"});
  EntityHero* hero = Hero(9800001);
  const int64_t plain = AttackModify(hero);
  std::vector<int> empowered;
  for (int attack = 1; attack <= 8; ++attack) {
    if (AttackModify(hero) != plain) empowered.push_back(attack);
    EXPECT_EQ(HandEffects(hero, "ZedorPassive"), AttackModify(hero) != plain ? 1 : 0) << attack;
    hero->Event_OnAttack.Invoke();
  }
  EXPECT_EQ(empowered, (std::vector<int>{4, 8}));
  EXPECT_EQ(AttackModify(hero), plain);
  // The eighth attack left the count at zero, so three more bring the bonus on without spending
  // it, and the uninstall meets it active.
  hero->Event_OnAttack.Invoke();
  hero->Event_OnAttack.Invoke();
  hero->Event_OnAttack.Invoke();
  ASSERT_NE(AttackModify(hero), plain) << "the next attack is empowered";
  hero->RemoveSkill(9800001);
  EXPECT_EQ(AttackModify(hero), plain) << "the bonus went with the skill";
  EXPECT_EQ(HandEffects(hero, "ZedorPassive"), 0);
}

TEST_F(HeroPassiveTest, MovingChargesAtOneAndAHalfSecondsOfCountedSteps) {
  Rows({"9800002|0|1||9010081|||0||"}, {"9010081|charge|||0|0.5;1;3;80|"});
  EntityHero* hero = Hero(9800002);
  const int64_t plain = AttackModify(hero);
  // Standing still, or steps too short to count, never charge.
  for (int i = 0; i < 200; ++i) {
    // The 200 frames last over three seconds, twice the time a charge takes, so only the length of
    // the steps can hold it back. The alternating sign keeps the hero in place.
    hero->SetPositionBy({i % 2 == 0 ? 0.04f : -0.04f, 0.0f, 0.0f});
    Frames(1);
  }
  EXPECT_EQ(AttackModify(hero), plain);
  // Steps of 0.2: each frame counts its own 1/60 s.
  int frames = 0;
  // The limit of 200 ends the loop if no charge comes; the frame count below then fails.
  while (AttackModify(hero) == plain && frames < 200) {
    Frames(1);
    hero->SetPositionBy({0.2f, 0.0f, 0.0f});
    ++frames;
  }
  // 90 frames of 1/60 s are 1.5 s, the three steps of 0.5 s from the row.
  EXPECT_EQ(frames, 90) << "3 steps of 0.5 s";
  // One effect for each hand, both found under the root.
  EXPECT_EQ(HandEffects(hero, "RidedPassive"), 2);
  // Charged: more walking adds nothing; the next attack spends it.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    hero->SetPositionBy({0.2f, 0.0f, 0.0f});
  }
  hero->Event_OnAttack.Invoke();
  EXPECT_EQ(AttackModify(hero), plain);
  EXPECT_EQ(HandEffects(hero, "RidedPassive"), 0);
  hero->Event_OnAttack.Invoke();
  EXPECT_EQ(AttackModify(hero), plain) << "an uncharged attack changes nothing";
  // Charged again, then uninstalled: bonus and hand effects go.
  for (int i = 0; i < 95; ++i) {
    Frames(1);
    hero->SetPositionBy({-0.2f, 0.0f, 0.0f});
  }
  ASSERT_NE(AttackModify(hero), plain);
  hero->RemoveSkill(9800002);
  EXPECT_EQ(AttackModify(hero), plain);
  EXPECT_EQ(HandEffects(hero, "RidedPassive"), 0);
}

// Half of the healing above full HP goes to the shield, and the cap is 200 % of the base attack.
TEST_F(HeroPassiveTest, OverhealFillsTheShieldUpToTwiceTheBaseAttack) {
  Rows({"9800003|0|1||9010021|||0||"}, {"9010021|overheal|||0|50;200|"});
  EntityHero* hero = Hero(9800003, 40, 1000);
  EntityData& data = *hero->m_EntityData;
  struct Case {
    int64_t hp, heal, shield;
  };
  // Base attack 40: the cap is 80.
  for (const Case& c : {Case{960, 100, 30}, Case{1000, 10, 35}, Case{500, 100, 35}, Case{990, 400, 80}}) {
    data.CurrentHP = c.hp;
    data.ChangeHP(nullptr, c.heal);
    EXPECT_EQ(data.GetHpShieldValue("Rodozo"), c.shield) << c.hp << " + " << c.heal;
  }
  hero->RemoveSkill(9800003);
  data.CurrentHP = 900;
  data.ChangeHP(nullptr, 500);
  EXPECT_EQ(data.GetHpShieldValue("Rodozo"), 80) << "no more filling; the shield keeps its value";
}

// The skill works through numbers in the hero's data: the row's 5, 3 and 4 become the stack limit,
// the attack speed and the move speed.
TEST_F(HeroPassiveTest, OnHitBoostIsSwitchedOffByTheUninstall) {
  Rows({"9800004|0|1||9010011|||0||"}, {"9010011|boost|||0|5;3;4|"});
  EntityHero* hero = Hero(9800004);
  EXPECT_EQ(hero->m_EntityData->mHit2BoostMaxStack, 5);
  EXPECT_EQ(hero->m_EntityData->mHit2AttackSpeed, 3);
  EXPECT_EQ(hero->m_EntityData->mHit2MoveSpeed, 4);
  hero->RemoveSkill(9800004);
  EXPECT_EQ(hero->m_EntityData->mHit2BoostMaxStack, 0);
  EXPECT_EQ(hero->m_EntityData->mHit2AttackSpeed, 0);
}

// The draw has to be strictly below the ratio: 0 never fires at ratio 0, 0.999 fires at ratio 1
// and 1.0 does not.
TEST_F(HeroPassiveTest, SoulBulletsFireBelowTheSummonRatio) {
  struct Case {
    const char* ratio;
    float draw;
    bool fires;
  };
  for (const Case& c : {Case{"0", 0.0f, false}, Case{"1", 0.999f, true}, Case{"1", 1.0f, false}, Case{"0.5", 0.49f, true}}) {
    SCOPED_TRACE(std::string(c.ratio) + " draw " + std::to_string(c.draw));
    shots.clear();
    Table({std::string("9800005|0|1||9010111|||0|") + c.ratio + ";1;0.5;0.1|"}, {"9010111|souls|||0||"});
    EntityHero* hero = Hero(9800005);
    // The hook is global and refers to this round's case, so it is cleared before the round ends.
    GameLogic::ScriptedFloat = [&c](float, float) { return c.draw; };
    hero->Event_OnAttack.Invoke();
    EXPECT_EQ(shots.size(), c.fires ? 1u : 0u);
    if (c.fires && !shots.empty()) {
      EXPECT_EQ(shots[0].id, 9010111);
      EXPECT_TRUE(shots[0].crit);
      EXPECT_FALSE(shots[0].clear || shots[0].effect);
    }
    hero->RemoveSkill(9800005);
    // The winning draw is still scripted here, so a shot can be missing only because the skill no
    // longer hears the attack.
    hero->Event_OnAttack.Invoke();
    EXPECT_EQ(shots.size(), c.fires ? 1u : 0u) << "nothing after the uninstall";
    GameLogic::ScriptedFloat = nullptr;
  }
}

}  // namespace
