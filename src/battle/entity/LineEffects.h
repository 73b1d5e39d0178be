// Small presentation components on effect templates: beams stretched between two entities or points
// (the life-drain beam, the lightning and the frost beam, and the two-point holder Line), a one-shot
// render-sorting setter, a particle driver that keeps effects moving over the pause screen, and a
// decorative follower. The beams share one texture rule: the texture repeats every 3 world units and
// scrolls 8 texture widths a second.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/entity/EntityBase.h"

struct LineTexture {
  static constexpr float textureLengthScale = 3.0f;  // world units per texture repeat
  static constexpr float textureScrollSpeed = 8.0f;  // texture widths per second
  // Two points on the line, the texture stretched to the distance and scrolled by the frame time.
  static void Draw(engine::LineRenderer* line, engine::Vector3 start, engine::Vector3 end, float delta);
  // How many times the texture repeats along the line as drawn.
  static float Repeats(const engine::LineRenderer* line);
};

// The beam of the life-drain buff from its carrier to its target. It returns itself to the pool when
// either end is gone or dead, running mCacheEvent first; Cache stops it from outside without the event.
class LifeLineCtrl : public engine::Behaviour {
 public:
  // A pooled "Effect/Attributes/LifeLine" under the pool's parent, onCache set as its end event; none
  // when the pool gives no beam.
  static LifeLineCtrl* Take(std::function<void()> onCache);
  void UpdateEntity(EntityBase* source, EntityBase* target);
  void Cache();
  // Its holder lets it go: back to the pool without the end event (the holder already knows).
  void Stop();
  bool Running() const { return bStart; }

  engine::Ref<engine::Transform> mStartObj, mEndObj;
  engine::Ref<engine::LineRenderer> line;
  engine::Ref<EntityBase> m_Entity;  // the source
  engine::Ref<EntityBase> entity;    // the target
  std::function<void()> mCacheEvent;
  bool bStart = false;

 protected:
  void Awake() override { FindParts(); }
  void Update() override;

 private:
  void FindParts();
  void Step(float delta);
};

// Lightning from a start transform to an entity's effect anchor, redrawn each frame while both exist.
class LightingLineCtrl : public engine::Behaviour {
 public:
  void Init(engine::Transform* start, EntityBase* target);
  void UpdateLine(engine::Vector3 start, engine::Vector3 end);

  engine::Ref<engine::LineRenderer> child;
  engine::Ref<engine::Transform> endeffect;
  engine::Ref<engine::Transform> ball_child;
  engine::Ref<EntityBase> target;

 protected:
  void Awake() override;
  void Update() override;

 private:
  float delta_ = 0.0f;
};

// A frost beam between two world points, drawn when told.
class FireLineCtrl : public engine::Behaviour {
 public:
  void UpdateLine(engine::Vector3 start, engine::Vector3 end);

  engine::Ref<engine::LineRenderer> child;
  engine::Ref<engine::Transform> endeffect;

 protected:
  void Awake() override;
};

// Two points set on a template.
#define Line_FIELDS(F) \
  F(engine::Vector3, p0) \
  F(engine::Vector3, p1)

class Line : public engine::Behaviour {
 public:
  PREFAB_FIELDS(Line, Line_FIELDS)
};

// Sets the render sorting once when the object starts, then removes itself: every mesh renderer below
// it (inactive ones too) gets the layer and order with changechild, else only its own the layer.
#define MeshLayerHelper_FIELDS(F) \
  F(std::string, LayerName, "Hit") \
  F(int32_t, order, 0) \
  F(bool, changechild, false)

class MeshLayerHelper : public engine::Behaviour {
 public:
  PREFAB_FIELDS(MeshLayerHelper, MeshLayerHelper_FIELDS)

 protected:
  void Start() override;
};

// While the game is paused (time scale 0) advances its particle systems by real time, so an effect
// shown over the pause screen keeps moving; at any other time scale it does nothing.
#define RealTimeParticle_FIELDS(F) \
  F(bool, withChildren, true)

class RealTimeParticle : public engine::Behaviour {
 public:
  PREFAB_FIELDS(RealTimeParticle, RealTimeParticle_FIELDS)

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::ParticleSystem> _particle;
  std::vector<engine::Ref<engine::ParticleSystem>> _particles;
  int32_t _particles_count = 0;
  float _deltaTime = 0.0f;
  float _timeAtLastFrame = 0.0f;
};

// A decorative bird that flies toward its target, swaying sideways, and tells its animator which way
// it faces ("Facing": 1 flying down the screen, -1 up).
#define SeagullFollowController_FIELDS(F) \
  F(float, speed, 1.0f) \
  F(float, dampTime, 2.0f) \
  F(engine::Ref<engine::Transform>, targetTransform) \
  F(float, scatter, 0.0f) \
  F(float, scatterSpeed, 1.0f) \
  F(float, orthoCamScale, 1.0f) \
  F(bool, isUseOffset, false) \
  F(engine::Vector3, offset) \
  F(engine::Ref<engine::Animator>, animator)

class SeagullFollowController : public engine::Behaviour {
 public:
  PREFAB_FIELDS(SeagullFollowController, SeagullFollowController_FIELDS)
  std::string animFacingParam = "Facing";

 protected:
  void Awake() override;
  void Update() override;
};

// The prefab loader's names for these components.
void RegisterLineEffects();
