// Bullet classes that are no plain projectiles: beams to the nearest wall, sweeping and widening boxes,
// timed hit windows, a fading line, fire where a lob lands, a bomb on a fuse, many rebounds, and the
// hero skills' bullets (the soul orb, the cone strikes, the healing strikes); with the two small
// components that animate parts of bullet models.
#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Material.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/Bullet1024.h"
#include "src/battle/weapon/Bullet1031.h"
#include "src/battle/weapon/Bullet1064.h"
#include "src/battle/weapon/Bullet1076.h"
#include "src/battle/weapon/Bullet9110011.h"
#include "src/battle/weapon/Bullet9110091.h"
#include "src/battle/weapon/Bullet9110100.h"
#include "src/battle/weapon/BulletHitOnceBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/MathQor.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/PresentationModels.h"

namespace {

constexpr int32_t kSideBullet3007 = 3007;
constexpr int32_t kFadeCurve = 100024;
constexpr int32_t kBombEffect = 1001111;

// Without a running battle nothing is made and the result is null. The new bullet gets from's
// owner, so it counts as shot by the same entity.
BulletBase* FreeBullet(const BulletBase& from, int32_t id, engine::Vector3 at, float yaw) {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Bullet()->CreateBullet(from.GetEntity(), id, at, yaw) : nullptr;
}

// Null both when no model hangs on the bullet yet and when the model has no such child, so callers
// test the result before they store it.
engine::Transform* ModelChild(const BulletBase& b, const char* path) {
  return b.mBulletModel ? b.mBulletModel->transform()->Find(path) : nullptr;
}

// The row's Args[index] as a number; a report and 0 when it is missing.
float RowArg(const BulletBase& b, size_t index) {
  const WeaponStat* row = b.Data();
  if (row == nullptr || index >= row->Args.size()) {
    SdkManager::Bugly_Report(b.ClassName(), Utils::FormatString("WeaponStat {0} has no Args[{1}].", b.BulletID(), index));
    return 0.0f;
  }
  return ToFloat(row->Args[index], "ConfigWeaponStat", "Args");
}

// --- Beams ---

// The rotating beam: it turns 0.5 degrees a frame and measures again each frame; it widens and narrows
// as the plain beam does.
class Bullet1027 : public Bullet1024 {
 public:
  float rotateangle = 0.5f;

 protected:
  // The base OnUpdate is not called: this beam only turns. The transform must get the same yaw as
  // bulletAngle before LengthCheck, because the ray and the line follow bulletAngle while the hit
  // box lies along the transform's own z axis.
  void OnUpdate() override {
    bulletAngle += rotateangle;
    const engine::Vector3 e = transform()->eulerAngles();
    transform()->SetRotation(engine::Quaternion::Euler(e.x, bulletAngle, e.z));
    LengthCheck();
    WidthStep();
  }
};

// The spinning fire beam of a skill: a fixed length, 5 degrees a frame, its attack set by InitData.
class Bullet1056 : public Bullet1024 {
 public:
  float range = 0.0f;
  float hitratio = 1.0f;

  // To be called once the bullet has its owner and payload. OnInit has already laid the beam with
  // the old range, hence the second LengthCheck. The attack is cut to a whole number: a base of
  // 205 with a ratio of 0.5 gives 102.
  void InitData(float r, float ratio) {
    range = r;
    hitratio = ratio;
    EntityBase* owner = GetEntity();
    if (mBulletTransmit && owner != nullptr && owner->m_EntityData != nullptr)
      mBulletTransmit->attack = static_cast<int64_t>(static_cast<float>(owner->m_EntityData->GetAttackBase()) * hitratio);
    LengthCheck();
  }

