/*
 * Drives an entity's turning and its weapon's attack cycle. Init binds the entity and has to come
 * before Start, because the joystick subscription, the markers and the model all hang on it.
 * UpdateProgress then moves updateangley toward RotateAngle, writes the result to the model, and
 * for the player's hero goes on to AutoAttackUpdate. That step feeds m_JoyData through the same
 * OnMoveStart and OnMoveEnd the stick events use, so manual and automatic attacks share one path.
 * The target lives on the entity, while m_LastTarget and showTarget here only decide when the
 * markers are shown afresh.
 */
#include "src/battle/entity/AttackControl.h"

#include <cmath>
#include <cstring>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/HpSlider.h"
#include "src/battle/entity/LineOfFireScope.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/battle/present/AttackCtrl_Bomberman.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/MathQor.h"
#include "src/core/ResourceManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {
constexpr const char* kAttackJoy = "AttackJoy";

bool Alive(EntityBase* e) { return e != nullptr && !e->GetIsDead(); }

// Compares bits instead of values, so 0.0 and -0.0 count as different and a NaN equals an
// identical NaN. A difference merely costs a recalculation.
bool SameBits(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

// Uses the prefab when it loads, otherwise an empty object named after the path, so callers get an
// object to move and switch either way. The x of 10000 parks the marker far off until CreateTarget
// attaches it to an enemy.
engine::GameObject* MakeMarker(const std::string& path) {
  const engine::GameObject* prefab = ResourceManager::Load(path);
  engine::GameObject* o = prefab != nullptr ? engine::Object::Instantiate(prefab, GameNode::m_Battle())
                                            : engine::GameObject::Create(path);
  if (prefab == nullptr) o->transform()->SetParent(GameNode::m_Battle(), false);
  o->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  o->transform()->SetLocalEulerAngles(engine::Vector3());
  o->transform()->SetLocalPosition(engine::Vector3(10000, 0, 0));
  return o;
}
}  // namespace

// The three joystick handlers capture this, so they have to be gone before the object is.
AttackControl::~AttackControl() { RemoveJoyEvent(); }

void AttackControl::Init(EntityBase* entity) {
  m_EntityHero = entity;
  // Stays null for an entity that is not an EntityHero; the code here works through m_EntityHero.
  m_EntitySelf = dynamic_cast<EntityHero*>(entity);
  // OnMoveStart and OnMoveEnd drop data with any other name, so the automatic attack, which passes
  // m_JoyData, depends on this assignment.
  m_JoyData.name = kAttackJoy;
  if (entity != nullptr) child = entity->child;
}

void AttackControl::Start() {
  RegisterJoyEvent();
  OnStart();
  // The bomb timer
  if (BattleLinks::Get().BattleData()->Challenge_BombermanEnable() && !mBomberman) {
    mBomberman.reset(new AttackCtrl_Bomberman());
    mBomberman->Init(m_EntityHero);
  }
}

bool AttackControl::IsPlayerHero() const { return m_EntityHero != nullptr && m_EntityHero->IsSelf(); }

void AttackControl::RegisterJoyEvent() {
  if (bRegister || !IsPlayerHero()) return;
  bRegister = true;
  tokenStart_ = ScrollCircle::On_JoyTouchStart += [this](const JoyData& d) { OnMoveStart(d); };
  tokenMoving_ = ScrollCircle::On_JoyTouching += [this](const JoyData& d) { OnMoving(d); };
  tokenEnd_ = ScrollCircle::On_JoyTouchEnd += [this](const JoyData& d) { OnMoveEnd(d); };
}

void AttackControl::RemoveJoyEvent() {
  if (!bRegister) return;
  bRegister = false;
  ScrollCircle::On_JoyTouchStart.Remove(tokenStart_);
  ScrollCircle::On_JoyTouching.Remove(tokenMoving_);
  ScrollCircle::On_JoyTouchEnd.Remove(tokenEnd_);
}

void AttackControl::DeInit() {
  RemoveJoyEvent();
  mBomberman.reset();
  OnDestroys();
}

void AttackControl::OnStart() {
  if (!IsPlayerHero()) return;
  TargetImage()->SetActive(false);
  TargetRed()->SetActive(false);
}

// _TargetAni points at a component of the image marker and is cleared along with it. With the
// references null, a later TargetImage or TargetRed call builds a new marker.
void AttackControl::OnDestroys() {
  if (m_TargetImageP) engine::Object::Destroy(m_TargetImageP.get());
  if (m_TargetRedP) engine::Object::Destroy(m_TargetRedP.get());
  m_TargetImageP = nullptr;
  m_TargetRedP = nullptr;
  _TargetAni = nullptr;
}

