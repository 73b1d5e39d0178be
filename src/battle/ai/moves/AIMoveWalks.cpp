/*
 * Turns a target, a chosen goal or a random heading into steering for an entity, frame by frame.
 * The walks mostly follow one pattern: OnInitBase picks the heading and calls AIMoveStart,
 * OnUpdate steers again and calls AIMoving, and End finishes the move when a distance, a clock or
 * a lost target says so. Path walks get their waypoints from SearchPath, which reaches the finder
 * through the shared AIMovePathLinks. Actions can be started again, so the start methods reset the
 * state that belongs to one run.
 */
#include "src/battle/ai/moves/AIMoveWalks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/room/FindPath.h"
#include "src/battle/ai/moves/AIMoveSettings.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/ConditionBase.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {

// Below this ground distance a vector has no usable heading, so the walks that test against it
// stand still and do not steer.
constexpr float kTiny = 1e-5f;

MapCreator* Map() { return MapCreator::Current(); }

// The battle's own finder (the registry's), kept over the running room's path grid: rebuilt whenever
// the battle, the room builder or its room changes. Without a battle a finder of this file stands in.
FindPath* RoomFinder() {
  // Records what the finder was last initialised from. Only identity, room and size are compared,
  // not the cells, so a change to cells alone does not cause a rebuild.
  struct Kept {
    FindPath fallback;
    const FindPath* finder = nullptr;
    const MapCreator* map = nullptr;
    int32_t roomid = -1, w = -1, h = -1;
    std::string mapid;
  };
  static Kept kept;
  MapCreator* map = Map();
  if (map == nullptr) return nullptr;
  ReleaseManager* release = GameLogic::Release();
  FindPath* finder = release != nullptr ? release->Path() : &kept.fallback;
  const auto& grid = map->GetFindPathRect();
  // On the first call kept.finder is still null, which forces Init. The finder's own size is
  // checked besides the remembered one, because other code can initialise the same finder with
  // another grid.
  if (kept.finder != finder || kept.map != map || kept.roomid != map->roomid || kept.mapid != map->MapID ||
      kept.w != grid.width() || kept.h != grid.height() || finder->width() != grid.width() ||
      finder->height() != grid.height()) {
    finder->Init(grid);
    kept.finder = finder;
    kept.map = map;
    kept.roomid = map->roomid;
    kept.mapid = map->MapID;
    kept.w = grid.width();
    kept.h = grid.height();
  }
  return finder;
}

// The world positions of the path's nodes, first step first.
std::vector<engine::Vector3> SearchPath(engine::Vector3 from, engine::Vector3 to) {
  std::vector<engine::Vector3> out;
  // Asking the link and not RoomFinder directly is what lets a replaced finder serve every search
  // made here. An empty link gives an empty path.
  FindPath* finder = AIMovePathLinks::Get().Path ? AIMovePathLinks::Get().Path() : nullptr;
  MapCreator* map = Map();
  if (finder == nullptr || map == nullptr) return out;
  for (const Grid::NodeItem* node : finder->FindingPath(from, to)) out.push_back(map->GetWorldPosition(node->x, node->y));
  return out;
}

float Distance(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude(); }

}  // namespace

AIMovePathLinks& AIMovePathLinks::Get() {
  static AIMovePathLinks links{RoomFinder};
  return links;
}

void AIMovePathLinks::Reset() { Get().Path = RoomFinder; }

std::vector<engine::Vector3> AIMoveSearchPath(engine::Vector3 from, engine::Vector3 to) { return SearchPath(from, to); }

// Inside the initialisers min and max mean the parameters, not the members. With min 800 and max
// -1 both members become 800, a fixed leg of 0.8 s.
AIMove1002::AIMove1002(EntityBase* entity, int32_t min, int32_t max, const char* className)
    : AIMoveBase(entity, className), min(min), max(max == -1 ? min : max) {}

void AIMove1002::OnInitBase() {
  Move_NextDurationTimeMin = static_cast<float>(min) / 1000.0f;
  Move_NextDurationTimeMax = static_cast<float>(max) / 1000.0f;
  RandomNextMove();
}

