// The first monster family in the arena: each kind's tree as its spawned monster builds it (moves in
// order with their times, attack ids, wait bounds; elite and tutorial variants), the slime's reach
// test at its edge, and the chapter's first four monsters fighting the hero with no report.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AILinks.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

// A node as the behaviour tables write it; "[if] " marks a start guard.
std::string Describe(const AIBase::Node& n) {
  std::ostringstream o;
  if (n->ConditionBase) o << "[if] ";
  auto join = [&o](const std::vector<AIBase::Node>& list, const char* sep) {
    for (size_t i = 0; i < list.size(); ++i) o << (i ? sep : "") << Describe(list[i]);
  };
  if (auto* m = dynamic_cast<AIMove1002*>(n.get())) {
    o << "Move1002(" << m->min << ", " << m->max << ")";
  } else if (auto* m = dynamic_cast<AIMove1006*>(n.get())) {
    o << "Move1006(" << m->min << ", " << m->max << ")";
  } else if (auto* m = dynamic_cast<AIMoveBase*>(n.get())) {
    o << m->ClassName.substr(2);
  } else if (auto* s = dynamic_cast<AIBase::ActionSequence*>(n.get())) {
    o << "Seq(";
    join(s->list, "; ");
    o << ")";
  } else if (auto* c = dynamic_cast<AIBase::ActionChoose*>(n.get())) {
    o << "Choose(" << Describe(c->ResultTrue) << " | " << Describe(c->ResultFalse) << ")";
  } else if (auto* r = dynamic_cast<AIBase::ActionChooseRandom*>(n.get())) {
    o << "Random{";
    for (size_t i = 0; i < r->actionList.size(); ++i) o << (i ? ", " : "") << r->weightList[i] << " " << Describe(r->actionList[i]);
    o << "}";
  } else if (auto* w = dynamic_cast<AIBase::ActionWaitRandom*>(n.get())) {
    o << "WaitRandom " << w->min << "-" << w->max;
  } else if (auto* w = dynamic_cast<ActionBasic::ActionWait*>(n.get())) {
    o << "Wait " << static_cast<int32_t>(w->waitTime * 1000.0f + 0.5f);
  } else if (auto* a = dynamic_cast<AIBase::ActionAttack*>(n.get())) {
    o << "Attack " << a->attackId;
  } else {
    o << "?";
  }
  return o.str();
}

std::string DescribeList(const AIBase* ai) {
  std::ostringstream o;
  o << "Loop(";
  for (size_t i = 0; i < ai->actionList.size(); ++i) o << (i ? "; " : "") << Describe(ai->actionList[i]);
  o << ")";
  return o.str();
}

class AI3001_3040Test : public ai_test::AITest {
 protected:
  void TearDown() override {
    AILinks::Get() = AILinks();
    AITest::TearDown();
  }
  void SetUp() override {
    AITest::SetUp();
    RegisterAI3001_3040(behaviours);
  }
  // A shipped monster with its kind's behaviour bound as its model creation binds it; the behaviours
  // sit in a registry of the test's own so that other tests' shipped monsters keep standing.
  EntityMonsterBase* Monster(int32_t id, engine::Vector3 at, bool elite = false) {
    auto* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode" + std::to_string(id), id, at, elite);
    if (m == nullptr) return nullptr;
    std::unique_ptr<AIBase> ai = behaviours.Create("AI" + std::to_string(id));
    if (ai == nullptr) return m;
    ai->SetClassName("AI" + std::to_string(id));
    made[m] = Bind(std::move(ai), m);
    return m;
  }
  AIBase* AIOf(EntityMonsterBase* m) { return made.count(m) ? made[m] : nullptr; }
  engine::ClassRegistry<AIBase> behaviours;
  std::map<EntityMonsterBase*, AIBase*> made;
};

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
      {3004, false, true, "Loop(WaitRandom 300-600; WaitRandom 300-600; Attack 4001; WaitRandom 100-500)"},
      {3004, true, true, "Loop(WaitRandom 200-400; Attack 4001; WaitRandom 100-300)"},
      {3004, false, false, "Loop()"},
  };
  for (const Case& c : cases) {
    AILinks::Get().GetFlowerAttack = [&c] { return c.flowers; };
    EntityMonsterBase* m = Monster(c.id, Cell(2 + (c.id % 5), 3), c.elite);
    ASSERT_NE(m, nullptr) << c.id;
    ASSERT_NE(AIOf(m), nullptr) << c.id;
    EXPECT_EQ(AIOf(m)->ClassName(), "AI" + std::to_string(c.id));
    EXPECT_EQ(DescribeList(AIOf(m)), c.tree) << c.id << (c.elite ? " elite" : "");
  }
}

