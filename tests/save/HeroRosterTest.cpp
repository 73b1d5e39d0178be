// The hero roster's rules: what a hero computes from the hero tables (HP and attack per level and
// rarity, skill levels and ids, level bonuses), the all-heroes bonus list, unlocking by fragments, the
// sorted hero list, and costs whose table rows are missing.
#include "engine/base/Log.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using HeroOne = LocalSave::HeroOne;

// Hero 1001 of the fixture: BaseHp 600, BaseAttack 100, HP + 30 and attack + 5 a level plus 40 and 8 a
// level per rarity, passive from level 5 and active from level 10, one more skill level every 4 levels;
// bonuses "All:Attack + 7" (20), "HPMax + 50" (40), "All:HPMax + 60" (60), "Attack + 80" (80).
class HeroRosterTest : public save_test::SaveRulesEnv {
 protected:
  // Builds an entry outside any roster. The level, cost and stat getters work from its fields and
  // the hero tables, so the tests using it check the arithmetic without a Start().
  static HeroOne Hero(int32_t id, int32_t level, int32_t rarity, bool unlocked = true) {
    HeroOne one;
    one.HeroID = id;
    one.Level = level;
    one.CurrentRarity = rarity;
    one.IsUnlock = unlocked;
    return one;
  }
};

// Reads the stored roster rather than the one in memory. All three table rows get an entry, locked
// ones included, and the start rarity differs by hero: 1002 begins at 2, the others at 1.
TEST_F(HeroRosterTest, AFirstStartUnlocksAndSelectsTheFirstHeroOnly) {
  Start();
  auto roster = FileAfterWriter<LocalSave::HeroData>("localhero.txt");
  EXPECT_TRUE(roster->IsFirstLoad);
  EXPECT_EQ(roster->CurrentHeroID, 1001);
  ASSERT_EQ(roster->heros.size(), 3u);
  const int32_t rarities[] = {1, 2, 1};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(roster->heros[i].Level, 1);
    EXPECT_EQ(roster->heros[i].CurrentRarity, rarities[i]);
    EXPECT_EQ(roster->heros[i].IsUnlock, i == 0);
  }
}

TEST_F(HeroRosterTest, ASavedCurrentHeroThePlayerDoesNotOwnGivesWayToTheFirstOwnedOne) {
  LocalSave& save = Start();
  // Written straight to the field, since the case needs a state that the load has to repair.
  save.mHero()->CurrentHeroID = 1002;  // locked
  save.mHero()->Refresh();
  // The capture opens after the edit is stored, so the message it finds comes from the restart.
  engine::LogCapture log;
  LocalSave& again = Restarted();
  EXPECT_EQ(again.GetHeroID(), 1001);
  EXPECT_TRUE(log.Contains("the current hero 1002 is not unlocked; hero 1001 fights instead"));
  // Giving way does not unlock 1002. Its entry is still in the roster, so IsContainHero asks for
  // ownership, not for presence.
  EXPECT_FALSE(again.mHero()->IsContainHero(1002));
}

// The level is 1 + (level - unlock level) / 4 in whole numbers, up to a maximum of 5 for the
// passive and 4 for the active. At level 21 the passive gives 1 + 16 / 4 = 5 and the active 1 + 11
// / 4 = 3; at 22 the active reaches 1 + 12 / 4 = 4. At 60 both formulas run past their maximum and
// are held there. A locked hero has level 0 in both, even at 30.
TEST_F(HeroRosterTest, SkillLevelsComeAtTheUnlockLevelAndEveryStepAfter) {
  struct Case {
    int32_t level;
    bool unlocked;
    int32_t passive, active;
  } cases[] = {
      {1, true, 0, 0},   {4, true, 0, 0},  {5, true, 1, 0},  {8, true, 1, 0},   {9, true, 2, 0},
      {10, true, 2, 1},  {21, true, 5, 3}, {22, true, 5, 4}, {60, true, 5, 4},  {30, false, 0, 0},
  };
  for (const Case& c : cases) {
    const HeroOne one = Hero(1001, c.level, 1, c.unlocked);
    EXPECT_EQ(one.PassiveSkillLevel(), c.passive) << c.level;
    EXPECT_EQ(one.ActiveSkillLevel(), c.active) << c.level;
    // The id is a base plus hero id * 10 plus the skill level. A skill not yet gained still names
    // its level 1 row, 9010011 here, so an id never ends in level 0.
    EXPECT_EQ(one.PassiveSkillID(), 9000000 + 10010 + std::max(c.passive, 1)) << c.level;
    EXPECT_EQ(one.ActiveSkillID(), 9100000 + 10010 + std::max(c.active, 1)) << c.level;
  }
}

