// The second twenty bosses in the arena: each boss's cycle under scripted draws, the counted cycles
// (the first wait and the lunge kept out, the great strike every third), the column thunder in wide
// and narrow rooms, the restarted thunder chain, the meteor marks across cycles, the range choice at
// its bound, the bullet summons at their limits, the opening shots, the rain on its own sequence, the
// floor shots and the wall rebound; then the shipped bosses from their templates.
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
#include "tests/battle/ai/BossTestSupport.h"

namespace {

using boss_test::Draws;
using boss_test::Row;
using Node = AIBase::Node;

class AI5021_5040Test : public boss_test::BossTest {
 protected:
  AI5021_5040Test() : BossTest(RegisterAI5021_5040) {}

  // The first top-level node whose row begins with start.
  static Node Find(const AIBase* ai, const std::string& start) {
    for (const Node& n : ai->actionList) {
      if (Row(n).rfind(start, 0) == 0) return n;
    }
    return nullptr;
  }
  // The bullets of an id out in the arena.
  static std::vector<BulletBase*> Bullets(int32_t id) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
      if (b->BulletID() == id) out.push_back(b);
    }
    return out;
  }
  // The effects of a path out of the battle's effect pool.
  static std::vector<engine::GameObject*> Effects(const std::string& path) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : GameNode::m_PoolParent()->children()) {
      if (t->gameObject()->name() == path && t->gameObject()->activeSelf()) out.push_back(t->gameObject());
    }
    return out;
  }
  // The warning marks lying on the floor.
  static std::vector<engine::GameObject*> Marks() { return Effects("Game/PrevEffect/prev_circle"); }
};

