// The first monster family in the arena: each kind's tree as its spawned monster builds it (moves in
// order with their times, attack ids, wait bounds; elite and tutorial variants), the slime's reach
// test at its edge, and the chapter's first four monsters fighting the hero with no report.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/AI3001_3040Support.h"
#include "tests/battle/ai/AITestSupport.h"
#include "tests/battle/ai/AITreeDescribe.h"

namespace {

using ai_test::Describe;
using ai_test::DescribeList;

// Binds monster behaviours to bodies standing in the arena and compares the action tree each one
// builds, written out as text, with an expected string. The tree tests come first and run no
// frames of their own, because a tree is complete once its behaviour is bound. The later tests
// advance the arena frame by frame and check what the trees lead to: the choice made at a given
// distance, the steps passed through, the ground covered and the attacks started. Anything a
// behaviour reads while it builds, such as the flower switch or the game mode, has to be set
// before it is bound.
class AI3001_3040Test : public ai_test::FamilyTest {};

// Normal and elite rows of one kind can differ in branches, in waits or in both: the elite 3003
// drops the middle 300-700 wait and ends on 200-400 instead of 400-600. The last row is 3004 with
// flower attacks switched off, which must leave an empty loop.
TEST_F(AI3001_3040Test, EachKindBuildsTheTreeOfItsRow) {
  struct Case {
    int32_t id;
    bool elite;
    bool flowers;  // the tutorial lets flowers attack
    const char* tree;
  } cases[] = {
      {3001, false, true, "Loop(Seq(Choose(Seq(Move1009; Move1006(1800, 2500)) | Seq(WaitRandom 300-600; Move1002(800, 1000)))))"},
      {3001, true, true,
       "Loop(Seq(Choose(Seq(Random{10 Move1009, 10 Move1057}; Move1006(1800, 2500)) | Seq(WaitRandom 300-600; Move1002(800, 1000)))))"},
      {3002, false, true, "Loop(Seq(WaitRandom 500-800; [if] Seq(Move1004)))"},
      {3003, false, true, "Loop(WaitRandom 600-1000; WaitRandom 300-700; Attack 4003; WaitRandom 400-600)"},
      {3003, true, true, "Loop(WaitRandom 600-1000; Attack 4003; WaitRandom 200-400)"},
      {3004, false, true, "Loop(WaitRandom 300-600; WaitRandom 300-600; Attack 4004; WaitRandom 100-500)"},
      {3004, true, true, "Loop(WaitRandom 200-400; Attack 4004; WaitRandom 100-300)"},
      {3004, false, false, "Loop()"},
  };
  for (const Case& c : cases) {
    // Set before the monster is made, because its tree is built during binding. With false, 3004
    // yields Loop() instead of its waits and attack 4004.
    BattleLinks::Get().GetFlowerAttack = [&c] { return c.flowers; };
    // Monsters of earlier cases stay active here, so the kinds stand side by side: 3001 lands in
    // column 3 and 3004 in column 6. Cases of the same id share a cell.
    EntityMonsterBase* m = Monster(c.id, Cell(2 + (c.id % 5), 3), c.elite);
    ASSERT_NE(m, nullptr) << c.id;
    ASSERT_NE(AIOf(m), nullptr) << c.id;
    EXPECT_EQ(AIOf(m)->ClassName(), "AI" + std::to_string(c.id));
    EXPECT_EQ(DescribeList(AIOf(m)), c.tree) << c.id << (c.elite ? " elite" : "");
  }
}

// The attack id in a tree may come from the body rather than from the behaviour: 3037 bound to
// this 3001 body gives Attack 4001, while 3037 spawned as itself in the next test gives Attack
// 4003.
TEST_F(AI3001_3040Test, TheOtherBuiltKindsBuildTheirTrees) {
  struct Case {
    int32_t id;
    const char* tree;
  } cases[] = {
      {3016, "Loop()"},
      {3018, "Loop(Seq(Choose(Seq(Move1009; Move1006(1000, 1600)) | Seq(WaitRandom 100-300; Move1002(600, 800)))))"},
      {3037, "Loop([if] Random{30 Seq(Move1002(600, 600); Wait 400), 10 Seq(Attack 4001; WaitRandom 400-600)})"},
  };
  EntityMonsterBase* m = Monster(3001, Cell(2, 3));  // a body to bind them to; its weapon is 4001
  ASSERT_NE(m, nullptr);
  for (const Case& c : cases) {
    // Taken straight from the registry, because Monster() would spawn a body of the kind's own and
    // with it another weapon.
    std::unique_ptr<AIBase> ai = behaviours.Create("AI" + std::to_string(c.id));
    ASSERT_NE(ai, nullptr) << c.id;
    // Ownership moves into Bind, so only the returned pointer may be used afterwards. The same
    // body takes each behaviour in turn, and the tree read is that of the one just bound.
    AIBase* raw = Bind(std::move(ai), m);
    EXPECT_EQ(DescribeList(raw), c.tree) << c.id;
  }
}

// Every kind of the family spawned as its own monster (its row's weapon), normal and elite.
TEST_F(AI3001_3040Test, EveryKindOfTheFamilyBuildsItsRowsTree) {
  Hero(Cell(5, 13));
  // Equal bounds such as 200-200 are a fixed wait still written as WaitRandom, so the text differs
  // from a plain Wait 200.
  const std::string volley = "Seq(Seq(Attack 4003; WaitRandom 200-200); Seq(Attack 4003; WaitRandom 200-200); Seq(Attack 4003; WaitRandom 200-200))";
  const std::string walk = "Seq(Move1052(3); Wait 400)";
  // 3006 and 3021 share this shape. Their normal and elite rows differ only in the move passed in;
  // the attack branch stays the same.
  auto gunner = [](const char* move) {
    return std::string("Loop([if] Random{10 ") + move + ", 20 [if] Seq(Attack 4003; WaitRandom 600-800)})";
  };
  // The distance is passed as text so that it appears exactly as the tree prints it, and the
  // single wait fills both bounds: ("4001", "4.5", 300) gives Loop(Move1022(4.5); Seq(Attack 4001;
  // WaitRandom 300-300)).
  auto chaser = [](const char* w, const char* near, int wait) {
    return std::string("Loop(Move1022(") + near + "); Seq(Attack " + w + "; WaitRandom " + std::to_string(wait) + "-" +
           std::to_string(wait) + "))";
  };
  // The tree is a std::string here, not a const char*, because many rows are joined from
  // temporaries that end with the initializer; a pointer into one of them would dangle.
  struct Case {
    int32_t id;
    bool elite;
    std::string tree;
  } cases[] = {
      {3005, false, "Loop([if] Random{10 Seq(Move1052(3); WaitRandom 600-1400), 10 Seq(Seq(Attack 5049; WaitRandom 1000-1000); Move1052(3); Wait 400)})"},
      {3005, true, "Loop(Seq(Attack 5049; WaitRandom 1000-1000); Move1033(0, 0, 0))"},
      {3006, false, gunner("Seq(Move1002(800, 800); Wait 600)")},
      {3006, true, gunner("Move1008(1, 400)")},
      {3007, false, "Loop([if] Random{10 Seq(Move1002(600, 600); Wait 400), 20 Seq(Attack 4003; WaitRandom 300-500)})"},
      {3007, true, "Loop([if] Random{10 Move1008(1, 400), 20 Seq(Attack 4003; WaitRandom 300-500)})"},
      {3008, false, "Loop(Move1007)"},
      {3009, true, "Loop(Move1007)"},
      {3010, false, "Loop(Move1007)"},
      {3011, false, "Loop(Move1011(0, 0))"},
      {3012, false, "Loop([if] Random{10 " + walk + ", 10 Seq(" + volley + "; WaitRandom 1000-1400; " + walk + "; " + walk + ")})"},
      {3012, true, "Loop(Seq(" + volley + "; WaitRandom 1000-1400; Move1033(0, 0, 0)))"},
      {3013, false, "Loop([if] Random{5 Seq(WaitRandom 500-1000; Move1013; WaitRandom 300-600)})"},
      {3013, true, "Loop([if] Random{5 Seq(WaitRandom 500-1000; Move1013; WaitRandom 300-600), 5 Seq(Attack 1090; WaitRandom 1000-1500)})"},
      {3014, false, "Loop(Seq(Do; Wait 1100; Move1011(timed); Seq(Move1014(400); Wait 400)))"},
      {3014, true, "Loop(Seq(Do; Wait 1100; Move1011(timed); Seq(Move1014(400); Wait 400; Move1014(400); Wait 400; Move1014(400); Wait 400)))"},
      {3015, false, "Loop([if] Random{10 Seq(Move1015; WaitRandom 300-600), 20 Seq(Attack 4001; WaitRandom 600-1000)})"},
      {3015, true, "Loop([if] Random{10 Seq(Move1015; WaitRandom 300-600), 15 Seq(Attack 4001; WaitRandom 600-1000), 5 Seq(Attack 5062; Wait 1350)})"},
      {3016, true, "Loop()"},
      {3017, false, "Loop([if] Random{10 Seq(AttackSpecial 1007; WaitRandom 1000-1500; Do; Seq(Move1018(500, 1500); WaitRandom 200-400))})"},
      {3017, true, "Loop([if] Random{10 Seq(AttackSpecial 1007; WaitRandom 1000-1500; Do; Seq(Move1024(4); WaitRandom 200-400))})"},
      {3018, true, "Loop(Seq(Choose(Seq(Random{10 Move1009, 10 Move1057}; Move1006(1000, 1600)) | Seq(WaitRandom 100-300; Move1002(600, 800)))))"},
      {3019, false, "Loop(Seq(WaitRandom 200-400; [if] Seq(Move1004)))"},
      {3020, false, "Loop(Move1011(0, 0))"},
      {3021, false, gunner("Seq(Move1002(800, 800); Wait 600)")},
      {3021, true, gunner("Move1008(1, 400)")},
      {3022, false, "Loop([if] Random{5 Seq(WaitRandom 500-1000; Move1013; WaitRandom 1500-2000)})"},
      {3022, true, "Loop([if] Random{5 Seq(WaitRandom 500-1000; Move1013; WaitRandom 1500-2000), 5 Seq(Attack 1089; WaitRandom 1000-1500)})"},
      {3023, false, "Loop(Seq(Do; Move1011(timed); RotateToTarget; Seq(Move1048(300); Wait 400)))"},
      {3023, true, "Loop(Seq(Do; Move1011(timed); RotateToTarget; Seq(Move1048(300); Wait 400; Move1048(300); Wait 400; Move1048(300); Wait 400)))"},
      {3024, false, "Loop([if] Random{10 Seq(Move1015; WaitRandom 800-1300), 20 Seq(Attack 4001; WaitRandom 450-850)})"},
      {3024, true, "Loop([if] Random{10 Seq(Move1015; WaitRandom 800-1300), 15 Seq(Attack 4001; WaitRandom 450-850), 5 Seq(Attack 5062; Wait 1000)})"},
      {3025, false, chaser("4001", "3.3", 1000)},
      {3025, true, chaser("4001", "4.5", 300)},
      {3026, false, "Loop([if] Random{10 Seq(AttackSpecial 1013; WaitRandom 1700-3300; Do; Seq(Move1018(700, 1700); WaitRandom 200-400))})"},
      {3027, true, chaser("4001", "4.5", 300)},
      {3028, false, "Loop(Seq(Attack 4001; WaitRandom 400-700); Move1026(4); Do)"},
      {3029, false, "Loop(Seq(Attack 4003; WaitRandom 400-700); Move1026(4); Do)"},
      {3030, false, "Loop(Move1022(6); Seq(Attack 4003; WaitRandom 1000-1000))"},
      {3031, false, "Loop(Move1052(3); Seq(Attack 4003; WaitRandom 1500-1500))"},
      {3031, true, "Loop(Move1052(3); Random{10 Seq(Attack 4003; WaitRandom 1000-1000), 10 Seq(Attack 1100; WaitRandom 1000-1000)})"},
      {3032, false, "Loop(Move1052(4); Wait 100; Attack 4003; Wait 400)"},
      {3032, true, "Loop(Move1052(4); Wait 100; Attack 1096; Wait 400)"},
      {3033, true, "Loop(Move1031(-1))"},
      {3034, false, "Loop(Move1052(3); Attack 4001)"},
      {3035, false, "Loop(Move1018(500, 1500); Seq(Attack 4001; WaitRandom 500-500))"},
      {3036, false, "Loop(Move1052(3); Attack 4003)"},
      {3037, false, "Loop([if] Random{30 Seq(Move1002(600, 600); Wait 400), 10 Seq(Attack 4003; WaitRandom 400-600)})"},
      {3038, false, "Loop(Move1033(6, 1, 1); Wait 100; Attack 4001; Wait 100)"},
      {3039, false, chaser("4001", "3.3", 1000)},
      {3039, true, chaser("4001", "4.5", 300)},
      {3040, true, "Loop(Move1052(3); Attack 4003)"},
  };
  for (const Case& c : cases) {
    // Spreads the ids over columns 1 to 9 and rows 2 to 5, well away from the hero in row 13. For
    // 3005 the remainders are 8 and 1, which gives Cell(9, 3).
    EntityMonsterBase* m = Monster(c.id, Cell(1 + (c.id % 9), 2 + (c.id % 4)), c.elite);
    ASSERT_NE(m, nullptr) << c.id;
    ASSERT_NE(AIOf(m), nullptr) << c.id;
    EXPECT_EQ(DescribeList(AIOf(m)), c.tree) << c.id << (c.elite ? " elite" : "");
    // Put away before the next case, since different cases can fall on one cell, as the normal and
    // elite 3005 do.
    m->gameObject()->SetActive(false);
  }
}

// The set-up hooks: the trial-hero rule read once at build, the elite speed-up, the elite's own bullet.
TEST_F(AI3001_3040Test, SetUpHooksFollowTheModeAndTheEliteFlag) {
  Hero(Cell(5, 13));
  // Each row names what binding must leave behind. 3007 under mode 6001 is the counter-case: it
  // builds its tree and takes no skill, so the rule belongs to 3006 and 3021 and not to the mode
  // alone.
  struct Case {
    int32_t id;
    bool elite;
    int32_t mode;
    bool skill;       // took the trial skill
    bool tree;        // built a tree
    int64_t speedUp;  // the MoveSpeed% the AI added
  } cases[] = {
      {3006, false, 6001, true, false, 0}, {3006, true, 6001, true, false, 0}, {3021, false, 6001, true, false, 0},
      {3006, false, 1, false, true, 0},    {3021, true, 1, false, true, 0},    {3007, false, 6001, false, true, 0},
      {3025, true, 1, false, true, 3500},  {3025, false, 1, false, true, 0},   {3027, true, 1, false, true, 3500},
      {3039, true, 1, false, true, 3500},  {3039, false, 1, false, true, 0},
  };
  for (const Case& c : cases) {
    // The mode has to be in place before Bind below, since the set-up hook reads it once, while
    // the tree is being built.
    release->Mode()->SetMode(static_cast<GameMode>(c.mode));
    // Spawned without the fixture's Monster(), which would bind the behaviour at once and leave no
    // moment to read the speed before it.
    auto* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode" + std::to_string(c.id), c.id, Cell(3, 3), c.elite);
    ASSERT_NE(m, nullptr);
    // Only the difference across Bind is compared, so whatever percentage the monster already
    // carries from spawning does not count towards the expected 0 or 3500.
    const int64_t before = m->m_EntityData->attribute.MoveSpeed.ValuePercent();
    std::unique_ptr<AIBase> ai = behaviours.Create("AI" + std::to_string(c.id));
    AIBase* raw = Bind(std::move(ai), m);
    const std::string label = std::to_string(c.id) + (c.elite ? " elite" : "") + " mode " + std::to_string(c.mode);
    const auto& skills = m->GetSkillList();
    EXPECT_EQ(std::find(skills.begin(), skills.end(), 1000156) != skills.end(), c.skill) << label;
    // An empty action list means that no tree was built. In these rows the skill and the tree
    // exclude each other: 3006 has the skill and no tree under 6001, and the tree without the
    // skill under 1.
    EXPECT_EQ(!raw->actionList.empty(), c.tree) << label;
    EXPECT_EQ(m->m_EntityData->attribute.MoveSpeed.ValuePercent() - before, c.speedUp) << label;
    m->gameObject()->SetActive(false);
  }
}

// The edge is strict: a target at exactly 0.5 must not trigger the charge, while one at 0.51 must.
TEST_F(AI3001_3040Test, ASlimeChargesOnlyATargetFartherThanHalfAUnit) {
  struct Case {
    float distance;
    bool charge;
  } cases[] = {{0.5f, false}, {0.51f, true}, {6.0f, true}};
  Hero(Cell(5, 7));
  for (const Case& c : cases) {
    EntityMonsterBase* m = Monster(3001, hero->position() + engine::Vector3(c.distance, 0, 0));
    ASSERT_NE(m, nullptr);
    m->m_HatredTarget(hero);
    AIBase* ai = AIOf(m);
    ai->IsDelayTime = false;
    // Placed again just before the frames run, so that the distance tested is the case's own even
    // if the body shifted while it was being set up.
    m->SetPosition(hero->position() + engine::Vector3(c.distance, 0, 0));
    Frames(2);
    // Follows the tree's text, Loop(Seq(Choose(...))): the first action is the sequence and its
    // first child the choice. If the shape changes, the cast gives null and the assertion stops
    // the test before it is used.
    auto* seq = dynamic_cast<AIBase::ActionSequence*>(ai->actionList[0].get());
    ASSERT_NE(seq, nullptr);
    auto* choose = dynamic_cast<AIBase::ActionChoose*>(seq->list[0].get());
    ASSERT_NE(choose, nullptr);
    // Two frames have let the choice run its test, and bResult keeps the outcome.
    EXPECT_EQ(choose->bResult, c.charge) << c.distance;
    m->gameObject()->SetActive(false);
  }
}

// Runs 600 frames, ten seconds at 60 frames a second, and judges each kind by its displacement,
// its attack animation and the steps it went through.
TEST_F(AI3001_3040Test, TheFirstFourMonstersFightTheHeroWithNoReport) {
  // Created before the hero and the monsters, so that errors logged while they spawn count as well
  // as those from the fight.
  engine::LogCapture capture;
  // A fixed seed makes the random waits and choices repeat from run to run.
  engine::Random::InitState(1001);
  Hero(Cell(5, 13));
  struct Case {
    int32_t id;
    int32_t x, y;
    bool moves, attacks;
    std::vector<std::string> steps;  // the steps of the kind's row its run may take
  } cases[] = {
      {3001, 2, 2, true, false, {"Move1009", "Move1006(1800, 2500)", "WaitRandom 300-600", "Move1002(800, 1000)"}},
      {3002, 8, 2, true, false, {"WaitRandom 500-800", "Move1004"}},
      {3003, 2, 9, false, true, {"WaitRandom 600-1000", "WaitRandom 300-700", "Attack 4003", "WaitRandom 400-600"}},
      {3004, 8, 9, false, true, {"WaitRandom 300-600", "WaitRandom 300-600", "Attack 4004", "WaitRandom 100-500"}},
  };
  std::vector<EntityMonsterBase*> ms;
  std::vector<engine::Vector3> from;
  for (const Case& c : cases) {
    EntityMonsterBase* m = Monster(c.id, Cell(c.x, c.y));
    ASSERT_NE(m, nullptr) << c.id;
    m->m_HatredTarget(hero);
    ms.push_back(m);
    from.push_back(m->position());
  }
  std::vector<bool> attacked(ms.size(), false);
  std::vector<std::vector<ai_test::Step>> traces(ms.size());
  // One held leaf for each monster, since Note compares the current leaf with that monster's
  // previous one; sharing a slot would make every call look like a new step.
  std::vector<std::shared_ptr<ActionBasic::ActionBase>> lasts(ms.size());
  // Advances a single frame at a time, because both the animation state and the active leaf are
  // sampled and a longer stride could jump over a short one.
  for (int32_t f = 0; f < 600; ++f) {
    Frames(1);
    for (size_t i = 0; i < ms.size(); ++i) {
      const auto* s = ms[i]->mAniCtrlBase != nullptr ? ms[i]->mAniCtrlBase->GetCurrentState() : nullptr;
      // Latched: being in the attack's first state on any one frame is enough, whatever state the
      // run ends in.
      if (s != nullptr && s->name == "AttackPrev") attacked[i] = true;
      Note(AIOf(ms[i]), lasts[i], traces[i]);
    }
  }
  for (size_t i = 0; i < ms.size(); ++i) {
    const Case& c = cases[i];
    // Measures the straight distance from start to end, not the path walked. The comparison works
    // both ways, so 3003 and 3004 must also finish within one unit of where they began.
    EXPECT_EQ((ms[i]->position() - from[i]).magnitude() > 1.0f, c.moves) << c.id;
    EXPECT_EQ(attacked[i], c.attacks) << c.id;
    const std::string what = std::to_string(c.id) + ": " + ai_test::Join(traces[i]);
    // Two steps show that the tree moved on from its first leaf, and t[0] below relies on the
    // trace not being empty.
    ASSERT_GE(traces[i].size(), 2u) << what;
    // Only membership is checked here, because the choices of 3001 and 3002 make their order vary.
    for (const ai_test::Step& s : traces[i]) EXPECT_NE(std::find(c.steps.begin(), c.steps.end(), s.label), c.steps.end()) << what;
    ExpectWaitBounds(traces[i], what);
  }
  // The archer and the flower have no choices: their runs follow the row in order.
  for (size_t i : {2u, 3u}) {
    const auto& t = traces[i];
    const auto& row = cases[i].steps;
    // The trace may begin anywhere in the row. A label that is not found gives start equal to
    // row.size(), which the modulo below turns into 0, so the comparison fails without reading
    // past the end.
    const size_t start = static_cast<size_t>(std::find(row.begin(), row.end(), t[0].label) - row.begin());
    // Wraps round as the loop repeats: with four steps and a start of 0, step 4 is compared with
    // row[0] again. The two equal waits of 3004 count as separate steps, because Note tells leaves
    // apart by node and not by label.
    for (size_t k = 0; k < t.size(); ++k) EXPECT_EQ(t[k].label, row[(start + k) % row.size()]) << cases[i].id << " step " << k;
  }
  EXPECT_EQ(capture.ErrorCount(), 0) << capture.Text();
}

TEST_F(AI3001_3040Test, ThePictureOfTheFirstFourMonstersMidFight) {
  DrawArena();
  Hero(Cell(5, 13));
  Draw(hero->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  const int32_t ids[] = {3001, 3002, 3003, 3004};
  const engine::Color colors[] = {engine::Color(0.4f, 0.85f, 0.3f, 1), engine::Color(0.6f, 0.3f, 0.7f, 1),
                                  engine::Color(0.85f, 0.55f, 0.2f, 1), engine::Color(0.9f, 0.3f, 0.4f, 1)};
  for (int32_t i = 0; i < 4; ++i) {
    // Staggers the four in two rows: (2, 3), (4, 7), (6, 3) and (8, 7).
    EntityMonsterBase* m = Monster(ids[i], Cell(2 + 2 * i, 3 + (i % 2) * 4));
    ASSERT_NE(m, nullptr);
    m->m_HatredTarget(hero);
    Draw(m->gameObject(), engine::DrawnBody::Shape::Circle, {0.7f, 1, 0.7f}, colors[i], "Effect");
  }
  Frames(200);
  // Only the saving is checked; what the picture shows is not compared with anything.
  EXPECT_TRUE(battle_test::SaveArenaPicture("AI3001_3004Fight.png"));
}

}  // namespace
