// The steered walks in the arena: the wander's leg time and its resumed heading after an attack, the
// timed chase and its end without a target, and the empty move.
#include <gtest/gtest.h>

#include "src/battle/ai/AITree.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/core/Updater.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

using ai_test::TreeAI;

constexpr float kDt = 1.0f / 60.0f;

class AIMoveWalksTest : public ai_test::AITest {
 protected:
  // Runs Loop(Do; move; Do; N) and answers how long the first run of the move lasted, in s, less the
  // frame each of the two notes takes; -1 when it did not end.
  float RunOnce(EntityBase* e, std::shared_ptr<AIMoveBase> move, int32_t frames) {
    float start = -1, end = -1;
    TreeAI* ai = Tree(e, [&](TreeAI& a) {
      AITree t(a);
      t.Loop({t.Do([&start] { if (start < 0) start = Updater::AliveTime(); }), move,
              t.Do([&end] { if (end < 0) end = Updater::AliveTime(); }), std::make_shared<ai_test::Probe>(&log, "N", -1)});
    });
    Frames(frames);
    Drop(ai);
    return end < 0 ? -1 : end - start - 2 * kDt;
  }
};

TEST_F(AIMoveWalksTest, AWanderWalksOneLegOfItsDrawnTime) {
  struct Case {
    int32_t min, max;
    float shortest, longest;  // s
  } cases[] = {{800, -1, 0.8f, 0.8f}, {300, 600, 0.3f, 0.6f}};
  for (const Case& c : cases) {
    auto* e = Walker(Cell(5, 7));
    const engine::Vector3 from = e->position();
    const float walked = RunOnce(e, std::make_shared<AIMove1002>(e, c.min, c.max), 60);
    // It ends in the first frame its time is up; the next node starts a frame later.
    EXPECT_GE(walked + 1e-4f, c.shortest) << c.min;
    EXPECT_LT(walked, c.longest + kDt) << c.min;
    EXPECT_GT((e->position() - from).magnitude(), 0.5f) << c.min;
    EXPECT_FALSE(e->m_MoveCtrl.GetMoving()) << c.min;
  }
}

TEST_F(AIMoveWalksTest, AWanderStoppedByAnAttackWalksOnInTheSameHeading) {
  auto* e = Walker(Cell(5, 7), 0.2f);
  auto move = std::make_shared<AIMove1002>(e, 2000, -1);
  Tree(e, [&](TreeAI& a) { AITree(a).Loop({move}); });
  Frames(20);
  const engine::Vector3 a0 = e->position();
  Frames(10);
  const engine::Vector3 before = e->position() - a0;
  JoyData attack;
  attack.name = "AttackJoy";
  attack.angle = e->m_AttackCtrl.GetCurrentAngle();
  e->m_AttackCtrl.OnMoveStart(attack);
  EXPECT_FALSE(e->m_MoveCtrl.GetMoving());
  Frames(40);  // the attack's 0.4 s are over
  ASSERT_TRUE(e->m_MoveCtrl.GetMoving());
  const engine::Vector3 b0 = e->position();
  Frames(10);
  const engine::Vector3 after = e->position() - b0;
  EXPECT_NEAR(Utils::getAngle(after), Utils::getAngle(before), 3.0f);
}

TEST_F(AIMoveWalksTest, AChaseRunsAtItsTargetForItsTimeAndEndsWithoutOne) {
  auto* alone = Walker(Cell(2, 2));
  EXPECT_NEAR(RunOnce(alone, std::make_shared<AIMove1006>(alone, 1800, 2500), 5), 0.0f, 1e-4f);  // no target
  Hero(Cell(5, 13));
  for (bool plain : {true, false}) {
    auto* e = Walker(Cell(5, 3));
    GameLogic::ScriptedFloat = [](float min, float) { return min; };
    const float d0 = (hero->position() - e->position()).magnitude();
    std::shared_ptr<AIMoveBase> move;
    if (plain) {
      move = std::make_shared<AIMove1006>(e, 1000, 1500);
    } else {
      move = std::make_shared<AIMove1017>(e, 1000, 1500);
    }
    const float ran = RunOnce(e, move, 90);
    EXPECT_GE(ran + 1e-4f, 1.0f) << plain;
    EXPECT_LT(ran, 1.0f + kDt) << plain;
    EXPECT_LT((hero->position() - e->position()).magnitude(), d0 - 2.0f) << plain;
  }
}

