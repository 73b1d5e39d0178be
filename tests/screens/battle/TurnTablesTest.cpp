// The wheels: chapter slots and the lucky wheel's free contents and its extra spin.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/GameFormManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ExpModel.h"
#include "tests/screens/battle/TurnTablesTestEnv.h"

namespace {

using K = TurnTableType;

TEST_F(TurnTablesTest, ChapterEntriesGiveGoldGemsOrEmptyAndArePaddedToSix) {
  // Qualities are matched to cells by position, so the four cells here take 1, 1, 1 and 3 from the
  // six given.
  const std::vector<TurnTableData> slots = ChapterTurnSlots({"1,0", "2,50", "1,300", "x,9"}, {1, 1, 1, 3, 3, 4});
  ASSERT_EQ(slots.size(), 6u);
  struct Want {
    TurnTableType type;
    int64_t value;
    int32_t quality;
  };
  // An amount of zero turns "1,0" into Empty, yet the slot keeps its quality 1. The unreadable
  // kind in "x,9" still gives gems, with the amount 9. The two padded slots have quality 0,
  // although the list holds 3 and 4 at their positions.
  const Want want[] = {{K::Empty, 0, 1}, {K::Diamond, 50, 1}, {K::Gold, 300, 1},
                       {K::Diamond, 9, 3}, {K::Empty, 0, 0},  {K::Empty, 0, 0}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(slots[i].type, want[i].type) << i;
    EXPECT_EQ(slots[i].value, want[i].value) << i;
    EXPECT_EQ(slots[i].quality, want[i].quality) << i;
  }
  // An empty quality list is accepted too. The seventh cell is dropped, so the last slot holds the
  // 6 of "1,6".
  EXPECT_EQ(ChapterTurnSlots({"1,1", "1,2", "1,3", "1,4", "1,5", "1,6", "1,7"}, {}).back().value, 6) << "past six: ignored";
  // An amount that is no number ends as an Empty slot, just like a zero.
  EXPECT_EQ(ChapterTurnSlots({"2,abc"}, {1}).front().type, K::Empty);
}

TEST_F(TurnTablesTest, TheFreeWheelHoldsFortyToSixtyAndTenToThirtyPercentOfTheLevel) {
  PoolHero({1000001, 1000031});
  hero = BattleLogic::Self();
  // The row is dereferenced at once, so the pooled hero's level must have an Exp row.
  const int32_t e = LocalModelManager::Instance().ExpModel().GetBeanById(hero->m_EntityData->Level)->Exp;
  for (bool high : {false, true}) {
    // Returning one end of the requested range makes the random share exact: the low pass gives
    // 40% and 10%, the high pass 60% and 30%. TearDown clears both scripted draws.
    GameLogic::ScriptedFloat = [high](float min, float max) { return high ? max : min; };
    GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };
    GameTurnTableUICtrl ui;
    const std::vector<TurnTableData> c = ui.InitUI();
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].type, K::ExpBig);
    // The expected value repeats the float product and its truncation. For an Exp of 101, the low
    // share is 40.4 and gives 40, the high one is 60.6 and gives 60.
    EXPECT_EQ(c[0].value, static_cast<int64_t>((high ? 0.6f : 0.4f) * static_cast<float>(e)));
    EXPECT_EQ(c[1].type, K::ExpSmall);
    EXPECT_EQ(c[1].value, static_cast<int64_t>((high ? 0.3f : 0.1f) * static_cast<float>(e)));
    EXPECT_EQ(c[2].type, K::ExpSmall);
    EXPECT_EQ(c[3].type, K::HPAdd);
    EXPECT_EQ(c[3].value, 1100001);
    EXPECT_EQ(c[4].type, K::PlayerSkill);
    EXPECT_EQ(c[5].type, K::EventSkill);
  }
  EXPECT_TRUE(GameTurnTableUICtrl::SkillFits(1000001));
  EXPECT_FALSE(GameTurnTableUICtrl::SkillFits(1000031)) << "a weapon skill";
  EXPECT_FALSE(GameTurnTableUICtrl::SkillFits(424242)) << "no SkillBattle row";
}

TEST_F(TurnTablesTest, AnEmptyPoolOrAMissingRowLeavesAnEmptySlot) {
  hero->mSkillList.clear();
  hero->m_EntityData->Level = 999;  // no Exp row
  // Each of the three changes empties its own source: no Exp row blanks the three experience
  // slots, no hero skills the player skill, and no weights the event skill. That makes the five
  // empty slots counted below.
  GameLogic::Release()->Form()->weightList[GameFormManager::GameTurntable].clear();
  GameTurnTableUICtrl ui;
  const std::vector<TurnTableData> c = ui.InitUI();
  ASSERT_EQ(c.size(), 6u);
  int32_t empty = 0;
  for (const TurnTableData& d : c) empty += d.type == K::Empty ? 1 : 0;
  EXPECT_EQ(empty, 5) << "only the HP addition stands";
}

