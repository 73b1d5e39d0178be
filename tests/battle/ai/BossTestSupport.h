// The boss families' tests: a boss's list written back as the boss tables write it, the fixture that
// binds a boss class to an arena walker under scripted draws, and the arena run of shipped bosses from
// their templates checked against what their rows allow.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Random.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/present/RegisterPresent.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "tests/battle/ai/AI3001_3040Support.h"
#include "tests/battle/ai/AITestSupport.h"
#include "tests/battle/ai/AITreeDescribe.h"

namespace boss_test {

using Node = AIBase::Node;
using Fill = void (*)(engine::ClassRegistry<AIBase>&);

// Labelled callbacks by their label, summons as "Call n", attacks straight ahead as "fixed", the
// rebuild step as "Rebuild", parallel children in Par(...).
std::string Row(const Node& n);

std::string Row(const AIBase* ai);

// Whole-number draws from a script: each bounds pair takes the next value of its queue (the lower
// bound once the queue is empty); other bounds get their lower bound.
using Draws = std::map<std::pair<int32_t, int32_t>, std::deque<int32_t>>;

class BossTest : public ai_test::AITest {
 protected:
  explicit BossTest(Fill fill);
  ~BossTest() override;
  void SetUp() override;
  void TearDown() override;

  // The boss: a walker with every clip, HP hp of 100, its class bound as model creation binds it.
  AIBase* Boss(int32_t id, int64_t hp = 100, engine::Vector3 at = {});
  // The whole-number draws from now on.
  void Script(Draws queues);
  // Ends the pass: the rebuild step at the list's end runs now, as it does when the pass is over.
  static void Rebuild(AIBase* ai);
  // Lays the boss down again for the next case.
  void Done(AIBase* ai);

  engine::ClassRegistry<AIBase> behaviours;
  // Clips (name, seconds) the next bosses' bodies have besides the walker's.
  std::map<std::string, float> clips;
  ai_test::ArenaEntity* boss = nullptr;
  Draws script;

 private:
  Fill fill_;
};

// A shipped boss's run: the seed, frames, HP in % of its maximum, how each step's label may begin and
// labels that must come up.
struct ArenaCase {
  int32_t id;
  uint64_t seed;
  int32_t frames;
  int32_t hp;
  std::vector<std::string> allowed;
  std::vector<std::string> seen;
};

class BossArenaTest : public ai_test::FamilyTest {
 protected:
  explicit BossArenaTest(Fill fill);
  ~BossArenaTest() override;
  void SetUp() override;
  // From its template and rows, with its behaviour bound as its model creation binds it.
  EntityMonsterBase* BossOf(int32_t id, engine::Vector3 at, int32_t hpPercent);
  // Every step the boss runs is one its row allows (waits within their bounds), and it gets round to
  // what its row is for; a boss allowed nothing runs nothing.
  void RunsItsRow(const ArenaCase& c);

 private:
  Fill fill_;
};

}  // namespace boss_test
