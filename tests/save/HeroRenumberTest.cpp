// A save from before the heroes were numbered from 1001 still loads: its heroes 1 to 3 become 1001 to
// 1003 with everything they had, and the hero it had selected stays selected.
#include "src/save/LocalSave_Hero.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

class HeroRenumberTest : public save_test::SaveRulesEnv {};

TEST_F(HeroRenumberTest, OldHeroIdsMoveToTheirNewNumbersOnLoad) {
  Start();
  struct Case {
    int32_t saved, loaded;
  };
  // The table has 1001, 1002 and 1008: 2 moves to 1002; 1001 is already new; 5 has no new row and stays.
  for (const Case& c : {Case{2, 1002}, Case{1, 1001}, Case{1001, 1001}, Case{5, 5}}) {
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
    EXPECT_EQ(heroes.CurrentHeroID, c.loaded);
    int32_t copies = 0;
    for (const LocalSave::HeroOne& h : heroes.heros) copies += h.HeroID == c.loaded ? 1 : 0;
    EXPECT_EQ(copies, 1) << "the table's row did not add a second hero";
  }
}

}  // namespace
