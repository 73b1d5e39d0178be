/*
 * Turns the skill's argument texts into the recipe for a part body and files a call on the owner
 * that carries it out at a death. Install reads the arguments through Excute and then registers
 * the call; DeadAction later creates the body and applies the collected attributes. Uninstall
 * finds the call again by the skill pointer inside it.
 */
#include "src/battle/skill/SkillAlonePartBase.h"

#include "src/battle/entity/EntityBase.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/core/WeightRandomDataBase.h"
#include "src/save/LocalSave.h"
#include "src/tables/models/SkillModels.h"

// The call filed on the owner; it names its skill so that exactly this one comes off again.
struct SkillAlonePartBase::DeadCall {
  SkillAlonePartBase* skill;
  void operator()(EntityBase* dead) const { skill->DeadAction(dead); }
};

void SkillAlonePartBase::Excute(const std::string& str) {
  MapGoods::GoodData good = MapGoods::GetGoodData(str);
  if (good.goodType.empty()) return;
  if (good.goodType == String_CallID) {
    int32_t heroId = 0;
    if (LocalSave* save = LocalSave::InstanceIfExists()) heroId = save->GetHeroID();
    // With isHero set, the id written in the argument is ignored and computed from the hero
    // instead; without a save the hero id is 0, and so is partid.
    partid = isHero ? heroId * SkillSettings::Int("heroPartIdStep") : static_cast<int32_t>(good.value);
  } else if (good.goodType == String_Time) {
    // Milliseconds become seconds: 2500 gives 2.5.
    time = static_cast<float>(good.value) / 1000.0f;
  } else if (good.goodType == String_Weight) {
    weight = static_cast<int32_t>(good.value);
  } else {
    mAttrs.push_back(good);
  }
}

void SkillAlonePartBase::OnInstall() {
  if (m_SkillData() != nullptr)
    for (const std::string& arg : m_SkillData()->Args) Excute(arg);
  if (m_Entity->m_EntityData == nullptr) return;
  // partid and weight go into the call here, so the arguments have to be read first; time and
  // mAttrs are looked up at the death itself.
  m_Entity->m_EntityData->AddDeadCall(DeadCallData(partid, DeadCall{this}, weight));
  mRegistered = true;
}

void SkillAlonePartBase::OnUninstall() {
  if (!mRegistered || m_Entity->m_EntityData == nullptr) return;
  mRegistered = false;
  m_Entity->m_EntityData->RemoveDeadCall([this](const DeadCallData& data) {
    // target answers null for a callable of another type, so calls filed by other code stay.
    const DeadCall* call = data.OnDead.target<DeadCall>();
    return call != nullptr && call->skill == this;
  });
}

void SkillAlonePartBase::DeadAction(EntityBase* entity) {
  if (entity == nullptr || !Installed()) return;
  EntityBase* body = m_Entity->CreatePartBody(partid, entity->position(), time);
  if (body == nullptr) return;
  body->SetEntityType(EntityType::PartBody);
  OnDeadAction(entity, body);
  if (body->m_EntityData)
    for (const MapGoods::GoodData& good : mAttrs) body->m_EntityData->ExcuteAttributes(good.goodType, good.value);
}
