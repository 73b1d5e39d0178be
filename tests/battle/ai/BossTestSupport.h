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
  explicit BossTest(Fill fill) : fill_(fill) {}
  void SetUp() override {
    AITest::SetUp();
    fill_(behaviours);
    Hero(Cell(5, 12));
  }
  void TearDown() override {
    GameLogic::ScriptedRange = nullptr;
    GameLogic::ScriptedFloat = nullptr;
    AITest::TearDown();
  }

  // The boss: a walker with every clip, HP hp of 100, its class bound as model creation binds it.
  AIBase* Boss(int32_t id, int64_t hp = 100, engine::Vector3 at = {});
  void Script(Draws queues) {
    script = std::move(queues);
    GameLogic::ScriptedRange = [this](int32_t min, int32_t max) {
      auto it = script.find({min, max});
      if (it == script.end() || it->second.empty()) return min;
      const int32_t v = it->second.front();
      it->second.pop_front();
      return v;
    };
  }
  // Ends the pass: the rebuild step at the list's end runs now, as it does when the pass is over.
  static void Rebuild(AIBase* ai) {
    ASSERT_FALSE(ai->actionList.empty());
    const Node last = ai->actionList.back();
    ASSERT_EQ(Row(last), "Rebuild");
    last->Init();
  }
  // Lays the boss down again for the next case.
  void Done(AIBase* ai) {
    Drop(ai);
    boss->gameObject()->SetActive(false);
  }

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
  explicit BossArenaTest(Fill fill) : fill_(fill) {}
  void SetUp() override {
    FamilyTest::SetUp();
    fill_(behaviours);
    // The looks some bosses put on (the coloured ground base).
    Registries::Game().Fill({RegisterPresent});
  }
  // From its template and rows, with its behaviour bound as its model creation binds it.
  EntityMonsterBase* BossOf(int32_t id, engine::Vector3 at, int32_t hpPercent);
  // Every step the boss runs is one its row allows (waits within their bounds), and it gets round to
  // what its row is for; a boss allowed nothing runs nothing.
  void RunsItsRow(const ArenaCase& c);

 private:
  Fill fill_;
};

}  // namespace boss_test
