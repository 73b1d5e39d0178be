// A bullet's per-frame life: the order of its steps, the four ballistic kinds, heading, homing, spin,
// shadow, growth, aimed landing points, the knock-away and the out-of-room and alive-time ends.
#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/ConditionBase.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/models/EntityModels.h"

namespace {

// Half the room's extent in x and z: a bullet beyond it has left the room.
constexpr float kFarLimit = 30.0f;
// Growing bullets: full size at the muzzle, back to 1 at 5 units, left alone beyond 7.
constexpr float kGrowEnd = 5.0f;
constexpr float kGrowRange = 7.0f;
constexpr float kGrowExtra = 0.5f;
// Knock-away: how fast the bullet flies off, fades and shrinks, per second.
constexpr float kCatapultSpeed = 6.0f;
constexpr float kCatapultFade = 4.0f;
constexpr float kCatapultShrink = 0.6f;
constexpr float kCatapultGone = 0.4f;
constexpr float kShadowHeight = 0.1f;
constexpr float kLookCameraPitch = -35.0f;

}  // namespace

float BulletBase::FrameDistance() const { return mSpeed * mSpeedRatio * Updater::delta(); }

engine::Vector3 BulletBase::GetMoveDirection(float angle) const {
  float z = MathQor::Cos(angle);
  if (bZScale()) z *= GameLogic::RoomScaleZ;
  return engine::Vector3(MathQor::Sin(angle), 0.0f, z);
}

void BulletBase::UpdateMoveDirection() {
  moveX = MathQor::Sin(bulletAngle);
  moveY = MathQor::Cos(bulletAngle);
  if (bZScale()) moveY *= GameLogic::RoomScaleZ;
  if (bFlyRotate) {
    const engine::Vector3 e = transform()->eulerAngles();
    transform()->SetRotation(engine::Quaternion::Euler(e.x, Utils::getAngle(moveX, moveY), e.z));
  }
  moveDirection = engine::Vector3(moveX, 0.0f, moveY);
}

void BulletBase::UpdateProcess() {
  if (m_Entity == nullptr || Team(m_Entity) != kHeroTeam) {
    EntityBase* hero = BattleLogic::Self();
    mSpeedRatio = hero != nullptr && hero->m_EntityData != nullptr ? hero->m_EntityData->GetBulletSpeedRatio(this) : 1.0f;
  }
  UpdateScale();
  TriggerTest();
  ShadowUpdate();
  // An ended flight that lingers (stuck in a wall or a body until its return) neither spins nor can leave
  // the room again: both steps would return at once.
  if (bbMoveEnable || !mFlightEnded) {
    RotateDeal();
    CheckFar();
  }
  if (mCondition && mCondition->IsEnd()) {
    DropCondition();
    overDistance();
  }
}

void BulletBase::UpdateScale() {
  if (m_Entity == nullptr || m_Entity->m_EntityData == nullptr || !m_Entity->m_EntityData->GetBulletScale() || CurrentDistance > kGrowRange) return;
  const float factor = CurrentDistance <= kGrowEnd ? 1.0f + kGrowExtra * (kGrowEnd - CurrentDistance) / kGrowEnd : 1.0f;
  bulletscale = factor;
  transform()->SetLocalScale(engine::Vector3(factor, factor, factor));
  // The damage follows the size the bullet has now, whatever the frame rate: the factor applied last
  // frame is taken back before this frame's is applied.
  if (mBulletTransmit) {
    mBulletTransmit->attackratio *= factor / mAppliedScaleRatio;
    mAppliedScaleRatio = factor;
  }
}

void BulletBase::OnUpdate() {
  if (!bbMoveEnable || bExcuteReboundWall) return;
  const float d = FrameDistance();
  engine::Transform* t = transform();
  switch (m_Data->Ballistic) {
    case 0:
      OnMove();
      if (CurrentDistance >= mDistance) overDistance();
      break;
    case 1:
      t->SetPosition(t->position() + moveDirection * d);
      CurrentDistance += d;
      if (mDistance <= CurrentDistance) overDistance();
      break;
    case 2: {
      CurrentDistance += d;
      engine::Vector3 p = t->position();
      p.x += d * moveX;
      p.z += d * moveY;
      const float fraction = CurrentDistance / PosFromStart2Target;
      p.y = (Parabola_Curve ? Parabola_Curve->Evaluate(fraction) : 0.0f) * Parabola_MaxHeight;
      t->SetPosition(p);
      if (fraction >= 1.0f) {
        ParabolaOver();
      }
      break;
    }
    case 3: {
      CurrentDistance += d;
      engine::Vector3 p = t->position();
      p.x += moveX * d;
      p.z += moveY * d;
      const float fraction = CurrentDistance / PosFromStart2Target;
      p.y = (Horizontal_Curve ? Horizontal_Curve->Evaluate(fraction) : 0.0f) * StartPositionY;
      t->SetPosition(p);
      if (fraction >= 1.0f) overDistance();
      break;
    }
    default:
      break;
  }
}

