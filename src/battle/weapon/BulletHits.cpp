// A bullet's hit test: it sweeps its own collider shape along this frame's path, takes what it touched
// nearest (or every contact of a multi-hit bullet) and decides: walls stop, rebound or are passed,
// resisting objects end it, entities take the payload's damage and debuffs, after which the bullet may
// pass on, bounce to the next enemy, shed two side bullets and splash a half disc.
#include <algorithm>
#include <cmath>
#include <span>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/LayerManager.h"
#include "src/core/RayCastManager.h"
#include "src/core/SaturateCast.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/GameConfig.h"
#include "src/tables/models/EntityModels.h"

namespace {

// A bullet covering less than this per frame sweeps only every few frames.
constexpr float kSweepStep = 0.1f;
// The longest look-back of a ray bullet.
constexpr float kRayLookBack = 0.8f;
// The side bullets of a hit, and how they leave the hit entity.
constexpr int32_t kSideBullet = 3001;
constexpr float kSideBulletHeight = 1.0f;
// The splash: its look and the half disc it reaches.
constexpr const char* kSputterEffect = "Effect/Attributes/Bullet_Crescent";
constexpr float kSputterRange = 4.0f;
constexpr float kSputterHalfAngle = 90.0f;

bool IsWallLayer(int32_t layer) { return layer == LayerManager::Bullet2Map || layer == LayerManager::MapOutWall; }

}  // namespace

int32_t BulletBase::BulletLayerMask() const { return m_Data->GetLayer(); }

// Anything parented anywhere under the firing entity counts as its own, so its weapon or body
// parts cannot stop the shot. A bullet without an owner has no such exemptions.
bool BulletBase::IsOwnObject(const engine::GameObject* o) const {
  return m_Entity != nullptr && m_Entity->gameObject() != nullptr && o->transform()->IsChildOf(m_Entity->transform());
}

void BulletBase::TriggerTest() {
  const float d = FrameDistance();
  // The number of frames to skip grows as the step shrinks: a step of 0.03 gives 0.1 / 0.03 = 3,
  // so a test runs every fourth frame, while a step above 0.1 gives 0 and a test every frame. A
  // standing bullet also gets 0, which avoids the division by zero.
  const int32_t interval = d > 0.0f ? static_cast<int32_t>(kSweepStep / d) : 0;
  bExcuteReboundWall = false;
  const int32_t frame = engine::Time::frameCount();
  if (frame - mLastTestFrame > interval) {
    mLastTestFrame = frame;
    TriggerTest_Base();
  }
  // The sweep looks ahead from the old position, so it has to come before the move. Its hits may
  // end the flight or turn it at a wall, hence the fresh look at the flags. Homing comes last, and
  // the heading it sets counts from the next frame on.
  if (bbMoveEnable && !bExcuteReboundWall && bInit) {
    OnUpdate();
    OnBulletTrack();
  }
}

