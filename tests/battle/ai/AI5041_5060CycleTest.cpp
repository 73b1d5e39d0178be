// The last bosses' cycles as each boss builds them under scripted draws and HP (the runs of the cycles are
// in AI5041_5060Test.cpp and AI5041_5060MoreTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <iostream>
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
#include "tests/battle/ai/AI5041_5060TestFixture.h"
#include "tests/battle/ai/BossTestSupport.h"

namespace {

using Node = AIBase::Node;
using Q = boss_test::Draws;
using boss_test::Row;
using lastbosses_test::AI5041_5060Test;

// One boss row case: the draws scripted, the boss HP in %, and the cycle its row builds.
struct Case {
  int32_t id;
  // Values are queued per range and handed out in order: {{0, 2}, {1, 0, 1}} answers the first
  // draw in [0, 2) with 1, the second with 0 and the third with 1.
  Q draws;
  int64_t hp;
  // Compared as a whole string with what Row prints for the built list, so a step added, dropped
  // or moved fails the case, and so does a change in Row's own wording.
  std::string row;
};

// The cases in groups of bosses, each built in a function of its own (one table of them all is a
// very large function to compile).
std::vector<Case> Cases5041_5044(const std::string& corner, const std::string& leaps, const std::string& jump,
                         const std::string& volley5127, const std::string& hurt) {
  // Boss 5044's first case needs three ranges: 0 in [0, 40) takes the branch, 3 in [2, 4) gives
  // three attacks, and 1, 0, 1 in [0, 2) turn them into 5118, 5117, 5118. Boss 5042 has no draws
  // scripted, as its row hangs on none.
  return {
    {5041, Q{{{0, 2}, {0}}}, 100, "Wait 100; Do(Blue); Wait 1000; Do(Blue); Wait 1000; Do(Blue); Wait 500; Rebuild"},
    {5041, Q{{{0, 2}, {1}}}, 100, "Wait 100; Do(Red); Wait 600; Do(Red); Wait 600; Do(Red); Wait 600; Do(Red); Wait 500; Rebuild"},
    {5042, {}, 100, "Wait 0; Do(Wave); Wait 10000"},
    {5043, Q{{{0, 40}, {0}}}, 100, corner + "4); Wait 1200); Move1031(1); Rebuild"},
    {5043, Q{{{0, 40}, {20}}}, 100, "Do(RotateSpeed% +90000); Attack 5115; Do(RotateSpeed% -90000); Move1031(1); Rebuild"},
    {5043, Q{{{0, 40}, {30}}}, 100, "Do(RotateSpeed% +90000); Attack 5116; Do(RotateSpeed% -90000); Move1031(1); Rebuild"},
    {5044, Q{{{0, 40}, {0}}, {{2, 4}, {3}}, {{0, 2}, {1, 0, 1}}}, 100,
     "Seq(Attack 5118; WaitRandom 100-100); Seq(Attack 5117; WaitRandom 100-100); Seq(Attack 5118; WaitRandom 100-100); Rebuild"},
    {5044, Q{{{0, 40}, {10}}}, 100, "Move1026(4); Rebuild"},
    {5044, Q{{{0, 40}, {20}}}, 100, "Seq(Attack 5119; WaitRandom 100-100); Seq(Attack 5119; WaitRandom 100-100); Rebuild"},
    {5044, Q{{{0, 40}, {30}}}, 100, "Seq(Attack 5120; WaitRandom 100-100); Rebuild"},
  };
}

// For 5046 the jump branch has a second draw in [0, 2): 1 gives one round of three jumps, while 0
// adds a Wait 500 and a second round.
std::vector<Case> Cases5045_5047(const std::string& corner, const std::string& leaps, const std::string& jump,
                         const std::string& volley5127, const std::string& hurt) {
  // Each stage of 5047 picks its branch from a range of its own size: [0, 2), [0, 3), then [0, 4).
  // The cases on either side of a limit script the same answers for both stages, so HP alone
  // decides. At 70 the 1 in [0, 2) leads to Move1022; at 69 the 2 in [0, 3) leads to Attack 5003.
  // At 40 and 39 the change is from Attack 5003 to Attack 5096 in the same way.
  return {
    {5045, Q{{{0, 20}, {0}}}, 100, "Seq(Attack 5121; WaitRandom 100-100); Rebuild"},
    {5045, Q{{{0, 20}, {10}}}, 100, "Move1026(4); Rebuild"},
    {5046, Q{{{0, 30}, {0}}}, 100, "Attack 5124; Wait 1000; Rebuild"},
    {5046, Q{{{0, 30}, {10}}, {{0, 2}, {1}}}, 100, jump + "; " + jump + "; " + jump + "; Wait 1000; Rebuild"},
    {5046, Q{{{0, 30}, {10}}, {{0, 2}, {0}}}, 100,
     jump + "; " + jump + "; " + jump + "; Wait 1000; Wait 500; " + jump + "; " + jump + "; " + jump + "; Wait 1000; Rebuild"},
    {5046, Q{{{0, 30}, {20}}}, 100, volley5127 + "; " + volley5127 + "; " + volley5127 + "; Wait 500; Rebuild"},
    // The stage by HP: 70 % is the first (two branches), 40 % the second (three), below it the third.
    {5047, Q{{{0, 2}, {1}}, {{0, 3}, {2}}}, 70, "Move1022(12); Seq(Attack 5033; WaitRandom 120-100); Rebuild"},
    {5047, Q{{{0, 2}, {0}}}, 100, "Do(Speed(AttackEnd -0.6)); Attack 5054 fixed; Do(Speed(AttackEnd +0.6)); Rebuild"},
    {5047, Q{{{0, 2}, {1}}, {{0, 3}, {2}}}, 69, "Attack 5003; WaitRandom 1000-200; Rebuild"},
    {5047, Q{{{0, 3}, {2}}, {{0, 4}, {3}}}, 40, "Attack 5003; WaitRandom 1000-200; Rebuild"},
    {5047, Q{{{0, 3}, {2}}, {{0, 4}, {3}}}, 39, "Attack 5096; WaitRandom 100-200; Rebuild"},
    {5047, Q{{{0, 4}, {0}}}, 39, "RotateToTarget; Move1055; WaitRandom 600-800; Rebuild"},
  };
}

// The row of 5052's second branch is the leaps piece with two steps more: skill 1100013 is added
// before the first Move1048 and removed after the last wait. It is written out in full because the
// additions fall inside the sequence. The removal has to stay the last step in it, or the row no
// longer matches.
std::vector<Case> Cases5048_5052(const std::string& corner, const std::string& leaps, const std::string& jump,
                         const std::string& volley5127, const std::string& hurt) {
  // Uneven weights show in the scripted numbers: 5049 draws in [0, 35) and its three branches are
  // reached with 0, 15 and 25. Boss 5050 draws in [0, 4), one number for each of its four
  // branches.
  return {
    {5048, Q{{{0, 40}, {0}}}, 100, corner + "4); Wait 1200); Move1031(1); Rebuild"},
    {5049, Q{{{0, 35}, {0}}}, 100, corner + "2); Wait 1200); Rebuild"},
    {5049, Q{{{0, 35}, {15}}}, 100, leaps + "; Rebuild"},
    {5049, Q{{{0, 35}, {25}}}, 100, "Seq(Move1049; Wait 1000); Rebuild"},
    {5050, Q{{{0, 4}, {0}}}, 100, "Move1029(3); Attack 5128; Rebuild"},
    {5050, Q{{{0, 4}, {1}}}, 100, "Move1029(3); RotateToTarget; Do(Clip Skill=Skill; Ev Skill; Fan); Wait 1000; Rebuild"},
    {5050, Q{{{0, 4}, {2}}}, 100, "Move1029(3); Do(Clip Skill=Victory; Ev Skill); Do(Thunder); Wait 1000; Rebuild"},
    {5050, Q{{{0, 4}, {3}}}, 100, "Move1029(3); Do(Clip Skill=Victory; Ev Skill; Rain); WaitRandom 2500-3000; Rebuild"},
    {5052, Q{{{0, 2}, {0}}}, 100, corner + "2); Wait 1200); Move1031(1); Rebuild"},
    {5052, Q{{{0, 2}, {1}}}, 100,
     "Seq(Do; Move1011(timed); RotateToTarget; Do(Add skill 1100013); Move1048(600); Wait 500; RotateToTarget; "
     "Move1048(600); Wait 500; RotateToTarget; Move1048(600); Wait 1000; Do(Remove skill 1100013)); Move1031(1); Rebuild"},
  };
}

// Boss 5053 is tried at 51 and at 50 because its shield belongs to half HP and below. The draw of
// 99 in [0, 100) would refuse a later shield, so the case at 50 also proves that the first one
// does not depend on the draw. The wait after Attack 1119 drops there from 1000 to 500.
std::vector<Case> Cases5053_5057(const std::string& corner, const std::string& leaps, const std::string& jump,
                         const std::string& volley5127, const std::string& hurt) {
  // The Choose step of 5056 prints both of its alternatives, so that choice is still open when the
  // list is built and no draw is scripted for it.
  return {
    {5053, Q{{{0, 20}, {0}}}, 100, "Move1029(3); Seq(Attack 1119; WaitRandom 1000-1000); Rebuild"},
    {5053, Q{{{0, 20}, {10}}}, 51, "Move1029(3); Seq(Attack 1120; WaitRandom 100-100); Rebuild"},
    {5053, Q{{{0, 20}, {0}}, {{0, 100}, {99}}}, 50,
     "Move1029(3); Do(Ev! Skill); Wait 400; Do(Buff 1103; Ev! SkillEnd); Seq(Attack 1119; WaitRandom 500-500); Rebuild"},
    {5054, Q{{{0, 40}, {0}}}, 100, "Move1002(400, 800); Seq(Attack 5121; WaitRandom 100-100); Rebuild"},
    {5054, Q{{{0, 40}, {10}}}, 100, "Move1002(400, 800); Seq(Attack 1118; WaitRandom 100-100); Rebuild"},
    {5054, Q{{{0, 40}, {20}}}, 100, "Move1002(400, 800); [if] Seq(RotateToTarget; Do(Volley); Wait 300); Rebuild"},
    {5054, Q{{{0, 40}, {30}}}, 100, "Move1002(400, 800); Seq(Attack 5130; WaitRandom 100-100); Rebuild"},
    {5056, Q{{{0, 20}, {0}}}, 100, corner + "2); Wait 1200); Rebuild"},
    {5056, Q{{{0, 20}, {10}}}, 100, "Choose(Seq(Move1047; Move1006(1800, 2500)) | Seq(WaitRandom 300-600; Move1002(800, 1000))); Rebuild"},
    {5057, Q{{{0, 20}, {0}}, {{0, 2}, {1}}}, 100, "Attack 5131; WaitRandom 500-1000; Move1023(3); Rebuild"},
    {5057, Q{{{0, 20}, {10}}, {{0, 2}, {1}}}, 100, "Call 3091; Move1023(3); Rebuild"},
  };
}

// Boss 5060 at 50 has no branch draw scripted, since its flight takes the place of the drawn rows;
// at 51 the draw in [0, 2) still decides. The flight comes once in a life, and the case gets it
// because every case makes its boss anew.
std::vector<Case> Cases5058_5060(const std::string& corner, const std::string& leaps, const std::string& jump,
                         const std::string& volley5127, const std::string& hurt) {
  return {
    {5058, Q{{{0, 3}, {0}}, {{0, 2}, {0}}}, 100, "Call 3025; Move1023(3); Rebuild"},
    {5058, Q{{{0, 3}, {1}}}, 100, "Attack 5091; Wait 2000; Move1023(3); Rebuild"},
    {5058, Q{{{0, 3}, {2}}}, 100, "Do(Ev Call); Wait 750; Do(Floor shots); Wait 1350; Move1023(3); Rebuild"},
    {5059, Q{{{0, 30}, {0}}}, 100, corner + "1); Wait 1200); Move1023(3); Rebuild"},
    {5059, Q{{{0, 30}, {10}}}, 100, "Seq(Attack 1112; WaitRandom 100-100); Move1023(3); Rebuild"},
    {5059, Q{{{0, 30}, {20}}}, 100, "Seq(Attack 1113; WaitRandom 1000-1000); Move1023(3); Rebuild"},
    {5060, Q{{{0, 2}, {0}}}, 51, "Move1029(3); " + hurt + "; " + hurt + "; Rebuild"},
    {5060, Q{{{0, 2}, {1}}}, 100, "Move1029(3); " + hurt + "; Move1059(6, 1, 1); " + hurt + "; Rebuild"},
    {5060, {}, 50, "Move1029(3); RotateToTarget; Move1048(600); Do(Change); Wait 500; Do(Burst); Wait 700; Rebuild"},
  };
}

// The draws: a picker draws in [0, its weight total), so weights 20/10/10 of ids 1, 2, 3 take 0, 20
// and 30; R[a,b) as asked, floats at their lower bound. HP in % of 100.
TEST_F(AI5041_5060Test, EachBossBuildsTheCycleOfItsRow) {
  // Left open on purpose: the table adds the number of units and closes both brackets. With "4);
  // Wait 1200)" it reads [if] Seq(Do(Ev Call); Wait 600; Do(Place 4); Wait 1200).
  const std::string corner = "[if] Seq(Do(Ev Call); Wait 600; Do(Place ";
  const std::string leaps =
      "Seq(Do; Move1011(timed); RotateToTarget; Move1048(600); Wait 500; RotateToTarget; Move1048(600); Wait 500; "
      "RotateToTarget; Move1048(600); Wait 1000)";
  const std::string jump = "Seq(Move1019; WaitRandom 200-200)";
  const std::string volley5127 = "Seq(Attack 5127; WaitRandom 100-100)";
  const std::string hurt = "Seq(Attack 1114; WaitRandom 200-200)";
  std::vector<Case> cases;
  // The loop keeps the returned vector alive until it ends, so its cases can be bound by reference
  // and moved out instead of copied.
  for (Case& c : Cases5041_5044(corner, leaps, jump, volley5127, hurt)) cases.push_back(std::move(c));
  for (Case& c : Cases5045_5047(corner, leaps, jump, volley5127, hurt)) cases.push_back(std::move(c));
  for (Case& c : Cases5048_5052(corner, leaps, jump, volley5127, hurt)) cases.push_back(std::move(c));
  for (Case& c : Cases5053_5057(corner, leaps, jump, volley5127, hurt)) cases.push_back(std::move(c));
  for (Case& c : Cases5058_5060(corner, leaps, jump, volley5127, hurt)) cases.push_back(std::move(c));
  GameLogic::ScriptedFloat = [](float min, float) { return min; };
  // These lengths go with waits in the rows: 0.4 with the Wait 400 of 5053's shield, 0.5 with the
  // Wait 500 after 5060's Do(Change). Change them together.
  clips = {{"CastShieldEnd", 0.4f}, {"SkillPrev", 0.5f}};
  for (const Case& c : cases) {
    // Has to come before Boss, which already builds the first cycle: the row is read below without
    // a Rebuild.
    Script(c.draws);
    AIBase* ai = Boss(c.id, c.hp);
    // A missing AI ends the whole test, because Row would have nothing to read; a wrong row is
    // only noted, so one run reports every row that differs.
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(Row(ai), c.row) << c.id << " at " << c.hp << " %";
    Drop(ai);
    // Bosses of finished cases must not stay active in the arena beside the next one.
    boss->gameObject()->SetActive(false);
  }
}

}  // namespace
