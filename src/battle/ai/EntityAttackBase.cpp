/*
 * Runs one attack between Init and UnInstall. Init registers the frame step, lets the subclass's
 * OnInit do its work and then listens for the end of the weapon's attack; UnInstall takes these
 * back and runs the release callback. EntityAttack goes through press and release inside its own
 * OnInit.
 */
#include "src/battle/ai/EntityAttackBase.h"

#include "engine/scene/Transform.h"

#include "src/battle/entity/EntityBase.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/Debugger.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {
constexpr const char* kAttackJoy = "AttackJoy";
}

EntityAttackBase::EntityAttackBase()
    : step_(std::make_unique<UpdaterRegistration>("EntityAttackBase", [this](float delta) { UpdateProcess(delta); })) {}

EntityAttackBase::~EntityAttackBase() {
  if (subscribed_) *subscribed_ = false;
}

void EntityAttackBase::Init(EntityBase* entity, int32_t attackId) {
  m_Entity = entity;
  AttackID = attackId;
  m_AttackData.name = kAttackJoy;
  if (!bInit) {
    bInit = true;
    step_->Add(false);
  }
  OnInit();
  // Comes after OnInit because OnInit may change the weapon, and the handler belongs on the one
  // held afterwards.
  if (m_Entity != nullptr && !bAddActionEnd && m_Entity->m_Weapon != nullptr) {
    subscribed_ = std::make_shared<bool>(true);
    // The handler holds the flag weakly, so once the controller resets it or dies, the lock fails
    // and the captured this is not touched.
    std::weak_ptr<bool> flag = subscribed_;
    // The end of the weapon's attack only takes the subscription back.
    m_Entity->m_Weapon->Event_EntityAttack_AttackEnd.Add([this, flag] {
      if (auto f = flag.lock(); f && *f) UnregistAttackEnd();
    });
    bAddActionEnd = true;
  }
}

void EntityAttackBase::UnregistAttackEnd() {
  if (!bAddActionEnd) return;
  if (subscribed_) *subscribed_ = false;
  subscribed_.reset();
  bAddActionEnd = false;
}

void EntityAttackBase::UnInstall() {
  UnregistAttackEnd();
  if (bInit) {
    bInit = false;
    step_->Remove();
  }
  if (OnUnInstall) {
    // The release may be run once only: it is dropped before it runs.
    std::function<void()> release = std::move(OnUnInstall);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    OnUnInstall = nullptr;
    release();
  }
}

void EntityAttackBase::UpdateAttackAngle() {
  if (m_Entity == nullptr) return;
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr) return;
  const engine::Vector3 from = m_Entity->position();
  const engine::Vector3 to = target->position();
  // The height difference is left out, but the old direction's y stays and counts in the length.
  // With y at 0, an offset of 3 and 4 has length 5 and gives (0.6, 0, 0.8).
  engine::Vector3 d(to.x - from.x, m_AttackData.direction.y, to.z - from.z);
  const float len = d.magnitude();
  d = len <= 0.00001f ? engine::Vector3() : d / len;
  m_AttackData.direction = d;
  m_AttackData.angle = Utils::getAngle(d);
}

void EntityAttack::OnInit() {
  OnHatredTarget();
  if (m_Entity == nullptr || m_Entity->m_HatredTarget() == nullptr) {
    // OnUnInstall is not set yet on this path, so no stick release is sent for a press that never
    // happened.
    UnInstall();
    return;
  }
  m_Entity->ChangeWeapon(AttackID);
  Debugger::Log("@LOG EntityAttack.AttackStart");
  if (bRotate) {
    UpdateAttackAngle();
  } else {
    m_AttackData.UpdateDirectionByAngle(m_Entity->m_AttackCtrl.GetCurrentAngle());
    m_AttackData.direction.y = 0.0f;
  }
  m_Entity->m_AttackCtrl.OnMoveStart(m_AttackData);
  if (m_Entity->m_Weapon != nullptr) m_Entity->m_Weapon->SetTarget(m_Entity->m_HatredTarget());
  bInstall = true;
  // Set only after the press, so that the UnInstall below reaches Release and ends the move
  // exactly once.
  OnUnInstall = [this] { Release(); };
  UnInstall();
}

void EntityAttack::Release() {
  if (!bInstall) return;
  bInstall = false;
  if (m_Entity != nullptr) m_Entity->m_AttackCtrl.OnMoveEnd(m_AttackData);
}
