// Small components that give battle effects their behaviour: particles emitted from a body's shape, an
// expanding ground wave, a marker that never turns, and the ground base of the 3097 monster family
// whose texture follows the monster's colour.
#pragma once
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

class EntityBase;

// On "Effect/Battle/effect_strengh": a strengthened monster's aura emitted from its body's outline.
#define StrenghEffectCtrl_FIELDS(F) \
  F(engine::Ref<engine::ParticleSystem>, particle) /* set in the template */

class StrenghEffectCtrl : public engine::Behaviour {
 public:
  // Emits from the skinned renderer of the entity's Body anchor.
  void InitMesh(EntityBase* entity);

  PREFAB_FIELDS(StrenghEffectCtrl, StrenghEffectCtrl_FIELDS)
  engine::Ref<engine::BodyRenderer> mesh;
};

// A ground wave: the plane grows by speed units of scale a second of battle time and the object
// destroys itself after wavetime seconds.
#define WaveControl_FIELDS(F) \
  F(float, speed, 5.0f) \
  F(float, wavetime, 2.0f) /* seconds */

class WaveControl : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> child;  // "Plane"
  PREFAB_FIELDS(WaveControl, WaveControl_FIELDS)
  float currenttime = 0.0f;

 protected:
  void Start() override;
  void Update() override;
};

// A marker that keeps its world orientation whatever its parent does.
class TargetRedCtrl : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> child;  // "child"

 protected:
  void Awake() override;
  void LateUpdate() override;
};

// On "Effect/Monster/3097_base": the ground base under a 3097-family monster.
#define Entity3097BaseCtrl_FIELDS(F) \
  F(engine::Ref<engine::BodyRenderer>, mesh) /* set in the template */

class Entity3097BaseCtrl : public engine::Behaviour {
 public:
  // The texture "Game/ModelsTexture/{name}" on the base's material; nothing when missing.
  void SetTexture(const std::string& name);

  PREFAB_FIELDS(Entity3097BaseCtrl, Entity3097BaseCtrl_FIELDS)
};
