// The entity root's movement and collision operations: position, pushes cut short by walls and
// obstacles, flying over stones and water, and the collider switches; with the orbiting objects.
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHitCtrl.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/MathQor.h"
#include "src/core/Updater.h"

namespace {
// Names of children under the root that carry the colliders for each kind of obstacle. They are
// searched by name, so they must match the objects exactly.
constexpr const char* kStoneCollider = "Entity2Stone";
constexpr const char* kWaterCollider = "Entity2Water";
constexpr const char* kWallCollider = "Entity2MapOutWall";
constexpr float kMoveOffset = 0.1f;   // the cast starts this far behind and reaches this far beyond
// Taken off the cast's radius together with kMoveOffset, which makes the cast capsule slightly
// narrower than the collider.
constexpr float kRadiusInset = 0.02f;
constexpr float kRingRotate = 3.0f;   // degrees per frame of a follow ring
// Distance from the owner at which the followers of a ring circle.
constexpr float kRingRange = 3.0f;

// Builds the updater name from the entity's CharID, or 0 without data: 1001 gives
// "1001.RotateFollowData". Registering and unregistering both use it, so the CharID must not
// change in between.
std::string UpdaterName(const EntityBase* e, const char* what) {
  return std::to_string(e != nullptr && e->m_EntityData ? e->m_EntityData->CharID : 0) + what;
}
}  // namespace

// --- Position ---

void EntityBase::SetPosition(engine::Vector3 p) {
  // A direct placement without any test against obstacles. The cached position is written together
  // with the transform so the two agree.
  if (gameObject() == nullptr) return;
  transform()->SetPosition(p);
  _position = p;
}

// Moves by an offset after obstacles have shortened it. Nothing happens while GetCanPositionBy
// refuses.
void EntityBase::SetPositionBy(engine::Vector3 offset) {
  if (gameObject() == nullptr || !GetCanPositionBy()) return;
  const engine::Vector3 d = GetMoveDistance(offset);
  // Keeps the shortened offset, not the requested one.
  SetPositionBy_P = d;
  SetPositionByInternal(d);
}

void EntityBase::SelfMoveBy(engine::Vector3 offset) {
  // Being dizzy only blocks the entity's own moves; pushes that call SetPositionBy directly still
  // work.
  if (m_EntityData != nullptr && m_EntityData->IsDizzy()) return;
  SetPositionBy(offset);
}

void EntityBase::SetPositionByInternal(engine::Vector3 offset) {
  // The rigid body's move is resolved against the walls: what the cast left slides along them.
  if (engine::Rigidbody* body = rigid()) {
    body->MoveBy(offset);
  } else {
    transform()->SetPosition(transform()->position() + offset);
  }
  Event_PositionBy.Invoke(offset);
  OnSetPositionBy(offset);
  // Read back from the transform instead of adding the offset, because the rigid body may have
  // ended up somewhere else.
  _position = transform()->position();
}