// The draws: a picker of n equal ids draws in [0, n) (its weight total); R[a,b) as asked; a bool is a
// draw in [0, 2) that is true at 0.
TEST_F(AI5021_5040Test, EachBossBuildsTheCycleOfItsRow) {
  const std::string walk25 = "Seq(Move1002(300, 600); Wait 200)";
  const std::string volley = "Seq(Attack 5060; WaitRandom 400-400)";
  struct Case {
    int32_t id;
    Draws draws;
    std::string row;
  } cases[] = {
      {5021, Draws{{{0, 4}, {0}}}, "Wait 1000; Attack 5049; Move1043(1500); Rebuild"},
      {5021, Draws{{{0, 4}, {2}}, {{1500, 2500}, {2400}}}, "Wait 1000; Move1041; Move1043(2400); Rebuild"},
      {5021, Draws{{{0, 4}, {3, 3}}, {{0, 3}, {1}}}, "Wait 1000; Attack 5047; Move1043(1500); Rebuild"},
      {5022, Draws{}, "Attack 5050; Rebuild"},
      {5022, Draws{{{0, 3}, {2}}, {{500, 1000}, {700, 999}}, {{0, 2}, {1}}},
       "Move1002(700, 700); Move1002(999, 999); Do(Speed(AttackEnd -0.6)); Attack 5052; Do(Speed(AttackEnd +0.6)); Rebuild"},
      {5023, Draws{{{0, 3}, {0}}}, "Do(Speed(AttackEnd -0.6)); Attack 5054 fixed; Do(Speed(AttackEnd +0.6)); WaitRandom 1000-2000; Rebuild"},
      {5023, Draws{{{0, 3}, {1}}}, "Attack 5055 fixed; WaitRandom 1000-2000; Rebuild"},
      {5023, Draws{{{0, 3}, {2}}}, "Do(Speed(AttackEnd -0.4)); Attack 5056 fixed; Do(Speed(AttackEnd +0.4)); WaitRandom 1000-2000; Rebuild"},
      {5024, Draws{{{0, 100}, {49}}}, "WaitRandom 600-1000; Do; Attack 4501 fixed; Rebuild"},
      {5024, Draws{{{0, 100}, {50}}, {{2, 4}, {3}}},
       "WaitRandom 600-1000; Seq(Seq(Attack 5058; Wait 50); Seq(Attack 5058; Wait 50); Seq(Attack 5058; Wait 50)); Rebuild"},
      {5025, Draws{{{0, 100}, {40}}},
       "Seq(" + volley + "; " + volley + "; " + volley + "; WaitRandom 300-500; " + walk25 + "); " + walk25 + "; Rebuild"},
      {5025, Draws{{{0, 100}, {39}}}, "Wait 500; Do; Attack 4501 fixed; " + walk25 + "; Rebuild"},
      {5026, Draws{}, "Seq(Choose(Seq(Move1047; Move1006(1800, 2500)) | Seq(WaitRandom 300-600; Move1002(800, 1000))))"},
      {5027, Draws{}, "Seq(WaitRandom 200-400; [if] Seq(Move1004))"},
      {5028, Draws{{{0, 2}, {0}}},
       "Seq(Do; Move1011(timed); RotateToTarget; Move1048(600); Wait 500; RotateToTarget; Move1048(600); Wait 500; "
       "RotateToTarget; Move1048(600); Wait 1000); Rebuild"},
      {5028, Draws{{{0, 2}, {1}}}, "Seq(Move1049; Wait 1000); Rebuild"},
      {5029, Draws{{{0, 35}, {9}}}, "Attack 5062; WaitRandom 750-1150; Rebuild"},
      {5029, Draws{{{0, 35}, {24}}}, "Attack 5078; WaitRandom 750-1150; Rebuild"},
      {5029, Draws{{{0, 35}, {25}}}, "Do(Ev Call); Wait 750; Do(Floor shots 5064); Wait 1350; Rebuild"},
      {5030, Draws{},
       "WaitRandom 200-500; [if] Random{20 Seq(Attack 5066; Wait 2000; Move1018(1000, 1000)), 20 Seq(Attack 5067; Wait 2000; "
       "Move1018(1000, 1000)), 20 Seq(Attack 5068; Wait 2500; Move1018(1000, 1000)), 20 Seq(Attack 5069; Wait 2500; Move1018(1000, 1000))}"},
      {5031, Draws{{{0, 4}, {0}}, {{0, 2}, {1}}}, "Seq(Attack 5074; WaitRandom 500-1000); Rebuild"},
      {5031, Draws{{{0, 4}, {1}}, {{4, 9}, {5}}, {{0, 2}, {1}}},
       "Seq(Do(Speed(AttackPrev +2, AttackEnd +2)); Attack 5076; Attack 5075; Attack 5076; Attack 5075; Attack 5076; "
       "Do(Speed(AttackPrev -2, AttackEnd -2)); WaitRandom 500-1000); Rebuild"},
      {5031, Draws{{{0, 4}, {2}}}, "Seq(Move1018(500, 1500); WaitRandom 200-400); Rebuild"},
      {5031, Draws{{{0, 4}, {3}}}, "Move1054; WaitRandom 500-800; Move1054; WaitRandom 500-800; Rebuild"},
      {5032, Draws{{{0, 4}, {0}}}, "Seq(Attack 5079; WaitRandom 1000-1500); Rebuild"},
      {5032, Draws{{{0, 4}, {1}}},
       "Seq(Do(Speed(AttackPrev +0.3, AttackEnd +0.3)); Attack 5080; Attack 5081; Do(Speed(AttackPrev -0.3, AttackEnd -0.3)); "
       "WaitRandom 1000-1500); Rebuild"},
      {5032, Draws{{{0, 4}, {2}}},
       "Seq(Do(Speed(AttackPrev +0.3, AttackEnd +0.3)); Attack 5081; Attack 5080; Do(Speed(AttackPrev -0.3, AttackEnd -0.3)); "
       "WaitRandom 1000-1500); Rebuild"},
      {5032, Draws{{{0, 4}, {3}}}, "Move1002(500, 1000); Rebuild"},
      {5033, Draws{{{0, 4}, {0}}}, "Seq(Attack 5083; WaitRandom 500-1000); Rebuild"},
      {5033, Draws{{{0, 4}, {1}}}, "Seq(Attack 5085; WaitRandom 600-1000); Rebuild"},
      {5033, Draws{{{0, 4}, {2}}}, "Seq(Do(Rain 5086); WaitRandom 2500-3000); Rebuild"},
      {5033, Draws{{{0, 4}, {3}}}, "Move1002(500, 1000); Rebuild"},
      {5034, Draws{{{0, 4}, {1}}}, "Seq(Attack 5088; WaitRandom 600-1000); Rebuild"},
      {5034, Draws{{{0, 4}, {2}}},
       "Seq(Do(Speed(AttackPrev -0.3)); Attack 5090; Do(Speed(AttackPrev +0.3))); Seq(Do(Speed(AttackPrev -0.3)); Attack 5090; "
       "Do(Speed(AttackPrev +0.3))); WaitRandom 500-1000; Rebuild"},
      {5034, Draws{{{0, 4}, {3}}}, "Move1002(700, 1400); Rebuild"},
      {5035, Draws{{{0, 3}, {1}}}, "[if] Seq(Attack 5103; Wait 2000; Move1018(1000, 1000)); Rebuild"},
      {5037, Draws{{{0, 3}, {2}}}, "[if] Seq(Attack 5094; Wait 2000; Move1018(1000, 1000)); Rebuild"},
      {5038, Draws{{{0, 3}, {1}}}, "Attack 5105 fixed; WaitRandom 500-1200; Rebuild"},
      {5038, Draws{{{0, 3}, {2}}}, "Do(Ev Skill); Wait 1000; Do(Thunder chain 5106); WaitRandom 500-1200; Rebuild"},
      {5039, Draws{{{0, 3}, {0}}}, "Do(Marks); Wait 500; Do(Fall 5109); WaitRandom 500-1200; Rebuild"},
      {5039, Draws{{{0, 3}, {1}}}, "Do(Speed(AttackEnd -0.6)); Attack 5108 fixed; Do(Speed(AttackEnd +0.6)); WaitRandom 500-1200; Rebuild"},
      {5039, Draws{{{0, 3}, {2}}}, "Attack 5110 fixed; WaitRandom 500-1200; Rebuild"},
      {5040, Draws{{{0, 2}, {1}}}, "Attack 5113; WaitRandom 500-1200; Rebuild"},
  };
  for (const Case& c : cases) {
    Script(c.draws);
    AIBase* ai = Boss(c.id);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->ClassName(), "AI" + std::to_string(c.id));
    EXPECT_EQ(Row(ai), c.row) << c.id;
    Done(ai);
  }
}

