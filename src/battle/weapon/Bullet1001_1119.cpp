// Bullet classes of the hero's weapons that change how a bullet flies: the arrow's clips, lobs with a
// minimum or random range, spinning and accelerating lobs, curving and homing shots, the passive's
// boomerang, a delayed shot and a shot that sheds side bullets.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/Bullet1001.h"
#include "src/battle/weapon/Bullet1003.h"
#include "src/battle/weapon/Bullet1006.h"
#include "src/battle/weapon/Bullet1032.h"
#include "src/battle/weapon/Bullet5046.h"
#include "src/battle/weapon/Bullet5060.h"
#include "src/battle/weapon/Bullet8001.h"
#include "src/battle/weapon/BulletFastSlowBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Hero.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/SkillModels.h"

namespace {

constexpr float kSpinPerFrame = 20.0f;
constexpr float kSpeedGain = 0.1f;
constexpr float kTilt = 55.0f;

// A bullet of the id on the battle's general pool with a plain payload, owned as from is.
BulletBase* FreeBullet(const BulletBase& from, int32_t id, engine::Vector3 at, float yaw) {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Bullet()->CreateBullet(from.GetEntity(), id, at, yaw) : nullptr;
}

// The size of a heading change, across the wrap at 360.
float TurnSize(float d) { return std::min({std::fabs(d), std::fabs(d + 360.0f), std::fabs(d - 360.0f)}); }

// One frame of the straight, hover and homing phases the homing shots share. The z step is stretched
// by the cell depth in their own movement. limited: the turn stops once maxangle is used.
struct Homing {
  float perangle, maxangle, currentrotateangle, move1time, waittime, currenttime;

  // True once the homing phase has begun (this frame included).
  bool Homes() const { return Updater::AliveTime() - currenttime >= std::max(move1time, waittime); }

  void Step(BulletBase& b, EntityBase* target, bool limited) {
    const float t = Updater::AliveTime() - currenttime;
    float step = b.FrameDistance();
    if (t >= move1time && t < waittime) {
      step = 0.0f;
    } else if (t >= move1time && target != nullptr) {
      const engine::Vector3 d = target->transform()->position() - b.transform()->position();
      if (!limited || currentrotateangle < maxangle) {
        const float before = b.bulletAngle;
        b.bulletAngle = MathQor::MoveTowardsAngle(before, Utils::getAngle(d.x, d.z), perangle);
        currentrotateangle += TurnSize(b.bulletAngle - before);
        b.UpdateMoveDirection();
      }
    }
    engine::Transform* tr = b.transform();
    tr->SetPosition(tr->position() + engine::Vector3(b.moveX, 0.0f, b.moveY * GameLogic::RoomScaleZ) * step);
    b.CurrentDistance += step;
    if (b.CurrentDistance >= b.mDistance) b.overDistance();
  }
};

bool Alive(const EntityBase* e) { return e != nullptr && !e->GetIsDead(); }

// --- Arrows ---

// The arrow that homes on its target (the weapon's, or the next enemy of a bounce): 4 degrees a frame,
// 80 in all, from its first frame.
class Bullet10051 : public Bullet1001 {
 public:
  Homing homing{4.0f, 80.0f, 0.0f, 0.0f, 0.0f, 0.0f};

 protected:
  void OnInit() override {
    Bullet1001::OnInit();
    homing.currentrotateangle = 0.0f;
    homing.currenttime = Updater::AliveTime();
  }
  void OnArrowEject(EntityBase* next) override { Target = next; }
  void OnUpdate() override { homing.Step(*this, Alive(Target) ? Target.get() : nullptr, true); }
};

// The arrow that flies straight for 0.6 s, then homes on the opponent nearest to it, found once per
// flight (a bounce hands it the next one), 2 degrees a frame without limit.
class Bullet1010701 : public BulletBase {
 public:
  Homing homing{2.0f, 0.0f, 0.0f, 0.6f, 0.0f, 0.0f};
  engine::Ref<EntityBase> mTarget;
  bool bFind = false;

  void Refresh() {
    homing.currentrotateangle = 0.0f;
    homing.currenttime = Updater::AliveTime();
    mTarget = nullptr;
    bFind = false;
  }

 protected:
  void OnInit() override { Refresh(); }
  void OnArrowEject(EntityBase* next) override { mTarget = next; }
  void OnUpdate() override {
    if (homing.Homes() && !bFind) {
      bFind = true;
      EntityManager* registry = BattleLogic::Registry();
      mTarget = registry != nullptr ? registry->GetNearEntity(GetEntity(), transform()->position(), false) : nullptr;
    }
    homing.Step(*this, Alive(mTarget) ? mTarget.get() : nullptr, false);
  }
};

// --- Lobs ---

class Bullet1002 : public BulletBase {
 public:
  static constexpr float kMinRange = 8.0f;
  void SetTarget(EntityBase* entity, int32_t size) override {
    BulletBase::SetTarget(entity, size);
    SetPosFromTarget(std::max(PosFromStart2Target, kMinRange));
  }

