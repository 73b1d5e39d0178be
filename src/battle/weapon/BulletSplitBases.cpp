// The bullets that end in something: rings and fans of new bullets, timed rings in flight, shots that
// fly to a point (and fire a ring there, or summon a unit), bombs, the Bomberman bomb and the dodge
// challenge's falling bomb with its beams' look.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBombBase.h"
#include "src/battle/weapon/BulletBombDodge.h"
#include "src/battle/weapon/BulletBombDodge_effect.h"
#include "src/battle/weapon/BulletBomberman.h"
#include "src/battle/weapon/BulletCallBase.h"
#include "src/battle/weapon/BulletDivideBase.h"
#include "src/battle/weapon/BulletDivideRangeBase.h"
#include "src/battle/weapon/BulletFlyDivideBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletSlopeBase.h"
#include "src/battle/weapon/BulletSlopeCreateBase.h"
#include "src/battle/weapon/BulletSlopeCurveBase.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"

namespace {

constexpr float kArrived = 0.1f;       // a bullet this close to its end point has arrived
constexpr float kSplitHeight = 1.0f;   // rings and fans leave at this height
constexpr int32_t kArcCurve = 100002;  // the parabola arc: height over the way
constexpr float kBombArc = 4.0f;
constexpr float kBombMinThrow = 3.0f;
constexpr int32_t kBombBlastFx = 1005015;
constexpr float kShadowMin = 0.3f;      // a falling shadow's size at the start height
constexpr float kDodgeAccel = 1.05f;    // the falling bomb's speed factor grows by this every frame
constexpr int32_t kDodgeBlastSound = 2301003;
constexpr int32_t kDodgeBeam = 3035;
constexpr float kDodgeEffectGrow = 2.0f;
constexpr float kDodgeBlastEnd = 1.0f;  // seconds of blast after which the bomb is done

// Null while there is no ReleaseManager; the callers then fire nothing.
BulletManager* OtherPool() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Bullet() : nullptr;
}

// Reports a missing id or count; true when the split may go on (a negative count fires nothing).
bool CheckSplit(const BulletBase& b, int32_t id, int32_t count, const char* tag, const char* what) {
  if (id == 0) {
    SdkManager::Bugly_Report(tag, Utils::FormatString("{0} {1} DivideID == 0", b.gameObject()->name(), what));
    return false;
  }
  if (count == 0) {
    SdkManager::Bugly_Report(tag, Utils::FormatString("{0} {1} DivideCount == 0", b.gameObject()->name(), what));
    return false;
  }
  return count > 0;
}

// A ring of count bullets of id at (x, 1, z): yaws base + 360 / count x i + offset, each with its own
// payload of the owner.
void FireRing(BulletBase& b, int32_t id, int32_t count, float base, int32_t offset, bool clear) {
  BulletManager* pool = OtherPool();
  if (pool == nullptr) return;
  const engine::Vector3 p = b.transform()->position();
  for (int32_t i = 0; i < count; ++i) {
    // With count 4, base 0 and offset 45 the yaws are 45, 135, 225 and 315.
    const float yaw = base + 360.0f / static_cast<float>(count) * static_cast<float>(i) + static_cast<float>(offset);
    pool->CreateBulletInternal(b.GetEntity(), id, engine::Vector3(p.x, kSplitHeight, p.z), yaw, clear, false, false);
  }
}

// The sprite at path below root gets the sorting layer and order.
void SortSprite(engine::Transform* root, const char* path, const char* layer, int32_t order) {
  if (root == nullptr) return;
  if (engine::Transform* t = root->Find(path))
    if (auto* sprite = t->gameObject()->GetComponent<engine::SpriteRenderer>()) {
      sprite->SetSortingLayerName(layer);
      sprite->SetSortingOrder(order);
    }
}

}  // namespace

// --- Rings and fans ---

void BulletDivideBase::OnOverDistance() {
  if (!CheckSplit(*this, DivideID, DivideCount, "BulletDivideBase", "OnOverDistance")) return;
  // Base 0 fixes the ring to the world's axes, whatever way the bullet was heading.
  FireRing(*this, DivideID, DivideCount, 0.0f, AngelOffset, ClearAttribute);
}