void AttackControl::OnMoveStart(const JoyData& data) {
  if (data.name != kAttackJoy || m_EntityHero == nullptr) return;
  EntityBase* e = m_EntityHero;
  if (e->m_AniCtrl) e->m_AniCtrl->SendEvent("AttackPrev", false);
  if (e->m_Weapon) {
    // The target is handed over before the press, so the weapon already has it when
    // AttackJoyTouchDown runs.
    e->m_Weapon->Target = e->m_HatredTarget();
    e->m_Weapon->AttackJoyTouchDown();
  }
  RotateHero(data.angle);
  e->m_MoveCtrl.SetMoving(false);
}

void AttackControl::OnMoveEnd(const JoyData& data) {
  if (data.name != kAttackJoy || m_EntityHero == nullptr) return;
  if (m_EntityHero->m_Weapon) m_EntityHero->m_Weapon->AttackJoyTouchUp();
}

bool AttackControl::GetAttacking() const {
  const AnimationCtrlBase* m = m_EntityHero != nullptr ? m_EntityHero->mAniCtrlBase.get() : nullptr;
  return m != nullptr && (m->IsCurrentState("AttackPrev") || m->IsCurrentState("AttackEnd"));
}

bool AttackControl::GetUsingSkill() const {
  const AnimationCtrlBase* m = m_EntityHero != nullptr ? m_EntityHero->mAniCtrlBase.get() : nullptr;
  return m != nullptr && (m->IsCurrentState("Skill") || m->IsCurrentState("SkillEnd"));
}

// Sets only the wanted heading; the body follows in UpdateProgress. Angle 0 points along +z and 90
// along +x. The early return also compares RotateAngle and Direction because both are public and
// SetRotate writes them without updating the heading record.
void AttackControl::RotateHero(float angle) {
  if (headingKnown_ && SameBits(&angle, &headingAsked_, sizeof angle) &&
      SameBits(&RotateAngle, &headingAngle_, sizeof RotateAngle) &&
      SameBits(&Direction, &headingDirection_, sizeof Direction)) {
    return;
  }
  engine::Vector3 d(MathQor::Sin(angle), 0.0f, MathQor::Cos(angle));
  Direction = d.magnitude() <= 1e-5f ? engine::Vector3() : d.normalized();
  // fmod keeps the sign: 450 becomes 90, but -90 stays -90.
  RotateAngle = std::fmod(angle, 360.0f);
  headingAsked_ = angle;
  headingAngle_ = RotateAngle;
  headingDirection_ = Direction;
  headingKnown_ = true;
}

void AttackControl::RotateHero(EntityBase* target) {
  if (target == nullptr || m_EntityHero == nullptr) return;
  RotateHero(Utils::getAngle(target->position() - m_EntityHero->position()));
}

// Aims a standing entity at a living target and leaves direction and angle in m_JoyData, where the
// next automatic OnMoveStart picks them up. A player's hero in the middle of a skill keeps its
// heading.
void AttackControl::RotateUpdate(EntityBase* target) {
  if (m_EntityHero == nullptr) return;
  if (IsPlayerHero() && GetUsingSkill()) return;
  if (m_EntityHero->m_MoveCtrl.GetMoving() || !Alive(target)) return;
  engine::Vector3 d = target->position() - m_EntityHero->position();
  // Height is dropped before the length is taken, so an offset of (3, 2, 4) gives length 5 and
  // direction (0.6, 0, 0.8). With both on the same spot the divisor is 1 and the direction stays
  // zero.
  d.y = 0.0f;
  const float len = d.magnitude();
  d = d / (len == 0.0f ? 1.0f : len);
  m_JoyData.direction = d;
  m_JoyData.angle = Utils::getAngle(d);
  RotateHero(m_JoyData.angle);
}

void AttackControl::ApplyModelRotation() {
  if (!child) return;
  engine::Transform* model = child->transform();
  // Most frames the model already faces as it did: setting the same turn again would only make the
  // model and everything under it work out its world place anew. It is skipped when the model still
  // holds exactly what the last set left (the turn and the angles it reports, to the bit).
  const engine::Vector3 turn(0.0f, updateangley, 0.0f);
  const engine::Quaternion held = model->localRotation();
  const float local[4] = {held.x, held.y, held.z, held.w};
  const engine::Vector3 reported = model->localEulerAngles();
  if (!(model == turnedModel_ && SameBits(&turn, &turnAsked_, sizeof turn) && SameBits(local, turnHeld_, sizeof local) &&
        SameBits(&reported, &turnReported_, sizeof reported))) {
    model->SetLocalEulerAngles(turn);
    // The record takes what the model reports after the set, not what was asked, since a rotation
    // read back as angles need not match the input bit for bit.
    const engine::Quaternion now = model->localRotation();
    turnedModel_ = model;
    turnAsked_ = turn;
    turnHeld_[0] = now.x;
    turnHeld_[1] = now.y;
    turnHeld_[2] = now.z;
    turnHeld_[3] = now.w;
    turnReported_ = model->localEulerAngles();
  }
  if (m_EntityHero == nullptr) return;
  // Runs even when the turn was skipped: the world rotation can change through a parent while the
  // local one stays the same.
  m_EntityHero->SetFacing(model->rotation());
}

