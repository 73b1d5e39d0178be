// A bullet's set-up, looks and ends. Its per-frame flight is BulletFlight.cpp, its hit test
// BulletHits.cpp.
#include "src/battle/weapon/BulletBase.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletLineCtrl.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/ConditionBase.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/PresentationModels.h"

namespace {

// How an element looks on arrows (the entity's element table); the empty look for an unlisted element.
const EntityData::ElementDataClass& ElementLook(EElementType type) {
  // Static because the function hands back a reference: the empty look has to outlive the call.
  static const EntityData::ElementDataClass none;
  for (const auto& [element, look] : EntityData::ElementData())
    if (element == type) return look;
  return none;
}

constexpr int32_t kParabolaCurve = 100002;
constexpr int32_t kHorizontalCurve = 100003;
constexpr const char* kEmptyModel = "Game/BulletModels/Empty";

// An effect from the battle's pool, or a plain copy of the template outside a battle.
engine::GameObject* TakeEffect(const std::string& path) {
  // The same test picks the branch in GiveEffect, so during a battle effects go round through the
  // pool, and outside one they are instantiated and destroyed.
  if (GameLogic::Release() != nullptr) return BattleLogic::EffectGet(path);
  return engine::Resources::Instantiate(path);
}

void GiveEffect(engine::GameObject* o) {
  if (o == nullptr) return;
  if (GameLogic::Release() != nullptr) BattleLogic::EffectCache(o);
  else engine::Object::Destroy(o);
}

// Sets the local transform to rest after parenting, so leftovers from an effect's earlier use are
// wiped. A caller that wants another scale has to set it after this call.
void PlaceUnder(engine::GameObject* o, engine::Transform* parent) {
  o->transform()->SetParent(parent, false);
  o->transform()->SetLocalPosition(engine::Vector3::zero());
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
  o->transform()->SetLocalScale(engine::Vector3::one());
}

// Each bullet gets its own copy of the table's curve, and an unlisted id gives nullopt instead of
// a pointer that would need checking.
std::optional<engine::AnimationCurve> CurveCopy(int32_t id) {
  const engine::AnimationCurve* curve = LocalModelManager::Instance().CurveModel().GetCurve(id);
  if (curve == nullptr) return std::nullopt;
  return *curve;
}

}  // namespace

// Limits repeated hits on something the bullet stays in touch with. The first frame of contact
// hits at once; while contact holds on consecutive frames, a hit is due each time more than
// delaytime has passed. With delaytime 0.5 and contact from 10.0, hits fall at 10.0, then on the
// first frames after 10.5 and 11.0. A gap of one frame counts as new contact and hits immediately.
// Ask once per frame: a second call in the same frame no longer sees frame - 1 and is treated as
// new contact.
bool BulletBase::TriggerData::GetCanHit(int32_t frame, float now) {
  if (currentframe != frame) return false;
  const int32_t prev = lastinframe;
  lastinframe = frame;
  if (prev == frame - 1) {
    if (now - lastintime > delaytime) {
      // Moves on by the interval and not to now, so a late frame doesn't push back the hits that
      // follow.
      lastintime += delaytime;
      return true;
    }
    return false;
  }
  lastintime = now;
  return true;
}

// Without a trail root the lists stay empty and every method here does nothing, so callers need no
// check. The true arguments include inactive children, since a trail may be hidden when it is
// looked up.
BulletBase::TrailCtrl::TrailCtrl(engine::Transform* trailRoot) {
  if (trailRoot == nullptr) return;
  trail = trailRoot->gameObject();
  mTrailRenderers = trail->GetComponentsInChildren<engine::TrailRenderer>(true);
  mTrailMeshs = trail->GetComponentsInChildren<engine::MeshRenderer>(true);
  mTrailParticles = trail->GetComponentsInChildren<engine::ParticleSystem>(true);
  Refresh();
}

