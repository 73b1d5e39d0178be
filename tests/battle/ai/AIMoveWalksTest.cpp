// The steered walks in the arena: the wander's leg time and its resumed heading after an attack, the
// timed chase and its end without a target, the empty move, the walks to a cell chosen at the start
// (their goals, reach and time-out), the grid step toward the hero, the weaving pursuits and the part
// body's walk to its slot.
#include <gtest/gtest.h>

#include "src/battle/ai/AITree.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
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

// A part body of the arena: an entity with an owner that turns and walks as the arena's entities do.
class ArenaCall : public EntityCallBase {
 protected:
  void UpdateProcess(float delta) override {
    EntityBase::UpdateProcess(delta);
    if (!GetIsDead() && AIBase::RoomRunning()) m_AttackCtrl.UpdateProgress(delta);
  }
  void UpdateFixed() override {
    if (!GetIsDead() && AIBase::RoomRunning()) m_MoveCtrl.UpdateProgress(engine::Time::fixedDeltaTime());
  }
};

TEST_F(AIMoveWalksTest, APartBodyWalksToItsSlotStandsThereAndEndsOnceItHasATarget) {
  struct Case {
    const char* name;
    int32_t owner, body;  // rows of column 5
  } cases[] = {{"from below", 3, 9}, {"from above", 11, 5}};
  for (const Case& c : cases) {
    auto* owner = Walker(Cell(5, c.owner));
    auto* part = Make<ArenaCall>(11, Cell(5, c.body), 100, entity_test::AllClips(0.3f));
    part->m_EntityData->ExcuteAttributes("MoveSpeed", 300);
    part->m_EntityData->ExcuteAttributes("RotateSpeed", 720);
    StartMachine(part);
    part->m_MoveCtrl.Init(part);
    part->m_AttackCtrl.Init(part);
    part->m_MoveCtrl.Start();
    part->m_AttackCtrl.Start();
    part->SetParent(owner);
    auto move = std::make_shared<AIMove1003>(part);
    TreeAI* ai = Tree(part, [move, this](TreeAI& a) { AITree(a).Loop({move, std::make_shared<ai_test::Probe>(&log, "N", -1)}); });
    Frames(240);  // 4 s at 3 units/s: there, kept at its slot (its owner's place) until it has a target
    EXPECT_FALSE(move->IsEnd()) << c.name;
    // Within its turning circle round the slot (3 units/s turning 720 degrees/s: 0.48 across).
    EXPECT_LT((part->position() - owner->position()).magnitude(), 0.6f) << c.name;
    EXPECT_NEAR(move->endpos.x, owner->position().x, 1e-4f) << c.name;
    EXPECT_NEAR(move->endpos.z, owner->position().z, 1e-4f) << c.name;
    // A target: the move ends in the next frame.
    Hero(Cell(0, 0));
    part->m_HatredTarget(hero);
    Frames(1);
    EXPECT_TRUE(move->IsEnd()) << c.name;
    EXPECT_FALSE(part->m_MoveCtrl.GetMoving()) << c.name;
    Drop(ai);
    engine::Object::Destroy(hero->gameObject());
    hero = nullptr;
    Frames(1);  // the hero leaves the registry before the next part body looks for a target
  }
}

TEST_F(AIMoveWalksTest, TheEmptyMoveNeverEndsByItself) {
  auto* e = Walker(Cell(2, 2));
  const engine::Vector3 at = e->position();
  EXPECT_LT(RunOnce(e, std::make_shared<AIMove1020>(e), 120), 0.0f);
  EXPECT_EQ(e->position(), at);
}

TEST_F(AIMoveWalksTest, AWalkToACellEndsOnItsCellOfTheRightKind) {
  Hero(Cell(10, 14));
  struct Case {
    const char* name;
    std::function<std::shared_ptr<AIMoveGoalWalk>(EntityBase*)> make;
    int32_t ring;  // the goal's larger cell distance from the start, exactly (ring) or at most (-ring)
    bool walkable;  // the goal is a free cell of the path grid (a flyer may take water)
  } cases[] = {{"1029 square", [](EntityBase* e) { return std::make_shared<AIMove1029>(e, 3); }, -3, true},
               {"1030 ring", [](EntityBase* e) { return std::make_shared<AIMove1030>(e, 3); }, 3, true},
               {"1052 fly square", [](EntityBase* e) { return std::make_shared<AIMove1052>(e, 2); }, -2, false}};
  for (const Case& c : cases) {
    for (int32_t seed = 0; seed < 4; ++seed) {
      GameLogic::ScriptedRange = [seed](int32_t min, int32_t max) { return min + seed % (max - min); };
      auto* e = Walker(Cell(2, 12));
      auto move = c.make(e);
      const int32_t took = RunToEnd(*move, 200);
      ASSERT_GE(took, 0) << c.name << " " << seed;
      const GridCell goal = creator.GetRoomXY(move->endpos);
      const int32_t far = std::max(std::abs(goal.x - 2), std::abs(goal.y - 12));
      if (c.ring > 0) {
        EXPECT_EQ(far, c.ring) << c.name;
      }
      if (c.ring < 0) {
        EXPECT_LE(far, -c.ring) << c.name;
      }
      if (c.walkable) {
        EXPECT_EQ(creator.GetFindPathRect().at(goal.x, goal.y), 0) << c.name;
      }
      EXPECT_LE((e->position() - move->endpos).magnitude(), 0.2f + 0.06f) << c.name;
      EXPECT_FALSE(e->m_MoveCtrl.GetMoving()) << c.name;
    }
  }
}