 protected:
  void AwakeInit() override { Parabola_MaxHeight = 3.0f; }
  void OnHitHero(EntityBase*) override {}
};

class Bullet1008 : public BulletBase {
 public:
  static constexpr float kMinRange = 8.0f;
  static constexpr float kSpread = 3.0f;
  void SetTarget(EntityBase* entity, int32_t size) override {
    BulletBase::SetTarget(entity, size);
    SetPosFromTarget(std::max(PosFromStart2Target + GameLogic::Random(-kSpread, kSpread), kMinRange));
  }
};

// The lob that leaves its ground piece, bullet 1019, where its flight ends in play.
class Bullet1018 : public BulletBase {
 public:
  static constexpr float kSpread = 1.5f;
  static constexpr int32_t kPiece = 1019;
  void SetTarget(EntityBase* entity, int32_t size) override {
    BulletBase::SetTarget(entity, size);
    SetPosFromTarget(PosFromStart2Target + GameLogic::Random(-kSpread, kSpread));
  }

 protected:
  void OnFlightEnd() override {
    const engine::Vector3 p = transform()->position();
    FreeBullet(*this, kPiece, engine::Vector3(p.x, 0.0f, p.z), 0.0f);
  }
};

class Bullet1046 : public BulletBase {
 protected:
  void OnInit() override {
    mSpeed *= GameLogic::Random(0.5f, 1.2f);
    Parabola_MaxHeight = GameLogic::Random(3.0f, 8.0f);
    SetPosFromTarget(GameLogic::Random(3.0f, 7.0f));
    const float s = GameLogic::Random(0.6f, 1.0f);
    transform()->SetLocalScale(transform()->localScale() * s);
    if (mTrailCtrl) mTrailCtrl->UpdateTrailWidthScale(transform()->localScale().x);
  }
};

class Bullet1047 : public BulletBase {
 protected:
  void OnInit() override {
    mSpeed *= GameLogic::Random(1.0f, 1.5f);
    Parabola_MaxHeight = GameLogic::Random(2.0f, 5.0f);
    float range = GameLogic::Random(-3.0f, 3.0f);
    EntityBase* owner = GetEntity();
    if (EntityBase* target = owner != nullptr ? BattleLogic::FindTarget(owner) : nullptr)
      range += (target->transform()->position() - owner->transform()->position()).magnitude();
    SetPosFromTarget(std::max(0.01f, range));
  }
};

// --- Curves ---

class Bullet1030 : public Bullet1006 {
 public:
  float RotateAngle() const override { return 0.5f; }
};

class Bullet1053 : public Bullet1006 {
 public:
  float RotateAngle() const override { return -4.5f; }
};

// --- The passive's boomerang ---

// It flies with no range; at its first wall it turns back toward its owner with a stronger hit (the
// passive skill's Args[1] / Args[0]) and may hit everything again; later walls are ignored; it ends
// within 2 of its owner.
class Bullet10041 : public BulletBase {
 public:
  static constexpr int32_t kTurnEffect = 1008001;
  static constexpr int32_t kTrialRow = 9010044;
  static constexpr float kHomeDistance = 2.0f;
  int32_t state = 0;

 protected:
  void OnInit() override {
    HitWallAction = [this](engine::Collider*) { TurnBack(); };
    state = 0;
  }
  void OnUpdate() override {
    EntityBase* owner = GetEntity();
    // Coming back to an owner that is gone (dead, released): there is nothing to return to, and with no
    // range it would fly on for as long as the room's bounds are not checked.
    if (state == 1 && owner == nullptr) {
      overDistance();
      return;
    }
    if (state == 1) {
      const engine::Vector3 d = owner->transform()->position() - transform()->position();
      bulletAngle = Utils::getAngle(d.x, d.z);
    }
    UpdateMoveDirection();
    transform()->SetPosition(transform()->position() + engine::Vector3(moveX, 0.0f, moveY) * FrameDistance());
    OnRotate();
    if (state == 1 && (owner->transform()->position() - transform()->position()).magnitude() < kHomeDistance)
      overDistance();
  }
  virtual void OnRotate() {
    if (!childMesh) return;
    engine::Vector3 e = childMesh->localEulerAngles();
    e.y += m_Data->RotateSpeed;
    childMesh->SetLocalEulerAngles(e);
  }
  void OnThroughTrailShow(bool) override {}

