// Bullet classes of the monster weapons and monster actions: scattered lobs, weaves, bombs with a cross
// blast, trails and spawners of bursts, a carrier of blades, falling shots that leave a ground piece,
// growing beams, endless bouncers and a delayed hazard; the rest reuse the hero's classes.
#include <algorithm>
#include <climits>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/Bullet1001.h"
#include "src/battle/weapon/Bullet1003.h"
#include "src/battle/weapon/Bullet1006.h"
#include "src/battle/weapon/Bullet1024.h"
#include "src/battle/weapon/Bullet1031.h"
#include "src/battle/weapon/Bullet1032.h"
#include "src/battle/weapon/Bullet3006.h"
#include "src/battle/weapon/Bullet5005.h"
#include "src/battle/weapon/Bullet5046.h"
#include "src/battle/weapon/Bullet5047.h"
#include "src/battle/weapon/Bullet5060.h"
#include "src/battle/weapon/Bullet8001.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/ConditionBase.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"

namespace {

constexpr int32_t kBlastEffect = 1005015;
constexpr int32_t kBurst = 5063;
constexpr int32_t kGroundPiece = 5065;
constexpr int32_t kSplit = 5051;
constexpr int32_t kBlade = 5092;
constexpr int32_t kSpark = 5107;
constexpr int32_t kGrowCurve = 100019;

BulletBase* FreeBullet(const BulletBase& from, int32_t id, engine::Vector3 at, float yaw) {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Bullet()->CreateBullet(from.GetEntity(), id, at, yaw) : nullptr;
}

// Four bullets 5063 from the bullet's position at its heading plus a fresh random turn and 0, 90, 180, 270.
void Burst(const BulletBase& b) {
  const float angle = GameLogic::Random(0.0f, 360.0f);
  for (int32_t i = 0; i < 4; ++i) FreeBullet(b, kBurst, b.transform()->position(), b.bulletAngle + angle + 90.0f * static_cast<float>(i));
}


class Bullet5026 : public Bullet1006 {
 public:
  float RotateAngle() const override { return 0.75f; }
};

class Bullet5063 : public Bullet1006 {
 public:
  float RotateAngle() const override { return 1.1f; }
};

class Bullet5096 : public Bullet1031 {
 protected:
  void OnInit() override {
    playtime = 0.34f;
    centerz = 25.0f;
    Bullet1031::OnInit();
  }
};

// Both leave one ground piece 5065 where their flight ends in play, however it ends, and none when a
// pool recalls them.
class Bullet5040 : public BulletBase {
 protected:
  void OnFlightEnd() override {
    const engine::Vector3 p = transform()->position();
    FreeBullet(*this, kGroundPiece, engine::Vector3(p.x, 0.0f, p.z), 0.0f);
  }
};

// Falls straight down and ends on the ground.
class Bullet5039 : public Bullet5040 {
 protected:
  void OnUpdate() override {
    engine::Vector3 p = transform()->position();
    p.y -= mSpeed * mSpeedRatio * Updater::delta();
    transform()->SetPosition(p);
    if (p.y <= 0.0f) overDistance();
  }
};

// The turning bullet fired without an end: no turn budget, so it flies straight, its z step stretched by
// the cell depth.
class Bullet5043 : public Bullet3006 {};

// The returning blade whose mesh tumbles end over end: about its x axis by the row's RotateSpeed a frame.
class Bullet5017 : public Bullet8001 {
 public:
  float angle = 0.0f;

 protected:
  void OnRotate() override {
    if (!childMesh || m_Data == nullptr) return;
    angle += m_Data->RotateSpeed;
    childMesh->SetLocalRotation(engine::Quaternion::Euler(angle, 0.0f, 0.0f));
  }
};

class Bullet5050 : public BulletBase {
 protected:
  void OnOverDistance() override {
    const engine::Vector3 p = transform()->position();
    for (float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) FreeBullet(*this, kSplit, engine::Vector3(p.x, 1.0f, p.z), yaw);
  }
};

// The beam whose box grows along Curve 100019 to 20 in a second; it may hit the same entity at every test.
class Bullet5056 : public BulletBase {
 public:
  const engine::AnimationCurve* curve = nullptr;
  float mBoxTime = 0.0f;
  engine::BoxCollider* mBoxCollider = nullptr;