TEST_F(AI3001_3040Test, TheOtherBuiltKindsBuildTheirTrees) {
  struct Case {
    int32_t id;
    const char* tree;
  } cases[] = {
      {3016, "Loop()"},
      {3018, "Loop(Seq(Choose(Seq(Move1009; Move1006(1000, 1600)) | Seq(WaitRandom 100-300; Move1002(600, 800)))))"},
      {3037, "Loop([if] Random{30 Seq(Move1002(600, 600); Wait 400), 10 Seq(Attack 4001; WaitRandom 400-600)})"},
  };
  EntityMonsterBase* m = Monster(3004, Cell(2, 3));  // a body to bind them to; its weapon is 4001
  ASSERT_NE(m, nullptr);
  for (const Case& c : cases) {
    std::unique_ptr<AIBase> ai = behaviours.Create("AI" + std::to_string(c.id));
    ASSERT_NE(ai, nullptr) << c.id;
    AIBase* raw = Bind(std::move(ai), m);
    EXPECT_EQ(DescribeList(raw), c.tree) << c.id;
  }
}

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
    m->SetPosition(hero->position() + engine::Vector3(c.distance, 0, 0));
    Frames(2);
    auto* seq = dynamic_cast<AIBase::ActionSequence*>(ai->actionList[0].get());
    ASSERT_NE(seq, nullptr);
    auto* choose = dynamic_cast<AIBase::ActionChoose*>(seq->list[0].get());
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->bResult, c.charge) << c.distance;
    m->gameObject()->SetActive(false);
  }
}

TEST_F(AI3001_3040Test, TheFirstFourMonstersFightTheHeroWithNoReport) {
  engine::LogCapture capture;
  Hero(Cell(5, 13));
  struct Case {
    int32_t id;
    int32_t x, y;
    bool moves, attacks;
  } cases[] = {{3001, 2, 2, true, false}, {3002, 8, 2, true, false}, {3003, 2, 9, false, true}, {3004, 8, 9, false, true}};
  std::vector<EntityMonsterBase*> ms;
  std::vector<engine::Vector3> from;
  std::vector<bool> attacked(4, false);
  for (const Case& c : cases) {
    EntityMonsterBase* m = Monster(c.id, Cell(c.x, c.y));
    ASSERT_NE(m, nullptr) << c.id;
    m->m_HatredTarget(hero);
    ms.push_back(m);
    from.push_back(m->position());
  }
  for (int32_t f = 0; f < 600; ++f) {
    Frames(1);
    for (size_t i = 0; i < ms.size(); ++i) {
      const auto* s = ms[i]->mAniCtrlBase != nullptr ? ms[i]->mAniCtrlBase->GetCurrentState() : nullptr;
      if (s != nullptr && s->name == "AttackPrev") attacked[i] = true;
    }
  }
  for (size_t i = 0; i < ms.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ((ms[i]->position() - from[i]).magnitude() > 1.0f, c.moves) << c.id;
    EXPECT_EQ(attacked[i], c.attacks) << c.id;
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
    EntityMonsterBase* m = Monster(ids[i], Cell(2 + 2 * i, 3 + (i % 2) * 4));
    ASSERT_NE(m, nullptr);
    m->m_HatredTarget(hero);
    Draw(m->gameObject(), engine::DrawnBody::Shape::Circle, {0.7f, 1, 0.7f}, colors[i], "Effect");
  }
  Frames(200);
  const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/AI3001_3004Fight.png";
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(png));
  std::cout << "arena picture: " << png << "\n";
}

}  // namespace
