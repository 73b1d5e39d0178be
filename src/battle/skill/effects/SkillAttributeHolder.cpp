/*
 * Puts one attribute record on the owner's data and takes it off by executing the same text with
 * the negated value, while a flag makes the two calls alternate.
 */
#include "src/battle/skill/effects/SkillAttributeHolder.h"

#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"

bool SkillAttributeHolder::Apply() {
  if (mApplied || mOwner == nullptr || mOwner->m_EntityData == nullptr || mData.goodType.empty()) return false;
  mApplied = true;
  mOwner->m_EntityData->ExcuteAttributes(mData.goodType, mData.value);
  return true;
}

bool SkillAttributeHolder::TakeOff() {
  if (!mApplied) return false;
  mApplied = false;
  if (mOwner != nullptr && mOwner->m_EntityData != nullptr)
    mOwner->m_EntityData->ExcuteAttributes(mData.goodType, -mData.value);
  return true;
}