// Takes the time and widths the renderers hold at this moment as the baseline that SetTrailTime
// and UpdateTrailWidthScale multiply. Clearing bShow matters for reuse: BulletBase::TrailShow
// ignores a request equal to bShow, so a stale true would keep the next flight's trail from
// starting.
void BulletBase::TrailCtrl::Refresh() {
  bShow = false;
  mTrailTime.resize(mTrailRenderers.size());
  mTrailsWidth.resize(mTrailRenderers.size());
  for (size_t i = 0; i < mTrailRenderers.size(); ++i) {
    engine::TrailRenderer* r = mTrailRenderers[i];
    mTrailTime[i] = r->time;
    mTrailsWidth[i] = {r->style.startWidth, r->style.endWidth};
    if (r->sortingLayerName() != "Hit") r->SetSortingLayerName("Hit");
  }
  for (engine::MeshRenderer* m : mTrailMeshs) {
    if (m->sortingLayerName() != "BulletEffect") m->SetSortingLayerName("BulletEffect");
    m->SetSortingOrder(-1);
  }
}

void BulletBase::TrailCtrl::TrailShow(bool show) {
  // Cleared on hiding and on showing alike; otherwise a bullet moved to a new muzzle would draw a
  // streak from where its last flight ended.
  for (engine::TrailRenderer* r : mTrailRenderers) r->Clear();
  for (engine::MeshRenderer* m : mTrailMeshs) m->SetEnabled(show);
  for (engine::ParticleSystem* p : mTrailParticles) p->Clear();
  if (trail) trail->SetActive(show);
}

// Works from the recorded baseline, not the current value: calling it twice with 0.5 gives half
// the time, not a quarter. The width scale below follows the same rule.
void BulletBase::TrailCtrl::SetTrailTime(float ratio) {
  for (size_t i = 0; i < mTrailRenderers.size(); ++i) mTrailRenderers[i]->time = mTrailTime[i] * ratio;
}

float BulletBase::TrailCtrl::GetTrailTime() const { return mTrailRenderers.empty() ? 0.0f : mTrailRenderers[0]->time; }

void BulletBase::TrailCtrl::UpdateTrailWidthScale(float scale) {
  for (size_t i = 0; i < mTrailRenderers.size(); ++i) {
    mTrailRenderers[i]->style.startWidth = mTrailsWidth[i].startWidth * scale;
    mTrailRenderers[i]->style.endWidth = mTrailsWidth[i].endWidth * scale;
  }
}

// Increments first, so the first bullet after ResetBulletID gets 1.
int32_t BulletBase::GetBulletID() { return ++sBulletIDs; }
void BulletBase::ResetBulletID() { sBulletIDs = 0; }

BulletBase::BulletBase() = default;

// Copies only the tuning values. The owner, hit list, attributes, sequences and pool link are left
// out, so a copy never acts on the original's flight.
BulletBase::BulletBase(const BulletBase& other)
    : PauseObject(other),
      RegisteredName(other),
      bFlyRotate(other.bFlyRotate),
      Parabola_MaxHeight(other.Parabola_MaxHeight),
      triggerDelayTime(other.triggerDelayTime),
      HitSputter_hitratio(other.HitSputter_hitratio),
      PosFromStart2Target(other.PosFromStart2Target) {}

// A bullet destroyed mid-flight (a trim, the room's end) kills the sequences that would call it.
BulletBase::~BulletBase() { mSeqPool.Clear(); }

void BulletBase::Awake() {
  gameObject()->GetComponents(boxList);
  gameObject()->GetComponents(sphereList);
  gameObject()->GetComponents(capsuleList);
  // The colliders are the shapes the sweep reads: they stay out of the physics world, so that taking a
  // bullet from its pool and flying a thousand of them costs no bodies; bBoxEnable is their switch.
  for (engine::BoxCollider* c : boxList) c->SetEnabled(false);
  for (engine::SphereCollider* c : sphereList) c->SetEnabled(false);
  for (engine::CapsuleCollider* c : capsuleList) c->SetEnabled(false);
  // Runs after the collider lists are filled, because overrides read them: Bullet5056 takes its
  // box from boxList here.
  AwakeInit();
}

void BulletBase::OnDestroy() {
  if (mBulletLine) mBulletLine->DeInit();
  // A bullet destroyed while out (a trim, the room's teardown) leaves no handler behind.
  if (BulletManager* pool = SourcePool()) pool->Unhook(this);
  mSourcePool = nullptr;
}

// The raw pool pointer is usable only while the life token is; SourcePool checks the token, so a
// bullet that outlives its pool gets null instead of a dangling pointer.
void BulletBase::SetSourcePool(BulletManager* pool, std::weak_ptr<int> life) {
  mSourcePool = pool;
  mSourcePoolLife = std::move(life);
}