 private:
  void TurnBack() {
    if (state != 0) return;
    mHitList.clear();
    state = 1;
    if (EntityBase* owner = GetEntity()) owner->PlayEffect(kTurnEffect, transform()->position());
    if (mBulletTransmit) mBulletTransmit->AddAttackRatio(ReturnFactor());
  }
  // The passive row's Args[1] / Args[0]; a missing row or short Args is reported and changes nothing,
  // an Args[0] of 0 gives 1.
  static float ReturnFactor() {
    int32_t row = kTrialRow;
    BattleModuleData* run = BattleLogic::RunData();
    if (run == nullptr || run->GetMode() != GameMode::eTestHero) {
      LocalSave* save = LocalSave::InstanceIfExists();
      const LocalSave::HeroOne* hero = save != nullptr ? save->GetHero() : nullptr;
      row = hero != nullptr ? hero->PassiveSkillID() : 0;
    }
    const SkillBattle* skill = LocalModelManager::Instance().SkillBattleModel().GetBeanById(row);
    if (skill == nullptr || skill->Args.size() < 2) {
      SdkManager::Bugly_Report("Bullet10041", Utils::FormatString("SkillBattle {0} has no two Args: the return hits as the throw.", row));
      return 1.0f;
    }
    const float away = ToFloat(skill->Args[0], "ConfigSkillBattle", "Args");
    const float back = ToFloat(skill->Args[1], "ConfigSkillBattle", "Args");
    return away == 0.0f ? 1.0f : back / away;
  }
};

// --- Delays and side bullets ---

// It jumps 0.7 ahead, holds 0.4 s, then flies.
class Bullet1010501 : public BulletBase {
 public:
  static constexpr float DelayTime = 0.4f;
  static constexpr float kJump = 0.7f;
  float mDelayTime = 0.0f;

 protected:
  void OnInit() override {
    mDelayTime = Updater::AliveTime();
    transform()->SetPosition(transform()->position() + engine::Vector3(moveX, 0.0f, moveY) * kJump);
    CurrentDistance += kJump;
  }
  void OnUpdate() override {
    if (Updater::AliveTime() - mDelayTime > DelayTime) BulletBase::OnUpdate();
  }
};

// Every perdis units it sheds two bullets 3005 to its sides, at most one pair a frame.
class Bullet1029 : public BulletBase {
 public:
  static constexpr int32_t kSide = 3005;
  float perdis = 4.0f;
  float curdis = 4.0f;

 protected:
  void OnInit() override { curdis = perdis; }
  void OnUpdate() override {
    BulletBase::OnUpdate();
    if (CurrentDistance < curdis) return;
    curdis += perdis;
    const engine::Vector3 p = transform()->position();
    FreeBullet(*this, kSide, p, bulletAngle + 90.0f);
    FreeBullet(*this, kSide, p, bulletAngle - 90.0f);
  }
};

// --- From the monster family ---

// The weave of Bullet5046 along its heading, its model not turned, on curve 100011 over 2 s by 2.
class Bullet1063 : public Bullet5046 {
 protected:
  void OnInit() override {
    Bullet5046::OnInit();
    bFlyRotate = false;
    transform()->SetLocalRotation(engine::Quaternion::identity());
    onetime = 2.0f;
    movedis = 2.0f;
    curveId = 100011;
    curve = LocalModelManager::Instance().CurveModel().GetCurve(curveId);
  }
};

}  // namespace

// --- Arrow ---

void Bullet1001::FindParts() {
  // Looked for once per model: a pooled arrow keeps its model, and a template without a wave or a
  // ground mark is not searched again on every flight.
  if (mPartsSearched && mPartsModel.get() == mBulletModel.get()) return;
  if (mBulletModel) {
    mPartsSearched = true;
    mPartsModel = mBulletModel;
  }
  if (ani == nullptr) {
    ani = gameObject()->GetComponentInChildren<engine::Animation>(true);
    if (ani != nullptr) {
      startPos = ani->transform()->localPosition();
      startrota = ani->transform()->localRotation();
    }
  }
  if (!wave) {
    for (engine::Transform* child : transform()->children()) {
      if (engine::Transform* w = child->Find("wave")) wave = w;
      if (wave) break;
    }
  }
  if (!dilie) {
    if (engine::Transform* d = transform()->Find("dilie")) dilie = d->gameObject();
    for (engine::Transform* child : transform()->children()) {
      if (dilie) break;
      if (engine::Transform* d = child->Find("dilie")) dilie = d->gameObject();
    }
  }
}

void Bullet1001::AwakeInit() { FindParts(); }

