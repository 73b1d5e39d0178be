/*
 * Turns move commands into a velocity and moves the entity by it. Stick events, or direct calls to
 * OnMoveStart, OnMoving and OnMoveEnd, set the state and end in OnMoveSpeedUpdate, which computes
 * MoveDirection; UpdateProgress applies that every frame. bTouchMove tells that a command is held
 * and bMoveing that the entity walks on it, so an attack can interrupt the walk and the held
 * command can resume it. The virtual hooks show the player's foot marker.
 */
#include "src/battle/entity/MoveControl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"
#include "src/tables/GameEnums.h"

namespace {
constexpr const char* kMoveJoy = "MoveJoy";
}  // namespace

// The joystick handlers hold this object, so they must be gone before it is.
MoveControl::~MoveControl() { RemoveJoyEvent(); }

void MoveControl::Init(EntityBase* entity) {
  m_Entity = entity;
  // The joystick switch ends a move with the last command; before any drag that is a plain move end.
  m_JoyData.name = kMoveJoy;
  if (entity != nullptr && entity->m_EntityData != nullptr) {
    // The callback holds this object, so the control must outlive the speed updates of the
    // entity's data.
    entity->m_EntityData->attribute.OnMoveSpeedUpdate = [this] { OnMoveSpeedUpdate(); };
  }
  OnInit();
}

void MoveControl::RegisterJoyEvent() {
  // The flag keeps a second call from subscribing twice, which would run each handler twice and
  // lose the first tokens.
  if (bRegister || m_Entity == nullptr || m_Entity->GetEntityType() != ToId(EntityType::Hero)) return;
  bRegister = true;
  tokenStart_ = ScrollCircle::On_JoyTouchStart += [this](const JoyData& d) { OnMoveStart(d); };
  tokenMoving_ = ScrollCircle::On_JoyTouching += [this](const JoyData& d) { OnMoving(d); };
  tokenEnd_ = ScrollCircle::On_JoyTouchEnd += [this](const JoyData& d) { OnMoveEnd(d); };
}

void MoveControl::RemoveJoyEvent() {
  if (!bRegister) return;
  bRegister = false;
  ScrollCircle::On_JoyTouchStart.Remove(tokenStart_);
  ScrollCircle::On_JoyTouching.Remove(tokenMoving_);
  ScrollCircle::On_JoyTouchEnd.Remove(tokenEnd_);
}

bool MoveControl::IsPlayerHero() const { return m_Entity != nullptr && m_Entity->IsSelf(); }

bool MoveControl::IsAttacking() const { return m_Entity != nullptr && m_Entity->m_AttackCtrl.GetAttacking(); }

void MoveControl::OnMoveStart(const JoyData& data) {
  if (m_Entity == nullptr || m_Entity->GetIsDead() || data.name != kMoveJoy) return;
  MoveStart(data.action);
}

