// The link line of consecutive bullets: the bullet's holder and the line effect's control.
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/weapon/BulletLineCtrl.h"
#include "src/core/Debugger.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"

namespace {

constexpr const char* kLinePath = "Effect/Attributes/BulletLine";

std::string Text(const engine::Vector3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

// --- The bullet's side ---

void BulletBase::SetLastBullet(BulletBase* bullet) {
  mLastBullet = bullet;
  CreateBulletLine();
}

// Builds the line only when the owner's data asks for one and the previous bullet is a live,
// initialised, different bullet. An early return leaves a line made earlier as it is.
void BulletBase::CreateBulletLine() {
  EntityBase* owner = m_Entity;
  BulletBase* previous = static_cast<BulletBase*>(mLastBullet.get());
  if (owner == nullptr || owner->m_EntityData == nullptr || !owner->m_EntityData->GetBulletLine()) return;
  if (previous == nullptr || !previous->GetInit() || previous == this) return;
  // DeInit ends the old line and drops the callback that holds the old holder's address, before
  // make_unique replaces that holder.
  if (mBulletLine) mBulletLine->DeInit();
  mBulletLine = std::make_unique<BulletLine>();
  mBulletLine->mBullet = this;
  mBulletLine->mLastBullet = previous;
  mBulletLine->CreateBulletLine();
}

// On a fresh holder each failing step leaves mLineCtrl null, which DeInit takes as nothing to end.
void BulletBase::BulletLine::CreateBulletLine() {
  if (GameLogic::Release() == nullptr) return;
  engine::GameObject* o = BattleLogic::EffectGet(kLinePath);
  if (o == nullptr) return;
  o->transform()->SetParent(GameNode::m_PoolParent(), false);
  mBulletLine = o;
  BulletLineCtrl* ctrl = o->GetComponent<BulletLineCtrl>();
  mLineCtrl = ctrl;
  if (ctrl == nullptr) return;
  ctrl->Init(static_cast<BulletBase*>(mBullet.get()), static_cast<BulletBase*>(mLastBullet.get()));
  // The callback captures this holder, so the holder must call DeInit before it goes away while
  // the control is still running.
  ctrl->mOverDistanceEvent = [this] { DeInit(); };
}

void BulletBase::BulletLine::Init(BulletBase* bullet, BulletBase* lastbullet) {
  mBullet = bullet;
  mLastBullet = lastbullet;
  CreateBulletLine();
}

// Both ways of ending meet here. When the holder ends the line, Cache below does the work. When
// the control ends it by itself, its Cache has already cleared bStart and raised this callback, so
// the nested Cache returns at once.
void BulletBase::BulletLine::DeInit() {
  auto* ctrl = static_cast<BulletLineCtrl*>(mLineCtrl.get());
  if (ctrl == nullptr) return;
  // Forgotten first: the control's end raises this again.
  mLineCtrl = nullptr;
  // Without a callback Cache has nothing to raise, so ending from this side does not come back
  // into DeInit.
  ctrl->mOverDistanceEvent = nullptr;
  ctrl->Cache();
}

// --- The line effect ---

void BulletLineCtrl::Awake() {
  engine::Transform* t = transform();
  engine::Transform* start = t->Find("BulletLineStart");
  engine::Transform* lining = t->Find("BulletLining");
  engine::Transform* end = t->Find("BulletLineEnd");
  mBulletLineStart = start != nullptr ? start->gameObject() : nullptr;
  mBulletLineEnd = end != nullptr ? end->gameObject() : nullptr;
  mBulletLining = lining != nullptr ? lining->gameObject()->GetComponent<engine::LineRenderer>() : nullptr;
  mStartP = start != nullptr ? start->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)
                             : std::vector<engine::ParticleSystem*>{};
  mEndP = end != nullptr ? end->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)
                         : std::vector<engine::ParticleSystem*>{};
}

// Arms the control: bStart lets Update run and allows exactly one effective Cache until the next
// Init.
void BulletLineCtrl::Init(BulletBase* bullet, BulletBase* lastbullet) {
  mBullet = bullet;
  mLastBullet = lastbullet;
  bStart = true;
  bOverDistance = false;
  transform()->SetPosition(engine::Vector3::zero());
}

void BulletLineCtrl::Cache() {
  if (!bStart) return;
  // Cleared before the event is raised, because BulletLine::DeInit calls Cache again. With bStart
  // still set, that inner call would run to the end and the effect would be given back twice.
  bStart = false;
  bOverDistance = false;
  // Moved to a local because DeInit may reset mOverDistanceEvent while it is being called; the
  // local keeps the running function alive.
  std::function<void()> event = std::move(mOverDistanceEvent);
  mOverDistanceEvent = nullptr;
  if (event) event();
  // The effect is reused, so its old points are dropped here; Update raises the count to 2 again.
  if (mBulletLining != nullptr) mBulletLining->SetPositionCount(0);
  BattleLogic::EffectCache(gameObject());
}

void BulletLineCtrl::ParticleClear() {
  for (engine::ParticleSystem* p : mStartP) p->Clear();
  for (engine::ParticleSystem* p : mEndP) p->Clear();
}

// Returns true while the bullets are near enough, the reverse of the flag it sets. Both references
// must be live, which Update tests first. A distance of exactly 1000 still counts as near.
bool BulletLineCtrl::CheckOverDistance() {
  const engine::Vector3 a = mBullet->transform()->position();
  const engine::Vector3 b = mLastBullet->transform()->position();
  // A developer line only: the text is not built while the developer log is off.
  if (Debugger::enable) Debugger::Log("CheckOverDistance " + Text(a) + " last " + Text(b));
  bOverDistance = (a - b).magnitude() > kMaxDistance;
  return !bOverDistance;
}

void BulletLineCtrl::Update() {
  if (!bStart) return;
  BulletBase* bullet = mBullet.get();
  BulletBase* last = mLastBullet.get();
  // The order matters: the null tests guard GetInit, and CheckOverDistance runs last because it
  // dereferences both bullets untested.
  if (bullet == nullptr || last == nullptr || !bullet->GetInit() || !last->GetInit() || !CheckOverDistance()) {
    Cache();
    return;
  }
  const engine::Vector3 from = bullet->transform()->position();
  const engine::Vector3 to = last->transform()->position();
  if (mBulletLineStart) mBulletLineStart->transform()->SetPosition(from);
  if (mBulletLineEnd) mBulletLineEnd->transform()->SetPosition(to);
  if (mBulletLineStart && mBulletLineEnd) {
    mBulletLineStart->transform()->LookAt(to);
    mBulletLineEnd->transform()->LookAt(from);
  }
  if (mBulletLining != nullptr) {
    mBulletLining->SetPositionCount(2);
    mBulletLining->SetPosition(0, from);
    mBulletLining->SetPosition(1, to);
    // The texture repeats by length, so its picture is not stretched: a line of 12 units gives 12
    // / 3 = 4 repeats.
    mBulletLining->style.textureScale.x = (to - from).magnitude() / textureLengthScale;
    // The offset adds up over frames: a frame of 0.02 s moves it by 0.16. Init does not reset it,
    // so a reused line scrolls on from where it stood.
    mBulletLining->style.textureOffset.x -= engine::Time::deltaTime() * textureScrollSpeed;
  }
}
