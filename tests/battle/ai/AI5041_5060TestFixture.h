// The fixture of the AI5041_5060 boss tests, shared by AI5041_5060Test.cpp and AI5041_5060MoreTest.cpp:
// one file for all of the tests took too long to compile. Its bodies are in AI5041_5060TestFixture.cpp.
#pragma once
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
#include "engine/ui/UiTestDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/weapon/BulletBase.h"
#include "tests/battle/ai/BossTestSupport.h"

namespace lastbosses_test {

using Node = AIBase::Node;
using Q = boss_test::Draws;
using boss_test::Row;

class AI5041_5060Test : public boss_test::BossTest {
 protected:
  AI5041_5060Test() : BossTest(RegisterAI5041_5060) {}
  // The boss's bullets of an id out now, with their headings in [0, 360).
  std::vector<float> Shots(int32_t id) const;
  // Steps n frames and writes each bullet of the boss as it first shows: the frame, its id and heading.
  struct Fired {
    int32_t frame, id;
    float yaw;
  };
  std::vector<Fired> Record(int32_t n, const std::function<void(int32_t)>& each = nullptr);
  // Active objects whose name holds `part` (the effects a boss puts out).
  static int32_t Out(const std::string& part);
  // The labelled callback of the boss's list (top level or one sequence down), run as the cycle runs it.
  static bool RunDo(AIBase* ai, const std::string& label);
  void Clips(std::initializer_list<const char*> names);
};

}  // namespace lastbosses_test