void Bullet1001::OnInit() {
  FindParts();
  if (dilie) dilie->SetActive(false);
  if (ani != nullptr) {
    ani->transform()->SetLocalPosition(startPos);
    ani->transform()->SetLocalRotation(startrota);
    ani->SetEnabled(false);
  }
}

void Bullet1001::Play(const std::string& clip) {
  if (ani == nullptr) return;
  ani->SetEnabled(true);
  ani->Play(clip);
}

void Bullet1001::OnHitWall() { Play(ClassName() + "_Wall"); }
void Bullet1001::OnHitHero(EntityBase*) { Play(ClassName() + "_Wall"); }

void Bullet1001::OnOverDistance() {
  Play(ClassName());
  if (dilie) dilie->SetActive(true);
}

void Bullet1001::BoxEnable(bool enable) {
  BulletBase::BoxEnable(enable);
  if (wave) wave->gameObject()->SetActive(enable);
}

void Bullet1001::OnDeInit() {
  if (ani != nullptr) ani->SetEnabled(false);
  BulletBase::OnDeInit();
}

// --- Spinning lob ---

void Bullet1003::AwakeInit() { Parabola_MaxHeight = 4.0f; }

void Bullet1003::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  SetPosFromTarget(std::max(PosFromStart2Target, 3.0f));
}

void Bullet1003::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (!childMesh || !bInit) return;
  engine::Vector3 e = childMesh->localEulerAngles();
  e.z += kSpinPerFrame;
  childMesh->SetLocalEulerAngles(e);
}

void Bullet1003::OnUpdate() {
  BulletBase::OnUpdate();
  mSpeed += kSpeedGain;
}

// --- Curving shot ---

void Bullet1006::OnUpdate() {
  const float step = FrameDistance();
  transform()->SetPosition(transform()->position() + engine::Vector3(moveX, 0.0f, moveY * GameLogic::RoomScaleZ) * step);
  if (childMesh) childMesh->SetRotation(engine::Quaternion::Euler(kTilt, 0.0f, 0.0f));
  bulletAngle += RotateAngle();
  UpdateMoveDirection();
  CurrentDistance += step;
  if (CurrentDistance >= mDistance) overDistance();
}

// --- Delayed homing ---

void Bullet1032::OnInit() {
  currentrotateangle = 0.0f;
  move1time = 0.3f;
  waittime = 1.3f;
  currenttime = Updater::AliveTime();
}

void Bullet1032::OnUpdate() {
  Homing h{perangle, maxangle, currentrotateangle, move1time, waittime, currenttime};
  EntityBase* owner = GetEntity();
  EntityBase* target = owner != nullptr ? owner->m_HatredTarget() : nullptr;
  h.Step(*this, target, true);
  currentrotateangle = h.currentrotateangle;
}

void RegisterBullet1001_1119() {
  RegisterBulletClass<Bullet1001, kBullet1001>();
  RegisterBulletClass<Bullet10051, kBullet10051>();
  RegisterBulletClass<Bullet1002, kBullet1002>();
  RegisterBulletClass<Bullet1003, kBullet1003>();
  RegisterBulletClass<Bullet1003, kBullet1009>();
  RegisterBulletClass<Bullet1003, kBullet1057>();
  RegisterBulletClass<Bullet1008, kBullet1008>();
  RegisterBulletClass<Bullet1018, kBullet1018>();
  // The returning blades of the blade weapons.
  RegisterBulletClass<Bullet8001, kBullet1020>();
  RegisterBulletClass<Bullet8001, kBullet1043>();
  RegisterBulletClass<Bullet1046, kBullet1046>();
  RegisterBulletClass<Bullet1047, kBullet1047>();
  RegisterBulletClass<Bullet1006, kBullet1006>();
  RegisterBulletClass<Bullet1006, kBullet1012>();
  RegisterBulletClass<Bullet1030, kBullet1030>();
  RegisterBulletClass<Bullet1053, kBullet1053>();
  RegisterBulletClass<Bullet10041, kBullet10041>();
  RegisterBulletClass<Bullet1010501, kBullet1010501>();
  RegisterBulletClass<Bullet1010701, kBullet1010701>();
  RegisterBulletClass<Bullet1032, kBullet1032>();
  RegisterBulletClass<Bullet1032, kBullet1036>();
  RegisterBulletClass<Bullet1032, kBullet1114>();
  RegisterBulletClass<Bullet1032, kBullet1115>();
  RegisterBulletClass<Bullet1029, kBullet1029>();
  RegisterBulletClass<BulletFastSlowBase, kBullet1028>();
  RegisterBulletClass<Bullet1063, kBullet1063>();
  RegisterBulletClass<Bullet5060, kBullet1113>();
}
