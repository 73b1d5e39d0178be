// Whole trees in the arena, read from the entity's trace: Loop(Wait 500; Attack) attacks in the frame
// after the wait ran out and waits again right after the attack; a shipped monster spawned at a cell
// (elite or not) runs a tree bound as its model creation binds it, and its death freezes it.
#include <gtest/gtest.h>


#include "engine/render/Screen.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/ThunderContinueMgr.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

using ai_test::TreeAI;

class AIArenaTest : public ai_test::AITest {};

TEST_F(AIArenaTest, ThePictureOfTheArenaWithAThunderChainInFlight) {
  DrawArena();
  Hero(Cell(5, 12));
  Draw(hero->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  EntityBase* caster = Walker(Cell(5, 3));
  Draw(caster->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.85f, 0.3f, 0.3f, 1), "Effect");
  ThunderContinueMgr::ThunderContinueData d;
  d.entity = caster;
  d.bulletid = 1001;
  d.count = 4;
  d.delay = 0.4f;
  auto chain = ThunderContinueMgr::GetThunderContinue(d);
  Frames(75);  // four markers out, the first strike still to come
  EXPECT_EQ(chain->prev_effects.size(), 4u);
  EXPECT_TRUE(battle_test::SaveArenaPicture("AIArenaThunder.png"));
}

TEST_F(AIArenaTest, WaitThenAttackAttacksInTheFrameAfterTheWaitAndWaitsAgainAfterTheAttack) {
  Hero(Cell(5, 12));
  EntityBase* e = Walker(Cell(5, 2));
  e->m_AttackCtrl.SetRotate(Utils::getAngle(hero->position() - e->position()));
  std::vector<int32_t> waitStarts;
  Tree(e, [&](TreeAI& a) {
    AITree t(a);
    auto wait = t.Wait(500);
    wait->ConditionBase = [&] {
      waitStarts.push_back(engine::Time::frameCount());
      return true;
    };
    t.Loop({wait, t.Attack(1001)});
  });
  const int32_t first = engine::Time::frameCount() + 1;
  const auto trace = Run(e, 150);
  ASSERT_GE(waitStarts.size(), 2u);
  EXPECT_EQ(waitStarts[0], first);
  // 0.5 s of 1/60 s frames: the wait ends in its 31st frame at the latest, the attack starts after it.
  const int32_t attack = FirstIn(trace, "AttackPrev");
  ASSERT_GT(attack, 0);
  EXPECT_GE(attack, first + 30);
  EXPECT_LE(attack, first + 32);
  // The attack node ends when the states are left; the wait starts again in the next frame.
  int32_t left = -1;
  for (const auto& f : trace) {
    if (f.frame > attack && f.state != "AttackPrev" && f.state != "AttackEnd") {
      left = f.frame;
      break;
    }
  }
  ASSERT_GT(left, attack);
  EXPECT_GE(waitStarts[1], left);
  EXPECT_LE(waitStarts[1], left + 1);
}

TEST_F(AIArenaTest, AShippedMonsterAtACellRunsItsTreeAndStopsWhenItDies) {
  Hero(Cell(5, 12));
  struct Case {
    bool elite;
    const char* branch;  // elite: X; else Y
  } cases[] = {{false, "plain"}, {true, "elite"}};
  for (const Case& c : cases) {
    log.clear();
    EntityMonsterBase* m = Spawn("Game/Soldier/SoldierNode3001", 3001, Cell(2, 3), c.elite);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(creator.GetRoomXY(m->position()), (GridCell{2, 3}));
    TreeAI* ai = Tree(m, [&](TreeAI& a) {
      AITree t(a);
      t.Loop({t.Elite(std::make_shared<ai_test::Probe>(&log, "elite", 2), std::make_shared<ai_test::Probe>(&log, "plain", 2))});
    });
    Frames(10);
    ASSERT_FALSE(log.empty()) << c.branch;
    EXPECT_EQ(log[0].substr(0, std::string(c.branch).size()), c.branch);
    const size_t before = log.size();
    m->m_EntityData->CurrentHP = 0;  // dead: the tree stands
    Frames(10);
    EXPECT_EQ(log.size(), before) << c.branch;
    Drop(ai);
  }
}

}  // namespace