 protected:
  void AwakeInit() override {
    curve = LocalModelManager::Instance().CurveModel().GetCurve(kGrowCurve);
    mBoxCollider = boxList.empty() ? nullptr : boxList.front();
  }
  void OnInit() override {
    mBoxTime = 0.0f;
    BoxUpdate();
  }
  void UpdateProcess() override {
    BulletBase::UpdateProcess();
    mBoxTime = std::clamp(mBoxTime + Updater::delta(), 0.0f, 1.0f);
    BoxUpdate();
  }

 private:
  void BoxUpdate() {
    if (mBoxCollider != nullptr) {
      const float len = (curve != nullptr ? curve->Evaluate(mBoxTime) : mBoxTime) * 20.0f;
      engine::Vector3 size = mBoxCollider->size(), centre = mBoxCollider->center();
      size.z = len;
      centre.z = len / 2.0f;
      mBoxCollider->SetSize(size);
      mBoxCollider->SetCenter(centre);
    }
    mHitList.clear();
  }
};

// Every 3.5 units a burst of four 5063.
class Bullet5062 : public BulletBase {
 public:
  float perdis = 3.5f;
  float createdis = 3.5f;

 protected:
  void OnInit() override { createdis = perdis; }
  void UpdateProcess() override {
    BulletBase::UpdateProcess();
    if (!bInit || CurrentDistance <= createdis) return;
    Burst(*this);
    createdis += perdis;
  }
};

// Rises from below the ground in a second, then bursts every 1.25 s for 3.9 s, started up to 0.5 s
// early so that spawners placed together do not fire in step.
class Bullet5064 : public BulletBase {
 public:
  float time = 1.25f;
  float alltime = 3.9f;
  float starttime = 0.0f;
  float updatetime = 0.0f;
  bool bStartCreate = false;

 protected:
  void OnInit() override {
    bStartCreate = false;
    engine::Sequence seq = mSeqPool.Get();
    seq.Append(engine::TransformTweens::MoveY(transform(), 0.8f, 1.0f));
    seq.AppendCallback([this] {
      bStartCreate = true;
      starttime = updatetime = Updater::AliveTime() - GameLogic::Random(0.0f, 0.5f);
    });
    seq.SetUpdate(false);
  }
  void UpdateProcess() override {
    if (!bStartCreate) return;
    BulletBase::UpdateProcess();
    if (!bInit) return;
    const float now = Updater::AliveTime();
    if (now - updatetime > time) {
      updatetime += time;
      Burst(*this);
    }
    if (now - starttime > alltime) overDistance();
  }
};

class Bullet5071 : public BulletBase {
 protected:
  void OnInit() override {
    transform()->SetPosition(transform()->position() + engine::Vector3(moveX, 0.0f, moveY) * 0.7f);
    CurrentDistance += 0.7f;
  }
};

// Rebounds off every wall for as long as it flies.
class Bullet5082 : public BulletBase {
 protected:
  void OnInit() override {
    transform()->SetLocalRotation(engine::Quaternion::identity());
    bFlyRotate = false;
    mDistance = 2147483648.0f;
  }
  void OnSetBulletAttribute() override {
    mBulletTransmit->attribute->ReboundWall = EntityAttributeBase::ValueRange(1, INT_MAX, INT_MAX);
    mReboundWallCount = mReboundWallMaxCount = INT_MAX;
  }
};

// The carrier: every 7 units it releases four blades 5092 that ride along on their own headings, its
// warning lines shown for the 3.5 units before each release; its blades go with it.
class Bullet5091 : public BulletBase {
 public:
  float perdis = 7.0f;
  float createdis = 7.0f;
  bool bCreateRedLine = false;
  engine::Ref<engine::GameObject> lines;
  std::vector<engine::Ref<BulletBase>> bullets;
  bool bLinesFound = false;