void BulletDivideRangeBase::OnOverDistance() {
  if (!CheckSplit(*this, DivideID, DivideCount, "BulletDivideRandomBase", "OnOverDistance")) return;
  BulletManager* pool = OtherPool();
  if (pool == nullptr) return;
  // Drawn once for the whole fan: it turns all the bullets together and leaves the gaps between
  // them even.
  const float r = GameLogic::Random(-static_cast<float>(angle_random) / 2.0f, static_cast<float>(angle_random) / 2.0f);
  const float mid = static_cast<float>(angle_min + angle_max) / 2.0f;
  const float spread = static_cast<float>(angle_max - angle_min);
  const engine::Vector3 p = transform()->position();
  // Only reported, the fan is still fired. At exactly 360 the first and last bullets share one
  // heading.
  if (spread >= 360.0f)
    SdkManager::Bugly_Report("Utils.GetBulletAngle", Utils::FormatString("allangle：{0} >= 360f!!!", spread));
  for (int32_t current = 0; current < DivideCount; ++current) {
    // A fan of one has no spread to share: it goes down the middle.
    const float step = DivideCount > 1 ? spread / static_cast<float>(DivideCount - 1) : 0.0f;
    // For angles 0 to 90 and a count of 4, step is 30 and mid is 45, so the yaws are 0, 30, 60 and
    // 90, each plus r.
    const float yaw = DivideCount > 1 ? step * static_cast<float>(current) - spread / 2.0f + mid + r : mid + r;
    pool->CreateBulletInternal(GetEntity(), DivideID, engine::Vector3(p.x, kSplitHeight, p.z), yaw, ClearAttribute, false,
                               false);
  }
}

// Restarts the ring clock at each init, so a reused bullet waits a full DivideTime before its
// first ring.
void BulletFlyDivideBase::OnInit() {
  BulletBase::OnInit();
  updatetime = Updater::AliveTime();
}

void BulletFlyDivideBase::OnUpdate() {
  BulletBase::OnUpdate();
  // FlightEnded is asked after the base update, which may have ended the flight in this very
  // frame; no ring leaves then. A DivideTime of 0 or less turns the rings off.
  if (DivideTime <= 0.0f || Updater::AliveTime() - updatetime <= DivideTime || FlightEnded()) return;
  // Adding the interval instead of taking the present time keeps the beat: with 0.5 s, a ring
  // fired at 0.52 is followed by one due after 1.0, not 1.02. At most one ring leaves per update,
  // so a long frame is caught up over the next ones. Moving the clock before the check also limits
  // a bad id's report to once per interval.
  updatetime += DivideTime;
  if (!CheckSplit(*this, DivideID, DivideCount, "BulletFlyDivideBase", "CreateDivideBullet")) return;
  FireRing(*this, DivideID, DivideCount, DependBulletAngle ? bulletAngle : 0.0f, AngelOffset, ClearAttribute);
}

// --- To a point ---

bool BulletSlopeBase::StepToEnd(float factor) {
  engine::Transform* t = transform();
  const engine::Vector3 p = t->position();
  const engine::Vector3 to = endpos - p;
  const float left = to.magnitude();
  const float d = FrameDistance() * factor;
  // With 10 units left and a step of 2 it moves by a fifth of the way. A step that reaches or
  // passes the end lands exactly on it, so the bullet cannot overshoot and turn back. The zero
  // test keeps 0 out of the division whatever the step is.
  t->SetPosition(left <= d || left == 0.0f ? endpos : p + to * (d / left));
  return (endpos - t->position()).magnitude() < kArrived;
}

void BulletSlopeBase::OnUpdate() {
  if (StepToEnd()) overDistance();
}

void BulletSlopeCreateBase::OnInit() {
  BulletSlopeBase::OnInit();
  // Recorded once per object. A reused bullet may still carry the shadow scale of its last flight,
  // and reading that again would make it the new full size.
  if (shadowScaleInit.x < 0.0f && shadow) shadowScaleInit = shadow->localScale();
  // The start height is the divisor for the shadow's growth, so the bullet must be placed before
  // it is initialised.
  height = transform()->position().y;
}

void BulletSlopeCreateBase::OnUpdate() {
  BulletSlopeBase::OnUpdate();
  // A start at or below the ground has no height to divide by, so its shadow keeps its scale.
  if (!shadow || height <= 0.0f) return;
  const float y = transform()->position().y;
  // Uses the position after this frame's step. At the start height the factor is 0.3, halfway down
  // 0.65, and on the ground 1.
  shadow->SetLocalScale(shadowScaleInit * (kShadowMin + (1.0f - kShadowMin) * (1.0f - y / height)));
}

