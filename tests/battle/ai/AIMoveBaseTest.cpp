// The move frame: class ids from names, time conditions, a stun ending a move in its frame, a move the
// entity takes back (the next node starts in that tick), the steering kit, and a move ended at each step
// of its timeline on every end path leaving the entity's counters as it found them.
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/moves/AIMoveBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/core/ConditionBase.h"
#include "src/core/Updater.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

using ai_test::TreeAI;

// A walk along +x that changes one more thing on its entity at each step of its timeline, undoes one
// of its own changes on the way, and ends itself after step 5.
class LedgerMove : public AIMoveBase {
 public:
  explicit LedgerMove(EntityBase* e) : AIMoveBase(e, "AIMove9001") {}
  int32_t step = 0, ends = 0;
  void Walk() { AIMoving(); }

 protected:
  void OnInitBase() override {
    step = 0;
    Steer(90);
    AIMoveStart();
    Ledger().SetCollider(false);
    Ledger().ShowHP(false);
  }
  void OnUpdate() override {
    switch (++step) {
      case 1:
        Ledger().SetSuperArmor(true);
        Ledger().UpdateAnimationSpeed("Run", 0.5f);
        break;
      case 2:
        Ledger().SetTrigger(true);
        Ledger().SetAnimationValue("Skill", "Continuous");
        break;
      case 3:
        Ledger().SetCollider(true);  // its own change taken back: nothing left to undo for it
        Ledger().SetAnimationRevert("Run", true);
        Ledger().SetHeight(1.5f);
        break;
      case 4:
        Ledger().ShowEntity(false);
        Ledger().SetObstacleCollider(false);
        Ledger().SetCollider(false);
        break;
      case 5:
        End();
        return;
    }
    AIMoving();
  }
  void OnEnd() override {
    ++ends;
    AIMoveEnd();
  }
};

class AIMoveBaseTest : public ai_test::AITest {};

TEST_F(AIMoveBaseTest, TheClassIdIsTheLastFourCharactersOfTheName) {
  struct Case {
    const char* name;
    int32_t id;
  } cases[] = {{"AIMove1002", 1002}, {"AIMove1002a", 0}, {"AIMove10x2", 0}, {"AI3001", 3001}, {"abc", 0}, {"AIMove0007", 7}};
  for (const Case& c : cases) EXPECT_EQ(AIMoveBase::IdOfName(c.name), c.id) << c.name;
  LedgerMove m(nullptr);
  EXPECT_EQ(m.ClassID(), 9001);
  EXPECT_EQ(m.name, "AIMove9001");
  EXPECT_EQ(m.m_MoveData.name, "MoveJoy");
  EXPECT_EQ(m.m_MoveData.action, "Run");
}

TEST_F(AIMoveBaseTest, TimeConditionsCountGameTimeOnly) {
  auto zero = AIMoveBase::GetConditionTime(0);
  EXPECT_TRUE(zero->IsEnd());
  auto c = AIMoveBase::GetConditionTime(1500);
  Frames(89);  // 1.483 s
  EXPECT_FALSE(c->IsEnd());
  engine::Time::SetTimeScale(0.0f);  // paused
  Frames(120);
  EXPECT_FALSE(c->IsEnd());
  engine::Time::SetTimeScale(1.0f);
  Frames(2);
  EXPECT_TRUE(c->IsEnd());
  GameLogic::ScriptedFloat = [](float min, float) { return min; };
  EXPECT_FLOAT_EQ(AIMoveBase::GetConditionRandomTime(200, 900)->time, 0.2f);
}

TEST_F(AIMoveBaseTest, AZeroTimeConditionEndsTheMoveInTheFrameItStarts) {
  auto* e = Walker(Cell(2, 2));
  std::shared_ptr<LedgerMove> move;
  Tree(e, [&](TreeAI& a) {
    move = std::make_shared<LedgerMove>(a.GetEntity());
    auto cond = AIMoveBase::GetConditionTime(0);
    move->ConditionUpdate = [cond] { return cond->IsEnd(); };
    AITree(a).Loop({move, std::make_shared<ai_test::Probe>(&log, "N", -1)});
  });
  Frames(1);
  EXPECT_EQ(move->ends, 1);
  EXPECT_EQ(move->step, 0);  // its own step never ran
  EXPECT_FALSE(e->m_MoveCtrl.GetMoving());
}

TEST_F(AIMoveBaseTest, AStunEndsTheMoveInThatFrameAndTheTreeGoesOnAfterIt) {
  auto* e = Walker(Cell(2, 2));
  std::shared_ptr<LedgerMove> move;
  Tree(e, [&](TreeAI& a) {
    move = std::make_shared<LedgerMove>(a.GetEntity());
    AITree(a).Loop({AITree::EndWhen([] { return false; }, move), std::make_shared<ai_test::Probe>(&log, "N", -1)});
  });
  Frames(2);
  ASSERT_TRUE(e->m_MoveCtrl.GetMoving());
  e->m_EntityData->DizzyCount = 1;
  e->OnDizzy.Invoke(true);
  EXPECT_TRUE(move->IsEnd());
  EXPECT_EQ(move->ends, 1);
  EXPECT_FALSE(e->m_MoveCtrl.GetMoving());
  Frames(3);
  EXPECT_TRUE(log.empty());  // the AI stands while stunned
  e->m_EntityData->DizzyCount = 0;
  Frames(1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].substr(0, 2), "N+");
}

