/*
 * Checks the stat values and the attribute set built from them. A value combines a count with a
 * percent in ten-thousandths, so 1000 is 10 % and 10000 is 100 %. The set changes its values
 * through text keys passed to Excute, raises events for some of them and copies itself with
 * AttributeTo. The tests work on sets made on the spot; only the last one needs the shipped
 * tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/core/SdkManager.h"
#include "src/tables/EntityAttributeBase.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using Attr = EntityAttributeBase;

// The value is count x (10000 + percent) / 10000, cut toward zero: -7 x 1.5 = -10.5 gives -10. In
// the last case the product is held at INT64_MAX before the division, and the quotient of about
// 9.22e14 becomes 922337180385280 in single precision.
TEST(EntityAttributeValues, WholeNumberStatGoesThroughSinglePrecision) {
  struct Case {
    const char* name;
    int64_t count, percent, value;
  } cases[] = {
      {"plain", 120, 0, 120},
      {"ten percent more", 120, 1000, 132},
      {"a percent of nothing", 0, 1000, 0},
      {"truncated toward zero", -7, 5000, -10},
      {"above 2^24 loses precision", 100000001, 0, 100000000},
      {"a huge product saturates, never wraps", INT64_MAX / 2, 10000, 922337180385280},
  };
  for (const Case& c : cases) {
    Attr::ValueBase v(c.count, c.percent);
    EXPECT_EQ(v.Value, c.value) << c.name;
  }
}

TEST(EntityAttributeValues, OtherKinds) {
  Attr::ValueFloatBase hitRate(0, 10000);
  EXPECT_EQ(hitRate.ValueLong(), 10000);  // a percent-only fraction reads as its percent
  EXPECT_FLOAT_EQ(hitRate.Value, 1.0f);
  // Here the count is in ten-thousandths as well: 3000 is 0.3, and 50 % more makes it 0.45, or
  // 4500 as a whole number.
  Attr::ValueFloatBase counted(3000);
  counted.UpdateValuePercent(5000);
  EXPECT_FLOAT_EQ(counted.Value, 0.45f);
  EXPECT_EQ(counted.ValueLong(), 4500);

  // Times are counted in milliseconds and read in seconds: 3000 - 500 = 2500 reads as 2.5.
  Attr::ValueTime dizzy(3000);
  EXPECT_FLOAT_EQ(dizzy.Value, 3.0f);
  dizzy.UpdateValueCount(-500);
  EXPECT_FLOAT_EQ(dizzy.Value, 2.5f);

  // The range is given as 5 to 3. With the maximum raised it is 5 to 5, so every draw must be 5.
  Attr::ValueRange range(2, 5, 3);
  EXPECT_EQ(range.max, 5);  // the constructor raises max to min
  for (int i = 0; i < 20; ++i) EXPECT_EQ(range.Value(), 5);
  EXPECT_EQ(Attr::ValueRange().Value(), 0);

  // Both floats lie just outside the 64-bit range of about 9.22e18. A plain cast would be
  // undefined there, so ToLong holds them at the limits.
  EXPECT_EQ(Attr::ToLong(-9.3e18f), INT64_MIN);
  EXPECT_EQ(Attr::ToLong(9.3e18f), INT64_MAX);
}

TEST(EntityAttributeSet, KeysChangeTheirValues) {
  struct Step {
    const char* key;
    int64_t value;
  };
  // Kinds of value combine differently. AttackModify adds its percents up. Dodges multiply the
  // chance of being hit: 1 - 0.8 x 0.8 = 0.36, and taking one back leaves 0.2. The kill threshold
  // keeps the highest amount given, so neither 500 nor -1000 moves it from 0.1. The vampire result
  // is 1 % of 1000 HP plus 3, times 1.5: 19.5, cut to 19. The dizzy delay starts at 3 seconds, so
  // 1000 more makes 4.
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::function<float(const Attr&)> read;
    float expected;
  } cases[] = {
      {"AttackModify +20 % then -20 %", {{"AttackModify%", 2000}, {"AttackModify%", -2000}},
       [](const Attr& a) { return a.AttackModify.Value(); }, 1.0f},
      {"AttackModify +20 %", {{"AttackModify%", 2000}}, [](const Attr& a) { return a.AttackModify.Value(); }, 1.2f},
      {"two dodges of 20 %", {{"MissRate%", 2000}, {"MissRate%", 2000}}, [](const Attr& a) { return a.MissRate.Value; },
       0.36f},
      {"one dodge taken back", {{"MissRate%", 2000}, {"MissRate%", 2000}, {"MissRate%", -2000}},
       [](const Attr& a) { return a.MissRate.Value; }, 0.2f},
      {"removing an absent dodge", {{"MissRate%", -1000}}, [](const Attr& a) { return a.MissRate.Value; }, 0.0f},
      {"only the highest kill threshold", {{"KillMonsterLessHP%", 1000}, {"KillMonsterLessHP%", 500}, {"KillMonsterLessHP%", -1000}},
       [](const Attr& a) { return a.KillMonsterLessHP.Value; }, 0.1f},
      {"HPMax% of nothing", {{"HPMax%", 1000}}, [](const Attr& a) { return static_cast<float>(a.HPValue.Value); }, 0.0f},
      {"HPMax then HPMax%", {{"HPMax", 200}, {"HPMax%", 1000}},
       [](const Attr& a) { return static_cast<float>(a.HPValue.Value); }, 220.0f},
      {"vampire result", {{"HPMax", 1000}, {"HitVampire%", 100}, {"HitVampire", 3}, {"HitVampireAdd%", 5000}},
       [](const Attr& a) { return static_cast<float>(a.HitVampireResult); }, 19.0f},
      {"eject range", {{"ArrowEjectCount", 1}, {"ArrowEjectMin", 2}, {"ArrowEjectMax", 2}},
       [](const Attr& a) { return static_cast<float>(a.ArrowEject.Value()); }, 2.0f},
      {"a dizzy delay in seconds", {{"DizzyDelay", 1000}}, [](const Attr& a) { return a.Monster_DizzyDelay.Value; }, 4.0f},
  };
  for (const Case& c : cases) {
    // A new set for each case, so no step carries over. A known key returns true even when there
    // is nothing to take back.
    Attr a;
    for (const Step& s : c.steps) EXPECT_TRUE(a.Excute(s.key, s.value)) << c.name << " " << s.key;
    EXPECT_FLOAT_EQ(c.read(a), c.expected) << c.name;
  }
}

TEST(EntityAttributeSet, UnknownOrEmptyKeysChangeNothing) {
  Attr a;
  a.Excute("HPMax", 100);
  EXPECT_FALSE(a.Excute("Nonsense%", 5000));
  EXPECT_FALSE(a.Excute("", 5000));
  EXPECT_FALSE(a.Excute("hpmax", 5000));  // keys are exact
  EXPECT_TRUE(a.Excute("TrapHit%", 5000));
  EXPECT_EQ(a.HPValue.Value, 100);
  // The one-string form takes whole percents, so 10 is stored as 1000, while the form with two
  // arguments takes ten-thousandths directly.
  EXPECT_TRUE(a.Excute("Attack% + 10"));
  EXPECT_EQ(a.AttackValue.mValuePercent, 1000);
}

TEST(EntityAttributeSet, EventsCarryThePartsTheyPromise) {
  Attr a;
  std::vector<std::string> trace;
  a.OnHPUpdate = [&](int64_t before) { trace.push_back("hp " + std::to_string(before)); };
  a.OnAttackUpdate = [&](int64_t now) { trace.push_back("attack " + std::to_string(now)); };
  a.OnMoveSpeedUpdate = [&] { trace.push_back("speed"); };
  a.Shield_ValueAction = [&](int64_t change) { trace.push_back("shield " + std::to_string(change)); };
  a.Excute("HPMax", 100);
  a.Excute("HPMax%", 5000);
  a.Excute("Attack", 10);
  a.Excute("Attack%", 10000);
  a.Excute("MoveSpeed%", 100);
  a.Excute("AddShieldValue", 30);
  a.Excute("AddShieldValue", 20);
  // The HP event carries the value before the change, the attack event the new one (10 x 2 = 20),
  // and the shield event only the amount added. The plain Attack key raises no event here, so
  // there is one attack line and not two.
  EXPECT_EQ(trace, (std::vector<std::string>{"hp 0", "hp 100", "attack 20", "speed", "shield 30", "shield 20"}));
  EXPECT_EQ(a.Shield.Value, 50);
}

TEST(EntityAttributeSet, AttributeToCopiesByGroup) {
  Attr source;
  source.Excute("HPMax", 200);
  source.Excute("HPMax%", 5000);          // whole stat: the copy's count is 300, percent 0
  source.Excute("HPAdd", 10);
  source.Excute("HPAdd%", 5000);          // heal folded in: 15
  source.Excute("CritRate%", 1500);       // percent form
  source.Excute("DamageResist%", 2000);   // count form
  source.Excute("RebornHP%", 3000);
  source.Excute("MissRate%", 2000);
  source.Excute("AttackModify%", 1000);
  source.Excute("BulletForward", 2);      // not copied
  source.Excute("KillVampire", 7);
  source.Excute("MPAdd%", 400);

  // A new set with its own start values, so what is not copied still reads as its default below.
  Attr target;
  source.AttributeTo(target);
  EXPECT_EQ(target.HPValue.ValueCount(), 300);
  EXPECT_EQ(target.HPValue.ValuePercent(), 0);
  // 10 x 1.5 = 15. The 50 % itself is copied as well, in HPAddPercent.
  EXPECT_EQ(target.HPAdd.Value, 15);
  EXPECT_FLOAT_EQ(target.HPAddPercent.Value, 0.5f);
  EXPECT_FLOAT_EQ(target.CritRate.Value, 0.15f);
  EXPECT_EQ(target.CritRate.mValueCount, 0);
  EXPECT_FLOAT_EQ(target.Damage_Resistance.Value, 0.2f);
  EXPECT_EQ(target.Damage_Resistance.mValueCount, 2000);
  target.Excute("DamageResist%", 5000);  // a percent on the copy multiplies the copied count
  // 2000 x 1.5 = 3000, which reads as 0.3. Had the copy held a percent instead of a count, 20 %
  // and 50 % would have been added together.
  EXPECT_FLOAT_EQ(target.Damage_Resistance.Value, 0.3f);
  EXPECT_FLOAT_EQ(target.RebornHPPercent.Value, 0.3f);
  // This value starts at 10000, so the 1000 gained gives 11000.
  EXPECT_EQ(target.AttackModify.ValueLong(), 11000);
  // The start value of a new set; the 2 added to the source stays behind.
  EXPECT_EQ(target.Bullet_Forward.Value, 1);
  EXPECT_EQ(target.KillVampire.ValueCount(), 7);
  EXPECT_EQ(target.KillVampireResult, 7);
  EXPECT_FLOAT_EQ(target.MPAddPercent.Value, 0.04f);
  EXPECT_FLOAT_EQ(target.MissRate.Value, 0.2f);
  // A dodge gained in battle stays in the battle's set.
  target.Excute("MissRate%", 2000);
  EXPECT_FLOAT_EQ(source.MissRate.Value, 0.2f);
  // The copy has its own list of dodges. If the list were shared, the source would now hold two.
  EXPECT_EQ(source.MissRate.mList.size(), 1u);
}

TEST(EntityAttributeSet, RevivalsAreSpentOneByOne) {
  Attr a;
  a.Excute("RebornCount", 2);
  a.Reborn_Refresh_Count(1);
  // GetCanReborn is more than a question: each true answer uses up a revival. After the refresh
  // with 1, one of the two is left, so the second call fails.
  EXPECT_TRUE(a.GetCanReborn());
  EXPECT_FALSE(a.GetCanReborn());
}

TEST(EntityAttributeSet, BuiltFromACharacterStatRow) {
  // The tables must be loaded before a set is built from an id, since the constructor reads the
  // row.
  tables_test::LoadShippedTables();
  Attr slime(3001);
  EXPECT_EQ(slime.MoveSpeed.Value, 150);
  EXPECT_EQ(slime.HPValue.Value, 120);
  EXPECT_EQ(slime.RotateSpeed.Value, 360);
  EXPECT_EQ(slime.BodyHit.Value, 40);
  // A missing row is reported; the set keeps its start values.
  Attr missing(987654);
  EXPECT_EQ(missing.HPValue.Value, 0);
  EXPECT_EQ(missing.Bullet_Forward.Value, 1);
  EXPECT_FLOAT_EQ(missing.HitRate.Value, 1.0f);
}

}  // namespace
