/*
 * Ties a move's run to its entity's life and turns headings into stick commands. OnInit subscribes
 * to the stun event and then hands over to the subclass through OnInitBase; a stun ends the run,
 * and OnEnd1 drops the subscription and has the ledger undo the run's changes. In between,
 * subclasses fill m_MoveData with the steering helpers and send it with AIMoveStart, AIMoving and
 * AIMoveEnd. PathFollower turns a grid path into world points and hands them out one by one.
 */
#include "src/battle/ai/moves/AIMoveBase.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "src/battle/room/FindPath.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/ConditionBase.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {

constexpr const char* kMoveJoy = "MoveJoy";
// Ground vectors no longer than this count as zero, which keeps Normalised from dividing by almost
// nothing.
constexpr float kTiny = 1e-5f;

engine::Vector3 Normalised(float x, float z) {
  const float len = std::sqrt(x * x + z * z);
  return len > kTiny ? engine::Vector3(x / len, 0.0f, z / len) : engine::Vector3();
}

}  // namespace

AIMoveBase::AIMoveBase(EntityBase* entity, const std::string& className) : RegisteredName(className) {
  m_MoveData.name = kMoveJoy;
  m_MoveData.action = "Run";
  name = ClassName();
  m_Entity = entity;
  // m_Entity is a raw pointer and can't tell when its object is destroyed, so the guards below ask
  // this reference before they use the pointer.
  if (entity != nullptr) mEntityRef = static_cast<engine::Object*>(entity);
  mLedger.Bind(entity);
}

AIMoveBase::~AIMoveBase() {
  // The handler captures this, so a subscription still open when the move is deleted would call
  // into a dead object.
  if (mDizzySubscribed && mEntityRef.get() != nullptr) m_Entity->OnDizzy.Remove(mDizzyToken);
}

std::shared_ptr<ConditionTime> AIMoveBase::GetConditionTime(int32_t time) {
  auto c = std::make_shared<ConditionTime>();
  c->time = static_cast<float>(time) / 1000.0f;
  return c;
}

std::shared_ptr<ConditionTime> AIMoveBase::GetConditionRandomTime(int32_t min, int32_t max) {
  auto c = std::make_shared<ConditionTime>();
  c->time = GameLogic::Random(static_cast<float>(min) / 1000.0f, static_cast<float>(max) / 1000.0f);
  return c;
}

void AIMoveBase::OnInit() {
  if (mEntityRef.get() == nullptr) {
    End();
    return;
  }
  // One subscription per run: OnEnd1 clears the flag, so a later run subscribes again.
  if (!mDizzySubscribed) {
    mDizzyToken = m_Entity->OnDizzy.Add([this](bool dizzy) { OnDizzy(dizzy); });
    mDizzySubscribed = true;
  }
  OnInitBase();
}

void AIMoveBase::OnDizzy(bool dizzy) {
  if (dizzy && !IsEnd()) End();
}

void AIMoveBase::OnEnd1() {
  const bool alive = mEntityRef.get() != nullptr;
  if (mDizzySubscribed && alive) m_Entity->OnDizzy.Remove(mDizzyToken);
  mDizzySubscribed = false;
  if (alive) {
    mLedger.TakeBack();
  } else {
    // With the entity gone, the ledger is unbound while it takes its entries back, so that it
    // doesn't work on the destroyed object.
    mLedger.Bind(nullptr);
    mLedger.TakeBack();
    mLedger.Bind(m_Entity);
  }
}

// --- Steering kit ---

void AIMoveBase::AIMoveStart() {
  if (mEntityRef.get() != nullptr) m_Entity->m_MoveCtrl.AIMoveStart(m_MoveData);
}

void AIMoveBase::AIMoving() {
  if (mEntityRef.get() != nullptr) m_Entity->m_MoveCtrl.AIMoving(m_MoveData);
}

void AIMoveBase::AIMoveEnd() {
  if (mEntityRef.get() != nullptr) m_Entity->m_MoveCtrl.AIMoveEnd(m_MoveData);
}

