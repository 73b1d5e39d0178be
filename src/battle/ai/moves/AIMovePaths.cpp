/*
 * Turns paths over the room grid into headings for the move actions. In the chases a search fills
 * findpath, next marks the node being walked to, SteerAt turns that node into a direction, and
 * AIMoving is then called to carry it out. TakeHero has to come before the first search or plan,
 * because both give up without a target. The moves derived from AIMoveGoalWalk only choose a goal
 * cell here, and one of them reacts to reached nodes. Distances, times and speed factors are read
 * from AIMoveSettings.
 */
#include "src/battle/ai/moves/AIMovePaths.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/ai/moves/AIMoveSettings.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/core/ConditionBase.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {

// Looked up at each use and possibly null, so callers test it before using the grid.
MapCreator* Map() { return MapCreator::Current(); }
const AIMoveSettings::Paths& P() { return AIMoveSettings::Get().paths; }
float Distance(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude(); }

}  // namespace

// --- The path chase ---

EntityBase* AIMovePathChase::Target() const { return dynamic_cast<EntityBase*>(target.get()); }

void AIMovePathChase::TakeHero() {
  EntityHero* hero = BattleLogic::Self();
  target = hero != nullptr ? static_cast<engine::Object*>(hero) : nullptr;
}

void AIMovePathChase::SteerAt(engine::Vector3 pos, float factor) {
  const engine::Vector3 d = pos - m_Entity->position();
  // Only x and z count. On top of the point there is no direction to take, so the heading becomes
  // zero instead of being derived from a vector of no length.
  if (std::sqrt(d.x * d.x + d.z * d.z) <= 1e-5f) {
    m_MoveData.direction = engine::Vector3();
    return;
  }
  SteerToward(d, factor);
}

bool AIMovePathChase::Search(float factor) {
  // The old path is dropped before the search, so a failed search leaves PathEmpty() true and the
  // next UpdateWaypoint heads straight for the hero. The heading itself stays as it was.
  findpath.clear();
  next = 0;
  EntityBase* t = Target();
  if (t == nullptr) return false;
  findpath = AIMoveSearchPath(m_Entity->position(), t->position());
  if (findpath.empty()) return false;
  nextpos = findpath.front();
  SteerAt(nextpos, factor);
  return true;
}

void AIMovePathChase::UpdateWaypoint(float reach, float factor) {
  if (PathEmpty()) {
    if (EntityBase* t = Target()) {
      nextpos = t->position();
      SteerAt(nextpos, factor);
    }
    return;
  }
  nextpos = findpath[next];
  SteerAt(nextpos, factor);
  if (Distance(m_Entity->position(), nextpos) < reach) {
    // On the last node next becomes the path's size: the heading stays on that node for this call,
    // and the next call goes straight at the hero.
    ++next;
    if (!PathEmpty()) {
      nextpos = findpath[next];
      SteerAt(nextpos, factor);
    }
  }
}

// --- AIMove1011 ---

AIMove1011::AIMove1011(EntityBase* entity, int32_t min, int32_t max) : AIMovePathChase(entity, "AIMove1011") {
  // Both arguments are in milliseconds, and a max of 0 stands for min: (2000, 0) runs for 2 s.
  // Without a positive min the time check in OnUpdate is skipped.
  bUpdateTime = min > 0;
  // Drawn once: every run of this object lasts the same time.
  if (bUpdateTime) updatetime = static_cast<float>(GameLogic::Random(min, max == 0 ? min : max)) / 1000.0f;
}

void AIMove1011::OnInitBase() {
  TakeHero();
  // Drawn at each start, unlike the run time, so the search beat can differ between runs.
  findDelay = GameLogic::Random(P().searchMin, P().searchMax);
  Search();
  findTime = starttime = Updater::AliveTime();
  UpdateWaypoint(P().chaseReach);
  AIMoveStart();
}

void AIMove1011::OnUpdate() {
  const float now = Updater::AliveTime();
  if (bUpdateTime && now - starttime >= updatetime) {
    End();
    return;
  }
  if (now - findTime > findDelay) {
    findTime = now;
    // The search starts from the present position and resets next to 0, so the route is replaced
    // rather than continued.
    Search();
  }
  // Runs in frames without a search too, since the direction to a fixed node changes as the entity
  // moves and reached nodes must be dropped.
  UpdateWaypoint(P().chaseReach);
  AIMoving();
}