// Has a side effect: within one degree, say 89.4 against a wanted 90, it snaps the body onto
// Direction before returning true. A set OnRotateOverEvent replaces both the test and the snap.
bool AttackControl::RotateOver() {
  if (OnRotateOverEvent) return OnRotateOverEvent();
  if (std::fabs(updateangley - RotateAngle) < 1.0f) {
    updateangley = Utils::getAngle(Direction);
    ApplyModelRotation();
    return true;
  }
  return false;
}

// Turns the body at once, with no rotate speed involved, by making the wanted and the current
// angle equal.
void AttackControl::SetRotate(float angle) {
  RotateAngle = angle;
  Direction = engine::Vector3(MathQor::Sin(angle), 0.0f, MathQor::Cos(angle));
  updateangley = angle;
  ApplyModelRotation();
}

void AttackControl::UpdateProgress() { UpdateProgress(Updater::delta()); }

void AttackControl::UpdateProgress(float dt) {
  EntityBase* e = m_EntityHero;
  // bCanRotateP holds back the whole step, bomb timer and automatic attack included, whereas
  // bAttackable below stops only the attack.
  if (!bCanRotateP || e == nullptr || e->GetIsDead() || e->m_EntityData == nullptr || e->m_EntityData->IsDizzy()) {
    return;
  }
  // The bomb timer runs with the turning: a dizzy or dead entity lays no bomb.
  if (mBomberman) mBomberman->Update();
  pAliveTime = Updater::AliveTime();
  // Largest turn for this frame in degrees: a RotateSpeed of 600 and a dt of 0.02 allow 12.
  const float turn = dt * static_cast<float>(e->m_EntityData->attribute.RotateSpeed.Value);
  updateangley = MathQor::MoveTowardsAngle(updateangley, RotateAngle, turn);
  ApplyModelRotation();
  if (IsPlayerHero() && bAttackable) AutoAttackUpdate();
}

// --- The player's hero ---

bool AttackControl::CanHitTarget(EntityBase* target) const {
  return target != nullptr && BattleLogic::GetCanHit(m_EntityHero, target);
}

bool AttackControl::Challenge_AttackEnable() {
  const BattleModuleData* run = BattleLinks::Get().BattleData();
  return run == nullptr || run->Challenge_AttackEnable();
}

// While moving, the hero looks for a target anew each frame but neither presses nor releases the
// attack. Standing still, it picks a target and presses, releases once the turn is over, and only
// then updates the aim, so a press uses the angle stored by an earlier RotateUpdate.
void AttackControl::AutoAttackUpdate() {
  EntityBase* e = m_EntityHero;
  if (!Challenge_AttackEnable() || e->GetIsDead()) return;
  // The same lines of fire are asked about several times below, and nothing here moves a wall.
  const LineOfFireScope lines;
  if (e->m_MoveCtrl.GetMoving()) {
    MissTargetImage();
    ReSearchTarget();
    SetCurrentTarget();
  } else {
    // The comparison is strict: with the default interval of 0, battle time must have moved on
    // since attackEndTime was last set.
    if (!GetAttacking() && Updater::AliveTime() - attackEndTime > attackinterval) {
      FindTarget();
      if (e->m_HatredTargetRaw() != nullptr) {
        OnMoveStart(m_JoyData);
      } else {
        MissTargetImage();
      }
    }
    // Reached on every standing frame with a target, whether or not a press came just before, so a
    // held facing repeats the release and moves attackEndTime forward. RotateOver comes second
    // because it can snap the body, which should need a target.
    if (e->m_HatredTargetRaw() != nullptr && RotateOver()) {
      OnMoveEnd(m_JoyData);
      attackEndTime = Updater::AliveTime();
    }
    SetCurrentTarget();
    RotateUpdate(e->m_HatredTargetRaw());
  }
  CheckCurrentTarget();
}

