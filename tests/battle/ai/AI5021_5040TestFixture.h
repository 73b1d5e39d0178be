// The fixture of the AI5021_5040 boss tests, shared by AI5021_5040Test.cpp and AI5021_5040MoreTest.cpp:
// one file for all of the tests took too long to compile. Its bodies are in AI5021_5040TestFixture.cpp.
#pragma once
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

namespace secondbosses_test {

using boss_test::Draws;
using boss_test::Row;
using Node = AIBase::Node;

class AI5021_5040Test : public boss_test::BossTest {
 protected:
  AI5021_5040Test() : BossTest(RegisterAI5021_5040) {}

  // The first top-level node whose row begins with start.
  static Node Find(const AIBase* ai, const std::string& start);
  // The bullets of an id out in the arena.
  static std::vector<BulletBase*> Bullets(int32_t id);
  // The effects of a path out of the battle's effect pool.
  static std::vector<engine::GameObject*> Effects(const std::string& path);
  // The warning marks lying on the floor.
  static std::vector<engine::GameObject*> Marks() { return Effects("Game/PrevEffect/prev_circle"); }
};

}  // namespace secondbosses_test
