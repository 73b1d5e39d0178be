// The first monster family fighting in the arena: each kind's run traced leaf by leaf (the moves, waits
// and attacks it goes through) and held against its row: in order for the kinds without choices, from
// the row's steps for those with, every wait within its bounds; splits and bursts on death; and a hero
// of the save's kind against an elite archer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/AI3001_3040Support.h"
#include "tests/battle/ai/AITreeDescribe.h"

namespace {

using ai_test::Step;

class AI3001_3040ArenaTest : public ai_test::FamilyTest {
 protected:
  // Places the monster at the same cell each time and turns it on the hero, so Hero() has to come
  // first. A failed spawn is noted here but still returns null, which is why the callers assert on
  // the result before they use it.
  EntityMonsterBase* Fighter(int32_t id, bool elite) {
    EntityMonsterBase* m = Monster(id, Cell(5, 3), elite);
    EXPECT_NE(m, nullptr) << id;
    if (m != nullptr) m->m_HatredTarget(hero);
    return m;
  }
};


// One run to trace. The steps are compared as text with the labels that Trace records, so a change
// in how a leaf is described means changing these rows as well. Frames count at 60 a second: 360
// are 6 s.
struct Row {
  int32_t id;
  bool elite;
  uint64_t seed;
  int32_t frames;
  std::vector<std::string> steps;  // ordered: the cycle; else: the steps a pass may take
};

// Treats a row as a ring: once the first recorded step is found in it, each later step has to be
// the next one round, starting again at the front after the last. A step left out, added or
// swapped breaks the match from there on.
TEST_F(AI3001_3040ArenaTest, KindsWithoutChoicesRunTheirRowInOrder) {
  const Row rows[] = {
      {3002, false, 1, 360, {"WaitRandom 500-800", "Move1004"}},
      {3003, false, 2, 360, {"WaitRandom 600-1000", "WaitRandom 300-700", "Attack 4003", "WaitRandom 400-600"}},
      {3003, true, 3, 360, {"WaitRandom 600-1000", "Attack 4003", "WaitRandom 200-400"}},
      {3004, false, 4, 360, {"WaitRandom 300-600", "WaitRandom 300-600", "Attack 4004", "WaitRandom 100-500"}},
      {3004, true, 5, 360, {"WaitRandom 200-400", "Attack 4004", "WaitRandom 100-300"}},
      {3005, true, 6, 420, {"Attack 5049", "WaitRandom 1000-1000", "Move1033(0, 0, 0)"}},
      {3008, false, 7, 240, {"Move1007"}},
      {3011, false, 8, 240, {"Move1011(0, 0)"}},
      {3012, true, 9, 480,
       {"Attack 4003", "WaitRandom 200-200", "Attack 4003", "WaitRandom 200-200", "Attack 4003", "WaitRandom 200-200",
        "WaitRandom 1000-1400", "Move1033(0, 0, 0)"}},
      {3014, false, 10, 420, {"Wait 1100", "Move1011(timed)", "Move1014(400)", "Wait 400"}},
      {3014, true, 11, 480,
       {"Wait 1100", "Move1011(timed)", "Move1014(400)", "Wait 400", "Move1014(400)", "Wait 400", "Move1014(400)", "Wait 400"}},
      {3019, false, 12, 360, {"WaitRandom 200-400", "Move1004"}},
      {3023, false, 13, 420, {"Move1011(timed)", "Move1048(300)", "Wait 400"}},
      {3023, true, 14, 900, {"Move1011(timed)", "Move1048(300)", "Wait 400", "Move1048(300)", "Wait 400", "Move1048(300)", "Wait 400"}},
      {3025, false, 15, 420, {"Move1022(3.3)", "Attack 4001", "WaitRandom 1000-1000"}},
      {3028, false, 16, 420, {"Attack 4001", "WaitRandom 400-700", "Move1026(4)"}},
      {3030, false, 17, 420, {"Move1022(6)", "Attack 4003", "WaitRandom 1000-1000"}},
      {3031, false, 18, 420, {"Move1052(3)", "Attack 4003", "WaitRandom 1500-1500"}},
      {3032, false, 19, 420, {"Move1052(4)", "Wait 100", "Attack 4003", "Wait 400"}},
      {3032, true, 20, 420, {"Move1052(4)", "Wait 100", "Attack 1096", "Wait 400"}},
      {3033, false, 21, 240, {"Move1031(-1)"}},
      {3034, false, 22, 360, {"Move1052(3)", "Attack 4001"}},
      {3035, false, 23, 420, {"Move1018(500, 1500)", "Attack 4001", "WaitRandom 500-500"}},
      {3039, true, 25, 420, {"Move1022(4.5)", "Attack 4001", "WaitRandom 300-300"}},
  };
  Hero(Cell(5, 12));
  for (const Row& r : rows) {
    // Seeded anew for each row, so that its draws do not hang on how many the rows before it used;
    // rows can be added or moved without changing the others' waits.
    engine::Random::InitState(r.seed);
    EntityMonsterBase* m = Fighter(r.id, r.elite);
    ASSERT_NE(m, nullptr);
    const std::vector<Step> steps = Trace(m, r.frames);
    const std::string what = std::to_string(r.id) + (r.elite ? " elite" : "") + ": " + ai_test::Join(steps);
    ASSERT_FALSE(steps.empty()) << what;
    // The first pass may show from a later step (a walk with nowhere to go ends in its first frame).
    const size_t from = static_cast<size_t>(std::find(r.steps.begin(), r.steps.end(), steps[0].label) - r.steps.begin());
    // A first label that is not in the row leaves from at the row's size, and the run stops here
    // instead of being compared from a false start. For equal labels, such as the two waits of
    // 3004, the first one is taken.
    ASSERT_LT(from, r.steps.size()) << what;
    // Traced for 3002: if the run shows Move1004 first, from is 1, so step 0 is held against entry
    // 1, step 1 against entry (1 + 1) % 2 = 0, the wait, and so on.
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].label, r.steps[(from + i) % r.steps.size()]) << what << " step " << i;
    // With several steps the trace must be long enough to show them all once, so a row with slower
    // steps needs more frames. A row of one step has had its pass already, as the trace is not
    // empty.
    if (r.steps.size() > 1) { EXPECT_GE(steps.size(), r.steps.size()) << what << " (one whole pass)"; }
    ExpectWaitBounds(steps, what);
    // Taken out of the fight before the next row puts its own monster on the same cell.
    m->gameObject()->SetActive(false);
  }
}