void AIMove1002::RandomNextMoveOnce() {
  Move_NextTime = Updater::AliveTime();
  Move_NextDurationTime = GameLogic::Random(Move_NextDurationTimeMin, Move_NextDurationTimeMax);
  const engine::Vector3 v = RandomVector();
  Move_NextX = v.x;
  Move_NextY = v.z;
}

void AIMove1002::OnUpdate() {
  // The attack check comes before the clock, so a leg that runs out during an attack ends in the
  // first update after it. A 1 s leg begun at 10.0 with an attack from 10.8 to 11.5 ends just
  // after 11.5.
  if (m_Entity->m_AttackCtrl.GetAttacking()) return;
  if (Updater::AliveTime() >= Move_NextTime + Move_NextDurationTime) {
    End();
    return;
  }
  if (m_Entity->m_MoveCtrl.GetMoving()) {
    AIMoving();
    return;
  }
  // Reached in the first update, since OnInitBase only chooses the leg, and again after an attack
  // has stopped the entity. The stored heading is reused, so the leg goes on in the same
  // direction.
  SteerToward({Move_NextX, 0.0f, Move_NextY});
  AIMoveStart();
}

AIMove1006::AIMove1006(EntityBase* entity, int32_t min, int32_t max, const char* className)
    : AIMoveBase(entity, className), min(min), max(max) {}

bool AIMove1006::Toward() {
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr) return false;
  const engine::Vector3 v = VectorToward(target->position());
  Move_NextX = v.x;
  Move_NextY = v.z;
  SteerToward(v);
  return true;
}

void AIMove1006::OnInitBase() {
  // Comes before Toward so that an override can choose the target that Toward then reads.
  SetHatred();
  if (!Toward()) {
    End();
    return;
  }
  AIMoveStart();
  // The lambda holds its own share of the timer, which keeps it alive after this method returns.
  // OnUpdate has no clock; the duration is enforced through this condition alone, with a new timer
  // at each start.
  std::shared_ptr<ConditionTime> time = GetConditionRandomTime(min, max);
  ConditionUpdate = [time] { return time->IsEnd(); };
}

void AIMove1006::OnUpdate() {
  if (!Toward()) {
    End();
    return;
  }
  AIMoving();
}

AIMove1010::AIMove1010(EntityBase* entity, EntityBase* parent, float fardis)
    : AIMoveBase(entity, "AIMove1010"), fardis(fardis), parent(static_cast<engine::Object*>(parent)) {}

EntityBase* AIMove1010::Parent() const { return dynamic_cast<EntityBase*>(parent.get()); }

void AIMove1010::SteerToParent() {
  EntityBase* p = Parent();
  if (p == nullptr) return;  // the last command stays in force
  const engine::Vector3 v = VectorToward(p->position());
  Move_NextX = v.x;
  Move_NextY = v.z;
  SteerToward(v, speed);
}

void AIMove1010::OnInitBase() {
  EntityBase* p = Parent();
  const float own = m_Entity->m_EntityData != nullptr ? m_Entity->m_EntityData->GetSpeed() : 0.0f;
  // No one to follow, or no speed to divide by: nothing to do.
  if (p == nullptr || p->m_EntityData == nullptr || own <= 0.0f) {
    End();
    return;
  }
  // Only a standing parent can stop the start; a moving one is followed from any distance. With
  // fardis 3 and followSlack 2 a standing parent at 4.5 units ends the move, and one at 5.2 is
  // followed until it is nearer than 1.5. The gap between both limits keeps the follower from
  // setting off again at once.
  if (!p->m_MoveCtrl.GetMoving() && (p->position() - m_Entity->position()).magnitude() < fardis + AIMoveSettings::Get().walks.followSlack) {
    End();
    return;
  }
  // Dividing by the own speed turns the parent's speed into a factor. Parent 6, own 4 and
  // followRatio 1.5 give 2.25, thus 9 units per second. It is worked out once per start, so later
  // speed changes wait for the next one.
  speed = p->m_EntityData->GetSpeed() / own * AIMoveSettings::Get().walks.followRatio;
  SteerToParent();
  AIMoveStart();
}

