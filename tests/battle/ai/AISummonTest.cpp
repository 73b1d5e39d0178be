// Summons and splits in the arena: wave sizes under the three limits, the summon sequence's timing on
// the "Call" clip, a stationary unit's end giving its cell back, the bullet summon's spot (and a room
// with none), and splits that replace the entity by children sliding apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

constexpr int32_t kMover = 3001;  // a kind that walks (Speed above 0)
constexpr int32_t kStander = 3003;  // a kind that stands (Speed 0)

class AISummonTest : public ai_test::AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    // Count the units the room builder actually makes.
    maker.call = [this](EntityBase& e) {
      made.push_back(&e);
      return maker.Base().StartCall(e);
    };
  }
  // A walker with an AI whose tree the test adds node by node.
  AIBase* Summoner(engine::Vector3 at, float clip = 0.3f) {
    ai_test::ArenaEntity* e = Walker(at, clip);
    summoner = e;
    return Tree(e, nullptr);
  }
  int32_t Wave(AIBase* ai, int32_t id) {
    const size_t before = made.size();
    AIBase::ActionCall::ActionCallData d;
    d.entityId = id;
    ai->Call(d);
    return static_cast<int32_t>(made.size() - before);
  }
  std::vector<EntityBase*> made;
  EntityBase* summoner = nullptr;
};

