// The last bosses in the arena: the colour boss's thunder beat and phases and the tower boss's lines
// (the cycles are in AI5041_5060CycleTest.cpp; the waves, marks, corner summons, the shield and the evil
// boss's once-in-a-life steps and the gunner's volley in AI5041_5060MoreTest.cpp).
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
