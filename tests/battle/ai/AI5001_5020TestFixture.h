// The fixture of the AI5001_5020 boss tests, shared by AI5001_5020Test.cpp and AI5001_5020MoreTest.cpp:
// one file for all of the tests took too long to compile.
#pragma once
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

namespace firstbosses_test {

using Node = AIBase::Node;
using boss_test::Row;

class AI5001_5020Test : public boss_test::BossTest {
 protected:
  AI5001_5020Test() : BossTest(RegisterAI5001_5020) {}
};

}  // namespace firstbosses_test
