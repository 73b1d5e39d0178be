// What an entity takes from one hit: attacker bonuses, dodge, block and reduction, crits, kind
// modifiers, element resists, the head-shot roll, and the sure-miss, immune and HP shields in front of
// HP. Damage is negative throughout.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityStandIns.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/Updater.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"

namespace {

// The one name under which the shield from the attribute set is kept, apart from shields that
// skills add under names of their own.
constexpr const char* kAttributeShield = "Attribute";
constexpr const char* kShieldEffect = "Effect/Battle/Shield";
constexpr float kHittedSoundInterval = 0.2f;  // seconds
constexpr float kTrapHitInterval = 0.5f;      // seconds

// An entity already marked for destruction counts as absent, although its pointer can still be
// read.
bool Exists(const EntityBase* e) { return e != nullptr && e->gameObject() != nullptr && !e->gameObject()->destroyPending(); }

// The magnitude rounded up with the sign kept, saturated to 32 bits (the instant kill must not wrap).
int32_t CeilBigSaturated(float value) {
  // Converting NaN to an integer is undefined, so it is settled before the range checks.
  if (std::isnan(value)) return 0;
  // Rounds away from zero, so -10.2 becomes -11. The work is done in double because the largest
  // 32-bit integer has no exact float value, which would make the limit checks inexact.
  const double c = value > 0.0f ? std::ceil(static_cast<double>(value)) : -std::ceil(-static_cast<double>(value));
  if (c >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (c <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(c);
}

float Roll() { return GameLogic::Random(0.0f, 1.0f); }

}  // namespace

// Works out the hit without touching HP or shields and returns the filled-in copy. Attacker
// bonuses come first, then element resist, dodge, block, reductions, crits and the target's
// defence. A miss or block returns 0; any other hit returns -1 or lower.
HitStruct EntityData::GetHurt(HitStruct hs) {
  float a = static_cast<float>(hs.before_hit);
  // When the attacker is gone its bonuses, crits and the dodge roll drop out, but the hit still
  // lands and the target's own reductions still apply.
  EntityBase* source = Exists(hs.source) ? hs.source : nullptr;
  const EntityType targetType = m_Entity != nullptr ? m_Entity->m_Type : EntityType::Invalid;
  BulletBase* bullet = hs.bulletdata != nullptr ? hs.bulletdata->bullet : nullptr;
  if (hs.sourcetype == HitSourceType::eBullet && source != nullptr && source->m_EntityData != nullptr) {
    const EntityAttributeBase& s = source->m_EntityData->attribute;
    // Flat bonuses are subtracted because damage is negative. With -100, a modifier of 1,
    // HitToGround 20 and HitToGroundPercent 0.1 the hit becomes -120 and then -132.
    const float m = s.AttackModify.Value();
    // Percentages gather in k and are applied once at the end, so they also raise the flat bonuses
    // added further down.
    float k = 1.0f;
    if (m_Entity != nullptr && m_Entity->bFlyStone) {
      a -= m * static_cast<float>(s.HitToFly.Value);
      k = 1.0f + s.HitToFlyPercent.Value;
    } else {
      a -= m * static_cast<float>(s.HitToGround.Value);
      k = 1.0f + s.HitToGroundPercent.Value;
    }
    const int32_t range = m_Entity != nullptr && m_Entity->m_Data != nullptr ? m_Entity->m_Data->Attackrangetype : 0;
    if (range == 2) {
      a -= m * static_cast<float>(s.HitToFar.Value);
      k *= 1.0f + s.HitToFarPercent.Value;
    } else if (range == 1) {
      a -= m * static_cast<float>(s.HitToNear.Value);
      k *= 1.0f + s.HitToNearPercent.Value;
    }
    if (targetType == EntityType::Boss) {
      a -= m * static_cast<float>(s.HitToBoss.Value);
      k *= 1.0f + s.HitToBossPercent.Value;
    } else if (targetType == EntityType::Soldier) {
      a -= m * static_cast<float>(s.HitToSoldier.Value);
      k *= 1.0f + s.HitToSoldierPercent.Value;
    }
    // The last factor grows with each percent of HP the target has lost: at half HP and 0.01 per
    // percent it is 1 + 0.5 * 100 * 0.01 = 1.5.
    a = k * a * (1.0f + (1.0f - GetHPPercent()) * 100.0f * s.AttackModifyByTargetHPLost.Value);
  }
  if (hs.sourcetype == HitSourceType::eBullet && source != nullptr && bullet != nullptr) {
    // The bullet's direct damage already goes through the resist of the element its debuff
    // carries. The debuff itself is sent next, ahead of the dodge and block rolls, so it does not
    // depend on how they end.
    a = GetBuffBulletValue(source, hs.bulletdata, a);
    if (hs.bulletdata->weaponStat != nullptr && hs.bulletdata->weaponStat->DebuffID != 0)
      BattleLogic::SendBuff(m_Entity, source, hs.bulletdata->weaponStat->DebuffID, bullet->GetBuffArgs());
  }
  // Only bullets and body contact can be dodged, blocked or crit. Traps have their own reduction
  // below, and other kinds go straight to the final rounding.
  if (hs.sourcetype == HitSourceType::eBullet || hs.sourcetype == HitSourceType::eBody) {
    if (GetMiss(source)) {
      hs.real_hit = 0;
      hs.type = HitType::Miss;
      if (m_Entity != nullptr) m_Entity->OnMiss();
      return hs;
    }
    float r = 0.0f;
    if (hs.sourcetype == HitSourceType::eBody) {
      // The cap at -1 keeps a large flat reduction from turning the hit into a heal: -5 with 8
      // taken off would be +3 and becomes -1.
      a = std::min(a + static_cast<float>(attribute.BodyHittedCount.Value), -1.0f);
      r = attribute.BodyHitted.Value;
    } else {
      r = attribute.BulletDef.Value;
    }
    if (Roll() < attribute.BlockRate.Value) {
      hs.real_hit = 0;
      hs.type = HitType::Block;
      return hs;
    }
    a *= 1.0f - r;
    if (source != nullptr && source->m_EntityData != nullptr) {
      const EntityAttributeBase& s = source->m_EntityData->attribute;
      // A bullet with transmit data rolls the chances stored there, while the crit multipliers are
      // read from the attacker's set at the moment of the hit.
      const bool ownChances = hs.sourcetype == HitSourceType::eBullet && bullet != nullptr && bullet->Transmit() != nullptr;
      const float super = ownChances ? bullet->Transmit()->CritSuperRate : s.CritSuperRate.Value;
      // The super crit is rolled first and the normal crit only if it fails, so the two never
      // multiply together. Both report HitType::Crit.
      if (Roll() < super) {
        hs.type = HitType::Crit;
        a *= s.CritSuperValue.Value;
      } else {
        // The target's crit defence lowers only the normal crit: 0.3 against 0.1 leaves 0.2. A
        // result below zero simply never wins the roll.
        const float crit = (ownChances ? bullet->Transmit()->CritRate : s.CritRate.Value) - attribute.CritDefRate.Value;
        if (Roll() < crit) {
          hs.type = HitType::Crit;
          a *= s.CritValue.Value;
        }
      }
      if (source->m_Type == EntityType::Boss)
        a *= 1.0f - attribute.HitFromBoss.Value;
      else if (source->m_Type == EntityType::Soldier)
        a *= 1.0f - attribute.HitReduceFromSoldier.Value;
    }
    if (targetType == EntityType::Boss)
      a *= 1.0f + static_cast<float>(attribute.HitToBoss.Value);
    else if (targetType == EntityType::Soldier)
      a *= 1.0f + static_cast<float>(attribute.HitToSoldier.Value);
    if (source != nullptr && source->bFlyStone) a *= 1.0f - attribute.HitFromFly.Value;
    if (m_Entity != nullptr && m_Entity->IsSelf()) {
      const int64_t defence = attribute.DefenceValue.Value;
      // Defence has diminishing returns: 100 against a standard defence of 200 gives 100 / (300 +
      // 100) = 0.25, so -100 becomes -75. For a defence of zero or more the share stays below 1.
      // Only the hero gets this step.
      const float d = static_cast<float>(defence) /
                      (static_cast<float>(defence + GameConfig::MapGood().GetStandardDefence()) + 100.0f);
      a *= 1.0f - d;
    }
    a *= 1.0f - attribute.Damage_Resistance.Value;
  } else if (hs.sourcetype == HitSourceType::eTrap) {
    // Same cap as for body hits, set before the percentage so that the multiplication works on
    // real damage.
    a = std::min(a + static_cast<float>(attribute.TrapDefCount.Value), -1.0f);
    a *= 1.0f - attribute.TrapDef.Value;
  }
  // Each hit that gets this far costs at least 1 HP, even when the reductions bring it to zero or
  // above it. Fractions count against the target: -99.2 becomes -100.
  hs.real_hit = std::min<int64_t>(CeilBigSaturated(a), -1);
  return hs;
}

// The attacker's hit rate minus the target's dodge is the chance to land: 1.0 against 0.2 gives
// 80%. The lower bound of 0.05 means no amount of dodge avoids everything. Without an attacker
// there is no miss.
bool EntityData::GetMiss(EntityBase* source) {
  if (source == nullptr || source->m_EntityData == nullptr) return false;
  const float p = std::clamp(source->m_EntityData->attribute.HitRate.Value - attribute.MissRate.Value, 0.05f, 1.0f);
  return Roll() >= p;
}

// The flat resist moves the negative value toward zero before the percentage applies: -50 with 10
// flat and 25% gives -40 and then -30. Names other than these two pass unchanged.
float EntityData::GetBuffValueInternal(EntityBase*, const std::string& name, float value) {
  if (name == "Att_Fire")
    return (static_cast<float>(attribute.Att_Fire_Resist.Value) + value) * (1.0f - attribute.Att_Fire_ResistPercent.Value);
  if (name == "Att_Poison")
    return (static_cast<float>(attribute.Att_Poison_Resist.Value) + value) *
           (1.0f - attribute.Att_Poison_ResistPercent.Value);
  return value;
}

// A bullet without a weapon row, without a debuff or with an unknown debuff id keeps its damage as
// it is.
float EntityData::GetBuffBulletValue(EntityBase* source, const HitBulletStruct* bulletdata, float value) {
  if (bulletdata == nullptr || bulletdata->weaponStat == nullptr || bulletdata->weaponStat->DebuffID == 0) return value;
  const BuffAlone* buff = LocalModelManager::Instance().BuffAloneModel().GetBeanById(bulletdata->weaponStat->DebuffID);
  return buff != nullptr ? GetBuffValueInternal(source, buff->Attribute, value) : value;
}

void EntityData::ExcuteBuffs(EntityBase* source, int32_t buffid, const std::string& name, float value) {
  // The tick is rounded away from zero before the resist and cut toward zero after it: -10.2
  // becomes -11, a 25% resist makes it -8.25, and -8 is sent.
  const float v = GetBuffValueInternal(source, name, static_cast<float>(CeilBigSaturated(value)));
  // Clamped before the cast, since converting an out-of-range value to int32_t is undefined.
  const int32_t amount = static_cast<int32_t>(std::clamp<double>(std::trunc(static_cast<double>(v)),
                                                                 std::numeric_limits<int32_t>::min(),
                                                                 std::numeric_limits<int32_t>::max()));
  BattleLogic::SendHit_Buff(m_Entity, source, amount, BattleLogic::GetElement(name), buffid);
}

bool EntityData::GetHeadShot() {
  EntityHero* hero = BattleLogic::Self();
  if (m_Entity == nullptr || m_Entity->m_Type != EntityType::Soldier || hero == nullptr || hero->m_EntityData == nullptr)
    return false;
  // The result is kept so that repeated hits do not each get a new chance. It uses the hero's
  // HeadShot value at the first call, and later gains do not change it. A call made without a hero
  // returns earlier and does not use up the roll.
  if (!bInitHeadShot) {
    bInitHeadShot = true;
    bHeadShot = Roll() < hero->m_EntityData->attribute.HeadShot.Value;
  }
  return bHeadShot;
}

// Asking spends a charge when it returns true, so call it once per hit and not as a plain test.
bool EntityData::GetCanSureMiss() {
  if (SureMissCount < 1) return false;
  --SureMissCount;
  return true;
}

// Changes the full count and the charges left by the same amount, so a newly gained shield is
// usable at once, without a reset.
void EntityData::AddImmuneShieldCount(int64_t count) {
  ImmuneShieldCount += count;
  ImmuneShieldCurrentCount += count;
  UpdateImmuneShieldCount();
}

void EntityData::ResetImmuneShieldCount() {
  ImmuneShieldCurrentCount = ImmuneShieldCount;
  UpdateImmuneShieldCount();
}

// A true answer uses up one charge and tells the entity the new number; the full count stays, so
// ResetImmuneShieldCount can refill it.
bool EntityData::GetCanImmuneHit() {
  if (ImmuneShieldCurrentCount < 1) return false;
  --ImmuneShieldCurrentCount;
  UpdateImmuneShieldCount();
  return true;
}

void EntityData::UpdateImmuneShieldCount() {
  if (m_Entity != nullptr) m_Entity->OnImmuneShield(ImmuneShieldCurrentCount);
}

int64_t EntityData::HpShieldValue() const {
  int64_t sum = 0;
  for (const auto& [name, value] : HpShieldList) sum += value;
  return sum;
}

int64_t EntityData::GetHpShieldValue(const std::string& name) const {
  auto it = HpShieldList.find(name);
  return it == HpShieldList.end() ? 0 : it->second;
}

namespace {
void AddShieldName(std::map<std::string, int64_t>& list, std::vector<std::string>& order, const std::string& name) {
  // emplace reports true only for a new name, so each name is in the order once and a refreshed
  // shield keeps its original age.
  if (list.emplace(name, 0).second) order.push_back(name);
}
// Map and order must change together: GetHpShieldHitted walks the order and would create an erased
// name anew through operator[].
void RemoveShield(std::map<std::string, int64_t>& list, std::vector<std::string>& order, const std::string& name) {
  list.erase(name);
  order.erase(std::remove(order.begin(), order.end(), name), order.end());
}
}  // namespace

void EntityData::UpdateHpShieldValue(int64_t value, const std::string& name) {
  AddShieldName(HpShieldList, HpShieldOrder, name);
  HpShieldList[name] += value;
  // A shield that drops below 1 is removed whole: 30 with -40 applied leaves no entry and no debt
  // for the next gain. OnHpShieldBreak is not raised here, only when damage breaks a shield.
  if (HpShieldList[name] < 1) RemoveShield(HpShieldList, HpShieldOrder, name);
  UpdateHpShieldView();
}

void EntityData::SetHpShieldValue(int64_t value, const std::string& name) {
  AddShieldName(HpShieldList, HpShieldOrder, name);
  HpShieldList[name] = value;
  if (value == 0) RemoveShield(HpShieldList, HpShieldOrder, name);
  UpdateHpShieldView();
}

// Only moves the number: the entry stays even at zero, and the view is not refreshed here.
void EntityData::UpdateAttributeHpShieldValue(int64_t value) {
  AddShieldName(HpShieldList, HpShieldOrder, kAttributeShield);
  HpShieldList[kAttributeShield] += value;
}

// Sets the shield back to the attribute's full value, whatever damage it took before, and
// refreshes the view.
void EntityData::ResetAttributeHpShield() {
  AddShieldName(HpShieldList, HpShieldOrder, kAttributeShield);
  HpShieldList[kAttributeShield] = attribute.Shield.Value;
  UpdateHpShieldView();
}

// Spends shields from newest to oldest. With an older one of 30 and a newer one of 20, a hit of
// -40 breaks the newer, leaves the older at 10 and writes back 0; a hit of -60 breaks both and
// writes back -10.
void EntityData::GetHpShieldHitted(int64_t& value) {
  // The smallest 64-bit value has no positive counterpart, so negating it would overflow.
  int64_t remaining = value == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -value;
  // Counting down suits the removals: erasing entry i does not move the entries below it.
  for (size_t i = HpShieldOrder.size(); i-- > 0 && remaining > 0;) {
    // A copy is needed, because RemoveShield erases the string in the order before OnHpShieldBreak
    // receives the name.
    const std::string name = HpShieldOrder[i];
    int64_t& shield = HpShieldList[name];
    // Strictly less: damage equal to the shield breaks it and leaves nothing over.
    if (remaining < shield) {
      shield -= remaining;
      remaining = 0;
      break;
    }
    remaining -= shield;
    shield = 0;
    // Ends the life of the shield reference taken above, so it must not be used after this call.
    RemoveShield(HpShieldList, HpShieldOrder, name);
    if (m_Entity != nullptr) m_Entity->OnHpShieldBreak(name);
  }
  UpdateHpShieldView();
  value = -remaining;
}

void EntityData::UpdateHpShieldView() {
  if (m_Entity != nullptr && m_Entity->m_HPSlider != nullptr) m_Entity->m_HPSlider->UpdateHP();
  UpdateHpShieldEffect();
}

// Keeps one effect object for all shields together: it is fetched when the sum turns positive and
// handed back when the sum is gone. If the fetch gives null, the next refresh tries again.
void EntityData::UpdateHpShieldEffect() {
  const int64_t sum = HpShieldValue();
  if (sum > 0 && !mShieldObj && m_Entity != nullptr) {
    if (engine::GameObject* o = BattleLogic::EffectGet(kShieldEffect)) {
      engine::Transform* anchor = m_Entity->m_Body != nullptr && m_Entity->m_Body->EffectMask ? m_Entity->m_Body->EffectMask.get() : m_Entity->transform();
      GameTools::SetParentNormal(o->transform(), anchor);
      mShieldObj = o;
    }
  } else if (sum <= 0 && mShieldObj) {
    // The object is handed back while the reference still points to it; clearing the reference
    // afterwards lets a later shield fetch a new one.
    BattleLogic::EffectCache(mShieldObj.get());
    mShieldObj = nullptr;
  }
}

// A refused call does not move the stored time, so steady hits still sound: hits at 1.0, 1.1 and
// 1.25 seconds play at 1.0 and 1.25. The very low starting time lets the first hit through.
bool EntityData::GetPlayHittedSound() {
  const float now = Updater::AliveTime();
  if (now - hittedSoundTime <= kHittedSoundInterval) return false;
  hittedSoundTime = now;
  return true;
}

// One timer serves all traps that touch this entity: after a hit at 2.0 seconds, one at 2.4 is
// refused whichever trap it comes from, and one at 2.6 counts.
bool EntityData::GetCanTrapHit() {
  const float now = Updater::AliveTime();
  if (now - mTrapHitTime <= kTrapHitInterval) return false;
  mTrapHitTime = now;
  return true;
}
