// A small battle for the entity tests: the holders with their registry, the entity components known to
// prefabs, and entities made by hand (numbers from a table row or given HP, a model child, optionally a
// clip component with clips of given lengths) or from the shipped model prefabs.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/entity/WeaponBaseStandIn.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace entity_test {

// An entity whose parent (for the team rule) and kind are set by the test.
class TestEntity : public EntityBase {
 public:
  const EntityBase* GetParentEntity() const override { return parent; }
  EntityBase* parent = nullptr;
};

class TestHero : public EntityHero {};

class EntityTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    tables_test::LoadShippedTables();
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterWorldComponents();
    RegisterEntityComponents();
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    root->AddComponent<HoldManager>();
    release = root->AddComponent<ReleaseManager>();
    release->Game()->SetRunning();
  }
  void TearDown() override {
    AttackControl::Challenge_AttackEnable = [] { return true; };
    HubTest::TearDown();
  }

  EntityManager* Registry() { return release->Entity(); }

  // Numbers with maxHP (and that HP), a model child and, when clips are given, a clip component on it.
  template <typename T = TestEntity>
  T* Make(int32_t type, engine::Vector3 at, int64_t maxHP = 100, const std::map<std::string, float>& clips = {}) {
    engine::GameObject* o = engine::GameObject::Create("Entity" + std::to_string(++made));
    T* e = o->AddComponent<T>();
    e->m_Type = type;
    e->m_EntityData = std::make_unique<EntityData>();
    EntityAttributeBase none;
    e->m_EntityData->Init(e, 0, type == 1 ? &none : nullptr);
    e->m_EntityData->ExcuteAttributes("HPMax", maxHP);
    e->m_EntityData->CurrentHP = maxHP;
    engine::GameObject* model = engine::GameObject::Create("Model", o->transform());
    e->child = model;
    if (!clips.empty()) {
      auto* ani = model->AddComponent<engine::Animation>();
      ani->playAutomatically = false;
      for (const auto& [name, length] : clips) ani->AddClip(std::make_shared<engine::AnimationClip>(name, length));
      animations[e] = ani;
    }
    e->SetPosition(at);
    return e;
  }

  // The animation front and machine; the clip component of Make when there is one.
  void StartMachine(EntityBase* e) {
    e->m_AniCtrl = std::make_unique<AnimatorBase>();
    e->m_AniCtrl->Init(e);
    if (auto it = animations.find(e); it != animations.end()) {
      e->mAniCtrlBase->SetAnimation(it->second);
      e->mAniCtrlBase->SendEvent("Idle", true);
    }
  }

  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step(dt);
  }

  ReleaseManager* release = nullptr;
  std::map<EntityBase*, engine::Animation*> animations;
  int made = 0;
};

// Every clip of the machine's states, each lasting `length` seconds.
inline std::map<std::string, float> AllClips(float length = 0.5f) {
  std::map<std::string, float> clips;
  for (const char* s : {"Idle", "Run", "Hitted", "AttackPrev", "AttackEnd", "Dead", "Call", "Skill", "Continuous",
                        "Dizzy", "SkillEnd"}) {
    clips[s] = length;
  }
  return clips;
}

}  // namespace entity_test