void AIMoveBase::Steer(float angle, float speed) {
  m_MoveData.angle = angle;
  m_MoveData.direction = engine::Vector3(MathQor::Sin(angle) * speed, 0.0f, MathQor::Cos(angle) * speed);
  if (mEntityRef.get() != nullptr) m_Entity->m_AttackCtrl.RotateHero(angle);
}

void AIMoveBase::SteerToward(engine::Vector3 dir, float speed) {
  const engine::Vector3 unit = Normalised(dir.x, dir.z);
  // The direction is normalised first, so the length of dir has no effect on the pace and its
  // height is dropped: dir (3, 5, 4) at speed 2 gives (1.2, 0, 1.6).
  m_MoveData.direction = unit * speed;
  m_MoveData.angle = Utils::getAngle(unit);
  if (mEntityRef.get() != nullptr) m_Entity->m_AttackCtrl.RotateHero(m_MoveData.angle);
}

engine::Vector3 AIMoveBase::VectorToward(engine::Vector3 target) const {
  const engine::Vector3 at = m_Entity != nullptr ? m_Entity->position() : engine::Vector3();
  const engine::Vector3 v = Normalised(target.x - at.x, target.z - at.z);
  // Comparing with exactly 0 works because Normalised returns a plain zero vector for lengths up
  // to kTiny.
  if (v.x != 0.0f || v.z != 0.0f) return v;
  return RandomVector();
}

engine::Vector3 AIMoveBase::RandomVector() {
  const float x = GameLogic::Random(-1.0f, 1.0f);
  const float z = GameLogic::Random(-1.0f, 1.0f);
  return Normalised(x, z);
}

engine::Vector3 AIMoveBase::RandomHeadingVector() {
  const float a = GameLogic::Random(0.0f, 360.0f);
  return engine::Vector3(MathQor::Sin(a), 0.0f, MathQor::Cos(a));
}

engine::Vector3 AIMoveBase::LeapPosition(engine::Vector3 start, engine::Vector3 end, float t, float d, float T, float G) {
  // b is the share of the flight done: 0 during the delay, and 1 at once when T is not positive.
  // The height term is a parabola over b: 0 at both ends, 0.75 G at b = 0.25 and G at b = 0.5. The
  // height of end is not used.
  const float b = T > 0.0f ? std::clamp((t - d) / T, 0.0f, 1.0f) : 1.0f;
  const float y = start.y + G * (1.0f - 4.0f * (b - 0.5f) * (b - 0.5f));
  return engine::Vector3(start.x + b * (end.x - start.x), y, start.z + b * (end.z - start.z));
}

bool AIMoveBase::PathFollower::Search(FindPath* finder, engine::Vector3 from, engine::Vector3 to) {
  Clear();
  // Stamped before the finder is checked, so a failed search also restarts the clock that Due
  // reads.
  mSearchTime = Updater::AliveTime();
  if (finder == nullptr) return false;
  MapCreator* map = MapCreator::Current();
  for (const Grid::NodeItem* node : finder->FindingPath(from, to)) {
    if (finder->grid.coordinates != nullptr) {
      mPoints.push_back(finder->grid.coordinates->GetWorldPosition(node->x, node->y));
    } else if (map != nullptr) {
      mPoints.push_back(map->GetWorldPosition(node->x, node->y));
    }
  }
  return !mPoints.empty();
}

bool AIMoveBase::PathFollower::Waypoint(engine::Vector3 at, float reach, engine::Vector3& out) {
  while (mNext < mPoints.size()) {
    const engine::Vector3 p = mPoints[mNext];
    const engine::Vector3 d = p - at;
    // One call can drop several close waypoints in a row; when none is left, out stays untouched
    // and the result is false.
    if (d.magnitude() < reach) {
      ++mNext;
      continue;
    }
    out = p;
    return true;
  }
  return false;
}