// --- AIMove1018 ---

AIMove1018::AIMove1018(EntityBase* entity, int32_t min, int32_t max) : AIMovePathChase(entity, "AIMove1018") {
  if (min > 0) {
    this->min = min;
    this->max = max == 0 ? min : max;
  }
}

void AIMove1018::OnInitBase() {
  TakeHero();
  findDelay = P().searchBeat;
  Search();
  findTime = Updater::AliveTime();
  // The one waypoint update of this move. It gives a heading straight at the hero when the first
  // search found no path, and skips a first node that is already within reach.
  UpdateWaypoint(P().chaseReach);
  AIMoveStart();
  std::shared_ptr<ConditionTime> t = GetConditionRandomTime(min, max);
  // The lambda holds a share of the timer, which keeps it alive after this method returns. Each
  // start puts a new timer in place of the last one.
  ConditionUpdate = [t] { return t->IsEnd(); };
}

void AIMove1018::OnUpdate() {
  // Between searches the heading stays; an empty search keeps the previous one.
  if (Updater::AliveTime() - findTime > findDelay) {
    Search();
    findTime = Updater::AliveTime();
  }
  AIMoving();
}

// --- AIMove1014, AIMove1021 ---

AIMove1014::AIMove1014(EntityBase* entity, int32_t time, const char* className)
    : AIMovePathChase(entity, className), time(static_cast<float>(time) / 1000.0f) {}

void AIMove1014::OnInitBase() {
  const float burst = AIMoveSettings::Get().paths.burstRatio;
  TakeHero();
  Search(burst);
  startTime = Updater::AliveTime();
  // Both calls steer, so both need the burst factor; leaving it out here would put the speed back
  // to 1. If the first node is already within reach, the burst goes for the second.
  UpdateWaypoint(P().chaseReach, burst);
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayMonsterSkill(AIMoveSettings::Get().paths.burstSound, m_Entity->position());
  AIMoveStart();
}

void AIMove1014::OnUpdate() {
  // Nothing steers again during the run, so the burst keeps the heading set at the start, even
  // past its node.
  if (Updater::AliveTime() - startTime > time) {
    End();
    return;
  }
  AIMoving();
}

// --- AIMove1022 ---

void AIMove1022::OnInitBase() {
  // Counted down in OnUpdate, so it has to be refilled at each start.
  neardelaytime = P().nearDelay;
  addspeed = P().accel;
  maxspeed = P().accelMax;
  TakeHero();
  bNear = false;
  movetime = 0;
  m_MoveData._moveDirection = engine::Vector3();
  findDelay = GameLogic::Random(P().searchMin, P().searchMax);
  Search();
  findTime = Updater::AliveTime();
  Walk();
  AIMoveStart();
}

void AIMove1022::Walk() {
  if (PathEmpty()) {
    if (EntityBase* t = Target()) nextpos = t->position();
  } else {
    nextpos = findpath[next];
    // The reached node gives way to the next in the next frame.
    if (Distance(m_Entity->position(), nextpos) < P().nearReach) ++next;
  }
  const engine::Vector3 d = nextpos - m_Entity->position();
  if (std::sqrt(d.x * d.x + d.z * d.z) <= 1e-5f) {
    // Both vectors are zeroed, or the entity would keep the accelerated direction of the previous
    // frame.
    m_MoveData.direction = m_MoveData._moveDirection = engine::Vector3();
    return;
  }
  SteerToward(d);
  // At 0.3 per second with a limit of 2, the factor is 1.6 after 2 s of walking and stops growing
  // after about 3.3 s.
  const float factor = std::min(1.0f + addspeed * movetime, maxspeed);
  m_MoveData._moveDirection = m_MoveData.direction * factor;
}

void AIMove1022::OnUpdate() {
  // The stick has already been stopped when bNear was set, so this phase only waits and neither
  // steers nor moves.
  if (bNear) {
    neardelaytime -= Updater::delta();
    if (neardelaytime <= 0.0f) End();
    return;
  }
  if (EntityBase* t = Target()) {
    dir = t->position() - m_Entity->position();
    const float len = dir.magnitude();
    engine::RaycastHit hit;
    // The ray is exactly as long as the distance to the hero, so obstacles behind the hero do not
    // count. A length of 0 gives no direction to cast along and is taken as unblocked.
    const bool blocked =
        len > 0.0f && engine::Physics::Raycast(m_Entity->position(), dir, hit, len, LayerManager::Move_Ground);
    if (len < NearPos && !blocked) {
      AIMoveEnd();
      bNear = true;
      return;
    }
  }
  // Grows only in frames that walk. A new search does not reset it, so the speed gained survives a
  // change of path.
  movetime += Updater::delta();
  if (Updater::AliveTime() - findTime > findDelay) {
    findTime = Updater::AliveTime();
    Search();
  }
  Walk();
  AIMoving();
}