TEST_F(AIMoveWalksTest, AFollowerSetsOffOnlyWhenItHasToAndStopsWithinHalfItsDistance) {
  struct Case {
    const char* name;
    bool parent, parentWalks;
    int32_t ownSpeed;
    float gap;  // units between follower and parent
    bool setsOff;
  } cases[] = {{"standing parent near", true, false, 300, 3, false},
               {"standing parent far", true, false, 300, 9, true},
               {"no parent", false, false, 300, 9, false},
               {"no speed of its own", true, false, 0, 9, false},
               {"walking parent near", true, true, 300, 3, true}};
  for (const Case& c : cases) {
    auto* p = Walker(Cell(1, 12));
    auto* e = Walker(p->position() + engine::Vector3(0, 0, c.gap));
    e->m_EntityData->ExcuteAttributes("MoveSpeed", c.ownSpeed - 300);
    if (c.parentWalks) {
      JoyData walk;
      walk.name = "MoveJoy";
      walk.UpdateDirectionByAngle(90);
      p->m_MoveCtrl.AIMoveStart(walk);
    }
    AIMove1010 move(e, c.parent ? p : nullptr, 5);
    move.Init();
    EXPECT_EQ(!move.IsEnd(), c.setsOff) << c.name;
    if (!move.IsEnd()) {
      EXPECT_NEAR(move.m_MoveData.direction.magnitude(), 1.5f, 1e-4f) << c.name;  // 1.5 times the parent's speed
      move.ForceEnd();
    }
  }
  // A far follower runs until it is within 2.5 units of its standing parent.
  auto* p = Walker(Cell(5, 13));
  auto* e = Walker(Cell(5, 3));
  auto move = std::make_shared<AIMove1010>(e, p, 5);
  Tree(e, [&](TreeAI& a) { AITree(a).Loop({move, std::make_shared<ai_test::Probe>(&log, "N", -1)}); });
  for (int i = 0; i < 300 && !move->IsEnd(); ++i) Frames(1);
  ASSERT_TRUE(move->IsEnd());
  const float gap = (p->position() - e->position()).magnitude();
  EXPECT_LT(gap, 2.5f);
  EXPECT_GT(gap, 2.0f);
}

TEST_F(AIMoveWalksTest, AHangingMonsterSlowsWithItsLocalXToAStopAtMinusOne) {
  Hero(Cell(5, 13));
  struct Case {
    float startx, x, factor;
  } cases[] = {{4, 4, 1}, {4, 1.5f, 0.5f}, {4, -1, 0}, {4, -3, 0}, {-1, -1, 0}, {-2, 0, 0}};
  for (const Case& c : cases) {
    auto* e = Walker({c.startx, 0, 0});
    AIMove1001 move(e);
    move.Init();
    e->SetPosition({c.x, 0, 0});
    move.Update();
    EXPECT_NEAR(move.m_MoveData.direction.magnitude(), c.factor, 1e-4f) << c.startx << " " << c.x;
    move.ForceEnd();
  }
}

TEST_F(AIMoveWalksTest, TheEmptyMoveNeverEndsByItself) {
  auto* e = Walker(Cell(2, 2));
  const engine::Vector3 at = e->position();
  EXPECT_LT(RunOnce(e, std::make_shared<AIMove1020>(e), 120), 0.0f);
  EXPECT_EQ(e->position(), at);
}

}  // namespace
