// The last monster family in the arena, the runs the trees alone do not show (the rest are in
// AI3091_3141Test.cpp): the coloured turrets' patterns, the summoner's cap, the picture mid-fight and
// the bomb dodger's cells.
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/AI3091_3141TestFixture.h"

namespace {

using ai_test::DescribeList;
using lastfamily_test::AI3091_3141Test;

// The coloured turrets' fire, read bullet by bullet: the blue stream's first shot 1.5 to 2.0 s after
// set-up, then one every 0.5 s, each 45 degrees on; the red ring of 9 every 3 s (an elite's of 1094);
// the yellow series every 4 s, an elite's of 1095. The yellow phase is drawn once.
TEST_F(AI3091_3141Test, TurretsFireTheirPatterns) {
  Hero(Cell(5, 13));
  struct Case {
    int32_t id;
    bool elite;
    int32_t bullet;
    size_t volley;   // bullets leaving in one frame
    int32_t period;  // frames between volleys (a series: between their first bullets)
    float turn;      // degrees from one volley's first heading to the next's; < 0 when drawn
    int32_t firstMin, firstMax;
  } cases[] = {{3098, false, 4003, 1, 30, 45, 88, 122}, {3099, false, 4003, 9, 180, -1, 0, 60 * 4},
               {3099, true, 1094, 9, 180, -1, 0, 60 * 4}, {3102, true, 1095, 1, 240, -1, 0, 60 * 4}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.id) + (c.elite ? " elite" : "");
    EntityMonsterBase* m = Monster(c.id, Cell(5, 5), c.elite);
    ASSERT_NE(m, nullptr) << what;
    // In flight last frame: a pooled bullet taking off again counts anew.
    const auto flying = [] {
      std::set<BulletBase*> out;
      for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
        if (b->gameObject()->activeInHierarchy()) out.insert(b);
      return out;
    };
    std::set<BulletBase*> before = flying();
    struct Volley {
      int32_t frame;
      std::vector<float> yaws;
    };
    std::vector<Volley> volleys;
    for (int32_t f = 1; f <= 60 * 9; ++f) {
      Frames(1);
      Volley v{f, {}};
      const std::set<BulletBase*> now = flying();
      for (BulletBase* b : now) {
        if (before.count(b) > 0) continue;
        EXPECT_EQ(b->BulletID(), c.bullet) << what;
        v.yaws.push_back(b->transform()->eulerAngles().y);
      }
      before = now;
      if (!v.yaws.empty()) volleys.push_back(v);
    }
    if (c.id == 3102) {
      // A series drops its bullets one after another: keep the first of each.
      std::vector<Volley> firsts;
      for (const Volley& v : volleys)
        if (firsts.empty() || v.frame - firsts.back().frame > 120) firsts.push_back(v);
      volleys = firsts;
    }
    ASSERT_GE(volleys.size(), 2u) << what;
    EXPECT_GE(volleys[0].frame, c.firstMin) << what;
    EXPECT_LE(volleys[0].frame, c.firstMax) << what;
    for (size_t i = 1; i < volleys.size(); ++i) {
      EXPECT_NEAR(volleys[i].frame - volleys[i - 1].frame, c.period, 4) << what << " volley " << i;
      if (c.id != 3102) { EXPECT_EQ(volleys[i].yaws.size(), c.volley) << what << " volley " << i; }
      if (c.turn < 0) continue;
      const float turned = std::fmod(volleys[i].yaws[0] - volleys[i - 1].yaws[0] + 720.0f, 360.0f);
      EXPECT_NEAR(turned, c.turn, 0.5f) << what << " volley " << i;
    }
    // Ended as its entity's logic ends it: the blue stream stops with the behaviour.
    Drop(AIOf(m));
    m->gameObject()->SetActive(false);
    Frames(60 * 2);  // the last bullets land
  }
  GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };
  EXPECT_EQ(TreeOf(3102), "Loop(Wait 500; Do; Wait 3500)");
}

