/*
 * Fills the buffs' entity port with lambdas that turn a buff's request into calls on entities, the
 * effect pool, the entity registry and the bullet pools. The lambdas capture nothing and look up
 * the release manager when they are called, so the port can be filled before a battle exists. Body
 * transformations are the part that keeps state: ChangeToModel records the carrier's own body in a
 * static list before swapping, and RestoreBody finds that entry, puts the body back and returns
 * the model to its pool.
 */
#include "src/battle/entity/EntitySkillInstall.h"

#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/LineEffects.h"
#include "src/battle/present/ThunderLineCtrl.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/BuffEntityPort.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/battle/skill/SuperSkillBase.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/tables/models/EntityModels.h"

namespace {

constexpr const char* kLifeLine = "Effect/Attributes/LifeLine";
constexpr const char* kThunderLine = "Effect/Attributes/ThunderLine";
// Idle copies the model pool keeps of a transformation's model (one carrier at a time is the rule).
constexpr int32_t kSwapModelsKept = 1;

// Null while there is no release manager; the queries below then answer with an empty list or no
// entity. It is asked for on each call, so no manager pointer is kept from one battle to the next.
EntityManager* Registry() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}

// The bodies a transformation put aside, by carrier, until the transformation ends.
struct SwappedBody {
  engine::Ref<EntityBase> carrier;
  engine::Ref<BodyMask> own;
  engine::Ref<engine::GameObject> model;
};
// One list for all carriers, with at most one entry per carrier, which the check at the top of
// ChangeToModel maintains. RestoreBody drops entries whose carrier no longer resolves.
std::vector<SwappedBody>& Swapped() {
  static std::vector<SwappedBody> list;
  return list;
}

// A second transformation of the same carrier is ignored until RestoreBody has run. Without that
// check the swapped-in body would be recorded as the carrier's own, and the real one could not be
// brought back.
void ChangeToModel(EntityBase* e, const std::string& path) {
  if (e == nullptr || e->m_Body == nullptr) return;
  for (const SwappedBody& s : Swapped())
    if (s.carrier.get() == e) return;  // already transformed
  engine::GameObject* model = BattleLogic::EntityGet(path);
  BodyMask* body = model != nullptr ? model->GetComponent<BodyMask>() : nullptr;
  // A model without a BodyMask cannot stand in for the body, so it goes straight back to the pool.
  // Nothing on the carrier has changed yet at this point.
  if (body == nullptr) {
    if (model != nullptr) BattleLogic::EntityCache(model, kSwapModelsKept);
    return;
  }
  // Must come before ChangeBodyMask: here m_Body is still the carrier's own body, which is the one
  // to remember.
  Swapped().push_back({e, e->m_Body, model});
  model->transform()->SetParent(e->transform(), false);
  // The model comes from a pool and may still have the placement of its last use, so position,
  // rotation and scale are all reset relative to the carrier.
  model->transform()->SetLocalPosition(engine::Vector3());
  model->transform()->SetLocalRotation(engine::Quaternion::identity());
  model->transform()->SetLocalScale(engine::Vector3::one());
  // The own body stops following the carrier while it is put aside (it starts again when it comes back).
  e->m_Body->DeInit();
  // Hidden before the swap here and shown after the swap in RestoreBody, so both calls are made
  // while the own body is the current one.
  e->ShowBodyModel(false);
  e->ChangeBodyMask(body);
}

// Ends a transformation; a carrier without an entry is left as it is, so calling this twice does
// no harm.
void RestoreBody(EntityBase* e) {
  auto& list = Swapped();
  std::erase_if(list, [](const SwappedBody& s) { return !s.carrier; });
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->carrier.get() != e) continue;
    // Copied out first, because erase invalidates the iterator and the entry it points to.
    SwappedBody s = *it;
    list.erase(it);
    // The swapped-in body is shut down before its model goes back to the pool below. The
    // comparison keeps the own body from being shut down if it is already the current one.
    if (BodyMask* swapped = e->m_Body; swapped != nullptr && swapped != s.own.get()) swapped->DeInit();
    if (BodyMask* own = s.own.get()) {
      e->ChangeBodyMask(own);
      e->ShowBodyModel(true);
    }
    if (engine::GameObject* model = s.model.get()) BattleLogic::EntityCache(model, kSwapModelsKept);
    return;
  }
}

