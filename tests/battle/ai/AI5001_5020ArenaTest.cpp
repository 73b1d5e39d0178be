// The first twenty bosses as shipped: each runs its row in the arena, from its template and rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/weapon/BulletBase.h"
#include "tests/battle/ai/AI3001_3040Support.h"
#include "tests/battle/ai/AI5001_5020TestFixture.h"
#include "tests/battle/ai/AITestSupport.h"
#include "tests/battle/ai/AITreeDescribe.h"
#include "tests/battle/ai/BossTestSupport.h"

namespace {

using Node = AIBase::Node;
using boss_test::Row;
using firstbosses_test::AI5001_5020Test;

// Runs twenty bosses one after another in a single test, driven by a table that pairs each boss id
// with the steps it may run and the steps it has to reach. The fixture supplies only the behaviour
// registration; the inherited RunsItsRow plays and judges each case. A step belongs in the allowed
// list as soon as its boss can run it, while the second list keeps a boss that merely idles from
// passing.
class AI5001_5020ArenaTest : public boss_test::BossArenaTest {
 protected:
  // The registration function is handed to the base uncalled, so this class has no SetUp of its
  // own.
  AI5001_5020ArenaTest() : BossArenaTest(RegisterAI5001_5020) {}
};

// Every step a boss runs in 20 s of battle is one of its row's (waits within their bounds), and it
// gets round to what its row is for; the idol runs nothing.
TEST_F(AI5001_5020ArenaTest, EachShippedBossRunsItsRow) {
  // Step texts may be partial: "Attack 50" covers 5005 as well as 5091, and the blank ending "Wait
  // " keeps it from also admitting WaitRandom with other bounds. The third number is the run in
  // frames, 1200 being 20 s at 60 a second, and the fourth the HP in percent. Boss 5005 starts at
  // 30, under the 40 that guards its longer leap series; 5016 starts at 15, under both recovery
  // thresholds, so its entrance (Wait 1800) and a recovery (Wait 2000) can both be demanded. The
  // empty lists of 5011 demand nothing.
  const boss_test::ArenaCase cases[] = {
      {5001, 1, 1200, 100, {"WaitRandom 200-500", "Attack 500", "Wait 2000", "Wait 2500", "Move1018(1000, 1000)"}, {"Attack 500", "Move1018"}},
      {5002, 2, 1200, 100, {"WaitRandom 200-500", "Attack 5005", "Attack 5006", "Attack 5007", "Attack 5017", "Attack 5047", "Attack 5073", "Attack 5060", "Attack 5091", "Wait 1500", "Wait 2000"}, {"Attack 50"}},
      {5003, 3, 1200, 100, {"Move1008(1, 1000)", "Wait ", "Attack 5009"}, {"Move1008", "Attack 5009"}},
      {5004, 4, 600, 100, {"Move1007"}, {"Move1007"}},
      {5005, 5, 1200, 30, {"Move1019", "WaitRandom 1000-2000", "Attack 5011", "WaitRandom 3000-4000"}, {"Move1019"}},
      {5006, 6, 1200, 100, {"AttackSpecial 5012", "AttackSpecial 5013", "AttackSpecial 5014", "WaitRandom 100-100", "Move1023", "Move1024(4)"}, {"AttackSpecial 501"}},
      {5007, 7, 1200, 100, {"Move1025", "Wait 400", "Attack 5057", "WaitRandom 500-500", "WaitRandom 800-800"}, {"Move1025"}},
      {5008, 8, 1200, 100, {"Move1032(1, 1000)", "Attack 5016", "Attack 5017"}, {"Move1032", "Attack 501"}},
      {5009, 9, 1200, 100, {"Attack 5070", "Attack 5071", "Attack 5072", "Wait 300", "Move1050"}, {"Attack 507"}},
      {5010, 10, 1200, 100, {"Attack 5018", "WaitRandom 200-200", "Wait ", "Move1026(4)"}, {"Attack 5018"}},
      {5011, 11, 300, 100, {}, {}},
      {5012, 12, 1200, 100, {"WaitRandom 200-500", "Attack 5001", "Attack 5002", "Attack 5003", "Attack 5004", "Wait 2000", "Move1018(1000, 1000)", "Wait 1000", "Move1028"}, {"Attack 500"}},
      {5013, 13, 1200, 100, {"WaitRandom 600-1000", "Wait ", "Attack 5025", "Attack 5026", "Attack 5027"}, {"Attack 502"}},
      {5014, 14, 600, 100, {"Move1007"}, {"Move1007"}},
      {5015, 15, 1200, 100, {"Move1036(1, 1000)", "Wait 300", "Attack 5028", "Attack 5029", "Wait 1000"}, {"Move1036"}},
      {5016, 16, 1200, 15, {"Wait ", "Move1022(15)", "Move1022(12)", "Attack 5032", "Attack 5033", "WaitRandom 200-200"}, {"Wait 1800", "Wait 2000"}},
      {5017, 17, 1200, 100, {"Move1029", "Attack 5035", "Attack 5125", "Attack 5126"}, {"Move1029", "Attack 5"}},
      {5018, 18, 1200, 100, {"Move1034", "Wait 500", "AttackSpecial 5038"}, {"Move1034", "AttackSpecial 5038"}},
      {5019, 19, 1200, 100, {"Move1039", "Attack 5040", "WaitRandom 1000-1000", "Move1038"}, {"Move1039"}},
      {5020, 20, 1200, 100, {"Attack 5041", "Attack 5042", "Attack 5044", "Attack 5045", "Wait 500", "Wait 200", "Move1040"}, {"Attack 504"}},
  };
  // The hero is placed once, ahead of the loop, and no case moves it here, so the table's
  // expectations all rest on this one starting cell.
  Hero(Cell(5, 12));
  for (const boss_test::ArenaCase& c : cases) RunsItsRow(c);
}

}  // namespace