// The step is the divisor in the skill level, so 0 has to be caught before the division. The hero
// then stays at skill level 1 however high it climbs, here at 50.
TEST_F(HeroRosterTest, AStepBelowOneIsToldOnceAndGivesLevelOneFromTheUnlockLevel) {
  engine::LogCapture log;
  const HeroOne knight = Hero(1002, 50, 2);  // unlock levels 0, step 0
  EXPECT_EQ(knight.PassiveSkillLevel(), 1);
  EXPECT_EQ(knight.ActiveSkillLevel(), 1);
  EXPECT_EQ(knight.PassiveSkillID(), 9010021);
  const std::string text = log.Text();
  const std::string report = "hero 1002 SkillUpgradeStep 0 is below 1";
  EXPECT_NE(text.find(report), std::string::npos);
  // The first and the last match are at the same place, so three getter calls left a single
  // report.
  EXPECT_EQ(text.find(report), text.rfind(report));
}

// Each level adds 30 + 40 * rarity HP and 5 + 8 * rarity attack, counted from level 1, and rarity
// 2 adds a flat 60 and 12. At level 5 that makes 880 HP at rarity 1 and 1100 at rarity 2; the
// difference of 220 is the preview 60 + 40 * 4.
TEST_F(HeroRosterTest, HpAndAttackFollowLevelAndRarity) {
  struct Case {
    int32_t level, rarity, hp, attack, hpAscend, attackAscend;
  } cases[] = {
      {1, 1, 600, 100, 60, 12},
      {5, 1, 600 + 70 * 4, 100 + 13 * 4, 60 + 40 * 4, 12 + 8 * 4},
      {5, 2, 600 + 110 * 4 + 60, 100 + 21 * 4 + 12, 90 + 40 * 4, 18 + 8 * 4},
  };
  for (const Case& c : cases) {
    const HeroOne one = Hero(1001, c.level, c.rarity);
    EXPECT_EQ(one.Hp(), c.hp) << c.level << " " << c.rarity;
    EXPECT_EQ(one.Attack(), c.attack) << c.level << " " << c.rarity;
    EXPECT_EQ(one.HpAscendNext(), c.hpAscend) << c.level << " " << c.rarity;
    EXPECT_EQ(one.AttackAscendNext(), c.attackAscend) << c.level << " " << c.rarity;
  }
  // One ascent adds exactly what the preview showed.
  EXPECT_EQ(Hero(1001, 5, 2).Hp() - Hero(1001, 5, 1).Hp(), Hero(1001, 5, 1).HpAscendNext());
  EXPECT_EQ(Hero(1001, 5, 1).LevelCap(), 20);
  EXPECT_EQ(Hero(1001, 5, 1).NextLevelCap(), 40);
  EXPECT_TRUE(Hero(1001, 5, 2).IsMaxAscend());
  EXPECT_EQ(Hero(1001, 5, 1, false).FragmentAscendNext(), 50);  // locked: the unlock fragments
  EXPECT_EQ(Hero(1001, 5, 1).FragmentAscendNext(), 10);
  // At the top rarity the cost is -1, not 0, so a caller cannot take it for a free ascent.
  EXPECT_EQ(Hero(1001, 5, 2).FragmentAscendNext(), -1);
}

