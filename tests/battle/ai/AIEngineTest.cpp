// The AI engine's tree rules, each as a small tree of probes in the arena: start delays, when the next
// node starts, random waits, the choices, the same node listed twice, the gates that freeze the tree
// and the lists rebuilt for each pass.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/Updater.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

using ai_test::Probe;
using ai_test::TreeAI;

constexpr float kDt = 1.0f / 60.0f;

class AIEngineTest : public ai_test::AITest {
 protected:
  std::shared_ptr<Probe> P(const std::string& label, int32_t frames = 0) {
    return std::make_shared<Probe>(&log, label, frames);
  }
  int32_t Count(const std::string& prefix) const {
    return static_cast<int32_t>(std::count_if(log.begin(), log.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
  }
  // The frame written with the first entry that starts with prefix; -1 when none.
  int32_t FrameOf(const std::string& prefix) const {
    for (const std::string& s : log) {
      if (s.rfind(prefix, 0) == 0) return std::stoi(s.substr(prefix.size()));
    }
    return -1;
  }
};

TEST_F(AIEngineTest, AKindGetsTheClassOfItsIdUnderThatNameAndAKindWithoutOneIsToldOnce) {
  auto tree = AIBase::Registry().Override<TreeAI>("AI9301");
  std::unique_ptr<AIBase> ai = AIBase::CreateFor(9301);
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->ClassName(), "AI9301");
  EXPECT_EQ(ai->ClassID(), 9301);
  engine::LogCapture capture;
  EXPECT_EQ(AIBase::CreateFor(9124), nullptr);
  EXPECT_EQ(AIBase::CreateFor(9124), nullptr);
  const std::string text = capture.Text();
  size_t lines = 0;
  for (size_t at = text.find("AI9124"); at != std::string::npos; at = text.find("AI9124", at + 1)) ++lines;
  EXPECT_EQ(lines, 1u);
}

TEST_F(AIEngineTest, TheFirstNodeWaitsForTheStartDelayOfItsKind) {
  struct Case {
    const char* name;
    bool delay, call;
    float expected;  // seconds from the AI's start to its first node
  } cases[] = {{"ordinary", true, false, 0.6f}, {"summoned", true, true, 0.3f}, {"no delay", false, false, 0.0f}};
  GameLogic::ScriptedFloat = [](float, float) { return 0.6f; };
  for (const Case& c : cases) {
    auto* e = Walker(Cell(2, 2));
    e->bCall = c.call;
    float started = -1;
    TreeAI* ai = Tree(e, [&](TreeAI& a) { AITree(a).Loop({AITree(a).Do([&] { if (started < 0) started = Updater::AliveTime(); })}); }, c.delay);
    Frames(60);
    const float waited = started - ai->actionTime;
    EXPECT_GE(waited + 1e-4f, c.expected) << c.name;
    EXPECT_LT(waited, c.expected + kDt + 1e-4f) << c.name;
    Drop(ai);
  }
}

TEST_F(AIEngineTest, TheNodeAfterAWaitStartsInTheFrameAfterTheWaitEnded) {
  auto* e = Walker(Cell(2, 2));
  float waitStart = -1, probeStart = -1;
  std::vector<int32_t> waitStarts;
  Tree(e, [&](TreeAI& a) {
    AITree t(a);
    auto wait = t.Wait(500);
    wait->ConditionBase = [&] {
      waitStarts.push_back(engine::Time::frameCount());
      if (waitStart < 0) waitStart = Updater::AliveTime();
      return true;
    };
    auto probe = P("A", 2);
    probe->ConditionBase = [&] {
      if (probeStart < 0) probeStart = Updater::AliveTime();
      return true;
    };
    t.Loop({wait, probe});
  });
  Frames(40);
  const float elapsed = probeStart - waitStart;
  EXPECT_GE(elapsed + 1e-4f, 0.5f + kDt);  // ended in frame g, the attack node starts in g + 1
  EXPECT_LT(elapsed, 0.5f + 2 * kDt);
  // The list wrapped at the probe's end: the wait starts again in the next frame.
  ASSERT_EQ(waitStarts.size(), 2u);
  EXPECT_EQ(waitStarts[1], FrameOf("A-") + 1);
}

TEST_F(AIEngineTest, RandomWaitsDrawWholeMillisecondsBelowTheirMaximum) {
  auto* e = Walker(Cell(2, 2));
  TreeAI* ai = Tree(e, nullptr);
  auto exact = ai->GetActionWaitRandom("w", 500, 500);
  auto range = ai->GetActionWaitRandom("w", 500, 1000);
  auto attackWait = ai->GetActionAttackWait(1001, 1000, -1);
  float longest = 0;
  for (int i = 0; i < 200; ++i) {
    exact->Reset();
    exact->Init();
    EXPECT_FLOAT_EQ(exact->waitTime, 0.5f);
    range->Reset();
    range->Init();
    longest = std::max(longest, range->waitTime);
  }
  EXPECT_LT(longest, 1.0f);
  auto* wait = static_cast<AIBase::ActionWaitRandom*>(attackWait->list[1].get());
  EXPECT_EQ(wait->min, 1000);
  EXPECT_EQ(wait->max, 1000);
}

TEST_F(AIEngineTest, ChooseIfAsksTheChosenGuardAgainAtItsStartAndEndsWithIt) {
  auto* e = Walker(Cell(2, 2));
  TreeAI* ai = Tree(e, nullptr);
  AITree t(*ai);
  struct Case {
    const char* name;
    bool second;       // what the guard answers when asked the second time
    bool childRuns;    // the chosen child goes on after its start
  } cases[] = {{"same answer", true, true}, {"fresh roll fails", false, false}};
  for (const Case& c : cases) {
    log.clear();
    int32_t asked = 0;
    auto a = AITree::If([&] { return ++asked == 1 || c.second; }, P("A", 3));
    auto b = P("B", 3);
    auto chooser = t.ChooseIf({a, b});
    chooser->Init();
    chooser->Update();
    EXPECT_EQ(asked, 2) << c.name;  // when choosing and again when the child starts
    EXPECT_EQ(Count("A+"), 1) << c.name;
    EXPECT_EQ(chooser->IsEnd(), !c.childRuns) << c.name;
    EXPECT_EQ(Count("B+"), 0) << c.name;  // the next child is never tried
  }
}

TEST_F(AIEngineTest, CompositesThatFindNothingToRunEndAtOnce) {
  auto* e = Walker(Cell(2, 2));
  std::shared_ptr<Probe> child = P("C");
  std::shared_ptr<AIBase::ActionSequence> guarded;
  std::shared_ptr<AIBase::ActionChooseIf> none;
  Tree(e, [&](TreeAI& a) {
    AITree t(a);
    guarded = t.Seq({child});
    AITree::If([] { return false; }, guarded);
    none = std::static_pointer_cast<AIBase::ActionChooseIf>(t.ChooseIf({AITree::If([] { return false; }, P("X"))}));
    t.Loop({guarded, AITree::If([] { return false; }, P("G", -1)), none, P("N", -1)});
  });
  Frames(5);
  EXPECT_EQ(child->starts, 0);  // a failed guard ends the sequence in its start
  EXPECT_EQ(Count("G+"), 1);    // a guarded node's own start work runs before its guard answers
  EXPECT_EQ(Count("G-"), 1);
  EXPECT_EQ(Count("X+"), 0);    // a child whose guard fails is not chosen
  EXPECT_TRUE(none->IsEnd());
  EXPECT_EQ(Count("N+"), 1);
}

TEST_F(AIEngineTest, AForceEndedRandomChoiceRestartsItsPick) {
  auto* e = Walker(Cell(2, 2));
  int32_t draw = 0;  // the weight drawn: 0 picks A, 1 picks B
  GameLogic::ScriptedRange = [&](int32_t, int32_t) { return draw; };
  TreeAI* ai = Tree(e, nullptr);
  AITree t(*ai);
  auto choice = std::static_pointer_cast<AIBase::ActionChooseRandom>(t.Random({{1, P("A", -1)}, {1, P("B", -1)}}));
  choice->Init();
  choice->Update();
  EXPECT_EQ(choice->currentIndex, 0);
  choice->ForceEnd();
  EXPECT_EQ(choice->currentIndex, 0);
  draw = 1;
  Frames(1);
  choice->Init();
  choice->Update();
  EXPECT_EQ(Count("A+"), 2);  // no new draw
  EXPECT_EQ(Count("B+"), 0);
  // Weights that sum to 0 always run the first child.
  auto zero = std::static_pointer_cast<AIBase::ActionChooseRandom>(t.Random({{0, P("Z0")}, {0, P("Z1")}}));
  zero->Init();
  zero->Update();
  EXPECT_EQ(Count("Z0+"), 1);
}

TEST_F(AIEngineTest, ANodeListedTwiceRunsOncePerPassAtTopLevelAndTwiceInASequence) {
  struct Case {
    const char* name;
    bool inSequence;
    int32_t runs;  // per pass
  } cases[] = {{"top level", false, 1}, {"sequence", true, 2}};
  for (const Case& c : cases) {
    log.clear();
    auto* e = Walker(Cell(2, 2));
    Tree(e, [&](TreeAI& a) {
      AITree t(a);
      auto p = P("P", 1);
      if (c.inSequence) {
        t.Loop({t.Seq({p, p}), P("E", -1)});
      } else {
        t.Loop({p, p, P("E", -1)});
      }
    });
    Frames(10);
    EXPECT_EQ(Count("P+"), c.runs) << c.name;
    EXPECT_EQ(Count("E+"), 1) << c.name;
  }
}

TEST_F(AIEngineTest, GatesFreezeTheTreeWithoutEndingItAndAPlainWaitStillEndsOnTime) {
  auto* e = Walker(Cell(2, 2));
  std::shared_ptr<AIBase::ActionSequence> seq;
  Tree(e, [&](TreeAI& a) {
    AITree t(a);
    seq = t.Seq({P("S", -1)});
    t.Loop({t.Wait(300), seq});
  });
  Frames(2);
  release->Game()->SetRoomState(RoomState::Wait);  // a door transition
  Frames(30);
  EXPECT_EQ(Count("S+"), 0);
  release->Game()->SetRunning();
  Frames(1);
  EXPECT_EQ(Count("S+"), 0);  // the wait ended in the first tick back; the sequence starts in the next
  Frames(1);
  EXPECT_EQ(Count("S+"), 1);
  // Frozen: nothing is ended or started while the room waits or the entity is stunned.
  release->Game()->SetRoomState(RoomState::Wait);
  Frames(5);
  e->m_EntityData->DizzyCount = 1;
  release->Game()->SetRunning();
  Frames(5);
  EXPECT_FALSE(seq->IsEnd());
  EXPECT_EQ(Count("S!"), 0);
  EXPECT_EQ(Count("S+"), 1);
  e->m_EntityData->DizzyCount = 0;
}

TEST_F(AIEngineTest, AListRebuiltEachPassDrawsAnewAndWaitsOnlyOnce) {
  auto* e = Walker(Cell(2, 2));
  std::vector<int32_t> draws;
  GameLogic::ScriptedFloat = [](float, float) { return 0.5f; };
  int32_t next = 100;
  GameLogic::ScriptedRange = [&](int32_t, int32_t) { return next++; };
  float firstStart = -1;
  TreeAI* ai = Tree(e, [&](TreeAI& a) {
    AITree t(a);
    draws.push_back(GameLogic::Random(0, 1000));  // a build-time draw
    t.LoopRebuilt({t.Do([&] { if (firstStart < 0) firstStart = Updater::AliveTime(); }), P("R", 1)});
  }, true);
  Frames(60);
  EXPECT_GE(firstStart - ai->actionTime + 1e-4f, 0.5f);
  ASSERT_GE(draws.size(), 4u);
  for (size_t i = 1; i < draws.size(); ++i) EXPECT_NE(draws[i], draws[i - 1]);
  // Passes follow each other without a new delay: every pass takes the same few frames.
  EXPECT_GE(ai->builds, 8);
}

}  // namespace