// --- AIMove1016 ---

void AIMove1016::OnInitBase() {
  TakeHero();
  findpath.clear();
  next = 0;
  MapCreator* map = Map();
  EntityBase* hero = Target();
  if (map != nullptr && hero != nullptr) {
    const auto& grid = map->GetFindPathRect();
    const int32_t width = grid.width(), height = grid.height();
    const GridCell h = map->GetRoomXY(hero->position());
    // Picks the half away from the hero on each axis. With a width of 11, a hero in column 3 gives
    // columns 6 to 10 and one in column 8 gives 0 to 4. The column at width / 2 belongs to neither
    // range, and the rows work the same way.
    const bool left = h.x <= width * 0.5f, top = h.y <= height * 0.5f;
    const int32_t x0 = left ? width / 2 + 1 : 0, x1 = left ? width - 1 : width / 2 - 1;
    const int32_t y0 = top ? height / 2 + 1 : 0, y1 = top ? height - 1 : height / 2 - 1;
    std::vector<GridCell> free;
    for (int32_t x = x0; x <= x1; ++x) {
      for (int32_t y = y0; y <= y1; ++y) {
        // A grid value of 0 marks a free cell.
        if (grid.Inside(x, y) && grid.at(x, y) == 0) free.push_back({x, y});
      }
    }
    // No free cell in that quarter: after the hero at once, as after the last node.
    if (!free.empty()) {
      // The list's size is the upper bound, so the draw must exclude it to stay a valid index.
      const GridCell goal = free[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(free.size())))];
      findpath = AIMoveSearchPath(m_Entity->position(), map->GetWorldPosition(goal));
      if (!findpath.empty()) {
        nextpos = findpath.front();
        SteerAt(nextpos);
      }
    }
  }
  // Covers a missing map, a full quarter and an unreachable goal alike by heading for the hero.
  // Without a hero it changes nothing.
  if (findpath.empty()) UpdateWaypoint(P().chaseReach);
  AIMoveStart();
}

void AIMove1016::OnUpdate() {
  // There is no further search: once the nodes are used up, this steers straight at the hero in
  // each frame.
  UpdateWaypoint(P().chaseReach);
  AIMoving();
}

// --- The walks to a cell ---

AIMove1023::AIMove1023(EntityBase* entity, int32_t range) : AIMoveGoalWalk(entity, "AIMove1023", range) {
  AlongPath(P().cellReach, NoHero::End);
}

engine::Vector3 AIMove1023::PickGoal() {
  MapCreator* map = Map();
  // Without a map the goal is the entity's own place.
  if (map == nullptr) return Here();
  float x = 0, z = 0;
  map->GetQueries().RandomItem(m_Entity->position(), range, x, z);
  return {x, 0.0f, z};
}

AIMove1025::AIMove1025(EntityBase* entity, int32_t range) : AIMoveGoalWalk(entity, "AIMove1025", range) {
  AlongPath(P().cellReach, NoHero::Ignore);
}

engine::Vector3 AIMove1025::PickGoal() {
  MapCreator* map = Map();
  if (map == nullptr) return Here();
  float x = 0, z = 0;
  map->GetQueries().RandomItemSide(m_Entity->position(), range, x, z);
  return {x, 0.0f, z};
}

void AIMove1025::OnNodeReached(engine::Vector3 node) {
  const AIMoveSettings::Paths& p = AIMoveSettings::Get().paths;
  // Placed at the node rather than at the entity, which may still be a little short of it, and
  // raised by trailHeight.
  BulletBase* b = ai::FireOne(m_Entity, p.trailBullet, node + engine::Vector3(0, p.trailHeight, 0), 0.0f);
  if (b == nullptr) return;
  // Gives the bullet a fixed world rotation, whatever direction the walk had.
  b->transform()->SetRotation(engine::Quaternion::identity());
  b->SetTarget(BattleLogic::Self(), 1);
}

