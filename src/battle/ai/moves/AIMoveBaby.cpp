/*
 * Three ways for a follower to move about its owner: walking a searched path to a ground slot,
 * heading straight for a random point near the owner, and wandering in timed legs that turn back
 * when it strays too far. Each picks its goal or heading in OnInitBase, advances it in OnUpdate
 * and calls End when done, with OnEnd closing the movement. The owner is kept as an engine object
 * handle and looked up again through Parent(), which may give null.
 */
#include "src/battle/ai/moves/AIMoveBaby.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {

// Null for a null pet or one that is not an EntityCallBase. Without an owner the ground walk ends
// at once, while the normal wander simply has no distance limit.
EntityBase* OwnerOf(EntityBase* pet) {
  auto* call = dynamic_cast<EntityCallBase*>(pet);
  return call != nullptr ? call->GetParent() : nullptr;
}

// Parent() casts the handle back down with static_cast, which holds because an EntityBase is all
// that goes in here.
engine::Object* Held(EntityBase* e) { return e != nullptr ? static_cast<engine::Object*>(e) : nullptr; }

float Distance(EntityBase* a, EntityBase* b) { return engine::Vector3::Distance(a->position(), b->position()); }

// Drops the height before normalising, so (3, 5, 4) becomes (0.6, 0, 0.8). The length check avoids
// dividing by zero when both points coincide on the ground.
engine::Vector3 GroundUnit(engine::Vector3 d) {
  const float len = std::sqrt(d.x * d.x + d.z * d.z);
  return len > 1e-5f ? engine::Vector3(d.x / len, 0.0f, d.z / len) : engine::Vector3();
}

}  // namespace

// --- AIMoveBabyGround ---

AIMoveBabyGround::AIMoveBabyGround(EntityBase* entity, int32_t groundindex, float movespeed, float range)
    : AIMoveBase(entity, "AIMoveBabyGround"),
      range(range),
      movespeed(movespeed),
      groundindex(groundindex),
      mParent(Held(OwnerOf(entity))),
      tune("AIMoveBabyGround") {}

EntityBase* AIMoveBabyGround::Parent() const { return static_cast<EntityBase*>(mParent.get()); }

// The direction carries the speed as its length, so movespeed scales the walk.
void AIMoveBabyGround::SteerTo(engine::Vector3 p) {
  const engine::Vector3 d = GroundUnit(p - m_Entity->position());
  m_MoveData.direction = d * movespeed;
  m_MoveData.angle = Utils::getAngle(d);
  m_Entity->m_AttackCtrl.RotateHero(m_MoveData.angle);
}

void AIMoveBabyGround::OnInitBase() {
  // The stopping distance is drawn anew for each walk: with range 4 and a nearShare of 0.5 it lies
  // between 2 and 4.
  randomrange = GameLogic::Random(range * tune.F("nearShare"), range);
  findpath.clear();
  EntityBase* owner = Parent();
  if (owner == nullptr || Distance(m_Entity, owner) < randomrange) {
    End();
    return;
  }
  const engine::Vector3 goal = owner->position() + owner->GetBabyGroundPos(groundindex);
  findpath = AIMoveSearchPath(m_Entity->position(), goal);
  // An empty path still starts the move; the first OnUpdate then ends it.
  if (!findpath.empty()) {
    nextpos = findpath.front();
    SteerTo(nextpos);
  }
  AIMoveStart();
}

void AIMoveBabyGround::OnUpdate() {
  EntityBase* owner = Parent();
  // An owner gone mid-walk leaves nothing to walk to.
  if (owner == nullptr) {
    End();
    return;
  }
  if (findpath.empty()) {
    End();
    return;
  }
  SteerTo(nextpos);
  // After the last waypoint the list is empty but nextpos stays, so this update still moves and
  // the next one ends the walk.
  if (engine::Vector3::Distance(m_Entity->position(), nextpos) < tune.F("reach")) {
    findpath.erase(findpath.begin());
    if (!findpath.empty()) nextpos = findpath.front();
  }
  AIMoving();
  // The path is searched once, at the start, but this distance uses the owner's current position,
  // so an owner coming closer ends the walk early.
  if (Distance(m_Entity, owner) < randomrange) End();
}

void AIMoveBabyGround::OnEnd() { AIMoveEnd(); }

// --- AIMoveBabyMoveParent ---