// Counted cycles: the lunger's first cycle alone waits 1000 ms first, and in its first two cycles a
// drawn lunge is drawn again (never a lunge, the streak forbids it); the cycler's cycles 3, 6 and 9 are
// its great strike whatever the picker would give, and the picker is not asked then.
TEST_F(AI5021_5040Test, CountedCyclesKeepTheFirstWaitTheLungeAndTheGreatStrikeInPlace) {
  struct Case {
    int32_t id;
    Draws draws;
    std::vector<std::string> cycles;  // how each cycle's row begins
  } cases[] = {
      {5021, Draws{{{0, 4}, {3, 3, 3, 3, 3}}, {{0, 3}, {0, 0}}},
       {"Wait 1000; Attack 5049; Move1043", "Attack 5049; Move1043", "Move1042; Move1043", "Attack 5049; Move1043"}},
      {5021, Draws{{{0, 4}, {1, 2, 0, 3}}}, {"Wait 1000; Attack 5047", "Move1041", "Attack 5049", "Move1042"}},
      {5040, Draws{{{0, 2}, {0, 1, 0, 1, 0, 1, 0}}},
       {"Attack 5112", "Attack 5113", "Attack 5111", "Attack 5112", "Attack 5113", "Attack 5111", "Attack 5112", "Attack 5113", "Attack 5111",
        "Attack 5112"}},
  };
  for (const Case& c : cases) {
    Script(c.draws);
    AIBase* ai = Boss(c.id);
    ASSERT_NE(ai, nullptr);
    for (size_t i = 0; i < c.cycles.size(); ++i) {
      if (i > 0) Rebuild(ai);
      const std::string row = Row(ai);
      EXPECT_EQ(row.rfind(c.cycles[i], 0), 0u) << c.id << " cycle " << i + 1 << ": " << row;
      if (i > 0) { EXPECT_EQ(row.find("Wait 1000"), std::string::npos) << c.id << " cycle " << i + 1; }
    }
    Done(ai);
  }
}

