// The last bosses as shipped: each runs its row in the arena, from its template and rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/weapon/BulletBase.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/AI5041_5060TestFixture.h"
#include "tests/battle/ai/BossTestSupport.h"

namespace {

using Node = AIBase::Node;
using Q = boss_test::Draws;
using boss_test::Row;
using lastbosses_test::AI5041_5060Test;

// Runs the last bosses through the shared arena checks; all it adds to BossArenaTest is the
// registration function of their behaviours.
class AI5041_5060ArenaTest : public boss_test::BossArenaTest {
 protected:
  AI5041_5060ArenaTest() : BossArenaTest(RegisterAI5041_5060) {}
};

// Every step a shipped boss runs in 20 s of battle is one of its row's (waits within their bounds), and it
// gets round to what its row is for.
TEST_F(AI5041_5060ArenaTest, EachShippedBossRunsItsRow) {
  // Two waits that six of the cases below share, kept in one place so that a change to them
  // reaches all six.
  const std::vector<std::string> corner = {"Wait 600", "Wait 1200"};
  // Takes its first list by value and appends to that copy, so corner stays at two entries however
  // often it is used. For 5043 the result is the two waits followed by its three own steps, five
  // in all.
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // 5047 stands here twice because its steps depend on its health: Move1022(12) and Attack 5033
  // belong to the run at 100%, Move1055 and Attack 5096 to the one at 30%.
  struct Case {
    int32_t id;
    int32_t hp;  // % of its maximum
    // As in the other arena test, an entry may be only the start of a step. "Attack 51" covers
    // 5117 to 5120, and "Wait " with its trailing space covers Wait 500 but not WaitRandom, which
    // has to be listed by itself.
    std::vector<std::string> allowed, seen;
  } cases[] = {
      {5041, 100, {"Wait 100", "Wait 1000", "Wait 600", "Wait 500"}, {"Wait 100", "Wait 500"}},
      {5042, 100, {"Wait 0", "Wait 10000"}, {"Wait 10000"}},
      {5043, 100, with(corner, {"Attack 5115", "Attack 5116", "Move1031"}), {"Move1031"}},
      {5044, 100, {"Attack 5117", "Attack 5118", "Attack 5119", "Attack 5120", "WaitRandom 100-100", "Move1026(4)"}, {"Attack 51"}},
      {5045, 100, {"Attack 5121", "WaitRandom 100-100", "Move1026(4)"}, {"Attack 5121", "Move1026"}},
      {5046, 100, {"Attack 5124", "Wait 1000", "Wait 500", "Move1019", "WaitRandom 200-200", "Attack 5127", "WaitRandom 100-100"}, {"Wait 1000"}},
      {5047, 100, {"Attack 5054", "Move1022(12)", "Attack 5033", "WaitRandom 120-100"}, {"Attack 50"}},
      {5047, 30, {"Move1055", "WaitRandom 600-800", "Attack 5054", "Attack 5003", "WaitRandom 1000-200", "Attack 5096", "WaitRandom 100-200"}, {"WaitRandom"}},
      {5048, 100, with(corner, {"Attack 5115", "Attack 5116", "Move1031"}), {"Move1031"}},
      {5049, 100, with(corner, {"Move1011", "Move1048(600)", "Wait 500", "Wait 1000", "Move1049"}), {"Wait "}},
      {5050, 100, {"Move1029", "Attack 5128", "Wait 1000", "WaitRandom 2500-3000"}, {"Move1029"}},
      {5052, 100, with(corner, {"Move1011", "Move1048(600)", "Wait 500", "Wait 1000", "Move1031"}), {"Move1031"}},
      {5053, 40, {"Move1029", "Wait ", "Attack 1119", "Attack 1120", "WaitRandom 500-500", "WaitRandom 100-100"}, {"Attack 11"}},
      {5054, 100, {"Move1002(400, 800)", "Attack 5121", "Attack 1118", "Attack 5130", "WaitRandom 100-100", "Wait "}, {"Move1002"}},
      {5056, 100, with(corner, {"Move1047", "Move1006(1800, 2500)", "WaitRandom 300-600", "Move1002(800, 1000)"}), {"Move10"}},
      {5057, 100, {"Attack 1071", "Attack 5131", "WaitRandom 500-1000", "Move1023", "Wait "}, {"Move1023"}},
      {5058, 100, {"Attack 5091", "Wait ", "Move1023"}, {"Move1023"}},
      {5059, 100, with(corner, {"Attack 1112", "Attack 1113", "WaitRandom 100-100", "WaitRandom 1000-1000", "Move1023"}), {"Move1023"}},
      {5060, 40, {"Move1029", "Move1048(600)", "Wait ", "Attack 1115", "Attack 1116", "Attack 1117"}, {"Move1048(600)", "Attack 111"}},
  };
  Hero(Cell(5, 12));
  // The second value is the boss id itself, so both runs of 5047 share it and differ only in
  // health and lists. The cast is spelled out because a braced list does not accept a signed
  // variable for an unsigned field.
  for (const Case& c : cases) RunsItsRow({c.id, static_cast<uint64_t>(c.id), 1200, c.hp, c.allowed, c.seen});
}

// The colour boss and the tower boss mid-fight, the tower's cross showing, saved for a person to see.
TEST_F(AI5041_5060ArenaTest, ThePictureOfTheColourAndTowerBosses) {
  DrawArena();
  Hero(Cell(5, 13));
  Draw(hero->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  // Seeded before the first boss is built, so that the engine's random draws follow the same
  // sequence from one run to the next and the picture stays comparable.
  engine::Random::InitState(41);
  ASSERT_NE(BossOf(5041, Cell(3, 4), 100), nullptr);
  ASSERT_NE(BossOf(5042, Cell(7, 8), 100), nullptr);
  // 140 frames, about 2.3 s at 60 a second: the moment decides what the picture holds, so another
  // count may miss the tower's cross.
  Frames(60 * 2 + 20);
  // Only the building of both bosses and the saving of the file are checked; what the picture
  // shows is left to the eye.
  EXPECT_TRUE(battle_test::SaveArenaPicture("AI5041_5060Fight.png"));
}

}  // namespace