AIMove1039::AIMove1039(EntityBase* entity, int32_t range) : AIMoveGoalWalk(entity, "AIMove1039", range) {
  AlongPath(P().cellReach, NoHero::Idle);
}

engine::Vector3 AIMove1039::PickGoal() {
  MapCreator* map = Map();
  if (map == nullptr) return Here();
  float x = 0, z = 0;
  map->GetQueries().RandomItemSide(m_Entity->position(), range, x, z);
  return {x, 0.0f, z};
}

// --- AIMove1044 ---

void AIMove1044::Plan() {
  findpath.clear();
  next = 0;
  MapCreator* map = Map();
  // Leaves the path empty, so Roam tries again in the next frame as long as there is a hero.
  if (Target() == nullptr || map == nullptr) return;
  findpath = AIMoveSearchPath(m_Entity->position(), map->GetQueries().RandomPosition());
  if (findpath.empty()) return;
  nextpos = findpath.front();
  SteerAt(nextpos, mMoveAdd);
}

void AIMove1044::Roam() {
  if (Target() == nullptr) return;
  // A used-up path (or none) plans anew: the roam never ends by itself.
  if (PathEmpty()) {
    // Plan has already steered toward the first node. If it found no path, the old heading stays
    // until the next try.
    Plan();
    return;
  }
  nextpos = findpath[next];
  SteerAt(nextpos, mMoveAdd);
  if (Distance(m_Entity->position(), nextpos) < P().chaseReach) {
    ++next;
    if (!PathEmpty()) {
      nextpos = findpath[next];
      SteerAt(nextpos, mMoveAdd);
    }
  }
}

void AIMove1044::OnInitBase() {
  TakeHero();
  bSameLine = false;
  // An earlier run may have left the sprint factor here, and Plan and Roam steer with it.
  mMoveAdd = 1.0f;
  Plan();
  // Drops a first node that is already within reach, or plans once more if the first plan found
  // nothing.
  Roam();
  AIMoveStart();
}

void AIMove1044::OnUpdate() {
  MapCreator* map = Map();
  EntityBase* hero = Target();
  if (!bSameLine) {
    // Without a hero the frame passes with no new steering and no AIMoving.
    if (hero == nullptr) return;
    // Compares cells, not exact positions, and fills mMoveDir with the step toward the hero. The
    // bFlyStone flag goes along because it changes what counts as in the way.
    if (map != nullptr && map->GetQueries().ExcuteRelativeDirection(map->GetRoomXY(m_Entity->position()),
                                                                     map->GetRoomXY(hero->position()), mMoveDir,
                                                                     m_Entity->bFlyStone)) {
      bSameLine = true;
      starttime = Updater::AliveTime();
      if (m_Entity->m_AniCtrl != nullptr) m_Entity->m_AniCtrl->SendEvent("Continuous");
      mMoveAdd = P().sprintRatio;
      // The sprint's only steering: the heading follows the grid line and does not track a hero
      // who steps aside.
      Steer(Utils::getAngle(static_cast<float>(mMoveDir.x), static_cast<float>(mMoveDir.y)), P().sprintRatio);
      return;
    }
    Roam();
    AIMoving();
    return;
  }
  // The check of the cell ahead needs the map, so the sprint also ends without one.
  if (Updater::AliveTime() - starttime >= P().sprintTime || map == nullptr) {
    End();
    return;
  }
  AIMoving();
  // Rows grow toward -z: a north step is one row less.
  const GridCell at = map->GetRoomXY(m_Entity->position());
  // With mMoveDir (0, 1) and the entity in row 4, the cell tested is row 3 of the same column.
  const int32_t x = at.x + mMoveDir.x, y = at.y - mMoveDir.y;
  // An entity that flies over stones only needs the cell to be valid, while others need it empty.
  const bool ahead = m_Entity->bFlyStone ? map->GetQueries().IsValid(x, y) : map->GetQueries().IsEmpty(x, y);
  if (!ahead) End();
}

void AIMove1044::OnEnd() {
  AIMoveEnd();
  // Sent on every end, also when the roam stopped before any sprint had sent "Continuous".
  if (m_Entity->m_AniCtrl != nullptr) m_Entity->m_AniCtrl->SendEvent("Idle", true);
}