 protected:
  void OnInit() override {
    Bullet1024::OnInit();
    // No fade: the spinning beam keeps its full width for its whole life.
    mPool.Clear();
    // The base OnInit has just started the widening from a thin line and queued the narrowing.
    // With the queue cleared and no WidthStep in OnUpdate, the width set here stays.
    SetWidth(startwidth);
    if (line != nullptr) {
      line->SetSortingLayerName("Player");
      line->SetSortingOrder(0);
    }
  }
  // A full turn takes 72 frames. bulletAngle changes first, since LengthCheck places the far end
  // of the line from it.
  void OnUpdate() override {
    bulletAngle += 5.0f;
    UpdateMoveDirection();
    LengthCheck();
  }
  // No ray is cast, so walls do not shorten this beam.
  float MeasureLength() override { return range; }
};

// --- Sweeps and bars ---

// The sweep that, where its flight ends in play, sends two bullets 3007 sideways from its far end.
class Bullet1042 : public Bullet1031 {
 protected:
  // The start point is where the centre of the sweeping box stops, centerz ahead of the bullet,
  // not the bullet's own position.
  void OnFlightEnd() override {
    const engine::Vector3 at = transform()->position() + moveDirection * centerz;
    FreeBullet(*this, kSideBullet3007, at, bulletAngle + 90.0f);
    FreeBullet(*this, kSideBullet3007, at, bulletAngle - 90.0f);
  }
};

class Bullet1093 : public Bullet1076 {
 protected:
  // The turn is applied to the transform alone; bulletAngle stays as it was.
  void OnUpdate() override {
    Bullet1076::OnUpdate();
    const engine::Vector3 e = transform()->eulerAngles();
    transform()->SetRotation(engine::Quaternion::Euler(e.x, e.y + 5.0f, e.z));
  }
};

// The standing line that fades by curve 100024 over time seconds and hurts from 0.2 of it.
class Bullet1069 : public BulletBase {
 public:
  float time = 1.0f;
  float updatetime = 0.0f;
  float percent = 0.0f;
  engine::LineRenderer* line = nullptr;
  // The tint and its alpha as first read from the material. Each frame's fade is computed from
  // these and not from the material's current colour, so the fading does not compound and a reused
  // line starts at its full tint.
  engine::Color color;
  float colora = 1.0f;
  const engine::AnimationCurve* curve = nullptr;
  // Set at the first OnInit even when no line turns up, so the search and the reading of the tint
  // happen once per object.
  bool bFound = false;

 protected:
  void OnInit() override {
    if (!bFound) {
      bFound = true;
      if (mBulletModel) line = mBulletModel->GetComponentInChildren<engine::LineRenderer>(true);
      if (line != nullptr) {
        color = line->material()->GetColor("_TintColor");
        colora = color.a;
      }
      curve = LocalModelManager::Instance().CurveModel().GetCurve(kFadeCurve);
    }
    updatetime = Updater::AliveTime();
    BoxEnable(false);
    // With time at 1 the box comes on after 0.2 s. It is switched off just before, so nothing is
    // hit during the wait.
    engine::Sequence seq = mSeqPool.Get();
    seq.AppendInterval(time * 0.2f);
    seq.AppendCallback([this] { BoxEnable(true); });
    seq.SetUpdate(false);
  }
  void OnUpdate() override {
    if (line == nullptr) return;
    // Runs from 0 at the start to 1 after time seconds and is not clamped here. At 0.25 s of 1 s
    // the curve is read at 0.25 and its value scales the original alpha; without a curve the alpha
    // stays whole.
    percent = (Updater::AliveTime() - updatetime) / time;
    engine::Color c = color;
    c.a = colora * (curve != nullptr ? curve->Evaluate(percent) : 1.0f);
    line->material()->SetColor("_TintColor", c);
  }
};

// The standing hit windows: 1.3 to 1.4 s and 0.1 to 0.2 s after they are placed.
class Bullet1021 : public BulletHitOnceBase {
 public:
  // In milliseconds, and set in the constructor so that it holds before the first OnInit.
  // Bullet1021_01Ctrl times its fall to this window through alltime, so the two have to be changed
  // together.
  Bullet1021() { DelayTimeEnable = 1300; }
};

// --- Landing fire and the bomb ---

// The lob that faces its motion instead of spinning.
class Bullet1118 : public Bullet1064 {
 public:
  engine::Vector3 oldPos;

 protected:
  // oldPos starts at the launch point; otherwise a reused bullet would first face along the line
  // from where its last flight ended.
  void OnInit() override {
    Bullet1064::OnInit();
    oldPos = transform()->position();
  }
  // Called by Bullet1064::UpdateProcess after the base step, so the difference to oldPos is this
  // frame's motion. A frame with almost no motion gives no direction to look along and keeps the
  // last facing.
  void FlightLook() override {
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 d = p - oldPos;
    if (childMesh && d.magnitude() > 1e-5f) childMesh->SetRotation(engine::Quaternion::LookRotation(d, engine::Vector3::up()));
    oldPos = p;
  }
};

// The bomb: a second after it is aimed it explodes and hits for half a second, then ends once.
class Bullet1111 : public BulletBase {
 public:
  static constexpr float kFuse = 1.0f;
  static constexpr float kBlast = 0.5f;
  float mDelaytime = kFuse;
  float mBombTime = 0.0f;
  bool bColliderUpdate = false;
  bool bEnded = false;

