// Bullet classes of the skills: the bullets of the weapon-change skills' weapons (8001 to 8004), the
// super skill's arrow (8901) and the skill effects' own bullets of the 3000 range.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/weapon/Bullet1001.h"
#include "src/battle/weapon/Bullet3006.h"
#include "src/battle/weapon/Bullet8001.h"
#include "src/battle/weapon/BulletFlySwordBase.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/ConditionBase.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/models/EntityModels.h"

namespace {

// The blade's wall flash and the spinning blade's knock-away flash (Fx rows).
constexpr int32_t kBladeTurnFx = 1008001;
constexpr int32_t kBladeKnockFx = 1408003;
// The blade's flight ends this close to its shooter on the way back.
constexpr float kBladeCatchDistance = 2.0f;
// The turning bullet's turn budget beyond its start offset, and the "no more turning" mark.
constexpr float kTurnBudgetExtra = 60.0f;
constexpr float kTurnDone = 2147483648.0f;

}  // namespace

// --- Returning blade ---

void Bullet8001::OnInit() {
  HitWallAction = [this](engine::Collider* c) { OnThroughWalls(c); };
  state = 0;
}

void Bullet8001::OnThroughWalls(engine::Collider*) {
  if (state != 0) return;
  mHitList.clear();
  state = 1;
  EntityBase* owner = m_Entity.get();
  if (owner != nullptr) owner->PlayEffect(kBladeTurnFx, transform()->position());
  const float back = owner != nullptr && owner->m_EntityData != nullptr
                         ? owner->m_EntityData->attribute.WeaponRoundBackAttackPercent.Value
                         : 0.0f;
  if (back > 0.0f && mBulletTransmit != nullptr) mBulletTransmit->AddAttackRatio(1.0f + back);
}

void Bullet8001::OnUpdate() {
  if (!bbMoveEnable) return;
  EntityBase* owner = m_Entity.get();
  if (state == 1 && owner != nullptr) {
    bulletAngle = Utils::getAngle(owner->transform()->position() - transform()->position());
    UpdateMoveDirection();
  }
  const float d = FrameDistance();
  transform()->SetPosition(transform()->position() + engine::Vector3(moveX, 0.0f, moveY) * d);
  CurrentDistance += d;
  OnRotate();
  if (state == 1 && owner != nullptr &&
      (owner->transform()->position() - transform()->position()).magnitude() < kBladeCatchDistance)
    overDistance();
}

// The base's per-frame spin already turns the child mesh by the row's RotateSpeed.
void Bullet8001::OnRotate() {}

// --- Turning bullet ---

void Bullet3006::SetEndPos(engine::Vector3 position, float offsetangle) {
  endpos = position;
  maxangle = std::fabs(offsetangle) + kTurnBudgetExtra;
}

void Bullet3006::OnInit() {
  perangle = -1.0f;
  currentrotateangle = 0.0f;
}

void Bullet3006::OnUpdate() {
  if (!bbMoveEnable) return;
  const float target = Utils::getAngle(endpos - transform()->position());
  perangle += 1.0f;
  if (currentrotateangle < maxangle) {
    const float before = bulletAngle;
    bulletAngle = MathQor::MoveTowardsAngle(bulletAngle, target, perangle);
    const float d = bulletAngle - before;
    if (std::fabs(std::remainder(bulletAngle - target, 360.0f)) < 1e-4f) {
      currentrotateangle = kTurnDone;
    } else {
      currentrotateangle += std::min({std::fabs(d), std::fabs(d + 360.0f), std::fabs(d - 360.0f)});
    }
    UpdateMoveDirection();
  }
  const float step = FrameDistance();
  transform()->SetPosition(transform()->position() + engine::Vector3(moveX, 0.0f, moveY * GameLogic::RoomScaleZ) * step);
  CurrentDistance += step;
  if (CurrentDistance >= mDistance) overDistance();
}

namespace {

// Flies along its own forward axis, so it can come down; it ends below ground or after 100 units.
class Bullet3004 : public BulletBase {
 protected:
  void OnUpdate() override {
    if (!bbMoveEnable) return;
    const float d = mSpeed * Updater::delta();
    travelled += d;
    transform()->SetPosition(transform()->position() + transform()->forward() * d);
    if (transform()->position().y < 0.0f || travelled > kRange) overDistance();
  }
  void OnInit() override { travelled = 0.0f; }

 private:
  static constexpr float kRange = 100.0f;
  float travelled = 0.0f;
};

// A sweep that stands still: its first box reaches 8 units forward over 0.5 s; it ends after 0.6 s.
class Bullet3007 : public BulletBase {
 public:
  float playtime = 0.5f;
  float centerz = 8.0f;
  float starttime = 0.0f;

 protected:
  void OnInit() override {
    starttime = 0.0f;
    auto condition = std::make_unique<ConditionTime>();
    condition->time = kEndTime;
    mCondition = std::move(condition);
    Sweep();
  }
  void OnUpdate() override {
    starttime = std::min(playtime, starttime + Updater::delta());
    Sweep();
  }

 private:
  static constexpr float kEndTime = 0.6f;
  void Sweep() {
    if (boxList.empty()) return;
    engine::Vector3 c = boxList.front()->center();
    c.z = starttime / playtime * centerz;
    boxList.front()->SetCenter(c);
  }
};

// The chain strike: its own hits start no further chain; its colliders open once, briefly.
class Bullet3013 : public BulletBase {
 public:
  float enabletime = 0.03f;