void AIMove1010::OnUpdate() {
  SteerToParent();
  AIMoving();
  EntityBase* p = Parent();
  if (p != nullptr && (p->position() - m_Entity->position()).magnitude() < fardis * 0.5f) End();
}

void AIMove1010::OnEnd() {
  AIMoveEnd();
  if (m_Entity->m_AniCtrl != nullptr) m_Entity->m_AniCtrl->SendEvent("Idle", true);
}

void AIMove1001::OnInitBase() {
  startx = m_Entity->transform()->localPosition().x;
  EntityHero* hero = BattleLogic::Self();
  if (hero == nullptr) {
    // A zero unit makes every direction set in OnUpdate zero as well, so without a hero the entity
    // is given no heading.
    unit = engine::Vector3();
    return;
  }
  unit = VectorToward(hero->position());
  SteerToward(unit);
  AIMoveStart();
}

void AIMove1001::OnUpdate() {
  AIMoving();
  const float x = m_Entity->transform()->localPosition().x;
  // At or below the end line (also a start there) the factor is 0.
  const float span = startx - endx;
  // With startx 3 and endx -1, an entity at x 1 gets (1 + 1) / 4 = 0.5. The max keeps the factor
  // from turning negative, which would reverse the heading.
  const float ratio = span > 0.0f ? (std::max(x, endx) - endx) / span : 0.0f;
  m_MoveData.direction = unit * ratio;
}

AIMove1003::AIMove1003(EntityCallBase* entity) : AIMoveBase(entity, "AIMove1003") {
  if (entity != nullptr && entity->GetParent() != nullptr) parentEntity = static_cast<engine::Object*>(entity->GetParent());
  // Once the part body has a target, its behaviour takes over.
  ConditionUpdate = [this] { return m_Entity != nullptr && m_Entity->m_HatredTarget() != nullptr; };
}

void AIMove1003::SteerToSlot() {
  const engine::Vector3 d = endpos - m_Entity->position();
  // Height is left out, so a slot straight above or below counts as reached.
  if (std::sqrt(d.x * d.x + d.z * d.z) <= kTiny) {
    m_MoveData.direction = engine::Vector3();  // at the slot: stand
    return;
  }
  SteerToward(d);
}

void AIMove1003::OnInitBase() {
  SteerToSlot();
  AIMoveStart();
}

void AIMove1003::OnUpdate() {
  // The slot moves with its owner, so it is asked for each frame. When the owner is gone endpos
  // keeps its last value, and the entity walks there and stands.
  if (auto* owner = dynamic_cast<EntityBase*>(parentEntity.get())) endpos = owner->GetRotateFollowPosition(m_Entity);
  SteerToSlot();
  AIMoving();
}

AIMoveGoalWalk::AIMoveGoalWalk(EntityBase* entity, const char* className, int32_t range)
    : AIMoveBase(entity, className), range(range) {}

// Must be called before the move starts, because OnInitBase reads these fields to choose between
// path and straight line.
void AIMoveGoalWalk::AlongPath(float r, NoHero rule) {
  alongPath = true;
  reach = r;
  noHero = rule;
}

engine::Vector3 AIMoveGoalWalk::Here() const {
  const engine::Vector3 p = m_Entity->position();
  return {p.x, 0.0f, p.z};
}

void AIMoveGoalWalk::OnInitBase() {
  endpos = PickGoal();
  endpos.y = 0.0f;
  if (!alongPath) {
    SteerToward(endpos - m_Entity->position());
    AIMoveStart();
    return;
  }
  findpath.clear();
  next = 0;
  EntityHero* hero = BattleLogic::Self();
  if (hero != nullptr) findpath = SearchPath(m_Entity->position(), endpos);
  if (hero == nullptr && noHero == NoHero::End) {
    End();
    return;
  }
  if (hero == nullptr && noHero == NoHero::Idle) return;
  // An empty path makes PathStep end the move itself, so AIMoveStart must not follow.
  if (!PathStep()) return;
  AIMoveStart();
}

