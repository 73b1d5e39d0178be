// The fixture of the last monster family's arena tests, shared by AI3091_3141Test.cpp and
// AI3091_3141MoreTest.cpp: one file for all of the tests took too long to compile.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <cmath>
#include <vector>

#include <iostream>

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/ai/AIHangBase.h"
#include "src/battle/ai/AITowerCallBase.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBomberman.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/room/BombDodgeGrid.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/battle/ai/AI3001_3040Support.h"
#include "tests/battle/ai/AITreeDescribe.h"

namespace lastfamily_test {

using ai_test::DescribeList;

class AI3091_3141Test : public ai_test::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterAI3041_3090(behaviours);
    RegisterAI3091_3141(behaviours);
  }
  void TearDown() override {
    GameLogic::ScriptedRange = nullptr;
    FamilyTest::TearDown();
  }
  std::string TreeOf(int32_t id, bool elite = false) {
    EntityMonsterBase* m = Monster(id, Cell(1 + (id % 9), 2 + (id % 4)), elite);
    EXPECT_NE(m, nullptr) << id;
    if (m == nullptr || AIOf(m) == nullptr) return "no behaviour";
    EXPECT_EQ(AIOf(m)->ClassName(), "AI" + std::to_string(id));
    const std::string tree = DescribeList(AIOf(m));
    m->gameObject()->SetActive(false);
    return tree;
  }
  // The pass ends: the rebuild step at the list's end runs, as when the pass is over (held here, for the
  // rebuild clears the list that owns it).
  static void Rebuild(AIBase* ai) {
    ASSERT_FALSE(ai->actionList.empty());
    const AIBase::Node recall = ai->actionList.back();
    recall->Init();
  }
};

}  // namespace lastfamily_test
