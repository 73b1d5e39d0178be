/*
 * Builds a weapon for an entity, ties it to that entity's animation and stun events, and turns
 * each attack into bullets. InitWeapon creates the object, Init finds its table row, and Install
 * saves and replaces the animation values that an uninstall later puts back. An attack goes
 * through CreateBullets to the row builders, which place bullets through CreateBullet and then add
 * payload and target. The end of an attack is reported once both the animation and the weapon's
 * own action are done. The dash and summoning bases at the end reuse these steps.
 */
#include "src/battle/weapon/WeaponBase.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletCallBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/Debugger.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/MathQor.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {

// Parallel bullets of a row stand this far apart (world units), centred on the anchor.
constexpr float kRowSpacing = 0.7f;
// The wait between two volleys of one attack, seconds.
constexpr float kContinueWait = 0.1f;
constexpr float kQuarterTurn = 90.0f;
constexpr float kBackward = 180.0f;

}  // namespace

// Out of line: every weapon class would otherwise build and unwind all these members in its own constructor.
WeaponBase::WeaponBase() : RegisteredName("WeaponBase") {}

WeaponBase::~WeaponBase() {
  // A weapon dropped without its uninstall leaves nothing behind that could call it.
  mSeqPool.Clear();
  // The stun callback holds a bare this, so it must go before the weapon does. OnUnInstall is not
  // run from here, as a virtual call in this destructor would no longer reach the subclass;
  // subclasses release their own queues themselves.
  if (mDizzyToken != 0 && m_Entity != nullptr) m_Entity->OnDizzy.Remove(mDizzyToken);
}

std::unique_ptr<WeaponBase> WeaponBase::InitWeapon(EntityBase* entity, int32_t id) {
  const std::string name = "Weapon" + std::to_string(id);
  std::unique_ptr<WeaponBase> weapon = Registry().Create(name);
  if (weapon == nullptr) {
    SdkManager::Bugly_Report("WeaponBase", Utils::FormatString("InitWeapon {0} has no class: the plain weapon fires.", name));
    weapon = std::make_unique<WeaponBase>();
  }
  // Called after construction, not from the constructor, because it runs the virtual OnInit and
  // OnInstall, which must reach the subclass.
  weapon->Init(entity, id);
  return weapon;
}

void WeaponBase::Init(EntityBase* entity, int32_t weaponid) {
  m_Entity = entity;
  BulletID = weaponid;
  m_Data = LocalModelManager::Instance().WeaponStatModel().GetBeanById(weaponid);
  if (m_Data == nullptr) {
    SdkManager::Bugly_Report("WeaponBase", Utils::FormatString("Init weapon {0} has no WeaponStat row.", weaponid));
    // Static, so that m_Data can point at it for as long as the weapon lives; code after Init
    // reads m_Data without a null check.
    static const WeaponStat kNone{};
    m_Data = &kNone;
  }
  // Runs once per Init, while OnInstall runs again each time the hero's weapon is put back after a
  // stun.
  OnInit();
  Install();
}

float WeaponBase::AttackSpeed() const {
  // Zero, negative and NaN values all fail this test and give 1, since the uninstall divides by
  // the result.
  if (m_Data->AttackSpeed > 0.0f) return m_Data->AttackSpeed;
  SdkManager::Bugly_Report("WeaponBase", Utils::FormatString("Weapon {0} AttackSpeed {1} is not above 0: 1 is used.",
                                                             m_Data->WeaponID, m_Data->AttackSpeed));
  return 1.0f;
}

bool WeaponBase::IsHero() const { return m_Entity != nullptr && m_Entity->IsSelf(); }

void WeaponBase::Install() {
  if (bInit) return;
  EntityBase* entity = Entity();
  if (entity == nullptr) return;
  bInit = true;
  // The token survives an uninstall made for a stun, so the reinstall does not add a second
  // listener.
  if (mDizzyToken == 0) mDizzyToken = entity->OnDizzy.Add([this](bool value) { OnDizzy(value); });
  entity->WeaponHandUpdate(BulletID, m_Data->WeaponNode);
  AnimationCtrlBase* animator = entity->mAniCtrlBase.get();
  if (animator != nullptr) {
    // Read before the two values are overwritten below; the uninstall writes these back.
    prevAttackPrev = animator->GetAnimationValue(kAttackPrev);
    prevAttackEnd = animator->GetAnimationValue(kAttackEnd);
    animator->SetAnimationValue(kAttackPrev, m_Data->AttackPrevString);
    animator->SetAnimationValue(kAttackEnd, m_Data->AttackEndString);
  }
  // The flag stays set over an uninstall, so a reinstall does not report the attack end twice. The
  // hook is added before OnInstall, which lets a subclass replace it with Set, as Weapon8001 does.
  if (!mAttackEndHooked) {
    mAttackEndHooked = true;
    OnAttackEndEndAction.Add([this] { OnAttackEnd(); });
  }
  if (animator != nullptr) animator->InitWeaponSpeed(AttackSpeed());
  action = std::make_unique<ActionBasic>();
  action->Init(false);
  OnInstall();
}

