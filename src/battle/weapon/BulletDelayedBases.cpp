// The bullets that differ from the plain flight in timing or shape: waits, rises, returns, four-way
// turns, hit windows, growing blades, flame lines, surges, sideways drifts and overshooting lobs.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "src/battle/weapon/BulletFastSlowBase.h"
#include "src/battle/weapon/BulletFireLineBase.h"
#include "src/battle/weapon/BulletFlyOffsetBase.h"
#include "src/battle/weapon/BulletFlySwordBase.h"
#include "src/battle/weapon/BulletHitOnceBase.h"
#include "src/battle/weapon/BulletParabolaBase.h"
#include "src/battle/weapon/BulletUpWaitBase.h"
#include "src/battle/weapon/BulletWaitBase.h"
#include "src/battle/weapon/BulletWaitFly2Self.h"
#include "src/battle/weapon/BulletWaitMove4.h"
#include "src/battle/weapon/BulletWaitOverBase.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"

namespace {

constexpr float kReturnedDistance = 0.5f;  // a returning bullet ends this close to its owner
constexpr float kWindowStart = 0.3f;       // the only moment a wait-over bullet can hit
constexpr int32_t kHitWindowMs = 100;
constexpr int32_t kSurgeCurve = 100006;

// A wait of seconds on the flight's own sequences, then start.
void AfterWait(SequencePool& pool, float seconds, std::function<void()> start) {
  // The sequence comes from the flight's own pool, so KillSequence, which clears that pool, covers
  // a wait still pending along with the rest.
  engine::Sequence seq = pool.Get();
  seq.AppendInterval(seconds);
  seq.AppendCallback(std::move(start));
  seq.SetUpdate(false);
}

}  // namespace

// --- Waits ---

void BulletWaitBase::OnInit() {
  BulletBase::OnInit();
  // The object is pooled and flies again, so the flag left true by the last flight has to be
  // lowered before the new wait.
  bStart = false;
  AfterWait(mSeqPool, waitTime, [this] { bStart = true; });
}

// Holding back the whole frame step means the base neither moves the bullet nor hit-tests it until
// the wait is over.
void BulletWaitBase::UpdateProcess() {
  if (bStart) BulletBase::UpdateProcess();
}

void BulletUpWaitBase::OnInit() {
  BulletBase::OnInit();
  bStart = false;
  engine::Sequence seq = mSeqPool.Get();
  // Rise and wait run one after the other, so the flight starts upTime + waitTime after Init.
  seq.Append(engine::TransformTweens::MoveY(transform(), upHeight, upTime));
  seq.AppendInterval(waitTime);
  seq.AppendCallback([this] { bStart = true; });
  seq.SetUpdate(false);
}

void BulletUpWaitBase::UpdateProcess() {
  if (bStart) BulletBase::UpdateProcess();
}

void BulletWaitFly2Self::OnInit() {
  BulletBase::OnInit();
  bStart = false;
  AfterWait(mSeqPool, waitTime, [this] { bStart = true; });
}

void BulletWaitFly2Self::UpdateProcess() {
  if (!bStart) return;
  BulletBase::UpdateProcess();
  // The base step may just have ended the flight or returned the bullet; steering on would end it
  // a second time.
  if (FlightEnded() || !bInit) return;
  EntityBase* owner = m_Entity;
  // The owner is held weakly and may be freed in mid-flight; with nobody to return to, the bullet
  // ends here.
  if (owner == nullptr) {
    overDistance();
    return;
  }
  const engine::Vector3 d = owner->transform()->position() - transform()->position();
  // The heading is taken anew each frame after the base has moved, so it steers the next frame's
  // move towards where the owner stands now.
  bulletAngle = Utils::getAngle(d.x, d.z);
  UpdateMoveDirection();
  // Height is ignored: an offset of 0.3 and 0.3 is about 0.42 away and ends the flight, 0.4 and
  // 0.4 is about 0.57 and flies on.
  if (std::sqrt(d.x * d.x + d.z * d.z) < kReturnedDistance) overDistance();
}

void BulletWaitMove4::OnInit() {
  BulletBase::OnInit();
  bStart = false;
  // This class gates OnUpdate and not the whole frame step, so the colliders are switched off to
  // keep the waiting bullet from hitting.
  BoxEnable(false);
  AfterWait(mSeqPool, waitTime, [this] {
    BoxEnable(true);
    const int32_t a = GameLogic::Random(0, 4);
    // Quarter turns only: a drawn 3 gives 270 degrees. Angle, rotation and move direction are all
    // set before bStart lets the bullet move.
    bulletAngle = 90.0f * static_cast<float>(a);
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, bulletAngle, 0.0f));
    UpdateMoveDirection();
    bStart = true;
  });
}

void BulletWaitMove4::OnUpdate() {
  if (bStart) BulletBase::OnUpdate();
}

void BulletWaitOverBase::OnInit() {
  BulletBase::OnInit();
  bStart = false;
  SetBoxEnableOnce(kWindowStart);
  AfterWait(mSeqPool, waitTime, [this] { overDistance(); });
}

// --- Hit window ---

void BulletHitOnceBase::OnInit() {
  BulletBase::OnInit();
  BoxEnable(false);
  mCondition1.emplace();
  // Milliseconds to seconds: a DelayTimeEnable of 500 opens the window at 0.5 and closes it at
  // 0.6.
  mCondition1->time = static_cast<float>(DelayTimeEnable) / 1000.0f;
  mCondition2.emplace();
  mCondition2->time = static_cast<float>(DelayTimeEnable + kHitWindowMs) / 1000.0f;
}