BulletManager* BulletBase::SourcePool() const { return mSourcePoolLife.expired() ? nullptr : mSourcePool; }

// Starts a flight, on a new object or one from a pool, so every piece of state from the last
// flight has to be reset here. The transform must already be placed and turned: heading, start
// point and start height are read from it. SetBulletAttribute and AddCantHit belong after this
// call, since the first reads m_Data and the second fills a list that is cleared here.
void BulletBase::Init(EntityBase* entity, int32_t BulletID) {
  bulletID = BulletID;
  m_Data = LocalModelManager::Instance().WeaponStatModel().GetBeanById(BulletID);
  if (m_Data == nullptr) {
    SdkManager::Bugly_Report("BulletBase", Utils::FormatString("Init BulletID:{0} has no WeaponStat row.", BulletID));
    static const WeaponStat kNone{};
    // An empty row keeps m_Data non-null, so the rest of the flight can read it without checks.
    m_Data = &kNone;
  }
  // The model comes first: FindModelParts searches its children.
  Init_Model();
  FindModelParts();
  bulletids = GetBulletID();
  HitWallAction = [this](engine::Collider* c) { HitWall(c); };
  mLastTestFrame = 0;
  mTriggerList.clear();
  if (m_Data->AliveTime >= 1 && m_Data->bCache()) {
    // The last flight's clock, started again: a flight costs no allocation.
    std::unique_ptr<ConditionTime> condition = mSpareTime ? std::move(mSpareTime) : std::make_unique<ConditionTime>();
    condition->starttime = Updater::AliveTime();
    // The row counts in milliseconds and the condition in seconds: 1500 becomes 1.5.
    condition->time = static_cast<float>(m_Data->AliveTime) / 1000.0f;
    mCondition = std::move(condition);
    // Records the concrete type, which DropCondition relies on for its cast.
    mConditionIsTime = true;
  }
  bInit = true;
  mTestStarted = false;
  mFlightEnded = false;
  currentHitRatio = 1.0f;
  mAppliedScaleRatio = 1.0f;
  mHitList.clear();
  m_Entity = entity;
  bGetTrackTarget = false;
  mTrackTarget = nullptr;
  if (action) action->ActionClear();
  mDeadDelay = DeadDelay::None;
  Target = nullptr;
  if (childMesh) {
    childMesh->gameObject()->SetActive(true);
    childMesh->SetLocalPosition(childMesh_initpos);
  }
  CurrentDistance = 0.0f;
  bbMoveEnable = true;
  BoxEnable(!bFlyCantHit());
  mSpeed = m_Data->Speed;
  // The owner's factor is applied once, at launch; a later change to its BulletSpeed doesn't reach
  // this bullet through mSpeed.
  if (entity != nullptr && entity->m_EntityData != nullptr) mSpeed *= entity->m_EntityData->BulletSpeed;
  ShadowShow(true);
  mDistance = m_Data->Distance;
  bulletAngle = transform()->eulerAngles().y;
  UpdateMoveDirection();
  const engine::Vector3 p = transform()->position();
  // The start point is kept flat on the ground and its height separately, so distances measured
  // from it ignore height.
  StartPosition = engine::Vector3(p.x, 0.0f, p.z);
  StartPositionY = p.y;
  if (m_Data->Ballistic == 2) Parabola_Curve = CurveCopy(kParabolaCurve);
  if (m_Data->Ballistic == 3) Horizontal_Curve = CurveCopy(kHorizontalCurve);
  CreateBulletEffect();
  // Last, so that an override has the final word over the defaults above, as Bullet5082 does with
  // mDistance.
  OnInit();
}