  // The state of the fuse is reset here and not in an OnInit, so each aiming starts a new
  // countdown. A target 1.2 away is lobbed at as if it were 3 away.
  void SetTarget(EntityBase* entity, int32_t size) override {
    BulletBase::SetTarget(entity, size);
    SetPosFromTarget(std::max(PosFromStart2Target, 3.0f));
    mDelaytime = kFuse;
    mBombTime = 0.0f;
    bColliderUpdate = false;
    bEnded = false;
    BoxEnable(false);
  }

 protected:
  // Two phases share this step: the fuse runs down, then the blast is timed. bInit is read after
  // the base step, so a bullet that is no longer initialised runs neither.
  void UpdateProcess() override {
    BulletBase::UpdateProcess();
    if (!bInit) return;
    if (!bColliderUpdate) {
      mDelaytime -= Updater::delta();
      if (mDelaytime > 0.0f) return;
      mDelaytime = 0.0f;
      // From here on the bullet stays in place of its hidden model only to carry the hit box. The
      // return below lets the blast time start with the next frame, so the box is on for at least
      // kBlast seconds.
      bColliderUpdate = true;
      BoxEnable(true);
      BulletModelShow(false);
      BattleLogic::PlayEffect(kBombEffect, transform()->position());
      return;
    }
    mBombTime += Updater::delta();
    // One end per flight: a bomb that lingers after its blast is not ended again each frame.
    if (mBombTime >= kBlast && !bEnded) {
      bEnded = true;
      overDistance();
    }
  }
};

// The shot with 20 more wall rebounds than its owner gives.
class Bullet1065 : public BulletBase {
 protected:
  // Min and max rise by the same 20, so the spread between them is unchanged.
  // UpdateBulletAttribute comes last, after the range has its new values.
  void OnSetBulletAttribute() override {
    EntityAttributeBase::ValueRange& r = mBulletTransmit->attribute->ReboundWall;
    r.UpdateCount(1);
    r.UpdateMin(20);
    r.UpdateMax(20);
    UpdateBulletAttribute();
  }
};

// Drops the height it was created at and starts on the ground, with x and z kept.
class Bullet1119 : public BulletBase {
 protected:
  void OnInit() override {
    const engine::Vector3 p = transform()->position();
    transform()->SetPosition(engine::Vector3(p.x, 0.0f, p.z));
  }
};

// --- The hero skills' bullets ---

// The soul orb: it hovers 0.75 s, then hunts its target on the ground at half its speed, taking the
// owner's nearest opponent when the target is gone; with none left it ends.
class Bullet9010111 : public BulletBase {
 public:
  float waittime = 0.75f;
  float currenttime = 0.0f;

 protected:
  void OnInit() override {
    waittime = 0.75f;
    currenttime = Updater::AliveTime();
  }
  void OnArrowEject(EntityBase* next) override { Target = next; }
  // Replaces the base movement and adds nothing to CurrentDistance, so this step does not end the
  // orb by range; it ends here when no opponent is left.
  void OnUpdate() override {
    if (Updater::AliveTime() - currenttime < waittime) return;
    EntityBase* target = Target;
    if (target == nullptr || target->GetIsDead()) {
      EntityBase* owner = GetEntity();
      Target = owner != nullptr ? BattleLogic::FindTarget(owner) : nullptr;
      if (Target == nullptr) overDistance();
      // A newly found target is followed from the next frame on; this frame is spent on the
      // search.
      return;
    }
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 at = target->transform()->position();
    const engine::Vector3 to(at.x, 0.0f, at.z);
    // The longest way for this frame: a speed of 10 at ratio 1 and a delta of 0.02 gives 0.1.
    const float most = mSpeed * mSpeedRatio * Updater::delta() * 0.5f;
    const engine::Vector3 d = to - p;
    const float len = d.magnitude();
    // Within one step of the goal the orb is put right on it. That avoids overshooting and
    // swinging back, and keeps a distance of 0 out of the division. Since the goal lies at height
    // 0, the orb also sinks while it closes in.
    transform()->SetPosition(len <= most ? to : p + d * (most / len));
  }
};

// Makes a distinct class for an id by handing the number to the base constructor. The variants
// below share all behaviour with their base and differ in that id only.
template <int32_t Id, typename Base>
class OwnId : public Base {
 public:
  OwnId() : Base(Id) {}
};

using Bullet9110012 = OwnId<9110012, Bullet9110011>;
using Bullet9110013 = OwnId<9110013, Bullet9110011>;
using Bullet9110014 = OwnId<9110014, Bullet9110011>;
using Bullet9110092 = OwnId<9110092, Bullet9110091>;
using Bullet9110093 = OwnId<9110093, Bullet9110091>;
using Bullet9110094 = OwnId<9110094, Bullet9110091>;

// --- Parts of bullet models ---

// The falling part of Bullet1021's model: it grows in 0.3 s at 15 above, falls from 1.2 s and lands at
// 1.4 s, the end of the hit window.
#define Bullet1021_01Ctrl_FIELDS(F) F(engine::Ref<engine::GameObject>, child) F(float, alltime, 1.4f) F(float, downtime, 1.2f)

class Bullet1021_01Ctrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(Bullet1021_01Ctrl, Bullet1021_01Ctrl_FIELDS)
  static constexpr float kHeight = 15.0f;
  static constexpr float kGrow = 0.3f;
  float time = 0.0f;
  // 0 grows and waits, 1 falls, 2 has landed. Only OnEnable leads back to 0, so the part plays
  // once per showing of the model.
  int32_t state = 0;

