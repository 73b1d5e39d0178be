// The fixture of the pet and part-body tests, shared by AIPetTest.cpp, AIPetBodyTest.cpp,
// AIPetCycleTest.cpp and AIPetRaisedBodyTest.cpp: one file for all of the tests took too long to
// compile. The hero's side in the arena, behind a door of its own.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AIBabyBase.h"
#include "src/battle/ai/AIBabyGroundBase.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBaby.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/entity/monster/EntityPartBodyBase.h"
#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/SkillModels.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/AITestSupport.h"
#include "tests/battle/ai/AITreeDescribe.h"
#include "tests/battle/ai/ArenaDoor.h"

namespace pet_test {

constexpr float kDt = 1.0f / 60.0f;
constexpr int32_t kPartSkill = 1100003;  // the part-body skill (its arguments set by the test)

class AIPetTest : public ai_test::AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    door.Install(release, &creator);
  }
  void TearDown() override {
    door.Remove(release);
    BattleLogic::RunData()->mChallenge.reset();
    AITest::TearDown();
  }

  // A part body the hero raises at a place, without a life time.
  EntityBase* Body(int32_t id, engine::Vector3 at) { return hero->CreatePartBody(id, at, 0.0f); }
  // A shipped monster, the opponent of the hero's side; a tough one outlives every shot of a test.
  EntityMonsterBase* Opponent(engine::Vector3 at, bool tough = false) {
    EntityMonsterBase* m = Spawn<EntityMonsterBase>("Game/Soldier/SoldierNode3001", 3001, at);
    if (m != nullptr && tough) {
      m->m_EntityData->ExcuteAttributes("HPMax", 1000000);
      m->m_EntityData->CurrentHP = m->m_EntityData->MaxHP;
    }
    return m;
  }
  static AIBase* AIOf(EntityBase* e) {
    auto* called = dynamic_cast<EntityCallBase*>(e);
    return called != nullptr ? called->GetAI() : nullptr;
  }
  static void Kill(EntityBase* e) {
    e->m_EntityData->CurrentHP = 0;
    e->DeInit();
  }
  // The node of that kind the AI runs now; none when it runs another or has not started it.
  template <typename T>
  static T* Running(const AIBase* ai) {
    auto* n = dynamic_cast<T*>(ai_test::ActiveLeaf(ai));
    return n != nullptr && n->isInit && !n->IsEnd() ? n : nullptr;
  }
  // The frames until the entity attacks; -1 when it does not within n frames.
  static int32_t UntilAttack(EntityBase* e, int32_t n) {
    for (int32_t f = 0; f < n; ++f) {
      if (e->m_AttackCtrl.GetAttacking()) return f;
      Frames(1);
    }
    return -1;
  }

  // The living part body of the scene; none when there is none.
  static EntityBase* RaisedBody() {
    EntityBase* found = nullptr;
    engine::Scene::ForEachObject([&found](engine::GameObject* o) {
      auto* body = o->GetComponent<EntityPartBodyBase>();
      if (found == nullptr && body != nullptr && !body->GetIsDead()) found = body;
    });
    return found;
  }

  ai_test::ScopedBehaviours family{RegisterAI1801_2012};
  ai_test::ArenaDoor door;
};

}  // namespace pet_test