void BulletBase::FindModelParts() {
  // A pooled bullet that still has the same model skips the child lookups and only refreshes its
  // trail. With no model both sides compare as null, so the last test also requires that the
  // controller holds no trail object.
  if (mPartsFound && mTrailCtrl && mPartsOf.get() == mBulletModel.get() && (mBulletModel || mTrailCtrl->trail.get() == nullptr)) {
    mTrailCtrl->Refresh();
    return;
  }
  engine::Transform* trailRoot = nullptr;
  if (mBulletModel) {
    engine::Transform* model = mBulletModel->transform();
    shadow = model->Find("shadow");
    shadowGameObject = shadow ? shadow->gameObject() : nullptr;
    childMesh = model->Find("child");
    if (childMesh) {
      rotateTran = childMesh->Find("rotate");
      // The child's resting place. Init and HitHero put it back there, undoing whatever offset the
      // flight gave it.
      childMesh_initpos = childMesh->localPosition();
      childMeshRender = childMesh->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    }
    trailRoot = model->Find("trail");
  }
  mTrailCtrl = std::make_unique<TrailCtrl>(trailRoot);
  mPartsOf = mBulletModel;
  mPartsFound = true;
  mShadowKey.reset();
}

// Gives the bullet its model, once per object where possible: a pooled bullet finds the child left
// from its last flight and just switches it on. An empty ModelID leaves mBulletModel as it is.
void BulletBase::Init_Model() {
  const std::string& id = m_Data->ModelID;
  if (id.empty()) return;
  // The parent test accepts only a direct child, not a node of that name deeper down.
  if (engine::Transform* own = transform()->Find(id); own != nullptr && own->parent() == transform()) {
    mBulletModel = own->gameObject();
    mBulletModel->SetActive(true);
    return;
  }
  const std::string path = Utils::FormatString("Game/BulletModels/{0}", id);
  engine::GameObject* model = nullptr;
  if (engine::Resources::Exists(path)) model = TakeEffect(path);
  if (model == nullptr) {
    SdkManager::Bugly_Report("BulletBase_Model", Utils::FormatString("Init_Model BulletID:{0} path:{1} model:{2} is not found!!!",
                                                                     m_Data->WeaponID, path, id));
    // Two fallbacks, the empty model and then a bare object, so a missing asset costs the look of
    // the bullet but not its flight.
    model = engine::Resources::Instantiate(kEmptyModel);
    if (model == nullptr) model = engine::GameObject::Create(id);
  }
  // This name is what the lookup at the top finds on the next flight.
  model->SetName(id);
  model->SetActive(true);
  PlaceUnder(model, transform());
  const float scale = m_Data->ModelScale;
  model->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
  for (engine::TrailRenderer* r : model->GetComponentsInChildren<engine::TrailRenderer>(true)) {
    // Trail widths are scaled by hand along with the transform: at scale 1.5 a width of 0.4
    // becomes 0.6. The early return for an existing child keeps this from multiplying again on
    // each reuse.
    r->style.startWidth *= scale;
    r->style.endWidth *= scale;
  }
  for (engine::WorldRenderer* r : model->GetComponentsInChildren<engine::WorldRenderer>(true))
    r->SetSortingLayerName("BulletEffect");
  mBulletModel = model;
}

void BulletBase::CreateBulletEffect() {
  if (m_Data->CreatePath.empty()) return;
  // The path made once for the row's start effect, not on every shot.
  if (mCreateEffectOf != m_Data->CreatePath) {
    mCreateEffectOf = m_Data->CreatePath;
    mCreateEffectPath = "Game/BulletCreate/BulletCreate_" + m_Data->CreatePath;
  }
  engine::GameObject* effect = TakeEffect(mCreateEffectPath);
  if (effect == nullptr) return;
  PlaceUnder(effect, transform());
  // Placed under the bullet only to take its position and heading; the true then keeps that world
  // pose while it changes parent, so the effect stays at the muzzle as the bullet flies off.
  effect->transform()->SetParent(GameNode::m_PoolParent(), true);
}

// The order counts: the row's attributes go in first, the rebound and eject counts are read from
// the result, and the hook comes last so that it can replace them. The trail starts here and not
// in Init because its look depends on the transmit. A null transmit leaves the bullet without
// trail and with its counts untouched.
void BulletBase::SetBulletAttribute(std::unique_ptr<BulletTransmit> transmit) {
  mBulletTransmit = std::move(transmit);
  if (mBulletTransmit == nullptr) return;
  for (const std::string& text : m_Data->Attributes) mBulletTransmit->attribute->Excute(text);
  TrailShow(true);
  UpdateBulletAttribute();
  OnSetBulletAttribute();
}

void BulletBase::UpdateBulletAttribute() {
  if (mBulletTransmit == nullptr) return;
  mReboundWallCount = mReboundWallMaxCount = mBulletTransmit->attribute->ReboundWall.Value();
  mArrowEjectCount = mArrowEjectMaxCount = mBulletTransmit->attribute->ArrowEject.Value();
}

