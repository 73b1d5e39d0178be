// The first twenty bosses' barrage, leaper, pickers, summoner without a free cell and stunned teleport; the
// shipped bosses in the arena: AI5001_5020ArenaTest.cpp.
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

// The barrage's twelve shots: three a quarter, each at its own yaw within its quarter, one unit out
// from the boss at half a unit's height, heading the way it points.
TEST_F(AI5001_5020Test, TheBarrageFiresThreeShotsAQuarterOutFromTheBoss) {
  Script({{{0, 4}, {3}}});
  const float within[] = {10.0f, 45.0f, 80.0f};
  int32_t k = 0;
  GameLogic::ScriptedFloat = [&](float min, float max) { return min == 0.0f && max == 90.0f ? within[k++ % 3] : min; };
  AIBase* ai = Boss(5016);
  GameLogic::ScriptedFloat = nullptr;
  ASSERT_NE(ai, nullptr);
  Node shots;
  for (const Node& n : ai->actionList) {
    if (Row(n) == "Do(Shots 5034 x12)") {
      shots = n;
      break;
    }
  }
  ASSERT_NE(shots, nullptr);
  boss->SetPosition(Cell(4, 6));
  shots->Init();
  std::vector<float> yaws;
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
    const engine::Vector3 off = b->transform()->position() - boss->position();
    float yaw = b->transform()->eulerAngles().y;
    if (yaw < 0) yaw += 360.0f;
    yaws.push_back(yaw);
    EXPECT_NEAR(off.x, std::sin(yaw * 3.14159265f / 180.0f), 1e-3f) << yaw;
    EXPECT_NEAR(off.z, std::cos(yaw * 3.14159265f / 180.0f), 1e-3f) << yaw;
    EXPECT_NEAR(off.y, 0.5f, 1e-3f) << yaw;
  }
  std::sort(yaws.begin(), yaws.end());
  const std::vector<float> expected = {10, 45, 80, 100, 135, 170, 190, 225, 260, 280, 315, 350};
  ASSERT_EQ(yaws.size(), expected.size());
  for (size_t i = 0; i < yaws.size(); ++i) EXPECT_NEAR(yaws[i], expected[i], 0.01f) << i;
}

