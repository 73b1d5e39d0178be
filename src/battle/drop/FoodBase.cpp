/*
 * Drives a floor pick-up through its landing jump, its wait, and its flight into the hero. Awake
 * prepares the object once, while Init and SetEndPosition set up each drop. A trigger contact
 * calls BeAbsorb, which stores the hero and starts the absorb clock. From then on Absorbing reads
 * that clock in each update to choose between start delay, rise, hover and flight. On arrival the
 * hero is given the item first, and AbsorbEnd then returns the object to the cache.
 */
#include "src/battle/drop/FoodBase.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/world/MeshRenderer.h"
#include "src/battle/drop/DropAbsorb.h"
#include "src/battle/drop/DropSettings.h"
#include "src/battle/drop/GoodsDrop.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/MapModels.h"
#include "src/tables/models/PresentationModels.h"

namespace {

const DropSettings& S() { return DropSettings::Get(); }

bool Alive(const EntityHero* hero) { return hero != nullptr && !hero->GetIsDead(); }

}  // namespace

FoodBase::FoodBase(std::string className) : RegisteredName(std::move(className)) {}

// The curve is looked up once and shared by all pick-ups. A null result is kept as well, and
// Absorbing then rises linearly.
const engine::AnimationCurve* FoodBase::_curve() {
  static const engine::AnimationCurve* curve = LocalModelManager::Instance().CurveModel().GetCurve(S().riseCurve);
  return curve;
}

void FoodBase::Awake() {
  m_Box = GetComponent<engine::BoxCollider>();
  m_GoodsDrop = GetComponent<GoodsDrop>();
  if (m_GoodsDrop == nullptr) m_GoodsDrop = gameObject()->AddComponent<GoodsDrop>();
  m_GoodsDrop->SetDropEnd([this] { OnDropEnd(); });
  if (engine::Transform* t = transform()->Find("child/trail")) trail = t->gameObject();
  // Takes effect because bTrailShow starts out true; were it false, TrailShow would return early
  // and leave the template's trail as it was.
  TrailShow(false);
  flyTime = S().riseTime;
  flyDelayTime = S().flyDelay;
  flySpeed = S().flySpeed;
  // Comes after the default timings so that a kind can replace them in its override, as
  // FoodEquipBase does.
  OnAwakeInit();
}

void FoodBase::OnAwakeInit() {
  // A kind without an id in its name (the plain FoodBase) is the FoodID its template sets.
  const int32_t id = IdOfName(ClassName());
  SetClassID(id != 0 ? id : FoodID);
  m_Data = LocalModelManager::Instance().MapDropModel().GetBeanById(ClassID());
  meshes = gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
  for (engine::MeshRenderer* mesh : meshes) {
    mesh->SetSortingLayerName(S().sortingLayer);
    mesh->SetSortingOrder(ClassID());
  }
  if (engine::Transform* rotate = transform()->Find("child/rotate")) {
    Ani_Rotate = rotate->gameObject()->GetComponent<engine::Animator>();
    // Only the first holder with a "mesh" child gets a random heading, so items of one kind do not
    // all face the same way.
    for (engine::Transform* holder : rotate->children()) {
      if (holder->Find("mesh") == nullptr) continue;
      holder->SetLocalRotation(engine::Quaternion::Euler(0, GameLogic::Random(0.0f, 360.0f), 0));
      break;
    }
  }
}

void FoodBase::OnEnable() {
  // Rotation is switched on before the hook, so a kind's OnEnables has the last word.
  RotateEnable(true);
  OnEnables();
}

void FoodBase::OnDisable() {
  RotateEnable(false);
  OnDeInit();
}

void FoodBase::Init(std::any d) {
  data = std::move(d);
  // Clears the delay left from the object's previous use. OnInit runs afterwards and can set a new
  // one.
  flyStartDelayTime = 0;
  OnInit();
}

void FoodBase::SetEndPosition(engine::Vector3 start, engine::Vector3 end) {
  EndPosition = end;
  m_GoodsDrop->DropInitLast(start, end);
}

int32_t FoodBase::PickUpID() const { return FoodID != 0 ? FoodID : ClassID(); }

int32_t FoodBase::GetSound() const { return m_Data != nullptr ? m_Data->GetSound : 0; }

void FoodBase::OnGetGoods(EntityBase* entity) {
  if (m_Data != nullptr && entity != nullptr) m_Data->GetGoods(*entity);
}

void FoodBase::RotateEnable(bool enable) {
  if (Ani_Rotate != nullptr) Ani_Rotate->SetEnabled(enable);
}

