// The last monster family in the arena: each kind's tree as its spawned monster builds it, held against
// its row (elite variants), the kinds that take over an earlier kind's tree against that kind, then the
// runs the trees alone do not show: the pass pickers' streaks, the deaths that split or summon, the
// runners that blow themselves up and the hanging base.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <cmath>
#include <vector>

#include <iostream>

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/ai/AIHangBase.h"
#include "src/battle/ai/AITowerCallBase.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBomberman.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/room/BombDodgeGrid.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/ai/AI3001_3040Support.h"
#include "tests/battle/ai/AITreeDescribe.h"

namespace {

using ai_test::DescribeList;

class AI3091_3141Test : public ai_test::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterAI3041_3090(behaviours);
    RegisterAI3091_3141(behaviours);
  }
  void TearDown() override {
    GameLogic::ScriptedRange = nullptr;
    FamilyTest::TearDown();
  }
  std::string TreeOf(int32_t id, bool elite = false) {
    EntityMonsterBase* m = Monster(id, Cell(1 + (id % 9), 2 + (id % 4)), elite);
    EXPECT_NE(m, nullptr) << id;
    if (m == nullptr || AIOf(m) == nullptr) return "no behaviour";
    EXPECT_EQ(AIOf(m)->ClassName(), "AI" + std::to_string(id));
    const std::string tree = DescribeList(AIOf(m));
    m->gameObject()->SetActive(false);
    return tree;
  }
  // The pass ends: the rebuild step at the list's end runs, as when the pass is over (held here, for the
  // rebuild clears the list that owns it).
  static void Rebuild(AIBase* ai) {
    ASSERT_FALSE(ai->actionList.empty());
    const AIBase::Node recall = ai->actionList.back();
    recall->Init();
  }
};

TEST_F(AI3091_3141Test, EachKindBuildsTheTreeOfItsRow) {
  Hero(Cell(5, 13));
  const std::string walkShot = "Loop([if] Random{15 Seq(Move1002(600, 600); Wait 400), 15 Seq(Attack 4003; WaitRandom 400-600)})";
  const std::string walkShotElite = "Loop([if] Random{15 Seq(Move1002(600, 600); Wait 200), 15 Seq(Attack 1097; WaitRandom 400-300)})";
  struct Case {
    int32_t id;
    bool elite;
    std::string tree;
  } cases[] = {
      {3091, false, walkShot},
      {3091, true, walkShotElite},
      {3092, false, "Loop([if] Random{10 Seq(Move1052(3); WaitRandom 600-1200), 10 Seq(Seq(Attack 4003; WaitRandom 1000-1000); Move1052(2); Wait 400)})"},
      {3092, true,
       "Loop([if] Random{10 Seq(Move1052(3); WaitRandom 600-1200), 10 Seq(Seq(Attack 4003; WaitRandom 400-400); Seq(Attack 4003; "
       "WaitRandom 400-400); Move1052(2); Wait 400)})"},
      {3093, false, "Loop([if] Seq(WaitRandom 200-600; Move1051; Wait 100; Move1052(3); WaitRandom 300-700))"},
      {3095, false, "Loop([if] Random{15 Seq(Move1052(3)), 10 Seq(Attack 4003; WaitRandom 400-600)})"},
      {3095, true, "Loop([if] Random{15 Seq(Move1052(3)), 10 Seq(Attack 1093; WaitRandom 400-600)})"},
      {3096, false, "Loop([if] Random{15 Seq(Move1052(3)), 10 Seq(Attack 4003; Attack 4003; WaitRandom 400-600)})"},
      {3096, true,
       "Loop([if] Random{15 Seq(Move1052(3)), 10 Seq(Attack 4003; Attack 4003; WaitRandom 400-600), 10 Seq(Attack 1099; WaitRandom 900-900)})"},
      {3097, false, "Loop(WaitRandom 600-1200; AttackSpecial 4003; WaitRandom 400-800; WaitRandom 500-1000)"},
      {3097, true, "Loop(WaitRandom 400-800; AttackSpecial 4003; WaitRandom 200-400; WaitRandom 300-600)"},
      {3098, false, "Loop()"},
      {3099, false, "Loop(Wait 2000; Do; Wait 1000)"},
      {3101, false, "Loop(Move1022(3.3); Seq(Attack 4001; WaitRandom 1000-1000))"},
      {3101, true, "Loop(Move1022(4.2); Seq(Attack 4001; WaitRandom 400-400))"},
      {3103, false, "Loop(Move1007)"},
      {3104, true, "Loop(Move1034; Move1034; Move1034; Move1034; Wait 1000)"},
      {3105, false, "Loop(Move1002(500, 1000); Attack 4003; Move1002(500, 1000); WaitRandom 500-1000)"},
      {3114, true, walkShotElite},
      {3115, false, "Loop(Move1001)"},
      {3116, false, "Loop(Move1001)"},
      {3117, false, "Loop(Move1001)"},
      {3123, false, "Loop()"},
      {3126, false, "Loop(Move1031(-1))"},
      {3127, false, "Loop(Move1044; Attack 4001)"},
      {3134, false, "Loop(Seq(Move1045; WaitRandom 300-500; Move1045; WaitRandom 400-600; Move1045; WaitRandom 300-700); Do)"},
      {3135, false, "Loop(Seq(Move1022(1.5)); Seq(Do))"},
      {3136, false, walkShot},
      {3136, true, walkShotElite},
      {3139, false, "Loop(Move1022(3.5); Move1045)"},
      {3140, false,
       "Loop([if] Random{10 Seq(Move1052(3); WaitRandom 600-1400), 10 Seq(Seq(Attack 4003; WaitRandom 500-500); Seq(Attack 4003; "
       "WaitRandom 1000-1000); Seq(Attack 4003; WaitRandom 1500-1500); Move1052(2); Wait 1000)})"},
      {3141, false, "Loop(Move1007)"},
  };
  for (const Case& c : cases) EXPECT_EQ(TreeOf(c.id, c.elite), c.tree) << c.id << (c.elite ? " elite" : "");
}