// Here the order depends on draws and distances, so each recorded step only has to appear
// somewhere in the row. A step missing from the list fails the test; one that is listed but never
// taken in this run goes unnoticed.
TEST_F(AI3001_3040ArenaTest, KindsWithChoicesTakeOnlyTheirRowsSteps) {
  const Row rows[] = {
      {3001, false, 31, 420, {"Move1009", "Move1006(1800, 2500)", "WaitRandom 300-600", "Move1002(800, 1000)"}},
      // The teleport is skipped while the hero stands nearer than its 6 units.
      {3038, false, 24, 420, {"Move1033(6, 1, 1)", "Wait 100", "Attack 4001"}},
      {3005, false, 32, 480, {"Move1052(3)", "WaitRandom 600-1400", "Attack 5049", "WaitRandom 1000-1000", "Wait 400"}},
      {3006, false, 33, 420, {"Move1002(800, 800)", "Wait 600", "Attack 4003", "WaitRandom 600-800"}},
      {3007, true, 34, 420, {"Move1008(1, 400)", "Attack 4003", "WaitRandom 300-500"}},
      {3012, false, 35, 480, {"Move1052(3)", "Wait 400", "Attack 4003", "WaitRandom 200-200", "WaitRandom 1000-1400"}},
      {3013, true, 36, 480, {"WaitRandom 500-1000", "Move1013", "WaitRandom 300-600", "Attack 1090", "WaitRandom 1000-1500"}},
      {3015, true, 37, 480, {"Move1015", "WaitRandom 300-600", "Attack 4001", "WaitRandom 600-1000", "Attack 5062", "Wait 1350"}},
      {3017, false, 38, 480, {"AttackSpecial 1007", "WaitRandom 1000-1500", "Move1018(500, 1500)", "WaitRandom 200-400"}},
      {3018, true, 39, 420, {"Move1009", "Move1057", "Move1006(1000, 1600)", "WaitRandom 100-300", "Move1002(600, 800)"}},
      {3021, true, 40, 420, {"Move1008(1, 400)", "Attack 4003", "WaitRandom 600-800"}},
      {3022, true, 41, 480, {"WaitRandom 500-1000", "Move1013", "WaitRandom 1500-2000", "Attack 1089", "WaitRandom 1000-1500"}},
      {3024, true, 42, 480, {"Move1015", "WaitRandom 800-1300", "Attack 4001", "WaitRandom 450-850", "Attack 5062", "Wait 1000"}},
      {3026, false, 43, 480, {"AttackSpecial 1013", "WaitRandom 1700-3300", "Move1018(700, 1700)", "WaitRandom 200-400"}},
      {3031, true, 44, 420, {"Move1052(3)", "Attack 4003", "Attack 1100", "WaitRandom 1000-1000"}},
      {3037, false, 45, 420, {"Move1002(600, 600)", "Wait 400", "Attack 4003", "WaitRandom 400-600"}},
  };
  Hero(Cell(5, 12));
  for (const Row& r : rows) {
    engine::Random::InitState(r.seed);
    EntityMonsterBase* m = Fighter(r.id, r.elite);
    ASSERT_NE(m, nullptr);
    const std::vector<Step> steps = Trace(m, r.frames);
    const std::string what = std::to_string(r.id) + (r.elite ? " elite" : "") + ": " + ai_test::Join(steps);
    // Two steps at least, so that a monster stuck in its opening step does not pass merely because
    // that step is allowed.
    ASSERT_GE(steps.size(), 2u) << what;
    for (const Step& s : steps) EXPECT_NE(std::find(r.steps.begin(), r.steps.end(), s.label), r.steps.end()) << what << ": " << s.label;
    ExpectWaitBounds(steps, what);
    m->gameObject()->SetActive(false);
  }
}

