// A skill object that hits every enemy entering its trigger, once per entry: a component on a pooled
// effect object (or its children). Active objects are kept in a static registry by scene object; the
// registry ends room-bound objects at every room change (the others blink out briefly and follow the
// owner) and all of them at the end of the battle. BossJumpHit5005 is its boss-landing member.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

#include "src/battle/entity/EntityBase.h"

class SkillAloneAttrGoodBase : public engine::Behaviour {
 public:
  struct EffectClass {
    engine::Ref<engine::GameObject> o;
    std::vector<engine::Ref<SkillAloneAttrGoodBase>> list;
    bool bGotoRoomDeInit = false;
  };

  // The object's components, initialised and registered; none when o is none or already registered.
  static std::vector<SkillAloneAttrGoodBase*> Add(EntityBase* entity, engine::GameObject* o, bool bGotoRoomDeInit,
                                                  const std::vector<float>& args);
  // De-initialises and unregisters; false when o is not registered. The object stays where it is.
  static bool Remove(engine::GameObject* o);
  static void OnGotoNextRoom();
  static void InitData();
  // Every registered object back to the effect pool.
  static void DeInitData();
  static size_t Count() { return mList().size(); }
  static bool Has(engine::GameObject* o) { return mList().count(o) > 0; }

  void Init(EntityBase* entity, const std::vector<float>& args);
  void DeInit();
  void KillSequence();
  void OntoNextRoom();
  void Attack(EntityBase* entity, float hitratio);
  void AttackByArg(EntityBase* entity);
  EntityBase* Owner() const { return m_Entity.get(); }

 protected:
  void OnTriggerEnter(engine::Collider* other) override;
  void OnDestroy() override { KillSequence(); }
  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual void TriggerEnter(EntityBase* entity) { Attack(entity, 1.0f); }

  engine::Ref<EntityBase> m_Entity;
  std::vector<float> args;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  std::vector<engine::Ref<engine::BodyRenderer>> meshes;
  engine::Sequence seq;

 private:
  static std::map<engine::GameObject*, EffectClass>& mList();
  static std::vector<engine::GameObject*>& mRemoveList();
};

// Registers the skill-object components with the prefab loader.
void RegisterSkillObjectComponents();