void MoveControl::MoveStart(const std::string& action) {
  bMoveing = true;
  bTouchMove = true;
  m_Entity->OnMoveEvent.Invoke(true);
  if (m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SendEvent(action, false);
  if (IsPlayerHero()) {
    if (ReleaseManager* release = GameLogic::Release()) release->Game()->SetRunning();
  }
  if (m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SetTouchMoveJoy(true);
  MoveStartVirtual();
}

void MoveControl::OnMoving(const JoyData& data) {
  if (m_Entity == nullptr || m_Entity->GetIsDead() || data.name != kMoveJoy) return;
  // A walk that an attack ended starts again here: the next touch event after the attack finds
  // bMoveing false and goes through OnMoveStart. During the attack the command is dropped.
  if (!bMoveing) {
    if (!IsAttacking()) OnMoveStart(data);
    if (!bMoveing) return;
  }
  if (IsAttacking()) {
    MoveEnd();
    if (!bMoveing) return;
  }
  Moving(data);
}

void MoveControl::Moving(const JoyData& data) {
  // The order matters: OnMoveSpeedUpdate reads the stored command, and for entities other than the
  // player it also reads the body angle that RotateHero steers.
  m_JoyData = data;
  m_Entity->m_AttackCtrl.RotateHero(data.angle);
  OnMoveSpeedUpdate();
  MovingVirtual(data);
}

void MoveControl::OnMoveEnd(const JoyData& data) {
  if (m_Entity == nullptr || m_Entity->GetIsDead() || data.name != kMoveJoy) return;
  // Cleared before MoveEnd, so that a SetMoving(true) made during its callbacks cannot start the
  // walk again.
  bTouchMove = false;
  m_Entity->OnMoveEvent.Invoke(false);
  MoveEnd();
  if (m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SetTouchMoveJoy(false);
  // Needed besides the call in MoveEnd, which returns early when an attack has already ended the
  // walk.
  ResetRigidBody();
  MoveEndVirtual();
}

void MoveControl::MoveEnd() {
  if (!bMoveing) return;
  bMoveing = false;
  if (m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SendEvent("Idle", false);
  m_Entity->m_AttackCtrl.MoveEndCallBack();
  ResetRigidBody();
}

// Pauses or resumes the walk of a held command; without one, both directions do nothing. The
// stored command is kept, so a resumed walk has a heading before the next touch event.
void MoveControl::SetMoving(bool moving) {
  if (!moving && bMoveing && bTouchMove) {
    MoveEnd();
  } else if (moving && !bMoveing && bTouchMove) {
    MoveStart("Run");
  }
}

void MoveControl::OnMoveSpeedUpdate() {
  // Outside the Normal state the velocity is left alone, so a speed change cannot overwrite a
  // knock-back.
  if (!bTouchMove || m_Entity == nullptr || m_Entity->m_State != EntityState::Normal ||
      m_Entity->m_EntityData == nullptr) {
    return;
  }
  const float speed = m_Entity->m_EntityData->GetSpeed();
  const engine::Vector3 commanded = m_JoyData.MoveDirection();
  if (IsPlayerHero() || m_JoyData._moveDirection.sqrMagnitude() >= 1e-10f) {
    MoveDirection = commanded * speed;
    return;
  }
  // Others walk along their body, which turns toward the commanded heading: monsters curve.
  Moving_angle = m_Entity->m_AttackCtrl.GetCurrentAngle();
  const float rad = Moving_angle * 0.017453292f;
  Moving_dir = engine::Vector3(std::sin(rad), 0.0f, std::cos(rad));
  // Scaling by the command's length keeps the depth stretch: a command of (0, 0, 1.23) at speed 4
  // gives 4.92 along the body's heading, whichever way it faces.
  MoveDirection = Moving_dir * (speed * commanded.magnitude());
}

void MoveControl::UpdateProgress() { UpdateProgress(Updater::delta()); }

void MoveControl::UpdateProgress(float dt) {
  if (m_Entity == nullptr || m_Entity->GetIsDead()) return;
  // Taken anew each frame, so changes to HittedV take effect at once and the walking velocity is
  // overridden while the hit lasts.
  if (m_Entity->m_State == EntityState::Hitted) MoveDirection = m_Entity->HittedDirection * m_Entity->HittedV;
  if (GameLogic::Release() == nullptr) return;
  if (MoveDirection.sqrMagnitude() < 1e-10f) return;
  m_Entity->SelfMoveBy(MoveDirection * dt);
  if (m_Entity->m_Body != nullptr) m_Entity->m_Body->SetOrder();
}

// Dividing z by the room scale undoes the stick's depth stretch, so the marker moves on a circle:
// at length 60 and scale 1.23, a direction z of 1.23 gives 1, the same as a direction x of 1.
engine::Vector3 MoveControl::FootMarkerPosition(const JoyData& data) {
  return {data.length * data.direction.x / 60.0f, 0.0f,
          data.length * (data.direction.z / GameLogic::RoomScaleZ) / 60.0f};
}

void MoveControl::OnInit() {
  // Entities other than the player get no marker, which turns the three hooks below into no-ops
  // for them.
  if (!IsPlayerHero()) return;
  engine::Transform* foot = m_Entity->transform()->Find("FootDirection/Direction");
  if (foot == nullptr) return;
  footDirection = foot->gameObject();
  footDirection->SetActive(false);
}

void MoveControl::MoveStartVirtual() {
  if (footDirection) footDirection->SetActive(true);
}

void MoveControl::MovingVirtual(const JoyData& data) {
  if (footDirection) footDirection->transform()->SetLocalPosition(FootMarkerPosition(data));
}

// Runs when the command ends, not when an attack interrupts the walk, so the marker stays visible
// while the stick is held.
void MoveControl::MoveEndVirtual() {
  if (footDirection) footDirection->SetActive(false);
}