// The bullet summoner fires its summoning shot on a pass that draws it, but not while three of its
// summons live; once one has died it does again.
TEST_F(AI3091_3141Test, TheSummonerShootsOnlyWhileFewerThanThreeLive) {
  Hero(Cell(5, 13));
  GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };  // one walk, and the summon drawn
  EntityMonsterBase* m = Monster(3100, Cell(5, 5));
  ASSERT_NE(m, nullptr);
  AIBase* ai = AIOf(m);
  ASSERT_NE(ai, nullptr);
  const auto shoots = [ai] { return DescribeList(ai).find("Attack 1081") != std::string::npos; };
  EXPECT_TRUE(shoots()) << DescribeList(ai);
  ASSERT_EQ(ai->mCallList.count(3002), 1u);
  ai->mCallList.at(3002).CurAliveCount = 3;
  Rebuild(ai);
  EXPECT_EQ(DescribeList(ai), "Loop(Move1002(500, 1000); Do)");
  ai->mCallList.at(3002).CurAliveCount = 2;
  Rebuild(ai);
  EXPECT_TRUE(shoots()) << DescribeList(ai);
}

// The arena mid-fight with the coloured turrets on their bases, a walker, a pass picker, the bullet
// summoner and the splitting flyer, for a person to look at.
TEST_F(AI3091_3141Test, ThePictureOfTheLastFamilyMidFight) {
  DrawArena();
  Hero(Cell(5, 13));
  Draw(hero->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  struct Kind {
    int32_t id;
    engine::Color color;
  } kinds[] = {{3098, engine::Color(0.3f, 0.45f, 0.95f, 1)}, {3099, engine::Color(0.9f, 0.3f, 0.3f, 1)},
               {3102, engine::Color(0.95f, 0.85f, 0.2f, 1)}, {3091, engine::Color(0.85f, 0.55f, 0.2f, 1)},
               {3094, engine::Color(0.4f, 0.85f, 0.3f, 1)},  {3100, engine::Color(0.6f, 0.3f, 0.7f, 1)},
               {3126, engine::Color(0.9f, 0.5f, 0.8f, 1)}};
  int32_t i = 0;
  for (const Kind& k : kinds) {
    EntityMonsterBase* m = Monster(k.id, Cell(1 + (i % 4) * 3, 1 + (i / 4) * 7));
    ASSERT_NE(m, nullptr);
    m->m_HatredTarget(hero);
    Draw(m->gameObject(), engine::DrawnBody::Shape::Circle, {0.7f, 1, 0.7f}, k.color, "Effect");
    ++i;
  }
  Frames(60 * 3 + 10);
  EXPECT_TRUE(battle_test::SaveArenaPicture("AI3091_3141Fight.png"));
}

// The bomb-dodging mode's room: the arena's size with nothing on the floor (a dodge map carries no
// content, which the bomb grid would read as bombs), the battle's path finder on it.
class BombDodgeTest : public AI3091_3141Test {
 protected:
  void SetUp() override {
    AI3091_3141Test::SetUp();
    creator.GetGrids() = room_test::GridsOf(room_test::Open(11, 15));
    path.Init(creator.GetFindPathRect());
    GameLogic::Release()->Path()->Init(creator.GetFindPathRect(), &creator.GetGrids().coordinates);
    creator.GetBomb().Bomberman_Init();
    Hero(Cell(5, 13));
    // The nearest safe cell is the first of the three nearest, the ring goal the first free ring cell.
    GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };
  }
  // The dodger at a cell, its move once started.
  AIMoveBomberman* Dodger(GridCell at) {
    dodger = Monster(3106, Cell(at.x, at.y));
    if (dodger == nullptr || AIOf(dodger) == nullptr) return nullptr;
    EXPECT_EQ(DescribeList(AIOf(dodger)), "Loop(Seq(MoveBomberman; Wait 600))");
    auto* seq = dynamic_cast<AIBase::ActionSequence*>(AIOf(dodger)->actionList.front().get());
    auto* move = seq != nullptr ? dynamic_cast<AIMoveBomberman*>(seq->list.front().get()) : nullptr;
    for (int32_t f = 0; f < 120 && move != nullptr && !move->isInit; ++f) Frames(1);
    return move != nullptr && move->isInit ? move : nullptr;
  }
  GridCell At() const { return creator.GetRoomXY(dodger->position()); }
  // One frame; when it took a waypoint off the path, how far the dodger stood from it when it did (the
  // nearer of its places before and after the frame), else -1.
  float Step(AIMoveBomberman& move) {
    const engine::Vector3 before = dodger->position();
    const size_t cells = move.findpath.size();
    const GridCell front = cells > 0 ? GridCell{move.findpath.front().x, move.findpath.front().y} : GridCell{-1, -1};
    Frames(1);
    if (cells == 0 || move.findpath.size() != cells - 1) return -1.0f;
    const engine::Vector3 cell = creator.GetWorldPosition(front.x, front.y);
    return std::min((before - cell).magnitude(), (dodger->position() - cell).magnitude());
  }
  EntityMonsterBase* dodger = nullptr;
};