// Above 40 % the one-leap child is taken whatever the chances; below, the three-leap child on a draw
// below 34, else the four-leap child on a draw below 50, else the five-leap child; a chance child
// asks its guard again as it starts and may end at once.
TEST_F(AI5001_5020Test, TheLeaperLeapsOnceWhileHealthyAndMoreByItsChancesOnceHurt) {
  struct Case {
    int64_t hp;
    std::deque<int32_t> draws;  // the chance draws in order: the chooser's, then the child's own
    int32_t child;              // 0 one leap, 1 three, 2 four, 3 five
    bool endsAtOnce;
  } cases[] = {
      {100, {}, 0, false},           {40, {}, 0, false},  {39, {33, 33}, 1, false}, {39, {33, 34}, 1, true},
      {39, {34, 49, 10}, 2, false},  {39, {34, 49, 50}, 2, true}, {39, {34, 50}, 3, false}, {1, {99, 99}, 3, false},
  };
  for (const Case& c : cases) {
    Script({{{0, 100}, c.draws}});
    AIBase* ai = Boss(5005, c.hp);
    ASSERT_NE(ai, nullptr);
    auto* random = dynamic_cast<AIBase::ActionChooseRandom*>(ai->actionList.front().get());
    ASSERT_NE(random, nullptr);
    auto chooser = std::dynamic_pointer_cast<AIBase::ActionChooseIf>(random->actionList[0]);
    ASSERT_NE(chooser, nullptr);
    chooser->Init();
    chooser->Update();
    std::string what = "hp " + std::to_string(c.hp) + " draws";
    for (int32_t d : c.draws) what += " " + std::to_string(d);
    EXPECT_EQ(chooser->index, c.child) << what;
    EXPECT_EQ(chooser->IsEnd(), c.endsAtOnce) << what;
    EXPECT_TRUE(script[std::make_pair(0, 100)].empty()) << what << ": every chance asked";
    chooser->ForceEnd();
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

// Over many cycles of the engine's own draws: every branch comes up, none more often in a row than
// its picker allows.
TEST_F(AI5001_5020Test, ThePickersNeverRepeatABranchBeyondTheirStreak) {
  struct Case {
    int32_t id;
    int32_t streak;
    std::vector<std::string> starts;  // how each branch's list begins
  } cases[] = {
      {5009, 1, {"Do(Speed(AttackPrev -0.25", "Do(Speed(AttackPrev -0.3)", "Move1050"}},
      {5020, 2, {"Do(Speed(AttackEnd -0.86", "Attack 5041", "Move1040", "Do(Speed(AttackPrev -0.55"}},
  };
  for (const Case& c : cases) {
    engine::Random::InitState(5000 + c.id);
    AIBase* ai = Boss(c.id);
    ASSERT_NE(ai, nullptr);
    std::vector<int32_t> seen(c.starts.size(), 0);
    int32_t last = -1, run = 0, longest = 0;
    for (int32_t cycle = 0; cycle < 300; ++cycle) {
      const std::string row = Row(ai);
      int32_t branch = -1;
      for (size_t b = 0; b < c.starts.size(); ++b) {
        if (row.rfind(c.starts[b], 0) == 0) branch = static_cast<int32_t>(b);
      }
      ASSERT_GE(branch, 0) << row;
      ++seen[static_cast<size_t>(branch)];
      run = branch == last ? run + 1 : 1;
      last = branch;
      longest = std::max(longest, run);
      Rebuild(ai);
    }
    EXPECT_EQ(longest, c.streak) << c.id;
    for (size_t b = 0; b < seen.size(); ++b) EXPECT_GT(seen[b], 30) << c.id << " branch " << b;
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

// A summon half of the time only where a cell three to four cells away is free and the limits allow:
// with every such cell taken, or both summons alive, each cycle is an attack series.
TEST_F(AI5001_5020Test, TheSummonerWithoutAFreeCellOrPlaceAlwaysAttacks) {
  struct Case {
    const char* what;
    bool fillRings;
    int32_t alive;
    bool calls;
  } cases[] = {{"free cells", false, 0, true}, {"both alive", false, 2, false}, {"no free cell", true, 0, false}};
  for (const Case& c : cases) {
    GameLogic::ScriptedRange = nullptr;
    const engine::Vector3 at = Cell(5, 7);
    if (c.fillRings) {
      float x = 0, z = 0;
      while (creator.GetQueries().RandomCallSide(at, 3, 4, x, z)) {
      }
    }
    Script({{{0, 100}, std::deque<int32_t>(10, 0)}});
    AIBase* ai = Boss(5013, 100, at);
    ASSERT_NE(ai, nullptr);
    for (int32_t i = 0; i < c.alive; ++i) ai->AddCallCount(3004);
    for (int32_t cycle = 0; cycle < 5; ++cycle) {
      Rebuild(ai);
      const std::string row = Row(ai);
      EXPECT_EQ(row.find("Call 3004") != std::string::npos, c.calls) << c.what << ": " << row;
      if (!c.calls) {
        EXPECT_EQ(row.rfind("WaitRandom 600-1000; Seq(Seq(Attack 502", 0), 0u) << c.what << ": " << row;
      }
    }
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

// A stun while the boss is sunk in its teleport ends the teleport: its HP bar shows and it can be hit
// again at once; the boss that does nothing stands where it was put.
TEST_F(AI5001_5020Test, AStunnedTeleportLeavesTheBossShownAndHittable) {
  Script({{{0, 3}, {2, 0, 2}}});
  AIBase* ai = Boss(5009);
  ASSERT_NE(ai, nullptr);
  // The teleport's own clip, as the boss model has it.
  animations[boss]->AddClip(std::make_shared<engine::AnimationClip>("Spawn", 0.5f));
  const ai_test::Counters before = CountersOf(boss);
  bool hidden = false, sunk = false;
  for (int32_t f = 0; f < 300 && !sunk; ++f) {
    Frames(1);
    hidden = hidden || (boss->showhpcount != before.hp && boss->collidercount != before.collider);
    sunk = hidden && boss->position().y < 0.0f;
  }
  ASSERT_TRUE(sunk) << "the teleport never took the boss under the floor";
  boss->OnDizzy(true);
  Frames(1);
  const ai_test::Counters after = CountersOf(boss);
  EXPECT_EQ(after.hp, before.hp);
  EXPECT_EQ(after.collider, before.collider);
  EXPECT_EQ(boss->position().y, 0.0f);

  AIBase* still = Boss(5011, 100, Cell(2, 2));
  ASSERT_NE(still, nullptr);
  const engine::Vector3 at = boss->position();
  Frames(120);
  EXPECT_TRUE(still->actionList.empty());
  EXPECT_EQ(boss->position().x, at.x);
  EXPECT_EQ(boss->position().z, at.z);
  EXPECT_FALSE(boss->m_MoveCtrl.GetMoving());
}

}  // namespace
