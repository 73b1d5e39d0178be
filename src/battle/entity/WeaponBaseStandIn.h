// The weapon an entity fires, in the thin form the animation machine and the attack controller need
// until the weapons are built: the five attack-phase callbacks, the target, the attack and the attack
// stick's touch down and up, draw order and flying flag. Counts what it is told, for the arena tests.
#pragma once
#include <cstdint>
#include <functional>

class EntityBase;

class WeaponBase {
 public:
  virtual ~WeaponBase() = default;
  virtual void Init(EntityBase* entity, int32_t weaponID) {
    m_Entity = entity;
    WeaponID = weaponID;
  }
  virtual void Attack() { ++attacks; }
  virtual void AttackJoyTouchDown() { ++touchDowns; }
  virtual void AttackJoyTouchUp() { ++touchUps; }
  virtual void SetOrder(int32_t order) { sortingOrder = order; }
  virtual void SetFlying(bool fly) { flying = fly; }

  // Raised by the action-state machine: wind-up start, wind-up done (after the shot), follow-through
  // start, follow-through done (or the attack cut), the attack cut by running or a skill.
  std::function<void()> OnAttackStartStartAction;
  std::function<void()> OnAttackStartEndAction;
  std::function<void()> OnAttackEndStartAction;
  std::function<void()> OnAttackEndEndAction;
  std::function<void()> OnAttackInterruptAction;

  EntityBase* m_Entity = nullptr;
  EntityBase* Target = nullptr;
  int32_t WeaponID = 0;
  int32_t attacks = 0, touchDowns = 0, touchUps = 0;
  int32_t sortingOrder = 0;
  bool flying = false;
};

inline void RaiseWeaponHook(const std::function<void()>& hook) {
  if (hook) hook();
}
