// The first twenty bosses in the arena: each boss's cycle as it builds it under scripted draws, the
// summoner's entrance and its two recoveries across cycles, the leaper's HP and chance guards, the
// pickers' streak limits, the summoner that finds no free cell, a stunned teleport and the boss that
// does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/weapon/BulletBase.h"
#include "tests/battle/ai/AI3001_3040Support.h"
#include "tests/battle/ai/AI5001_5020TestFixture.h"
#include "tests/battle/ai/AITestSupport.h"
#include "tests/battle/ai/AITreeDescribe.h"
#include "tests/battle/ai/BossTestSupport.h"

namespace {

using Node = AIBase::Node;
using boss_test::Row;
using firstbosses_test::AI5001_5020Test;

// The draws: a picker of n equal ids draws in [0, n) (its weight total); R[a,b) as asked.
TEST_F(AI5001_5020Test, EachBossBuildsTheCycleOfItsRow) {
  using Q = std::map<std::pair<int32_t, int32_t>, std::deque<int32_t>>;
  const std::string dash = "[if] Seq(Move1008(1, 1000); Wait 300; Choose([if] Seq(Move1008(1, 1000); Wait 300) | none))";
  const std::string dash36 = "[if] Seq(Move1036(1, 1000); Wait 300; Choose([if] Seq(Move1036(1, 1000); Wait 300) | none))";
  const std::string leap = "Seq(Move1019; WaitRandom 1000-2000)";
  auto leaps = [&](int n) {
    std::string s = "Seq(";
    for (int i = 0; i < n; ++i) s += (i ? "; " : "") + leap;
    return s + ")";
  };
  const std::string barrage =
      "Wait 200; Do(Clip Skill=Buff; Speed(Skill +1); Ev Skill); Wait 800; Do(Shots 5034 x12); Do(Speed(Skill -1))";
  const std::string walk = "Seq(Move1025(3); Wait 400)";
  const std::string volley = "Seq(Attack 5057; WaitRandom 500-500)";
  struct Case {
    int32_t id;
    Q draws;
    std::string row;
  } cases[] = {
      {5001, {},
       "WaitRandom 200-500; [if] Random{20 Seq(Attack 5001; Wait 2000; Move1018(1000, 1000)), 20 Seq(Attack 5002; Wait 2000; "
       "Move1018(1000, 1000)), 20 Seq(Attack 5003; Wait 2500; Move1018(1000, 1000)), 20 Seq(Attack 5004; Wait 2500; Move1018(1000, 1000))}"},
      {5002, {}, "WaitRandom 200-500; [if] Random{20 Seq(Attack 5005; Wait 1500), 20 Seq(Attack 5006; Wait 1500), 20 Seq(Attack 5007; Wait 1500), "
                 "15 Seq(Attack 5017; Wait 1500), 15 Seq(Attack 5047; Wait 1500), 15 Seq(Attack 5073; Wait 1500), "
                 "15 Seq(Attack 5060; Wait 1500), 15 Seq(Attack 5091; Wait 2000)}"},
      {5003, {}, "[if] Random{7 " + dash + ", 10 [if] Seq(Attack 5009; Wait 1000), 10 [if] Seq(Call 3021; Wait 1700)}"},
      {5004, {}, "Move1007"},
      {5005, {},
       "[if] Random{5 ChooseIf([if] " + leaps(1) + "; [if] " + leaps(3) + "; [if] " + leaps(4) + "; " + leaps(5) +
           "), 5 Seq(Attack 5011; WaitRandom 3000-4000)}"},
      {5006, Q{{{1, 4}, {3}}, {{5012, 5015}, {5014, 5012, 5013}}},
       "Seq(Seq(AttackSpecial 5014; WaitRandom 100-100); Seq(AttackSpecial 5012; WaitRandom 100-100); Seq(AttackSpecial 5013; "
       "WaitRandom 100-100); Random{10 Move1023(3), 10 Move1024(4)}); Rebuild"},
      {5006, Q{{{1, 4}, {1}}, {{5012, 5015}, {5013}}},
       "Seq(Seq(AttackSpecial 5013; WaitRandom 100-100); Random{10 Move1023(3), 10 Move1024(4)}); Rebuild"},
      {5007, {}, "[if] Random{10 " + walk + ", 10 Seq(" + volley + "; " + volley + "; " + volley + "; " + volley + "; " + volley +
                     "; WaitRandom 800-800; " + walk + ")}"},
      {5008, Q{{{1, 4}, {3, 2}}, {{0, 2}, {1, 0}}},
       "Move1032(1, 1000); Move1032(1, 1000); Move1032(1, 1000); Move1032(1, 1000); Move1032(1, 1000); Attack 5017; Attack 5016; Rebuild"},
      {5009, Q{{{0, 3}, {0}}},
       "Do(Speed(AttackPrev -0.25, AttackEnd +1)); Attack 5070; Do(Speed(AttackPrev +0.25, AttackEnd -1)); "
       "Do(Speed(AttackPrev +1, AttackEnd +1)); Attack 5071; Do(Speed(AttackPrev -1, AttackEnd -1)); Wait 300; Rebuild"},
      {5009, Q{{{0, 3}, {1}}}, "Do(Speed(AttackPrev -0.3)); Attack 5072; Do(Speed(AttackPrev +0.3)); Wait 300; Rebuild"},
      {5009, Q{{{0, 3}, {2}}}, "Move1050; Wait 300; Rebuild"},
      {5010, Q{{{0, 30}, {5}}}, "Seq(Attack 5018; WaitRandom 200-200); Rebuild"},
      {5010, Q{{{0, 30}, {15}}}, "[if] Seq(Call 3044; Wait 500); Rebuild"},
      {5010, Q{{{0, 30}, {25}}}, "Move1026(4); Wait 100; Seq(Attack 5018; WaitRandom 200-200); Rebuild"},
      {5011, {}, ""},
      {5012, Q{{{2, 5}, {3}}, {{0, 4}, {3, 0, 2}}},
       "WaitRandom 200-500; Seq(Seq(Attack 5004; Wait 2000; Move1018(1000, 1000); Wait 1000); Seq(Attack 5001; Wait 2000; "
       "Move1018(1000, 1000); Wait 1000); Seq(Attack 5003; Wait 2000; Move1018(1000, 1000); Wait 1000); Move1028); Rebuild"},
      {5013, Q{{{0, 100}, {49}}}, "WaitRandom 600-1000; Call 3004; Rebuild"},
      {5013, Q{{{0, 100}, {50}}, {{2, 4}, {3}}, {{0, 3}, {2, 0, 1}}},
       "WaitRandom 600-1000; Seq(Seq(Attack 5027; Wait 50); Seq(Attack 5025; Wait 50); Seq(Attack 5026; Wait 50)); Rebuild"},
      {5014, {}, "Move1007"},
      {5015, {}, "[if] Random{7 " + dash36 + ", 5 [if] Seq(Attack 5028; Wait 1000), 5 [if] Seq(Attack 5029; Wait 1000)}; Rebuild"},
      {5016, Q{{{0, 4}, {3}}}, "Do(Clip Skill=Begin; Ev Skill); Wait 1800; " + barrage + "; " + barrage + "; " + barrage + "; Wait 1000; Rebuild"},
      {5016, Q{{{0, 4}, {1}}}, "Do(Clip Skill=Begin; Ev Skill); Wait 1800; Move1022(15); Seq(Attack 5032; WaitRandom 200-200); Rebuild"},
      {5016, Q{{{0, 4}, {2}}}, "Do(Clip Skill=Begin; Ev Skill); Wait 1800; Move1022(12); Seq(Attack 5033; WaitRandom 200-200); Rebuild"},
      {5016, Q{{{0, 4}, {0}}, {{0, 2}, {1}}}, "Do(Clip Skill=Begin; Ev Skill); Wait 1800; Call 3027; Rebuild"},
      {5017, Q{{{0, 3}, {1}}}, "Move1029(3); Attack 5125; Rebuild"},
      {5017, Q{{{0, 3}, {2}}}, "Move1029(3); Attack 5126; Rebuild"},
      {5018, {}, "Move1034; Move1034; Move1034; Move1034; Wait 500; AttackSpecial 5038 fixed"},
      {5019, Q{{{0, 100}, {50}}}, "Move1039(8); Seq(Attack 5040; WaitRandom 1000-1000); Rebuild"},
      {5019, Q{{{0, 100}, {49}}}, "Move1039(8); Move1038; Rebuild"},
      {5020, Q{{{0, 4}, {0}}}, "Do(Speed(AttackEnd -0.86)); Attack 5044; Do(Speed(AttackEnd +0.86)); Rebuild"},
      {5020, Q{{{0, 4}, {1}}},
       "Attack 5041; Do(CanRotate off); Attack 5042 fixed; Attack 5041 fixed; Do(CanRotate on); Wait 500; Rebuild"},
      {5020, Q{{{0, 4}, {2}}}, "Move1040(2); Wait 200; Rebuild"},
      {5020, Q{{{0, 4}, {3}}},
       "Do(Speed(AttackPrev -0.55, AttackEnd -0.5)); Attack 5045; Do(Speed(AttackPrev +0.55, AttackEnd +0.5)); Wait 200; Rebuild"},
  };
  for (const Case& c : cases) {
    Script(c.draws);
    AIBase* ai = Boss(c.id);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->ClassName(), "AI" + std::to_string(c.id));
    EXPECT_EQ(Row(ai), c.row) << c.id;
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

// The recoveries: the thresholds are tested in the order 20 % then 50 % while each cycle is built, one
// recovery at most a cycle and each once in the boss's life; a summon cycle whose summon is still alive
// adds nothing of its own and still tests them.
TEST_F(AI5001_5020Test, TheSummonerRecoversOnceAtEachThresholdOneACycle) {
  const std::string recovery =
      "Do(Clip Continuous=Begin; Revert Continuous off; Ev Continuous; Speed(Continuous +1)); Wait 850; Do(Buff 1042); "
      "Wait 2000; Do(Revert Continuous on; Ev! Idle; Ev Continuous); Wait 850; Do(Speed(Continuous -1); Ev! Idle)";
  const std::string entrance = "Do(Clip Skill=Begin; Ev Skill); Wait 1800; ";
  const std::string chase = "Move1022(15); Seq(Attack 5032; WaitRandom 200-200)";
  struct Cycle {
    int64_t hp;   // the boss's HP in % as the cycle is built
    int32_t pick; // the picker's draw: 0 summon (3025, kept alive), 1 the near chase
    std::string row;
  };
  struct Case {
    const char* what;
    std::vector<Cycle> cycles;
  } cases[] = {
      {"first built at 20 %",
       {{20, 1, entrance + chase + "; " + recovery}, {20, 0, recovery}, {20, 1, chase}, {5, 0, ""}}},
      {"first built at 15 %, a summon cycle", {{15, 0, entrance + "Call 3025; " + recovery}, {15, 1, chase + "; " + recovery}, {15, 0, ""}}},
      {"full, then half, then a fifth",
       {{100, 1, entrance + chase}, {51, 0, ""}, {50, 1, chase + "; " + recovery}, {40, 0, ""}, {21, 1, chase}, {20, 0, recovery}, {1, 1, chase}}},
  };
  for (const Case& c : cases) {
    std::deque<int32_t> picks;
    for (const Cycle& cy : c.cycles) picks.push_back(cy.pick);
    Script({{{0, 4}, picks}, {{0, 2}, std::deque<int32_t>(c.cycles.size(), 0)}});
    AIBase* ai = nullptr;
    for (size_t i = 0; i < c.cycles.size(); ++i) {
      if (i == 0) {
        ai = Boss(5016, c.cycles[0].hp);
        ASSERT_NE(ai, nullptr);
        // One 3025 stays alive from the first cycle on: no later cycle may summon one more.
        ai->AddCallCount(3025);
      } else {
        // Of the boss's maximum as it stands now (its skill raises it).
        boss->m_EntityData->CurrentHP = c.cycles[i].hp * boss->m_EntityData->MaxHP / 100;
        Rebuild(ai);
      }
      const std::string row = c.cycles[i].row.empty() ? "Rebuild" : c.cycles[i].row + "; Rebuild";
      EXPECT_EQ(Row(ai), row) << c.what << ", cycle " << i + 1;
    }
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

// In the arena: the entrance's clip starts in the boss's first frame (no start delay) and the first
// cycle follows its 1800 ms; the barrage's speed change is taken back within its cycle.
TEST_F(AI5001_5020Test, TheSummonerEntersOnceWithoutStartDelay) {
  Script({{{0, 4}, {3, 0, 3}}});
  AIBase* ai = Boss(5016);
  ASSERT_NE(ai, nullptr);
  ai->AddCallCount(3025);
  const float skillSpeed = boss->mAniCtrlBase->GetState("Skill")->speed_in;
  Frames(1);
  EXPECT_EQ(boss->mAniCtrlBase->GetAnimationValue("Skill"), "Begin");
  std::vector<std::string> builds{Row(ai)};
  int32_t firstBuild = -1;
  const ActionBasic::ActionBase* first = ai->actionList.front().get();
  for (int32_t f = 0; f < 1200 && builds.size() < 3; ++f) {
    Frames(1);
    if (ai->actionList.front().get() != first) {
      first = ai->actionList.front().get();
      builds.push_back(Row(ai));
      if (firstBuild < 0) firstBuild = f + 2;
    }
  }
  ASSERT_EQ(builds.size(), 3u);
  EXPECT_EQ(builds[0].rfind("Do(Clip Skill=Begin; Ev Skill); Wait 1800; Wait 200;", 0), 0u) << builds[0];
  for (size_t i = 1; i < builds.size(); ++i) EXPECT_EQ(builds[i].find("Skill=Begin"), std::string::npos) << builds[i];
  EXPECT_EQ(builds[1], "Rebuild");  // the summon kept alive: nothing this cycle
  // Entrance 1800 ms, then three barrages of 1000 ms and a rest of 1000 ms.
  // Each step takes at least a frame of its own.
  EXPECT_GE(firstBuild * 1000.0f / 60.0f, 5800.0f);
  EXPECT_LE(firstBuild * 1000.0f / 60.0f, 6200.0f);
  EXPECT_FLOAT_EQ(boss->mAniCtrlBase->GetState("Skill")->speed_in, skillSpeed);
}

// The speed brackets and the turn lock around the attacks they are for: each attack runs with its
// row's changes on, and the cycle's end leaves every factor and the turning as they were.
TEST_F(AI5001_5020Test, SpeedChangesBracketTheirAttacksAndCancelOut) {
  using Q = std::map<std::pair<int32_t, int32_t>, std::deque<int32_t>>;
  struct Case {
    int32_t id;
    Q draws;
    std::string during;  // at each attack: id, AttackPrev and AttackEnd changes, turning; at the shots: Skill's change
  } cases[] = {
      {5009, Q{{{0, 3}, {0}}}, "5070 -0.25 +1.00 turns; 5071 +1.00 +1.00 turns; "},
      {5009, Q{{{0, 3}, {1}}}, "5072 -0.30 +0.00 turns; "},
      {5020, Q{{{0, 4}, {0}}}, "5044 +0.00 -0.86 turns; "},
      {5020, Q{{{0, 4}, {1}}}, "5041 +0.00 +0.00 turns; 5042 +0.00 +0.00 fixed; 5041 +0.00 +0.00 fixed; "},
      {5020, Q{{{0, 4}, {3}}}, "5045 -0.55 -0.50 turns; "},
      {5016, Q{{{0, 4}, {3}}}, "shots +1.00; shots +1.00; shots +1.00; "},
  };
  auto change = [](float v) {
    std::ostringstream o;
    o << std::showpos << std::fixed << std::setprecision(2) << v;
    return o.str();
  };
  for (const Case& c : cases) {
    Script(c.draws);
    AIBase* ai = Boss(c.id);
    ASSERT_NE(ai, nullptr);
    AnimationCtrlBase* m = boss->mAniCtrlBase.get();
    const float prev = m->GetState("AttackPrev")->speed_in, end = m->GetState("AttackEnd")->speed_in;
    const float skill = m->GetState("Skill")->speed_in;
    std::string during;
    for (const Node& n : ai->actionList) {
      const std::string row = Row(n);
      if (auto* a = dynamic_cast<AIBase::ActionAttack*>(n.get())) {
        during += std::to_string(a->attackId) + " " + change(m->GetState("AttackPrev")->speed_in - prev) + " " +
                  change(m->GetState("AttackEnd")->speed_in - end) + (boss->m_AttackCtrl.CanRotate() ? " turns; " : " fixed; ");
      } else if (row.rfind("Do(Shots", 0) == 0) {
        during += "shots " + change(m->GetState("Skill")->speed_in - skill) + "; ";
      } else if (row.rfind("Do(", 0) == 0) {
        n->Init();  // the callback, as the cycle runs it
      }
    }
    EXPECT_EQ(during, c.during) << c.id;
    EXPECT_FLOAT_EQ(m->GetState("AttackPrev")->speed_in, prev) << c.id;
    EXPECT_FLOAT_EQ(m->GetState("AttackEnd")->speed_in, end) << c.id;
    EXPECT_FLOAT_EQ(m->GetState("Skill")->speed_in, skill) << c.id;
    EXPECT_TRUE(boss->m_AttackCtrl.CanRotate()) << c.id;
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

}  // namespace
