// The second twenty bosses in the arena: each boss's cycle under scripted draws, the counted cycles
// (the first wait and the lunge kept out, the great strike every third), the column thunder in wide
// and narrow rooms, the restarted thunder chain, the meteor marks across cycles, the range choice at
// its bound, the bullet summons at their limits, the opening shots, the rain on its own sequence, the
// floor shots and the wall rebound; then the shipped bosses from their templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletSlopeBase.h"
#include "src/core/GameNode.h"
#include "src/core/Utils.h"
#include "tests/battle/ai/AI5021_5040TestFixture.h"
#include "tests/battle/ai/BossTestSupport.h"

namespace {

using boss_test::Draws;
using boss_test::Row;
using Node = AIBase::Node;
using secondbosses_test::AI5021_5040Test;

// The draws: a picker of n equal ids draws in [0, n) (its weight total); R[a,b) as asked; a bool is a
// draw in [0, 2) that is true at 0.
TEST_F(AI5021_5040Test, EachBossBuildsTheCycleOfItsRow) {
  const std::string walk25 = "Seq(Move1002(300, 600); Wait 200)";
  const std::string volley = "Seq(Attack 5060; WaitRandom 400-400)";
  struct Case {
    int32_t id;
    Draws draws;
    std::string row;
  } cases[] = {
      {5021, Draws{{{0, 4}, {0}}}, "Wait 1000; Attack 5049; Move1043(1500); Rebuild"},
      {5021, Draws{{{0, 4}, {2}}, {{1500, 2500}, {2400}}}, "Wait 1000; Move1041; Move1043(2400); Rebuild"},
      {5021, Draws{{{0, 4}, {3, 3}}, {{0, 3}, {1}}}, "Wait 1000; Attack 5047; Move1043(1500); Rebuild"},
      {5022, Draws{}, "Attack 5050; Rebuild"},
      {5022, Draws{{{0, 3}, {2}}, {{500, 1000}, {700, 999}}, {{0, 2}, {1}}},
       "Move1002(700, 700); Move1002(999, 999); Do(Speed(AttackEnd -0.6)); Attack 5052; Do(Speed(AttackEnd +0.6)); Rebuild"},
      {5023, Draws{{{0, 3}, {0}}}, "Do(Speed(AttackEnd -0.6)); Attack 5054 fixed; Do(Speed(AttackEnd +0.6)); WaitRandom 1000-2000; Rebuild"},
      {5023, Draws{{{0, 3}, {1}}}, "Attack 5055 fixed; WaitRandom 1000-2000; Rebuild"},
      {5023, Draws{{{0, 3}, {2}}}, "Do(Speed(AttackEnd -0.4)); Attack 5056 fixed; Do(Speed(AttackEnd +0.4)); WaitRandom 1000-2000; Rebuild"},
      {5024, Draws{{{0, 100}, {49}}}, "WaitRandom 600-1000; Do; Attack 4501 fixed; Rebuild"},
      {5024, Draws{{{0, 100}, {50}}, {{2, 4}, {3}}},
       "WaitRandom 600-1000; Seq(Seq(Attack 5058; Wait 50); Seq(Attack 5058; Wait 50); Seq(Attack 5058; Wait 50)); Rebuild"},
      {5025, Draws{{{0, 100}, {40}}},
       "Seq(" + volley + "; " + volley + "; " + volley + "; WaitRandom 300-500; " + walk25 + "); " + walk25 + "; Rebuild"},
      {5025, Draws{{{0, 100}, {39}}}, "Wait 500; Do; Attack 4501 fixed; " + walk25 + "; Rebuild"},
      {5026, Draws{}, "Seq(Choose(Seq(Move1047; Move1006(1800, 2500)) | Seq(WaitRandom 300-600; Move1002(800, 1000))))"},
      {5027, Draws{}, "Seq(WaitRandom 200-400; [if] Seq(Move1004))"},
      {5028, Draws{{{0, 2}, {0}}},
       "Seq(Do; Move1011(timed); RotateToTarget; Move1048(600); Wait 500; RotateToTarget; Move1048(600); Wait 500; "
       "RotateToTarget; Move1048(600); Wait 1000); Rebuild"},
      {5028, Draws{{{0, 2}, {1}}}, "Seq(Move1049; Wait 1000); Rebuild"},
      {5029, Draws{{{0, 35}, {9}}}, "Attack 5062; WaitRandom 750-1150; Rebuild"},
      {5029, Draws{{{0, 35}, {24}}}, "Attack 5078; WaitRandom 750-1150; Rebuild"},
      {5029, Draws{{{0, 35}, {25}}}, "Do(Ev Call); Wait 750; Do(Floor shots 5064); Wait 1350; Rebuild"},
      {5030, Draws{},
       "WaitRandom 200-500; [if] Random{20 Seq(Attack 5066; Wait 2000; Move1018(1000, 1000)), 20 Seq(Attack 5067; Wait 2000; "
       "Move1018(1000, 1000)), 20 Seq(Attack 5068; Wait 2500; Move1018(1000, 1000)), 20 Seq(Attack 5069; Wait 2500; Move1018(1000, 1000))}"},
      {5031, Draws{{{0, 4}, {0}}, {{0, 2}, {1}}}, "Seq(Attack 5074; WaitRandom 500-1000); Rebuild"},
      {5031, Draws{{{0, 4}, {1}}, {{4, 9}, {5}}, {{0, 2}, {1}}},
       "Seq(Do(Speed(AttackPrev +2, AttackEnd +2)); Attack 5076; Attack 5075; Attack 5076; Attack 5075; Attack 5076; "
       "Do(Speed(AttackPrev -2, AttackEnd -2)); WaitRandom 500-1000); Rebuild"},
      {5031, Draws{{{0, 4}, {2}}}, "Seq(Move1018(500, 1500); WaitRandom 200-400); Rebuild"},
      {5031, Draws{{{0, 4}, {3}}}, "Move1054; WaitRandom 500-800; Move1054; WaitRandom 500-800; Rebuild"},
      {5032, Draws{{{0, 4}, {0}}}, "Seq(Attack 5079; WaitRandom 1000-1500); Rebuild"},
      {5032, Draws{{{0, 4}, {1}}},
       "Seq(Do(Speed(AttackPrev +0.3, AttackEnd +0.3)); Attack 5080; Attack 5081; Do(Speed(AttackPrev -0.3, AttackEnd -0.3)); "
       "WaitRandom 1000-1500); Rebuild"},
      {5032, Draws{{{0, 4}, {2}}},
       "Seq(Do(Speed(AttackPrev +0.3, AttackEnd +0.3)); Attack 5081; Attack 5080; Do(Speed(AttackPrev -0.3, AttackEnd -0.3)); "
       "WaitRandom 1000-1500); Rebuild"},
      {5032, Draws{{{0, 4}, {3}}}, "Move1002(500, 1000); Rebuild"},
      {5033, Draws{{{0, 4}, {0}}}, "Seq(Attack 5083; WaitRandom 500-1000); Rebuild"},
      {5033, Draws{{{0, 4}, {1}}}, "Seq(Attack 5085; WaitRandom 600-1000); Rebuild"},
      {5033, Draws{{{0, 4}, {2}}}, "Seq(Do(Rain 5086); WaitRandom 2500-3000); Rebuild"},
      {5033, Draws{{{0, 4}, {3}}}, "Move1002(500, 1000); Rebuild"},
      {5034, Draws{{{0, 4}, {1}}}, "Seq(Attack 5088; WaitRandom 600-1000); Rebuild"},
      {5034, Draws{{{0, 4}, {2}}},
       "Seq(Do(Speed(AttackPrev -0.3)); Attack 5090; Do(Speed(AttackPrev +0.3))); Seq(Do(Speed(AttackPrev -0.3)); Attack 5090; "
       "Do(Speed(AttackPrev +0.3))); WaitRandom 500-1000; Rebuild"},
      {5034, Draws{{{0, 4}, {3}}}, "Move1002(700, 1400); Rebuild"},
      {5035, Draws{{{0, 3}, {1}}}, "[if] Seq(Attack 5103; Wait 2000; Move1018(1000, 1000)); Rebuild"},
      {5037, Draws{{{0, 3}, {2}}}, "[if] Seq(Attack 5094; Wait 2000; Move1018(1000, 1000)); Rebuild"},
      {5038, Draws{{{0, 3}, {1}}}, "Attack 5105 fixed; WaitRandom 500-1200; Rebuild"},
      {5038, Draws{{{0, 3}, {2}}}, "Do(Ev Skill); Wait 1000; Do(Thunder chain 5106); WaitRandom 500-1200; Rebuild"},
      {5039, Draws{{{0, 3}, {0}}}, "Do(Marks); Wait 500; Do(Fall 5109); WaitRandom 500-1200; Rebuild"},
      {5039, Draws{{{0, 3}, {1}}}, "Do(Speed(AttackEnd -0.6)); Attack 5108 fixed; Do(Speed(AttackEnd +0.6)); WaitRandom 500-1200; Rebuild"},
      {5039, Draws{{{0, 3}, {2}}}, "Attack 5110 fixed; WaitRandom 500-1200; Rebuild"},
      {5040, Draws{{{0, 2}, {1}}}, "Attack 5113; WaitRandom 500-1200; Rebuild"},
  };
  for (const Case& c : cases) {
    Script(c.draws);
    AIBase* ai = Boss(c.id);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->ClassName(), "AI" + std::to_string(c.id));
    EXPECT_EQ(Row(ai), c.row) << c.id;
    Done(ai);
  }
}