void FoodBase::TrailShow(bool show) {
  if (bTrailShow == show) return;
  bTrailShow = show;
  if (trail) trail->SetActive(show);
}

void FoodBase::SetTrailScaleZ(float value) {
  if (trail) trail->transform()->SetLocalScale(engine::Vector3(1, 1, std::clamp(value, 0.0f, 1.0f)));
}

void FoodBase::OnTriggerEnter(engine::Collider* other) {
  const int32_t layer = other->gameObject()->layer();
  if ((layer == LayerManager::PlayerAbsorb && !bAbsorbImme) || (layer == LayerManager::PlayerAbsorbImme && bAbsorbImme)) {
    OnAbsorb();
    BeAbsorb(BattleLogic::Self());
  }
  ChildTriggerEnter(other);
}

void FoodBase::OnTriggerExit(engine::Collider* other) { ChildTriggetExit(other); }

void FoodBase::BeAbsorb(EntityHero* hero) {
  // A dead hero is accepted here, unlike in EquipBase; Absorbing simply does not move the item
  // until he is alive.
  if (bStartAbsorb || hero == nullptr) return;
  AbsorbEntity = hero;
  mAbsorbObject = hero->gameObject();
  lastDis = 2147483648.0f;
  bStartAbsorb = true;
  startscalez = 0;
  SetTrailScaleZ(0);
  mAbsorbStartTime = mAbsoryUpdateTime = Updater::AliveTime();
  OnAbsorbStart();
}

void FoodBase::AbsorbEnd() {
  // The hook runs while bStartAbsorb is still set and before the object is cached.
  OnGetGoodsEnd();
  bStartAbsorb = false;
  BattleLogic::EffectCache(gameObject());
}

void FoodBase::UpdateProcess() {
  UpdateProcessFood();
  Absorbing();
}

void FoodBase::Absorbing() {
  EntityHero* hero = mAbsorbObject ? AbsorbEntity : nullptr;
  // With the hero dead, the clock stops but bStartAbsorb stays set, so the flight resumes at the
  // same point if he lives again.
  if (!bStartAbsorb || !Alive(hero)) return;
  mAbsoryUpdateTime += Updater::delta();
  const float t = mAbsoryUpdateTime - mAbsorbStartTime;
  if (t < flyStartDelayTime) return;
  engine::Vector3 pos = transform()->position();
  if (t < flyStartDelayTime + flyTime) {
    // flyTime cannot be zero here, because the two checks above leave no t for an empty rise.
    flypercent = (t - flyStartDelayTime) / flyTime;
    const engine::AnimationCurve* curve = _curve();
    // The height is absolute, not added to the current y. Without a curve, a flyTime of 0.4, no
    // start delay, t = 0.1 and a riseHeight of 2 give 0.25 * 2 = 0.5.
    pos.y = (curve != nullptr ? curve->Evaluate(flypercent) : flypercent) * S().riseHeight;
    transform()->SetPosition(pos);
    return;
  }
  // flyDelayTime counts from the end of the start delay, not of the rise. A flyTime of 0.4 and a
  // flyDelayTime of 0.6 leave 0.2 seconds of hover; a delay no longer than the rise leaves none.
  if (t <= flyStartDelayTime + flyDelayTime) return;
  TrailShow(true);
  const engine::Vector3 target = hero->transform()->position();
  const engine::Vector3 to = target - pos;
  foodAngle = Utils::getAngle(to.x, to.z);
  if (bFlyRotate) transform()->SetRotation(engine::Quaternion::Euler(0, foodAngle, 0));
  const float length = to.magnitude();
  mflydir = length < 0.00001f ? engine::Vector3() : to / length;
  // Despite its name this is the distance moved in one update. At 0.2 seconds into the flight,
  // with acceleration 5 and flySpeed 1, it is 1 unit, and a maxStep of 0.8 would cut it to 0.8.
  mflyspeed = mflydir * ((t - flyDelayTime - flyStartDelayTime) * S().acceleration * flySpeed);
  if (mflyspeed.magnitude() > S().maxStep) mflyspeed = mflydir * S().maxStep;
  // The sum keeps growing with the distance flown, while SetTrailScaleZ caps the visible length at
  // 1.
  startscalez += mflyspeed.magnitude() * S().trailGrowth;
  SetTrailScaleZ(startscalez);
  pos = pos + mflyspeed;
  transform()->SetPosition(pos);
  tempdis = (target - pos).magnitude();
  if (tempdis <= S().arriveDistance) {
    transform()->SetPosition(target);
    TrailShow(false);
    AbsorbFoodAtHero(*hero, *this);
    AbsorbEnd();
    return;
  }
  lastDis = tempdis;
}
