// Components that give a scene object a limited life or a delayed switch, so that effect, sound and
// hit-area templates carry their own timing. Each counts down from the moment its object is switched on,
// so a pooled object starts a fresh countdown every time it is taken. Values left unset by a template
// keep the start values below.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "src/battle/present/SoundManager.h"

// Returns an effect to its pool after DespawnTime seconds of play (stands still while paused).
#define AutoDespawn_FIELDS(F) \
  F(float, DespawnTime, 2.0f)

class AutoDespawn : public engine::Behaviour {
 public:
  // Sets the time and the time left; a countdown that already ran out is not started again.
  void SetDespawnTime(float value) { DespawnTime = pDespawnTime = value; }
  // The start effects of bullets: DespawnTime through SetDespawnTime, so the time left starts full.
  static void ReadFieldsRestarting(AutoDespawn& a, const engine::FieldReader& f);

  PREFAB_FIELDS(AutoDespawn, AutoDespawn_FIELDS)
  float pDespawnTime = 0.0f;
  bool bStart = false;

 protected:
  void OnEnable() override;
  void Update() override;
};

// Hands a pooled sound object back after its clip has played, on unscaled time (sounds run out while
// paused): through callback with the object's name and its record, or by destroying it.
#define AutoDespawnSound_FIELDS(F) \
  F(float, DespawnTime, 1.0f)

class AutoDespawnSound : public engine::Behaviour {
 public:
  void SetDespawnTime(float time) {
    DespawnTime = pDespawnTime = time;
    bStart = true;
  }

  PREFAB_FIELDS(AutoDespawnSound, AutoDespawnSound_FIELDS)
  SoundManager::SoundData sounddata;
  std::function<void(const std::string&, const SoundManager::SoundData&)> callback;
  float pDespawnTime = 0.0f;
  bool bStart = false;

 protected:
  void OnEnable() override;
  void Update() override;
};

// Destroys its object after DestroyTime seconds of play.
class AutoDestroy : public engine::Behaviour {
 public:
  void SetDestroyTime(float time) {
    DestroyTime = pDestroyTime = time;
    bStart = true;
  }

  float DestroyTime = 1.0f;
  float pDestroyTime = 0.0f;
  bool bStart = false;

 protected:
  void OnEnable() override;
  void Update() override;
};

// Switches its object's sphere collider on when switched on and off after DisableTime seconds of play.
class AutoDisable : public engine::Behaviour {
 public:
  void ColliderEnable(bool enable);

  float DisableTime = 1.0f;
  float pDisableTime = 0.0f;
  bool bStart = false;
  engine::Behaviour* mSphere = nullptr;

 protected:
  void OnEnable() override;
  void Update() override;
};

// Switches its object's colliders to the opposite of bDelayEnable when switched on, and to bDelayEnable
// from the first frame at which DelayTime seconds of game time have passed.
class ColliderEnable : public engine::Behaviour {
 public:
  void SetColliderEnable(bool enable);

  float DelayTime = 0.0f;
  bool bDelayEnable = true;
  float mTime = 0.0f;
  float starttime = 0.0f;
  bool bExcute = false;
  engine::Behaviour* mBox = nullptr;
  engine::Behaviour* mSphere = nullptr;
  engine::Behaviour* mCapsule = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

// A speed curve over time in phases, each from one speed to another over its length. Nothing in the game
// makes one yet.
class KeySpeedAnimation {
 public:
  struct KeyInfo {
    float spdFrom = 0.0f;
    float spdTo = 0.0f;
    float time = 0.0f;  // seconds
  };
  using OnUpdate = std::function<void(int32_t phaseIndex, float speed, float deltaTime)>;

  KeySpeedAnimation(std::vector<KeyInfo> keyList_, OnUpdate onUpdate_)
      : keyList(std::move(keyList_)), onUpdate(std::move(onUpdate_)) {}
  // True once every phase is done. A frame that finishes a phase carries its remainder into the next
  // phase and reports no speed.
  bool Update(float deltaTime);
  void Reset();
  // The distance covered by the whole curve.
  float GetTotalLength() const;

  std::vector<KeyInfo> keyList;
  int32_t phaseIndex = 0;
  float timeCount = 0.0f;
  float speed = 0.0f;
  OnUpdate onUpdate;
};
