// The second twenty bosses' meteor marks, range choice, bullet summons, opening shots, rain, rebound and
// floor shots; the shipped bosses in the arena: AI5021_5040ArenaTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletSlopeBase.h"
#include "src/core/GameNode.h"
#include "src/core/Utils.h"
#include "tests/battle/ai/AI5021_5040TestFixture.h"
#include "tests/battle/ai/BossTestSupport.h"

namespace {

using boss_test::Draws;
using boss_test::Row;
using Node = AIBase::Node;
using secondbosses_test::AI5021_5040Test;

// The thirty marks of a meteor branch lie on the floor through the attack branches after it, each with
// a meteor coming down onto it from 20 units up; the next meteor branch puts them back for thirty new
// ones, and the end of the AI puts back the last.
TEST_F(AI5021_5040Test, TheMeteorMarksStayUntilTheNextMeteorBranch) {
  Script({{{0, 3}, {0, 1, 2, 0}}});
  AIBase* ai = Boss(5039);
  ASSERT_NE(ai, nullptr);
  Find(ai, "Do(Marks)")->Init();
  const std::vector<engine::GameObject*> first = Marks();
  ASSERT_EQ(first.size(), 30u);
  Find(ai, "Do(Fall 5109)")->Init();
  std::vector<BulletBase*> meteors = Bullets(5109);
  ASSERT_EQ(meteors.size(), 30u);
  for (BulletBase* b : meteors) {
    auto* slope = dynamic_cast<BulletSlopeBase*>(b);
    ASSERT_NE(slope, nullptr);
    const bool onAMark = std::any_of(first.begin(), first.end(), [&](engine::GameObject* m) {
      return engine::Vector3::Distance(m->transform()->position(), slope->endpos) < 1e-3f;
    });
    EXPECT_TRUE(onAMark);
    EXPECT_NEAR(b->transform()->position().y - slope->endpos.y, 20.0f, 0.5f);
  }
  for (int32_t cycle = 2; cycle <= 3; ++cycle) {
    Rebuild(ai);
    EXPECT_EQ(Marks().size(), 30u) << "cycle " << cycle << ": " << Row(ai);
  }
  Rebuild(ai);
  Find(ai, "Do(Marks)")->Init();
  const std::vector<engine::GameObject*> second = Marks();
  EXPECT_EQ(second.size(), 30u);
  for (engine::GameObject* m : first) {
    if (std::find(second.begin(), second.end(), m) == second.end()) { EXPECT_FALSE(m->activeSelf()); }
  }
  Drop(ai);
  EXPECT_TRUE(Marks().empty());
}

// The hero below 10 units away draws the near picker, at exactly 10 or farther the far one; the far
// leap turns to the hero first.
TEST_F(AI5021_5040Test, TheRangeChoiceDrawsTheFarPickerFromTenUnitsOn) {
  struct Case {
    float distance;
    int32_t draw;
    std::string row;
  } cases[] = {
      {9.9f, 0, "Do(Speed(AttackPrev -0.5, AttackEnd -0.3)); Attack 5097; Do(Speed(AttackPrev +0.5, AttackEnd +0.3)); WaitRandom 100-200; Rebuild"},
      {9.9f, 2, "Attack 5100; WaitRandom 100-200; Rebuild"},
      {10.0f, 0, "RotateToTarget; Move1055; WaitRandom 600-800; Rebuild"},
      {10.0f, 1, "Attack 5096; WaitRandom 100-200; Rebuild"},
      {14.0f, 2, "Do(Speed(AttackPrev -0.2)); Attack 5099; Do(Speed(AttackPrev +0.2)); WaitRandom 100-200; Rebuild"},
  };
  for (const Case& c : cases) {
    Script({{{0, 3}, {c.draw}}});
    const engine::Vector3 at = Cell(5, 2);
    hero->SetPosition(at + engine::Vector3(0, 0, c.distance));
    AIBase* ai = Boss(5036, 100, at);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(Row(ai), c.row) << c.distance;
    Done(ai);
  }
}

// A summon by shot is built only while the summon's alive count is under its limit; at the limit the
// boss attacks instead.
TEST_F(AI5021_5040Test, ABulletSummonIsBuiltOnlyUnderItsAliveLimit) {
  struct Case {
    int32_t id;
    int32_t callid;
    int32_t alive;
    bool summons;
  } cases[] = {{5024, 3003, 2, true}, {5024, 3003, 3, false}, {5025, 3005, 1, true}, {5025, 3005, 2, false}};
  for (const Case& c : cases) {
    Script({{{0, 100}, {0, 0}}});
    AIBase* ai = Boss(c.id);
    ASSERT_NE(ai, nullptr);
    for (int32_t i = 0; i < c.alive; ++i) ai->AddCallCount(c.callid);
    Rebuild(ai);
    const std::string row = Row(ai);
    EXPECT_EQ(row.find("Attack 4501 fixed") != std::string::npos, c.summons) << c.id << " alive " << c.alive << ": " << row;
    if (!c.summons) { EXPECT_NE(row.find(c.id == 5024 ? "Attack 5058" : "Attack 5060"), std::string::npos) << row; }
    Done(ai);
  }
}

// The opening shots leave once as the boss starts: opposite ways, on a diagonal either way round.
TEST_F(AI5021_5040Test, TheOpeningShotsFlyOppositeWaysOnADiagonal) {
  for (int32_t draw : {0, 1}) {
    Script({{{0, 2}, {draw}}});
    AIBase* ai = Boss(5032);
    ASSERT_NE(ai, nullptr);
    std::vector<BulletBase*> shots = Bullets(5082);
    std::vector<engine::Vector3> from;
    for (BulletBase* b : shots) {
      from.push_back(b->transform()->position());
      EXPECT_NEAR(from.back().y - boss->position().y, 1.0f, 1e-3f);
    }
    Frames(2);
    std::vector<float> yaws;
    for (size_t i = 0; i < shots.size(); ++i) yaws.push_back(Utils::getAngle(shots[i]->transform()->position() - from[i]));
    ASSERT_EQ(yaws.size(), 2u) << draw;
    std::sort(yaws.begin(), yaws.end());
    EXPECT_NEAR(yaws[1] - yaws[0], 180.0f, 0.01f);
    EXPECT_NEAR(yaws[0], draw == 0 ? 45.0f : 135.0f, 0.01f);
    Rebuild(ai);
    EXPECT_EQ(Bullets(5082).size(), 2u) << "once only";
    Done(ai);
    for (BulletBase* b : Bullets(5082)) b->gameObject()->SetActive(false);
  }
}

// The rain: thirty shots 0.06 s apart about the target, 1.5 units out, fired on its own sequence while
// the boss is stunned; the end of the AI stops what is left of it.
TEST_F(AI5021_5040Test, TheRainFiresThirtyShotsOnItsOwnSequence) {
  struct Case {
    bool stopEarly;
    size_t shots;
  } cases[] = {{false, 30}, {true, 10}};
  for (const Case& c : cases) {
    Script({{{0, 4}, {2}}});
    AIBase* ai = Boss(5033);
    ASSERT_NE(ai, nullptr);
    boss->m_EntityData->UpdateDizzy(1);  // stunned: the boss's own list stands still from here
    auto* step = dynamic_cast<AIBase::ActionSequence*>(Find(ai, "Seq(Do(Rain 5086)").get());
    ASSERT_NE(step, nullptr);
    // A pooled shot may come back as a later one: a shot counts as it appears.
    size_t fired = 0;
    std::set<BulletBase*> out;
    step->list[0]->Init();
    for (int32_t f = 0; f < 150; ++f) {
      Frames(1);
      std::set<BulletBase*> now;
      for (BulletBase* b : Bullets(5086)) {
        now.insert(b);
        if (out.count(b) > 0) continue;
        ++fired;
        EXPECT_NEAR(engine::Vector3::Distance(b->transform()->position(), boss->position()), 1.5f, 0.6f);
      }
      out = now;
      if (c.stopEarly && ai != nullptr && fired >= c.shots) {
        Drop(ai);
        ai = nullptr;
      }
    }
    EXPECT_EQ(fired, c.shots) << (c.stopEarly ? "stopped" : "whole");
    boss->m_EntityData->UpdateDizzy(-1);
    if (ai != nullptr) Drop(ai);
    boss->gameObject()->SetActive(false);
    for (BulletBase* b : Bullets(5086)) b->gameObject()->SetActive(false);
  }
}

// The rebounding bosses' bullets rebound from walls once more from their start (count, least and most
// each one up); the floor caster's shots land on two different empty cells near it, never its own, just
// under the floor.
TEST_F(AI5021_5040Test, TheReboundAndTheFloorShots) {
  for (int32_t id : {5035, 5037}) {
    AIBase* ai = Boss(id);
    ASSERT_NE(ai, nullptr);
    const EntityAttributeBase::ValueRange& r = boss->m_EntityData->attribute.ReboundWall;
    EXPECT_EQ(r.count, 1) << id;
    EXPECT_EQ(r.min, 1) << id;
    EXPECT_EQ(r.max, 1) << id;
    Done(ai);
  }
  Script({{{0, 35}, {30}}});
  AIBase* ai = Boss(5029, 100, Cell(5, 7));
  ASSERT_NE(ai, nullptr);
  GameLogic::ScriptedRange = nullptr;
  Find(ai, "Do(Floor shots 5064)")->Init();
  const std::vector<BulletBase*> shots = Bullets(5064);
  ASSERT_EQ(shots.size(), 2u);
  std::set<std::pair<int32_t, int32_t>> cells;
  for (BulletBase* b : shots) {
    const engine::Vector3 p = b->transform()->position();
    EXPECT_FLOAT_EQ(p.y, -1.0f);
    const GridCell c = creator.GetRoomXY(p);
    EXPECT_FALSE(c.x == 5 && c.y == 7);
    EXPECT_LE(std::abs(c.x - 5), 4);
    EXPECT_LE(std::abs(c.y - 7), 4);
    cells.insert({c.x, c.y});
  }
  EXPECT_EQ(cells.size(), 2u);
  Done(ai);
}

// The meteor boss's marks over the arena as a player sees them just before the meteors land.
TEST_F(AI5021_5040Test, ThePictureOfTheMeteorMarks) {
  DrawArena();
  std::mt19937 draws(5039);
  GameLogic::ScriptedRange = [&draws](int32_t min, int32_t max) {
    if (min == 0 && max == 3) return 0;  // the meteor branch
    return std::uniform_int_distribution<int32_t>(min, max - 1)(draws);
  };
  AIBase* ai = Boss(5039, 100, Cell(5, 3));
  ASSERT_NE(ai, nullptr);
  Draw(boss->gameObject(), engine::DrawnBody::Shape::Circle, {1.4f, 1, 1.4f}, engine::Color(0.8f, 0.3f, 0.8f, 1), "Effect");
  Draw(hero->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  for (int32_t f = 0; f < 120 && Marks().empty(); ++f) Frames(1);
  Frames(10);
  EXPECT_EQ(Marks().size(), 30u);
  const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/AI5039Marks.png";
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(png));
  std::cout << "meteor marks: " << png << "\n";
}

}  // namespace