TEST_F(AIMoveBaseTest, AMoveTheEntityTakesBackIsSkippedAndTheNextNodeStartsInThatTick) {
  auto* e = Walker(Cell(2, 2));
  std::shared_ptr<LedgerMove> move;
  TreeAI* ai = Tree(e, [&](TreeAI& a) {
    move = std::make_shared<LedgerMove>(a.GetEntity());
    move->ConditionUpdate = [] { return false; };
    AITree(a).Loop({move, std::make_shared<ai_test::Probe>(&log, "N", -1)});
  });
  Frames(2);
  ai->RemoveMove();
  EXPECT_TRUE(move->IsEnd());
  Frames(1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "N+" + std::to_string(engine::Time::frameCount()));
}

TEST_F(AIMoveBaseTest, AMoveEndedAtAnyStepOnAnyPathLeavesTheCountersAsItFoundThem) {
  enum class Path { Self, Force, Stun, Condition };
  for (Path how : {Path::Self, Path::Force, Path::Stun, Path::Condition}) {
    for (int32_t at = 0; at <= 5; ++at) {
      auto* e = Walker(Cell(2, 2 + at));
      const ai_test::Counters before = CountersOf(e);
      LedgerMove move(e);
      bool stop = false;
      move.ConditionUpdate = [&] { return stop; };
      move.Init();
      for (int32_t i = 0; i < at && !move.IsEnd(); ++i) {
        Frames(1);
        move.Update();
      }
      switch (how) {
        case Path::Self:
          while (!move.IsEnd()) move.Update();
          break;
        case Path::Force: move.ForceEnd(); break;
        case Path::Stun: e->OnDizzy.Invoke(true); break;
        case Path::Condition:
          stop = true;
          move.Update();
          break;
      }
      EXPECT_TRUE(move.IsEnd());
      EXPECT_EQ(CountersOf(e), before) << "path " << static_cast<int>(how) << " step " << at;
      EXPECT_TRUE(move.Ledger().Empty());
      // A second run starts from a clean ledger and is taken back the same way.
      Frames(1);
      move.Init();
      move.Update();
      move.ForceEnd();
      EXPECT_EQ(CountersOf(e), before) << "rerun, path " << static_cast<int>(how) << " step " << at;
    }
  }
}

TEST_F(AIMoveBaseTest, TheSteeringKit) {
  auto* e = Walker(Cell(5, 5));
  LedgerMove move(e);
  // Toward a target: the unit ground vector; on the target a random unit vector.
  auto v = [&](engine::Vector3 at) {
    struct Probe : AIMoveBase {
      using AIMoveBase::AIMoveBase;
      using AIMoveBase::VectorToward;
      void OnInitBase() override {}
    } p(e, "AIMove0000");
    return p.VectorToward(at);
  };
  const engine::Vector3 east = v(e->position() + engine::Vector3(3, 0, 0));
  EXPECT_NEAR(east.x, 1.0f, 1e-5f);
  EXPECT_NEAR(east.z, 0.0f, 1e-5f);
  GameLogic::ScriptedFloat = [](float, float) { return 0.5f; };
  const engine::Vector3 onIt = v(e->position());
  EXPECT_NEAR(onIt.magnitude(), 1.0f, 1e-4f);
  // The leap arc: start height at both ends, the apex at half time, the delay first.
  struct Case {
    float t;
    float x, y;
  } cases[] = {{0.0f, 0, 0}, {0.2f, 0, 0}, {0.7f, 5, 2}, {1.2f, 10, 0}, {2.0f, 10, 0}};
  for (const Case& c : cases) {
    struct Leap : AIMoveBase {
      using AIMoveBase::LeapPosition;
    };
    const engine::Vector3 p = Leap::LeapPosition({0, 0, 0}, {10, 0, 0}, c.t, 0.2f, 1.0f, 2.0f);
    EXPECT_NEAR(p.x, c.x, 1e-4f) << c.t;
    EXPECT_NEAR(p.y, c.y, 1e-4f) << c.t;
  }
}

TEST_F(AIMoveBaseTest, APathFollowerWalksTheRoomCellsAndDropsReachedWaypoints) {
  struct Follow : AIMoveBase {
    using AIMoveBase::AIMoveBase;
    using AIMoveBase::PathFollower;
    void OnInitBase() override {}
  };
  Follow::PathFollower follower;
  ASSERT_TRUE(follower.Search(&path, Cell(5, 3), Cell(5, 8)));  // around the stone block
  engine::Vector3 at = Cell(5, 3), next;
  int32_t steps = 0;
  while (follower.Waypoint(at, 0.2f, next) && steps < 50) {
    at = next;  // standing on each waypoint in turn
    ++steps;
  }
  EXPECT_TRUE(follower.Empty());
  EXPECT_EQ(creator.GetRoomXY(at), (GridCell{5, 8}));
  EXPECT_GT(steps, 5);  // the block (3 cells wide, 2 high) is walked around
  EXPECT_FALSE(follower.Due(Updater::AliveTime(), 0.4f));
  Frames(30);
  EXPECT_TRUE(follower.Due(Updater::AliveTime(), 0.4f));
}

}  // namespace
