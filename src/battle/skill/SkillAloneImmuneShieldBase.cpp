/*
 * Turns an immune-shield count into one visible effect object and, in a second class, turns one
 * argument into an HP shield attribute. Each install stores the parsed amount in a field and gives
 * it to the entity data; the uninstall gives the same amount negated, so the field must not change
 * in between. The effect follows the counts raised through the entity's OnImmuneShield event.
 */
#include "src/battle/skill/SkillAloneImmuneShieldBase.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/GameLogic.h"

namespace {
constexpr const char* kShield = "Game/SkillPrefab/SkillAlone1038";
constexpr const char* kShieldValue = "AddShieldValue";
}  // namespace

void SkillAloneImmuneShieldBase::OnInstall() {
  SkillArgReader args = ArgsS();
  shieldcount = args.Long(0);
  // Subscribed before the charges are added, so a count raised during that call already reaches
  // the handler.
  Owned().Subscribe(m_Entity->OnImmuneShield, [this](int64_t value) { OnImmuneShieldCount(value); });
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->AddImmuneShieldCount(shieldcount);
}

void SkillAloneImmuneShieldBase::OnUninstall() {
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->AddImmuneShieldCount(-shieldcount);
  // The subscription goes with the frame's release, right after this; the own object goes now.
  OnImmuneShieldCount(0);
}

// Counts of 3, 2 and 1 in a row keep the one object built at the first; 0 then hands it back to
// the effect pool. When no effect can be fetched the field stays empty, so the next count of 1 or
// more tries again.
void SkillAloneImmuneShieldBase::OnImmuneShieldCount(int64_t value) {
  if (value >= 1 && !mShieldObj) {
    engine::GameObject* o = BattleLogic::EffectGet(kShield);
    if (o == nullptr) return;
    engine::Transform* anchor = m_Entity->m_Body != nullptr && m_Entity->m_Body->EffectMask
                                    ? m_Entity->m_Body->EffectMask.get()
                                    : m_Entity->transform();
    o->transform()->SetParent(anchor, false);
    o->transform()->SetLocalPosition(engine::Vector3::zero());
    o->transform()->SetLocalRotation(engine::Quaternion::identity());
    o->transform()->SetLocalScale(engine::Vector3::one());
    mShieldObj = o;
  } else if (value == 0 && mShieldObj) {
    BattleLogic::EffectCache(mShieldObj.get());
    mShieldObj = nullptr;
  }
}

void SkillAloneImmuneShieldBase::ResetImmuneShieldCount() {
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->ResetImmuneShieldCount();
}

void SkillAloneShieldValueBase::OnInstall() {
  SkillArgReader args = ArgsS();
  shieldvalue = args.Long(0);
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->ExcuteAttributes(kShieldValue, shieldvalue);
}

void SkillAloneShieldValueBase::OnUninstall() {
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->ExcuteAttributes(kShieldValue, -shieldvalue);
}

void SkillAloneShieldValueBase::ResetShieldHitValue() {
  if (m_Entity->m_EntityData) m_Entity->m_EntityData->ResetAttributeHpShield();
}
