/*
 * Copies what a shot needs from its owner at fire time, then answers each hit with damage and
 * debuffs. The constructor either clears the payload or fills it from the owner, and works out the
 * attack last in both cases. Damage is derived anew on each request, so a ratio changed in flight
 * counts for later hits.
 */
#include "src/battle/weapon/BulletTransmit.h"

#include <cmath>

#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {

int32_t CharIdOf(const EntityBase* entity) {
  return entity != nullptr && entity->m_EntityData != nullptr ? entity->m_EntityData->CharID : 0;
}

}  // namespace

BulletTransmit::BulletTransmit(EntityBase* entity, int32_t bulletid, bool clear, bool crit, bool effect)
    : m_Entity(entity), mDebuffList(std::make_shared<std::vector<int32_t>>()) {
  weapondata = LocalModelManager::Instance().WeaponStatModel().GetBeanById(bulletid);
  mThunderRatio = 1.0f;
  attackratio = 1.0f;
  // With no owner the attack stays 0 and the debuff list stays the empty one made above, so later
  // calls still have a list to read.
  if (entity == nullptr) {
    attribute = std::make_unique<EntityAttributeBase>();
    return;
  }
  if (clear) {
    Clear();
  } else {
    attribute = std::make_unique<EntityAttributeBase>(CharIdOf(entity));
    if (entity->m_EntityData != nullptr) entity->m_EntityData->attribute.AttributeTo(*attribute);
    if (crit && entity->m_EntityData != nullptr) {
      CritRate = entity->m_EntityData->attribute.CritRate.Value;
      CritSuperRate = entity->m_EntityData->attribute.CritSuperRate.Value;
    }
    if (effect) {
      // The owner's shot numbers as they stand when the shot leaves; an owner without numbers passes
      // through nobody at the full ratio.
      if (const EntityData* numbers = entity->m_EntityData.get()) {
        mThroughEnemy = numbers->mThroughEnemy;
        mThroughRatio = numbers->mThroughRatio;
        mHitCreate2 = numbers->mHitCreate2;
        mHitCreate2Percent = numbers->mHitCreate2Percent;
        mHitSputter = numbers->mBulletSputter;
        trailType = numbers->ArrowTrailType;
        headType = numbers->ArrowHeadType;
      } else {
        mThroughRatio = 1.0f;
      }
      // Shared, so that a shot still in flight outlives its owner safely.
      if (std::shared_ptr<std::vector<int32_t>> live = entity->DebuffList) {
        mDebuffList = std::move(live);
        mSharedList = true;
      }
    }
  }
  if (entity->m_EntityData != nullptr && weapondata != nullptr) {
    // Reached by a cleared payload too; without a weapon row or entity data the attack stays 0.
    const float value = static_cast<float>(entity->m_EntityData->GetAttack(weapondata->Attack));
    attack = MathQor::CeilToInt(value);
  }
}

void BulletTransmit::Clear() {
  attribute = std::make_unique<EntityAttributeBase>(CharIdOf(Owner()));
  mThroughEnemy = 0;
  mHitCreate2 = 0;
  // A new list instead of emptying the current one, which may be the owner's live list.
  mDebuffList = std::make_shared<std::vector<int32_t>>();
  mSharedList = false;
  trailType = EElementType::eNone;
  headType = EElementType::eNone;
}

HitStruct BulletTransmit::GetAttackStruct() {
  m_AttackStruct.type = HitType::Normal;
  // For example, attack 15 at ratio 0.5 gives 7.5, rounded up to 8 and stored as -8.
  m_AttackStruct.before_hit = -int64_t{MathQor::CeilToInt(attackratio * static_cast<float>(attack))};  // widened: -INT32_MIN fits
  return m_AttackStruct;
}

void BulletTransmit::AddDebuffs(const std::vector<int32_t>& buffs) {
  // Only the first append copies; after it the flag is false and later ones go straight into the
  // private list. Until then, changes to the owner's list show up here as well.
  if (mSharedList) {
    mDebuffList = std::make_shared<std::vector<int32_t>>(*mDebuffList);
    mSharedList = false;
  }
  mDebuffList->insert(mDebuffList->end(), buffs.begin(), buffs.end());
}

const std::vector<int32_t>& BulletTransmit::DebuffList() const { return *mDebuffList; }

EntityBase* BulletTransmit::Owner() const { return static_cast<EntityBase*>(m_Entity.get()); }

void BulletTransmit::AddDebuffsToTarget(EntityBase* target) {
  // A copy: a buff's handler may change the owner's list while it is walked.
  const std::vector<int32_t> list = *mDebuffList;
  for (int32_t id : list) BattleLogic::SendBuff(target, Owner(), id, {mThunderRatio});
}
