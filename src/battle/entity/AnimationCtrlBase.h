// The action-state machine of a battle entity and its facade. Entity code never plays clips itself: it
// sends named events ("Run", "AttackPrev", "Hitted", "Dead" ...) to the machine, which decides from a
// fixed transition table whether the event may interrupt the current state, plays the new state's clip
// and, for timed states, runs a follow-up once the clip has played (fire the weapon, back to running or
// standing). The entity owns the facade (AnimatorBase, EntityBase::m_AniCtrl), the facade builds the
// machine (EntityBase::mAniCtrlBase). Waits run on scaled time: they stand still while paused.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/core/ActionBasic.h"

namespace engine {
class Animation;
class Material;
}  // namespace engine
class EntityBase;
class AnimatorBase;

class AnimationCtrlBase {
 public:
  static constexpr const char* Idle = "Idle";
  static constexpr const char* Run = "Run";
  static constexpr const char* Hitted = "Hitted";
  static constexpr const char* AttackPrev = "AttackPrev";
  static constexpr const char* AttackEnd = "AttackEnd";
  static constexpr const char* Dead = "Dead";
  static constexpr const char* Call = "Call";
  static constexpr const char* Skill = "Skill";
  static constexpr const char* Continuous = "Continuous";
  static constexpr const char* Dizzy = "Dizzy";
  static constexpr const char* SkillEnd = "SkillEnd";
  static constexpr const char* TouchMoveJoy = "TouchMoveJoy";
  // The smallest play speed a timed state waits with: a speed of 0 or below would never end the state.
  static constexpr float kMinWaitSpeed = 0.01f;
  // |s| of an attack-speed buff is held below 1: the factor 1 / (1 - s) has its pole at 1.
  static constexpr float kMaxWeaponSpeedTerm = 0.99f;

  // One animation state with its clip, speed factors and the events that may interrupt it.
  class AniClass {
   public:
    explicit AniClass(std::string n = {}) : name(n), value(std::move(n)) {}
    void UpdateSpeedIn(float s) { speed_in += s; UpdateSpeed(); }
    void UpdateSpeedOut(float s) { speed_out = s; UpdateSpeed(); }
    void UpdateSpeedWeapon(float s) { Speed_Weapon *= s; UpdateSpeed(); }
    void InitSpeedInit(float s) { speedinit = s; UpdateSpeed(); }
    void UpdateSpeed() { Speed = speedinit * speed_out * speed_in * Speed_Weapon; }
    float GetSpeed() const { return Speed; }
    void AddAction(const std::string& n) {
      if (!HaveEvent(n)) action_list.push_back(n);
    }
    bool HaveEvent(const std::string& n) const;

    float speedinit = 1.0f;
    std::string name;
    std::string value;  // the clip; empty disables the state
    bool revert = false;
    float speed_out = 1.0f;
    float Speed_Weapon = 1.0f;
    float speed_in = 1.0f;
    float Speed = 1.0f;
    std::vector<std::string> action_list;
    std::function<void(AniClass*)> eventCmd;
  };

  AnimationCtrlBase();
  AnimationCtrlBase(const AnimationCtrlBase&) = delete;
  AnimationCtrlBase& operator=(const AnimationCtrlBase&) = delete;
  virtual ~AnimationCtrlBase();