 protected:
  void OnInit() override {
    if (!bLinesFound) {
      bLinesFound = true;
      engine::Transform* l = transform()->Find("lines");
      if (l == nullptr && mBulletModel) l = mBulletModel->transform()->Find("lines");
      if (l != nullptr) lines = l->gameObject();
    }
    if (lines) lines->transform()->SetRotation(engine::Quaternion::identity());
    bFlyRotate = false;
    createdis = perdis;
    ReturnBlades();
    ShowLines(false);
  }
  void UpdateProcess() override {
    BulletBase::UpdateProcess();
    if (!bInit) return;
    if (CurrentDistance > createdis - perdis / 2.0f && !bCreateRedLine) ShowLines(true);
    if (CurrentDistance > createdis) {
      Release();
      createdis += perdis;
      ShowLines(false);
    }
  }
  void OnDeInit() override {
    ReturnBlades();
    BulletBase::OnDeInit();
  }

 private:
  void ShowLines(bool show) {
    bCreateRedLine = show;
    if (lines) lines->SetActive(show);
  }
  void Release() {
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
      BulletBase* blade = FreeBullet(*this, kBlade, transform()->position(), yaw);
      if (blade == nullptr) continue;
      engine::Transform* t = blade->transform();
      t->SetParent(transform(), false);
      t->SetLocalPosition(engine::Vector3::zero());
      t->SetLocalRotation(engine::Quaternion::identity());
      t->SetLocalScale(engine::Vector3::one());
      t->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
      blade->bulletAngle = yaw;
      blade->UpdateMoveDirection();
      bullets.emplace_back(blade);
    }
  }
  void ReturnBlades() {
    std::vector<engine::Ref<BulletBase>> out;
    out.swap(bullets);
    for (const engine::Ref<BulletBase>& b : out) {
      if (b == nullptr || !b->GetInit()) continue;
      b->bInit = false;
      b->Cache();
    }
  }
};

// A hazard harmful from 100 to 200 ms after it is placed; three sparks 5107 leave when it opens.
class Bullet5106 : public BulletBase {
 public:
  int32_t DelayTimeEnable = 100;
  std::optional<ConditionTime> mCondition1;
  std::optional<ConditionTime> mCondition2;

 protected:
  void OnInit() override {
    BoxEnable(false);
    mCondition1.emplace();
    mCondition1->time = static_cast<float>(DelayTimeEnable) / 1000.0f;
    mCondition2.emplace();
    mCondition2->time = static_cast<float>(DelayTimeEnable + 100) / 1000.0f;
  }
  void OnUpdate() override {
    if (mCondition1 && mCondition1->IsEnd()) {
      mCondition1.reset();
      BoxEnable(true);
      const engine::Vector3 p = transform()->position();
      const float r = GameLogic::Random(0.0f, 360.0f);
      for (float k : {0.0f, 120.0f, 240.0f}) FreeBullet(*this, kSpark, engine::Vector3(p.x, 0.5f, p.z), r + k);
    }
    if (mCondition2 && mCondition2->IsEnd()) {
      mCondition2.reset();
      BoxEnable(false);
    }
  }
};

class Bullet5102 : public BulletBase {
 protected:
  void OnSetBulletAttribute() override {}
};

}  // namespace

// --- Scattered lob ---

void Bullet5005::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  SetPosFromTarget(std::max(0.01f, PosFromStart2Target + GameLogic::Random(-5.0f, 5.0f)));
}

// --- Weave ---

void Bullet5046::AwakeInit() { curve = LocalModelManager::Instance().CurveModel().GetCurve(curveId); }

void Bullet5046::OnInit() {
  starttime = Updater::AliveTime();
  straightpos = transform()->position();
  offset = engine::Vector3::zero();
}

void Bullet5046::OnUpdate() {
  const float now = Updater::AliveTime();
  // Once per frame: a frame longer than the period lets t pass 1 for that frame.
  if (now - starttime > onetime) starttime += onetime;
  const float t = (now - starttime) / onetime;
  const float a = curve != nullptr ? curve->Evaluate(t) : 0.0f;
  const float d = mSpeed * mSpeedRatio * Updater::delta();
  offset = engine::Vector3(-moveY, 0.0f, moveX) * (movedis * a);
  straightpos = straightpos + engine::Vector3(moveX, 0.0f, moveY * GameLogic::RoomScaleZ) * d;
  transform()->SetPosition(straightpos + offset);
  CurrentDistance += d;
  if (CurrentDistance >= mDistance) overDistance();
}

