/*
 * Draws beams between moving ends and runs a few small effect helpers. The beam controllers find
 * their line and end pieces by child name and share LineTexture::Draw, which sets the two end
 * points and scrolls the texture. The life beam is pooled: Take fetches it, UpdateEntity starts
 * it, and it runs until Stop, Cache or the loss of an end sends it back. The lightning beam
 * follows its ends by itself, while the frost beam moves when its owner calls UpdateLine.
 * RegisterLineEffects makes the components known by name.
 */
#include "src/battle/entity/LineEffects.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"

namespace {

constexpr const char* kLineLayer = "Hit";
constexpr const char* kLifeLine = "Effect/Attributes/LifeLine";

// Where a beam meets an entity: its body's effect anchor, or its root without a body.
engine::Vector3 EffectPoint(EntityBase* e) {
  // The anchor is read anew on each call, so a beam follows the body as it moves. The entity must
  // not be null.
  if (e->m_Body != nullptr && e->m_Body->EffectMask) return e->m_Body->EffectMask->position();
  return e->position();
}

// An object marked for destruction can still be reached for a while, so it is ruled out separately
// from null and death.
bool Standing(EntityBase* e) { return e != nullptr && !e->gameObject()->destroyPending() && !e->GetIsDead(); }

engine::LineRenderer* ChildLine(engine::Transform* root, const char* name) {
  engine::Transform* t = root->Find(name);
  engine::LineRenderer* line = t != nullptr ? t->gameObject()->GetComponent<engine::LineRenderer>() : nullptr;
  // Finding the line also puts it on the beams' sorting layer, whatever layer the template had.
  if (line != nullptr) line->SetSortingLayerName(kLineLayer);
  return line;
}

}  // namespace

void LineTexture::Draw(engine::LineRenderer* line, engine::Vector3 start, engine::Vector3 end, float delta) {
  if (line == nullptr) return;
  const engine::Vector3 points[2] = {start, end};
  line->useWorldSpace = true;
  line->SetPositions(points);
  // The strip's texture coordinate runs in world units: one repeat every textureLengthScale units is the
  // distance / textureLengthScale repeats over the whole beam.
  line->style.textureScale = engine::Vector2(1.0f / textureLengthScale, 1.0f);
  // The offset adds up on the line itself, so the scroll continues from call to call: a delta of
  // 0.02 s shifts it by 0.16, and a delta of 0 redraws without scrolling.
  line->style.textureOffset.x -= delta * textureScrollSpeed;
}

// With the scale set by Draw, a beam 6 units long gives 6 * 1/3 = 2 repeats. Fewer than two points
// give 0.
float LineTexture::Repeats(const engine::LineRenderer* line) {
  if (line == nullptr || line->positionCount() < 2) return 0.0f;
  float length = 0.0f;
  for (int32_t i = 1; i < line->positionCount(); ++i) length += (line->GetPosition(i) - line->GetPosition(i - 1)).magnitude();
  return length * line->style.textureScale.x;
}

// --- LifeLineCtrl ---

void LifeLineCtrl::FindParts() {
  // Fills the empty references and keeps those already set, so it can run in Awake and again at
  // every UpdateEntity.
  if (!mStartObj) mStartObj = transform()->Find("LifeBeamStart");
  if (!mEndObj) mEndObj = transform()->Find("LifeBeamEnd");
  if (!line) line = ChildLine(transform(), "Life Beam");
}

void LifeLineCtrl::UpdateEntity(EntityBase* source, EntityBase* target) {
  FindParts();
  m_Entity = source;
  entity = target;
  // Set before Step, because Step may find an end gone and cache the beam, which clears the flag;
  // set afterwards, it would leave a pooled beam running. The caller can check Running() after
  // this call to learn whether the beam survived it.
  bStart = true;
  Step(0.0f);
}

