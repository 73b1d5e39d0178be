// The path-following moves in the arena: the chases' run times, the accelerating chase that stops on a
// clear reach of the hero (not behind a stone) and stops its stick on every end, the burst, the walk to
// the quarter opposite the hero, the trail of bullets on a ring walk, the walks that end without a path,
// and the roam that sprints along a shared row or column.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/LayerManager.h"
#include "src/core/Utils.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class AIMovePathsTest : public ai_test::AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    AIMovePathLinks::Get().Path = [this] { return &path; };
  }
  void TearDown() override {
    AIMovePathLinks::Reset();
    AITest::TearDown();
  }
  // A room of its own for one test ('#' stone, '~' water, '.' open).
  void Room(const std::vector<std::string>& picture) {
    creator.GetGrids() = room_test::GridsOf(picture);
    path.Init(creator.GetFindPathRect());
  }
  static void Step(AIMoveBase& move, int32_t frames) {
    for (int32_t i = 0; i < frames && !move.IsEnd(); ++i) {
      Frames(1);
      move.Update();
    }
  }
};

TEST_F(AIMovePathsTest, TheTimedChasesLastTheirTimes) {
  Hero(Cell(5, 13));
  struct Case {
    const char* name;
    std::function<std::shared_ptr<AIMoveBase>(EntityBase*)> make;
    int32_t shortest, longest;  // updates
    bool sameEachRun;
  } cases[] = {{"1018(1000, 0): exactly 1 s", [](EntityBase* e) { return std::make_shared<AIMove1018>(e, 1000, 0); }, 60, 61, true},
               {"1018(0, 0): at its first check", [](EntityBase* e) { return std::make_shared<AIMove1018>(e, 0, 0); }, 1, 1, true},
               {"1018(500, 1500)", [](EntityBase* e) { return std::make_shared<AIMove1018>(e, 500, 1500); }, 30, 91, false},
               {"1011(600, 1500): drawn once", [](EntityBase* e) { return std::make_shared<AIMove1011>(e, 600, 1500); }, 36, 91, true}};
  for (const Case& c : cases) {
    auto* e = Walker(Cell(5, 1));
    auto move = c.make(e);
    const int32_t first = RunToEnd(*move, 120);
    EXPECT_GE(first, c.shortest) << c.name;
    EXPECT_LE(first, c.longest) << c.name;
    EXPECT_FALSE(e->m_MoveCtrl.GetMoving()) << c.name;
    const int32_t second = RunToEnd(*move, 120);
    if (c.sameEachRun) {
      EXPECT_NEAR(second, first, 1) << c.name;
    }
  }
  // Untimed: it chases around the stone block until its AI ends it.
  auto* e = Walker(Cell(5, 1));
  AIMove1011 untimed(e, 0, 0);
  const float d0 = (hero->position() - e->position()).magnitude();
  EXPECT_LT(RunToEnd(untimed, 180), 0);
  EXPECT_LT((hero->position() - e->position()).magnitude(), d0 - 4.0f);
}

TEST_F(AIMovePathsTest, TheAcceleratingChaseStopsOnlyOnAClearReach) {
  struct Case {
    const char* name;
    bool stone;
  } cases[] = {{"clear line", false}, {"stone between", true}};
  for (const Case& c : cases) {
    auto* h = Hero(Cell(2, 2));
    auto* e = Walker(h->position() + engine::Vector3(2, 0, 0));
    engine::GameObject* stone = nullptr;
    if (c.stone) {
      stone = engine::GameObject::Create("Stone");
      stone->SetLayer(LayerManager::Stone);
      stone->transform()->SetPosition(h->position() + engine::Vector3(1, 0, 0));
      stone->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 1, 2});
      Frames(1);
    }
    AIMove1022 move(e, 2.5f);
    move.Init();
    Frames(1);
    move.Update();
    if (!c.stone) {
      EXPECT_TRUE(move.bNear) << c.name;  // at once
      EXPECT_FALSE(e->m_MoveCtrl.GetMoving()) << c.name;
      int32_t after = 0;
      while (!move.IsEnd() && after < 30) {
        Frames(1);
        move.Update();
        ++after;
      }
      EXPECT_GE(after, 11) << c.name;  // 0.2 s later
      EXPECT_LE(after, 13) << c.name;
    } else {
      Step(move, 5);
      EXPECT_FALSE(move.bNear) << c.name;
      EXPECT_TRUE(e->m_MoveCtrl.GetMoving()) << c.name;
      // Cut short, it stops the stick it started.
      move.ForceEnd();
      EXPECT_FALSE(e->m_MoveCtrl.GetMoving()) << c.name;
      engine::GameObject::Destroy(stone);
    }
    Frames(1);
  }
}