void Bullet5047::OnSetArgs() {
  onetime = 2.4f;
  movedis = 2.5f;
  if (!mArgs.empty()) curveId = static_cast<int32_t>(mArgs[0]);
  curve = LocalModelManager::Instance().CurveModel().GetCurve(curveId);
}

// --- Bomb with a cross blast ---

void Bullet5060::AwakeInit() { Parabola_MaxHeight = 4.0f; }

void Bullet5060::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  SetPosFromTarget(std::max(PosFromStart2Target, 3.0f));
  mBombTime = 0.0f;
  bColliderUpdate = false;
  BoxEnable(false);
  if (childMesh) childMesh->gameObject()->SetActive(true);
}

void Bullet5060::overDistance() {
  if (bColliderUpdate || FlightEnded()) return;
  bbMoveEnable = false;
  bColliderUpdate = true;
  if (EntityBase* owner = GetEntity()) owner->PlayEffect(kBlastEffect, transform()->position());
  transform()->SetRotation(engine::Quaternion::identity());
  if (childMesh) childMesh->gameObject()->SetActive(false);
  if (shadowGameObject) shadowGameObject->SetActive(false);
  BoxEnable(true);
}

void Bullet5060::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (!bColliderUpdate || !bInit) return;
  mBombTime += Updater::delta();
  if (boxList.size() == 2) {
    const float grown = mBombTime / BombTime * MaxColliderSize;
    boxList[0]->SetSize(engine::Vector3(grown, 1.0f, 1.0f));
    boxList[1]->SetSize(engine::Vector3(1.0f, 1.0f, grown));
  }
  if (mBombTime >= BombTime) {
    bColliderUpdate = false;
    BulletBase::overDistance();
  }
}

void RegisterBullet4001_5131() {
  RegisterBulletClass<BulletBase, kBullet4001>();
  RegisterBulletClass<Bullet1001, kBullet4003>();
  RegisterBulletClass<Bullet5005, kBullet5005>();
  RegisterBulletClass<Bullet5005, kBullet5006>();
  RegisterBulletClass<Bullet5005, kBullet5007>();
  RegisterBulletClass<Bullet5005, kBullet5025>();
  RegisterBulletClass<Bullet5005, kBullet5027>();
  RegisterBulletClass<Bullet5026, kBullet5026>();
  RegisterBulletClass<Bullet1031, kBullet5034>();
  RegisterBulletClass<Bullet1032, kBullet5035>();
  RegisterBulletClass<Bullet1032, kBullet5128>();
  RegisterBulletClass<Bullet1024, kBullet5036>();
  RegisterBulletClass<BulletBase, kBullet5037>();
  RegisterBulletClass<Bullet5039, kBullet5039>();
  RegisterBulletClass<Bullet5040, kBullet5040>();
  RegisterBulletClass<Bullet5043, kBullet5043>();
  RegisterBulletClass<Bullet8001, kBullet5016>();
  RegisterBulletClass<Bullet5017, kBullet5017>();
  RegisterBulletClass<Bullet5046, kBullet5046>();
  RegisterBulletClass<Bullet5047, kBullet5047>();
  RegisterBulletClass<Bullet5047, kBullet5049>();
  RegisterBulletClass<Bullet5047, kBullet5130>();
  RegisterBulletClass<Bullet5050, kBullet5050>();
  RegisterBulletClass<Bullet5056, kBullet5056>();
  RegisterBulletClass<Bullet1003, kBullet5057>();
  RegisterBulletClass<Bullet5060, kBullet5060>();
  RegisterBulletClass<Bullet5062, kBullet5062>();
  RegisterBulletClass<Bullet5063, kBullet5063>();
  RegisterBulletClass<Bullet5064, kBullet5064>();
  RegisterBulletClass<Bullet5071, kBullet5071>();
  RegisterBulletClass<Bullet5082, kBullet5082>();
  RegisterBulletClass<Bullet5091, kBullet5091>();
  RegisterBulletClass<Bullet5096, kBullet5096>();
  RegisterBulletClass<Bullet5102, kBullet5102>();
  RegisterBulletClass<Bullet5106, kBullet5106>();
}
