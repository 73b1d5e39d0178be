/*
 * Runs one skill effect on an entity from install to teardown. Install stores the rows, parses the
 * attribute strings into list, attaches the visual, applies the list with sign 1 and calls the
 * hook; Uninstall applies the same list with -1. That parsed list is the shared state that keeps
 * both sides equal.
 */
#include "src/battle/skill/AttributeCtrlBase.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/GameLogic.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/SkillModels.h"

namespace {
const std::vector<std::string> kNoArgs;
}

AttributeCtrlBase::~AttributeCtrlBase() = default;

void AttributeCtrlBase::Install(EntityBase* entity, const SkillBattle* skilldata, const SkillAlone* skill,
                                const SkillArgs& args, const std::string& className) {
  if (bInit) return;
  bInit = true;
  SetClassName(className);
  m_Entity = entity;
  _data = skill;
  _skillData = skilldata;
  ExcuteAttributes();
  CreateEffect();
  InstallAttrs(1);
  // The arguments choose the hook: with none, OnInstall() runs directly and an override that takes
  // args is passed over.
  if (!args.empty()) {
    OnInstall(args);
  } else {
    OnInstall();
  }
}

void AttributeCtrlBase::Uninstall() {
  if (!bInit) return;
  // Cleared first, so an Uninstall called again from the hook below returns at once.
  bInit = false;
  RemoveEffect();
  InstallAttrs(-1);
  OnUninstall();
  mOwned.Release();
}

void AttributeCtrlBase::ExcuteAttributes() {
  list.clear();
  if (_data == nullptr) return;
  for (const std::string& text : _data->Attributes) {
    MapGoods::GoodData good = MapGoods::GetGoodData(text);
    if (!good.goodType.empty()) list.push_back(good);
  }
}

void AttributeCtrlBase::InstallAttrs(int32_t symbol) {
  if (m_Entity == nullptr || m_Entity->m_EntityData == nullptr) return;
  // A value of 30 is applied as 30 on install and -30 on uninstall. The list is not parsed again
  // in between, so replacing the row through m_Data does not upset this.
  for (const MapGoods::GoodData& good : list) m_Entity->m_EntityData->ExcuteAttributes(good.goodType, symbol * good.value);
}

void AttributeCtrlBase::CreateEffect() {
  if (_data == nullptr || m_Entity == nullptr || _data->CreateEffectID == 0) return;
  const Fx* fx = LocalModelManager::Instance().FxModel().GetBeanById(_data->CreateEffectID);
  if (fx == nullptr) return;
  engine::GameObject* o = BattleLogic::EffectGet(fx->Path);
  if (o == nullptr) return;
  engine::Transform* node = m_Entity->GetKetNode(fx->Node);
  o->transform()->SetParent(node != nullptr ? node : m_Entity->transform(), false);
  // The local pose is set explicitly, so the effect sits exactly on its node whatever pose the
  // object arrived with.
  o->transform()->SetLocalPosition(engine::Vector3::zero());
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
  o->transform()->SetLocalScale(engine::Vector3::one());
  effect = o;
}

void AttributeCtrlBase::RemoveEffect() {
  if (engine::GameObject* o = effect.get()) BattleLogic::EffectCache(o);
  effect = nullptr;
}

SkillArgReader AttributeCtrlBase::ArgsE() const {
  // Without a row the reader gets the empty kNoArgs list, not a null pointer.
  return SkillArgReader(_data != nullptr ? &_data->Args : &kNoArgs, SkillID(), ClassName());
}

SkillArgReader AttributeCtrlBase::ArgsS() const {
  return SkillArgReader(_skillData != nullptr ? &_skillData->Args : &kNoArgs, SkillID(), ClassName());
}

int32_t AttributeCtrlBase::SkillID() const { return _skillData != nullptr ? _skillData->SkillID : 0; }
