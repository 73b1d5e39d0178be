/*
 * Gives the contents of a skill row to an entity and takes them back from what was recorded on the
 * way in. Install keeps three records: the parsed attributes, the effect objects and the serials
 * of stacking buffs. Uninstall works from these and from the row's own debuff and buff lists, so
 * the row must stay alive and unchanged while the skill is installed. bInstalled guards both ends,
 * which makes a repeated call do nothing.
 */
#include "src/battle/skill/SkillBase.h"

#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/skill/BuffCtrl.h"
#include "src/battle/skill/SkillAloneBase.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/SkillModels.h"

namespace {

// Null when the entity carries no BuffCtrl; otherwise the first one in controller order.
BuffCtrl* BuffsOf(EntityBase* e) {
  for (size_t i = 0; i < e->ControllerCount(); ++i)
    if (auto* ctrl = dynamic_cast<BuffCtrl*>(e->GetController(i))) return ctrl;
  return nullptr;
}

}  // namespace

// Defaulted here because unique_ptr needs the full SkillAloneBase to delete it, and the header
// only forward-declares that class.
SkillBase::SkillBase() = default;
SkillBase::~SkillBase() = default;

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
  InstallEffects(args);
  SendBuffs();
  for (int32_t debuff : data->Debuffs) entity->AddDebuff(debuff);
  if (data->LearnEffectID != 0) entity->PlayEffect(data->LearnEffectID);
  OnInstall(args);
}

void SkillBase::InstallEffects(const SkillArgs& args) {
  for (int32_t id : m_Data->Effects) {
    const SkillAlone* row = LocalModelManager::Instance().SkillAloneModel().GetBeanById(id);
    if (row == nullptr) {
      SdkManager::Bugly_Report("SkillBase", "Skill " + std::to_string(m_Data->SkillID) + ": effect " +
                                                std::to_string(id) + " has no SkillAlone row");
      continue;
    }
    std::string name;
    std::unique_ptr<SkillAloneBase> alone = SkillAloneBase::Create(id, name);
    // Filed before its install runs: a class that reaches back into its skill finds itself.
    effects.push_back(std::move(alone));
    effects.back()->Install(m_Entity, m_Data, row, args, name);
  }
}

void SkillBase::SendBuffs() {
  BuffCtrl* ctrl = BuffsOf(m_Entity);
  for (int32_t buff : m_Data->Buffs) {
    // Comparing the serial around the send tells whether it made a stacking instance: 7 before and
    // 8 after files 8, while 7 and 7 files nothing. Without a BuffCtrl the buff is still sent, but
    // no serial is filed.
    const uint64_t before = ctrl != nullptr ? ctrl->LastOverSerial() : 0;
    BattleLogic::SendBuff(m_Entity, buff, {});
    if (ctrl == nullptr) continue;
    const uint64_t after = ctrl->LastOverSerial();
    if (after != before && after != 0) mOverBuffSerials.push_back(after);
  }
}

void SkillBase::RemoveBuffs() {
  EntityBase* entity = m_Entity;
  // Non-stacking buffs leave by the command (which leaves stacking instances alone) ...
  for (int32_t buff : m_Data->Buffs) {
    BattleStruct::BuffStruct remove;
    remove.entity = entity;
    remove.buffId = buff;
    entity->ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, remove);
  }
  // ... and the stacking instances this skill sent are taken out one by one.
  if (BuffCtrl* ctrl = BuffsOf(entity))
    for (uint64_t serial : mOverBuffSerials) ctrl->RemoveOverBuff(serial);
  mOverBuffSerials.clear();
}

void SkillBase::Uninstall() {
  if (!bInstalled) return;
  // Cleared first, so an effect whose uninstall calls back into this method finds the work already
  // claimed.
  bInstalled = false;
  EntityBase* entity = m_Entity;
  if (entity != nullptr && m_Data != nullptr) {
    UpdateAttributes(-1);
    // The index is unsigned, so it is tested before it is lowered: three effects are visited as 2,
    // 1, 0.
    for (size_t i = effects.size(); i-- > 0;)
      if (effects[i] != nullptr) effects[i]->Uninstall();
    for (int32_t debuff : m_Data->Debuffs) entity->RemoveDebuff(debuff);
    RemoveBuffs();
  }
  effects.clear();
  OnUninstall();
}

void SkillBase::UpdateAttributes(int32_t symbol) {
  EntityBase* entity = m_Entity;
  if (entity == nullptr || entity->m_EntityData == nullptr) return;
  // A value of 50 is applied as 50 with symbol 1 and as -50 with symbol -1, from the same parsed
  // list.
  for (const MapGoods::GoodData& good : mAttributes) entity->m_EntityData->ExcuteAttributes(good.goodType, symbol * good.value);
}