// An elite walker's wait after its shot is drawn with the larger bound first and still lies between
// 300 and 400 ms, for each kind with that tree.
TEST_F(AI3091_3141Test, TheEliteWalkersRestThreeToFourHundredMsAfterAShot) {
  Hero(Cell(5, 13));
  for (int32_t id : {3091, 3114, 3136}) {
    EntityMonsterBase* m = Monster(id, Cell(5, 4), true);
    ASSERT_NE(m, nullptr) << id;
    m->m_HatredTarget(hero);
    const std::vector<ai_test::Step> steps = Trace(m, 60 * 20);
    int32_t rests = 0;
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
      if (steps[i].label != "WaitRandom 400-300") continue;
      ++rests;
      const float ms = static_cast<float>(steps[i].frames) * 1000.0f / 60.0f;
      EXPECT_GE(ms, 300.0f - 20.0f) << id << " " << ai_test::Join(steps);
      EXPECT_LE(ms, 400.0f + 20.0f) << id << " " << ai_test::Join(steps);
    }
    EXPECT_GT(rests, 0) << id << " " << ai_test::Join(steps);
    Drop(AIOf(m));
    m->gameObject()->SetActive(false);
  }
}

// The kinds that add nothing build their model's tree to the number, elites too.
TEST_F(AI3091_3141Test, KindsThatTakeOverATreeBuildItWhole) {
  Hero(Cell(5, 13));
  const std::pair<int32_t, int32_t> twins[] = {{3107, 3001}, {3109, 3005}, {3111, 3095}, {3112, 3007}, {3113, 3032}, {3114, 3091},
                                               {3118, 3018}, {3119, 3006}, {3120, 3007}, {3121, 3013}, {3122, 3022}, {3128, 3001},
                                               {3138, 3101}};
  for (const auto& [kind, model] : twins) {
    for (bool elite : {false, true}) EXPECT_EQ(TreeOf(kind, elite), TreeOf(model, elite)) << kind << " as " << model << (elite ? " elite" : "");
  }
}

