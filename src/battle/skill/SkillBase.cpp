#include "src/battle/skill/SkillBase.h"

#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/HitStruct.h"
#include "src/core/GameLogic.h"
#include "src/tables/models/SkillModels.h"

void SkillBase::Install(EntityBase* entity, const SkillBattle* data, const SkillArgs& args) {
  if (entity == nullptr || data == nullptr || bInstalled) return;
  m_Entity = entity;
  m_Data = data;
  bInstalled = true;
  mAttributes.clear();
  for (const std::string& text : data->Attributes) {
    MapGoods::GoodData good = MapGoods::GetGoodData(text);
    if (!good.goodType.empty()) mAttributes.push_back(good);
  }
  UpdateAttributes(1);
  for (int32_t buff : data->Buffs) GameLogic::SendBuff(entity, buff, {});
  for (int32_t debuff : data->Debuffs) entity->AddDebuff(debuff);
  if (data->LearnEffectID != 0) entity->PlayEffect(data->LearnEffectID);
  OnInstall(args);
}

void SkillBase::Uninstall() {
  if (!bInstalled) return;
  bInstalled = false;
  EntityBase* entity = m_Entity;
  if (entity != nullptr && m_Data != nullptr) {
    UpdateAttributes(-1);
    for (int32_t debuff : m_Data->Debuffs) entity->RemoveDebuff(debuff);
    // Only buffs that do not stack leave by the command; a stacking one runs out by itself.
    for (int32_t buff : m_Data->Buffs) {
      BattleStruct::BuffStruct remove;
      remove.entity = entity;
      remove.buffId = buff;
      entity->ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, remove);
    }
  }
  OnUninstall();
}

void SkillBase::UpdateAttributes(int32_t symbol) {
  EntityBase* entity = m_Entity;
  if (entity == nullptr || entity->m_EntityData == nullptr) return;
  for (const MapGoods::GoodData& good : mAttributes) entity->m_EntityData->ExcuteAttributes(good.goodType, symbol * good.value);
}