void BulletBase::OnMove() {
  const float d = FrameDistance();
  transform()->SetPosition(transform()->position() + engine::Vector3(moveX, 0.0f, moveY) * d);
  CurrentDistance += d;
}

void BulletBase::ParabolaOver() {
  if (!bFlyCantHit()) {
    overDistance();
    return;
  }
  BoxEnable(true);
  bbMoveEnable = false;
  TrailShow(false);
  ShadowShow(false);
  ShowDeadEffect();
  if (childMesh) childMesh->gameObject()->SetActive(false);
  engine::Sequence seq = mSeqPool.Get();
  seq.AppendInterval(0.1f);
  seq.AppendCallback([this] { HitHero(nullptr); });
  seq.SetUpdate(false);
}

void BulletBase::OnBulletTrack() {
  if (!mBulletTransmit || !mBulletTransmit->attribute || mBulletTransmit->attribute->ArrowTrack.Value <= 0 || m_Entity == nullptr)
    return;
  if (!bGetTrackTarget) {
    bGetTrackTarget = true;
    EntityManager* registry = Registry();
    mTrackTarget = registry != nullptr ? registry->FindTargetExclude(nullptr) : nullptr;
  }
  EntityBase* target = mTrackTarget;
  if (target == nullptr || target->GetIsDead()) return;
  const engine::Vector3 d = target->transform()->position() - transform()->position();
  bulletAngle = Utils::getAngle(d.x, d.z);
  UpdateMoveDirection();
}

void BulletBase::ShadowUpdate() {
  // A hidden shadow (an ended flight, stuck in what it hit) is left where it is: its local place still
  // belongs to the key it was last worked out from, so the first update after it shows places it again
  // if anything changed meanwhile.
  engine::Transform* const shade = shadow.get();
  if (shade == nullptr) return;
  if (const engine::GameObject* o = shadowGameObject.get(); o != nullptr && !o->activeSelf()) return;
  // Under its parent's point at the shadow's height: placed once, not first at the point and then lifted.
  const engine::Transform* above = shade->parent();
  engine::Transform* const self = transform();
  // Neither the parent's world place nor the bullet's was worked out anew since the key was noted (an arrow
  // at rest in a wall, a bullet that did not move): the values the key holds are the ones they still have.
  if (mShadowKey && mShadowKey->above == above && above != nullptr) {
    const uint64_t aboveStamp = above->worldStamp(), headingStamp = self->worldStamp();
    if (aboveStamp != 0 && headingStamp != 0 && aboveStamp == mShadowKey->aboveStamp &&
        headingStamp == mShadowKey->headingStamp)
      return;
  }
  engine::Vector3 p = engine::Vector3::zero();
  engine::Quaternion turn = engine::Quaternion::identity();
  engine::Vector3 scale = engine::Vector3::one();
  if (above != nullptr) {
    p = above->position();
    turn = above->rotation();
    scale = above->lossyScale();
  }
  // The place below follows from the parent's height, turn and scale and the bullet's heading alone: while
  // they are what they were at the last placing (a level flight), the shadow's local place is unchanged
  // and moves with its parent, so it is not worked out again.
  const engine::Quaternion heading = self->rotation();
  if (mShadowKey) {
    ShadowKey& k = *mShadowKey;
    if (k.above == above && k.height == p.y && k.turn[0] == turn.x && k.turn[1] == turn.y && k.turn[2] == turn.z &&
        k.turn[3] == turn.w && k.scale[0] == scale.x && k.scale[1] == scale.y && k.scale[2] == scale.z &&
        k.heading[0] == heading.x && k.heading[1] == heading.y && k.heading[2] == heading.z && k.heading[3] == heading.w) {
      NoteShadowStamps(k, above);
      return;
    }
  }
  ShadowKey& k = mShadowKey.emplace();
  k.above = above;
  k.height = p.y;
  k.turn[0] = turn.x, k.turn[1] = turn.y, k.turn[2] = turn.z, k.turn[3] = turn.w;
  k.scale[0] = scale.x, k.scale[1] = scale.y, k.scale[2] = scale.z;
  k.heading[0] = heading.x, k.heading[1] = heading.y, k.heading[2] = heading.z, k.heading[3] = heading.w;
  engine::Vector3 at = p;
  at.y = kShadowHeight;
  shade->SetPosition(at);
  // Placing the shadow leaves the bullet's own turn as it was.
  shade->SetRotation(engine::Quaternion::Euler(90.0f, heading.eulerAngles().y, 0.0f));
  NoteShadowStamps(k, above);
}