// Hanging monsters start at once; the towers call the kinds of their rows, one a wave.
TEST_F(AI3091_3141Test, HangersStartAtOnceAndTowersCallTheirKinds) {
  Hero(Cell(5, 13));
  for (int32_t id : {3115, 3116, 3117}) {
    EntityMonsterBase* m = Monster(id, Cell(3, 3));
    ASSERT_NE(m, nullptr);
    ASSERT_NE(dynamic_cast<AIHangBase*>(AIOf(m)), nullptr) << id;
    EXPECT_EQ(AIOf(m)->mRoomTime, -1.0f) << id;
    m->gameObject()->SetActive(false);
  }
  for (const auto& [tower, unit] : {std::pair<int32_t, int32_t>{3108, 3109}, {3110, 3111}}) {
    EntityMonsterBase* m = Monster(tower, Cell(5, 5));
    ASSERT_NE(m, nullptr);
    auto* ai = dynamic_cast<AITowerCallBase*>(AIOf(m));
    ASSERT_NE(ai, nullptr) << tower;
    EXPECT_EQ(ai->callid, unit) << tower;
    EXPECT_EQ(ai->callcount, 1) << tower;
    m->gameObject()->SetActive(false);
  }
}

// AI3094's passes, each drawn as its list is built: moves weigh 15 against the shots' 10, and with no
// kind allowed three times in a row that leaves moves 8 passes in 15 (a run of two moves forces a shot,
// a run of two shots a move). AI3137's alternate strictly after the first.
TEST_F(AI3091_3141Test, PassPickersKeepTheirStreaks) {
  Hero(Cell(5, 13));
  struct Case {
    int32_t id;
    std::string first;  // the pass of id 0
    int32_t maxRun;
    double share;  // of the passes of id 0
    double slack;
  } cases[] = {{3094, "Seq(Move1052(3))", 2, 8.0 / 15.0, 0.025}, {3137, "Seq(Attack 4001; WaitRandom 1000-1000)", 1, 0.5, 0.001}};
  for (const Case& c : cases) {
    EntityMonsterBase* m = Monster(c.id, Cell(5, 5));
    ASSERT_NE(m, nullptr);
    AIBase* ai = AIOf(m);
    ASSERT_NE(ai, nullptr);
    int32_t zeros = 0, run = 0, longest = 0;
    std::string last;
    const int32_t passes = 2000;
    for (int32_t i = 0; i < passes; ++i) {
      if (i > 0) Rebuild(ai);
      ASSERT_EQ(ai->actionList.size(), 2u) << c.id;
      const std::string pass = ai_test::Describe(ai->actionList.front());
      zeros += pass == c.first ? 1 : 0;
      run = pass == last ? run + 1 : 1;
      longest = std::max(longest, run);
      last = pass;
      EXPECT_TRUE(ai->bLoopOnInit) << c.id;
    }
    EXPECT_LE(longest, c.maxRun) << c.id;
    EXPECT_NEAR(static_cast<double>(zeros) / passes, c.share, c.slack) << c.id;
    m->gameObject()->SetActive(false);
  }
}