TEST_F(AIMovePathsTest, TheAcceleratingChaseGainsAThirdOfItsSpeedPerSecondUpToTwice) {
  Hero(Cell(10, 14));
  auto* e = Walker(Cell(0, 0));
  AIMove1022 move(e, 0.5f);
  move.Init();
  Step(move, 60);
  EXPECT_NEAR(move.m_MoveData._moveDirection.magnitude(), 1.3f, 0.01f);
  Step(move, 144);
  EXPECT_NEAR(move.m_MoveData._moveDirection.magnitude(), 2.0f, 1e-4f);
  move.ForceEnd();
}

TEST_F(AIMovePathsTest, ABurstNextToTheHeroRunsStraightAtItAtFiveTimesItsSpeed) {
  Hero(Cell(5, 12));
  for (bool plain : {true, false}) {
    auto* e = Walker(hero->position() + engine::Vector3(0.3f, 0, 0));  // the hero's own cell
    std::shared_ptr<AIMove1014> move = plain ? std::make_shared<AIMove1014>(e, 400) : std::make_shared<AIMove1021>(e, 400);
    move->Init();
    EXPECT_NEAR(move->m_MoveData.direction.magnitude(), 5.0f, 1e-4f);
    EXPECT_NEAR(move->m_MoveData.angle, 270.0f, 0.01f);
    move->ForceEnd();
    const int32_t took = RunToEnd(*move, 60);  // 0.4 s
    EXPECT_GE(took, 24) << move->ClassName();
    EXPECT_LE(took, 25) << move->ClassName();
  }
}

TEST_F(AIMovePathsTest, TheRetreatWalksToAFreeCellOfTheOppositeQuarter) {
  Hero(Cell(1, 1));  // left and upper half
  for (int32_t seed = 0; seed < 5; ++seed) {
    GameLogic::ScriptedRange = [seed](int32_t min, int32_t max) { return min + (seed * 7) % (max - min); };
    auto* e = Walker(Cell(3, 3));
    AIMove1016 move(e);
    move.Init();
    ASSERT_FALSE(move.findpath.empty()) << seed;
    const GridCell goal = creator.GetRoomXY(move.findpath.back());
    EXPECT_GE(goal.x, 6) << seed;
    EXPECT_GE(goal.y, 8) << seed;
    EXPECT_EQ(creator.GetFindPathRect().at(goal.x, goal.y), 0) << seed;
    move.ForceEnd();
  }
  // No free cell there: straight after the hero instead of a goal that is not there.
  std::vector<std::string> picture(15, "...........");
  for (int32_t y = 8; y < 15; ++y) picture[y] = "......#####";
  Room(picture);
  auto* e = Walker(Cell(3, 10));
  AIMove1016 move(e);
  move.Init();
  EXPECT_TRUE(move.findpath.empty());
  EXPECT_NEAR(move.m_MoveData.angle, Utils::getAngle(hero->position() - e->position()), 0.01f);
  EXPECT_LT(RunToEnd(move, 30), 0);  // never ends by itself
}

TEST_F(AIMovePathsTest, ARingWalkLeavesOneBulletAtEveryNodeAndEndsAfterTheLast) {
  Hero(Cell(10, 14));
  ReleaseManager* r = GameLogic::Release();
  for (int32_t seed = 0; seed < 3; ++seed) {
    GameLogic::ScriptedRange = [seed](int32_t min, int32_t max) { return min + (seed * 5) % (max - min); };
    auto* e = Walker(Cell(5, 2));
    AIMove1025 move(e, 3);
    const size_t before = r->Bullet()->OutCount();
    move.Init();
    const size_t nodes = AIMoveSearchPath(Cell(5, 2), move.endpos).size();
    ASSERT_GT(nodes, 0u) << seed;
    Step(move, 300);
    ASSERT_TRUE(move.IsEnd()) << seed;
    EXPECT_EQ(r->Bullet()->OutCount() - before, nodes) << seed;
    EXPECT_FALSE(e->m_MoveCtrl.GetMoving()) << seed;
  }
}

