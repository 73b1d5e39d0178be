// The root component of a battle entity and the hero's kind, in the thin form the app core needs until
// the battle entities are built: the entity's own clock, whether it is the hero, and its movement and
// attack controllers.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/HitStruct.h"

class MoveControl;
class AttackControl;

// Attach and detach the hero's controllers on the joystick's events; end the current move.
class MoveControl {
 public:
  void RegisterJoyEvent() { registered = true; }
  void RemoveJoyEvent() { registered = false; }
  void OnMoveEnd() { moving = false; }
  bool registered = false;
  bool moving = false;  // a move of the joystick is under way
};

class AttackControl {
 public:
  void RegisterJoyEvent() { registered = true; }
  void RemoveJoyEvent() { registered = false; }
  void OnMoveEnd() { moving = false; }
  bool registered = false;
  bool moving = false;  // a move of the joystick is under way
};

class EntityBase : public engine::Behaviour {
 public:
  virtual bool IsSelf() const { return false; }
  // The CharacterStat TypeID (31 is a pet).
  virtual int32_t GetEntityType() const { return m_Type; }
  virtual bool GetIsDead() const { return m_EntityData != nullptr && m_EntityData->CurrentHP <= 0; }

  // What the battle numbers tell the entity; neutral until the entity's presentation is built.
  virtual void OnWillDead() {}
  // The kill is credited to the killer (its kill events, the challenge's count); neutral for now.
  virtual void OnDeadCommands(EntityBase* /*killer*/) {}
  virtual void OnChangeHPAction(int64_t /*current*/, int64_t /*max*/, float /*fraction*/, int64_t /*counted*/,
                                int64_t /*overflow*/) {}
  virtual void OnFullHP() {}
  virtual void OnMaxHpUpdate(int64_t /*before*/, int64_t /*max*/) {}
  virtual void PlayEffect(int32_t /*fxId*/) {}
  virtual void PlaySound(int32_t /*soundId*/) {}
  // A command and its payload for the entity's controllers, in the order they were added; neutral
  // until the controllers are built.
  virtual void ExcuteCommend(EBattleAction /*action*/, const HitStruct& /*hs*/) {}
  virtual void ExcuteCommend(EBattleAction /*action*/, const BattleStruct::BuffStruct& /*buff*/) {}
  virtual void ExcuteCommend(EBattleAction /*action*/, const BattleStruct::DeadStruct& /*dead*/) {}
  // The Sound id this entity plays when hit (its CharacterStat HittedEffectID), 0 without a row.
  int32_t HittedEffectID() const;

  int32_t m_Type = 0;
  std::unique_ptr<EntityData> m_EntityData;

  // Seconds; grows by the scaled frame time in the entity's own steps, except while it is stunned.
  float AliveTime = 0.0f;
  MoveControl m_MoveCtrl;
  AttackControl m_AttackCtrl;
};

class EntityHero : public EntityBase {
 public:
  bool IsSelf() const override { return true; }
};

// The hero's attribute set built from hero stats and equipment.
class SelfAttributeData {
 public:
  void Init() { initialised = true; }
  bool initialised = false;
};