// The two kinds are idle for different reasons. 3016 is given the flower switch on and still has
// an empty action list; 3004, which attacks in the tests above, gets an empty one because the
// switch is off while it is built.
TEST_F(AI3001_3040ArenaTest, TheStatueNeverActsAndTheTutorialFlowerNeverShoots) {
  Hero(Cell(5, 12));
  struct Case {
    int32_t id;
    bool flowers;
  } cases[] = {{3016, true}, {3004, false}};
  for (const Case& c : cases) {
    bool flowers = c.flowers;
    // The link reads the local variable by reference, which lets the line after the spawn change
    // the answer for a monster already built. TearDown puts the default link back.
    BattleLinks::Get().GetFlowerAttack = [&flowers] { return flowers; };
    EntityMonsterBase* m = Fighter(c.id, false);
    ASSERT_NE(m, nullptr);
    flowers = true;  // the reading at build holds
    const engine::Vector3 from = m->position();
    bool attacked = false;
    // Five seconds, asked after each frame, because an attack that began and ended in between
    // would not show at the end.
    for (int32_t f = 0; f < 300; ++f) {
      Frames(1);
      if (m->m_AttackCtrl.GetAttacking()) attacked = true;
    }
    EXPECT_TRUE(AIOf(m)->actionList.empty()) << c.id;
    EXPECT_FALSE(attacked) << c.id;
    EXPECT_LT((m->position() - from).magnitude(), 0.05f) << c.id;
    m->gameObject()->SetActive(false);
  }
}

