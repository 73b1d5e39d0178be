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
#include "tests/battle/ai/AITestSupport.h"
#include "tests/battle/ai/AITreeDescribe.h"
#include "tests/battle/ai/BossTestSupport.h"

namespace {

using Node = AIBase::Node;
using boss_test::Row;

class AI5001_5020Test : public boss_test::BossTest {
 protected:
  AI5001_5020Test() : BossTest(RegisterAI5001_5020) {}
};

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

// The barrage's twelve shots: three a quarter, each at its own yaw within its quarter, one unit out
// from the boss at half a unit's height, heading the way it points.
TEST_F(AI5001_5020Test, TheBarrageFiresThreeShotsAQuarterOutFromTheBoss) {
  Script({{{0, 4}, {3}}});
  const float within[] = {10.0f, 45.0f, 80.0f};
  int32_t k = 0;
  GameLogic::ScriptedFloat = [&](float min, float max) { return min == 0.0f && max == 90.0f ? within[k++ % 3] : min; };
  AIBase* ai = Boss(5016);
  GameLogic::ScriptedFloat = nullptr;
  ASSERT_NE(ai, nullptr);
  Node shots;
  for (const Node& n : ai->actionList) {
    if (Row(n) == "Do(Shots 5034 x12)") {
      shots = n;
      break;
    }
  }
  ASSERT_NE(shots, nullptr);
  boss->SetPosition(Cell(4, 6));
  shots->Init();
  std::vector<float> yaws;
  for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
    const engine::Vector3 off = b->transform()->position() - boss->position();
    float yaw = b->transform()->eulerAngles().y;
    if (yaw < 0) yaw += 360.0f;
    yaws.push_back(yaw);
    EXPECT_NEAR(off.x, std::sin(yaw * 3.14159265f / 180.0f), 1e-3f) << yaw;
    EXPECT_NEAR(off.z, std::cos(yaw * 3.14159265f / 180.0f), 1e-3f) << yaw;
    EXPECT_NEAR(off.y, 0.5f, 1e-3f) << yaw;
  }
  std::sort(yaws.begin(), yaws.end());
  const std::vector<float> expected = {10, 45, 80, 100, 135, 170, 190, 225, 260, 280, 315, 350};
  ASSERT_EQ(yaws.size(), expected.size());
  for (size_t i = 0; i < yaws.size(); ++i) EXPECT_NEAR(yaws[i], expected[i], 0.01f) << i;
}