void BulletBase::TriggerTest_Base() {
  const float d = FrameDistance();
  const int32_t frame = engine::Time::frameCount();
  // Only a sweep that ran to its end notes the frame, so a second call in the same frame cannot
  // hit twice.
  if (mLastSweepFrame == frame) return;
  mTouched.clear();
  engine::Transform* t = transform();
  // The first test has no look-back, so a fresh bullet does not reach behind its starting point.
  // Later ones begin one step back, to catch what moved into the path just covered.
  float b = mTestStarted ? d : 0.0f;
  mTestStarted = true;
  const int32_t mask = BulletLayerMask();
  std::span<const engine::RaycastHit> hits;
  std::vector<engine::RaycastHit> joined;  // several boxes: their hits in one list
  engine::Physics::SyncTransforms();
  if (m_Data->Ballistic == 1) {
    if (!bbMoveEnable) return;
    const engine::Vector3 P = t->position();
    // A ray bullet looks back even on its first test, by its step up to the cap: a step of 1.2
    // starts the ray 0.8 behind and makes it 2.0 long, so it still ends 1.2 ahead.
    b = std::clamp(d, 0.0f, kRayLookBack);
    const float len = moveDirection.magnitude();
    // moveDirection can be shorter or longer than 1 because its z may carry the room's scale, so
    // it is normalised to step back by exactly b.
    const engine::Vector3 n = len > 0.00001f ? moveDirection / len : engine::Vector3::zero();
    hits = engine::Physics::RaycastAll(P - n * b, moveDirection, d + b, mask);
  } else if (!boxList.empty()) {
    if (!bBoxEnable) return;
    const float sx = t->localScale().x;
    for (engine::BoxCollider* box : boxList) {
      const engine::Vector3 centre = t->TransformPoint(box->center() - engine::Vector3(0.0f, 0.0f, b));
      // The x scale serves for all three axes, which holds as long as the bullet is scaled evenly,
      // as UpdateScale and CatapultStep do.
      const engine::Vector3 half = box->size() * (sx * 0.5f);
      for (const engine::RaycastHit& h : engine::Physics::BoxCastAll(centre, half, moveDirection, t->rotation(), d + b, mask))
        joined.push_back(h);
    }
    hits = joined;
  } else if (!sphereList.empty()) {
    if (!bBoxEnable) return;
    const engine::Vector3 P = t->position();
    const float r = t->localScale().x * sphereList[0]->radius();
    hits = engine::Physics::SphereCastAll(P - moveDirection * b, r, moveDirection, d + b, mask);
  } else if (!capsuleList.empty()) {
    engine::CapsuleCollider* c = capsuleList[0];
    if (!bBoxEnable) return;
    const engine::Vector3 P = t->position();
    // The capsule is swept upright whatever the bullet's turn, and only the first one counts. A
    // height of 2 puts its end points 0.5 above and below the bullet.
    const engine::Vector3 up(0.0f, (c->height() - 1.0f) / 2.0f, 0.0f);
    const engine::Vector3 back = moveDirection * b;
    hits = engine::Physics::CapsuleCastAll(P + up - back, P - up - back, t->localScale().x * c->radius(), moveDirection, d + b,
                                           mask);
  }
  if (hits.empty()) {
    mLastSweepFrame = frame;
    return;
  }
  engine::Collider* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const engine::RaycastHit& h : hits) {
    if (h.collider == nullptr || h.collider->gameObject() == nullptr || h.collider->gameObject()->destroyPending()) continue;
    if (IsOwnObject(h.collider->gameObject())) continue;
    mTouched.push_back(h.collider);
    // Distances run from the start of the cast, b behind the bullet, so b is taken off to rank
    // contacts by how near they are to the bullet itself. With b at 0.5, a hit at 0.6 (0.1 away)
    // beats one at 0.2 (0.3 away). On a tie the later one wins.
    const float closeness = std::fabs(h.distance - b);
    if (closeness <= best) {
      best = closeness;
      nearest = h.collider;
      raycastPoint = h.point;
    }
  }
  if (m_Data->bMoreHit()) {
    for (engine::Collider* c : mTouched) RefreshTrigger(c, frame);
    const float now = Updater::AliveTime();
    // The due colliders are gathered before the first is hit, so a hit that changes mTriggerList
    // cannot upset the loop over it.
    std::vector<engine::Collider*> due;
    for (auto& [object, record] : mTriggerList)
      if (record.GetCanHit(frame, now)) due.push_back(record.collider);
    for (engine::Collider* c : due) TriggerEnter1(c);
  } else if (nearest != nullptr) {
    TriggerEnter1(nearest);
  }
  mLastSweepFrame = frame;
}

// Records are kept per object, not per collider: several colliders of one object share one record
// and its delay, and the last one touched stands for it.
void BulletBase::RefreshTrigger(engine::Collider* c, int32_t frame) {
  auto [it, added] = mTriggerList.try_emplace(c->gameObject());
  if (added) {
    it->second.delaytime = triggerDelayTime;
    it->second.target = c->gameObject();
  }
  it->second.currentframe = frame;
  it->second.collider = c;
}

void BulletBase::TriggerEnter1(engine::Collider* c) {
  engine::GameObject* o = c != nullptr ? c->gameObject() : nullptr;
  if (o != nullptr && IsWallLayer(o->layer())) {
    if (m_Data->bThroughWall()) return;
    if (mBulletTransmit != nullptr && mBulletTransmit->attribute->ReboundWall.Enable()) {
      ExcuteReboundWall(c);
    } else {
      if (HitWallAction) HitWallAction(c);
    }
    return;
  }
  // Only a resisting object that belongs to some other entity ends the flight; one without an
  // entity, or the firer's own, is passed.
  if (o != nullptr && o->layer() == LayerManager::BulletResist && !m_Data->bThroughEntity()) {
    EntityBase* back = EntityByChild(o);
    if (back != nullptr && back != m_Entity) overDistance();
  }
  TriggerExtra(c);
}