LifeLineCtrl* LifeLineOf(engine::GameObject* o) { return o != nullptr ? o->GetComponent<LifeLineCtrl>() : nullptr; }

// Each assignment replaces what the port held before. Links that do not test the entity themselves
// need a non-null one; the tests inside them cover parts an entity may lack, such as its data,
// body or weapon.
void InstallBuffPort() {
  BuffEntityPort& p = BuffEntityPort::Get();
  p.UpdateDizzy = [](EntityBase* e, int32_t count) {
    if (e->m_EntityData) e->m_EntityData->UpdateDizzy(count);
  };
  p.GetCanDizzy = [](EntityBase* e) { return e->m_EntityData != nullptr && e->m_EntityData->GetCanDizzy(); };
  p.ResetDizzyTime = [](EntityBase* e) {
    if (e->m_EntityData) e->m_EntityData->ResetDizzyTime();
  };
  p.AddElement = [](EntityBase* e, EElementType kind) {
    if (e->m_Body != nullptr) e->m_Body->AddElement(kind);
  };
  p.RemoveElement = [](EntityBase* e, EElementType kind) {
    if (e->m_Body != nullptr) e->m_Body->RemoveElement(kind);
  };
  p.SetBodyTexture = [](EntityBase* e, const std::string& texture) {
    if (e->m_Body != nullptr) e->m_Body->SetTexture(texture);
  };
  p.SetDefaultTexture = [](EntityBase* e) {
    if (e->m_Body != nullptr) e->m_Body->SetDefaultTexture();
  };
  p.EffectGet = [](const std::string& path) { return BattleLogic::EffectGet(path); };
  p.EffectCache = [](engine::GameObject* o) { BattleLogic::EffectCache(o); };
  p.GetKetNode = [](EntityBase* e, int32_t node) -> engine::GameObject* {
    engine::Transform* t = e->GetKetNode(node);
    return t != nullptr ? t->gameObject() : nullptr;
  };
  // An entity with no weapon, or a weapon with no data row, counts as attack 0.
  p.WeaponAttack = [](EntityBase* e) {
    return e->m_Weapon != nullptr && e->m_Weapon->m_Data != nullptr ? e->m_Weapon->m_Data->Attack : 0;
  };
  p.GetRoundEntities = [](EntityBase* e, float range, bool haveself) {
    EntityManager* registry = Registry();
    return registry != nullptr ? registry->GetRoundEntities(e, range, haveself) : std::vector<EntityBase*>();
  };
  p.GetRoundSelfEntities = [](EntityBase* e, float range) {
    EntityManager* registry = Registry();
    if (registry == nullptr) return std::vector<EntityBase*>();
    // Built explicitly as a vector because the lambda names no return type, so both returns must
    // have the same one. The caller gets its own copy of the list.
    return std::vector<EntityBase*>(registry->GetRoundSelfEntities(e, range, false));
  };
  p.GetNearEntity = [](EntityBase* e, float range) -> EntityBase* {
    EntityManager* registry = Registry();
    return registry != nullptr ? registry->GetNearEntity(e, range, false) : nullptr;
  };
  // Returns null if the effect is missing or has no LifeLineCtrl; onCache is then dropped without
  // being called. Otherwise the callback is stored on the line, to be replaced at the next get.
  p.LifeLineGet = [](std::function<void()> onCache) -> engine::GameObject* {
    engine::GameObject* o = BattleLogic::EffectGet(kLifeLine);
    LifeLineCtrl* ctrl = LifeLineOf(o);
    if (ctrl == nullptr) {
      if (o != nullptr) BattleLogic::EffectCache(o);
      return nullptr;
    }
    o->transform()->SetParent(GameNode::m_PoolParent(), true);
    ctrl->mCacheEvent = std::move(onCache);
    return o;
  };
  p.LifeLineUpdate = [](engine::GameObject* line, EntityBase* from, EntityBase* to) {
    if (LifeLineCtrl* ctrl = LifeLineOf(line)) ctrl->UpdateEntity(from, to);
  };
  p.LifeLineCache = [](engine::GameObject* line) {
    LifeLineCtrl* ctrl = LifeLineOf(line);
    // A line that is no longer running is left alone, so a late or repeated stop has no effect.
    if (ctrl == nullptr || !ctrl->Running()) return;
    ctrl->mCacheEvent = nullptr;  // stopped from outside: its holder already knows
    ctrl->Cache();
  };
  p.ThunderLine = [](EntityBase* from, EntityBase* to) {
    engine::GameObject* o = BattleLogic::EffectGet(kThunderLine);
    ThunderLineCtrl* ctrl = o != nullptr ? o->GetComponent<ThunderLineCtrl>() : nullptr;
    if (ctrl == nullptr) {
      if (o != nullptr) BattleLogic::EffectCache(o);
      return;
    }
    o->transform()->SetParent(GameNode::m_PoolParent(), true);
    ctrl->UpdateEntity(from, to);
  };
  // Returns true only when a bullet was created and given its target. The heading is in degrees
  // around the vertical axis, with x as the first atan2 argument, so 0 points along +z: a target 3
  // units away along +x gives atan2(3, 0), which is 90. Height plays no part in it.
  p.ShootBullet = [](EntityBase* carrier, int32_t bulletId, EntityBase* target) {
    ReleaseManager* release = GameLogic::Release();
    if (carrier == nullptr || target == nullptr || release == nullptr) return false;
    // Bullets of the hero's side come from a pool of their own, chosen by the carrier and not by
    // the target.
    BulletManager* pool = carrier->IsSelf() ? release->PlayerBullet() : release->Bullet();
    engine::Vector3 at = carrier->position();
    at.y += SkillSettings::Float("shotHeight");
    const engine::Vector3 to = target->position();
    const float heading = std::atan2(to.x - at.x, to.z - at.z) * 180.0f / static_cast<float>(M_PI);
    BulletBase* bullet = pool->CreateBullet(carrier, bulletId, at, heading);
    if (bullet == nullptr) return false;
    bullet->SetTarget(target, 1);
    return true;
  };
  // Only entities of type Baby report a parent; others answer null. The cast is needed because
  // GetParentEntity returns a const pointer while the port hands out a mutable one.
  p.PetParent = [](EntityBase* e) -> EntityBase* {
    if (e->m_Type != EntityType::Baby) return nullptr;
    return const_cast<EntityBase*>(e->GetParentEntity());
  };
  p.OnForceCancelSkill = [](EntityBase* e) { e->OnForceCancelSkill.Invoke(); };
  p.SetAttackable = [](EntityBase* e, bool on) {
    if (e != nullptr) e->m_AttackCtrl.SetCanAttack(on);
  };
  p.KeepRunning = [](EntityBase* e) {
    if (e->mAniCtrlBase) e->mAniCtrlBase->UpdateTouch();
  };
  p.SendAnimEvent = [](EntityBase* e, const std::string& name) {
    if (e->m_AniCtrl) e->m_AniCtrl->SendEvent(name);
  };
  p.ChangeToModel = ChangeToModel;
  p.RestoreBody = RestoreBody;
  // Moves the child object where there is one, so the carrier's own transform is not touched by
  // the tween.
  p.PunchUp = [](EntityBase* e, float height, float seconds) {
    engine::Transform* body = e->Child() != nullptr ? e->Child()->transform() : e->transform();
    engine::TransformTweens::PunchPosition(body, engine::Vector3(0.0f, height, 0.0f), seconds, 1, 0.0f);
  };
}

}  // namespace

void InstallEntitySkillRunLinks() {
  InstallBuffPort();
}

