// A save from before the heroes were numbered from 1001 still loads: its heroes 1 to 3 become 1001 to
// 1003 with everything they had, and the hero it had selected stays selected. A save naming a hero the
// table has no row for (another version's) fights with the player's first unlocked hero that has one.
#include <algorithm>

#include "engine/base/Log.h"
#include "src/save/LocalSave_Hero.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

class HeroRenumberTest : public save_test::SaveRulesEnv {};

TEST_F(HeroRenumberTest, OldHeroIdsMoveToTheirNewNumbersOnLoad) {
  Start();
  struct Case {
    int32_t saved, loaded, current;
  };
  // The table has 1001, 1002 and 1008: 2 moves to 1002; 1001 is already new; 5 has no new row and stays,
  // but the fight goes to the table's first hero, the only one the player then has.
  for (const Case& c : {Case{2, 1002, 1002}, Case{1, 1001, 1001}, Case{1001, 1001, 1001}, Case{5, 5, 1001}}) {
    SCOPED_TRACE(c.saved);
    LocalSave::HeroData heroes;
    LocalSave::HeroOne one;
    one.HeroID = c.saved;
    one.IsUnlock = true;
    one.Level = 7;
    heroes.heros.push_back(one);
    heroes.CurrentHeroID = c.saved;
    heroes.Init();
    const LocalSave::HeroOne* moved = heroes.GetHeroOneById(c.loaded);
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(moved->IsUnlock);
    EXPECT_EQ(moved->Level, 7);
    EXPECT_EQ(heroes.CurrentHeroID, c.current);
    int32_t copies = 0;
    for (const LocalSave::HeroOne& h : heroes.heros) copies += h.HeroID == c.loaded ? 1 : 0;
    EXPECT_EQ(copies, 1) << "the table's row did not add a second hero";
  }
}

TEST_F(HeroRenumberTest, ACurrentHeroWithoutARowGivesWayToAnUnlockedHeroWithOne) {
  Start();
  struct Case {
    const char* what;
    std::vector<int32_t> unlocked;  // besides the saved current hero 1005
    int32_t fights;
  };
  for (const Case& c : {Case{"the first hero is owned", {1001, 1008}, 1001},
                        Case{"only a later hero is owned", {1008}, 1008},
                        Case{"no owned hero has a row", {}, 1001}}) {
    SCOPED_TRACE(c.what);
    LocalSave::HeroData heroes;
    for (int32_t id : {1001, 1002, 1008, 1005}) {
      LocalSave::HeroOne one;
      one.HeroID = id;
      one.IsUnlock = id == 1005 || std::find(c.unlocked.begin(), c.unlocked.end(), id) != c.unlocked.end();
      heroes.heros.push_back(one);
    }
    heroes.IsFirstLoad = true;
    heroes.CurrentHeroID = 1005;
    engine::LogCapture log;
    heroes.Init();
    EXPECT_EQ(heroes.CurrentHeroID, c.fights);
    EXPECT_EQ(heroes.CurrentSelectHeroID, c.fights);
    EXPECT_TRUE(heroes.IsContainHero(c.fights));
    EXPECT_TRUE(log.Contains("the current hero 1005 is not in the hero table")) << log.Text();
    ASSERT_NE(heroes.GetHeroOneById(1005), nullptr) << "the entry stays for a table that has it again";
    EXPECT_TRUE(heroes.GetHeroOneById(1005)->IsUnlock);
  }
}

}  // namespace
