// The last bosses in the arena: each boss's cycle as it builds it under scripted draws and HP, the
// colour boss's thunder beat and phases, the tower boss's lines, waves and marks, the corner summons
// under their cap, the shield and the evil boss's once-in-a-life steps, and the gunner's volley.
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

// The draws: a picker draws in [0, its weight total), so weights 20/10/10 of ids 1, 2, 3 take 0, 20
// and 30; R[a,b) as asked, floats at their lower bound. HP in % of 100.
TEST_F(AI5041_5060Test, EachBossBuildsTheCycleOfItsRow) {
  const std::string corner = "[if] Seq(Do(Ev Call); Wait 600; Do(Place ";
  const std::string leaps =
      "Seq(Do; Move1011(timed); RotateToTarget; Move1048(600); Wait 500; RotateToTarget; Move1048(600); Wait 500; "
      "RotateToTarget; Move1048(600); Wait 1000)";
  const std::string jump = "Seq(Move1019; WaitRandom 200-200)";
  const std::string volley5127 = "Seq(Attack 5127; WaitRandom 100-100)";
  const std::string hurt = "Seq(Attack 1114; WaitRandom 200-200)";
  struct Case {
    int32_t id;
    Q draws;
    int64_t hp;
    std::string row;
  } cases[] = {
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
  GameLogic::ScriptedFloat = [](float min, float) { return min; };
  clips = {{"CastShieldEnd", 0.4f}, {"SkillPrev", 0.5f}};
  for (const Case& c : cases) {
    Script(c.draws);
    AIBase* ai = Boss(c.id, c.hp);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(Row(ai), c.row) << c.id << " at " << c.hp << " %";
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

// The thunder chain first comes 3 s after the start and then every 3 s, each new one ending the last; the
// phases alternate after the first draw; the blue phase's ten shots close a turn from a drawn start, a
// red phase's four rings of 11 fire 44 shots.
TEST_F(AI5041_5060Test, TheColourBossThundersEveryThreeSecondsAndAlternatesItsPhases) {
  AIBase* ai = Boss(5041);
  ASSERT_NE(ai, nullptr);
  Frames(178);
  EXPECT_EQ(Out("BulletPrev_1083"), 0) << "a chain before 3 s";
  Frames(3);
  EXPECT_EQ(Out("BulletPrev_1083"), 1) << "the chain's first marker at 3 s";

  std::vector<std::string> phases;
  for (int32_t cycle = 0; cycle < 8; ++cycle) {
    phases.push_back(Row(ai).find("Do(Red)") != std::string::npos ? "red" : "blue");
    if (cycle > 0) { EXPECT_NE(phases[cycle], phases[cycle - 1]) << cycle; }
    Rebuild(ai);
  }
  Drop(ai);
  boss->gameObject()->SetActive(false);

  Script({{{0, 2}, {1}}});
  GameLogic::ScriptedFloat = [](float min, float max) { return min == 0.0f && max == 360.0f ? 10.0f : min; };
  ai = Boss(5041, 100, Cell(3, 6));
  // Each Red callback of the list, as the cycle runs them.
  int32_t reds = 0;
  for (const Node& n : ai->actionList) {
    if (Row(n) == "Do(Red)") {
      n->Init();
      ++reds;
    }
  }
  ASSERT_EQ(reds, 4);
  const std::vector<float> red = Shots(1080);
  ASSERT_EQ(red.size(), 44u);
  for (size_t i = 0; i < red.size(); ++i) EXPECT_NEAR(red[i], std::fmod(10.0f + 360.0f / 11.0f * static_cast<float>(i / 4), 360.0f), 0.01f) << i;

  Drop(ai);
  boss->gameObject()->SetActive(false);
  Script({{{0, 2}, {0}}});
  ai = Boss(5041, 100, Cell(7, 6));
  // The list held by a stun: the spiral's tween runs on.
  boss->OnDizzy(true);
  ASSERT_TRUE(RunDo(ai, "Blue"));
  const std::vector<Fired> blue = Record(70);
  ASSERT_EQ(blue.size(), 10u);
  for (size_t i = 0; i < blue.size(); ++i) {
    EXPECT_EQ(blue[i].id, 1079);
    EXPECT_NEAR(blue[i].frame, 1 + 6 * static_cast<int32_t>(i), 1) << i;
    EXPECT_NEAR(blue[i].yaw, std::fmod(10.0f + 36.0f * static_cast<float>(i), 360.0f), 0.01f) << i;
  }
}

// The cross: along the axes or, with the turned draw, along 40, 140, 220 and 320 degrees (not 45 plus
// quarters), shown 0.6 s and then a shot along each line; the lines are made once.
TEST_F(AI5041_5060Test, TheTowerBossCrossUsesItsOwnDiagonals) {
  struct Case {
    int32_t draw;  // MathQor.RandomBool: 0 true (the axes), 1 false (turned)
    std::vector<float> yaws;
  } cases[] = {{0, {0, 90, 180, 270}}, {1, {40, 140, 220, 320}}};
  for (const Case& c : cases) {
    Script({{{0, 2}, std::deque<int32_t>(4, c.draw)}});
    AIBase* ai = Boss(5042);
    ASSERT_NE(ai, nullptr);
    Frames(121);
    std::vector<float> lines;
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>()) {
      if (t->gameObject()->activeInHierarchy() && t->gameObject()->name().find("Bullet1102_RedLine") != std::string::npos)
        lines.push_back(std::fmod(t->eulerAngles().y + 360.0f, 360.0f));
    }
    std::sort(lines.begin(), lines.end());
    ASSERT_EQ(lines.size(), 4u) << c.draw;
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(lines[i], c.yaws[i], 0.01f) << c.draw;
    EXPECT_TRUE(Shots(1102).empty());
    Frames(36);
    EXPECT_EQ(Out("Bullet1102_RedLine"), 0);
    const std::vector<float> shots = Shots(1102);
    ASSERT_EQ(shots.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(shots[i], c.yaws[i], 0.01f) << c.draw;
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

}  // namespace
