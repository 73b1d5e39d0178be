/*
 * Gives monster weapons their ways to fire, to queue repeated steps and to turn or change the
 * speed of their entity for a while. Queued steps check a life token owned by the weapon, so they
 * do nothing once it is gone. The turn and the speed change are recorded in members and undone
 * both at uninstall and at destruction. The volley class builds on this: its settings are stored
 * first, and an attack then fires the list at once or through the queue.
 */
#include "src/battle/weapon/WeaponMonsterBase.h"

#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

WeaponMonsterBase::WeaponMonsterBase() = default;

WeaponMonsterBase::~WeaponMonsterBase() { TakeBack(); }

void WeaponMonsterBase::OnUnInstall() { TakeBack(); }

// Runs twice for a weapon that is uninstalled and then destroyed. The second run finds no
// registration and a delta of 0, so nothing is undone twice.
void WeaponMonsterBase::TakeBack() {
  StopTurning();
  RestoreAttackEndSpeed();
}

BulletBase* WeaponMonsterBase::Shot(float angle, float x, float z) {
  return CreateBulletOverride(engine::Vector3(x, 0.0f, z), angle);
}

BulletBase* WeaponMonsterBase::ShotOut(float angle) {
  // The offset is one unit long in the direction of the shot: angle 0 gives (0, 0, 1), straight
  // ahead.
  return CreateBulletOverride(engine::Vector3(MathQor::Sin(angle), 0.0f, MathQor::Cos(angle)), angle);
}

void WeaponMonsterBase::SetFullAttribute(BulletBase* bullet) {
  bullet->SetBulletAttribute(std::make_unique<BulletTransmit>(Entity(), BulletID, false, true, true));
}

BulletBase* WeaponMonsterBase::PlaceAt(engine::Vector3 position) {
  BulletBase* bullet = CreateBullet(engine::Vector3(), 0.0f);
  if (bullet == nullptr) return nullptr;
  // The bullet is created with no offset and then moved, so the world position replaces the spawn
  // point.
  bullet->transform()->SetPosition(position);
  SetFullAttribute(bullet);
  bullet->SetTarget(Target, ParabolaSize);
  return bullet;
}

BulletBase* WeaponMonsterBase::FreeShot(int32_t bulletid, engine::Vector3 position, float yaw) {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || release->Bullet() == nullptr || Entity() == nullptr) return nullptr;
  return release->Bullet()->CreateBullet(Entity(), bulletid, position, yaw);
}

void WeaponMonsterBase::SetRebound(BulletBase* bullet, int32_t n) {
  if (bullet == nullptr || bullet->Transmit() == nullptr) return;
  // Both ends of the range are n, which leaves no spread. The update after it makes the bullet
  // take in the changed attribute.
  bullet->Transmit()->attribute->ReboundWall = EntityAttributeBase::ValueRange(1, n, n);
  bullet->UpdateBulletAttribute();
}

void WeaponMonsterBase::PlaySound(int32_t soundid) {
  EntityBase* entity = Entity();
  if (entity == nullptr) return;
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayBulletCreate(soundid, entity->position());
}

std::function<void()> WeaponMonsterBase::Guard(std::function<void()> f) const {
  // The weak pointer does not keep the weapon alive; it expires when mLife is released with it.
  // Then f is not called, so a this captured inside f is not touched. Uninstalling alone does not
  // release mLife.
  return [life = std::weak_ptr<int>(mLife), f = std::move(f)] {
    if (!life.expired()) f();
  };
}

void WeaponMonsterBase::Burst(int32_t count, float wait, std::function<void(int32_t)> step, bool waitAfterLast) {
  if (!action) return;
  for (int32_t i = 0; i < count; ++i) {
    action->AddActionDelegate(Guard([step, i] { step(i); }));
    // For three steps and a wait of 0.2 the queue holds step, wait, step, wait, step, and a last
    // wait only if waitAfterLast is set. That last wait delays whatever is queued next.
    if (wait > 0.0f && (waitAfterLast || i + 1 < count)) action->AddActionWait(wait);
  }
}

EntityBase* WeaponMonsterBase::HatredTarget() const {
  EntityBase* entity = Entity();
  if (entity == nullptr || entity->GetIsDead()) return nullptr;
  return entity->m_HatredTarget();
}

void WeaponMonsterBase::StartTurning(const std::string& name, std::function<bool()> keep, bool byHeading) {
  // Dropping the earlier registration first keeps it to one turn at a time.
  StopTurning();
  mTurn = std::make_unique<UpdaterRegistration>(name, [this, keep = std::move(keep), byHeading](float) {
    if (!keep()) {
      // The updater keeps the call it is in alive until its walk ends.
      StopTurning();
      return;
    }
    EntityBase* target = HatredTarget();
    // Having no target skips this frame but keeps the registration, so turning resumes when a
    // target appears. A target also implies an entity, which is why the next line needs no check.
    if (target == nullptr) return;
    EntityBase* entity = Entity();
    if (!byHeading) {
      entity->m_AttackCtrl.RotateHero(target);
      return;
    }
    const engine::Vector3 from = entity->position(), to = target->position();
    entity->m_AttackCtrl.RotateHero(Utils::getAngle(to.x - from.x, to.z - from.z));
  });
  mTurn->Add(false);
}

void WeaponMonsterBase::StopTurning() { mTurn.reset(); }

void WeaponMonsterBase::ChangeAttackEndSpeed(float delta) {
  EntityBase* entity = Entity();
  if (entity == nullptr || entity->mAniCtrlBase == nullptr) return;
  entity->mAniCtrlBase->UpdateAnimationSpeed(kAttackEnd, delta);
  // Changes add up, so 0.5 and then -0.2 are taken back as one step of -0.3. A change that could
  // not be applied is not recorded.
  mAttackEndDelta += delta;
}

void WeaponMonsterBase::RestoreAttackEndSpeed() {
  if (mAttackEndDelta == 0.0f) return;
  const float delta = mAttackEndDelta;
  // Cleared before the speed is touched, so a repeated call returns at the top.
  mAttackEndDelta = 0.0f;
  EntityBase* entity = Entity();
  if (entity != nullptr && entity->mAniCtrlBase != nullptr) entity->mAniCtrlBase->UpdateAnimationSpeed(kAttackEnd, -delta);
}

// --- Fixed volleys ---

void WeaponMonsterVolley::SetVolley(int32_t soundid, std::vector<Shot_> shots, int32_t times, float wait, bool waitAfterLast) {
  mSound = soundid;
  mShots = std::move(shots);
  mTimes = times;
  mWait = wait;
  mWaitAfterLast = waitAfterLast;
}

// Replaces the shot list alone and keeps sound, times and wait. Call it after SetVolley, which
// would overwrite the fan with its own list.
void WeaponMonsterVolley::SetFan(int32_t count, float allangle) {
  mShots.clear();
  for (int32_t i = 0; i < count; ++i) mShots.push_back({Utils::GetBulletAngle(i, count, allangle), 0.0f});
}

void WeaponMonsterVolley::OnAttack(const std::vector<float>&) {
  if (Entity() == nullptr) return;
  // A single volley fires at once, without the action queue. Repeats go through Burst, whose guard
  // covers the captured this.
  if (mTimes <= 1) {
    Volley(0);
    return;
  }
  Burst(mTimes, mWait, [this](int32_t v) { Volley(v); }, mWaitAfterLast);
}

void WeaponMonsterVolley::Volley(int32_t) {
  if (mSound != 0) PlaySound(mSound);
  for (const Shot_& s : mShots) Shot(s.angle, s.x);
}
