/*
 * Runs the life of skill hit objects through one static registry keyed by the object's address.
 * Add initialises an object's components and records them, Remove and DeInitData shut them down,
 * and OnGotoNextRoom sorts the records into those that end and those that blink. In between, a
 * trigger entry is filtered by layer and team and becomes a hit scaled from the owner's attack.
 * Records hold Refs, so each pass checks that a component or object still exists before using it.
 */
#include "src/battle/skill/SkillAloneAttrGoodBase.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/tables/models/EntityModels.h"

std::map<engine::GameObject*, SkillAloneAttrGoodBase::EffectClass>& SkillAloneAttrGoodBase::mList() {
  static std::map<engine::GameObject*, EffectClass> list;
  return list;
}

std::vector<engine::GameObject*>& SkillAloneAttrGoodBase::mRemoveList() {
  static std::vector<engine::GameObject*> list;
  return list;
}

std::vector<SkillAloneAttrGoodBase*> SkillAloneAttrGoodBase::Add(EntityBase* entity, engine::GameObject* o,
                                                                 bool bGotoRoomDeInit, const std::vector<float>& args) {
  std::vector<SkillAloneAttrGoodBase*> out;
  if (o == nullptr) return out;
  auto& list = mList();
  if (auto it = list.find(o); it != list.end()) {
    if (it->second.o) return out;  // registered and alive
    list.erase(it);                // a record of a destroyed object whose address came back
  }
  EffectClass record;
  record.o = o;
  record.bGotoRoomDeInit = bGotoRoomDeInit;
  for (SkillAloneAttrGoodBase* c : o->GetComponentsInChildren<SkillAloneAttrGoodBase>(true)) {
    c->Init(entity, args);
    record.list.emplace_back(c);
    out.push_back(c);
  }
  list[o] = std::move(record);
  return out;
}

bool SkillAloneAttrGoodBase::Remove(engine::GameObject* o) {
  auto& list = mList();
  auto it = list.find(o);
  if (o == nullptr || it == list.end()) return false;
  // The record is moved out and erased before any DeInit runs, so an OnDeInit that touches the
  // registry finds this object already gone and cannot disturb the list being walked.
  EffectClass record = std::move(it->second);
  list.erase(it);
  for (auto& c : record.list)
    if (SkillAloneAttrGoodBase* good = c.get()) good->DeInit();
  return true;
}

void SkillAloneAttrGoodBase::OnGotoNextRoom() {
  std::vector<engine::GameObject*>& remove = mRemoveList();
  remove.clear();
  // Objects to drop are only collected here, because Remove erases from the map and would
  // invalidate the iterator of this loop.
  for (auto& [o, record] : mList()) {
    if (!record.o) {
      remove.push_back(o);
      continue;
    }
    if (record.bGotoRoomDeInit) {
      remove.push_back(o);
    } else {
      for (auto& c : record.list)
        if (SkillAloneAttrGoodBase* good = c.get()) good->OntoNextRoom();
    }
  }
  for (engine::GameObject* o : remove) {
    // Read before Remove, which erases the record. An object already destroyed is unregistered but
    // not handed to the pool.
    const bool alive = static_cast<bool>(mList()[o].o);
    Remove(o);
    if (alive) BattleLogic::EffectCache(o);
  }
  remove.clear();
}

// Forgets the records without calling DeInit or returning objects to the pool, unlike DeInitData.
void SkillAloneAttrGoodBase::InitData() { mList().clear(); }

void SkillAloneAttrGoodBase::DeInitData() {
  // Working on a local copy lets DeInit calls reach the registry without disturbing the loop. The
  // clear is needed because a moved-from map is valid but not guaranteed to be empty.
  std::map<engine::GameObject*, EffectClass> list = std::move(mList());
  mList().clear();
  for (auto& [o, record] : list) {
    for (auto& c : record.list)
      if (SkillAloneAttrGoodBase* good = c.get()) good->DeInit();
    if (record.o) BattleLogic::EffectCache(o);
  }
}

// An object can be initialised again after pooling, so both lists are emptied before the current
// children are gathered. OnInit comes last and can rely on the entity, the args and the lists.
void SkillAloneAttrGoodBase::Init(EntityBase* entity, const std::vector<float>& args_) {
  m_Entity = entity;
  args = args_;
  particles.clear();
  meshes.clear();
  for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) particles.emplace_back(p);
  for (engine::BodyRenderer* m : gameObject()->GetComponentsInChildren<engine::BodyRenderer>(true)) {
    m->SetSortingLayerName("Hit");
    meshes.emplace_back(m);
  }
  OnInit();
}

void SkillAloneAttrGoodBase::DeInit() {
  KillSequence();
  OnDeInit();
}

void SkillAloneAttrGoodBase::KillSequence() {
  if (seq.IsActive()) seq.Kill(false);
}

void SkillAloneAttrGoodBase::OntoNextRoom() {
  // Ends a blink still waiting from the previous room change, so its callback cannot show the
  // object before the new interval has passed.
  KillSequence();
  engine::GameObject* o = gameObject();
  o->SetActive(false);
  // The callback holds a Ref rather than the raw pointer, since the object may be destroyed during
  // the wait.
  engine::Ref<engine::GameObject> self(o);
  seq = engine::Tweens::NewSequence();
  seq.AppendInterval(SkillSettings::Float("roomBlinkSeconds")).AppendCallback([self] {
    if (engine::GameObject* shown = self.get()) shown->SetActive(true);
  });
  for (auto& p : particles)
    if (engine::ParticleSystem* ps = p.get()) ps->Clear();
}

void SkillAloneAttrGoodBase::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || other->gameObject()->layer() != LayerManager::Player) return;
  ReleaseManager* release = GameLogic::Release();
  // The collider may belong to a child of the entity, so the manager resolves it; with no release
  // manager the entry is ignored.
  EntityBase* entity = release != nullptr ? release->Entity()->GetEntityByChild(other->gameObject()) : nullptr;
  if (entity == nullptr || BattleLogic::IsSameTeam(m_Entity.get(), entity)) return;
  TriggerEnter(entity);
}

void SkillAloneAttrGoodBase::Attack(EntityBase* entity, float hitratio) {
  EntityBase* owner = m_Entity.get();
  if (owner == nullptr || owner->m_EntityData == nullptr || entity == nullptr) return;
  const int32_t attack = owner->m_Weapon != nullptr && owner->m_Weapon->m_Data != nullptr
                             ? owner->m_Weapon->m_Data->Attack
                             : SkillSettings::Int("unarmedAttack");
  // The cast drops the fraction before the sign is turned: an attack of 33 at ratio 0.5 gives
  // 16.5, sent as -16.
  const double amount = static_cast<double>(owner->m_EntityData->GetAttack(attack)) * hitratio;
  BattleLogic::SendHit_Skill(entity, -static_cast<int64_t>(amount));
}

// The first arg is the hit ratio; without args the full attack is used.
void SkillAloneAttrGoodBase::AttackByArg(EntityBase* entity) { Attack(entity, args.empty() ? 1.0f : args[0]); }
