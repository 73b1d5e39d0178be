/*
 * Tracks the enemies inside a timed area and sends them the debuffs of the effect that placed it.
 * The trigger callbacks maintain mList, and UpdateProcess sends from a copy of it until the time
 * is up. Init starts a run and DeInit ends it, with mRunning telling the callbacks and the update
 * whether one is active.
 */
#include "src/battle/skill/SkillAloneGoodCtrlBase.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillAloneBase.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "src/tables/models/SkillModels.h"

void SkillAloneGoodCtrlBase::Init(EntityBase* entity, SkillAloneBase* alone) {
  mSkillAlone = alone;
  m_Entity = entity;
  debuffs.clear();
  // Without a placing effect the time stays 0 and the debuffs stay empty, so the area ends at the
  // first update after the clock has moved.
  time = 0;
  if (alone != nullptr) {
    if (alone->m_Data() != nullptr) debuffs = alone->m_Data()->DeBuffs;
    const SkillBattle* skill = alone->m_SkillData();
    SkillArgReader reader(skill != nullptr ? &skill->Args : nullptr, skill != nullptr ? skill->SkillID : 0,
                          alone->ClassName());
    time = reader.Float(1);
  }
  starttime = Updater::AliveTime();
  mList.clear();
  mRunning = true;
  OnInit();
}

void SkillAloneGoodCtrlBase::DeInit() {
  if (!mRunning) return;
  // Cleared first, so a second call returns early and the object is not handed to the pool twice.
  mRunning = false;
  mList.clear();
  BattleLogic::EffectCache(gameObject());
}

EntityBase* SkillAloneGoodCtrlBase::EntityOf(engine::Collider* other) const {
  if (other == nullptr || other->gameObject()->layer() != LayerManager::Player) return nullptr;
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity()->GetEntityByChild(other->gameObject()) : nullptr;
}

void SkillAloneGoodCtrlBase::OnTriggerEnter(engine::Collider* other) {
  EntityBase* e = EntityOf(other);
  if (!mRunning || e == nullptr || BattleLogic::IsSameTeam(m_Entity.get(), e) || !CanHitEntity(e)) return;
  // One entry per entity: a second one would send it every debuff twice a frame.
  for (const auto& in : mList)
    if (in.get() == e) return;
  mList.emplace_back(e);
}

void SkillAloneGoodCtrlBase::OnTriggerExit(engine::Collider* other) {
  EntityBase* e = EntityOf(other);
  if (e == nullptr) return;
  // The same pass sweeps out refs whose entity no longer exists.
  std::erase_if(mList, [e](const engine::Ref<EntityBase>& in) { return !in || in.get() == e; });
}

void SkillAloneGoodCtrlBase::UpdateProcess() {
  if (!mRunning) return;
  // The frame in which the area ends still sends its debuffs.
  std::vector<engine::Ref<EntityBase>> inside = mList;
  // With a start at 10 and a time of 3, the area still runs at 13 and ends at the first update
  // past it. DeInit comes before the event, so listeners already see Running() as false.
  if (Updater::AliveTime() - starttime > time) {
    DeInit();
    OnGoodDeInit.Invoke(this);
  }
  EntityBase* owner = m_Entity.get();
  for (const auto& ref : inside) {
    EntityBase* target = ref.get();
    if (target == nullptr) continue;
    for (int32_t id : debuffs) BattleLogic::SendBuff(target, owner, id, {});
  }
}