void BulletBase::SetArgs(std::vector<float> args) {
  // Replaces the whole list before the hook reads it; Bullet5047 takes its curve id from the first
  // entry.
  mArgs = std::move(args);
  OnSetArgs();
}

void BulletBase::SetRadius(float radius) {
  for (engine::SphereCollider* s : sphereList) s->SetRadius(radius);
  for (engine::CapsuleCollider* c : capsuleList) c->SetRadius(radius);
}

// Opens the hit test for a single short window: with starttime 0.5 it is on from about 0.5 s to
// 0.53 s. The sequence comes from mSeqPool, which OnDeInit clears, so it can't switch on a bullet
// that has gone back to its pool.
void BulletBase::SetBoxEnableOnce(float starttime) {
  BoxEnable(false);
  engine::Sequence seq = mSeqPool.Get();
  seq.AppendInterval(starttime);
  seq.AppendCallback([this] { BoxEnable(true); });
  seq.AppendInterval(0.03f);
  seq.AppendCallback([this] { BoxEnable(false); });
  seq.SetUpdate(false);
}

void BulletBase::BulletModelShow(bool show) {
  if (mBulletModel) mBulletModel->SetActive(show);
}

void BulletBase::AddCantHit(EntityBase* entity) { mHitList.emplace_back(entity); }

void BulletBase::BoxEnable(bool enable) { bBoxEnable = enable; }

void BulletBase::ShadowShow(bool show) {
  if (shadowGameObject) shadowGameObject->SetActive(show);
}

engine::Transform* BulletBase::GetTrailAttParent() { return transform(); }

void BulletBase::TrailShow(bool show) {
  // Makes repeats harmless: HitHero, DeInitDelay and DeInitData each ask for the trail to be
  // hidden, and only the first request does anything.
  if (mTrailCtrl == nullptr || mBulletTransmit == nullptr || show == mTrailCtrl->bShow) return;
  mTrailCtrl->bShow = show;
  ThroughTrailShow(show);
  TrailAttrShow(show);
  HeadAttrShow(show);
  const bool element = mBulletTransmit->trailType != EElementType::eNone || mBulletTransmit->headType != EElementType::eNone;
  // An element look on trail or head replaces the model's own trail. bShow still holds what was
  // asked for, so the later hide gets through and returns the element effects, while listeners are
  // told what is really shown.
  const bool applied = show && !element;
  mTrailCtrl->TrailShow(applied);
  if (OnTrailShowEvent) OnTrailShowEvent(applied);
}

void BulletBase::ThroughTrailShow(bool show) {
  if (mBulletTransmit->GetThroughEnemy()) OnThroughTrailShow(show);
}

// Holds at most one effect: hiding gives it back and clears the pointer, and showing again while
// one is held does nothing.
void BulletBase::TrailAttrShow(bool show) {
  if (trailattrobj && !show) {
    GiveEffect(trailattrobj);
    trailattrobj = nullptr;
    return;
  }
  if (trailattrobj || !show || mBulletTransmit->trailType == EElementType::eNone) return;
  const std::string path = ElementLook(mBulletTransmit->trailType).TrailPath;
  if (path.empty()) return;
  engine::GameObject* o = TakeEffect(path);
  if (o == nullptr) return;
  PlaceUnder(o, GetTrailAttParent());
  engine::Vector3 scale = engine::Vector3::one();
  if (m_Data->WeaponID == 8001) scale = {2.0f, 1.0f, 0.4f};
  else if (m_Data->WeaponID == 8002) scale = {1.5f, 1.0f, 0.4f};
  else if (m_Data->WeaponID != 1001) {
    // Reached only by ids not settled above. An id without an EquipStat row, or of another type,
    // keeps scale one.
    const EquipStat* equip = LocalModelManager::Instance().EquipStatModel().GetBeanById(m_Data->WeaponID);
    if (equip != nullptr && equip->Type == 103) scale = {1.5f, 1.0f, 0.4f};
    else if (equip != nullptr && equip->Type == 104) scale = {2.0f, 1.0f, 0.4f};
  }
  o->transform()->SetLocalScale(scale);
  trailattrobj = o;
}