// Unlike FireRing, this spreads the bullets over a circle at the field Height and fires them
// through CreateBullet with its plain payload.
void BulletSlopeCreateBase::OnOverDistance() {
  if (!CheckSplit(*this, DivideID, DivideCount, "BulletDivideBase", "OnOverDistance")) return;
  BulletManager* pool = OtherPool();
  if (pool == nullptr) return;
  const engine::Vector3 p = transform()->position();
  for (int32_t i = 0; i < DivideCount; ++i) {
    const float angle = 360.0f / static_cast<float>(DivideCount) * static_cast<float>(i) + static_cast<float>(AngelOffset);
    // Sine on x and cosine on z match the yaw, so each bullet starts out along its own heading:
    // angle 90 with ForwardLength 2 starts 2 units along x and flies on that way.
    const engine::Vector3 at(p.x + MathQor::Sin(angle) * ForwardLength, Height, p.z + MathQor::Cos(angle) * ForwardLength);
    pool->CreateBullet(GetEntity(), DivideID, at, angle);
  }
}

void BulletSlopeCurveBase::AwakeInit() { curve = LocalModelManager::Instance().CurveModel().GetCurve(kArcCurve); }

void BulletSlopeCurveBase::SetEndPos(engine::Vector3 end) {
  startpos = transform()->position();
  endpos = end;
}

void BulletSlopeCurveBase::OnUpdate() {
  const engine::Vector3 p = transform()->position();
  const engine::Vector3 to = endpos - p;
  const float left = to.magnitude();
  const float d = FrameDistance();
  temppos = left <= d || left == 0.0f ? endpos : p + to * (d / left);
  const float all = (endpos - startpos).magnitude();
  percent = all > 0.0f ? (endpos - temppos).magnitude() / all : 0.0f;
  curvepos = temppos;
  curvepos.y += curve != nullptr ? curve->Evaluate(percent) : 0.0f;
  if (left < kArrived) overDistance();
}

void BulletCallBase::AwakeInit() { curve = LocalModelManager::Instance().CurveModel().GetCurve(kArcCurve); }

// The start is taken from where the object stands now, so it must be placed before this call.
void BulletCallBase::SetEndPos(engine::Vector3 end) {
  startpos = straightpos = transform()->position();
  endpos = end;
}

// Two positions are kept: straightpos walks the level line, and the arc is added only to what is
// shown. Stepping from the shown position would feed the arc back into the path.
void BulletCallBase::OnUpdate() {
  const engine::Vector3 to = endpos - straightpos;
  const float left = to.magnitude();
  const float d = FrameDistance();
  straightpos = left <= d || left == 0.0f ? endpos : straightpos + to * (d / left);
  const float all = (endpos - startpos).magnitude();
  // The share of the way covered, from 0 at the start to 1 at the end; a way of no length counts
  // as finished.
  percent = all > 0.0f ? (straightpos - startpos).magnitude() / all : 1.0f;
  curvepos = engine::Vector3(0.0f, (curve != nullptr ? curve->Evaluate(percent) : 0.0f) * height, 0.0f);
  transform()->SetPosition(straightpos + curvepos);
  // Measured with the arc included, so the flight ends only when the curve, times height, has come
  // back to within 0.1 of the end point.
  if ((endpos - transform()->position()).magnitude() < kArrived) overDistance();
}

// Only a monster with an AI can summon. The call uses endpos, not the bullet's last position,
// which may be up to 0.1 away.
void BulletCallBase::OnOverDistance() {
  auto* monster = dynamic_cast<EntityMonsterBase*>(GetEntity());
  if (monster == nullptr || monster->GetAI() == nullptr) return;
  monster->GetAI()->CallOne(endpos, bShowCallEffect);
}

// --- Bombs ---

void BulletBombBase::AwakeInit() { Parabola_MaxHeight = kBombArc; }

// Prepares the bomb for each throw, including one on a reused object: the fuse is refilled, the
// hit boxes are off until the blast, and the mesh that an earlier blast hid is shown again.
void BulletBombBase::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  // Runs after the base call so that this minimum is the value that stands: a target 1.2 units
  // away is still thrown 3.
  PosFromStart2Target = std::max(PosFromStart2Target, kBombMinThrow);
  mBombTime = 0.0f;
  bColliderUpdate = false;
  mDelaytime = DelayTime;
  BoxEnable(false);
  if (childMesh) childMesh->gameObject()->SetActive(true);
}