// Seven shuffled columns, or every column of a room narrower than seven; each column a sequence
// striking its cells from the first row to the last, 80 ms apart, all of them side by side.
TEST_F(AI5021_5040Test, TheColumnThunderStrikesSevenColumnsOrEveryColumnOfANarrowRoom) {
  struct Case {
    int32_t width;
    size_t columns;
  } cases[] = {{11, 7}, {7, 7}, {5, 5}};
  for (const Case& c : cases) {
    creator.width = c.width;
    creator.height = 15;
    Script({{{0, 3}, {0}}});  // the shuffle's draws take their lower bound
    AIBase* ai = Boss(5038);
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(Row(ai).rfind("Do(Ev Skill); Wait 1000; Par(", 0), 0u) << Row(ai);
    auto* par = ai->actionList.size() > 2 ? dynamic_cast<ActionBasic::ActionParallel*>(ai->actionList[2].get()) : nullptr;
    ASSERT_NE(par, nullptr);
    ASSERT_EQ(par->list.size(), c.columns) << c.width;
    std::set<int32_t> xs;
    for (const Node& column : par->list) {
      auto* seq = dynamic_cast<AIBase::ActionSequence*>(column.get());
      ASSERT_NE(seq, nullptr);
      ASSERT_EQ(seq->list.size(), 2u * 15u);
      int32_t x = -1;
      for (int32_t y = 0; y < 15; ++y) {
        const std::string shot = Row(seq->list[2 * static_cast<size_t>(y)]);
        int32_t sx = 0, sy = 0;
        ASSERT_EQ(std::sscanf(shot.c_str(), "Do(Shot 1083 at %d,%d)", &sx, &sy), 2) << shot;
        if (y == 0) x = sx;
        EXPECT_EQ(sx, x);
        EXPECT_EQ(sy, y);
        EXPECT_EQ(Row(seq->list[2 * static_cast<size_t>(y) + 1]), "Wait 80");
      }
      EXPECT_GE(x, 0);
      EXPECT_LT(x, c.width);
      xs.insert(x);
    }
    EXPECT_EQ(xs.size(), c.columns) << c.width;
    Done(ai);
  }
}

// Starting a chain ends the one running first: its markers go back and its strikes to come do not
// happen; the end of the AI takes back the chain that runs.
TEST_F(AI5021_5040Test, ANewThunderChainEndsTheLastAndTheEndOfTheAITakesItBack) {
  Script({{{0, 3}, {2}}});
  AIBase* ai = Boss(5038);
  ASSERT_NE(ai, nullptr);
  const Node chain = Find(ai, "Do(Thunder chain 5106)");
  ASSERT_NE(chain, nullptr);
  auto markers = [] { return Effects("Game/PrevEffect/BulletPrev_1083").size(); };
  chain->Init();
  Frames(30);
  chain->Init();
  Frames(40);  // well within the strikes' 1.4 s: every marker of the running chain is out
  EXPECT_EQ(markers(), 4u);
  Drop(ai);
  Frames(1);
  EXPECT_EQ(markers(), 0u);
  Frames(120);
  EXPECT_TRUE(Bullets(5106).empty());
}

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