AIMoveBabyMoveParent::AIMoveBabyMoveParent(EntityBase* entity, EntityBase* parent, int32_t range)
    : AIMoveBase(entity, "AIMoveBabyMoveParent"), range(range), parent(Held(parent)), tune("AIMoveBabyMoveParent") {}

EntityBase* AIMoveBabyMoveParent::Parent() const { return static_cast<EntityBase*>(parent.get()); }

void AIMoveBabyMoveParent::OnInitBase() {
  EntityBase* owner = Parent();
  if (owner == nullptr) {
    End();
    return;
  }
  const engine::Vector3 at = owner->position();
  // Starting from the owner's own position gives a valid goal even when there is no current map.
  float x = at.x, z = at.z;
  if (MapCreator* map = MapCreator::Current()) map->GetQueries().RandomFly(at, range, x, z);
  endpos = engine::Vector3(x, 0.0f, z);
  SteerToward(endpos - m_Entity->position());
  AIMoveStart();
}

// Works from endpos alone, so an owner that moves or disappears after the start does not change
// the course.
void AIMoveBabyMoveParent::OnUpdate() {
  if (engine::Vector3::Distance(m_Entity->position(), endpos) < tune.F("reach")) {
    End();
    return;
  }
  SteerToward(endpos - m_Entity->position());
  AIMoving();
}

void AIMoveBabyMoveParent::OnEnd() { AIMoveEnd(); }

// --- AIMoveBabyNormal ---

AIMoveBabyNormal::AIMoveBabyNormal(EntityBase* entity, int32_t min, int32_t max, float fardis)
    : AIMoveBase(entity, "AIMoveBabyNormal"),
      min(min),
      max(max < min ? min : max),
      fardis(fardis),
      mParent(Held(OwnerOf(entity))),
      tune("AIMoveBabyNormal") {}

EntityBase* AIMoveBabyNormal::Parent() const { return static_cast<EntityBase*>(mParent.get()); }

void AIMoveBabyNormal::OnInitBase() {
  // Milliseconds to seconds: 800 and 1200 give legs of 0.8 to 1.2. The constructor has already
  // raised max to at least min, so the range is never inverted.
  Move_NextDurationTimeMin = static_cast<float>(min) / 1000.0f;
  Move_NextDurationTimeMax = static_cast<float>(max) / 1000.0f;
  RandomNextMove();
}

void AIMoveBabyNormal::RandomNextMove() {
  // This is the moment the leg starts; OnUpdate adds the duration to find its end.
  Move_NextTime = Updater::AliveTime();
  EntityBase* owner = Parent();
  if (owner != nullptr && Distance(m_Entity, owner) > fardis) {
    // A return leg takes the longest duration and heads for the owner within the spread: at 90
    // degrees with a spread of 20, anywhere from 70 to 110.
    Move_NextDurationTime = Move_NextDurationTimeMax;
    const float spread = tune.F("backSpread");
    const float a = Utils::getAngle(owner->position() - m_Entity->position()) + GameLogic::Random(-spread, spread);
    // Move_NextY holds the z part of the heading, not a height.
    Move_NextX = MathQor::Sin(a);
    Move_NextY = MathQor::Cos(a);
    return;
  }
  Move_NextDurationTime = GameLogic::Random(Move_NextDurationTimeMin, Move_NextDurationTimeMax);
  const float x = GameLogic::Random(-1.0f, 1.0f);
  const float z = GameLogic::Random(-1.0f, 1.0f);
  const engine::Vector3 d = GroundUnit(engine::Vector3(x, 0.0f, z));
  Move_NextX = d.x;
  Move_NextY = d.z;
}

void AIMoveBabyNormal::OnUpdate() {
  // An attack holds back both movement and the end of the leg, but the leg's time keeps running,
  // so a long attack can use it up.
  if (m_Entity->m_AttackCtrl.GetAttacking()) return;
  if (Updater::AliveTime() >= Move_NextTime + Move_NextDurationTime) {
    End();
    return;
  }
  // OnInitBase only chooses the heading; movement starts here, and starts again with the same
  // heading if it was stopped during the leg.
  if (!m_Entity->m_MoveCtrl.GetMoving()) {
    const engine::Vector3 d(Move_NextX, 0.0f, Move_NextY);
    m_MoveData.angle = Utils::getAngle(d);
    m_MoveData.direction = d * tune.F("speed");
    m_Entity->m_AttackCtrl.RotateHero(m_MoveData.angle);
    AIMoveStart();
  } else {
    AIMoving();
  }
}

void AIMoveBabyNormal::OnEnd() { AIMoveEnd(); }
