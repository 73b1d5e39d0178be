// The arena of the first monster family's tests: shipped monsters by template with their kind's
// behaviour bound as model creation binds it, from a registry of the test's own (other tests' shipped
// monsters keep standing).
#pragma once
#include <map>
#include <memory>
#include <string>

#include "src/battle/ai/behaviours/AILinks.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "tests/battle/ai/AITestSupport.h"

namespace ai_test {

class FamilyTest : public AITest {
 protected:
  void TearDown() override {
    AILinks::Get() = AILinks();
    AITest::TearDown();
  }
  void SetUp() override {
    AITest::SetUp();
    RegisterAI3001_3040(behaviours);
  }
  // A shipped monster with its kind's behaviour bound as its model creation binds it; the behaviours
  // sit in a registry of the test's own so that other tests' shipped monsters keep standing.
  EntityMonsterBase* Monster(int32_t id, engine::Vector3 at, bool elite = false) {
    auto* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode" + std::to_string(id), id, at, elite);
    if (m == nullptr) return nullptr;
    std::unique_ptr<AIBase> ai = behaviours.Create("AI" + std::to_string(id));
    if (ai == nullptr) return m;
    ai->SetClassName("AI" + std::to_string(id));
    made[m] = Bind(std::move(ai), m);
    return m;
  }
  AIBase* AIOf(EntityMonsterBase* m) { return made.count(m) ? made[m] : nullptr; }
  engine::ClassRegistry<AIBase> behaviours;
  std::map<EntityMonsterBase*, AIBase*> made;
};

}  // namespace ai_test