 protected:
  // Restores what the last run left behind: the child was switched off on landing, at height 0 and
  // full size. The height is laid on the child's local z axis.
  void OnEnable() override {
    time = 0.0f;
    state = 0;
    if (!child) return;
    child->SetActive(true);
    child->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, kHeight));
    child->transform()->SetLocalScale(engine::Vector3::zero());
  }
  void Update() override {
    if (!child) return;
    time += engine::Time::deltaTime();
    if (state == 0) {
      // At 0.15 s the scale is 0.5. From 0.3 s until downtime it stays at 1 while the part hangs
      // in place.
      const float s = std::clamp(time, 0.0f, kGrow) / kGrow;
      child->transform()->SetLocalScale(engine::Vector3(s, s, s));
      if (time > downtime) state = 1;
      return;
    }
    if (state != 1) return;
    // Clamped so that the last frame puts the child at exactly 0 and not below it.
    time = std::min(time, alltime);
    // At 1.3 s, with the default times, half of the fall is done: (1 - 0.1 / 0.2) * 15 = 7.5. Both
    // times are prefab fields, and alltime has to stay greater than downtime for this division.
    child->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, (1.0f - (time - downtime) / (alltime - downtime)) * kHeight));
    if (time >= alltime) {
      child->SetActive(false);
      state = 2;
    }
  }
};

// The bolt of Bullet1083's model: it strikes down in 0.1 s, shows its impact, and thins away.
#define Bullet1083Ctrl_FIELDS(F) F(engine::Ref<engine::Transform>, lightning) F(engine::Ref<engine::GameObject>, hit)

class Bullet1083Ctrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(Bullet1083Ctrl, Bullet1083Ctrl_FIELDS)
  engine::Vector3 startscale{1.0f, 0.0f, 1.0f};
  SequencePool seq;

 protected:
  // Starts over on each showing. The scale begins with y at 0, so the bolt has no length until
  // ScaleY draws it out. The timeline: full length and impact at 0.1 s, a hold until 0.3 s,
  // thinned to nothing at 0.5 s. Without a lightning part the impact is not shown either.
  void OnEnable() override {
    seq.Clear();
    if (hit) hit->SetActive(false);
    if (!lightning) return;
    lightning->SetLocalScale(startscale);
    engine::Sequence s = seq.Get();
    s.Append(engine::TransformTweens::ScaleY(lightning.get(), 1.0f, 0.1f));
    s.AppendCallback([this] {
      if (hit) hit->SetActive(true);
    });
    s.AppendInterval(0.2f);
    s.Append(engine::TransformTweens::ScaleX(lightning.get(), 0.0f, 0.2f));
  }
  // The callback holds this and the tweens hold a bare pointer to the bolt, so the sequence must
  // not outlive the showing or the component.
  void OnDisable() override { seq.Clear(); }
  void OnDestroy() override { seq.Clear(); }
};

// A name that is already known is skipped, so registering a second time does no harm to the first
// entry.
template <typename T>
void RegisterPart(const char* name) {
  if (!engine::ComponentTypes::Has(name)) engine::ComponentTypes::Register<T>(name, &T::template ReadFields<T>);
}

}  // namespace

// --- Beam ---