// Replaces the base movement. Each condition is dropped once it has fired, and opening is tested
// before closing, so when both fall due in one frame the colliders end up off.
void BulletHitOnceBase::OnUpdate() {
  if (mCondition1 && mCondition1->IsEnd()) {
    BoxEnable(true);
    mCondition1.reset();
  }
  if (mCondition2 && mCondition2->IsEnd()) {
    BoxEnable(false);
    mCondition2.reset();
  }
}

// --- Growing blade ---

void BulletFlySwordBase::OnInit() {
  BulletBase::OnInit();
  bStart = false;
  // Only x starts at zero, so the tween to 1 widens the blade while its other axes keep their
  // size.
  transform()->SetLocalScale(engine::Vector3(0.0f, 1.0f, 1.0f));
  engine::Sequence seq = mSeqPool.Get();
  seq.Append(engine::TransformTweens::Scale(transform(), 1.0f, scaleTime));
  seq.AppendInterval(waitTime);
  seq.AppendCallback([this] {
    TrailShow(true);
    bStart = true;
  });
  seq.SetUpdate(false);
}

void BulletFlySwordBase::OnSetBulletAttribute() { TrailShow(false); }

void BulletFlySwordBase::UpdateProcess() {
  if (bStart) BulletBase::UpdateProcess();
}

// --- Flame line ---

void BulletFireLineBase::OnInit() {
  BulletBase::OnInit();
  time = 0.0f;
  percent = 0.0f;
  // Without a box the pointer is null and SizeBox does nothing; otherwise the zero percent shrinks
  // the box a former flight left long.
  mBoxCollider = boxList.empty() ? nullptr : boxList.front();
  SizeBox();
}

void BulletFireLineBase::OnUpdate() {
  if (time < endtime) {
    time += Updater::delta();
    percent = std::clamp(time / maxtime, 0.0f, 1.0f);
  }
  // Tested after the step above, so the frame that crosses endtime already brings the box back to
  // zero length.
  if (time >= endtime) percent = 0.0f;
  SizeBox();
}

void BulletFireLineBase::SizeBox() {
  if (mBoxCollider == nullptr) return;
  engine::Vector3 size = mBoxCollider->size();
  engine::Vector3 centre = mBoxCollider->center();
  size.z = MaxLength * percent;
  // The centre sits at half the length, which pins the near end at local zero: a length of 6 is
  // centred at 3 and spans 0 to 6.
  centre.z = MaxLength * percent * 0.5f;
  mBoxCollider->SetSize(size);
  mBoxCollider->SetCenter(centre);
}

// --- Surge ---

void BulletFastSlowBase::OnInit() {
  BulletBase::OnInit();
  curve = LocalModelManager::Instance().CurveModel().GetCurve(kSurgeCurve);
  time = 0.0f;
}

void BulletFastSlowBase::OnUpdate() {
  time += Updater::delta();
  // With no curve or a non-positive alltime the surge is zero and the bullet flies at its plain
  // speed.
  const float c = curve != nullptr && alltime > 0.0f ? curve->Evaluate(time / alltime) : 0.0f;
  UpdateMoveDirection();
  const float d = FrameDistance();
  // A frame distance of 0.2 with speedratio 2 and a curve value of 0.5 gives a step of 0.4.
  const float step = d + d * speedratio * c;
  transform()->SetPosition(transform()->position() + engine::Vector3(moveX * step, 0.0f, moveY * GameLogic::RoomScaleZ * step));
  // The range counts the step before RoomScaleZ stretches it, and is checked here because the base
  // OnUpdate is not called.
  CurrentDistance += step;
  if (mDistance <= CurrentDistance) overDistance();
}

// --- Sideways drift ---

void BulletFlyOffsetBase::SetOffset(float x, float s) {
  // The sign moves into symbol and the size into offsetposx: -3 becomes -1 and 3, and zero counts
  // as positive.
  symbol = x >= 0.0f ? 1.0f : -1.0f;
  offsetposx = std::fabs(x);
  speed = std::fabs(s);
}

void BulletFlyOffsetBase::OnInit() {
  BulletBase::OnInit();
  // SetOffset overwrites both fields, so the first flight records the template's values and every
  // later Init restores them; a SetOffset made after Init lasts for that flight only.
  if (!mRecorded) {
    mRecorded = true;
    mTemplateOffset = offsetposx;
    mTemplateSpeed = speed;
  }
  offsetcurrent = 0.0f;
  SetOffset(mTemplateOffset, mTemplateSpeed);
}

void BulletFlyOffsetBase::OnUpdate() {
  BulletBase::OnUpdate();
  if (offsetcurrent >= offsetposx || !bbMoveEnable) return;
  // The last step is cut to what is left: with 0.1 to go, a step of 0.25 moves 0.1, so the drift
  // never exceeds offsetposx.
  const float a = std::min(speed * Updater::delta(), offsetposx - offsetcurrent);
  // The flight direction turned a quarter: heading (0, 1) drifts along -x for a positive offset.
  // The drift is not added to CurrentDistance.
  transform()->SetPosition(transform()->position() + engine::Vector3(-moveY, 0.0f, moveX) * (symbol * a));
  offsetcurrent += a;
}

// --- Overshoot ---

void BulletParabolaBase::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  // Keeps the range in order for Random: a minimum of 2 with a maximum of 1 is drawn as 2 to 2.
  if (PosOffsetMax < PosOffsetMin) PosOffsetMax = PosOffsetMin;
  PosFromStart2Target += GameLogic::Random(PosOffsetMin, PosOffsetMax);
}