// Runs in two phases. The fuse counts down from the throw, in flight as well; when it is spent the
// blast takes over until BombTime ends the bomb.
void BulletBombBase::UpdateProcess() {
  BulletBase::UpdateProcess();
  mDelaytime -= Updater::delta();
  // bColliderUpdate latches the switch, so the effect plays and the boxes are enabled once per
  // throw.
  if (mDelaytime <= 0.0f && !bColliderUpdate) {
    bColliderUpdate = true;
    mDelaytime = 0.0f;
    PlayEffect(kBombBlastFx, transform()->position(), transform()->eulerAngles());
    if (childMesh) childMesh->gameObject()->SetActive(false);
    if (shadowGameObject) shadowGameObject->SetActive(false);
    BoxEnable(true);
  }
  if (!bColliderUpdate) return;
  // The blast's clock starts in the same update that spends the fuse.
  mBombTime += Updater::delta();
  // One box grows along x and the other along z, which makes a cross; with another number of boxes
  // their sizes are left alone.
  if (boxList.size() == 2) {
    // For a MaxColliderSize of 6 and a BombTime of 0.3 s, the arms are 2 long after 0.1 s. A
    // BombTime of 0 gives the full size and ends the bomb in the same update.
    const float size = BombTime > 0.0f ? MaxColliderSize * mBombTime / BombTime : MaxColliderSize;
    boxList[0]->SetSize(engine::Vector3(size, 1.0f, 1.0f));
    boxList[1]->SetSize(engine::Vector3(1.0f, 1.0f, size));
  }
  if (mBombTime >= BombTime) overDistance();
}

void BulletBomberman::OnInit() {
  BulletBombBase::OnInit();
  mMarked = false;
  if (MapCreator* map = MapCreator::Current()) {
    // The position is stored because the mark must be released with the same value it was made
    // with, wherever the bomb stands when it ends.
    mCell = transform()->position();
    map->GetBomb().Bomberman_Use(mCell, kBlastLength);
    mMarked = true;
  }
}

void BulletBomberman::OnOverDistance() {
  BulletBombBase::OnOverDistance();
  MapCreator* map = MapCreator::Current();
  // Released only if this bomb set a mark and a map still exists; clearing the flag afterwards
  // keeps a second end from releasing it twice.
  if (mMarked && map != nullptr) map->GetBomb().Bomberman_Cache(mCell);
  mMarked = false;
}

void BulletBombDodge::AwakeInit() {
  Parabola_MaxHeight = kBombArc;
  if (engine::Transform* e = transform()->Find("effect")) effect = e->gameObject();
}

// Puts back everything a previous blast changed, because the object may be a reused one. The
// shadow's full scale is the exception: it is recorded on the first init only.
void BulletBombDodge::OnInit() {
  BulletBase::OnInit();
  if (shadowScaleInit.x < 0.0f && shadow) shadowScaleInit = shadow->localScale();
  height = transform()->position().y;
  mBombTime = 0.0f;
  bColliderUpdate = false;
  mDelaytime = DelayTime;
  BoxEnable(false);
  if (childMesh) childMesh->gameObject()->SetActive(true);
  bStartBomb = false;
  addspeed = 1.0f;
  if (effect) {
    // Flattened to nothing in x and z and switched off, so no old blast size shows when BlastStart
    // turns the effect on.
    effect->transform()->SetLocalScale(engine::Vector3(0.0f, 1.0f, 0.0f));
    effect->SetActive(false);
  }
  engine::Transform* model = mBulletModel ? mBulletModel->transform() : nullptr;
  SortSprite(model, "shadow/child/shadow", "Default", 1);
  SortSprite(model, "child/bomb/sprite", "Default", 1);
}

void BulletBombDodge::OnUpdate() {
  if (bStartBomb) return;
  // Grows per update, not per second: the factor is 1.05 in the first update and about 1.63 in the
  // tenth, so the fall's pace depends on the frame rate.
  addspeed *= kDodgeAccel;
  engine::Transform* t = transform();
  const engine::Vector3 p = t->position();
  const engine::Vector3 to = endpos - p;
  const float left = to.magnitude();
  const float d = FrameDistance() * addspeed;
  t->SetPosition(left <= d || left == 0.0f ? endpos : p + to * (d / left));
  // Arrival does not end the bomb. It stops the motion and lets UpdateProcess count down the fuse.
  if ((endpos - t->position()).magnitude() < kArrived) bStartBomb = true;
  if (shadow && height > 0.0f)
    shadow->SetLocalScale(shadowScaleInit * (kShadowMin + (1.0f - kShadowMin) * (1.0f - t->position().y / height)));
}