void Bullet1024::OnInit() {
  // The stored parts are replaced only when a child is found, so a bullet whose model lacks one
  // keeps what it had.
  if (engine::Transform* s = ModelChild(*this, "FireBeamStart")) mStart = s;
  if (engine::Transform* e = ModelChild(*this, "FireBeamEnd")) mEnd = e;
  if (line == nullptr) {
    if (engine::Transform* l = ModelChild(*this, "Fire Beam")) line = l->gameObject()->GetComponent<engine::LineRenderer>();
    if (line != nullptr) {
      // Read only when the line is first found. SetWidth overwrites these style values, so reading
      // them again on a later flight would take a scaled width for the full one.
      mLineStart = line->style.startWidth;
      mLineEnd = line->style.endWidth;
    }
  }
  if (line != nullptr) line->SetSortingLayerName("BulletEffect");
  startwidth = 1.0f;
  const int32_t outer = 1 << LayerManager::MapOutWall;
  // A bullet that passes inside walls does not even cast against their layer; the outer wall is in
  // the mask in both cases.
  layerMask = m_Data->bThroughInsideWall() ? outer : outer | (1 << LayerManager::Bullet2Map);
  LengthCheck();
  starttime = 0.0f;
  bNearEnd = false;
  // Sets the first, thin width at once, so the line is not drawn with the width its last use left.
  WidthStep();
  engine::Sequence seq = mPool.Get();
  // Starts the narrowing so that it finishes with the bullet's life. AliveTime is in milliseconds:
  // for 2000 and a line_update_time of 0.2 it would begin at 1.8 s.
  seq.AppendInterval(static_cast<float>(m_Data->AliveTime) / 1000.0f - line_update_time);
  seq.AppendCallback([this] {
    bNearEnd = true;
    // Widening and narrowing use the same clock, so it goes back to 0 when the phase changes.
    starttime = 0.0f;
  });
  seq.SetUpdate(false);
}

// Gives the distance to the nearest wall that stops the beam, or kLength when there is none. A
// heading of 0 points along z and 90 along x. With an inside wall at 5 and the outer wall at 9 the
// result is 5, or 9 when the row lets the bullet through walls.
float Bullet1024::MeasureLength() {
  const engine::Vector3 from = transform()->position();
  const engine::Vector3 dir(MathQor::Sin(bulletAngle), 0.0f, MathQor::Cos(bulletAngle));
  // Colliders moved earlier in this frame have to reach the physics world before the ray is cast.
  engine::Physics::SyncTransforms();
  float best = kLength;
  // The hits come in no particular order, hence the search for the smallest distance over all of
  // them.
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, dir, kLength, layerMask)) {
    if (hit.collider == nullptr || hit.collider->gameObject() == nullptr) continue;
    const int32_t layer = hit.collider->gameObject()->layer();
    const bool stops = layer == LayerManager::MapOutWall || (layer == LayerManager::Bullet2Map && !m_Data->bThroughWall());
    if (stops) best = std::min(best, hit.distance);
  }
  return best;
}

// Lays the two end pieces, the line and the hit box from one measured length, so that what is seen
// and what hurts agree. Subclasses change the reach by overriding MeasureLength.
void Bullet1024::LengthCheck() {
  length = MeasureLength();
  const engine::Vector3 from = transform()->position();
  const engine::Vector3 dir(MathQor::Sin(bulletAngle), 0.0f, MathQor::Cos(bulletAngle));
  const engine::Vector3 to = from + dir * length;
  if (mStart) mStart->SetPosition(from);
  if (mEnd) mEnd->SetPosition(to);
  if (line != nullptr) {
    // The two points below are world positions, so the line must not apply the bullet's transform
    // to them again.
    line->useWorldSpace = true;
    line->SetPositionCount(2);
    line->SetPosition(0, from);
    line->SetPosition(1, to);
    // The texture repeats with the length and is not stretched: a length of 6 with a
    // textureLengthScale of 3 shows it twice.
    line->style.textureScale = engine::Vector2(length / textureLengthScale, 1.0f);
    line->style.textureOffset.x -= textureScrollSpeed * Updater::delta();
  }
  // Each change rebuilds the box in the physics world: a beam whose reach is the same as last frame's
  // (a turning beam along one wall, or with nothing ahead) keeps its box.
  if (!boxList.empty() && (std::fabs(boxList.front()->size().z - length) > 1e-4f ||
                           std::fabs(boxList.front()->center().z - length / 2.0f) > 1e-4f)) {
    // The box is centred at half the length so that it starts at the bullet: for a length of 8 the
    // centre is at 4 and it covers 0 to 8. Only the first box follows the beam.
    engine::BoxCollider* box = boxList.front();
    engine::Vector3 size = box->size();
    size.z = length;
    box->SetCenter(engine::Vector3(0.0f, 0.0f, length / 2.0f));
    box->SetSize(size);
  }
}

