// The attack controller of every entity that fights, owned by the entity (EntityBase::m_AttackCtrl):
// it owns the facing (the wanted angle and the body's current angle, which turns toward it at the
// entity's rotate speed per second) and starts and releases attacks. For the player's hero it also
// attacks on its own: whenever the hero stands still it keeps or picks a target in view, turns toward
// it and starts the weapon's attack cycle, and shows the target markers on that enemy.
#pragma once
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/JoyData.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine
class EntityBase;
class EntityHero;
class AttackCtrl_Bomberman;  // the bomb timer

class AttackControl {
 public:
  AttackControl() = default;
  AttackControl(const AttackControl&) : AttackControl() {}  // a cloned entity starts unbound
  AttackControl& operator=(const AttackControl&) = delete;
  virtual ~AttackControl();

  void Init(EntityBase* entity);
  void Start();
  // Only for the player's hero and only once: the attack stick's three events.
  void RegisterJoyEvent();
  void RemoveJoyEvent();
  void DeInit();

  // Attack start (attack stick, automatic attack, AI attack actions), only for "AttackJoy".
  void OnMoveStart(const JoyData& data);
  void OnMoving(const JoyData& /*data*/) {}
  void OnMoveEnd(const JoyData& data);
  void OnMoveEnd() { OnMoveEnd(m_JoyData); }
  bool GetAttacking() const;
  bool GetUsingSkill() const;
  void RotateHero(float angle);
  void RotateHero(EntityBase* target);
  void RotateUpdate(EntityBase* target);
  bool RotateOver();
  void SetRotate(float angle);
  // The per-frame turn over dt seconds; for the player's hero then the automatic attack.
  void UpdateProgress(float dt);
  void UpdateProgress();
  // The movement controller: a walk ended.
  void MoveEndCallBack();

  float AliveTime() const { return pAliveTime; }
  bool CanRotate() const { return bCanRotateP; }
  bool CanAttack() const { return bAttackable; }
  void SetCanRotate(bool value) { bCanRotateP = value; }
  void SetCanAttack(bool value) { bAttackable = value; }
  float GetCurrentAngle() const { return updateangley; }
  float GetHeroRotate() const { return RotateAngle; }

  // The hero's automatic attack and target choice.
  void AutoAttackUpdate();
  void FindTarget();
  void ReSearchTarget();
  void SetCurrentTarget();
  void MissTargetImage();
  void CheckCurrentTarget();
  void CreateTarget();
  void OnGotoNextRoom();
  engine::GameObject* TargetImage();
  engine::GameObject* TargetRed();
  engine::Animation* TargetAni();
  // Whether the markers are up (the world marker's object is active).
  bool TargetShown() const;

  EntityBase* m_EntityHero = nullptr;
  EntityHero* m_EntitySelf = nullptr;
  JoyData m_JoyData;
  float pAliveTime = 0.0f;
  engine::Ref<engine::GameObject> child;
  float RotateAngle = 270.0f;
  engine::Vector3 Direction{0.0f, 0.0f, -1.0f};
  float updateangley = 0.0f;
  bool bRegister = false;
  bool bCanRotateP = true;
  bool bAttackable = true;
  std::function<bool()> OnRotateOverEvent;
  // Whether the hero may attack now (the running challenge's rule); true without a challenge.
  static bool Challenge_AttackEnable();
  // The bomb timer of the bomb-laying rule (made at Start while the challenge has it)
  struct BombermanDelete {
    void operator()(AttackCtrl_Bomberman* timer) const;
  };
  std::unique_ptr<AttackCtrl_Bomberman, BombermanDelete> mBomberman;

  // The player's hero.
  // The previous target, held weakly (EntityBase is a behaviour).
  engine::Ref<engine::Behaviour> m_LastTarget;
  float attackinterval = 0.0f;  // seconds after a finished turn before the next attack
  float attackEndTime = -1.0f;  // battle time of the last finished turn
  engine::Ref<engine::GameObject> m_TargetImageP;
  engine::Ref<engine::GameObject> m_TargetRedP;
  engine::Animation* _TargetAni = nullptr;
  bool showTarget = true;

 protected:
  virtual void OnStart();
  virtual void OnDestroys();

 private:
  bool IsPlayerHero() const;
  bool CanHitTarget(EntityBase* target) const;
  void ApplyModelRotation();

  // What the last turn set on the model left there: the model, the turn asked for, its local rotation
  // and the angles it reports. While the model still holds all of it, the same turn is not set again.
  const engine::Transform* turnedModel_ = nullptr;
  engine::Vector3 turnAsked_;
  float turnHeld_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  engine::Vector3 turnReported_;
  // The last angle RotateHero was given and what it set: a walker is often told the same heading
  // twice a frame (by its steering, then by the move), and while both fields still hold what that
  // left, the same angle changes nothing.
  float headingAsked_ = 0.0f;
  float headingAngle_ = 0.0f;
  engine::Vector3 headingDirection_;
  bool headingKnown_ = false;
  engine::Event<const JoyData&>::Token tokenStart_ = 0, tokenMoving_ = 0, tokenEnd_ = 0;
};
