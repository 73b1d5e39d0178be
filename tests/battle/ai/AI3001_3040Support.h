// The arena of the first monster family's tests: shipped monsters by template with their kind's
// behaviour bound as model creation binds it, from a registry of the test's own (other tests' shipped
// monsters keep standing).
#pragma once
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "src/battle/BattleLinks.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "tests/battle/ai/AITestSupport.h"
#include "tests/battle/ai/AITreeDescribe.h"

namespace ai_test {

// One step of a run: the leaf's label and how many frames it was the active leaf.
struct Step {
  std::string label;
  int32_t frames = 0;
};

std::string Join(const std::vector<Step>& steps);

class FamilyTest : public AITest {
 protected:
  // Out of line (AI3001_3040Support.cpp), with the fixture's members.
  FamilyTest();
  ~FamilyTest() override;
  void TearDown() override;
  void SetUp() override;
  // A shipped monster with its kind's behaviour bound as its model creation binds it; the behaviours
  // sit in a registry of the test's own so that other tests' shipped monsters keep standing.
  EntityMonsterBase* Monster(int32_t id, engine::Vector3 at, bool elite = false);
  AIBase* AIOf(EntityMonsterBase* m) { return made.count(m) ? made[m] : nullptr; }
  // Runs the kind for n frames against the hero and writes each leaf the tree passes through. Steps that
  // may start and end within one frame (callbacks, turns) are left out.
  std::vector<Step> Trace(EntityMonsterBase* m, int32_t n) { return Trace(std::vector<EntityMonsterBase*>{m}, n)[0]; }
  // The same for several monsters at once, each with its own trace.
  std::vector<std::vector<Step>> Trace(const std::vector<EntityMonsterBase*>& ms, int32_t n);
  // The last leaf is kept alive so that a node made later at its address counts as a new step.
  static void Note(AIBase* ai, std::shared_ptr<ActionBasic::ActionBase>& last, std::vector<Step>& steps);
  // Every finished wait lasted within its bounds (a frame either side).
  static void ExpectWaitBounds(const std::vector<Step>& steps, const std::string& what);

  // A death as in a room (the monster owning its shipped behaviour, so that its kind's hook runs): the
  // split children's id and count and the bullets fired as it dies.
  struct Death {
    int32_t id;
    bool elite;
    int32_t child;
    int32_t children;
    int32_t bullets;
  };
  void ExpectDeath(const Death& c, const std::string& prefab = "Game/Soldier/SoldierNode");

  engine::ClassRegistry<AIBase> behaviours;
  std::map<EntityMonsterBase*, AIBase*> made;
};

}  // namespace ai_test