// Scales the widths saved in OnInit, not the current ones, so repeated calls do not build up. The
// hit box is not touched: a thin beam hits as wide as a full one.
void Bullet1024::SetWidth(float multiplier) {
  width = multiplier;
  if (line == nullptr) return;
  line->style.startWidth = mLineStart * multiplier;
  line->style.endWidth = mLineEnd * multiplier;
}

// The clock runs from 0 to line_update_time in each phase. Halfway through, the width is half of
// startwidth in both; after that it goes on to full while widening and to 0 while narrowing.
void Bullet1024::WidthStep() {
  if (!bNearEnd) {
    if (starttime < line_update_time + 0.1f) {
      starttime = std::clamp(starttime + Updater::delta(), 0.0f, line_update_time);
      SetWidth(startwidth * starttime / line_update_time);
    }
    return;
  }
  starttime = std::clamp(starttime + Updater::delta(), 0.0f, line_update_time);
  SetWidth(startwidth * (1.0f - starttime / line_update_time));
}

// Does not measure again: the reach found in OnInit is kept. The turning subclasses call
// LengthCheck in their own step.
void Bullet1024::OnUpdate() {
  BulletBase::OnUpdate();
  WidthStep();
}

void Bullet1024::OnOverDistance() {
  BulletBase::OnOverDistance();
  SetWidth(startwidth);
}

// Drops a narrowing that is still queued. Its callback holds this and would otherwise set bNearEnd
// in the middle of a later flight.
void Bullet1024::OnDeInit() {
  BulletBase::OnDeInit();
  mPool.Clear();
}

// --- Sweep ---

void Bullet1031::OnInit() {
  starttime = 0.0f;
  mCondition1.emplace();
  mCondition1->time = playtime;
  // The box goes back to the start before it is switched on; otherwise it would first hit at the
  // far end of the last sweep.
  if (!boxList.empty()) boxList.front()->SetCenter(engine::Vector3::zero());
  BoxEnable(true);
}

void Bullet1031::OnUpdate() {
  if (mCondition1 && mCondition1->IsEnd()) {
    // Emptied before the end is called, so the flight is ended once even if more steps follow.
    mCondition1.reset();
    overDistance();
  }
  // Held at playtime, so the box stops at centerz. At half of playtime its centre is half of
  // centerz ahead.
  starttime = std::min(starttime + Updater::delta(), playtime);
  if (!boxList.empty()) boxList.front()->SetCenter(engine::Vector3(0.0f, 0.0f, starttime / playtime * centerz));
  if (starttime >= playtime) BoxEnable(false);
}

// --- Widening bar ---

void Bullet1076::OnInit() {
  boxx = 0.0f;
  if (!line) line = ModelChild(*this, "child/line");
  if (!ball_left) ball_left = ModelChild(*this, "child/left");
  if (!ball_right) ball_right = ModelChild(*this, "child/right");
  // Brings a reused bar back to no width before its box and parts are used again.
  SetBoxX(0.0f);
  currenttime = Updater::AliveTime();
}

void Bullet1076::OnUpdate() {
  BulletBase::OnUpdate();
  // Grows evenly with time: at half of maxtime the bar has half of maxWidth. SetBoxX holds it at
  // maxWidth afterwards.
  SetBoxX((Updater::AliveTime() - currenttime) / maxtime * maxWidth);
}

void Bullet1076::SetBoxX(float x) {
  x = std::min(x, maxWidth);
  boxx = x;
  if (!boxList.empty()) {
    engine::Vector3 size = boxList.front()->size();
    // The box is 0.4 wider than the drawn bar, so it has some width even at the start, when x is
    // 0.
    size.x = x + 0.4f;
    boxList.front()->SetSize(size);
  }
  if (line) {
    engine::Vector3 s = line->localScale();
    // The line is scaled along y by half the width, and the balls sit half the width to either
    // side: for x = 4 the scale is 2 and the balls are at -2 and 2.
    s.y = x / 2.0f;
    line->SetLocalScale(s);
  }
  // Set as a world rotation on each call, so the balls do not pile up the turns of a bar that
  // rotates.
  const engine::Quaternion look = engine::Quaternion::Euler(-35.0f, 0.0f, 0.0f);
  if (ball_left) {
    ball_left->SetLocalPosition(engine::Vector3(-x / 2.0f, 0.0f, 0.0f));
    ball_left->SetRotation(look);
  }
  if (ball_right) {
    ball_right->SetLocalPosition(engine::Vector3(x / 2.0f, 0.0f, 0.0f));
    ball_right->SetRotation(look);
  }
}

