// The effects that give counted flags, fractions, ratios, weapons and masteries: what each install adds,
// what each removal takes back, and what stays.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "src/battle/skill/SkillMasteryBase.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/Registries.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"

namespace {

using Data = EntityData;

// Records the data it was made with.
class RecordingMastery : public SkillMasteryBase {
 public:
  // Static because the effect creates the mastery itself and the test never holds the instance;
  // the list is shared by all instances and has to be cleared between cases.
  static inline std::vector<std::string> made;

 protected:
  void OnInit() override { made.push_back(mData); }
};

// Each case installs the same skill twice on one entity and reads the flag after every removal.
// The count behind it goes 0, 2, 1, 1, 0, and the flag has to be on whenever the count is above 0.
TEST_F(SkillEffectsTest, CountedFlagsStayOnUntilTheirLastSourceIsGone) {
  struct Case {
    int32_t effect;
    std::function<bool(const Data&)> on;
  };
  const std::vector<Case> cases = {
      {1007, [](const Data& d) { return d.IsFlyStone() && d.m_Entity->bFlyStone; }},
      {1008, [](const Data& d) { return d.IsFlyWater() && d.m_Entity->bFlyWater; }},
      {1009, [](const Data& d) { return d.BulletThroughCount() > 0; }},
      {1040, [](const Data& d) { return d.GetBulletLine(); }},
      {1041, [](const Data& d) { return d.mBulletSputter > 0; }},
      {1054, [](const Data& d) { return d.TurnTableCount > 0; }},
      {1058, [](const Data& d) { return d.GetBulletScale(); }},
      {1061, [](const Data& d) { return d.GetOnlyDemon(); }},
      {1063, [](const Data& d) { return d.GetFrontShield(); }},
      {2001, [](const Data& d) { return d.GetMissHP(); }},
  };
  for (const Case& c : cases) {
    Define({{c.effect, "", ""}});
    EntityBase* e = Fighter();
    const Data& d = *e->m_EntityData;
    // A flag that is already on would make the later checks pass without the effect doing
    // anything, so the test stops here.
    ASSERT_FALSE(c.on(d)) << c.effect;
    SkillBase* first = Grant(e, 0);
    SkillBase* second = Grant(e, 0);
    EXPECT_TRUE(c.on(d)) << c.effect;
    first->Uninstall();
    EXPECT_TRUE(c.on(d)) << c.effect << ": two installs and one removal leave it on";
    // If this repeated removal counted again, the flag would go off while the second install is
    // still there.
    first->Uninstall();
    EXPECT_TRUE(c.on(d)) << c.effect << ": a second removal of the same install changes nothing";
    second->Uninstall();
    EXPECT_FALSE(c.on(d)) << c.effect;
  }
}

TEST_F(SkillEffectsTest, PassThroughKeepsTheFirstSourcesRatio) {
  // The three share one row of the effect's own, so only their skill arguments tell them apart.
  Define({{1021, "", ""}, {1021, "0.8", ""}, {1021, "0.3;0.4", ""}});
  EntityBase* e = Fighter();
  const Data& d = *e->m_EntityData;
  // This definition has no argument of its own, so 0.55 can only come from the install arguments.
  SkillBase* weapon = Grant(e, 0, {std::any(0.55f)});  // as a piercing weapon grants it
  EXPECT_FLOAT_EQ(d.mThroughRatio, 0.55f);
  SkillBase* other = Grant(e, 1);
  EXPECT_FLOAT_EQ(d.mThroughRatio, 0.55f) << "a later source only counts";
  EXPECT_EQ(d.mThroughEnemy, 2);
  // The source that set the ratio leaves first; the ratio is read again only once the count has
  // gone from 2 to 0, where it is back at 1.
  weapon->Uninstall();
  other->Uninstall();
  EXPECT_EQ(d.mThroughEnemy, 0);
  EXPECT_FLOAT_EQ(d.mThroughRatio, 1.0f);

  // Without install arguments the skill's single argument is the ratio; two arguments leave it at 1.
  SkillBase* own = Grant(e, 1);
  // With the count back at 0 this install is a first source again, so its own 0.8 is taken this
  // time.
  EXPECT_FLOAT_EQ(d.mThroughRatio, 0.8f);
  own->Uninstall();
  Grant(e, 2);
  EXPECT_FLOAT_EQ(d.mThroughRatio, 1.0f);
}

TEST_F(SkillEffectsTest, NumbersComeAndGoExactly) {
  struct Case {
    const char* name;
    skill_test::EffectDef def;
    // Returns double so that integer counts, basis points and fractions fit one table.
    std::function<double(const Data&)> read;
    double added;
  };
  const std::vector<Case> cases = {
      {"kill vampire basis points", {1010, "", "500"}, [](const Data& d) { return d.attribute.KillVampirePercent.mValuePercent; }, 500},
      {"hit vampire basis points", {1011, "", "300"}, [](const Data& d) { return d.attribute.HitVampirePercent.mValuePercent; }, 300},
      {"a word leaves the value 0", {1010, "", "x"}, [](const Data& d) { return d.attribute.KillVampirePercent.mValuePercent; }, 0},
      {"HP-loss attack ratio", {1006, "", "0.5"}, [](const Data& d) { return d.HP2AttackRatio(); }, 0.5},
      {"hit interval", {1053, "0.5", ""}, [](const Data& d) { return d.HittedInterval; }, 0.5},
      {"secondary bullets", {1028, "50", ""}, [](const Data& d) { return d.mHitCreate2; }, 1},
      {"after-hit bullet speed", {1059, "", "1.5;2"}, [](const Data& d) { return d.mBulletSpeedHittedTime; }, 2},
  };
  for (const Case& c : cases) {
    Define({c.def});
    EntityBase* e = Fighter();
    const Data& d = *e->m_EntityData;
    // The change is measured from the fighter's own starting value, so the cases hold whatever
    // that value is. The hit interval, for example, must rise by 0.5 and then return to what was
    // read here.
    const double before = c.read(d);
    SkillBase* skill = Grant(e, 0);
    EXPECT_NEAR(c.read(d) - before, c.added, 1e-6) << c.name;
    skill->Uninstall();
    EXPECT_NEAR(c.read(d), before, 1e-6) << c.name;
  }
}

// Unlike the counted flags, this zone keeps no count. It goes from 0.5 and 3 to 0.7 and 4 with the
// second install, then to the neutral 1 and 0 when the first is removed, although the second is
// still installed.
TEST_F(SkillEffectsTest, BulletSpeedZoneGoesOffAtAnyRemoval) {
  Define({{1031, "0.5;3", ""}, {1031, "0.7;4", ""}});
  EntityBase* e = Fighter();
  const Data& d = *e->m_EntityData;
  SkillBase* first = Grant(e, 0);
  Grant(e, 1);
  EXPECT_FLOAT_EQ(d.mBulletSpeed1Ratio, 0.7f) << "the latest install sets it";
  EXPECT_FLOAT_EQ(d.mBulletSpeed1Range, 4.0f);
  first->Uninstall();
  EXPECT_FLOAT_EQ(d.mBulletSpeed1Ratio, 1.0f);
  EXPECT_FLOAT_EQ(d.mBulletSpeed1Range, 0.0f);
}

TEST_F(SkillEffectsTest, WeaponChangesStayAfterTheirSkill) {
  // The weapon classes are registered before the first grant, as the effects below change the
  // entity's weapon.
  Registries::Game().Fill({RegisterWeapon});
  Define({{1024, "", ""}, {1025, "", ""}, {1026, "", ""}, {1020, "", ""}});
  EntityBase* e = Fighter();
  const std::vector<int32_t> weapons = {8001, 8002, 8003, 8004};
  // One entity goes through all four skills, so each change also replaces the weapon left by the
  // one before. The lists run in parallel: index 2 is effect 1026 and weapon 8003.
  for (size_t i = 0; i < weapons.size(); ++i) {
    // A new capture per skill, opened before the grant, so that errors from the install and from
    // the removal both count for this skill only.
    engine::LogCapture log;
    SkillBase* skill = Grant(e, i);
    ASSERT_NE(e->m_Weapon, nullptr);
    EXPECT_EQ(e->m_Weapon->BulletID, weapons[i]);
    skill->Uninstall();
    EXPECT_EQ(e->m_Weapon->BulletID, weapons[i]) << "the weapon stays until the next change";
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  }
}

TEST_F(SkillEffectsTest, MasteriesFromTheirTexts) {
  // From here on the name SkillMastery199 makes the recording class, which shows the data passed
  // on; 101 keeps its real class and is recognised by its log text instead.
  auto recording = SkillMasteryBase::Registry().Override<RecordingMastery>("SkillMastery199");
  struct Case {
    std::string s;
    bool created;  // SkillMastery101
    std::vector<std::string> recorded;  // SkillMastery199's data
    std::string report;
  };
  // Entries are split at ";", and a number, then ":" or "-", then the data make a valid one:
  // "199-long data" passes on "long data". A bad entry is reported with its index and does not
  // undo a good one before it, as the last case shows with 101.
  const std::vector<Case> cases = {
      {"101:x", true, {}, ""},
      {"199:x;199-long data", false, {"x", "long data"}, ""},
      {"101x", false, {}, "SkillAlone1069:SkillID:9700000 args[0]:101x is invalid."},
      {"abc", false, {}, "SkillAlone1069:SkillID:9700000 args[0]:abc is invalid."},
      {"101:x;ab:cd", true, {}, "SkillAlone1069:SkillID:9700000 args[1]:ab:cd is invalid."},
  };
  for (const Case& c : cases) {
    // Without this the "x" and "long data" of the second case would still be there in the third,
    // which expects nothing.
    RecordingMastery::made.clear();
    Define({{1069, c.s, ""}});
    EntityBase* e = Fighter();
    engine::LogCapture log;
    // The skill itself installs even when its text is invalid, so Grant returns it and the removal
    // is covered by the same log capture.
    Grant(e, 0)->Uninstall();
    EXPECT_EQ(log.Contains("武器精通"), c.created) << c.s;
    EXPECT_EQ(RecordingMastery::made, c.recorded) << c.s;
    if (!c.report.empty()) {
      EXPECT_TRUE(log.Contains(c.report)) << c.s << ": " << log.Text();
    } else {
      // The message that 101 logs is not an error, so the first case can expect both that text and
      // a count of 0.
      EXPECT_EQ(log.ErrorCount(), 0) << c.s << ": " << log.Text();
    }
  }
}

}  // namespace