TEST_F(TurnTablesTest, AnExtraSpinLandingOnTheWonSlotGivesNothing) {
  hero->m_EntityData->Modify_TurnTableCount(1);
  GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };  // every spin lands on slot 0
  auto* c = OpenCtrl<GameTurnTableUICtrl>(WindowID::WindowID_GameTurnTable);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  std::vector<TurnTableType> results;
  auto own = c->mTurnCtrl->TurnEnd;
  // The wrapper records the result and then calls the window's own handler, so the window still
  // reacts to the end of each spin.
  c->mTurnCtrl->TurnEnd = [&results, own](const TurnTableData& d) {
    results.push_back(d.type);
    own(d);
  };
  // Before a spin the centre of both wheels shows the unknown prize, not a blank square.
  for (GameTurnTableCtrl* wheel : {c->mTurnCtrl.get(), c->mAdTurnCtrl->mTurnCtrl.get()}) {
    ASSERT_TRUE(wheel->resultSlot && wheel->resultSlot->Image_Icon && wheel->resultSlot->Image_Icon->sprite());
    EXPECT_EQ(wheel->resultSlot->Image_Icon->sprite()->name(), "GameTurn_Unknown");
  }
  Shot("encounter_lucky_wheel");
  // Read before the spin, because a slot that has been won gives Get when the wheel lands on it
  // again.
  const TurnTableType first = c->mTurnCtrl->list[0].type;
  Press(c->Button_Start.get());
  Seconds(1.0f);
  Shot("encounter_lucky_wheel_spinning");
  // Together with the second before the screenshot this makes 2.2 seconds, the length of one spin
  // in the fixture's Spin().
  Seconds(1.2f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], first);
  // Nothing is pressed here: the extra spin starts by itself, and the wait allows half a second
  // before it and 2.2 seconds for its turn.
  Seconds(0.5f + 2.2f);
  ASSERT_EQ(results.size(), 2u) << "one extra spin";
  EXPECT_EQ(results[1], K::Get);
  // The hero had a single extra spin, so a longer wait must not bring a third result.
  Seconds(3.0f);
  EXPECT_EQ(results.size(), 2u);
  EXPECT_TRUE(Shown(c->mAdTurnCtrl->Button_Close.get())) << "the advert wheel's close shows after the slide";
  Shot("encounter_lucky_wheel_advert");
  Press(c->mAdTurnCtrl->Button_Close.get());
  EXPECT_FALSE(Open(WindowID::WindowID_GameTurnTable));
  EXPECT_EQ(rooms->closed, (std::vector<int32_t>{12}));
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
}

TEST_F(TurnTablesTest, TheLuckyWheelsAdvertSlotsComeFromTheChaptersFirstSixCells) {
  AdTurnTableCtrl ad;
  EXPECT_EQ(ad.qualities, (std::vector<int32_t>{1, 1, 1, 3, 3, 4}));
  struct Case {
    const char* name;
    std::vector<std::string> cells;
    std::vector<std::pair<TurnTableType, int64_t>> want;
  } cases[] = {
      {"gold, gems, nothing", {"1,500", "2,20", "1,0"},
       {{K::Gold, 500}, {K::Diamond, 20}, {K::Empty, 0}, {K::Empty, 0}, {K::Empty, 0}, {K::Empty, 0}}},
      {"eight cells", {"1,1", "2,2", "1,3", "2,4", "1,5", "2,6", "1,7", "2,8"},
       {{K::Gold, 1}, {K::Diamond, 2}, {K::Gold, 3}, {K::Diamond, 4}, {K::Gold, 5}, {K::Diamond, 6}}},
  };
  for (const Case& c : cases) {
    const std::vector<TurnTableData> slots = ChapterTurnSlots(c.cells, ad.qualities);
    ASSERT_EQ(slots.size(), 6u) << c.name;
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(slots[i].type, c.want[i].first) << c.name << " " << i;
      EXPECT_EQ(slots[i].value, c.want[i].second) << c.name << " " << i;
      // Quality is compared only where a cell exists, since padded slots have quality 0 while the
      // wheel's list goes on with 3, 3 and 4. The "1,0" cell is compared although its slot is
      // Empty.
      if (i < c.cells.size()) { EXPECT_EQ(slots[i].quality, ad.qualities[i]) << c.name << " " << i; }
    }
  }
}

}  // namespace