// Above 40 % the one-leap child is taken whatever the chances; below, the three-leap child on a draw
// below 34, else the four-leap child on a draw below 50, else the five-leap child; a chance child
// asks its guard again as it starts and may end at once.
TEST_F(AI5001_5020Test, TheLeaperLeapsOnceWhileHealthyAndMoreByItsChancesOnceHurt) {
  struct Case {
    int64_t hp;
    std::deque<int32_t> draws;  // the chance draws in order: the chooser's, then the child's own
    int32_t child;              // 0 one leap, 1 three, 2 four, 3 five
    bool endsAtOnce;
  } cases[] = {
      {100, {}, 0, false},           {40, {}, 0, false},  {39, {33, 33}, 1, false}, {39, {33, 34}, 1, true},
      {39, {34, 49, 10}, 2, false},  {39, {34, 49, 50}, 2, true}, {39, {34, 50}, 3, false}, {1, {99, 99}, 3, false},
  };
  for (const Case& c : cases) {
    Script({{{0, 100}, c.draws}});
    AIBase* ai = Boss(5005, c.hp);
    ASSERT_NE(ai, nullptr);
    auto* random = dynamic_cast<AIBase::ActionChooseRandom*>(ai->actionList.front().get());
    ASSERT_NE(random, nullptr);
    auto chooser = std::dynamic_pointer_cast<AIBase::ActionChooseIf>(random->actionList[0]);
    ASSERT_NE(chooser, nullptr);
    chooser->Init();
    chooser->Update();
    std::string what = "hp " + std::to_string(c.hp) + " draws";
    for (int32_t d : c.draws) what += " " + std::to_string(d);
    EXPECT_EQ(chooser->index, c.child) << what;
    EXPECT_EQ(chooser->IsEnd(), c.endsAtOnce) << what;
    EXPECT_TRUE(script[std::make_pair(0, 100)].empty()) << what << ": every chance asked";
    chooser->ForceEnd();
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

// Over many cycles of the engine's own draws: every branch comes up, none more often in a row than
// its picker allows.
TEST_F(AI5001_5020Test, ThePickersNeverRepeatABranchBeyondTheirStreak) {
  struct Case {
    int32_t id;
    int32_t streak;
    std::vector<std::string> starts;  // how each branch's list begins
  } cases[] = {
      {5009, 1, {"Do(Speed(AttackPrev -0.25", "Do(Speed(AttackPrev -0.3)", "Move1050"}},
      {5020, 2, {"Do(Speed(AttackEnd -0.86", "Attack 5041", "Move1040", "Do(Speed(AttackPrev -0.55"}},
  };
  for (const Case& c : cases) {
    engine::Random::InitState(5000 + c.id);
    AIBase* ai = Boss(c.id);
    ASSERT_NE(ai, nullptr);
    std::vector<int32_t> seen(c.starts.size(), 0);
    int32_t last = -1, run = 0, longest = 0;
    for (int32_t cycle = 0; cycle < 300; ++cycle) {
      const std::string row = Row(ai);
      int32_t branch = -1;
      for (size_t b = 0; b < c.starts.size(); ++b) {
        if (row.rfind(c.starts[b], 0) == 0) branch = static_cast<int32_t>(b);
      }
      ASSERT_GE(branch, 0) << row;
      ++seen[static_cast<size_t>(branch)];
      run = branch == last ? run + 1 : 1;
      last = branch;
      longest = std::max(longest, run);
      Rebuild(ai);
    }
    EXPECT_EQ(longest, c.streak) << c.id;
    for (size_t b = 0; b < seen.size(); ++b) EXPECT_GT(seen[b], 30) << c.id << " branch " << b;
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

// A summon half of the time only where a cell three to four cells away is free and the limits allow:
// with every such cell taken, or both summons alive, each cycle is an attack series.
TEST_F(AI5001_5020Test, TheSummonerWithoutAFreeCellOrPlaceAlwaysAttacks) {
  struct Case {
    const char* what;
    bool fillRings;
    int32_t alive;
    bool calls;
  } cases[] = {{"free cells", false, 0, true}, {"both alive", false, 2, false}, {"no free cell", true, 0, false}};
  for (const Case& c : cases) {
    GameLogic::ScriptedRange = nullptr;
    const engine::Vector3 at = Cell(5, 7);
    if (c.fillRings) {
      float x = 0, z = 0;
      while (creator.GetQueries().RandomCallSide(at, 3, 4, x, z)) {
      }
    }
    Script({{{0, 100}, std::deque<int32_t>(10, 0)}});
    AIBase* ai = Boss(5013, 100, at);
    ASSERT_NE(ai, nullptr);
    for (int32_t i = 0; i < c.alive; ++i) ai->AddCallCount(3004);
    for (int32_t cycle = 0; cycle < 5; ++cycle) {
      Rebuild(ai);
      const std::string row = Row(ai);
      EXPECT_EQ(row.find("Call 3004") != std::string::npos, c.calls) << c.what << ": " << row;
      if (!c.calls) {
        EXPECT_EQ(row.rfind("WaitRandom 600-1000; Seq(Seq(Attack 502", 0), 0u) << c.what << ": " << row;
      }
    }
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

// A stun while the boss is sunk in its teleport ends the teleport: its HP bar shows and it can be hit
// again at once; the boss that does nothing stands where it was put.
TEST_F(AI5001_5020Test, AStunnedTeleportLeavesTheBossShownAndHittable) {
  Script({{{0, 3}, {2, 0, 2}}});
  AIBase* ai = Boss(5009);
  ASSERT_NE(ai, nullptr);
  // The teleport's own clip, as the boss model has it.
  animations[boss]->AddClip(std::make_shared<engine::AnimationClip>("Spawn", 0.5f));
  const ai_test::Counters before = CountersOf(boss);
  bool hidden = false, sunk = false;
  for (int32_t f = 0; f < 300 && !sunk; ++f) {
    Frames(1);
    hidden = hidden || (boss->showhpcount != before.hp && boss->collidercount != before.collider);
    sunk = hidden && boss->position().y < 0.0f;
  }
  ASSERT_TRUE(sunk) << "the teleport never took the boss under the floor";
  boss->OnDizzy(true);
  Frames(1);
  const ai_test::Counters after = CountersOf(boss);
  EXPECT_EQ(after.hp, before.hp);
  EXPECT_EQ(after.collider, before.collider);
  EXPECT_EQ(boss->position().y, 0.0f);

  AIBase* still = Boss(5011, 100, Cell(2, 2));
  ASSERT_NE(still, nullptr);
  const engine::Vector3 at = boss->position();
  Frames(120);
  EXPECT_TRUE(still->actionList.empty());
  EXPECT_EQ(boss->position().x, at.x);
  EXPECT_EQ(boss->position().z, at.z);
  EXPECT_FALSE(boss->m_MoveCtrl.GetMoving());
}

class AI5001_5020ArenaTest : public boss_test::BossArenaTest {
 protected:
  AI5001_5020ArenaTest() : BossArenaTest(RegisterAI5001_5020) {}
};

// Every step a boss runs in 20 s of battle is one of its row's (waits within their bounds), and it
// gets round to what its row is for; the idol runs nothing.
TEST_F(AI5001_5020ArenaTest, EachShippedBossRunsItsRow) {
  const boss_test::ArenaCase cases[] = {
      {5001, 1, 1200, 100, {"WaitRandom 200-500", "Attack 500", "Wait 2000", "Wait 2500", "Move1018(1000, 1000)"}, {"Attack 500", "Move1018"}},
      {5002, 2, 1200, 100, {"WaitRandom 200-500", "Attack 5005", "Attack 5006", "Attack 5007", "Attack 5017", "Attack 5047", "Attack 5073", "Attack 5060", "Attack 5091", "Wait 1500", "Wait 2000"}, {"Attack 50"}},
      {5003, 3, 1200, 100, {"Move1008(1, 1000)", "Wait ", "Attack 5009"}, {"Move1008", "Attack 5009"}},
      {5004, 4, 600, 100, {"Move1007"}, {"Move1007"}},
      {5005, 5, 1200, 30, {"Move1019", "WaitRandom 1000-2000", "Attack 5011", "WaitRandom 3000-4000"}, {"Move1019"}},
      {5006, 6, 1200, 100, {"AttackSpecial 5012", "AttackSpecial 5013", "AttackSpecial 5014", "WaitRandom 100-100", "Move1023", "Move1024(4)"}, {"AttackSpecial 501"}},
      {5007, 7, 1200, 100, {"Move1025", "Wait 400", "Attack 5057", "WaitRandom 500-500", "WaitRandom 800-800"}, {"Move1025"}},
      {5008, 8, 1200, 100, {"Move1032(1, 1000)", "Attack 5016", "Attack 5017"}, {"Move1032", "Attack 501"}},
      {5009, 9, 1200, 100, {"Attack 5070", "Attack 5071", "Attack 5072", "Wait 300", "Move1050"}, {"Attack 507"}},
      {5010, 10, 1200, 100, {"Attack 5018", "WaitRandom 200-200", "Wait ", "Move1026(4)"}, {"Attack 5018"}},
      {5011, 11, 300, 100, {}, {}},
      {5012, 12, 1200, 100, {"WaitRandom 200-500", "Attack 5001", "Attack 5002", "Attack 5003", "Attack 5004", "Wait 2000", "Move1018(1000, 1000)", "Wait 1000", "Move1028"}, {"Attack 500"}},
      {5013, 13, 1200, 100, {"WaitRandom 600-1000", "Wait ", "Attack 5025", "Attack 5026", "Attack 5027"}, {"Attack 502"}},
      {5014, 14, 600, 100, {"Move1007"}, {"Move1007"}},
      {5015, 15, 1200, 100, {"Move1036(1, 1000)", "Wait 300", "Attack 5028", "Attack 5029", "Wait 1000"}, {"Move1036"}},
      {5016, 16, 1200, 15, {"Wait ", "Move1022(15)", "Move1022(12)", "Attack 5032", "Attack 5033", "WaitRandom 200-200"}, {"Wait 1800", "Wait 2000"}},
      {5017, 17, 1200, 100, {"Move1029", "Attack 5035", "Attack 5125", "Attack 5126"}, {"Move1029", "Attack 5"}},
      {5018, 18, 1200, 100, {"Move1034", "Wait 500", "AttackSpecial 5038"}, {"Move1034", "AttackSpecial 5038"}},
      {5019, 19, 1200, 100, {"Move1039", "Attack 5040", "WaitRandom 1000-1000", "Move1038"}, {"Move1039"}},
      {5020, 20, 1200, 100, {"Attack 5041", "Attack 5042", "Attack 5044", "Attack 5045", "Wait 500", "Wait 200", "Move1040"}, {"Attack 504"}},
  };
  Hero(Cell(5, 12));
  for (const boss_test::ArenaCase& c : cases) RunsItsRow(c);
}

}  // namespace