// The beam is handed out idle and draws nothing until UpdateEntity. An object without the
// component goes straight back to the pool.
LifeLineCtrl* LifeLineCtrl::Take(std::function<void()> onCache) {
  engine::GameObject* o = BattleLogic::EffectGet(kLifeLine);
  LifeLineCtrl* ctrl = o != nullptr ? o->GetComponent<LifeLineCtrl>() : nullptr;
  if (ctrl == nullptr) {
    if (o != nullptr) BattleLogic::EffectCache(o);
    return nullptr;
  }
  o->transform()->SetParent(GameNode::m_PoolParent(), true);
  ctrl->mCacheEvent = std::move(onCache);
  return ctrl;
}

void LifeLineCtrl::Stop() {
  // A beam that is not running may already be in the pool; returning here keeps it from being put
  // back twice.
  if (!Running()) return;
  mCacheEvent = nullptr;
  Cache();
}

// The ends are cleared before the object goes back, so the next user gets a beam bound to nobody.
// mCacheEvent is not run here, and Take overwrites it.
void LifeLineCtrl::Cache() {
  bStart = false;
  m_Entity = nullptr;
  entity = nullptr;
  BattleLogic::EffectCache(gameObject());
}

void LifeLineCtrl::Update() {
  if (bStart) Step(engine::Time::deltaTime());
}

void LifeLineCtrl::Step(float delta) {
  EntityBase* source = m_Entity.get();
  EntityBase* target = entity.get();
  if (!Standing(source) || !Standing(target)) {
    // The event runs once: the holder forgets its line before the line goes back to the pool.
    std::function<void()> event = std::move(mCacheEvent);
    mCacheEvent = nullptr;
    if (event) event();
    Cache();
    return;
  }
  const engine::Vector3 start = EffectPoint(source);
  const engine::Vector3 end = EffectPoint(target);
  // LookAt needs a direction, so a target on the beam's own position keeps the old rotation.
  // Turning comes before placing the end pieces: they are children, and a later turn of the root
  // would carry them off their points.
  if ((end - transform()->position()).sqrMagnitude() > 1e-8f) transform()->LookAt(end);
  if (mStartObj) mStartObj->SetPosition(start);
  if (mEndObj) mEndObj->SetPosition(end);
  LineTexture::Draw(line.get(), start, end, delta);
}

// --- LightingLineCtrl ---

void LightingLineCtrl::Awake() {
  if (!child) child = ChildLine(transform(), "child");
  if (!endeffect) endeffect = transform()->Find("break");
}

void LightingLineCtrl::Init(engine::Transform* start, EntityBase* entity) {
  ball_child = start;
  target = entity;
  // Drawn right away so that the beam does not wait for the next Update to reach its ends.
  if (start != nullptr && entity != nullptr) UpdateLine(start->position(), EffectPoint(entity));
}

void LightingLineCtrl::UpdateLine(engine::Vector3 start, engine::Vector3 end) {
  LineTexture::Draw(child.get(), start, end, delta_);
  // The frame time is used up by one draw, so further calls before the next Update move the beam
  // without scrolling it again.
  delta_ = 0.0f;
  if (endeffect) endeffect->SetPosition(end);
}

void LightingLineCtrl::Update() {
  EntityBase* t = target.get();
  // Death alone does not stop this beam; it follows the body until the target's object is going
  // away. After that the last drawn beam stays as it was.
  if (!ball_child || t == nullptr || t->gameObject()->destroyPending()) return;
  delta_ = engine::Time::deltaTime();
  UpdateLine(ball_child->position(), EffectPoint(t));
}

// --- FireLineCtrl ---

void FireLineCtrl::Awake() {
  if (!child) child = ChildLine(transform(), "child");
  if (!endeffect) endeffect = transform()->Find("FrostBeamImpact");
}

void FireLineCtrl::UpdateLine(engine::Vector3 start, engine::Vector3 end) {
  // Every call scrolls by a full frame's time, so one call a frame gives the intended speed.
  LineTexture::Draw(child.get(), start, end, engine::Time::deltaTime());
  if (endeffect) endeffect->SetPosition(end);
}