// Works like TrailAttrShow, but hangs the effect on the bullet itself and leaves its scale at one.
void BulletBase::HeadAttrShow(bool show) {
  if (headattrobj && !show) {
    GiveEffect(headattrobj);
    headattrobj = nullptr;
    return;
  }
  if (headattrobj || !show || mBulletTransmit->headType == EElementType::eNone) return;
  const std::string path = ElementLook(mBulletTransmit->headType).HeadPath;
  if (path.empty()) return;
  if (engine::GameObject* o = TakeEffect(path)) {
    PlaceUnder(o, transform());
    headattrobj = o;
  }
}

// --- Who it meets ---

int32_t BulletBase::Team(const EntityBase* entity) {
  // Babies count with the hero, everyone else is team 2, and a missing entity is 0.
  if (entity == nullptr) return 0;
  return entity->IsSelf() || entity->m_Type == EntityType::Baby ? kHeroTeam : 2;
}

EntityManager* BulletBase::Registry() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}

EntityBase* BulletBase::EntityByChild(engine::GameObject* object) {
  EntityManager* registry = Registry();
  return registry != nullptr ? registry->GetEntityByChild(object) : nullptr;
}

// --- Ends ---

void BulletBase::overDistance() {
  // An end runs once per flight: a bullet that lingers (its DeadDelay) while something keeps asking it
  // to end would restart its wait each time, never go back and split, blast or sound again.
  if (mFlightEnded) return;
  // The hook and the effect come before HitHero, which with no DeadDelay puts the bullet back in
  // its pool. Bullet5050, for one, still needs its position here to place its split.
  OnOverDistance();
  ShowDeadEffect();
  HitHero(nullptr);
}

void BulletBase::ShowDeadEffect() {
  if (m_Data->DeadEffectID != 0) PlayEffect(m_Data->DeadEffectID, transform()->position(), transform()->eulerAngles());
}

// Returns null when the row is missing, which is reported, when no battle is running or when the
// pool has nothing to give, so check the result before using it.
engine::GameObject* BulletBase::PlayEffect(int32_t fxId, engine::Vector3 pos, engine::Vector3 euler) {
  const Fx* row = LocalModelManager::Instance().FxModel().GetBeanById(fxId);
  if (row == nullptr) {
    SdkManager::Bugly_Report("BulletBase", Utils::FormatString("PlayEffect[{0}] is null.", fxId));
    return nullptr;
  }
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return nullptr;
  engine::GameObject* o = release->MapEffect()->Get(row->Path);
  if (o == nullptr) return nullptr;
  o->transform()->SetParent(GameNode::m_PoolParent(), false);
  o->transform()->SetPosition(pos);
  o->transform()->SetRotation(engine::Quaternion::Euler(euler));
  return o;
}

// Serves both a hit and an end without one: null means the flight is simply over, so the row's
// piercing flag is not consulted and the shutdown below runs.
void BulletBase::HitHero(EntityBase* entity) {
  if (childMesh) childMesh->SetLocalPosition(childMesh_initpos);
  OnHitHero(entity);
  if (entity != nullptr) {
    entity->AddHatredTarget(m_Entity);
    if (engine::Transform* node = entity->GetKetNode(m_Data->DeadNode)) {
      // Hung on the entity's node, a bullet that lingers for its DeadDelay moves with what it
      // struck.
      transform()->SetParent(node, false);
      transform()->SetLocalPosition(engine::Vector3::zero());
    }
    // A piercing bullet leaves here with its hit test, movement and trail still on.
    if (m_Data->bThroughEntity()) return;
  }
  BoxEnable(false);
  bbMoveEnable = false;
  TrailShow(false);
  ShadowShow(false);
  DeInitDelay(static_cast<float>(m_Data->DeadDelay));
}

void BulletBase::DeInitDelay(float deaddelay) {
  const bool first = !mFlightEnded;
  // Set before the hook, so an overDistance called from inside it returns at once. OnFlightEnd
  // runs once per flight even if several ends arrive during the wait, and not at all for a bullet
  // that is cached directly.
  mFlightEnded = true;
  if (first) OnFlightEnd();
  TrailShow(false);
  if (deaddelay > 0.0f) {
    if (!mDeadDelayStep)
      mDeadDelayStep = std::make_unique<UpdaterRegistration>("BulletBase.DeInitDelay", [this](float) { DeadDelayStep(); });
    if (!mDeadDelayOn) {
      mDeadDelayStep->Add(false);
      mDeadDelayOn = true;
    }
    // A second end while waiting starts the wait again.
    mDeadDelayWait = deaddelay / 1000.0f;
    mDeadDelay = DeadDelay::Waiting;
    return;
  }
  bInit = false;
  Cache();
}

