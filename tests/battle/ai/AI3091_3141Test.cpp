// The last monster family in the arena: each kind's tree as its spawned monster builds it, held against
// its row (elite variants), the kinds that take over an earlier kind's tree against that kind, then the
// runs the trees alone do not show: the pass pickers' streaks, the deaths that split or summon, the
// runners that blow themselves up and the hanging base.
#include "tests/battle/ai/AI3091_3141TestFixture.h"

namespace {

using ai_test::DescribeList;
using lastfamily_test::AI3091_3141Test;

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

}  // namespace