namespace {

class AI5021_5040ArenaTest : public boss_test::BossArenaTest {
 protected:
  AI5021_5040ArenaTest() : BossArenaTest(RegisterAI5021_5040) {}
};

// Every step a shipped boss runs in 20 s of battle is one of its row's (waits within their bounds),
// and it gets round to what its row is for.
TEST_F(AI5021_5040ArenaTest, EachShippedBossRunsItsRow) {
  const boss_test::ArenaCase cases[] = {
      {5021, 21, 1200, 100, {"Wait 1000", "Attack 5049", "Attack 5047", "Move1041", "Move1042", "Move1043"}, {"Wait 1000", "Move1043"}},
      {5022, 22, 1200, 100, {"Move1002", "Attack 5050", "Attack 5052"}, {"Attack 505"}},
      {5023, 23, 1200, 100, {"Attack 5054", "Attack 5055", "Attack 5056", "WaitRandom 1000-2000"}, {"Attack 505", "WaitRandom 1000-2000"}},
      {5024, 24, 1200, 100, {"WaitRandom 600-1000", "Attack 5058", "Wait 50", "Attack 4501"}, {"WaitRandom 600-1000", "Attack 4501"}},
      {5025, 25, 1200, 100, {"Attack 5060", "WaitRandom 400-400", "WaitRandom 300-500", "Move1002(300, 600)", "Wait 200", "Wait 500", "Attack 4501"},
       {"Attack 5060", "Move1002(300, 600)"}},
      {5026, 26, 1200, 100, {"Move1047", "Move1006(1800, 2500)", "WaitRandom 300-600", "Move1002(800, 1000)"}, {"Move1047"}},
      {5027, 27, 600, 100, {"WaitRandom 200-400", "Move1004"}, {"Move1004"}},
      {5028, 28, 1200, 100, {"Move1011", "Move1048(600)", "Wait 500", "Wait 1000", "Move1049"}, {"Move104"}},
      {5029, 29, 1200, 100, {"Attack 5062", "Attack 5078", "WaitRandom 750-1150", "Wait 750", "Wait 1350"}, {"Attack 50"}},
      {5030, 30, 1200, 100, {"WaitRandom 200-500", "Attack 5066", "Attack 5067", "Attack 5068", "Attack 5069", "Wait 2000", "Wait 2500", "Move1018(1000, 1000)"},
       {"Attack 506"}},
      {5031, 31, 1200, 100, {"Attack 5073", "Attack 5074", "Attack 5075", "Attack 5076", "WaitRandom 500-1000", "Move1018(500, 1500)", "WaitRandom 200-400",
                             "Move1054", "WaitRandom 500-800"},
       {"Attack 507"}},
      {5032, 32, 1200, 100, {"Attack 5079", "Attack 5080", "Attack 5081", "WaitRandom 1000-1500", "Move1002(500, 1000)"}, {"Attack 508"}},
      {5033, 33, 1200, 100, {"Attack 5083", "Attack 5085", "WaitRandom 500-1000", "WaitRandom 600-1000", "WaitRandom 2500-3000", "Move1002(500, 1000)"},
       {"WaitRandom 2500-3000"}},
      {5034, 34, 1200, 100, {"Attack 5087", "Attack 5088", "Attack 5090", "WaitRandom 500-1000", "WaitRandom 600-1000", "Move1002(700, 1400)"}, {"Attack 50"}},
      {5035, 35, 1200, 100, {"Attack 5101", "Attack 5103", "Attack 5104", "Wait 2000", "Move1018(1000, 1000)"}, {"Attack 510", "Move1018"}},
      {5036, 36, 1200, 100, {"Attack 5096", "Attack 5097", "Attack 5098", "Attack 5099", "Attack 5100", "WaitRandom 100-200", "Move1055", "WaitRandom 600-800"},
       {"Attack 5"}},
      {5037, 37, 1200, 100, {"Attack 5091", "Attack 5093", "Attack 5094", "Wait 2000", "Move1018(1000, 1000)"}, {"Attack 509", "Move1018"}},
      {5038, 38, 1800, 100, {"Wait 1000", "Par", "Attack 5105", "WaitRandom 500-1200"}, {"Par", "Attack 5105"}},
      {5039, 39, 1200, 100, {"Wait 500", "Attack 5108", "Attack 5110", "WaitRandom 500-1200"}, {"Attack 5108", "Attack 5110"}},
      {5040, 40, 1800, 100, {"Attack 5111", "Attack 5112", "Attack 5113", "WaitRandom 500-1200"}, {"Attack 5111"}},
  };
  creator.width = 11;
  creator.height = 15;
  Hero(Cell(5, 12));
  for (const boss_test::ArenaCase& c : cases) RunsItsRow(c);
}

// The great bouncer parts into six bats as it dies.
TEST_F(AI5021_5040ArenaTest, TheGreatBouncerSplitsIntoSixBats) {
  const ai_test::ScopedBehaviours family(RegisterAI5021_5040);
  ExpectDeath({5027, false, 3073, 6, 0}, "Game/Boss/BossNode");
}

}  // namespace
