/*
 * Follows a blow through the target's defences, from the hit struct to the damage that is left.
 * GetHitStruct builds the request and GetHurt applies misses, blocks, crits and reductions, while
 * shields, immune charges, the head shot roll and a fire tick are called on the entity data
 * directly. Damage is negative throughout, so a reduction moves it towards zero. Chance is
 * scripted: Rolls must be called before the code that draws, and the values are used up in the
 * order of the draws.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "src/battle/entity/BattleLogic.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

class DamageIntakeTest : public EntityTest {
 protected:
  // The float draws in the order they are asked for; 0.5 once they run out.
  void Rolls(std::vector<float> values) {
    // A new call replaces the queue, so values left over from an earlier row cannot leak into the
    // next. The script ignores the range it is asked for and hands out the value as written.
    rolls.assign(values.begin(), values.end());
    GameLogic::ScriptedFloat = [this](float, float) {
      if (rolls.empty()) return 0.5f;
      const float v = rolls.front();
      rolls.pop_front();
      return v;
    };
  }
  std::deque<float> rolls;
};

TEST_F(DamageIntakeTest, GetHurtTable) {
  // Reductions take the count first, then the percent: the trap row is 20 - 5 = 15, half of it
  // 7.5, giving 8. The body row is floored at 1 after 30 - 50 and still deals 1 after the halving.
  // With a source, the third draw decides the super crit and the fourth the ordinary crit; a draw
  // must lie below the chance, so 0.05 fails a chance of 5 %. A plain crit doubles 10 to 20, and
  // the super crit's 20000 adds 200 % to make 30.
  struct Case {
    const char* name;
    HitSourceType cause;
    int64_t before;
    std::vector<std::pair<const char*, int64_t>> target, source;  // attribute keys and values
    bool withSource;
    std::vector<float> rolls;
    int64_t real;
    HitType type;
  } cases[] = {
      {"1 damage through 95 % bullet reduction", HitSourceType::eBullet, -10, {{"BulletReduce%", 9500}}, {}, false, {}, -1,
       HitType::Normal},
      {"the body-hit floor holds under the percent", HitSourceType::eBody, -30,
       {{"BodyHittedReduce", 50}, {"BodyHittedReduce%", 5000}}, {}, false, {}, -1, HitType::Normal},
      {"5 % of hits land: a draw under 0.05", HitSourceType::eBullet, -10, {{"MissRate%", 9000}}, {{"HitRate%", -10000}},
       true, {0.04f}, -10, HitType::Normal},
      {"5 % of hits land: 0.05 misses", HitSourceType::eBullet, -10, {{"MissRate%", 9000}}, {{"HitRate%", -10000}}, true,
       {0.05f}, 0, HitType::Miss},
      {"blocked", HitSourceType::eBody, -10, {{"BlockRate%", 5000}}, {}, false, {0.4f}, 0, HitType::Block},
      {"a super crit ignores crit defence", HitSourceType::eBullet, -10, {{"CritDefRate%", 10000}},
       {{"CritSuperRate%", 5000}, {"CritSuperValue%", 20000}}, true, {0.5f, 0.0f, 0.4f}, -30, HitType::Crit},
      {"crit 20 % against crit defence 30 % never lands", HitSourceType::eBullet, -10, {{"CritDefRate%", 3000}},
       {{"CritRate%", 2000}}, true, {0.5f, 0.0f, 0.5f, 0.0f}, -10, HitType::Normal},
      {"a crit lands", HitSourceType::eBody, -10, {}, {{"CritRate%", 5000}}, true, {0.5f, 0.0f, 0.5f, 0.1f}, -20,
       HitType::Crit},
      {"traps: the count floor and the percent", HitSourceType::eTrap, -20,
       {{"TrapHittedReduce", 5}, {"TrapHittedReduce%", 5000}}, {}, false, {}, -8, HitType::Normal},
      {"buff ticks pass unchanged", HitSourceType::eBuff, -7, {{"DamageResist%", 5000}}, {}, false, {}, -7,
       HitType::Normal},
      {"damage resist", HitSourceType::eBody, -10, {{"DamageResist%", 5000}}, {}, false, {}, -5, HitType::Normal},
      {"the instant kill's amount saturates", HitSourceType::eSkill, -9223372036854775807, {}, {}, false, {}, INT32_MIN,
       HitType::Normal},
  };
  for (const Case& c : cases) {
    EntityBase* target = Bare(1000, 1000);
    EntityBase* source = Bare(1000, 1000);
    for (const auto& [key, value] : c.target) ASSERT_TRUE(target->m_EntityData->ExcuteAttributes(key, value)) << key;
    for (const auto& [key, value] : c.source) ASSERT_TRUE(source->m_EntityData->ExcuteAttributes(key, value)) << key;
    int misses = 0;
    target->OnMiss += [&misses] { ++misses; };
    Rolls(c.rolls);
    HitStruct hs = BattleLogic::GetHitStruct(c.withSource ? source : nullptr, c.before, HitType::Normal, nullptr, c.cause,
                                           EElementType::eNone, 0, 0);
    const HitStruct out = target->m_EntityData->GetHurt(hs);
    EXPECT_EQ(out.real_hit, c.real) << c.name;
    EXPECT_EQ(out.type, c.type) << c.name;
    // OnMiss belongs to misses: a blocked hit also deals 0 but must not raise it.
    EXPECT_EQ(misses, c.type == HitType::Miss ? 1 : 0) << c.name;
  }
}

TEST_F(DamageIntakeTest, FireTickThroughTheResist) {
  EntityBase* target = Bare(100, 100);
  auto* rec = target->AddController<RecordingCtrl>();
  target->m_EntityData->ExcuteAttributes("Att_Fire_Resist", 3);
  target->m_EntityData->ExcuteAttributes("Att_Fire_Resist%", 5000);
  target->m_EntityData->ExcuteBuffs(nullptr, 7, "Att_Fire", -9.2f);
  ASSERT_EQ(rec->hits.size(), 1u);
  // The half is dropped here, unlike in the trap row of the table above, where 7.5 becomes 8.
  EXPECT_EQ(rec->hits[0].before_hit, -3);  // ceil -10, (3 - 10) x 0.5 = -3.5, truncated
  EXPECT_EQ(rec->hits[0].element, EElementType::eFire);
  EXPECT_EQ(rec->hits[0].buffid, 7);
  EXPECT_EQ(target->m_EntityData->CurrentHP, 97);
}

TEST_F(DamageIntakeTest, NewestShieldBreaksFirst) {
  struct Case {
    // Damage dealt, the part that gets past both shields, and what is left of the older shield of
    // 30. With -60 the newer one takes 50 and the older one 10, leaving 20; with -50 the newer one
    // is emptied exactly, which already counts as broken.
    int64_t damage, through, older;
    std::vector<std::string> broken;
  } cases[] = {
      {-60, 0, 20, {"KillBossShield"}},
      {-50, 0, 30, {"KillBossShield"}},
      {-100, -20, 0, {"KillBossShield", "Attribute"}},
  };
  for (const Case& c : cases) {
    EntityBase* e = Bare(100, 100);
    EntityData& d = *e->m_EntityData;
    std::vector<std::string> broken;
    e->OnHpShieldBreak += [&broken](const std::string& name) { broken.push_back(name); };
    d.ExcuteAttributes("AddShieldValue", 30);
    // This turns the attribute into the "Attribute" shield. It has to come before the boss shield
    // is added, since the order of adding decides which one is the newest.
    d.ResetAttributeHpShield();
    d.UpdateHpShieldValue(50, "KillBossShield");
    EXPECT_NE(FindByName("Effect/Battle/Shield"), nullptr);
    int64_t v = c.damage;
    // The amount is passed by reference and comes back as the damage still to be dealt.
    d.GetHpShieldHitted(v);
    EXPECT_EQ(v, c.through) << c.damage;
    EXPECT_EQ(d.GetHpShieldValue("Attribute"), c.older) << c.damage;
    EXPECT_EQ(broken, c.broken) << c.damage;
  }
}

TEST_F(DamageIntakeTest, ChargesAndTheHeadShotRoll) {
  EntityBase* e = Bare(100, 100);
  EntityData& d = *e->m_EntityData;
  std::vector<int64_t> shown;
  e->OnImmuneShield += [&shown](int64_t count) { shown.push_back(count); };
  d.AddImmuneShieldCount(2);
  EXPECT_TRUE(d.GetCanImmuneHit());
  EXPECT_TRUE(d.GetCanImmuneHit());
  EXPECT_FALSE(d.GetCanImmuneHit());
  d.ResetImmuneShieldCount();
  EXPECT_EQ(d.ImmuneShieldCurrentCount, 2);
  // One report for the adding, one for each of the two charges spent and one for the refill. The
  // third, failed request spends nothing and reports nothing.
  EXPECT_EQ(shown, (std::vector<int64_t>{2, 1, 0, 2}));
  d.AddSureMissCount(1);
  EXPECT_TRUE(d.GetCanSureMiss());
  EXPECT_FALSE(d.GetCanSureMiss());

  EntityHero* hero = BareHero(100, 100);
  // The chance sits on the hero, while the target is the one that asks for the roll.
  hero->m_EntityData->ExcuteAttributes("HeadShot%", 5000);
  EntityBase* boss = Bare(100, 100, EntityType::Boss);
  // A draw of 0 would win at 50 %, so the false result comes from the target being a boss.
  Rolls({0.0f});
  EXPECT_FALSE(boss->m_EntityData->GetHeadShot());
  EntityBase* soldier = Bare(100, 100);
  // 0.2 wins and 0.9 would lose, so a second true result shows that the target keeps its first
  // answer and does not draw again.
  Rolls({0.2f, 0.9f});
  EXPECT_TRUE(soldier->m_EntityData->GetHeadShot());
  EXPECT_TRUE(soldier->m_EntityData->GetHeadShot());  // rolled once
}

}  // namespace