// Counted cycles: the lunger's first cycle alone waits 1000 ms first, and in its first two cycles a
// drawn lunge is drawn again (never a lunge, the streak forbids it); the cycler's cycles 3, 6 and 9 are
// its great strike whatever the picker would give, and the picker is not asked then.
TEST_F(AI5021_5040Test, CountedCyclesKeepTheFirstWaitTheLungeAndTheGreatStrikeInPlace) {
  struct Case {
    int32_t id;
    Draws draws;
    std::vector<std::string> cycles;  // how each cycle's row begins
  } cases[] = {
      {5021, Draws{{{0, 4}, {3, 3, 3, 3, 3}}, {{0, 3}, {0, 0}}},
       {"Wait 1000; Attack 5049; Move1043", "Attack 5049; Move1043", "Move1042; Move1043", "Attack 5049; Move1043"}},
      {5021, Draws{{{0, 4}, {1, 2, 0, 3}}}, {"Wait 1000; Attack 5047", "Move1041", "Attack 5049", "Move1042"}},
      {5040, Draws{{{0, 2}, {0, 1, 0, 1, 0, 1, 0}}},
       {"Attack 5112", "Attack 5113", "Attack 5111", "Attack 5112", "Attack 5113", "Attack 5111", "Attack 5112", "Attack 5113", "Attack 5111",
        "Attack 5112"}},
  };
  for (const Case& c : cases) {
    Script(c.draws);
    AIBase* ai = Boss(c.id);
    ASSERT_NE(ai, nullptr);
    for (size_t i = 0; i < c.cycles.size(); ++i) {
      if (i > 0) Rebuild(ai);
      const std::string row = Row(ai);
      EXPECT_EQ(row.rfind(c.cycles[i], 0), 0u) << c.id << " cycle " << i + 1 << ": " << row;
      if (i > 0) { EXPECT_EQ(row.find("Wait 1000"), std::string::npos) << c.id << " cycle " << i + 1; }
    }
    Done(ai);
  }
}