// --- Burning lob ---

void Bullet1064::AwakeInit() { Parabola_MaxHeight = 4.0f; }

// A target closer than 3 is overshot: 1.8 away becomes a lob of 3.
void Bullet1064::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  SetPosFromTarget(std::max(PosFromStart2Target, 3.0f));
}

void Bullet1064::OnInit() {
  if (!fire) {
    if (engine::Transform* f = ModelChild(*this, "fire")) fire = f->gameObject();
  }
  // Undoes the landing of the last flight, which hid the mesh and lit the fire.
  if (childMesh) childMesh->gameObject()->SetActive(true);
  if (fire) fire->SetActive(false);
}

void Bullet1064::UpdateProcess() {
  BulletBase::UpdateProcess();
  // ParabolaOver clears bbMoveEnable, so the mesh is no longer turned once the lob has landed.
  if (bInit && bbMoveEnable) FlightLook();
}

// The look of the flight, kept apart so that a subclass can replace it; here a full spin takes 18
// frames.
void Bullet1064::FlightLook() {
  if (!childMesh) return;
  engine::Vector3 e = childMesh->localEulerAngles();
  e.z += 20.0f;
  childMesh->SetLocalEulerAngles(e);
}

void Bullet1064::OnUpdate() {
  BulletBase::OnUpdate();
  // Added after the base step, so the gain counts from the next step on.
  mSpeed += 0.1f;
}

// Where the lob lands the bullet does not end but turns into standing fire: movement stops, the
// mesh gives way to the fire and the box comes on. The rotation is reset so that the fire does not
// keep the tilt of the flight.
void Bullet1064::ParabolaOver() {
  transform()->SetRotation(engine::Quaternion::identity());
  bbMoveEnable = false;
  if (childMesh) childMesh->gameObject()->SetActive(false);
  if (fire) fire->SetActive(true);
  BoxEnable(true);
  const float alive = static_cast<float>(m_Data->AliveTime) / 1000.0f;
  engine::Sequence seq = mSeqPool.Get();
  // The fire stops hurting 0.4 s before it goes out: an AliveTime of 3000 gives 2.6 s of hits and
  // an end at 3 s. For a life under 0.4 s the wait is 0, not negative.
  seq.AppendInterval(std::max(0.0f, alive - 0.4f));
  seq.AppendCallback([this] { BoxEnable(false); });
  seq.SetUpdate(false);
  auto condition = std::make_unique<ConditionTime>();
  condition->time = alive;
  mCondition = std::move(condition);
}

// --- Cone strike ---

void Bullet9110011::OnInit() {
  // Args[0] is the full opening, and the cone reaches half of it to either side. Both the cast and
  // the halving cut to whole degrees: 75 gives 37.
  angle = static_cast<float>(static_cast<int32_t>(RowArg(*this, 0)) / 2);
  // The cone is fixed at this moment: a hero who moves or turns later does not take it along. The
  // direction comes from the body when there is one. Without a hero the bullet's own place and
  // heading are used.
  EntityBase* hero = BattleLogic::Self();
  if (hero != nullptr) {
    origin = hero->transform()->position();
    engine::Transform* body = hero->m_Body != nullptr ? hero->m_Body->transform() : hero->transform();
    direction = body->rotation() * engine::Vector3::forward();
  } else {
    origin = transform()->position();
    direction = engine::Vector3(moveX, 0.0f, moveY);
  }
  auto condition = std::make_unique<ConditionTime>();
  condition->time = static_cast<float>(m_Data->AliveTime) / 1000.0f;
  mCondition = std::move(condition);
}

// Lets the base handle a touch only when the collider lies inside the cone. The angle is measured
// to the collider's position, so a large body whose middle is outside is left out even if its edge
// reaches in.
void Bullet9110011::TriggerExtra(engine::Collider* c) {
  if (c == nullptr || c->gameObject() == nullptr) return;
  const engine::Vector3 to = c->transform()->position() - origin;
  float between = 0.0f;
  const float a = to.magnitude(), b = direction.magnitude();
  // Without a length on either side there is no angle; between stays 0, and a collider right at
  // the origin counts as inside.
  if (a > 1e-5f && b > 1e-5f) {
    // Rounding can push the quotient just past 1, where acos gives no number and the comparison
    // below would reject a target straight ahead.
    const float cosine = std::clamp(engine::Vector3::Dot(to, direction) / (a * b), -1.0f, 1.0f);
    between = std::acos(cosine) * 180.0f / 3.14159265f;
  }
  // A target exactly on the edge is inside: a little slack for the rounding of the cosine.
  if (between <= angle + 0.05f) BulletBase::TriggerExtra(c);
}

