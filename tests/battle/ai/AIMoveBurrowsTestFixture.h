// The fixture of the burrow and teleport tests, shared by AIMoveBurrowsTest.cpp and
// AIMoveBurrowsCutTest.cpp: one file for all of the tests took too long to compile.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/ai/AIGroundBase.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/PlacedMoveTestSupport.h"

#include <string>

namespace burrows_test {

// A monster whose behaviour the test gives it.
class GroundMonster : public EntityMonsterBase {
 public:
  void Give(std::unique_ptr<AIBase> ai) { m_AIBase = std::move(ai); }
};

class TestGroundAI : public AIGroundBase {
 public:
  using AIGroundBase::OnInitOnce;
};

class AIMoveBurrowsTest : public placed_test::PlacedMoveTest {
 protected:
  // A monster on a ground AI, its ground-break effect under it; "Skill" lasts `skill` s.
  GroundMonster* Digger(engine::Vector3 at, float skill = 1.0f) {
    auto* e = Jumper<GroundMonster>(at, skill);
    auto ai = std::make_unique<TestGroundAI>();
    ai->SetEntity(e);
    ai->OnInitOnce();
    ground = ai.get();
    e->Give(std::move(ai));
    return e;
  }
  std::string GroundClip() const {
    engine::Animation* a = ground != nullptr ? ground->mAni_Ground.get() : nullptr;
    if (a == nullptr) return "none";
    for (const char* c : {"3028_GroundBreak_Show", "3028_GroundBreak_Miss"})
      if (a->IsPlaying(c)) return c;
    return "";
  }
  // The teleport flashes playing now.
  static int32_t Flashes() {
    int32_t n = 0;
    for (engine::ParticleSystem* p : engine::Object::FindObjectsOfType<engine::ParticleSystem>())
      if (p->gameObject()->name().find("TeleportFlash") != std::string::npos) ++n;
    return n;
  }
  AIGroundBase* ground = nullptr;
};

}  // namespace burrows_test
