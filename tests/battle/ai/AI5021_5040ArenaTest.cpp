// The second twenty bosses as shipped: each runs its row in the arena, from its template and rows.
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

// Hands BossArenaTest the same registration function the scripted AI5021_5040Test gives to
// BossTest, so the arena runs and the scripted rows exercise one set of behaviours.
class AI5021_5040ArenaTest : public boss_test::BossArenaTest {
 protected:
  AI5021_5040ArenaTest() : BossArenaTest(RegisterAI5021_5040) {}
};

// Every step a shipped boss runs in 20 s of battle is one of its row's (waits within their bounds),
// and it gets round to what its row is for.
TEST_F(AI5021_5040ArenaTest, EachShippedBossRunsItsRow) {
  // A case gives the boss id, a second number that differs from boss to boss, the frames to run,
  // the health in percent, the steps allowed and the steps looked for. At 60 frames a second 1200
  // frames are 20 s, and 600 and 1800 are 10 s and 30 s. An entry may be just the start of a step:
  // "Attack 505" covers 5050 and 5052. Do, RotateToTarget and Rebuild steps are not listed, so the
  // rain of 5033 is looked for by "WaitRandom 2500-3000", the wait that follows it alone.
  const boss_test::ArenaCase cases[] = {
      {5021, 21, 1200, 100, {"Wait 1000", "Attack 5049", "Attack 5047", "Move1041", "Move1042", "Move1043"}, {"Wait 1000", "Move1043"}},
      {5022, 22, 1200, 100, {"Move1002", "Attack 5050", "Attack 5052"}, {"Attack 505"}},
      {5023, 23, 1200, 100, {"Attack 5054", "Attack 5055", "Attack 5056", "WaitRandom 1000-2000"}, {"Attack 505", "WaitRandom 1000-2000"}},
      {5024, 24, 1200, 100, {"WaitRandom 600-1000", "Attack 5058", "Wait 50", "Attack 4501"}, {"WaitRandom 600-1000", "Attack 4501"}},
      {5025, 25, 1200, 100, {"Attack 5060", "WaitRandom 400-400", "WaitRandom 300-500", "Move1002(300, 600)", "Wait 200", "Wait 500", "Attack 4501"},
       {"Attack 5060", "Move1002(300, 600)"}},
      {5026, 26, 1200, 100, {"Move1047", "Move1006(1800, 2500)", "WaitRandom 300-600", "Move1002(800, 1000)"}, {"Move1047"}},
      {5027, 27, 600, 100, {"WaitRandom 200-400", "Move1004"}, {"Move1004"}},
      {5028, 28, 1200, 100, {"Move1011", "Move1048(600)", "Wait 500", "Wait 1000", "Move1049"}, {"Move104"}},
      {5029, 29, 1200, 100, {"Attack 5062", "Attack 5078", "WaitRandom 750-1150", "Wait 750", "Wait 1350"}, {"Attack 50"}},
      {5030, 30, 1200, 100, {"WaitRandom 200-500", "Attack 5066", "Attack 5067", "Attack 5068", "Attack 5069", "Wait 2000", "Wait 2500", "Move1018(1000, 1000)"},
       {"Attack 506"}},
      {5031, 31, 1200, 100, {"Attack 5073", "Attack 5074", "Attack 5075", "Attack 5076", "WaitRandom 500-1000", "Move1018(500, 1500)", "WaitRandom 200-400",
                             "Move1054", "WaitRandom 500-800"},
       {"Attack 507"}},
      {5032, 32, 1200, 100, {"Attack 5079", "Attack 5080", "Attack 5081", "WaitRandom 1000-1500", "Move1002(500, 1000)"}, {"Attack 508"}},
      {5033, 33, 1200, 100, {"Attack 5083", "Attack 5085", "WaitRandom 500-1000", "WaitRandom 600-1000", "WaitRandom 2500-3000", "Move1002(500, 1000)"},
       {"WaitRandom 2500-3000"}},
      {5034, 34, 1200, 100, {"Attack 5087", "Attack 5088", "Attack 5090", "WaitRandom 500-1000", "WaitRandom 600-1000", "Move1002(700, 1400)"}, {"Attack 50"}},
      {5035, 35, 1200, 100, {"Attack 5101", "Attack 5103", "Attack 5104", "Wait 2000", "Move1018(1000, 1000)"}, {"Attack 510", "Move1018"}},
      {5036, 36, 1200, 100, {"Attack 5096", "Attack 5097", "Attack 5098", "Attack 5099", "Attack 5100", "WaitRandom 100-200", "Move1055", "WaitRandom 600-800"},
       {"Attack 5"}},
      {5037, 37, 1200, 100, {"Attack 5091", "Attack 5093", "Attack 5094", "Wait 2000", "Move1018(1000, 1000)"}, {"Attack 509", "Move1018"}},
      {5038, 38, 1800, 100, {"Wait 1000", "Par", "Attack 5105", "WaitRandom 500-1200"}, {"Par", "Attack 5105"}},
      {5039, 39, 1200, 100, {"Wait 500", "Attack 5108", "Attack 5110", "WaitRandom 500-1200"}, {"Attack 5108", "Attack 5110"}},
      {5040, 40, 1800, 100, {"Attack 5111", "Attack 5112", "Attack 5113", "WaitRandom 500-1200"}, {"Attack 5111"}},
  };
  // The room is sized before any boss is built because a behaviour may read the size: the column
  // thunder of 5038 strikes seven columns in a room 11 wide but only five in one 5 wide.
  creator.width = 11;
  creator.height = 15;
  // With cells counted from 0, column 5 is the middle of the 11 and row 12 is the third from the
  // last of the 15. The hero is placed once, ahead of the loop, and serves all the cases.
  Hero(Cell(5, 12));
  for (const boss_test::ArenaCase& c : cases) RunsItsRow(c);
}

// The great bouncer parts into six bats as it dies.
TEST_F(AI5021_5040ArenaTest, TheGreatBouncerSplitsIntoSixBats) {
  // Has to be a named local: it then lives to the end of the test and covers the death below,
  // whereas an unnamed temporary would be gone at the end of its own statement.
  const ai_test::ScopedBehaviours family(RegisterAI5021_5040);
  // 5027 is the boss that dies and 6 the number of bats it must leave behind.
  ExpectDeath({5027, false, 3073, 6, 0}, "Game/Boss/BossNode");
}

}  // namespace