// The deaths: the flyer splits into two of its split kind pushed apart along x and rings the hero with
// 9 stings of 1094 that take it as their target; the mother ooze leaves two small oozes, ordinary
// monsters, pushed the same way, and six bullets of 1050.
TEST_F(AI3091_3141Test, DeathsSplitSummonAndBurst) {
  const ai_test::ScopedBehaviours family(RegisterAI3091_3141);
  Hero(Cell(5, 13));
  struct Case {
    int32_t id, child;
    bool soldiers;
    int32_t bullet;
    size_t bullets;
    bool atHero;
  } cases[] = {{3126, 3056, false, 1094, 9, true}, {3141, 3103, true, 1050, 6, false}};
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.id);
    ExpectDeath({c.id, false, c.child, 2, static_cast<int32_t>(c.bullets)});
    std::vector<EntityBase*> children;
    maker.divide = [&children](EntityBase& e, MapCreator::RoomType) { children.push_back(&e); };
    auto* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode" + what, c.id, Cell(5, 5), false);
    ASSERT_NE(m, nullptr) << what;
    Frames(30);
    std::set<BulletBase*> before;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeInHierarchy()) before.insert(b);
    m->ChangeHP(nullptr, -100000);
    std::vector<BulletBase*> burst;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeInHierarchy() && before.count(b) == 0) burst.push_back(b);
    ASSERT_EQ(burst.size(), c.bullets) << what;
    for (BulletBase* b : burst) {
      EXPECT_EQ(b->BulletID(), c.bullet) << what;
      EXPECT_EQ(b->Target.get() == static_cast<EntityBase*>(hero), c.atHero) << what;
    }
    ASSERT_EQ(children.size(), 2u) << what;
    EXPECT_LT(children[0]->dividemove.x, -0.5f) << what;
    EXPECT_GT(children[1]->dividemove.x, 0.5f) << what;
    for (EntityBase* child : children) {
      EXPECT_NEAR(child->dividemove.z, 0.0f, 0.01f) << what;
      if (c.soldiers) { EXPECT_EQ(child->Type(), EntityType::Soldier) << what; }
    }
    Frames(2);
    for (EntityBase* child : children) child->gameObject()->SetActive(false);
    maker.divide = nullptr;
  }
}

// The leaping bomb runs on without a hero (there is nothing to measure), and ends itself once within
// 1.0 of one; the rolling bomb ends itself when its chase ends.
TEST_F(AI3091_3141Test, RunnersBlowThemselvesUp) {
  const ai_test::ScopedBehaviours family(RegisterAI3091_3141);
  engine::LogCapture log;
  auto* leaping = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode3139", 3139, Cell(1, 1), false);
  ASSERT_NE(leaping, nullptr);
  ASSERT_NE(leaping->GetAI(), nullptr);
  Frames(60);
  EXPECT_FALSE(leaping->GetIsDead());
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  // A hero a little beyond 1.0 is not near enough; within it, the bomb ends itself and drops one bullet
  // that takes the hero as its target.
  Hero(leaping->position() + engine::Vector3(1.4f, 0, 0));
  Frames(2);
  EXPECT_FALSE(leaping->GetIsDead());
  hero->transform()->SetPosition(leaping->position() + engine::Vector3(0.5f, 0, 0));
  std::set<BulletBase*> before;
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
    if (b->gameObject()->activeInHierarchy()) before.insert(b);
  Frames(3);
  EXPECT_TRUE(leaping->GetIsDead() || !leaping->gameObject()->activeInHierarchy());
  std::vector<BulletBase*> dropped;
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>())
    if (b->gameObject()->activeInHierarchy() && before.count(b) == 0) dropped.push_back(b);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0]->Target.get(), static_cast<EntityBase*>(hero));

  auto* rolling = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode3135", 3135, Cell(5, 3), false);
  ASSERT_NE(rolling, nullptr);
  ReleaseManager* release = GameLogic::Release();
  ASSERT_TRUE(release != nullptr && release->Bullet() != nullptr);
  int32_t boom = -1;
  for (int32_t f = 0; f < 60 * 20 && boom < 0; ++f) {
    const size_t before = release->Bullet()->OutCount();
    Frames(1);
    if (rolling->GetIsDead() || !rolling->gameObject()->activeInHierarchy()) boom = static_cast<int32_t>(release->Bullet()->OutCount() - before);
  }
  EXPECT_EQ(boom, 1) << "the rolling bomb ends itself and drops one bullet";
}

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
  const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/AI3091_3141Fight.png";
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(png));
  std::cout << "arena picture: " << png << "\n";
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
