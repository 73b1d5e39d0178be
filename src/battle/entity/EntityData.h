// The battle numbers of one entity: its attribute set, current and maximum HP (signed 64-bit), the
// counters skills switch on and off, hit boost and the standing-still resist. Every HP change ends in
// ChangeHP. Owned by the entity root (EntityBase::m_EntityData), one per entity.
// Invariant: after every ChangeHP and maximum change, 0 <= CurrentHP <= MaxHP and MaxHP >= 1 once set.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "src/tables/EntityAttributeBase.h"

class EntityBase;

class EntityData {
 public:
  // The standing-still damage resist: the name of the attribute it applies and whether it is applied.
  struct StaticAddData {
    std::string goodType;
    int64_t value = 0;
    bool bAdded = false;
  };

  // Seconds of slow motion after a revive.
  static constexpr float mRebornAllTime = 1.5f;

  // The room's answers (neutral until the rooms are built): the monsters' extra maximum HP (0.5 = +50 %)
  // and whether the current challenge lets the hero heal.
  static inline std::function<float()> enemyHpMaxPercent = [] { return 0.0f; };
  static inline std::function<bool()> Challenge_RecoverHP = [] { return true; };

  ~EntityData();
  // Builds the numbers from the CharacterStat row (a missing row is reported; the empty set is used),
  // or, for the hero, from a copy of the given pre-battle set.
  void Init(EntityBase* entity, int32_t charID, const EntityAttributeBase* heroAttributes = nullptr);
  void DeInit();

  // Applies a signed change from source (may be null); returns the change actually counted.
  int64_t ChangeHP(EntityBase* source, int64_t HP);
  float GetHPPercent() const;
  void Reborn() { CurrentHP = MaxHP; }
  void UseDeadRecover() { --mDeadRecover; }
  // The attribute set's maximum-HP event, with the unscaled maximum from before the change.
  void OnHPUpdate(int64_t beforemaxhp);

  int64_t GetAttackBase(int32_t attack = 0);
  int64_t GetAttack(int32_t attack);
  int32_t GetBodyHit() const { return static_cast<int32_t>(attribute.BodyHit.Value); }
  float GetSpeed() const { return static_cast<float>(attribute.MoveSpeed.Value) / 100.0f; }
  float GetHP2HPAddPercent() const;

  // Attribute strings on a live entity; false for an unknown key.
  bool ExcuteAttributes(const std::string& name, int64_t value);

  void Modify_Invincible(bool add) { InvincibleCount += add ? 1 : -1; }
  bool GetInvincible() const { return InvincibleCount > 0; }
  void Modify_MissHP(bool add) { MissHP_Count += add ? 1 : -1; }
  bool GetMissHP() const { return MissHP_Count > 0; }
  void Modify_HP2Attack(float value) { mHP2AttackRatio += value; }
  void Modify_Hit2Boost(int32_t maxStack, int64_t hit2attackspeed, int64_t hit2movespeed);
  void Modify_HittedInterval(float value) { HittedInterval += value; }
  void AddSureMissCount(int32_t count) { SureMissCount += count; }
  bool IsDizzy() const { return DizzyCount > 0; }

  // One hit landed (isSelf false: a stack more) or taken by the hero (true: stacks cleared).
  void ExcuteHitBoost(bool isSelf);
  // Standing still applies the resist once; moving takes it back.
  void OnMoveEvent(bool move);

  int32_t CharID = 0;
  EntityBase* m_Entity = nullptr;
  int32_t mDeadRecover = 0;
  bool mUnDead = false;
  int64_t mHP2AttackSpeed = 0;
  int64_t mHit2BoostMaxStack = 0;
  int64_t mHit2BoostCurrentStack = 0;
  int64_t mHit2AttackSpeed = 0;  // percent per stack
  int64_t mHit2MoveSpeed = 0;    // percent per stack
  int64_t mHP2Miss = 0;
  int64_t MaxHP = 0;
  int64_t CurrentHP = 0;
  int32_t InvincibleCount = 0;
  int32_t MissHP_Count = 0;
  EntityAttributeBase attribute;
  float mHP2AttackRatio = 0;
  float HittedInterval = 0;  // seconds
  StaticAddData mStaticReduce;
  bool mStaticReduceMade = false;
  int32_t SureMissCount = 0;
  int32_t DizzyCount = 0;
  int32_t MaxLevel = 11;
  int32_t Level = 1;
  float mRebornStartTime = 0;  // unscaled seconds

 private:
  int64_t ScaledMaxHP() const;
  void StartRebornSlowMotion();
  void RebornUpdate(float delta);

  bool mRebornRunning = false;
  float mRebornEarlierScale = 1.0f;
};