void WeaponBase::UnInstall() { UnInstallInternal(false); }

// With keepDizzy the stun listener stays on the entity; without it the end of the stun could not
// call Install again.
void WeaponBase::UnInstallInternal(bool keepDizzy) {
  // Ahead of the bInit test, so queued shots are dropped even when the weapon is not installed.
  mSeqPool.Clear();
  if (!bInit) return;
  bInit = false;
  if (EntityBase* entity = Entity()) {
    if (!keepDizzy && mDizzyToken != 0) {
      entity->OnDizzy.Remove(mDizzyToken);
      mDizzyToken = 0;
    }
    if (AnimationCtrlBase* animator = entity->mAniCtrlBase.get()) {
      animator->SetAnimationValue(kAttackPrev, prevAttackPrev);
      animator->SetAnimationValue(kAttackEnd, prevAttackEnd);
      // The reciprocal of what Install passed: a speed of 1.25 is answered with 0.8.
      animator->InitWeaponSpeed(1.0f / AttackSpeed());
    }
  }
  if (action) {
    action->DeInit();
    action.reset();
  }
  // Runs last, with the action queue already gone, and also when the entity no longer exists, so
  // an override must allow for a null Entity().
  OnUnInstall();
}

void WeaponBase::OnDizzy(bool value) {
  if (!bDizzyRemove) return;
  if (!IsHero()) {
    UnInstall();
    return;
  }
  // The hero keeps its weapon for the battle: a stun drops what is queued, the end of the last stun
  // installs it again.
  if (value) UnInstallInternal(true);
  else Install();
}

void WeaponBase::OnAttack(const std::vector<float>&) {
  CreateBullets();
  EntityBase* entity = Entity();
  if (entity == nullptr || entity->m_EntityData == nullptr || !action) return;
  const int64_t count = entity->m_EntityData->attribute.Bullet_Continue.Value;
  // Starts at 1 because the first volley has already left: a value of 3 queues two more, while 0
  // or 1 queues none.
  for (int64_t i = 1; i < count; ++i) {
    action->AddActionWait(kContinueWait);
    action->AddActionDelegate([this] { CreateBullets(); });
  }
}

void WeaponBase::CreateBullets() {
  EntityBase* entity = Entity();
  if (entity == nullptr || entity->m_EntityData == nullptr) return;
  const EntityAttributeBase& a = entity->m_EntityData->attribute;
  CreateBullets_(a.Bullet_Forward.Value, 0.0f);
  CreateBullets_(a.Bullet_Backward.Value, kBackward);
  CreateBullets_Side(a.Bullet_ForSide.Value);
  CreateBullets_LeftRight(a.Bullet_Side.Value);
}

void WeaponBase::CreateBullets_(int64_t count, float rotaoffset) {
  if (count <= 0) return;
  // One draw for the whole row keeps its bullets parallel.
  const float r = GameLogic::Random(-m_Data->RandomAngle, m_Data->RandomAngle);
  for (int64_t i = 0; i < count; ++i) {
    // Centres the row: two bullets stand at -0.35 and 0.35, three at -0.7, 0 and 0.7.
    const float x = kRowSpacing * static_cast<float>(i) - kRowSpacing * 0.5f * static_cast<float>(count - 1);
    if (BulletBase* bullet = CreateBullet(engine::Vector3(x, 0.0f, 0.0f), rotaoffset + r)) {
      SetBaseAttribute(bullet);
      bullet->SetTarget(Target, ParabolaSize);
    }
  }
}