 protected:
  void OnInit() override {
    bLight45 = true;
    SetBoxEnableOnce(enabletime);
  }
};

// Fades in where it stands for 1 s (and can hit meanwhile), then flies as the base bullet.
class Bullet3014 : public BulletBase {
 public:
  static constexpr float FLY_TIME = 1.0f;
  engine::SpriteRenderer* sprite_sword = nullptr;
  engine::Color mColor = engine::Color::white();
  float flytime = 0.0f;

 protected:
  void OnInit() override {
    flytime = FLY_TIME;
    sprite_sword = mBulletModel ? mBulletModel->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    Alpha(0.0f);
  }
  void OnUpdate() override {
    if (flytime > 0.0f) {
      flytime -= Updater::delta();
      Alpha(std::clamp(1.0f - flytime, 0.0f, 1.0f));
      return;
    }
    BulletBase::OnUpdate();
  }

 private:
  void Alpha(float a) {
    if (sprite_sword == nullptr) return;
    mColor.a = a;
    sprite_sword->SetColor(mColor);
  }
};

// The flying sword whose debuff gets the single argument 1.
class Bullet3018 : public BulletFlySwordBase {
 protected:
  std::vector<float> OnGetBuffArg() override { return {1.0f}; }
};

// A plain bullet whose pass-through trail lasts twice as long.
class Bullet8002 : public BulletBase {
 protected:
  void OnThroughTrailShow(bool show) override {
    if (mTrailCtrl) mTrailCtrl->SetTrailTime(show ? kShownTrail : kHiddenTrail);
  }

 private:
  static constexpr float kShownTrail = 2.0f;
  static constexpr float kHiddenTrail = 1.0f;
};

// The spinning blade: straight flight, the mesh turning; a wall knocks it away, fading.
class Bullet8003 : public Bullet8002 {
 public:
  engine::Ref<engine::Transform> trailattparent;
  engine::Ref<engine::Transform> trailtran;
  engine::TrailRenderer* trailrender = nullptr;
  engine::MaterialPtr mMaterial;
  engine::Color meshColor = engine::Color::white();
  bool bHasColor = false;

 protected:
  void AwakeInit() override {
    meshAlphaAction = [this](float alpha) { OnMeshAlpha(alpha); };
    HitWallAction = [this](engine::Collider* c) { OnHitWalls(c); };
    OnTrailShowEvent = [this](bool show) { OnTrailShowEvents(show); };
  }
  void OnInit() override {
    // The wall handler the base set for this flight gives way to the knock-away.
    HitWallAction = [this](engine::Collider* c) { OnHitWalls(c); };
    if (childMeshRender != nullptr) {
      if (!mMaterial) {
        mMaterial = childMeshRender->sharedMaterial();
        bHasColor = mMaterial && mMaterial->HasProperty("_Color");
        if (bHasColor) meshColor = mMaterial->GetColor("_Color");
      }
      if (bHasColor) mMaterial->SetColor("_Color", meshColor);
      if (mMaterial) childMeshRender->SetSharedMaterial(mMaterial);
    }
    engine::Transform* model = mBulletModel ? mBulletModel->transform() : nullptr;
    trailattparent = model != nullptr ? model->Find("child/child/trailattparent") : nullptr;
    trailtran = model != nullptr ? model->Find("child/child/trail") : nullptr;
    trailrender = trailtran ? trailtran->gameObject()->GetComponent<engine::TrailRenderer>() : nullptr;
  }
  void OnUpdate() override {
    if (!bbMoveEnable) return;
    const float d = FrameDistance();
    transform()->SetPosition(transform()->position() + engine::Vector3(moveX, 0.0f, moveY) * d);
    CurrentDistance += d;
    if (CurrentDistance >= mDistance) overDistance();
  }
  engine::Transform* GetTrailAttParent() override { return trailattparent ? trailattparent.get() : transform(); }

 private:
  void OnHitWalls(engine::Collider*) {
    if (!bbMoveEnable) return;
    if (EntityBase* owner = m_Entity.get()) owner->PlayEffect(kBladeKnockFx, transform()->position());
    Catapult();
  }
  void OnMeshAlpha(float alpha) {
    if (bHasColor) {
      engine::Color c = mMaterial->GetColor("_Color");
      c.a = alpha;
      mMaterial->SetColor("_Color", c);
    }
    if (childMeshRender != nullptr && mMaterial) childMeshRender->SetSharedMaterial(mMaterial);
  }
  void OnTrailShowEvents(bool show) {
    if (trailtran) trailtran->gameObject()->SetActive(show);
    if (trailrender != nullptr) trailrender->Clear();
  }
};

// The arrows of the weapon-change bow and of the super skill.
class Bullet8004 : public Bullet1001 {};
class Bullet8901 : public Bullet1001 {};

}  // namespace

void RegisterBullet3004_8901() {
  RegisterBulletClass<Bullet3004, kBullet3004>();
  RegisterBulletClass<Bullet3006, kBullet3006>();
  RegisterBulletClass<Bullet3007, kBullet3007>();
  RegisterBulletClass<Bullet3013, kBullet3013>();
  RegisterBulletClass<Bullet3014, kBullet3014>();
  RegisterBulletClass<Bullet3018, kBullet3018>();
  RegisterBulletClass<Bullet8001, kBullet8001>();
  RegisterBulletClass<Bullet8002, kBullet8002>();
  RegisterBulletClass<Bullet8003, kBullet8003>();
  RegisterBulletClass<Bullet8004, kBullet8004>();
  RegisterBulletClass<Bullet8901, kBullet8901>();
}