// Casts the entity's capsule along the offset and returns the part that is free. Entities for
// which IsSelf holds skip the cast and get the full offset.
engine::Vector3 EntityBase::GetMoveDistance(engine::Vector3 offset) {
  if (IsSelf()) return offset;
  // A flying entity tests against a different set of layers, so bFlyStone has to be current before
  // a move.
  const int32_t mask = bFlyStone ? LayerManager::Move_Fly : LayerManager::Move_Ground;
  const float length = offset.magnitude();
  // The cast starts kMoveOffset behind the entity, so its length grows by the same amount to still
  // cover the whole offset.
  const float move_dis = length + kMoveOffset;
  // A near-zero offset has no direction; the test avoids the division and the next line returns it
  // as it is.
  const engine::Vector3 dir = length > 0.00001f ? offset / length : engine::Vector3();
  if (mask == 0 || length <= 0.00001f) return offset;
  // The ends of the capsule's axis lie half of h above and below the position: a height of 3 gives
  // h = 2 and ends at plus and minus 1.
  const float h = GetColliderHeight() - 1.0f;
  const engine::Vector3 up(0.0f, h * 0.5f, 0.0f);
  const engine::Vector3 back = dir * kMoveOffset;
  const engine::Vector3 p1 = position() + up - back;
  const engine::Vector3 p2 = position() - up - back;
  // With scale 1 and a collider size of 0.5 the cast radius is 0.5 - 0.1 - 0.02 = 0.38.
  const float radius = transform()->localScale().x * GetCollidersSize() - kMoveOffset - kRadiusInset;
  engine::Vector3 left = offset;
  for (const engine::RaycastHit& hit : engine::Physics::CapsuleCastAll(p1, p2, radius, dir, move_dis, mask)) {
    // A knocked-back entity doesn't slide: the first hit in the list ends the push. The distance
    // counts from the start point behind the entity, so that part is taken off again: 0.6 leaves
    // 0.5.
    if (m_State == EntityState::Hitted) return dir * (hit.distance - kMoveOffset);
    const float nx = std::fabs(hit.normal.x);
    const float nz = std::fabs(hit.normal.z);
    if (nx > nz) {
      // The wall mostly faces along x, so that part is dropped and the rest slides along it: (0.3,
      // 0, 0.4) becomes (0, 0, 0.4). Several hits add up, and a corner can take both parts.
      left.x = 0.0f;
    } else if (nx < nz) {
      left.z = 0.0f;
    } else if (std::fabs(left.x) <= std::fabs(left.z)) {
      // For an exactly diagonal wall the smaller part of the remaining move is given up, so the
      // entity keeps its main direction.
      left.x = 0.0f;
    } else {
      left.z = 0.0f;
    }
  }
  return left;
}

// --- Flying ---

void EntityBase::SetFlyOne(const std::string& layer, bool fly) {
  // The hit controller handles the colliders itself where there is one; the code below serves
  // entities without it.
  if (mHitCtrl != nullptr) {
    mHitCtrl->SetFlyOne(layer, fly);
    return;
  }
  if (gameObject() == nullptr) return;
  engine::Transform* t = transform()->Find(layer);
  if (t == nullptr) return;
  // Needs both: not flying over this obstacle and the entity's colliders switched on. Landing
  // therefore can't revive colliders that SetCollider has turned off.
  for (engine::Collider* c : t->gameObject()->GetComponents<engine::Collider>()) c->SetEnabled(!fly && mColliderEnable);
}

void EntityBase::SetFlyWater(bool fly) {
  bFlyWater = fly;
  SetFlyOne(kWaterCollider, fly);
}

void EntityBase::SetFlyStone(bool fly) {
  // The flag is kept because GetMoveDistance picks its layers by it, and SetCollider and
  // SetObstacleCollider restore the colliders from it.
  bFlyStone = fly;
  SetFlyOne(kStoneCollider, fly);
  if (m_Body != nullptr) m_Body->bFlyStone = fly;
  if (m_Weapon) m_Weapon->SetFlying(fly);
  OnSetFlying(fly);
}

void EntityBase::SetFlying(bool fly) {
  SetFlyWater(fly);
  SetFlyStone(fly);
  OnSetFlying(fly);
}

void EntityBase::SetObstacleCollider(bool value) {
  // Switches the colliders off without touching bFlyStone and bFlyWater, so that a later call with
  // true can bring back the state that was there before.
  if (!value) {
    SetFlyOne(kStoneCollider, true);
    SetFlyOne(kWaterCollider, true);
    return;
  }
  SetFlyStone(bFlyStone);
  SetFlyWater(bFlyWater);
}

// --- Colliders ---