void WeaponBase::CreateBullets_Side(int64_t count) {
  if (count <= 0) return;
  const float r = GameLogic::Random(-m_Data->RandomAngle, m_Data->RandomAngle);
  // Divides by count + 1 so that no pair falls on straight ahead or straight sideways before the
  // spread: one pair gets 45 degrees, two get 30 and 60.
  const float d = kQuarterTurn / static_cast<float>(count + 1);
  auto fire = [this](float rota) {
    if (BulletBase* bullet = CreateBullet(engine::Vector3(), rota)) {
      SetBaseAttribute(bullet);
      bullet->SetTarget(Target, ParabolaSize);
    }
  };
  for (int64_t i = 1; i <= count; ++i) fire(r - d * static_cast<float>(i));
  // The spread is mirrored to keep pairs symmetric: with two pairs and r = 5 the left side gets
  // -25 and -55, the right 25 and 55.
  for (int64_t i = 1; i <= count; ++i) fire(d * static_cast<float>(i) - r);
}

void WeaponBase::CreateBullets_LeftRight(int64_t count) {
  if (count <= 0) return;
  const float r = GameLogic::Random(-m_Data->RandomAngle, m_Data->RandomAngle);
  for (float side : {kQuarterTurn, -kQuarterTurn}) {
    for (int64_t i = 0; i < count; ++i) {
      // These bullets fly sideways, so the row is laid out along z; along x they would follow one
      // another in a single line.
      const float z = kRowSpacing * static_cast<float>(i) - kRowSpacing * 0.5f * static_cast<float>(count - 1);
      if (BulletBase* bullet = CreateBullet(engine::Vector3(0.0f, 0.0f, z), r + side)) {
        SetBaseAttribute(bullet);
        bullet->SetTarget(Target, ParabolaSize);
      }
    }
  }
}

BulletBase* WeaponBase::CreateBullet(engine::Vector3 offsetpos, float rota) {
  EntityBase* entity = Entity();
  ReleaseManager* release = GameLogic::Release();
  if (entity == nullptr || release == nullptr) return nullptr;
  engine::GameObject* o = nullptr;
  if (IsHero()) {
    o = release->PlayerBullet()->Get(BulletID);
    const float scale = entity->m_Body != nullptr ? entity->m_Body->GetBodyScale() : 1.0f;
    // The offset is applied in the anchor's local space, so the body scale is divided out first:
    // at scale 2, 0.7 becomes 0.35.
    if (scale != 0.0f) offsetpos = offsetpos / scale;
  } else {
    o = BattleLogic::BulletGet(BulletID);
  }
  BulletBase* bullet = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
  if (bullet == nullptr) return nullptr;
  engine::Transform* node = entity->GetBulletCreateNode(m_Data->CreateNode);
  o->transform()->SetParent(node != nullptr ? node : entity->transform(), false);
  o->transform()->SetLocalPosition(offsetpos);
  // Keeps the world position found through the anchor but lets go of the shooter, so the bullet
  // does not move along with it. The scale is reset below because this step can carry the anchor's
  // scale over.
  o->transform()->SetParent(GameNode::m_PoolParent(), true);
  // A shot leaves along the shooter's facing: the entity's own angles, which its attack controller turns
  // with the model. The root object itself never turns.
  o->transform()->SetRotation(engine::Quaternion::Euler(0.0f, entity->eulerAngles().y + rota, 0.0f));
  o->transform()->SetLocalScale(engine::Vector3::one());
  OnBulletCreate(bullet);
  bullet->Init(entity, BulletID);
  // Each shot remembers the one before it from the same shooter.
  if (EntityData* numbers = entity->m_EntityData.get()) {
    // Read before mLastBullet is overwritten, or the bullet would be linked to itself.
    bullet->SetLastBullet(static_cast<BulletBase*>(numbers->mLastBullet.get()));
    numbers->mLastBullet = bullet;
  } else {
    bullet->SetLastBullet(nullptr);
  }
  return bullet;
}

void WeaponBase::SetBaseAttribute(BulletBase* bullet) {
  bullet->SetBulletAttribute(std::make_unique<BulletTransmit>(Entity(), BulletID, bClear, true, true));
}

BulletBase* WeaponBase::CreateBulletOverride(engine::Vector3 offsetpos, float rota) {
  // Drawn for each bullet, unlike the row builders, which share one draw across a row.
  const float s = GameLogic::Random(-m_Data->RandomAngle, m_Data->RandomAngle);
  BulletBase* bullet = CreateBullet(offsetpos, rota + s);
  if (bullet == nullptr) return nullptr;
  SetBaseAttribute(bullet);
  bullet->SetTarget(Target, 1);
  return bullet;
}