// Cleans up first, then leaves the pool it came from, and last goes to the battle's cache under
// mOwnID. Without a running battle there is no cache to take it, so it is only switched off.
void Bullet9110011::Cache() {
  if (gameObject() == nullptr || gameObject()->destroyPending()) return;
  DeInitData();
  if (BulletManager* source = SourcePool()) source->Unhook(this);
  if (GameLogic::Release() != nullptr) BattleLogic::BulletCache(mOwnID, gameObject());
  else gameObject()->SetActive(false);
}

// --- Healing strike ---

void Bullet9110100::OnHitHero(EntityBase* entity) {
  EntityBase* owner = GetEntity();
  if (entity == nullptr || owner == nullptr || owner->m_EntityData == nullptr) return;
  const float attack = static_cast<float>(owner->m_EntityData->attribute.AttackValue.Value);
  // Heals the owner, not the one hit, and once for each hit. With Args[0] at 0.05 and an attack of
  // 250 that is 12.5, cut to 12; a missing Args[0] is reported and heals 0.
  BattleLogic::Send_Recover(owner, static_cast<int64_t>(RowArg(*this, 0) * attack));
}

// Ties each id to the class that flies it. Ids that share a class differ through their own rows
// and models, and plain BulletBase serves those that need no code of their own.
void RegisterBullet1021_9110104() {
  RegisterBulletClass<Bullet1024, kBullet1024>();
  RegisterBulletClass<Bullet1024, kBullet1025>();
  RegisterBulletClass<Bullet1024, kBullet1026>();
  RegisterBulletClass<Bullet1024, kBullet1048>();
  RegisterBulletClass<Bullet1027, kBullet1027>();
  RegisterBulletClass<Bullet1056, kBullet1056>();
  RegisterBulletClass<Bullet1031, kBullet1031>();
  RegisterBulletClass<Bullet1042, kBullet1042>();
  RegisterBulletClass<Bullet1076, kBullet1076>();
  RegisterBulletClass<Bullet1093, kBullet1093>();
  RegisterBulletClass<Bullet1069, kBullet1069>();
  RegisterBulletClass<Bullet1021, kBullet1021>();
  RegisterBulletClass<BulletHitOnceBase, kBullet1083>();
  RegisterBulletClass<Bullet1064, kBullet1064>();
  RegisterBulletClass<Bullet1064, kBullet1112>();
  RegisterBulletClass<Bullet1118, kBullet1118>();
  RegisterBulletClass<Bullet1111, kBullet1111>();
  RegisterBulletClass<Bullet1065, kBullet1065>();
  RegisterBulletClass<Bullet1119, kBullet1119>();
  RegisterBulletClass<BulletBase, kBullet1022>();
  RegisterBulletClass<BulletBase, kBullet1034>();
  RegisterBulletClass<BulletBase, kBullet1039>();
  RegisterBulletClass<BulletBase, kBullet9110050>();
  RegisterBulletClass<BulletBase, kBullet9110070>();
  RegisterBulletClass<Bullet9010111, kBullet9010111>();
  RegisterBulletClass<Bullet9110011, kBullet9110011>();
  RegisterBulletClass<Bullet9110012, kBullet9110012>();
  RegisterBulletClass<Bullet9110013, kBullet9110013>();
  RegisterBulletClass<Bullet9110014, kBullet9110014>();
  RegisterBulletClass<Bullet9110091, kBullet9110091>();
  RegisterBulletClass<Bullet9110092, kBullet9110092>();
  RegisterBulletClass<Bullet9110093, kBullet9110093>();
  RegisterBulletClass<Bullet9110094, kBullet9110094>();
  RegisterBulletClass<Bullet9110100, kBullet9110100>();
  RegisterBulletClass<Bullet9110100, kBullet9110101>();
  RegisterBulletClass<Bullet9110100, kBullet9110102>();
  RegisterBulletClass<Bullet9110100, kBullet9110103>();
  RegisterBulletClass<Bullet9110100, kBullet9110104>();
  // The component names under which the parts are looked up; they have to match the names used in
  // the models.
  RegisterPart<Bullet1021_01Ctrl>("Bullet1021_01Ctrl");
  RegisterPart<Bullet1083Ctrl>("Bullet1083Ctrl");
}