// --- MeshLayerHelper ---

void MeshLayerHelper::Start() {
  if (changechild) {
    for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      r->SetSortingLayerName(LayerName);
      r->SetSortingOrder(order);
    }
  } else if (engine::MeshRenderer* r = GetComponent<engine::MeshRenderer>()) {
    // The order field is left unused on this path; it applies with changechild.
    r->SetSortingLayerName(LayerName);
  }
  engine::Object::Destroy(this);
}

// --- RealTimeParticle ---

void RealTimeParticle::Awake() {
  // The systems are collected once, so one added below this object later is not driven.
  _particle = GetComponent<engine::ParticleSystem>();
  _particles.clear();
  if (withChildren) {
    for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) _particles.emplace_back(p);
  } else if (_particle) {
    _particles.emplace_back(_particle.get());
  }
  _particles_count = static_cast<int32_t>(_particles.size());
  _timeAtLastFrame = engine::Time::realtimeSinceStartup();
}

void RealTimeParticle::Update() {
  const float now = engine::Time::realtimeSinceStartup();
  _deltaTime = now - _timeAtLastFrame;
  // Updated before the pause check, so the first paused frame advances by one frame of real time
  // and not by all the time played since the last pause.
  _timeAtLastFrame = now;
  if (std::fabs(engine::Time::timeScale()) >= 1e-6f) return;
  for (const auto& ref : _particles) {
    engine::ParticleSystem* p = ref.get();
    if (p == nullptr) continue;
    // The systems below are in the list themselves, so the call leaves children out; otherwise
    // they would advance more than once a frame.
    p->Simulate(_deltaTime, false);
    p->Play();
  }
}

// --- SeagullFollowController ---

void SeagullFollowController::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void SeagullFollowController::Update() {
  if (!targetTransform) return;
  const float delta = engine::Time::deltaTime();
  engine::Vector3 goal = targetTransform->position();
  if (isUseOffset) goal = goal + offset * orthoCamScale;
  const engine::Vector3 sway(goal.x + scatter * std::sin(engine::Time::time() * scatterSpeed), goal.y, goal.z);
  // The bird flies along its own up axis, so the way to the swaying goal becomes the wanted up
  // while its forward axis stays on world z.
  const engine::Vector3 up = sway - transform()->position();
  if (up.sqrMagnitude() > 1e-8f) {
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(engine::Vector3::forward(), up);
    // A larger dampTime turns faster: 2 at a delta of 0.02 s covers 0.04 of the remaining turn
    // each frame.
    transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), wanted, dampTime * delta));
  }
  // Read after the turn, so the move and the animator use this frame's heading. Moving along it,
  // not straight at the goal, makes the path a curve.
  const engine::Vector3 facing = transform()->up();
  transform()->SetPosition(transform()->position() + facing * (speed * orthoCamScale * delta));
  if (engine::Animator* a = animator.get()) a->SetFloat(animFacingParam, engine::Vector3::Dot(facing, engine::Vector3::down()));
}

// --- Registration ---

void RegisterLineEffects() {
  using engine::ComponentTypes;
  // One name stands for the whole set, so a repeated call registers nothing twice.
  if (ComponentTypes::Has("LifeLineCtrl")) return;
  ComponentTypes::Register<LifeLineCtrl>("LifeLineCtrl");
  ComponentTypes::Register<LightingLineCtrl>("LightingLineCtrl");
  ComponentTypes::Register<FireLineCtrl>("FireLineCtrl");
  ComponentTypes::Register<Line>("Line", &Line::ReadFields);
  ComponentTypes::Register<MeshLayerHelper>("MeshLayerHelper", &MeshLayerHelper::ReadFields);
  ComponentTypes::Register<RealTimeParticle>("RealTimeParticle", &RealTimeParticle::ReadFields);
  ComponentTypes::Register<SeagullFollowController>("SeagullFollowController", &SeagullFollowController::ReadFields);
}
