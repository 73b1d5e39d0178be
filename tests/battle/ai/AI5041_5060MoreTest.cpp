// The last bosses' tower waves, corner summons under their cap, shield and evil steps and the gunner's
// volley; the shipped bosses in the arena: AI5041_5060ArenaTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/weapon/BulletBase.h"
#include "tests/battle/ai/AI5041_5060TestFixture.h"
#include "tests/battle/ai/BossTestSupport.h"

namespace {

using Node = AIBase::Node;
using Q = boss_test::Draws;
using boss_test::Row;
using lastbosses_test::AI5041_5060Test;

// A wave: one unit of each kind, 0.25 s apart, each a second after its mark set off toward its quarter;
// a cell still within 2 of the boss after 20 redraws is used anyway; the summons are counted nowhere.
// (The arena is 11 by 15 cells.)
// Ten minutes of waves leave no more marks out than one wave makes, and the end returns them all.
TEST_F(AI5041_5060Test, TheTowerBossWavesItsThreeKindsAndKeepsNoMarks) {
  std::vector<std::pair<int32_t, engine::Vector3>> units;
  maker.call = [&units](EntityBase& e) {
    units.emplace_back(e.ClassID, e.position());
    e.gameObject()->SetActive(false);
    return nullptr;
  };
  // Every whole-number draw at its lower bound: the left-top quarter's cell is the corner the boss stands
  // on, drawn again 20 times; the other quarters' first cells are far enough.
  std::map<std::pair<int32_t, int32_t>, int32_t> draws;
  GameLogic::ScriptedRange = [&draws](int32_t min, int32_t max) {
    ++draws[{min, max}];
    return min;
  };
  AIBase* ai = Boss(5042, 100, Cell(0, 0));
  ASSERT_NE(ai, nullptr);
  int32_t most = 0;
  for (int32_t f = 0; f < 150; ++f) {
    Frames(1);
    most = std::max(most, Out("TowerPrev_3057"));
  }
  ASSERT_EQ(units.size(), 3u);
  EXPECT_EQ(units[0].first, 3107);
  EXPECT_EQ(units[1].first, 3109);
  EXPECT_EQ(units[2].first, 3111);
  EXPECT_LT((units[0].second - Cell(0, 0)).magnitude(), 0.01f);
  // Rows 0-6 are the top quarters' rows: 21 draws for the left-top cell, one for the right-top one.
  EXPECT_EQ(draws[std::make_pair(0, 7)], 22);
  EXPECT_EQ(draws[std::make_pair(5, 11)], 1) << "the right-top quarter's columns";
  EXPECT_EQ(draws[std::make_pair(7, 15)], 1) << "the left-bottom quarter's rows";
  EXPECT_EQ(most, 3);
  EXPECT_EQ(Out("TowerPrev_3057"), 0) << "each mark goes back as its unit comes";
  EXPECT_FALSE(ai->GetCanCall(3107));  // no summon table

  GameLogic::ScriptedRange = nullptr;
  for (int32_t f = 0; f < 600 * 60; f += 30) {
    Frames(30);
    most = std::max(most, Out("TowerPrev_3057"));
  }
  EXPECT_LE(most, 3);
  EXPECT_GT(units.size(), 150u);
  Drop(ai);
  EXPECT_EQ(Out("TowerPrev_3057"), 0);
}

// The cap leaves maxcount - alive units, at most n, in as many different corners; a full cap skips the
// call; the one-unit boss places one.
TEST_F(AI5041_5060Test, CornerSummonsPlaceWhatTheCapLeavesInDifferentCorners) {
  struct Case {
    int32_t id;
    Q draws;  // the corner branch
    int32_t callid;
    int32_t alive;
    int32_t placed;
  } cases[] = {
      {5043, Q{{{0, 40}, {0}}}, 3033, 6, 2}, {5043, Q{{{0, 40}, {0}}}, 3033, 0, 4}, {5049, Q{{{0, 35}, {0}}}, 3023, 3, 1},
      {5052, Q{{{0, 2}, {0}}}, 3141, 0, 2},  {5059, Q{{{0, 30}, {0}}}, 3135, 1, 1}, {5043, Q{{{0, 40}, {0}}}, 3033, 8, 0},
  };
  std::vector<engine::Vector3> at;
  maker.call = [this, &at](EntityBase& e) {
    at.push_back(e.position());
    return maker.Base().StartCall(e);
  };
  const std::vector<engine::Vector3> corners = {Cell(0, 0), Cell(0, 14), Cell(10, 0), Cell(10, 14)};
  for (const Case& c : cases) {
    Script(c.draws);
    AIBase* ai = Boss(c.id);
    ASSERT_NE(ai, nullptr);
    for (int32_t i = 0; i < c.alive; ++i) ai->AddCallCount(c.callid);
    at.clear();
    const std::string what = std::to_string(c.id) + " with " + std::to_string(c.alive) + " alive";
    auto* call = dynamic_cast<AIBase::ActionSequence*>(ai->actionList.front().get());
    ASSERT_NE(call, nullptr) << what;
    call->Init();
    if (c.placed == 0) {
      EXPECT_TRUE(call->IsEnd()) << what << ": the guard lets a full cap through";
    } else {
      ASSERT_TRUE(RunDo(ai, "Place " + std::to_string(c.id == 5043 ? 4 : c.id == 5059 ? 1 : 2))) << what;
    }
    ASSERT_EQ(static_cast<int32_t>(at.size()), c.placed) << what;
    std::set<std::pair<int32_t, int32_t>> distinct;
    for (const engine::Vector3& p : at) {
      EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [&p](const engine::Vector3& k) { return (k - p).magnitude() < 0.01f; })) << what;
      distinct.insert({static_cast<int32_t>(std::lround(p.x * 10)), static_cast<int32_t>(std::lround(p.z * 10))});
    }
    EXPECT_EQ(static_cast<int32_t>(distinct.size()), c.placed) << what;
    EXPECT_EQ(ai->GetAliveCount(c.callid, false), c.alive + c.placed) << what;
    call->ForceEnd();
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

// Across cycles at or below half HP: the shield boss casts first always the first time, later on a draw
// at or below 19; the evil boss flies once, and from then on its death plays the evil clip.
TEST_F(AI5041_5060Test, TheShieldAndTheFlightComeFirstOnceBelowHalf) {
  struct Cycle {
    int64_t hp;
    int32_t draw;   // R[0, 100)
    bool special;   // the shield, the flight
  };
  struct Case {
    int32_t id;
    std::string special;
    std::vector<Cycle> cycles;
  } cases[] = {
      {5053, "Do(Ev! Skill)", {{100, 0, false}, {50, 99, true}, {50, 19, true}, {50, 20, false}, {10, 0, true}, {10, 50, false}}},
      {5060, "Do(Change)", {{100, 0, false}, {50, 0, true}, {50, 0, false}, {10, 0, false}, {10, 0, false}}},
  };
  for (const Case& c : cases) {
    std::deque<int32_t> draws;
    for (const Cycle& cy : c.cycles) draws.push_back(cy.draw);
    Script({{{0, 100}, draws}});
    AIBase* ai = Boss(c.id, c.cycles[0].hp);
    ASSERT_NE(ai, nullptr);
    Clips({"SkillPrev", "Evil_Death", "Evil_Idle", "Evil_Walk"});
    for (size_t i = 0; i < c.cycles.size(); ++i) {
      if (i > 0) {
        boss->m_EntityData->CurrentHP = c.cycles[i].hp * boss->m_EntityData->MaxHP / 100;
        Rebuild(ai);
      }
      const std::string row = Row(ai);
      EXPECT_EQ(row.find(c.special) != std::string::npos, c.cycles[i].special) << c.id << " cycle " << i + 1 << ": " << row;
      if (c.id == 5060 && c.cycles[i].special) {
        ASSERT_TRUE(RunDo(ai, "Change"));
        ASSERT_TRUE(RunDo(ai, "Burst"));
      }
    }
    if (c.id == 5060) {
      EXPECT_EQ(boss->mAniCtrlBase->GetAnimationValue("Dead"), "Evil_Death");
      EXPECT_EQ(boss->mAniCtrlBase->GetAnimationValue("Idle"), "Evil_Idle");
    }
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }
}

// The volley (on its own tween, which a stun does not hold): two shots from the left hand aimed at the
// target, 0.25 s and 1 s in, then from 1.5 s ten shots from the right hand 0.1 s apart, 9 degrees apart
// from the facing at the start -45, whatever the boss faces by then. The boss's own later steps aside.
TEST_F(AI5041_5060Test, TheGunnersVolleyAimsTwiceThenFansTen) {
  Script({{{0, 40}, {20}}});
  AIBase* ai = Boss(5054);
  ASSERT_NE(ai, nullptr);
  boss->OnDizzy(true);
  boss->SetEulerAngles({0, 100, 0});
  ASSERT_TRUE(RunDo(ai, "Volley"));
  const std::vector<Fired> fired = Record(160, [this](int32_t f) {
    if (f == 30) boss->SetEulerAngles({0, 200, 0});
  });
  std::string all;
  for (const Fired& x : fired) all += std::to_string(x.frame) + ":" + std::to_string(x.id) + " ";
  // The aimed shots (each comes down onto its cell and shows again there) and the fan.
  std::vector<Fired> aimed, fan;
  for (const Fired& x : fired) {
    if (x.id == 1118) aimed.push_back(x);
    if (x.id == 5043 && x.frame < 150) fan.push_back(x);
  }
  ASSERT_GE(aimed.size(), 2u) << all;
  EXPECT_NEAR(aimed[0].frame, 15, 1);
  EXPECT_NEAR(aimed[1].frame, 60, 1);
  ASSERT_EQ(fan.size(), 10u) << all;
  for (size_t j = 0; j < fan.size(); ++j) {
    EXPECT_EQ(fan[j].id, 5043) << j;
    EXPECT_NEAR(fan[j].frame, 90 + 6 * static_cast<int32_t>(j), 1) << j;
    EXPECT_NEAR(fan[j].yaw, 55.0f + 9.0f * static_cast<float>(j), 0.01f) << j;
  }
}

}  // namespace