void BulletBase::TriggerExtra(engine::Collider* c) {
  engine::GameObject* o = c != nullptr ? c->gameObject() : nullptr;
  if (o == nullptr || (o->layer() != LayerManager::Player && o->layer() != LayerManager::Fly)) return;
  EntityBase* entity = EntityByChild(o);
  if (entity == nullptr) return;
  if (entity == m_Entity) {
    if (OnHitSelf) OnHitSelf();
    return;
  }
  if (Team(entity) == Team(m_Entity)) return;
  for (const engine::Ref<EntityBase>& e : mHitList)
    if (e.get() == entity) return;
  if (mBulletTransmit == nullptr) {
    SdkManager::Bugly_Report("BulletBase", Utils::FormatString("Bullet {0} hit without a payload.", bulletID));
    return;
  }
  BulletTransmit& payload = *mBulletTransmit;
  // A bouncing bullet forgets its earlier targets at each hit, so it may go from A to B and back
  // to A; just the latest one stays barred. Multi-hit bullets are not listed here, as their
  // records time the repeats.
  if (payload.attribute->ArrowEject.Enable()) mHitList.clear();
  if (!m_Data->bMoreHit()) mHitList.emplace_back(entity);
  const bool through = payload.GetThroughEnemy();
  // An invincible entity takes neither damage nor debuffs, but it still stops a bullet that cannot
  // pass through.
  if (entity->m_EntityData != nullptr && entity->m_EntityData->GetInvincible()) {
    if (!m_Data->bThroughEntity() && !through) HitHero(entity);
    return;
  }
  HitStruct hs = payload.GetAttackStruct();
  int64_t value = SaturateCast<int32_t>(static_cast<float>(hs.before_hit) * currentHitRatio);
  // Damage is negative, and each hit costs at least 1: -100 at a ratio of 0.5 gives -50, while -1
  // at 0.25 would come to nothing and becomes -1.
  if (value > -1) value = -1;
  hs.before_hit = value;
  // The hit below may destroy the entity, so from here on it is reached through a reference that
  // is tested for null again.
  engine::Ref<EntityBase> target = entity;
  payload.AddDebuffsToTarget(entity);
  const HitBulletStruct bulletdata{m_Data, this};
  BattleLogic::SendHit_Bullet(target, m_Entity, value, hs.type, &bulletdata);
  if (!bInit) return;  // a handler ended this flight
  // The bounce is tried even when the bullet pierces, and then both ratios apply. Only a bullet
  // that does neither goes to HitHero. A bounce also changes bulletAngle, so the side bullets and
  // the splash below follow the new heading.
  const bool bounced = payload.attribute->ArrowEject.Enable() && target != nullptr && ExcuteArrowEject(target);
  if (through) {
    currentHitRatio *= payload.mThroughRatio;
  } else if (!bounced) {
    HitHero(target);
  }
  if (target == nullptr) return;
  HitCreate2(target, bulletAngle);
  HitSputter(target, bulletAngle);
}

// Returns false with nothing changed when no bounces are left or no next enemy is found, and the
// caller then treats the hit as a plain one.
bool BulletBase::ExcuteArrowEject(EntityBase* entity) {
  if (mArrowEjectCount <= 0) return false;
  EntityManager* registry = Registry();
  EntityBase* next = registry != nullptr ? registry->FindArrowEject(entity) : nullptr;
  if (next == nullptr) return false;
  OnArrowEject(next);
  const float f = GameConfig::GetArrowEject();
  currentHitRatio *= f;
  // The speed drops at the first bounce only, the damage at each: with f at 0.5, three bounces
  // leave half the speed and an eighth of currentHitRatio.
  if (mArrowEjectCount == mArrowEjectMaxCount) mSpeed *= f;
  mBulletTransmit->ArrowEjectAction(f);
  --mArrowEjectCount;
  const engine::Vector3 at = entity->transform()->position();
  // The bullet restarts from the struck entity's centre at its own height, the same point the new
  // heading is measured from, so its line runs through the next enemy.
  transform()->SetPosition(engine::Vector3(at.x, transform()->position().y, at.z));
  const engine::Vector3 to = next->transform()->position();
  bulletAngle = Utils::getAngle(to.x - at.x, to.z - at.z);
  UpdateMoveDirection();
  return true;
}