void BulletBombDodge::UpdateProcess() {
  BulletBase::UpdateProcess();
  // Here the fuse starts on landing, unlike BulletBombBase, where it runs from the throw.
  if (bStartBomb && !bColliderUpdate) {
    mDelaytime -= Updater::delta();
    if (mDelaytime <= 0.0f) {
      BlastStart();
      return;
    }
  }
  if (!bColliderUpdate) return;
  mBombTime += Updater::delta();
  // A BombTime of 0 counts as fully grown, which keeps 0 out of the division.
  const float grow = BombTime > 0.0f ? mBombTime / BombTime : 1.0f;
  if (effect) effect->transform()->SetLocalScale(engine::Vector3(kDodgeEffectGrow * grow, 1.0f, kDodgeEffectGrow * grow));
  if (boxList.size() == 2) {
    engine::Vector3 a = boxList[0]->size();
    boxList[0]->SetSize(engine::Vector3(MaxColliderSize * grow, 1.0f, a.z));
    engine::Vector3 b = boxList[1]->size();
    boxList[1]->SetSize(engine::Vector3(b.x, 1.0f, MaxColliderSize * grow));
  }
  if (mBombTime >= kDodgeBlastEnd) overDistance();
  else if (mBombTime >= BombTime) BoxEnable(false);
}

// Turns the landed bomb into a blast: the mesh and shadow go, the effect and sound start, and four
// beams leave along the axes at yaws 0, 90, 180 and 270 from ground height.
void BulletBombDodge::BlastStart() {
  bColliderUpdate = true;
  if (childMesh) childMesh->gameObject()->SetActive(false);
  if (shadowGameObject) shadowGameObject->SetActive(false);
  if (effect) effect->SetActive(true);
  const engine::Vector3 p = transform()->position();
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayBulletDead(kDodgeBlastSound, p);
  // The bomb's own attack is handed to each beam, replacing the value its new payload came with;
  // without a payload on the bomb it is 0.
  const int64_t attack = mBulletTransmit != nullptr ? mBulletTransmit->attack : 0;
  if (BulletManager* pool = OtherPool())
    for (int32_t i = 0; i < 4; ++i) {
      BulletBase* beam = pool->CreateBulletInternal(GetEntity(), kDodgeBeam, engine::Vector3(p.x, 0.0f, p.z), 90.0f * i, true,
                                                    false, false);
      // A beam that cannot be made is skipped and the other directions are still fired.
      if (beam == nullptr) continue;
      beam->SetTarget(nullptr, 1);
      if (beam->Transmit() != nullptr) beam->Transmit()->attack = attack;
    }
  // Comes last, since the position, owner and payload above are all read from the bomb before it
  // ends.
  overDistance();
}

// --- The beams' look ---

void BulletBombDodge_effect::Awake() {
  // Gives null when the child or its particle system is missing; the code below and SetScale leave
  // such an effect out.
  auto find = [this](const char* name) -> engine::ParticleSystem* {
    engine::Transform* t = transform()->Find(name);
    return t != nullptr ? t->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
  };
  effect01 = find("effect01");
  effect02 = find("effect02");
  effect03 = find("effect03");
  effect04 = find("effect04");
  // The burst counts and rates are saved as found, because SetScale overwrites the live ones.
  // Scaling from the saved values means that two calls with 0.5 give half, not a quarter.
  if (effect01 != nullptr)
    for (const engine::ParticleSystem::Burst& burst : effect01->bursts) counts01.push_back(static_cast<int16_t>(burst.count));
  if (effect02 != nullptr) curve02 = curve02_init = effect02->rateOverTime;
  if (effect04 != nullptr) curve04 = curve04_init = effect04->rateOverTime;
  renderers = gameObject()->GetComponentsInChildren<engine::WorldRenderer>(true);
}

void BulletBombDodge_effect::SetScale(float value) {
  // A smaller z gives a higher order: z -12.7 becomes 12, as the cast drops the fraction.
  const int32_t order = static_cast<int32_t>(-transform()->position().z);
  for (engine::WorldRenderer* r : renderers) {
    r->SetSortingLayerName("Player");
    r->SetSortingOrder(order);
  }
  // The product is cut to a whole number, so a burst of 5 at 0.5 emits 2. The double bound keeps
  // the index inside both lists if the bursts changed after Awake.
  if (effect01 != nullptr)
    for (size_t i = 0; i < effect01->bursts.size() && i < counts01.size(); ++i)
      effect01->bursts[i].count = static_cast<int32_t>(static_cast<float>(counts01[i]) * value);
  if (effect02 != nullptr) effect02->rateOverTime = curve02 = curve02_init * value;
  if (effect04 != nullptr) effect04->rateOverTime = curve04 = curve04_init * value;
}