TEST_F(AIMoveWalksTest, TheSquareWalkTimesOutTwoSecondsAfterItsCreation) {
  Hero(Cell(10, 14));
  auto* e = Walker(Cell(2, 2));
  AIMove1029 late(e, 3);
  Frames(130);  // created more than 2 s before its first run
  EXPECT_EQ(RunToEnd(late, 10), 1);
  // A goal too far for 2 s of walking is given up then.
  auto* w = Walker(Cell(2, 12));
  AIMove1029 blocked(w, 3);
  blocked.Init();
  blocked.endpos = Cell(2, 0);
  int32_t frames = 0;
  while (!blocked.IsEnd() && frames < 200) {
    Frames(1);
    blocked.Update();
    ++frames;
  }
  EXPECT_TRUE(blocked.IsEnd());
  EXPECT_GE(frames, 118);
  EXPECT_LE(frames, 122);
}

TEST_F(AIMoveWalksTest, AGridStepGoesTowardTheHeroOrRoundTheBlockedCell) {
  // The stone block covers columns 4 to 6 of rows 5 and 6.
  struct Case {
    const char* name;
    GridCell from;
    float heading;  // of the hero from the entity
    GridCell end;
  } cases[] = {{"north free, two more cells", {8, 9}, 0, {8, 6}},
               {"north blocked at 22.5: north-east, extended twice", {6, 7}, 22.5f, {9, 4}},
               {"east, stopped by the block after one", {2, 5}, 90, {3, 5}},
               {"south-west, stopped by the block", {8, 3}, 225, {7, 4}}};
  for (const Case& c : cases) {
    GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };  // toward the hero
    auto* e = Walker(Cell(c.from.x, c.from.y));
    // The hero 6 units away along the heading, exactly at it.
    engine::Vector3 d(std::sin(c.heading * 3.14159265f / 180.0f) * 6.0f, 0, std::cos(c.heading * 3.14159265f / 180.0f) * 6.0f);
    for (int32_t k = 1; k < 400 && Utils::getAngle(d) != c.heading; ++k) {
      d.x += (k % 2 == 0 ? 1 : -1) * k * 1e-6f;  // nudged until the heading reads exactly
    }
    auto* h = Hero(e->position() + d);
    ASSERT_EQ(Utils::getAngle(h->position() - e->position()), c.heading) << c.name;
    AIMove1034 move(e);
    const int32_t took = RunToEnd(move, 200);
    ASSERT_GE(took, 0) << c.name;
    EXPECT_EQ(creator.GetRoomXY(move.endpos), c.end) << c.name;
    // It ends once the distance is walked at its speed.
    EXPECT_NEAR(took * kDt * e->m_EntityData->GetSpeed(), move.alldis, e->m_EntityData->GetSpeed() * kDt + 1e-3f) << c.name;
  }
}

TEST_F(AIMoveWalksTest, AWeavingPursuitSwingsPerFrameAndCarriesTheSwingOver) {
  Hero(Cell(5, 13));
  GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };  // the swing starts upward
  auto* e = Walker(Cell(5, 1));
  AIMove1031 move(e, -1);
  EXPECT_LT(RunToEnd(move, 60), 0);  // never ends by itself
  EXPECT_FLOAT_EQ(move.offsetangle, 39.0f);  // up to 50 in 50 frames, then down
  move.ForceEnd();
  Frames(1);
  move.Init();  // the next run goes on from the last offset
  EXPECT_FLOAT_EQ(move.offsetangle, 40.0f);
  for (int i = 0; i < 120; ++i) move.Update();
  EXPECT_GE(move.offsetangle, -51.0f);
  EXPECT_LE(move.offsetangle, 51.0f);
  move.ForceEnd();
  AIMove1031 timed(e, 0.5f);
  const int32_t took = RunToEnd(timed, 60);
  EXPECT_GE(took, 30);
  EXPECT_LE(took, 32);
}

TEST_F(AIMoveWalksTest, TheWispWeaveEndsWithoutATargetOrNearIt) {
  auto* alone = Walker(Cell(2, 2));
  AIMove1058 none(alone, -1);
  EXPECT_EQ(RunToEnd(none, 5), 1);
  Hero(Cell(5, 13));
  auto* e = Walker(Cell(5, 8));
  e->m_HatredTarget(hero);
  AIMove1058 move(e, -1);
  const int32_t took = RunToEnd(move, 300);
  ASSERT_GE(took, 0);
  const float gap = (hero->position() - e->position()).magnitude();
  EXPECT_LT(gap, 2.0f);
  EXPECT_GT(gap, 1.8f);
}

}  // namespace