void BulletBase::ExcuteReboundWall(engine::Collider* c) {
  // After turning, the bullet may still touch the wall it just left; without this check it would
  // be turned again and use up another rebound.
  if (c->gameObject() == mHitWall.get()) return;
  if (mReboundWallCount <= 0) {
    if (HitWallAction) HitWallAction(c);
    return;
  }
  if (m_Entity != nullptr && m_Entity->IsSelf()) currentHitRatio *= GameConfig::GetReboundHit();
  if (mReboundWallCount == mReboundWallMaxCount) mSpeed *= GameConfig::GetReboundSpeed();
  --mReboundWallCount;
  // Entities struck before the wall can be hit again on the way back.
  mHitList.clear();
  mHitWall = c->gameObject();
  WallBox wall;
  wall.collider = c;
  wall.layer = c->gameObject()->layer();
  wall.position = c->transform()->position();
  if (auto* box = dynamic_cast<engine::BoxCollider*>(c)) wall.size = box->size();
  wall.scale = c->transform()->lossyScale();
  bulletAngle = Utils::ExcuteReboundWallSkill(bulletAngle, transform()->position(), wall);
  // A ray finds the wall up to a full step ahead, so the bullet is moved to the contact point
  // before it leaves on its new heading.
  if (m_Data->Ballistic == 1) transform()->SetPosition(raycastPoint);
  // Holds back this frame's move in TriggerTest, so the bullet sets off on the new heading next
  // frame.
  bExcuteReboundWall = true;
  UpdateMoveDirection();
}

void BulletBase::HitWall(engine::Collider*) {
  if (!bbMoveEnable) return;
  if (m_Data->bCache()) {
    if (m_Data->Speed > 0.0f)
      SdkManager::Bugly_Report("BulletBase", Utils::FormatString("飞行子弹{0} 使用了 1击中不回收子弹！！！", m_Data->WeaponID));
    return;
  }
  // Lobbed bullets are not stopped by walls; their flight ends at the landing point in
  // ParabolaOver.
  if (m_Data->Ballistic == 2) return;
  // Cleared first, so that further wall contacts during the delay before the return stop at the
  // check above.
  bbMoveEnable = false;
  ShowDeadEffect();
  OnHitWall();
  DeInitDelay(static_cast<float>(m_Data->DeadDelay));
}

void BulletBase::OnHitEvent(EntityBase* entity, float hittedAngle) {
  HitCreate2(entity, hittedAngle);
  HitSputter(entity, hittedAngle);
}

void BulletBase::HitCreate2(EntityBase* entity, float hittedAngle) {
  if (mBulletTransmit == nullptr || !mBulletTransmit->GetHitCreate2()) return;
  const float percent = mBulletTransmit->mHitCreate2Percent;
  const engine::Vector3 at = entity->transform()->position();
  for (int32_t i = 0; i < 2; ++i) {
    engine::GameObject* o = BattleLogic::BulletGet(kSideBullet);
    BulletBase* side = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
    if (side == nullptr) continue;
    o->transform()->SetParent(GameNode::m_PoolParent(), false);
    o->transform()->SetPosition(engine::Vector3(at.x, kSideBulletHeight, at.z));
    // The two leave at right angles to the hit: for an angle of 30 they head to -60 and 120.
    o->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, hittedAngle - 90.0f + 180.0f * static_cast<float>(i), 0.0f));
    o->transform()->SetLocalScale(engine::Vector3::one());
    side->Init(m_Entity, kSideBullet);
    // The side bullets start inside the struck entity and would hit it at once if it were not
    // barred.
    side->AddCantHit(entity);
    auto payload = std::make_unique<BulletTransmit>(m_Entity, kSideBullet, true, true, true);
    payload->attackratio *= percent;
    side->SetBulletAttribute(std::move(payload));
  }
}

void BulletBase::HitSputter(EntityBase* entity, float hittedAngle) {
  if (mBulletTransmit == nullptr || !mBulletTransmit->GetHitSputter()) return;
  if (GameLogic::Release() != nullptr) {
    if (engine::GameObject* effect = BattleLogic::EffectGet(kSputterEffect)) {
      effect->transform()->SetPosition(entity->transform()->position());
      effect->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, hittedAngle, 0.0f));
    }
  }
  // Spent before the splash goes out, even if nobody stands within reach.
  mBulletTransmit->mHitSputter = 0;
  EntityManager* registry = Registry();
  const std::vector<EntityBase*> targets =
      registry != nullptr ? registry->GetSectorEntities(entity, kSputterRange, hittedAngle, kSputterHalfAngle, true)
                          : std::vector<EntityBase*>();
  const int64_t before = mBulletTransmit->GetAttackStruct().before_hit;
  // Rounding up a negative value moves it towards zero: -15 at 0.5 is -7.5 and becomes -7.
  // currentHitRatio plays no part here, so earlier piercing or bounces do not weaken the splash
  // through it.
  const int64_t value = static_cast<int64_t>(std::ceil(static_cast<float>(before) * HitSputter_hitratio));
  for (EntityBase* e : targets) BattleLogic::SendHit_Skill(e, value);
}