void EntityBase::SetCollider(bool enable) {
  // Requests are counted so that several callers can overlap. From a count of 1, two switch-offs
  // lead to -1; the first switch-on gives 0 and leaves the colliders off, and only the second
  // turns them on.
  collidercount += enable ? 1 : -1;
  mColliderEnable = collidercount > 0;
  if (mHitCtrl != nullptr) {
    mHitCtrl->SetCollider(mColliderEnable);
  } else if (gameObject() != nullptr) {
    for (engine::Collider* c : gameObject()->GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(mColliderEnable);
  }
  // A flying entity keeps its stone and water colliders off.
  SetFlyStone(bFlyStone);
  // Both flying states have to be applied again because the step above switched all colliders
  // alike.
  SetFlyWater(bFlyWater);
}

void EntityBase::RemoveColliders() {
  if (mHitCtrl != nullptr) {
    mHitCtrl->RemoveColliders();
    return;
  }
  // Destroys the child objects, so this can't be undone by SetCollider. A name that isn't found is
  // skipped.
  for (const char* name : {kWallCollider, kStoneCollider, kWaterCollider}) {
    if (engine::Transform* t = transform()->Find(name)) engine::Object::Destroy(t->gameObject());
  }
}

// Counted like SetCollider: without a hit controller the colliders stay triggers until every
// request has been taken back. The controller gets each request as it comes, and GetTrigger then
// asks the controller.
void EntityBase::SetTrigger(bool value) {
  mTriggerCount += value ? 1 : -1;
  if (mHitCtrl != nullptr) {
    mHitCtrl->SetTrigger(value);
    return;
  }
  for (engine::Collider* c : gameObject()->GetComponents<engine::Collider>()) c->SetIsTrigger(mTriggerCount > 0);
}

bool EntityBase::GetTrigger() const { return mHitCtrl != nullptr ? mHitCtrl->GetTrigger() : mTriggerCount > 0; }

// Gives 0 when there is neither a hit controller nor a capsule collider, as GetCollidersSize does.
float EntityBase::GetColliderHeight() const {
  if (mHitCtrl != nullptr) return mHitCtrl->GetColliderHeight();
  const engine::CapsuleCollider* c = gameObject()->GetComponent<engine::CapsuleCollider>();
  return c != nullptr ? c->height() : 0.0f;
}

float EntityBase::GetCollidersSize() const {
  if (mHitCtrl != nullptr) return mHitCtrl->GetCollidersSize();
  const engine::CapsuleCollider* c = gameObject()->GetComponent<engine::CapsuleCollider>();
  return c != nullptr ? c->radius() : 0.0f;
}

void EntityBase::SetCollidersScale(float scale) {
  if (mHitCtrl != nullptr) {
    mHitCtrl->SetCollidersScale(scale);
    return;
  }
  // Multiplies the present radius, so calls build on each other: 0.5 scaled by 2 gives 1.0, and
  // scaling by 2 again gives 2.0.
  if (engine::CapsuleCollider* c = gameObject()->GetComponent<engine::CapsuleCollider>()) c->SetRadius(c->radius() * scale);
}

void EntityBase::SetBodyScale(float value) {
  if (mHitCtrl != nullptr) {
    mHitCtrl->SetBodyScale(value);
  } else {
    SetCollidersScale(value);
  }
  if (m_Body != nullptr) m_Body->SetBodyScale(value);
}

// --- Follow rings ---

void EntityBase::AddRotateFollow(EntityBase* entity) {
  // Followers are grouped by CharID, so those of one kind share a ring and are spread around it.
  // The key is read from entity data, without which no ring can be chosen.
  if (entity == nullptr || entity->m_EntityData == nullptr) return;
  const int32_t key = entity->m_EntityData->CharID;
  // Creates an empty entry for a new key, which the block below fills right away.
  auto& ring = mRotateFollows[key];
  if (!ring) {
    ring = std::make_unique<RotateFollowData>(key);
    ring->Init(this, kRingRotate, kRingRange);
  }
  ring->Add(entity);
}

void EntityBase::RemoveRotateFollow(EntityBase* entity) {
  if (entity == nullptr || entity->m_EntityData == nullptr) return;
  auto it = mRotateFollows.find(entity->m_EntityData->CharID);
  // The ring stays in the map when its last follower leaves and is used again by the next one of
  // that kind.
  if (it != mRotateFollows.end()) it->second->Remove(entity);
}

// Falls back to the owner's own position when the entity can't be matched to a ring.
engine::Vector3 EntityBase::GetRotateFollowPosition(EntityBase* entity) {
  if (entity == nullptr || entity->m_EntityData == nullptr) return position();
  auto it = mRotateFollows.find(entity->m_EntityData->CharID);
  return it == mRotateFollows.end() ? position() : it->second->GetPosition(entity);
}

int32_t EntityBase::GetRotateFollowIndex(int32_t key) const {
  // Called on the follower: the ring's key leads to the slot the ring gave it. Slot 0 is the
  // answer when none has been set.
  auto it = mRotateFollowIndex.find(key);
  return it == mRotateFollowIndex.end() ? 0 : it->second;
}

void EntityBase::RotateFollowData::Init(EntityBase* owner, float rotateDegrees, float radius) {
  parent = owner;
  rotate = rotateDegrees;
  range = radius;
  currentrotate = 0.0f;
  // A repeated Init resets the angle and the radius but doesn't register a second update.
  if (!registered_) {
    registered_ = true;
    Updater::AddUpdate(UpdaterName(owner, ".RotateFollowData"), UpdateCallback::Of<&RotateFollowData::OnUpdate>(this), false);
  }
}

void EntityBase::RotateFollowData::DeInit() {
  if (!registered_) return;
  registered_ = false;
  // The name is built from the parent, so the parent must still be valid when the ring is stopped.
  Updater::RemoveUpdate(UpdaterName(parent, ".RotateFollowData"), UpdateCallback::Of<&RotateFollowData::OnUpdate>(this));
}

void EntityBase::RotateFollowData::Add(EntityBase* entity) {
  // An entity already in the ring keeps its slot; listing it twice would leave a gap in the
  // spacing.
  for (const auto& e : mList) {
    if (e.get() == entity) return;
  }
  mList.emplace_back(entity);
  UpdateEntities();
}

void EntityBase::RotateFollowData::Remove(EntityBase* entity) {
  const size_t before = mList.size();
  std::erase_if(mList, [entity](const auto& e) { return e.get() == entity; });
  // After a removal the later slots move up and get new numbers, so the remaining followers spread
  // evenly again.
  if (mList.size() != before) UpdateEntities();
}

void EntityBase::RotateFollowData::UpdateEntities() {
  for (size_t i = 0; i < mList.size(); ++i) {
    // Entries whose entity is gone are skipped. The slot is stored on the follower under this
    // ring's key.
    if (mList[i]) mList[i]->SetRotateFollowIndex(name, static_cast<int32_t>(i));
  }
}

// The remainder keeps the angle within one turn: 359 + 3 becomes 2.
void EntityBase::RotateFollowData::OnUpdate(float) { currentrotate = std::fmod(currentrotate + rotate, 360.0f); }

engine::Vector3 EntityBase::RotateFollowData::GetPosition(EntityBase* entity) const {
  const engine::Vector3 centre = parent != nullptr ? parent->position() : engine::Vector3();
  // An empty ring has no slots: its followers wait at the parent.
  if (mList.empty() || entity == nullptr) return centre;
  // Four followers stand 90 degrees apart, so slot 1 at a ring angle of 30 is at 120. For one
  // follower the remainder turns 360 into 0.
  const float step = std::fmod(360.0f / static_cast<float>(mList.size()), 360.0f);
  const float a = currentrotate + step * static_cast<float>(entity->GetRotateFollowIndex(name));
  // The angle runs from the z axis towards x: with a range of 3, 90 degrees lies at x + 3 from the
  // centre.
  return centre + engine::Vector3(MathQor::Sin(a) * range, 0.0f, MathQor::Cos(a) * range);
}

// --- Spinners ---

void EntityBase::RotateClass::Init(EntityBase* owner, const std::string& pivotName, float rotateDegrees, float allAngle) {
  parent = owner;
  name = pivotName;
  rotate = rotateDegrees;
  allangle = allAngle;
  time = 0.0f;
  // The pivot is an empty object at the owner's origin. Only the pivot is turned, and the objects
  // hung under it go round with it.
  engine::GameObject* pivot = engine::GameObject::Create(pivotName);
  if (owner != nullptr) pivot->transform()->SetParent(owner->transform(), false);
  pivot->transform()->SetLocalPosition(engine::Vector3());
  pivot->transform()->SetLocalEulerAngles(engine::Vector3());
  RotateAttribute = pivot->transform();
  if (!registered_) {
    registered_ = true;
    Updater::AddUpdate(UpdaterName(owner, ".RotateClass"), UpdateCallback::Of<&RotateClass::OnRotateAttributeUpdate>(this),
                       false);
  }
}

void EntityBase::RotateClass::DeInit() {
  // Only the turning ends; the pivot and the objects on it stay where they are.
  if (!registered_) return;
  registered_ = false;
  Updater::RemoveUpdate(UpdaterName(parent, ".RotateClass"), UpdateCallback::Of<&RotateClass::OnRotateAttributeUpdate>(this));
}

// Hangs the object on the pivot at its centre, then spaces the whole ring anew, so the objects
// already there shift as well.
void EntityBase::RotateClass::AddNewRotateAttribute(engine::GameObject* o) {
  if (o == nullptr) return;
  mRotateAttrList.emplace_back(o->transform());
  if (RotateAttribute) o->transform()->SetParent(RotateAttribute.get(), false);
  o->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  o->transform()->SetLocalPosition(engine::Vector3());
  RotateAttributeUpdatePosition();
}

void EntityBase::RotateClass::Remove(engine::GameObject* o) {
  if (o == nullptr) return;
  // The entry is dropped before the object goes back to the cache, so the ring doesn't turn an
  // object it no longer holds. The cache gets the object even if it wasn't in this ring.
  std::erase_if(mRotateAttrList, [o](const auto& t) { return t.get() == o->transform(); });
  BattleLogic::EffectCache(o);
  RotateAttributeUpdatePosition();
}

// Spreads the objects evenly over allangle: three over 360 stand at 0, 120 and 240. An empty list
// skips the loop, so there is no division by zero.
void EntityBase::RotateClass::RotateAttributeUpdatePosition() {
  const auto n = static_cast<float>(mRotateAttrList.size());
  for (size_t i = 0; i < mRotateAttrList.size(); ++i) {
    if (mRotateAttrList[i]) {
      mRotateAttrList[i]->SetLocalEulerAngles(engine::Vector3(0.0f, allangle / n * static_cast<float>(i), 0.0f));
    }
  }
  // Called after the angles are set, also for an empty ring; RotateBallClass places its balls
  // here.
  OnAddorMove();
}

// Runs on each update and turns the pivot by rotate degrees about y only, leaving its tilt alone.
void EntityBase::RotateClass::OnRotateAttributeUpdate(float) {
  if (!RotateAttribute) return;
  engine::Vector3 e = RotateAttribute->localEulerAngles();
  RotateAttribute->SetLocalEulerAngles(engine::Vector3(e.x, e.y + rotate, e.z));
}

// Finds a ball by its child name, "0" or "1", and remembers it per object. New entries are
// appended, so indexes have to be asked for in rising order from 0. A child that isn't there is
// remembered as null.
engine::Transform* EntityBase::RotateBallClass::GetOne(engine::Transform* t, int32_t index) {
  std::vector<engine::Ref<engine::Transform>>& balls = mList[t];
  if (index < static_cast<int32_t>(balls.size())) return balls[static_cast<size_t>(index)].get();
  engine::Transform* ball = t->Find(std::to_string(index));
  balls.emplace_back(ball);
  return ball;
}

void EntityBase::RotateBallClass::OnAddorMove() {
  for (const auto& t : mRotateAttrList) {
    if (!t) continue;
    for (int32_t i = 0; i < 2; ++i) {
      engine::Transform* ball = GetOne(t.get(), i);
      if (ball == nullptr) continue;
      engine::Vector3 p = ball->localPosition();
      // The two balls sit on opposite sides: a radius of 2 puts them at x = 2 and x = -2, with y
      // and z kept. The value is set outright, so repeated calls don't push them further out.
      p.x = i == 0 ? radius : -radius;
      ball->SetLocalPosition(p);
    }
  }
}