void WeaponBase::SetAttackEndActionEnd(bool value) {
  // Only the change from false to true reports; setting true again does nothing more.
  const bool rising = !_attackend_actionend && value;
  _attackend_actionend = value;
  if (rising) Event2EntityAttack();
}

void WeaponBase::OnAttackEnd() {
  _attack_ani_end = true;
  // Whichever of the two conditions comes last sends the report. If the action is still running,
  // SetAttackEndActionEnd(true) sends it later.
  if (_attackend_actionend) Event2EntityAttack();
}

void WeaponBase::Event2EntityAttack() {
  Debugger::Log(Utils::FormatString("WeaponBase,.Event2EntityAttack 2012 start _attack_ani_end {0} {1}", _attack_ani_end,
                                    _attackend_actionend));
  if (_attack_ani_end && Event_EntityAttack_AttackEnd.Count() > 0) Event_EntityAttack_AttackEnd();
}

// The engine's world drawing has no render queues: a flying body's weapon is ordered by the body's
// sorting order instead, so there is nothing to switch here.
void WeaponBase::SetFlying(bool) {}

// --- Dash weapons ---

DashLine DashLineOf(EntityBase& entity, float distance) {
  DashLine line;
  const float facing = entity.eulerAngles().y;
  // Sine goes to world x and cosine to world z: facing 90 with distance 2 ends 2 units further
  // along x.
  line.x = MathQor::Sin(facing);
  line.y = MathQor::Cos(facing);
  line.from = entity.transform()->position();
  engine::Vector3 dir(line.x, 0.0f, line.y);
  dir = dir.magnitude() > 0.00001f ? dir.normalized() : engine::Vector3::zero();
  line.to = line.from + dir * distance;
  return line;
}

WeaponSprintBase::WeaponSprintBase() = default;
WeaponSprintBase::~WeaponSprintBase() = default;

void WeaponSprintBase::OnInstall() {
  mUpdate = std::make_unique<UpdaterRegistration>("WeaponSprintBase", [this](float delta) { OnUpdate(delta); });
  mUpdate->Add(false);
  OnAttackStartStartAction.Set([this] { DashStart(); });
  OnAttackStartEndAction.Set([this] { bStart = false; });
}

void WeaponSprintBase::OnUnInstall() {
  mUpdate.reset();
  OnAttackStartStartAction.Clear();
  OnAttackStartEndAction.Clear();
}

void WeaponSprintBase::DashStart() {
  EntityBase* entity = Entity();
  if (entity == nullptr) return;
  bStart = true;
  // Left at 1 by a finished dash; without the reset the next one would begin with a step backward.
  percentbefore = 0.0f;
  starttime = Updater::AliveTime() + delaytime;
  const DashLine line = DashLineOf(*entity, distance);
  x = line.x;
  y = line.y;
  startpos = line.from;
  endpos = line.to;
}

void WeaponSprintBase::OnUpdate(float) {
  EntityBase* entity = Entity();
  if (!bStart || entity == nullptr) return;
  const float now = Updater::AliveTime();
  if (now < starttime) return;
  // The clamp makes the steps add up to the full distance however long a frame is: with 0.1 s and
  // 2 units, updates at 0.04, 0.08 and 0.12 s move 0.8, 0.8 and 0.4.
  percent = std::clamp((now - starttime) / updatetime, 0.0f, 1.0f);
  percentchange = percent - percentbefore;
  percentbefore = percent;
  currentmove = (endpos - startpos) * percentchange;
  // Moves by the step instead of setting a place on the line, so other movement of the entity
  // during the dash is kept.
  entity->SetPositionBy(currentmove);
  OnUpdateMove(currentmove.magnitude());
  if (percent >= 1.0f) bStart = false;
}

void WeaponCallBase::OnAttack(const std::vector<float>&) {
  BulletBase* bullet = CreateBulletOverride(engine::Vector3(), 0.0f);
  if (bullet == nullptr) return;
  // Takes back the target CreateBulletOverride has just set.
  bullet->SetTarget(nullptr, 1);
  if (auto* call = dynamic_cast<BulletCallBase*>(bullet)) {
    call->SetEndPos(Entity()->CallEndPos());
  } else {
    // The bullet has already been created and stays in play; it just gets no end position.
    SdkManager::Bugly_Report("WeaponCallBase", Utils::FormatString("{0} fires bullet {1}, which is no BulletCallBase", ClassName(), BulletID));
  }
}