// Standing on the safe cell it is given, it has no first path: it falls back to a ring cell 3 away and
// walks there around the blast lines of a bomb laid across the short way, taking each waypoint within
// 0.1 of it.
TEST_F(BombDodgeTest, OnItsSafeCellItFallsBackToARingCellOverTheDangerGrid) {
  const GridCell from{5, 7};
  // Its blast closes column 3 from row 3 down: the way to (2, 4) goes round above it.
  creator.GetBomb().Bomberman_Use(Cell(3, 8), BombDodgeGrid::BombLength);
  AIMoveBomberman* move = Dodger(from);
  ASSERT_NE(move, nullptr);
  const GridCell goal = creator.GetRoomXY(move->endpos);
  EXPECT_EQ(goal, (GridCell{2, 4}));
  EXPECT_EQ(std::max(std::abs(goal.x - from.x), std::abs(goal.y - from.y)), 3);
  ASSERT_FALSE(move->findpath.empty());
  EXPECT_EQ((GridCell{move->findpath.back().x, move->findpath.back().y}), goal);
  for (const Grid::NodeItem& cell : move->findpath) EXPECT_FALSE(creator.GetBomb().Bomberman_is_danger(cell)) << cell.x << ", " << cell.y;
  int32_t reached = 0;
  for (int32_t f = 0; f < 600 && !move->IsEnd(); ++f) {
    const float d = Step(*move);
    if (d < 0) continue;
    ++reached;
    EXPECT_LT(d, 0.1f) << "waypoint " << reached;
    EXPECT_FALSE(creator.GetBomb().Bomberman_is_danger(At())) << At().x << ", " << At().y;
  }
  EXPECT_TRUE(move->IsEnd());
  EXPECT_GE(reached, 3);
  EXPECT_EQ(At(), goal);
}

// A bomb laid across the next cell of its path makes it plan again in the very next frame, before it
// has stepped onto that cell; the new first cell counts as tested.
TEST_F(BombDodgeTest, ABombAcrossItsNextCellMakesItPlanAgainAtOnce) {
  AIMoveBomberman* move = Dodger({5, 7});
  ASSERT_NE(move, nullptr);
  // Past its first waypoint, the next cell is one it has not yet tested.
  for (int32_t f = 0; f < 300 && Step(*move) < 0; ++f) {
  }
  ASSERT_GE(move->findpath.size(), 1u);
  const GridCell next{move->findpath.front().x, move->findpath.front().y};
  ASSERT_NE(next, (GridCell{move->checkposx, move->checkposy}));
  ASSERT_NE(At(), next);
  creator.GetBomb().Bomberman_Use(creator.GetWorldPosition(next.x, next.y), BombDodgeGrid::BombLength);
  Frames(1);
  EXPECT_NE(At(), next);
  ASSERT_FALSE(move->IsEnd());
  ASSERT_FALSE(move->findpath.empty());
  const GridCell first{move->findpath.front().x, move->findpath.front().y};
  EXPECT_NE(first, next);
  EXPECT_EQ(first, (GridCell{move->checkposx, move->checkposy}));
}

}  // namespace