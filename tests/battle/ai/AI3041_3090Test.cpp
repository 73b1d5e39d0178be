// The second monster family in the arena: each kind's tree as its spawned monster builds it, held against
// its row (elite and tutorial variants), then the runs that the trees alone do not show: the warning
// cross's headings and beat, the turning fans, the shots of the second queue, the elite turret's turns,
// the slowed heavy swing, the riding ring, the set-up skills, the death bursts and the split chains.
#include "tests/battle/ai/AI3041_3090TestFixture.h"

namespace {

using ai_test::DescribeList;
using ai_test::Step;
using secondfamily_test::AI3041_3090Test;

// Spawns monsters of these kinds into the fixture's arena and checks them in two ways. Build tests
// print a behaviour's action list as text soon after the spawn and compare it with a literal. Run
// tests step the arena frame by frame and read what comes out: the headings of newly launched
// bullets through NewYaws or Volleys, or timed steps through Trace. Each test places the hero
// first, because Fighter hands it over as the target only if it is already there. Loops switch one
// monster off before they spawn the next, so that it does not act in its successor's run.
TEST_F(AI3041_3090Test, EachKindBuildsTheTreeOfItsRow) {
  Hero(Cell(5, 13));
  // stroll ends the passes of 3081, 3083 and the plain 3085; hops leads up to the special attack
  // of 3043, 3051, 3061 and 3062. hops brings its own trailing separator, so a row has to put
  // another step directly after it.
  const std::string stroll = "Seq(Move1018(500, 1500); WaitRandom 200-400)";
  const std::string hops = "Move1034; Move1034; Move1034; Move1034; Wait 500; ";
  struct Case {
    int32_t id;
    bool elite;
    std::string tree;
  } cases[] = {
      {3041, false, "Loop(Wait 2000; Do; Wait 1000; Do; Wait 2000)"},
      {3042, false, "Loop(Move1052(3); Attack 4003)"},
      {3043, true, "Loop(" + hops + "AttackSpecial 4001)"},
      {3044, false, "Loop(Seq(Attack 4001; WaitRandom 1000-1000); Move1026(4))"},
      {3044, true, "Loop(Seq(Attack 4001; WaitRandom 0-0); Seq(Attack 1098; WaitRandom 0-0); Move1026(4))"},
      {3045, false, "Loop(Seq(Attack 4001; WaitRandom 1000-1000); Move1026(4))"},
      {3046, false, "Loop(Move1022(6); Seq(Attack 4003; WaitRandom 1000-1000))"},
      {3047, false, "Loop(Move1052(3); Seq(Attack 4003; WaitRandom 1500-1500))"},
      {3048, false, "Loop(Move1052(3); Attack 4001)"},
      {3049, false, "Loop(Wait 3000; Do)"},
      {3050, false, "Loop(Move1018(500, 1500); Seq(Attack 4003; WaitRandom 500-500))"},
      {3051, false, "Loop(" + hops + "AttackSpecial 4001)"},
      {3052, false, "Loop(Wait 2000; Do; Wait 2000)"},
      {3053, false, "Loop(Move1052(3); Attack 4001)"},
      {3054, false, "Loop(Move1052(4); Attack 4003)"},
      {3054, true, "Loop(Move1052(4); Attack 1096)"},
      {3055, false,
       "Loop(Move1022(6); Seq(Seq(Attack 4003; WaitRandom 0-0); Seq(Attack 4003; WaitRandom 0-0); Seq(Attack 4003; WaitRandom 0-0)))"},
      {3056, true, "Loop(Move1031(-1))"},
      {3058, false, "Loop(Move1007)"},
      {3059, false, "Loop(Move1007)"},
      {3060, false, "Loop(Move1007)"},
      {3061, false, "Loop(Wait 1000; " + hops + "AttackSpecial 5038; Do)"},
      {3062, false, "Loop(Wait 1000; " + hops + "AttackSpecial 1040; Do)"},
      {3063, false, "Loop(Move1052(3))"},
      {3064, false, "Loop(Move1002(1000, 1000))"},
      {3065, false, "Loop(Move1002(1000, 1000); Attack 4003)"},
      {3065, true, "Loop(Move1002(1000, 1000); Random{10 Attack 4003, 10 Attack 1101})"},
      {3066, false, "Loop(Seq(WaitRandom 300-600; [if] Seq(WaitRandom 300-600; Attack 1048; WaitRandom 100-500)))"},
      {3068, false, "Loop(Move1007)"},
      {3069, false, "Loop(Move1044; Attack 4001)"},
      {3070, false, "Loop(Move1044; Attack 4001)"},
      {3071, false, "Loop([if] Random{20 Seq(Move1045; WaitRandom 300-600), 10 Seq(Attack 4001; WaitRandom 300-600)})"},
      {3072, false, "Loop([if] Seq(WaitRandom 300-600; WaitRandom 300-600; Attack 4003; WaitRandom 100-500))"},
      {3072, true, "Loop([if] Seq(WaitRandom 200-400; WaitRandom 100-300; Do; Attack 4003; WaitRandom 100-200))"},
      {3073, false, "Loop(Seq(WaitRandom 200-400; [if] Seq(Move1004)))"},
      {3074, false, "Loop(Seq(WaitRandom 500-800; [if] Seq(Move1004)))"},
      {3075, false, "Loop(Move1006(800, 1000))"},
      {3076, true, "Loop(Move1056(0, 1000); WaitRandom 800-800)"},
      {3077, false, "Loop([if] Random{10 Seq(Move1002(800, 800); Wait 600), 20 [if] Seq(Attack 4003; WaitRandom 600-800)})"},
      {3078, true, "Loop([if] Random{10 Move1008(1, 400), 20 [if] Seq(Attack 4003; WaitRandom 600-800)})"},
      {3079, false, "Loop(Seq(Choose(Seq(Move1009; Move1006(1800, 2500)) | Seq(WaitRandom 300-600; Move1002(800, 1000)))))"},
      {3080, false, "Loop(Seq(WaitRandom 500-800; [if] Seq(Move1004)))"},
      {3081, false, "Loop([if] Random{10 Seq(Attack 4003; WaitRandom 1000-1500; " + stroll + ")})"},
      {3082, false,
       "Loop([if] Random{10 Seq(Move1052(3); WaitRandom 600-1400), 10 Seq(Seq(Attack 4003; WaitRandom 1000-1000); Move1052(2); Wait 300)})"},
      {3083, false, "Loop([if] Random{10 Seq(Attack 4001; WaitRandom 1000-1500; " + stroll + ")})"},
      {3084, false, "Loop(WaitRandom 800-1600; Move1035; WaitRandom 600-1000)"},
      {3085, false, "Loop([if] Random{10 Seq(Attack 4001; WaitRandom 1000-1500; " + stroll + ")})"},
      {3085, true,
       "Loop([if] Random{10 Seq(Random{10 Seq(Do; Attack 1091; Do), 10 Attack 4001}; WaitRandom 200-400; Seq(Move1018(250, 750); "
       "WaitRandom 200-400))})"},
      {3086, false, "Loop(Move1006(1800, 2500))"},
      {3087, false, "Loop(Move1006(1800, 2500); Attack 4001)"},
      {3089, true, "Loop(Move1007)"},
      {3090, false, "Loop([if] Random{10 Seq(Move1002(600, 600); Wait 400), 20 Seq(Attack 4003; WaitRandom 200-600; Move1002(400, 800); Wait 400)})"},
      {3090, true, "Loop([if] Random{10 Seq(Move1002(600, 600); Wait 400), 20 Seq(Attack 1092; WaitRandom 200-400; Move1002(400, 800); Wait 200)})"},
  };
  for (const Case& c : cases) {
    // The remainders spread the spawns over columns 1 to 9 and rows 2 to 5, away from the hero in
    // row 13: 3041 leaves 8 and 1, which gives cell (9, 3).
    EntityMonsterBase* m = Monster(c.id, Cell(1 + (c.id % 9), 2 + (c.id % 4)), c.elite);
    ASSERT_NE(m, nullptr) << c.id;
    ASSERT_NE(AIOf(m), nullptr) << c.id;
    EXPECT_EQ(AIOf(m)->ClassName(), "AI" + std::to_string(c.id));
    EXPECT_EQ(DescribeList(AIOf(m)), c.tree) << c.id << (c.elite ? " elite" : "");
    // Both variants of a kind get the same cell (3044 has (3, 2) twice), so the plain one is taken
    // away before the elite one is put there.
    m->gameObject()->SetActive(false);
  }
}

// The draws made at build: the tower's first wave, the wander of AI3067, the moves of AI3088's pass; and
// the tutorial's guard, read once at build.
TEST_F(AI3041_3090Test, BuildTimeDrawsAndTheTutorialShapeTheirTrees) {
  Hero(Cell(5, 13));
  // Fixed answers in place of random draws: 3 where the lower bound is 2, otherwise the largest
  // value, the upper bound being exclusive. So 3088 shows three moves, 3067 shows 799 from a bound
  // of 800, and 3057 waits 1499 and then 4501, which together make 6000. TearDown removes the
  // hook.
  GameLogic::ScriptedRange = [](int32_t min, int32_t max) { return min == 2 ? 3 : max - 1; };
  struct Case {
    int32_t id;
    bool guide;
    std::string tree;
  } cases[] = {
      {3057, false, "Loop(Wait 1499; Do; Wait 4501)"},
      {3067, false, "Loop(Move1002(799, 799))"},
      {3088, false, "Loop(Move1002(800, 1500); Move1002(800, 1500); Move1002(800, 1500); Do; Do)"},
      {3066, true, "Loop()"},
  };
  for (const Case& c : cases) {
    bool guide = c.guide;
    // The link reads the local by reference, so clearing guide after the spawn changes what any
    // later reading would get, without setting the link again.
    BattleLinks::Get().BattleNeedGuide = [&guide] { return guide; };
    EntityMonsterBase* m = Fighter(c.id);
    ASSERT_NE(m, nullptr);
    guide = false;  // the reading at build holds
    EXPECT_EQ(DescribeList(AIOf(m)), c.tree) << c.id;
    Frames(120);
    // Only the tutorial's empty list has to look the same after 120 frames, which are two seconds;
    // 3057, for one, is past its first wait of 1499 ms by then.
    if (c.id == 3066) {
      EXPECT_EQ(DescribeList(AIOf(m)), c.tree) << c.id;
    }
    m->gameObject()->SetActive(false);
  }
}

TEST_F(AI3041_3090Test, TheWarningCrossShowsItsLinesASecondBeforeEachVolleyAlongThem) {
  Hero(Cell(5, 13));
  // The start angle is drawn anew for the volleys, and a run could by chance draw the same one
  // throughout and fail the last check on starts. A fixed seed makes the outcome repeatable.
  engine::Random::InitState(41);
  EntityMonsterBase* m = Fighter(3041, false, Cell(5, 7));
  ASSERT_NE(m, nullptr);
  auto* ai = dynamic_cast<AI3041*>(AIOf(m));
  ASSERT_NE(ai, nullptr);
  // The frame in which the current lines appeared, or -1 while no showing waits for its volley.
  // Only the first frame of a showing is stored, so the distance to the volley is measured from
  // there.
  int32_t shownAt = -1;
  std::vector<int32_t> shows, volleys;
  std::set<float> starts;
  // The result is dropped on purpose: the call records the bullets already in the air, so that the
  // loop counts only later ones.
  NewYaws();
  // A pass lasts 2000 + 1000 + 2000 ms, with the lines after the first wait and the bullets after
  // the second. Volleys therefore fall near 3, 8, 13, 18 and 23 s, five within these 26 s, of
  // which the check below demands four.
  for (int32_t f = 0; f < 60 * 26; ++f) {
    Frames(1);
    int32_t active = 0;
    for (const auto& line : ai->mLines) active += line.get() != nullptr && line->gameObject()->activeSelf() ? 1 : 0;
    if (active > 0 && shownAt < 0) {
      EXPECT_EQ(active, 4);
      shownAt = engine::Time::frameCount();
      shows.push_back(shownAt);
    }
    const std::vector<float> yaws = NewYaws();
    if (yaws.empty()) continue;
    EXPECT_EQ(active, 0) << "the lines are hidden as the volley leaves";
    volleys.push_back(engine::Time::frameCount());
    starts.insert(ai->startangle);
    // The second cross is not the first one turned by 45 degrees, which would give 45, 135, 225
    // and 315. Its arms lie 5 degrees closer to the 0-180 axis, leaving gaps of 80 and 100 degrees
    // in turn.
    const std::vector<float> want = ai->startangle == 0.0f ? std::vector<float>{0, 90, 180, 270} : std::vector<float>{40, 140, 220, 320};
    ExpectYaws(yaws, want, "start " + std::to_string(ai->startangle));
    ASSERT_GE(shownAt, 0);
    EXPECT_NEAR(engine::Time::frameCount() - shownAt, 60, 2) << "lines a second before the bullets";
    // Arms the next showing. Without this the second volley would be measured from the first
    // showing, about 360 frames instead of 60.
    shownAt = -1;
  }
  ASSERT_GE(volleys.size(), 4u);
  for (size_t i = 1; i < volleys.size(); ++i) EXPECT_NEAR(volleys[i] - volleys[i - 1], 300, 6) << "volleys 5 s apart (a frame a step)";
  EXPECT_EQ(starts, (std::set<float>{0.0f, 45.0f})) << "both crosses drawn over five volleys";
  // Released with its entity: the lines go too.
  std::vector<engine::Ref<BulletRedLineCtrl>> lines = ai->mLines;
  m->gameObject()->SetActive(false);
  // The refs were copied out beforehand because the check below must not reach them through ai
  // once it has been released.
  Drop(ai);
  Frames(1);
  for (const auto& line : lines) EXPECT_EQ(line.get(), nullptr);
}

// Each volley is three arms 120 degrees apart, and the whole figure turns by 30 each time. It thus
// looks the same again after four volleys: the twelfth, at 11 * 30 = 330, has the same headings as
// the fourth, at 90.
TEST_F(AI3041_3090Test, TheFanTowerTurnsThirtyDegreesAVolleyForGood) {
  Hero(Cell(5, 13));
  EntityMonsterBase* m = Fighter(3052, false, Cell(5, 7));
  ASSERT_NE(m, nullptr);
  // The first volley comes after 2 s and the twelfth 44 s later, at about 46 s. The run covers 48
  // s and 90 frames more, which leaves room for the frames the steps themselves take.
  const auto volleys = Volleys(60 * 4 * 12 + 90);
  ASSERT_GE(volleys.size(), 12u);
  // The headings come out unsorted and may pass 360 (330 + 240 + 30 = 600) or fall below 0;
  // ExpectYaws folds and sorts them before comparing.
  auto fans = [](float a) {
    std::vector<float> y;
    for (float c : {a, a + 120, a + 240})
      for (float d : {-30.0f, 0.0f, 30.0f}) y.push_back(c + d);
    return y;
  };
  ExpectYaws(volleys[0].second, fans(0), "first volley");
  ExpectYaws(volleys[1].second, fans(30), "second volley");
  ExpectYaws(volleys[11].second, fans(330), "twelfth volley");
  // Four seconds apart, give or take the frames its tree's steps take (one a node).
  for (size_t i = 1; i < volleys.size(); ++i) EXPECT_NEAR(volleys[i].first - volleys[i - 1].first, 240, 6);
}

// The stalker's three shots are one node three times over, so a trace shows them as one attack step: it
// lasts three of the single shooter's attacks, nothing between them.
TEST_F(AI3041_3090Test, TheThreeShotsOfTheStalkerFollowEachOtherWithoutAPause) {
  Hero(Cell(5, 13));
  // Gives the lengths in frames of a kind's completed attack steps. Both kinds run from the same
  // seed.
  auto attackFrames = [this](int32_t id) {
    engine::Random::InitState(55);
    EntityMonsterBase* m = Fighter(id);
    const std::vector<Step> steps = Trace(m, 600);
    m->gameObject()->SetActive(false);
    std::vector<int32_t> frames;
    // The last step is left out, since the end of the trace may have cut it short.
    for (size_t i = 0; i + 1 < steps.size(); ++i)
      if (steps[i].label == "Attack 4003") frames.push_back(steps[i].frames);
    EXPECT_FALSE(frames.empty()) << id << ": " << ai_test::Join(steps);
    for (const Step& s : steps) EXPECT_NE(s.label, "WaitRandom 0-0") << id << ": the zero wait takes no frame";
    return frames;
  };
  const std::vector<int32_t> one = attackFrames(3046), three = attackFrames(3055);
  ASSERT_FALSE(one.empty());
  ASSERT_FALSE(three.empty());
  // The single shooter's first attack is the yardstick. Were it 40 frames long, the triple would
  // have to last 101 to 123 frames: two shots (80) are too short, and a pause of more than 3
  // frames in all is too long.
  for (int32_t f : three) {
    EXPECT_GT(f, 5 * one[0] / 2);
    EXPECT_LE(f, 3 * one[0] + 3);
  }
}

// The opening wait of 1000 ms occurs nowhere else in these two trees, so counting it tells the
// first pass from the later ones.
TEST_F(AI3041_3090Test, TheFirstPassOfTheJellyChildrenTakesASecondMore) {
  Hero(Cell(5, 13));
  for (int32_t id : {3061, 3062}) {
    engine::Random::InitState(static_cast<uint64_t>(id));
    EntityMonsterBase* m = Fighter(id);
    ASSERT_NE(m, nullptr);
    const std::vector<Step> steps = Trace(m, 60 * 20);
    const std::string what = std::to_string(id) + ": " + ai_test::Join(steps);
    const int32_t waits = static_cast<int32_t>(std::count_if(steps.begin(), steps.end(), [](const Step& s) { return s.label == "Wait 1000"; }));
    const std::string special = id == 3061 ? "AttackSpecial 5038" : "AttackSpecial 1040";
    // The special attack comes once a pass, so it counts the passes. At least two are needed,
    // because a single pass would satisfy the count of one wait without proving anything about
    // later ones.
    const int32_t passes = static_cast<int32_t>(std::count_if(steps.begin(), steps.end(), [&](const Step& s) { return s.label == special; }));
    EXPECT_EQ(waits, 1) << what;
    EXPECT_EQ(steps[0].label, "Wait 1000") << what;
    EXPECT_GE(passes, 2) << what;
    // Read after the 20 s trace, so this describes the list as it stands in a later pass, not as
    // it was built at the spawn.
    EXPECT_EQ(DescribeList(AIOf(m)).find("Wait 1000"), std::string::npos) << "later passes start with the hops";
    m->gameObject()->SetActive(false);
  }
}

}  // namespace