// Passes at most one node per call. With three nodes, reaching the last raises next to 3 and still
// returns true; the following call finds 3 >= 3 and ends the move.
bool AIMoveGoalWalk::PathStep() {
  if (next >= findpath.size()) {
    End();
    return false;
  }
  SteerToward(findpath[next] - m_Entity->position());
  if (Distance(m_Entity->position(), findpath[next]) < reach) {
    OnNodeReached(findpath[next]);
    ++next;
    // Steers again in the same frame, so the entity does not spend it heading for the node it has
    // just reached.
    if (next < findpath.size()) SteerToward(findpath[next] - m_Entity->position());
  }
  return true;
}

void AIMoveGoalWalk::OnUpdate() {
  if (!alongPath) {
    if (Distance(m_Entity->position(), endpos) > reach) {
      SteerToward(endpos - m_Entity->position());
      AIMoving();
    } else {
      End();
    }
    return;
  }
  // For Idle the frame is skipped but findpath and next are kept, so a walk under way resumes at
  // the same node when the hero is back.
  if (noHero != NoHero::Ignore && BattleLogic::Self() == nullptr) {
    if (noHero == NoHero::End) End();
    return;
  }
  if (PathStep()) AIMoving();
}

AIMove1029::AIMove1029(EntityBase* entity, int32_t range)
    : AIMoveGoalWalk(entity, "AIMove1029", range), timeOut(AIMoveSettings::Get().walks.squareTimeOut), time(Updater::AliveTime()) {}

// This walk does not call AlongPath, so it goes straight at the goal with the default reach of
// 0.2. The query returns its cell through x and z.
engine::Vector3 AIMove1029::PickGoal() {
  MapCreator* map = Map();
  if (map == nullptr) return Here();
  float x = 0, z = 0;
  map->GetQueries().RandomItem(m_Entity->position(), range, x, z);
  return {x, 0.0f, z};
}

// An action created at 10.0 and started at 11.5 with a timeOut of 2 ends just after 12.0. IsEnd is
// asked first so that a walk ended by the base update is not ended twice.
void AIMove1029::OnUpdate() {
  AIMoveGoalWalk::OnUpdate();
  // The time-out counts from the creation of the action, not from this run.
  if (!IsEnd() && Updater::AliveTime() - time > timeOut) End();
}

engine::Vector3 AIMove1030::PickGoal() {
  MapCreator* map = Map();
  if (map == nullptr) return Here();
  float x = 0, z = 0;
  map->GetQueries().RandomItemSide(m_Entity->position(), range, x, z);
  return {x, 0.0f, z};
}

engine::Vector3 AIMove1052::PickGoal() {
  MapCreator* map = Map();
  if (map == nullptr) return Here();
  float x = 0, z = 0;
  map->GetQueries().RandomFly(m_Entity->position(), range, x, z);
  return {x, 0.0f, z};
}

AIMove1034::AIMove1034(EntityBase* entity) : AIMoveBase(entity, "AIMove1034") {
  if (EntityHero* hero = BattleLogic::Self()) target = static_cast<engine::Object*>(hero);
}