TEST_F(AI3001_3040ArenaTest, TheEliteSlimesFirstMoveIsEitherChargeAboutEquallyOften) {
  // Many passes of one elite's choice: the draw is made at every start of the choice.
  Hero(Cell(5, 12));
  engine::Random::InitState(77);
  EntityMonsterBase* m = Fighter(3001, true);
  ASSERT_NE(m, nullptr);
  const AIBase::Node tree = AIOf(m)->actionList[0];  // kept: the list is emptied below
  // The way down to the draw: the first action is a sequence, its first entry a condition, the
  // true branch of that a sequence again, and the random choice comes first in it. Moving any of
  // these in the elite's tree means changing this path too.
  auto* seq = dynamic_cast<AIBase::ActionSequence*>(tree.get());
  auto* choose = dynamic_cast<AIBase::ActionChoose*>(seq->list[0].get());
  auto* charge = dynamic_cast<AIBase::ActionSequence*>(choose->ResultTrue.get());
  auto* pick = dynamic_cast<AIBase::ActionChooseRandom*>(charge->list[0].get());
  ASSERT_NE(pick, nullptr);
  AIOf(m)->actionList.clear();  // the choice is driven by hand below
  AIOf(m)->actionCount = 0;
  int32_t first = 0;
  // Inactive, so the frames in the loop do not drive the monster while pick is stepped by hand.
  m->gameObject()->SetActive(false);
  const int32_t passes = 600;
  for (int32_t i = 0; i < passes; ++i) {
    Frames(1);
    // One pass by hand: start the choice afresh, let it draw, then read the index before ForceEnd.
    // Setting currentIndex to -1 afterwards keeps a pass that draws nothing from being counted
    // again as the first charge.
    pick->Reset();
    pick->Init();
    pick->Update();
    if (pick->currentIndex == 0) ++first;
    pick->ForceEnd();
    pick->currentIndex = -1;
  }
  // The margin is 600 * 0.075 = 45, so between 255 and 345 first charges pass. A fair draw strays
  // by about 12 on average here, and the fixed seed makes the count the same on each run.
  EXPECT_NEAR(first, passes / 2, passes * 0.075);
}

TEST_F(AI3001_3040ArenaTest, SplittersSplitOnDeathAndOnlyTheEliteBeeBursts) {
  // Each entry gives the kind, whether it is elite, the kind and number of its children and the
  // bullets it lets out. 3008 leads to 3009 and that to 3010, where the splitting ends; 3033
  // appears twice to show that the burst of 8 belongs to the elite.
  const Death cases[] = {{3008, false, 3009, 2, 0}, {3009, true, 3010, 2, 0}, {3010, false, 0, 0, 0}, {3019, false, 3002, 2, 0},
                         {3020, false, 3011, 2, 0}, {3033, true, 0, 0, 8},    {3033, false, 0, 0, 0}};
  // The monsters own their behaviours here, as in a room: the death runs the kind's hook.
  const ai_test::ScopedBehaviours family(RegisterAI3001_3040);
  Hero(Cell(5, 12));
  for (const Death& c : cases) ExpectDeath(c);
}

TEST_F(AI3001_3040ArenaTest, ThePictureOfEightKindsMidFight) {
  DrawArena();
  Hero(Cell(5, 13));
  Draw(hero->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  struct Kind {
    int32_t id;
    bool elite;
    engine::Color color;
  } kinds[] = {{3005, false, engine::Color(0.85f, 0.55f, 0.2f, 1)}, {3008, false, engine::Color(0.4f, 0.85f, 0.3f, 1)},
               {3011, false, engine::Color(0.55f, 0.35f, 0.25f, 1)}, {3014, true, engine::Color(0.9f, 0.3f, 0.3f, 1)},
               {3025, true, engine::Color(0.8f, 0.8f, 0.3f, 1)},    {3030, false, engine::Color(0.9f, 0.5f, 0.8f, 1)},
               {3033, true, engine::Color(1, 0.85f, 0.1f, 1)},      {3037, false, engine::Color(0.6f, 0.3f, 0.7f, 1)}};
  int32_t i = 0;
  for (const Kind& k : kinds) {
    EntityMonsterBase* m = Monster(k.id, Cell(1 + (i % 4) * 3, 1 + (i / 4) * 4), k.elite);
    ASSERT_NE(m, nullptr);
    m->m_HatredTarget(hero);
    // Elites are drawn wider, 0.9 against 0.7, to tell them apart in the picture.
    Draw(m->gameObject(), engine::DrawnBody::Shape::Circle, {k.elite ? 0.9f : 0.7f, 1, k.elite ? 0.9f : 0.7f}, k.color, "Effect");
    ++i;
  }
  Frames(150);
  // After 2.5 s of fighting the test asks only that the picture was saved; what it shows is left
  // to the eye.
  EXPECT_TRUE(battle_test::SaveArenaPicture("AI3001_3040Fight.png"));
}

}  // namespace