void AttackControl::FindTarget() {
  EntityBase* target = m_EntityHero->m_HatredTargetRaw();
  // During an attack a visible, living target is kept even if its collider is off or it can't be
  // hit; otherwise both are required.
  if (target != nullptr && target->GetIsInCamera() && !target->GetIsDead() &&
      ((CanHitTarget(target) && target->GetColliderEnable()) || GetAttacking())) {
    return;
  }
  ReSearchTarget();
}

void AttackControl::ReSearchTarget() {
  EntityBase* previous = m_EntityHero->m_HatredTargetRaw();
  if (previous != nullptr) m_LastTarget = previous;
  EntityManager* registry = GameLogic::Release() != nullptr ? GameLogic::Release()->Entity() : nullptr;
  EntityBase* next = registry != nullptr ? registry->FindTargetInCamera() : nullptr;
  // Without a running release, next is null and the hero's target is cleared.
  m_EntityHero->m_HatredTarget(next);
  if (next != nullptr && next->m_Body != nullptr) next->m_Body->SetTarget(true);
  // Unmarked only when the target really changed; otherwise this would undo the SetTarget(true)
  // just made on the same body.
  if (previous != nullptr && previous != next && previous->m_Body != nullptr) previous->m_Body->SetTarget(false);
}

void AttackControl::SetCurrentTarget() {
  if (CanHitTarget(m_EntityHero->m_HatredTargetRaw())) {
    CreateTarget();
  } else {
    MissTargetImage();
  }
}

void AttackControl::CreateTarget() {
  EntityBase* target = m_EntityHero->m_HatredTargetRaw();
  // When the target goes from A to B, ReSearchTarget has stored A in m_LastTarget, so B differs,
  // TargetShow plays and B is stored. On the next pass B matches and the animation is not
  // restarted.
  if (!showTarget || target != static_cast<EntityBase*>(m_LastTarget.get())) {
    showTarget = true;
    if (target != static_cast<EntityBase*>(m_LastTarget.get()) && TargetAni() != nullptr) {
      m_LastTarget = target;
      TargetAni()->Play("TargetShow");
    }
    TargetImage()->SetActive(true);
    TargetRed()->SetActive(true);
  }
  if (target == nullptr) return;
  auto attach = [](engine::GameObject* marker, engine::Transform* parent) {
    if (parent == nullptr) return;
    marker->transform()->SetParent(parent, false);
    marker->transform()->SetLocalPosition(engine::Vector3());
    marker->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  };
  attach(TargetImage(), target->m_Body != nullptr ? target->m_Body->transform() : target->transform());
  // The red marker hangs on the health bar; for a target without one it keeps its former parent.
  if (target->m_HPSlider != nullptr) attach(TargetRed(), target->m_HPSlider->transform());
}

void AttackControl::MissTargetImage() {
  EntityBase* target = m_EntityHero->m_HatredTargetRaw();
  // A living, active target that merely can't be hit keeps its markers on screen; only showTarget
  // is reset, so the next CreateTarget activates them again.
  if (target == nullptr || target->GetIsDead() || !target->gameObject()->activeInHierarchy()) {
    TargetImage()->SetActive(false);
    TargetRed()->SetActive(false);
  }
  showTarget = false;
}

void AttackControl::CheckCurrentTarget() {
  EntityBase* target = m_EntityHero->m_HatredTargetRaw();
  if (target == nullptr || !CanHitTarget(target)) MissTargetImage();
}

void AttackControl::MoveEndCallBack() {
  if (!IsPlayerHero()) return;
  if (EntityBase* target = m_EntityHero->m_HatredTargetRaw()) m_LastTarget = target;
  // With no target left, FindTarget has to search again once the hero stands. m_LastTarget still
  // names the old enemy, so finding the same one doesn't replay TargetShow.
  m_EntityHero->m_HatredTarget(nullptr);
}

void AttackControl::OnGotoNextRoom() {
  if (m_EntityHero != nullptr) m_EntityHero->m_HatredTarget(nullptr);
}

engine::GameObject* AttackControl::TargetImage() {
  if (!m_TargetImageP) {
    m_TargetImageP = MakeMarker("Effect/Target");
    _TargetAni = m_TargetImageP->GetComponent<engine::Animation>();
  }
  return m_TargetImageP.get();
}

engine::GameObject* AttackControl::TargetRed() {
  if (!m_TargetRedP) {
    m_TargetRedP = MakeMarker("Game/UI/Target_Red");
    m_TargetRedP->SetName("TargetRed");
  }
  return m_TargetRedP.get();
}

engine::Animation* AttackControl::TargetAni() {
  TargetImage();
  return _TargetAni;
}

bool AttackControl::TargetShown() const { return m_TargetImageP && m_TargetImageP->activeSelf(); }