  void OnStart();
  // Binds the facade and the entity and reads the row's action speeds.
  void SetAnimatorBase(AnimatorBase* b);
  void SetAnimation(engine::Animation* a) { ani = a; }
  void SetHittedCallBack(std::function<void()> cb) { mActionHitted = std::move(cb); }
  void SendEvent(const std::string& eventName, bool force = false);
  void ChangeState(AniClass* state);
  bool IsCurrentState(const std::string& name) const { return CurrentState != nullptr && CurrentState->name == name; }
  const AniClass* GetCurrentState() const { return CurrentState; }
  const AniClass* GetPrevState() const { return PrevState; }
  AniClass* GetState(const std::string& name);
  void DizzyEnd() { UpdateTouch(); }
  void UpdateTouch();
  void StopAllActions();
  void PlayHittedAction(bool value);
  void SetDontPlayHittedAction() { bPlayHittedAction = false; }
  void ResetPrevState() { PrevState = GetState(Idle); }
  bool GetPlayHittedCallback() const { return bHittedCallback; }
  void SetAnimationValue(const std::string& name, const std::string& value);
  std::string GetAnimationValue(const std::string& name) const;
  void SetAnimationClear(const std::string& name);
  void SetAnimationRevert(const std::string& name, bool revert);
  bool GetAnimationRevert(const std::string& name) const;
  // Appends a wait of t seconds to that state's queue.
  void SetAnimationTime(const std::string& name, float t);
  // Clip length / speed; 1 when the state or the clip component is missing.
  float GetAnimationTime(const std::string& name) const;
  float GetAnimationSpeed(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void AddAction(const std::string& state, const std::vector<std::string>& names);
  void UpdateAnimationSpeed(const std::string& name, float s);
  void InitWeaponSpeed(float s);
  void UpdateWeaponSpeed(float s);
  void SetAllSpeed(float s);
  void UpdateSpeedOut(float s);
  void SetHeroPlayMakerColtrol(void* /*ctrl*/) {}
  void UpdateAttackPrevSpeed(float /*s*/) {}
  void DeInit();
  void Reborn() { ChangeState(GetState(Idle)); }
  // The weapon-speed factor of an attack-speed buff term s (s < 0 slows: 1 + s; s > 0: 1 / (1 - s)).
  static float WeaponSpeedFactor(float s);

  engine::Animation* ani = nullptr;
  AnimatorBase* mAniBase = nullptr;
  EntityBase* m_Entity = nullptr;

 protected:
  virtual void Event_AttackPrevI(AniClass*) {}
  virtual void Event_AttackEndI(AniClass*) {}
  virtual void Event_CallI(AniClass*) {}
  virtual void Event_SkillI(AniClass*) {}
  virtual void Event_ContinuousI(AniClass*) {}
  virtual void Event_SkillEndI(AniClass*) {}
  virtual void AttackInterrupt() {}
  virtual void Event_DizzyI(AniClass*) {}
  virtual void Event_DeadI(AniClass*) {}
  virtual void Event_IdleI(AniClass*) {}
  virtual void Event_RunI(AniClass*) {}
  virtual void Event_HittedZI(AniClass*) {}

  ActionBasic* Queue(const std::string& name);
  // The clip of the state with its speed applied (negated when reverse); nullptr without one.
  void ApplySpeed(AniClass* s);
  void Rewind(AniClass* s);
  void Play(AniClass* s);
  // Appends the wait of one clip play and then the completion step.
  void Wait(AniClass* s, std::function<void()> completion);
  float WaitSeconds(AniClass* s);

  std::map<std::string, AniClass> mAniStringList;
  std::map<std::string, bool> mAniBoolList;
  bool bPlayHittedAction = true;
  std::vector<std::string> mGlobalActList;
  std::function<void()> mActionHitted;
  AniClass* PrevState = nullptr;
  AniClass* CurrentState = nullptr;
  bool bHittedCallback = false;
  std::map<std::string, std::unique_ptr<ActionBasic>> mActionList;

 private:
  void Event_Idle(AniClass* s);
  void Event_Run(AniClass* s);
  void Event_Hitted(AniClass* s);
  void Event_AttackPrev(AniClass* s);
  void Event_AttackEnd(AniClass* s);
  void Event_Dead(AniClass* s);
  void Event_Call(AniClass* s);
  void Event_Skill(AniClass* s);
  void Event_Continuous(AniClass* s);
  void Event_Dizzy(AniClass* s);
  void Event_SkillEnd(AniClass* s);
  bool mSpeedReported = false;
};

// The machine every entity uses: wind-up fires the weapon, follow-through returns to running or
// standing, moving or a skill cuts an attack.
class AnimationCtrlHero : public AnimationCtrlBase {
 protected:
  void Event_AttackPrevI(AniClass* s) override;
  void Event_AttackEndI(AniClass* s) override;
  void Event_CallI(AniClass* s) override;
  void Event_SkillI(AniClass* s) override;
  void Event_ContinuousI(AniClass* s) override;
  void Event_SkillEndI(AniClass* s) override;
  void AttackInterrupt() override;
  void Event_DizzyI(AniClass* s) override;
  void Event_DeadI(AniClass* s) override;
  void Event_IdleI(AniClass* s) override;
  void Event_RunI(AniClass* s) override;
  void Event_HittedZI(AniClass* s) override;

 private:
  void AttackInterruptCheck();
  void OnAttackEnd();
};
class AnimationCtrlBoss : public AnimationCtrlHero {};
class AnimationCtrlMonster : public AnimationCtrlHero {};

// What entity, AI, skill, buff and weapon code calls; every operation but Init is neutral without a
// machine.
class AnimatorBase {
 public:
  virtual ~AnimatorBase() = default;
  virtual void Init(EntityBase* entity);
  void DeInit();
  void SendEvent(const std::string& name, bool force = false);
  void Reborn();
  float GetAnimationTime(const std::string& name) const;
  std::string GetAnimationValue(const std::string& name) const;
  std::string GetString(const std::string& name) const;
  void SetString(const std::string& name, const std::string& value);
  void ClearString(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetTouchMoveJoy(bool value) { SetBool(AnimationCtrlBase::TouchMoveJoy, value); }
  void DeadDown();
  AnimationCtrlBase* Machine() const;

  EntityBase* m_Entity = nullptr;
  engine::Animation* m_AnimationBase = nullptr;
};

// Scrolls a material's main texture by SpeedX and SpeedY texture widths per second.
class AnimationScrollTexture {
 public:
  void Step(engine::Material* material, float dt);
  float SpeedX = 0.25f;
  float SpeedY = 0.25f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
};
