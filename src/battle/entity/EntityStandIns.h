// Thin stand-ins of the classes the entity root calls that other issues build: the action-state
// machine and its front, the HP bar, the body mask, the hit-reaction component and its data, the
// level-progress animator. Each keeps its real name and only the operations the root calls, doing
// the neutral thing; the issue that builds the real class replaces its part of this file.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/skill/BuffCtrl.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/WeaponBase.h"

namespace engine {
class Transform;
}
class EntityBase;
class BulletBase;

// The action-state machine: the speed factor of each animation state (1 + the changes).
class AnimationCtrlBase {
 public:
  void UpdateAnimationSpeed(const std::string& state, float delta) { speedFactors[state] += delta; }
  void UpdateWeaponSpeed(float delta) { weaponSpeed += delta; }
  float GetSpeedFactor(const std::string& state) const {
    auto it = speedFactors.find(state);
    return 1.0f + (it == speedFactors.end() ? 0.0f : it->second);
  }
  std::map<std::string, float> speedFactors;  // changes from 1
  float weaponSpeed = 0.0f;                    // change from 1
};

// The entity's animation front: events to the machine, clip times, the death fall. Without a machine
// every clip lasts 1 s.
class AnimatorBase {
 public:
  virtual ~AnimatorBase() = default;
  virtual void Init(EntityBase* entity) { m_Entity = entity; }
  void DeInit() { m_Entity = nullptr; }
  void SendEvent(const std::string& name) {}
  void DeadDown() {}
  float GetAnimationTime(const std::string& name) const { return 1.0f; }
  EntityBase* m_Entity = nullptr;
};

// The HP bar over an entity.
class HpSlider : public engine::Behaviour {
 public:
  void Init(EntityBase* entity) { m_Entity = entity; }
  void DeInit() { m_Entity = nullptr; }
  void ShowHP(bool show) { gameObject()->SetActive(show); }
  void ShowMP(bool show) {}
  void UpdateHP() {}
  EntityBase* m_Entity = nullptr;
};

// The model's body: anchors, visibility and the hit flash.
class BodyMask : public engine::Behaviour {
 public:
  void SetEntity(EntityBase* entity) { m_Entity = entity; }
  void DeInit() {}
  void DeadDown() {}
  void CacheEffect() {}
  void Hitted(engine::Vector3 direction, HitType hittype) {}
  // The death anchor and the effect anchor; the body's own object until the body names them.
  engine::Transform* DeadNode() const;
  engine::Transform* EffectMask() const;
  bool bVisible = true;
  EntityBase* m_Entity = nullptr;
};

// The template's hit-reaction component.
class HitEdit : public engine::Behaviour {
 public:
  void Init(EntityBase* entity) { m_Entity = entity; }
  void DeInit() { m_Entity = nullptr; }
  EntityBase* m_Entity = nullptr;
};

// The reaction data of one hit: whether it lands, its strength and knock-back.
enum class EHittedType : int32_t { eInvincible = 0, eNormal = 1, eDefence = 2 };
struct HittedData {
  EHittedType type = EHittedType::eNormal;
  float hitratio = 1.0f;
  float backtatio = 1.0f;
  BulletBase* bullet = nullptr;
  HitType hittype = HitType::Normal;
  float angle = 0.0f;  // degrees, the bullet's yaw
  bool GetCanHitted() const { return type != EHittedType::eInvincible; }
  bool GetPlayHitted() const { return type != EHittedType::eDefence; }
};

// The level-progress animator of the battle screen: counts level-ups against the experience each level
// needs, carrying the remainder over.
class ProgressAniManager {
 public:
  void Init(int32_t level, float value, const std::map<int32_t, float>& levelToExp) {
    currentlevel = level;
    currentvalue = value;
    explist = levelToExp;
  }
  void Play(float gain) {
    currentvalue += gain;
    for (auto it = explist.find(currentlevel); it != explist.end() && it->second > 0 && currentvalue >= it->second;
         it = explist.find(currentlevel)) {
      currentvalue -= it->second;
      ++currentlevel;
    }
  }
  void Deinit() {}
  int32_t currentlevel = 1;
  float currentvalue = 0.0f;
  std::map<int32_t, float> explist;
};
