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

inline std::string Join(const std::vector<Step>& steps) {
  std::string s;
  for (const Step& st : steps) s += st.label + " (" + std::to_string(st.frames) + "); ";
  return s;
}

class FamilyTest : public AITest {
 protected:
  void TearDown() override {
    BattleLinks::Get().GetFlowerAttack = BattleLinks().GetFlowerAttack;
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
    AIBase* raw = Bind(std::move(ai), m);
    made[m] = raw;
    // The behaviour ends with its entity's logic, as the entity's own does.
    m->Event_DeInit.Add([this, m, raw] {
      made.erase(m);
      Drop(raw);
    });
    return m;
  }
  AIBase* AIOf(EntityMonsterBase* m) { return made.count(m) ? made[m] : nullptr; }
  // Runs the kind for n frames against the hero and writes each leaf the tree passes through. Steps that
  // may start and end within one frame (callbacks, turns) are left out.
  std::vector<Step> Trace(EntityMonsterBase* m, int32_t n) { return Trace(std::vector<EntityMonsterBase*>{m}, n)[0]; }
  // The same for several monsters at once, each with its own trace.
  std::vector<std::vector<Step>> Trace(const std::vector<EntityMonsterBase*>& ms, int32_t n) {
    std::vector<std::vector<Step>> all(ms.size());
    std::vector<std::shared_ptr<ActionBasic::ActionBase>> lasts(ms.size());
    for (int32_t f = 0; f < n; ++f) {
      Frames(1);
      for (size_t k = 0; k < ms.size(); ++k) Note(AIOf(ms[k]), lasts[k], all[k]);
    }
    return all;
  }
  // The last leaf is kept alive so that a node made later at its address counts as a new step.
  static void Note(AIBase* ai, std::shared_ptr<ActionBasic::ActionBase>& last, std::vector<Step>& steps) {
    std::shared_ptr<ActionBasic::ActionBase> leaf = ai != nullptr ? ActiveLeafNode(ai) : nullptr;
    if (leaf == nullptr || !leaf->isInit) return;
    if (leaf != last) {
      const std::string label = Describe(leaf);
      if (label == "Do" || label == "RotateToTarget") return;
      steps.push_back({label, 0});
      last = leaf;
    }
    ++steps.back().frames;
  }
  // Every finished wait lasted within its bounds (a frame either side).
  static void ExpectWaitBounds(const std::vector<Step>& steps, const std::string& what) {
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
      const std::string& l = steps[i].label;
      int32_t lo = 0, hi = 0;
      if (std::sscanf(l.c_str(), "WaitRandom %d-%d", &lo, &hi) == 2 || std::sscanf(l.c_str(), "Wait %d", &lo) == 1) {
        if (hi == 0) hi = lo;
        if (hi < lo) std::swap(lo, hi);  // a wait written larger bound first
        const float ms = static_cast<float>(steps[i].frames) * 1000.0f / 60.0f;
        EXPECT_GE(ms, lo - 20.0f) << what << " step " << i << " " << l;
        EXPECT_LE(ms, hi + 40.0f) << what << " step " << i << " " << l;
      }
    }
  }

  // A death as in a room (the monster owning its shipped behaviour, so that its kind's hook runs): the
  // split children's id and count and the bullets fired as it dies.
  struct Death {
    int32_t id;
    bool elite;
    int32_t child;
    int32_t children;
    int32_t bullets;
  };
  void ExpectDeath(const Death& c, const std::string& prefab = "Game/Soldier/SoldierNode") {
    ReleaseManager* release = GameLogic::Release();
    ASSERT_TRUE(release != nullptr && release->Bullet() != nullptr);
    std::vector<EntityBase*> children;
    maker.divide = [&children](EntityBase& e, MapCreator::RoomType) { children.push_back(&e); };
    auto* m = Spawn<EntityMonsterBase>(prefab + std::to_string(c.id), c.id, Cell(5, 3), c.elite);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->GetAI(), nullptr) << c.id;
    EXPECT_EQ(m->GetAI()->ClassName(), "AI" + std::to_string(c.id));
    Frames(30);
    const size_t out = release->Bullet()->OutCount();
    m->ChangeHP(nullptr, -100000);
    const std::string what = std::to_string(c.id) + (c.elite ? " elite" : "");
    ASSERT_EQ(static_cast<int32_t>(children.size()), c.children) << what;
    for (EntityBase* child : children) EXPECT_EQ(child->ClassID, c.child) << what;
    EXPECT_EQ(static_cast<int32_t>(release->Bullet()->OutCount() - out), c.bullets) << what;
    Frames(2);
    for (EntityBase* child : children) child->gameObject()->SetActive(false);
  }

  engine::ClassRegistry<AIBase> behaviours;
  std::map<EntityMonsterBase*, AIBase*> made;
};

}  // namespace ai_test