// A bonus marked "All:" goes to the shared list without its prefix, the others to the hero's own
// list. Both are ordered by unlock level.
TEST_F(HeroRosterTest, AllHeroBonusesJoinTheListAtTheirLevelAndAfterARestart) {
  LocalSave& save = Start();
  LocalSave::HeroData& roster = *save.mHero();
  HeroOne& archer = *roster.GetHeroOneById(1001);
  save.AddMaterial(30105, 10);
  struct Case {
    int32_t from;
    std::vector<std::string> alls, own;
  } cases[] = {
      {19, {"Attack + 7"}, {}},
      {39, {"Attack + 7"}, {"HPMax + 50"}},
      {59, {"Attack + 7", "HPMax + 60"}, {"HPMax + 50"}},
      {99, {"Attack + 7", "HPMax + 60"}, {"HPMax + 50", "Attack + 80"}},
  };
  for (const Case& c : cases) {
    // Each case starts one level short of a bonus, so the upgrade itself crosses the threshold.
    // From 39 on the hero is past rarity 1's cap of 20, and the roster's UpgradeHero still raises
    // it.
    archer.Level = c.from;
    roster.UpgradeHero(1001);
    EXPECT_EQ(archer.Level, c.from + 1);
    EXPECT_EQ(save.GetAttributeAlls(), c.alls) << c.from;
    EXPECT_EQ(archer.SelfAttsAdd(), c.own) << c.from;
  }
  LocalSave& again = Restarted();
  EXPECT_EQ(again.GetAttributeAlls(), (std::vector<std::string>{"Attack + 7", "HPMax + 60"}));
  // A locked hero's bonuses never count.
  again.mHero()->GetHeroOneById(1001)->IsUnlock = false;
  // The flag was changed directly, so the list has to be collected again. Collecting rebuilds it
  // from nothing; appending would leave the old bonuses in.
  again.mHero()->CollectAttributeAlls();
  EXPECT_TRUE(again.GetAttributeAlls().empty());
}

// -1 means that no row exists and must not be used as a price: paying it would add gold and
// stones.
TEST_F(HeroRosterTest, AMissingCostRowStopsTheLevelUpAndPaysNothing) {
  engine::LogCapture log;
  LocalSave& save = Start();
  save.userInfo->Gold = 1000;
  HeroOne& archer = *save.mHero()->GetHeroOneById(1001);
  archer.Level = 150;
  EXPECT_EQ(archer.GoldUpNext(), -1);
  EXPECT_EQ(archer.SoulUpNext(), -1);
  EXPECT_TRUE(log.Contains("GoldUpNext Level:150 is not in excel."));
  save.UpgradeHero(1001);
  EXPECT_EQ(archer.Level, 150);
  EXPECT_EQ(save.GetGold(), 1000);
  EXPECT_EQ(save.GetCanUpgradeHeroCount(), 0);
}

// Five fragments and 1000 gold would both cover a cost of -1, so a plain "has enough" test would
// let this ascent through.
TEST_F(HeroRosterTest, AnAscentWithoutItsRowStopsAndPaysNothing) {
  engine::LogCapture log;
  LocalSave& save = Start();
  save.userInfo->Gold = 1000;
  save.AddMaterial(30201, 5);
  HeroOne& archer = *save.mHero()->GetHeroOneById(1001);
  archer.CurrentRarity = 5;  // the ascent table stops at rarity 2
  EXPECT_EQ(archer.GoldAscendNext(), -1);
  EXPECT_EQ(archer.FragmentAscendNext(), -1);
  save.AscendHero(1001);
  EXPECT_EQ(archer.CurrentRarity, 5);
  EXPECT_EQ(save.GetGold(), 1000);
  EXPECT_EQ(save.GetPropByID(30201)->Count, 5);
  EXPECT_TRUE(log.Contains("AscendHero: no ascend row for rarity 5"));
}

