// The attack payload of one bullet flight: what the owner's shot carries when it leaves (attack,
// attribute set, crit chances, pass-through, side bullets, splash, debuffs, element looks) and the
// factors that change while it flies. Made by whoever fires, right after the bullet's Init; every hit
// of the bullet reads it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/HitStruct.h"
#include "src/tables/EntityAttributeBase.h"

class EntityBase;
struct WeaponStat;

class BulletTransmit {
 public:
  // clear: a fresh attribute set and no pass-through, side bullets, debuffs or looks (crit and effect
  // are then ignored); crit: the owner's crit chances; effect: the owner's pass-through, side bullets,
  // splash, element looks and its live debuff list.
  BulletTransmit(EntityBase* entity, int32_t bulletid, bool clear, bool crit, bool effect);

  void Clear();
  void SetAttack(int64_t value) { attack = value; }
  int64_t GetAttack() const { return attack; }
  // Normal, with before_hit = -(attackratio x attack) rounded up; the other fields at their defaults.
  HitStruct GetAttackStruct();
  void AddAttackRatio(float value) { attackratio *= value; }
  void ArrowEjectAction(float value) { mThunderRatio *= value; }
  bool GetThroughEnemy() const { return mThroughEnemy > 0; }
  bool GetHitCreate2() const { return mHitCreate2 > 0; }
  bool GetHitSputter() const { return mHitSputter > 0; }
  // Appends to this payload's list. A payload sharing its owner's live list copies it first, so the
  // owner's own debuffs never grow through one shot.
  void AddDebuffs(const std::vector<int32_t>& buffs);
  const std::vector<int32_t>& DebuffList() const;
  // Sends every debuff, in list order, with the owner as source and mThunderRatio as its argument.
  void AddDebuffsToTarget(EntityBase* target);

  std::unique_ptr<EntityAttributeBase> attribute;
  // The shooter, held weakly: one freed before the hit sends its debuffs from no one.
  engine::Ref<engine::Behaviour> m_Entity;
  EntityBase* Owner() const;
  const WeaponStat* weapondata = nullptr;
  EElementType trailType = EElementType::eNone;
  EElementType headType = EElementType::eNone;
  int64_t attack = 0;
  float attackratio = 1.0f;
  float CritRate = 0.0f;
  float CritSuperRate = 0.0f;
  HitStruct m_AttackStruct;
  int32_t mThroughEnemy = 0;
  float mThroughRatio = 0.0f;
  int32_t mHitCreate2 = 0;
  float mHitCreate2Percent = 0.0f;
  int32_t mHitSputter = 0;
  float mThunderRatio = 1.0f;

 private:
  // The owner's live list (an effect payload) or this payload's own.
  std::shared_ptr<std::vector<int32_t>> mDebuffList;
  bool mSharedList = false;
};