void BulletBase::NoteShadowStamps(ShadowKey& k, const engine::Transform* above) {
  // Read after placing: setting the shadow leaves its parent's and the bullet's world places as they are.
  k.aboveStamp = above != nullptr ? above->worldStamp() : 0;
  k.headingStamp = transform()->worldStamp();
}

void BulletBase::RotateDeal() {
  if (!bbMoveEnable) return;
  if (m_Data->LookCamera != 0 && childMesh) childMesh->SetRotation(engine::Quaternion::Euler(kLookCameraPitch, 0.0f, 0.0f));
  if (m_Data->RotateSpeed <= 0.0f) return;
  engine::Transform* spin = rotateTran ? rotateTran.get() : childMesh.get();
  if (spin == nullptr) return;
  engine::Vector3 e = spin->localEulerAngles();
  e.y += m_Data->RotateSpeed;
  spin->SetLocalEulerAngles(e);
}

void BulletBase::CheckFar() {
  if (mFlightEnded) return;
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || release->Game()->RoomState() != RoomState::Runing) return;
  const engine::Vector3 p = transform()->position();
  if (std::fabs(p.x) > kFarLimit || std::fabs(p.z) > kFarLimit) overDistance();
}

void BulletBase::SetTarget(EntityBase* entity, int32_t /*size*/) {
  if (entity != nullptr) {
    Target = entity;
    const engine::Vector3 at = entity->transform()->position();
    // A lobbed shot lands on the target itself: spreading it over the free cells within size is not
    // wired in yet.
    TargetPosition = at;
    const float dx = TargetPosition.x - StartPosition.x, dz = TargetPosition.z - StartPosition.z;
    PosFromStart2Target = std::max(0.01f, std::sqrt(dx * dx + dz * dz));
  }
  RefreshParabola();
}

void BulletBase::SetPosFromTarget(float dis) {
  PosFromStart2Target = dis;
  RefreshParabola();
}

void BulletBase::RefreshParabola() {
  if (m_Data == nullptr || m_Data->Ballistic != 2 || !Parabola_Curve || Parabola_Curve->length() == 0) return;
  std::vector<engine::Keyframe> keys = Parabola_Curve->keys();
  keys[0].time = 0.0f;
  keys[0].value = Parabola_MaxHeight != 0.0f ? StartPositionY / Parabola_MaxHeight : 0.0f;
  Parabola_Curve = engine::AnimationCurve(std::move(keys));
}

void BulletBase::Catapult() {
  if (!meshAlphaAction)
    SdkManager::Bugly_Report("BulletBase_Skill.Catapult",
                             Utils::FormatString("子弹ID:{0} 弹飞效果 必须有meshAlphaAction", bulletID));
  const float yaw = transform()->eulerAngles().y;
  const float angle = GameLogic::Random(yaw + 120.0f, yaw + 240.0f);
  catapult_x = MathQor::Sin(angle);
  catapult_z = MathQor::Cos(angle);
  catapult_alpha = 1.0f;
  catapult_scale = 1.0f;
  bbMoveEnable = false;
  BoxEnable(false);
  mCatapultStep = std::make_unique<UpdaterRegistration>("BulletBase_Skill.Catapult", [this](float delta) { CatapultStep(delta); });
  mCatapultStep->Add(false);
}

void BulletBase::CatapultStep(float delta) {
  engine::Transform* t = transform();
  t->SetPosition(t->position() + engine::Vector3(catapult_x, 0.0f, catapult_z) * (delta * kCatapultSpeed));
  catapult_alpha -= delta * kCatapultFade;
  catapult_scale -= delta * kCatapultShrink;
  t->SetLocalScale(engine::Vector3(catapult_scale, catapult_scale, catapult_scale));
  const float alpha = catapult_alpha;
  std::function<void(float)> fade = meshAlphaAction;
  if (catapult_alpha < kCatapultGone) {
    catapult_alpha = 0.0f;
    bInit = false;
    Cache();  // its clean-up ends this step's registration
    if (fade) fade(0.0f);
    return;
  }
  if (fade) fade(alpha);
}