// Runs the wait, one state per call apart from the first. The clock starts at the first step, not
// at the hit, and the bullet goes back one step after the time is up. With a wait of 0.1 s and
// steps 0.04 s apart, the steps at 0, 0.04 and 0.08 only wait, the one at 0.12 marks it Due and
// the one at 0.16 returns it.
void BulletBase::DeadDelayStep() {
  switch (mDeadDelay) {
    case DeadDelay::None:
      return;
    case DeadDelay::Waiting:
      mDeadDelayStart = Updater::AliveTime();
      mDeadDelay = DeadDelay::Started;
      [[fallthrough]];
    case DeadDelay::Started:
      if (mDeadDelayWait <= Updater::AliveTime() - mDeadDelayStart) mDeadDelay = DeadDelay::Due;
      return;
    case DeadDelay::Due:
      mDeadDelay = DeadDelay::None;
      DeInit();
      return;
  }
}

void BulletBase::DeInit() {
  bInit = false;
  Cache();
}

// Ends the bullet's use, whether called by its own end or from outside, as Bullet5091 does with
// its blades. Clean-up comes first, while owner, row and transmit are still in place, and the
// hand-over to a pool comes last, since the object may be taken again from then on.
void BulletBase::Cache() {
  // An object already marked for destruction must not enter a pool, which would later hand out a
  // dead bullet.
  if (gameObject() == nullptr || gameObject()->destroyPending()) return;
  DeInitData();
  // Whose pool the object goes back to follows its owner, not where it came from; the pool it came
  // from forgets it now, so it never recalls an object another pool holds.
  if (BulletManager* source = SourcePool()) source->Unhook(this);
  mSourcePool = nullptr;
  const int32_t id = m_Data != nullptr ? m_Data->WeaponID : bulletID;
  EntityBase* owner = m_Entity;
  ReleaseManager* release = GameLogic::Release();
  // The test is IsSelf, not Team: a Baby fights on the hero's side, but unless it is also IsSelf
  // its bullets go to the general pool. Outside a battle there is no pool and the object is only
  // hidden.
  if (owner != nullptr && owner->IsSelf() && release != nullptr) {
    release->PlayerBullet()->Cache(id, gameObject(), this);
  } else if (release != nullptr) {
    release->Bullet()->Cache(id, gameObject(), this);
  } else {
    gameObject()->SetActive(false);
  }
}

void BulletBase::DropCondition() {
  // Keeps a timer for the next Init instead of freeing it. The cast is valid only because
  // mConditionIsTime was set with it; any other condition is destroyed by the reset below.
  if (mCondition && mConditionIsTime) mSpareTime.reset(static_cast<ConditionTime*>(mCondition.release()));
  mCondition.reset();
  mConditionIsTime = false;
}

void BulletBase::DeInitData() {
  DropCondition();
  mLastBullet = nullptr;
  if (mBulletLine) mBulletLine->DeInit();
  mHitWall = nullptr;
  OnDeInit();
  // The wait's step leaves the updater until the next end with a delay puts it on again.
  if (mDeadDelayOn) mDeadDelayStep->Remove();
  mDeadDelayOn = false;
  mDeadDelay = DeadDelay::None;
  BoxEnable(false);
  bbMoveEnable = false;
  // Also returns the element effects, and needs mBulletTransmit for it, so the transmit has to
  // stay until this has run.
  TrailShow(false);
  ShadowShow(false);
  mCatapultStep.reset();
}

void BulletBase::OnDeInit() {
  // Kills pending callbacks, which hold this bullet and would otherwise fire during its next
  // flight. An override has to call this version, as Bullet5091 does, or its sequences and
  // OnBulletCache are skipped.
  mSeqPool.Clear();
  if (OnBulletCache) OnBulletCache();
}

float BulletBase::Yaw() const { return transform()->eulerAngles().y; }