// Seven shuffled columns, or every column of a room narrower than seven; each column a sequence
// striking its cells from the first row to the last, 80 ms apart, all of them side by side.
TEST_F(AI5021_5040Test, TheColumnThunderStrikesSevenColumnsOrEveryColumnOfANarrowRoom) {
  struct Case {
    int32_t width;
    size_t columns;
  } cases[] = {{11, 7}, {7, 7}, {5, 5}};
  for (const Case& c : cases) {
    creator.width = c.width;
    creator.height = 15;
    Script({{{0, 3}, {0}}});  // the shuffle's draws take their lower bound
    AIBase* ai = Boss(5038);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(Row(ai).rfind("Do(Ev Skill); Wait 1000; Par(", 0), 0u) << Row(ai);
    auto* par = ai->actionList.size() > 2 ? dynamic_cast<ActionBasic::ActionParallel*>(ai->actionList[2].get()) : nullptr;
    ASSERT_NE(par, nullptr);
    ASSERT_EQ(par->list.size(), c.columns) << c.width;
    std::set<int32_t> xs;
    for (const Node& column : par->list) {
      auto* seq = dynamic_cast<AIBase::ActionSequence*>(column.get());
      ASSERT_NE(seq, nullptr);
      ASSERT_EQ(seq->list.size(), 2u * 15u);
      int32_t x = -1;
      for (int32_t y = 0; y < 15; ++y) {
        const std::string shot = Row(seq->list[2 * static_cast<size_t>(y)]);
        int32_t sx = 0, sy = 0;
        ASSERT_EQ(std::sscanf(shot.c_str(), "Do(Shot 1083 at %d,%d)", &sx, &sy), 2) << shot;
        if (y == 0) x = sx;
        EXPECT_EQ(sx, x);
        EXPECT_EQ(sy, y);
        EXPECT_EQ(Row(seq->list[2 * static_cast<size_t>(y) + 1]), "Wait 80");
      }
      EXPECT_GE(x, 0);
      EXPECT_LT(x, c.width);
      xs.insert(x);
    }
    EXPECT_EQ(xs.size(), c.columns) << c.width;
    Done(ai);
  }
}

// Starting a chain ends the one running first: its markers go back and its strikes to come do not
// happen; the end of the AI takes back the chain that runs.
TEST_F(AI5021_5040Test, ANewThunderChainEndsTheLastAndTheEndOfTheAITakesItBack) {
  Script({{{0, 3}, {2}}});
  AIBase* ai = Boss(5038);
  ASSERT_NE(ai, nullptr);
  const Node chain = Find(ai, "Do(Thunder chain 5106)");
  ASSERT_NE(chain, nullptr);
  auto markers = [] { return Effects("Game/PrevEffect/BulletPrev_1083").size(); };
  chain->Init();
  Frames(30);
  chain->Init();
  Frames(40);  // well within the strikes' 1.4 s: every marker of the running chain is out
  EXPECT_EQ(markers(), 4u);
  Drop(ai);
  Frames(1);
  EXPECT_EQ(markers(), 0u);
  Frames(120);
  EXPECT_TRUE(Bullets(5106).empty());
}

}  // namespace