TEST_F(AISummonTest, WavesAreTheLeastOfPerWaveWhatIsLeftAndTheFreePlaces) {
  // Steps: 'w' a wave (its expected size), 'd' one summoned unit gone.
  struct Step {
    char what;
    int32_t expect;
  };
  struct Case {
    const char* name;
    int32_t alive, total, per, already;
    std::vector<Step> steps;
  } cases[] = {
      {"alive 3 total 5 per 2", 3, 5, 2, 0, {{'w', 2}, {'w', 1}, {'w', 0}, {'d', 0}, {'d', 0}, {'w', 2}, {'d', 0}, {'w', 0}}},
      {"total 10 with 8 made, per 3, room 4", 4, 10, 3, 8, {{'w', 2}, {'w', 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AIBase* ai = Summoner(Cell(5, 2));
    ai->InitCallData(kMover, c.alive, c.total, c.per, 1, 2);
    ai->mCallList.at(kMover).CurAllCount = c.already;
    int32_t all = c.already;
    for (const Step& s : c.steps) {
      if (s.what == 'w') {
        EXPECT_EQ(ai->GetCallCount(kMover), s.expect);
        EXPECT_EQ(Wave(ai, kMover), s.expect);
        all += s.expect;
      } else {
        ai->RemoveCall({kMover, Cell(1, 1)});
      }
      EXPECT_EQ(ai->GetCallData(kMover)->CurAllCount, all) << "only grows";
    }
    EXPECT_FALSE(ai->GetCanCall(kMover));
    Drop(ai);
  }
  // Every unit came from the room builder with its summoner as parent.
  for (EntityBase* e : made) EXPECT_NE(dynamic_cast<EntityCallBase*>(e)->GetParent(), nullptr);
}

TEST_F(AISummonTest, AnIdWithoutLimitsSummonsNothingAndCountsNothing) {
  AIBase* ai = Summoner(Cell(5, 2));
  EXPECT_EQ(ai->GetCallCount(kMover), 0);
  EXPECT_FALSE(ai->GetCanCall(kMover));
  EXPECT_EQ(Wave(ai, kMover), 0);
  ai->AddCallCount(kMover);
  EXPECT_EQ(ai->GetAliveCount(kMover, false), 0);
  const size_t nodes = ai->actionList.size();
  ai->AddActionBulletCall(kMover, 1001);
  EXPECT_EQ(ai->actionList.size(), nodes);
  // Refreshing limits keeps the counters.
  ai->InitCallData(kMover, 2, 4, 1, 1, 2);
  ai->AddCallCount(kMover);
  ai->InitCallData(kMover, 5, 9, 2, 1, 2);
  EXPECT_EQ(ai->GetCallData(kMover)->CurAliveCount, 1);
  EXPECT_EQ(ai->GetCallData(kMover)->MaxCount, 9);
}

TEST_F(AISummonTest, AStandingUnitsEndFreesItsCellAndOnePlace) {
  AIBase* ai = Summoner(Cell(5, 2));
  ai->InitCallData(kStander, 2, 5, 1, 1, 1);
  ASSERT_EQ(Wave(ai, kStander), 1);
  const engine::Vector3 at = made.back()->position();
  const GridCell cell = creator.GetRoomXY(at);
  EXPECT_EQ(creator.GetGrids().mCallRect.at(cell.x, cell.y), 1);
  ai->RemoveCall({kStander, at});
  EXPECT_EQ(creator.GetGrids().mCallRect.at(cell.x, cell.y), 0);
  EXPECT_EQ(ai->GetAliveCount(kStander, false), 0);
  EXPECT_EQ(ai->GetCallData(kStander)->CurAllCount, 1);
  // A unit a tower placed (no limits for its id here) still gives its cell back.
  creator.GetGrids().mCallRect.at(cell.x, cell.y) = 1;
  ai->mCallList.clear();
  ai->RemoveCall({kStander, at});
  EXPECT_EQ(creator.GetGrids().mCallRect.at(cell.x, cell.y), 0);
}

TEST_F(AISummonTest, TheSummonSequenceMakesTheWaveAtFourTenthsOfTheCallClip) {
  struct Case {
    float clip;
    bool dead;
  } cases[] = {{0.5f, false}, {1.0f, false}, {0.5f, true}};
  for (const Case& c : cases) {
    AIBase* ai = Summoner(Cell(5, 2), c.clip);
    ai->InitCallData(kMover, 3, 3, 1, 1, 2);
    int32_t at = -1, updates = 0;
    auto seq = ai->GetActionCallInternal(kMover, [&](const AIBase::ActionCall::ActionCallData& d) {
      at = updates;
      ai->Call(d);
    });
    if (c.dead) summoner->ChangeHPMust(nullptr, -100000);
    Frames(1);
    seq->Init();
    while (!seq->IsEnd() && updates < 200) {
      Frames(1);
      seq->Update();
      ++updates;
    }
    const float fps = 60.0f;
    if (c.dead) {
      EXPECT_EQ(updates, 0) << "a dead summoner's sequence ends at its start";
      EXPECT_EQ(at, -1);
    } else {
      // One frame a step on top of the clip's time.
      EXPECT_GE(at, 0.4f * c.clip * fps) << c.clip;
      EXPECT_LE(at, 0.4f * c.clip * fps + 4) << c.clip;
      EXPECT_GE(updates, c.clip * fps) << c.clip;
      EXPECT_LE(updates, c.clip * fps + 7) << c.clip;
      EXPECT_EQ(ai->GetAliveCount(kMover, false), 1);
    }
    Drop(ai);
  }
}

TEST_F(AISummonTest, ABulletSummonAimsAtASpotChosenWhenBuilt) {
  struct Case {
    int32_t id;
    bool stands;
  } cases[] = {{kMover, false}, {kStander, true}};
  for (const Case& c : cases) {
    // A monster turns toward the spot before it shoots.
    auto* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode3005", 3005, Cell(5, 2));
    ASSERT_NE(m, nullptr);
    AIBase* ai = Tree(m, nullptr);
    ai->InitCallData(c.id, 2, 4, 1, 1, 2);
    ai->AddActionBulletCall(c.id, 1001);
    ASSERT_EQ(ai->actionList.size(), 3u) << "count, turn, shoot";
    EXPECT_NE(dynamic_cast<AIBase::ActionRotateToPos*>(ai->actionList[1].get()), nullptr);
    auto* shot = dynamic_cast<AIBase::ActionAttack*>(ai->actionList[2].get());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->attackId, 1001);
    EXPECT_FALSE(shot->bRotate);
    const auto* pos = &dynamic_cast<AIBase::ActionRotateToPos*>(ai->actionList[1].get())->pos;
    const GridCell cell = creator.GetRoomXY(*pos);
    EXPECT_TRUE(creator.GetQueries().IsEmpty(cell));
    EXPECT_EQ(creator.GetGrids().mCallRect.at(cell.x, cell.y), c.stands ? 1 : 0);
    Drop(ai);
  }
}

TEST_F(AISummonTest, ABulletSummonInAFullRoomAddsNothingReportsOnceAndLeavesTheGridFree) {
  LoadRoom("FullRoom.txt");
  // Every cell holds a stone, while the summon grid (which knows only summons) has them all free.
  auto& grid = creator.GetGrids().mCallRect;
  for (int32_t y = 0; y < 15; ++y) {
    for (int32_t x = 0; x < 11; ++x) grid.at(x, y) = 0;
  }
  for (int32_t id : {kStander, kMover}) {
    AIBase* ai = Summoner(Cell(5, 7));
    engine::LogCapture capture;
    ai->InitCallData(id, 2, 4, 1, 1, 3);
    ai->AddActionBulletCall(id, 1001);
    EXPECT_TRUE(ai->actionList.empty()) << id;
    EXPECT_EQ(ai->GetCallData(id)->CurAllCount, 0);
    EXPECT_EQ(capture.ErrorCount(), 1) << capture.Text();
    EXPECT_TRUE(capture.Contains("AIBase")) << capture.Text();
    for (int32_t y = 0; y < 15; ++y) {
      for (int32_t x = 0; x < 11; ++x) EXPECT_EQ(grid.at(x, y), 0) << x << "," << y;
    }
    Drop(ai);
  }
}

TEST_F(AISummonTest, ASplitReplacesTheEntityByChildrenSlidingApart) {
  struct Case {
    int32_t count;
    std::vector<float> headings;  // degrees of each child's slide; none: no slide
  } cases[] = {{0, {}}, {1, {}}, {2, {-180, 0}}, {3, {-180, -60, 60}}, {4, {-180, -90, 0, 90}}};
  std::vector<engine::Vector3> slides;  // where each sliding child heads
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    std::vector<EntityBase*> children;
    maker.divide = [&children](EntityBase& e, MapCreator::RoomType) { children.push_back(&e); };
    EntityMonsterBase* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode3009", 3009, Cell(5, 2));
    ASSERT_NE(m, nullptr);
    m->DivideID("group" + std::to_string(c.count));
    const engine::Vector3 at = m->position();
    AIBase* ai = Tree(m, nullptr);
    slides.clear();
    ai->Divide(3010, c.count);
    for (EntityBase* child : children) {
      if (!(child->dividemove == engine::Vector3())) slides.push_back(child->position() + child->dividemove);
    }
    ASSERT_EQ(children.size(), std::max<size_t>(1, static_cast<size_t>(c.count)));
    ASSERT_EQ(slides.size(), c.headings.size());
    for (size_t i = 0; i < children.size(); ++i) {
      EXPECT_EQ(children[i]->DivideID(), "group" + std::to_string(c.count));
      EXPECT_EQ(children[i]->ClassID, 3010);
      EXPECT_NEAR(children[i]->position().x, at.x, 1e-3);
      EXPECT_NEAR(children[i]->position().z, at.z, 1e-3);
    }
    // Each child slides one unit along its heading and settles on the centre of the room cell it
    // reaches (one off the border).
    for (size_t i = 0; i < slides.size(); ++i) {
      const float a = c.headings[i] * 3.14159265f / 180.0f;
      const engine::Vector3 from = children[i]->position();
      const GridCell cell = creator.GetRoomXYInside(from + engine::Vector3(std::cos(a), 0, std::sin(a)));
      EXPECT_EQ(slides[i], creator.GetWorldPosition(cell)) << i;
      EXPECT_FALSE(creator.GetRoomXY(slides[i]) == creator.GetRoomXY(from)) << i << ": a slide leaves its cell";
    }
    for (EntityBase* child : children) child->gameObject()->SetActive(false);
  }
}

// The pieces of a split slide on the room builder's own answer: each heads for the centre of the inside
// cell (one off the border) nearest to one unit along its heading, so a split against a border aims one
// cell inside it, and no piece ends outside the room or on a stone.
TEST_F(AISummonTest, SplitPiecesEndOnTheNearestInsideCellEvenAgainstTheBorder) {
  struct Case {
    const char* where;
    GridCell at;
    int32_t count;
  } cases[] = {{"the middle", {5, 8}, 4}, {"the left border", {0, 3}, 4}, {"the right border", {10, 3}, 4},
               {"the top border", {8, 0}, 3}, {"the bottom border", {8, 14}, 3}, {"a corner", {0, 14}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    std::vector<EntityBase*> children;
    maker.divide = [&children](EntityBase& e, MapCreator::RoomType) { children.push_back(&e); };
    EntityMonsterBase* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode3009", 3009, Cell(c.at.x, c.at.y));
    ASSERT_NE(m, nullptr);
    const engine::Vector3 from = m->position();
    AIBase* ai = Tree(m, nullptr);
    ai->Divide(3010, c.count);
    Drop(ai);  // the split entity is gone: its behaviour goes with it, as its teardown takes it
    ASSERT_EQ(children.size(), static_cast<size_t>(c.count));
    std::vector<engine::Vector3> goals;
    for (EntityBase* child : children) goals.push_back(child->position() + child->dividemove);
    Frames(12);
    for (size_t i = 0; i < children.size(); ++i) {
      const float a = (-180.0f + static_cast<float>(i) * 360.0f / static_cast<float>(c.count)) * 3.14159265f / 180.0f;
      const GridCell goal = creator.GetRoomXYInside(from + engine::Vector3(std::cos(a), 0, std::sin(a)));
      EXPECT_EQ(goals[i], creator.GetWorldPosition(goal)) << i;
      // The pieces' bodies start on one spot and push each other apart on the way: each ends within
      // a cell of its goal, on a floor cell of the room.
      const engine::Vector3 end = children[i]->position();
      const GridCell cell = creator.GetRoomXY(end);
      EXPECT_LT(std::hypot(end.x - goals[i].x, end.z - goals[i].z), 1.0f) << i;
      EXPECT_TRUE(cell.x >= 0 && cell.x <= 10 && cell.y >= 0 && cell.y <= 14) << i << ": (" << cell.x << ", " << cell.y << ")";
      EXPECT_EQ(creator.GetFindPathRect().at(cell.x, cell.y), 0) << i << ": (" << cell.x << ", " << cell.y << ") is no floor";
    }
    for (EntityBase* child : children) child->gameObject()->SetActive(false);
  }
}

}  // namespace