void AIMove1034::OnInitBase() {
  movedis = 0;
  MapCreator* map = Map();
  if (map == nullptr) {
    endpos = m_Entity->position();
    alldis = 0;
    AIMoveStart();
    return;
  }
  GridQueries& q = map->GetQueries();
  const GridCell at = map->GetRoomXY(m_Entity->position());
  GridCell c = q.RandomItemSide(m_Entity->position());
  auto* hero = dynamic_cast<EntityBase*>(target.get());
  if (hero != nullptr && GameLogic::Random(0, 100) < move2player) {
    const engine::Vector3 d = hero->position() - m_Entity->position();
    const float h = Utils::getAngle(d.x, d.z);
    // The neighbour of each 45-degree sector, north first; a sector takes both of its bounds.
    struct Sector {
      float from, to;
      int32_t dx, dy;
    } const sectors[] = {{-1, -1, 0, -1},     {22.5f, 67.5f, 1, -1},   {67.5f, 112.5f, 1, 0},  {112.5f, 157.5f, 1, 1},
                         {157.5f, 202.5f, 0, 1}, {202.5f, 247.5f, -1, 1}, {247.5f, 292.5f, -1, 0}, {292.5f, 337.5f, -1, -1}};
    bool found = false;
    for (const Sector& s : sectors) {
      // The first entry wraps around north, so 350 and 10 degrees both match it. Shared bounds
      // give a second chance: 67.5 matches (1, -1) first, and if that cell is not empty the loop
      // goes on and tries (1, 0).
      const bool in = s.from < 0 ? (h >= 337.5f || h <= 22.5f) : (h >= s.from && h <= s.to);
      if (in && q.IsEmpty(at.x + s.dx, at.y + s.dy)) {
        c = {at.x + s.dx, at.y + s.dy};
        found = true;
        break;
      }
    }
    if (!found) c = q.RandomItemSide(m_Entity->position());
  }
  offsetx = c.x - at.x;
  offsety = c.y - at.y;
  // Extends the step by up to two cells while they are empty. From (4, 6) with c at (5, 5) it
  // tries (6, 4), then (7, 3). A zero offset would only test the same cell again, so it is
  // excluded.
  for (int32_t i = 0; i < 2 && (offsetx != 0 || offsety != 0) && q.IsEmpty(c.x + offsetx, c.y + offsety); ++i) {
    c = {c.x + offsetx, c.y + offsety};
  }
  endpos = map->GetWorldPosition(c);
  const engine::Vector3 d = endpos - m_Entity->position();
  if (std::sqrt(d.x * d.x + d.z * d.z) > kTiny) {
    SteerToward(d);
  } else {
    m_MoveData.direction = engine::Vector3();
  }
  alldis = Distance(m_Entity->position(), endpos);
  AIMoveStart();
}

void AIMove1034::OnUpdate() {
  const float speed = m_Entity->m_EntityData != nullptr ? m_Entity->m_EntityData->GetSpeed() : 0.0f;
  // Adds up the distance the speed should have covered, not the real movement, so an entity held
  // up by an obstacle still finishes. At speed 4 an alldis of 3 is used up after 0.75 s.
  movedis = std::min(movedis + speed * Updater::delta(), alldis);
  AIMoving();
  if (movedis >= alldis) End();
}

AIMove1031::AIMove1031(EntityBase* entity, float flytime, const char* className)
    : AIMoveBase(entity, className), flytime(flytime) {}

EntityBase* AIMove1031::StartTarget() { return BattleLogic::Self(); }

EntityBase* AIMove1031::Target() const { return dynamic_cast<EntityBase*>(target.get()); }

bool AIMove1031::SteerSwing() {
  EntityBase* t = Target();
  if (t == nullptr) return false;
  const engine::Vector3 d = t->position() - m_Entity->position();
  const float base = Utils::getAngle(d.x, d.z);
  // With peradd 1 and maxadd 50 the step from 49 to 50 flips state to 1, and the next call gives
  // 49. The offset is added to a fresh angle to the target each time, so the swing stays centred
  // on a moving target.
  offsetangle += state == 0 ? peradd : -peradd;
  if (std::fabs(offsetangle) >= maxadd) state = 1 - state;
  Steer(base + offsetangle);
  return true;
}

bool AIMove1031::FlightOver() const { return flytime > 0.0f && Updater::AliveTime() - startflytime > flytime; }

void AIMove1031::OnInitBase() {
  state = GameLogic::Random(0, 2);
  startflytime = Updater::AliveTime();
  // The virtual call lets a derived walk choose whom to pursue. The choice is made once per start;
  // updates use the stored reference.
  EntityBase* t = StartTarget();
  target = t != nullptr ? static_cast<engine::Object*>(t) : nullptr;
  SteerSwing();
  AIMoveStart();
}

void AIMove1031::OnUpdate() {
  SteerSwing();
  AIMoving();
  if (FlightOver()) End();
}

EntityBase* AIMove1058::StartTarget() { return m_Entity->m_HatredTarget(); }

// Unlike the base walk, which keeps moving on its last heading without a target, this one ends.
// The early return also guarantees that t is not null in the distance test below.
void AIMove1058::OnUpdate() {
  EntityBase* t = Target();
  if (t == nullptr) {
    End();
    return;
  }
  SteerSwing();
  AIMoving();
  if (Distance(t->position(), m_Entity->position()) < NearPos || FlightOver()) End();
}