TEST_F(AIMovePathsTest, TheCellWalksEndAtOnceWithoutAPath) {
  // The entity walled in: every ring and square goal is its own cell, or out of reach.
  std::vector<std::string> picture(15, "...........");
  picture[6] = "...###.....";
  picture[7] = "...#.#.....";
  picture[8] = "...###.....";
  Room(picture);
  Hero(Cell(9, 13));
  struct Case {
    const char* name;
    std::function<std::shared_ptr<AIMoveBase>(EntityBase*)> make;
  } cases[] = {{"1023", [](EntityBase* e) { return std::make_shared<AIMove1023>(e, 3); }},
               {"1025", [](EntityBase* e) { return std::make_shared<AIMove1025>(e, 3); }},
               {"1039", [](EntityBase* e) { return std::make_shared<AIMove1039>(e, 1); }}};
  for (const Case& c : cases) {
    auto* e = Walker(Cell(4, 7));
    auto move = c.make(e);
    EXPECT_LE(RunToEnd(*move, 5), 1) << c.name;
    EXPECT_GE(RunToEnd(*move, 5), 0) << c.name;
  }
  // Without a hero the nearby walk ends; the ring walk stands until its AI ends it.
  Room(std::vector<std::string>(15, "..........."));
  GameLogic::Release()->Entity()->SetSelf(nullptr);
  auto* e = Walker(Cell(4, 7));
  AIMove1023 near(e, 3);
  EXPECT_EQ(RunToEnd(near, 5), 0);
  AIMove1039 ring(e, 3);
  EXPECT_LT(RunToEnd(ring, 30), 0);
}

TEST_F(AIMovePathsTest, TheRoamSprintsAlongASharedLineAndStopsAtTheBlockedCellAhead) {
  struct Case {
    const char* name;
    GridCell from, hero;
    bool fly;
    float facing;     // degrees, the entity's facing before the run
    GridCell endCell;  // where the sprint stops; x -1: it ends by time
  } cases[] = {{"north, before the stone block", {5, 9}, {5, 7}, false, 0, {5, 7}},
               {"east, before the stone block", {0, 5}, {3, 5}, false, 90, {3, 5}},
               {"flying over the stone, for 1 s", {5, 9}, {5, 2}, true, 0, {-1, 0}}};
  for (const Case& c : cases) {
    auto* h = Hero(Cell(c.hero.x, c.hero.y));
    auto* e = Walker(Cell(c.from.x, c.from.y));
    e->bFlyStone = c.fly;
    e->m_AttackCtrl.SetRotate(c.facing);
    AIMove1044 move(e);
    const int32_t took = RunToEnd(move, 120);
    ASSERT_TRUE(move.bSameLine) << c.name;
    EXPECT_NEAR(move.m_MoveData.direction.magnitude(), 3.0f, 1e-4f) << c.name;
    if (c.endCell.x < 0) {
      EXPECT_GE(took, 60) << c.name;
      EXPECT_LE(took, 62) << c.name;
    } else {
      EXPECT_LT(took, 60) << c.name;
      EXPECT_EQ(creator.GetRoomXY(e->position()), c.endCell) << c.name;
    }
    EXPECT_FALSE(e->m_MoveCtrl.GetMoving()) << c.name;
    h->transform()->SetPosition({100, 0, 100});
  }
  // A walker with the stone between does not sprint; one in the hero's own cell sprints north.
  Hero(Cell(5, 2));
  auto* walker = Walker(Cell(5, 9));
  AIMove1044 blocked(walker);
  blocked.Init();
  Step(blocked, 1);
  EXPECT_FALSE(blocked.bSameLine);
  blocked.ForceEnd();
  auto* same = Walker(hero->position() + engine::Vector3(0.2f, 0, 0));
  AIMove1044 own(same);
  own.Init();
  Step(own, 1);
  ASSERT_TRUE(own.bSameLine);
  EXPECT_EQ(own.mMoveDir, (GridCell{0, 1}));
  EXPECT_NEAR(own.m_MoveData.angle, 0.0f, 0.01f);
  own.ForceEnd();
}

}  // namespace
