/*
 * Builds the tree nodes and conditions that need the entity, and gives static helpers for
 * animation, shots and effects. The animation helpers do nothing when the entity or its animation
 * control is missing. Rotation nodes take their target while the tree is built, whereas the
 * HPAtLeast condition looks at the entity when it is asked.
 */
#include "src/battle/ai/AITree.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/MathQor.h"

bool AITree::IsElite() const { return ai_.GetEntity() != nullptr && ai_.GetEntity()->m_bElite; }

std::shared_ptr<AIBase::ActionSequence> AITree::Speed(const std::string& state, float add, Node node) {
  EntityBase* e = ai_.GetEntity();
  auto change = [e, state](float s) {
    if (e != nullptr && e->mAniCtrlBase != nullptr) e->mAniCtrlBase->UpdateAnimationSpeed(state, s);
  };
  // The speed is changed by an amount and not set, so the closing step undoes the first: +0.5, the
  // node, then -0.5.
  return Seq({Do([change, add] { change(add); }), node, Do([change, add] { change(-add); })});
}

AITree::Cond AITree::HPAtLeast(float fraction) const {
  // Captures the AI and not the AITree, which may be a local of OnInit, as in AIHero, and gone by
  // the time the condition runs. A fraction of 0.5 still holds when GetHPPercent() is exactly 0.5.
  return [ai = &ai_, fraction] {
    EntityBase* e = ai->GetEntity();
    return e != nullptr && e->m_EntityData != nullptr && e->m_EntityData->GetHPPercent() >= fraction;
  };
}

AITree::Node AITree::RotateToNearest() {
  EntityBase* e = ai_.GetEntity();
  // FindTarget runs here, once as the node is built and not each time it runs.
  return RotateToTarget(e != nullptr ? BattleLogic::FindTarget(e) : nullptr);
}

AITree::Node AITree::RotateToHatred() {
  EntityBase* e = ai_.GetEntity();
  return RotateToTarget(e != nullptr ? e->m_HatredTarget() : nullptr);
}

AITree::Node AITree::RotateToHero() { return RotateToTarget(BattleLogic::Self()); }

void AITree::AddSpeed(EntityBase* e, const std::string& state, float add) {
  if (e != nullptr && e->mAniCtrlBase != nullptr) e->mAniCtrlBase->UpdateAnimationSpeed(state, add);
}

void AITree::Ev(EntityBase* e, const std::string& state, bool force) {
  if (e != nullptr && e->m_AniCtrl != nullptr) e->m_AniCtrl->SendEvent(state, force);
}

void AITree::Clip(EntityBase* e, const std::string& state, const std::string& clip) {
  if (e != nullptr && e->m_AniCtrl != nullptr) e->m_AniCtrl->SetString(state, clip);
}

void AITree::Revert(EntityBase* e, const std::string& state, bool revert) {
  if (e != nullptr && e->mAniCtrlBase != nullptr) e->mAniCtrlBase->SetAnimationRevert(state, revert);
}

BulletBase* AITree::Shot(EntityBase* e, int32_t bullet, const engine::Vector3& at, float yaw) {
  return ai::FireOne(e, bullet, at, yaw);
}

engine::GameObject* AITree::Fx(const std::string& path, const engine::Vector3& at) {
  engine::GameObject* o = BattleLogic::EffectGet(path);
  // The answer can be null, so callers must check it before use.
  if (o != nullptr) o->transform()->SetPosition(at);
  return o;
}

// Yaw 0 gives (0, 0, 1); y stays 0, so the heading is level.
engine::Vector3 AITree::Heading(float yaw) { return engine::Vector3(MathQor::Sin(yaw), 0.0f, MathQor::Cos(yaw)); }