TEST_F(HeroRosterTest, ASavedHeroWithoutARowStaysInTheFileButCountsForNothing) {
  LocalSave& save = Start();
  HeroOne ghost;
  ghost.HeroID = 4242;
  // Unlocked and at level 60, the entry would raise the hero count if the missing row did not
  // exclude it.
  ghost.Level = 60;
  ghost.IsUnlock = true;
  save.mHero()->heros.push_back(ghost);
  save.mHero()->Refresh();
  engine::LogCapture log;
  LocalSave& again = Restarted();
  EXPECT_EQ(again.GetUnlockedHeroCount(), 1);
  EXPECT_TRUE(again.GetAttributeAlls().empty());
  EXPECT_NE(again.mHero()->GetHeroOneById(4242), nullptr);
  EXPECT_TRUE(log.Contains("hero 4242 has no HeroStat row: skipped"));
  for (const HeroOne* one : again.mHero()->GetHeroList(true)) EXPECT_NE(one->HeroID, 4242);
}

TEST_F(HeroRosterTest, TheUpgradeBadgeAsksSoulStonesAndTheCapButNotGold) {
  LocalSave& save = Start();
  save.userInfo->Gold = 0;
  EXPECT_EQ(save.GetCanUpgradeHeroCount(), 0);  // no soul stones
  // Two stones are the level 1 price. The hero counts although the 100 gold for the same step is
  // missing.
  save.AddMaterial(30105, 2);
  EXPECT_EQ(save.GetCanUpgradeHeroCount(), 1);
  save.mHero()->GetHeroOneById(1001)->Level = 20;  // the cap of rarity 1
  EXPECT_EQ(save.GetCanUpgradeHeroCount(), 0);
}

// The unlock takes 80 of the 90 fragments. Unlike BuyHero, which also adds the hero's default
// piece, it leaves the bag's equipment as it was.
TEST_F(HeroRosterTest, FragmentsUnlockAHeroWithoutItsEquipment) {
  LocalSave& save = Start();
  save.AddMaterial(30202, 90);
  const size_t pieces = save.GetHaveEquips(true).size();
  HeroOne& knight = *save.mHero()->GetHeroOneById(1002);
  EXPECT_EQ(knight.Fragment(), 90);
  EXPECT_EQ(knight.FragmentAscendNext(), 80);
  save.mHero()->UnlockHero(1002);
  EXPECT_TRUE(knight.IsUnlock);
  EXPECT_EQ(save.GetPropByID(30202)->Count, 10);
  EXPECT_EQ(save.GetHaveEquips(true).size(), pieces);
  EXPECT_TRUE(FileAfterWriter<LocalSave::HeroData>("localhero.txt")->IsContainHero(1002));
}

TEST_F(HeroRosterTest, TheSortedListPutsTheCurrentHeroFirstThenOwnedThenRarityAndLevel) {
  LocalSave& save = Start();
  LocalSave::HeroData& roster = *save.mHero();
  roster.GetHeroOneById(1008)->IsUnlock = true;
  roster.GetHeroOneById(1008)->Level = 7;
  std::vector<int32_t> order;
  for (const HeroOne* one : roster.GetHeroList(true)) order.push_back(one->HeroID);
  // 1002 has the higher rarity but is locked, so the owned 1008 goes ahead of it.
  EXPECT_EQ(order, (std::vector<int32_t>{1001, 1008, 1002}));
  // SelectHero accepts a locked hero, and being current outranks being owned. Behind it 1008 and
  // 1001 are both owned at rarity 1, so level 7 goes before level 1.
  roster.SelectHero(1002);
  order.clear();
  for (const HeroOne* one : roster.GetHeroList(true)) order.push_back(one->HeroID);
  EXPECT_EQ(order, (std::vector<int32_t>{1002, 1008, 1001}));
  EXPECT_EQ(roster.GetHeroList(false).size(), 3u);
  EXPECT_EQ(roster.GetHeroString(), "1002,1");
  // The highest level belongs to 1008, not to the current hero, which is at level 1.
  EXPECT_EQ(roster.GetHighestHeroLv(), 7);
}

}  // namespace
