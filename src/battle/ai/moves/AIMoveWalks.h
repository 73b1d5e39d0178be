// The steered walks the behaviour classes build into their trees: the random wander (AIMove1002), the
// timed chase of the hatred target (AIMove1006, AIMove1017), the part body's orbit slot (AIMove1003),
// the follower (AIMove1010), the hanging approach (AIMove1001), the empty move (AIMove1020), the walks
// to a cell chosen at the start (AIMove1029, AIMove1030, AIMove1052, AIMove1034) and the weaving
// pursuits (AIMove1031, AIMove1058). Declared here because the behaviours construct them with their
// arguments and later walks derive from them. Also the walk-to-a-goal helper the path moves share.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "src/battle/ai/moves/AIMoveBase.h"

class EntityCallBase;

// The grid path finder the walks and chases search on. The default is the battle's own finder, kept over
// the running room's path grid (rebuilt whenever the room builder or its room changes); a test points it
// at its own.
struct AIMovePathLinks {
  std::function<FindPath*()> Path;
  static AIMovePathLinks& Get();
  // Back to the default finder.
  static void Reset();
};

// The world positions of the grid path from one position to another, first step first; empty without a
// room, when the goal cannot be reached or lies in the start's own cell.
std::vector<engine::Vector3> AIMoveSearchPath(engine::Vector3 from, engine::Vector3 to);

// One straight leg in a random heading for min..max ms (max -1: min), at the entity's own speed. The
// leg's clock runs on while the entity attacks; a walk stopped by an attack resumes its heading.
class AIMove1002 : public AIMoveBase {
 public:
  AIMove1002(EntityBase* entity, int32_t min, int32_t max, const char* className = "AIMove1002");

  float Move_NextTime = 0, Move_NextDurationTime = 0;  // seconds
  float Move_NextX = 0, Move_NextY = 0;                 // the leg's unit ground vector (x, z)
  float Move_NextDurationTimeMin = 0, Move_NextDurationTimeMax = 0;
  int32_t min = 0, max = 0;  // ms

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
  // Chooses the leg; later walks choose it their own way.
  virtual void RandomNextMove() { RandomNextMoveOnce(); }
  void RandomNextMoveOnce();
};

// Runs at the hatred target for a random min..max ms drawn at each start; ends when there is none.
class AIMove1006 : public AIMoveBase {
 public:
  AIMove1006(EntityBase* entity, int32_t min, int32_t max, const char* className = "AIMove1006");

  float Move_NextX = 0, Move_NextY = 0;
  int32_t min = 0, max = 0;  // ms

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
  virtual void SetHatred() {}

 private:
  bool Toward();
};

class AIMove1017 : public AIMove1006 {
 public:
  AIMove1017(EntityBase* entity, int32_t min, int32_t max) : AIMove1006(entity, min, max, "AIMove1017") {}

 protected:
  void SetHatred() override {}
};

// A pet or wisp catching up with the entity it follows at 1.5 times that entity's speed, until it is
// within half the follow distance; it does not set off when its standing parent is nearer than
// fardis + 2. Without a parent or with a speed of 0 of its own it does not set off at all.
class AIMove1010 : public AIMoveBase {
 public:
  AIMove1010(EntityBase* entity, EntityBase* parent, float fardis);

  float Move_NextX = 0, Move_NextY = 0;
  float speed = 0;   // speed factor
  float fardis = 0;  // units

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  EntityBase* Parent() const;
  void SteerToParent();
  engine::Ref<engine::Object> parent;  // an EntityBase
};

// A hanging monster's approach toward the hero: the heading taken at the start, the speed factor
// falling with the entity's local x from 1 at its start to 0 at x -1 and below. Never ends by itself.
class AIMove1001 : public AIMoveBase {
 public:
  explicit AIMove1001(EntityBase* entity) : AIMoveBase(entity, "AIMove1001") {}

  float startx = 0;
  float endx = -1;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }

 private:
  engine::Vector3 unit;
};

// No behaviour of its own: runs until its AI ends it.
class AIMove1020 : public AIMoveBase {
 public:
  explicit AIMove1020(EntityBase* entity) : AIMoveBase(entity, "AIMove1020") {}

 protected:
  void OnInitBase() override {}
};

// A part body walking to its slot in its owner's ring of orbiting followers; ends in the first frame in
// which it has a hatred target.
class AIMove1003 : public AIMoveBase {
 public:
  explicit AIMove1003(EntityCallBase* entity);

  engine::Vector3 endpos;  // the slot, zero until first updated

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }

 private:
  void SteerToSlot();
  engine::Ref<engine::Object> parentEntity;  // an EntityBase: the owner at construction
};

// A walk to one goal chosen at each start: straight at it, ending within the reach radius (3D), or
// along the room grid's path to it, ending in the frame after the last node was reached (at once when
// there is no path). Speed factor 1. Each walk says how it picks its goal.
class AIMoveGoalWalk : public AIMoveBase {
 public:
  engine::Vector3 endpos;  // the goal, height 0
  int32_t range = 0;       // cells

 protected:
  // What a path walk does when the hero is missing: ends, stands idle (never ending by itself) or
  // walks on regardless.
  enum class NoHero { End, Idle, Ignore };

  AIMoveGoalWalk(EntityBase* entity, const char* className, int32_t range);
  // Walks the path to the goal instead of the straight line, with this reach radius and hero rule.
  void AlongPath(float reach, NoHero noHero);
  virtual engine::Vector3 PickGoal() = 0;
  // A path node reached, before it is dropped.
  virtual void OnNodeReached(engine::Vector3) {}
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }

  // The entity's own position at height 0 when there is no room builder.
  engine::Vector3 Here() const;

 private:
  // One waypoint step of the path walk; false when it ended the move.
  bool PathStep();
  bool alongPath = false;
  float reach = 0.2f;  // units
  NoHero noHero = NoHero::Ignore;
  std::vector<engine::Vector3> findpath;
  size_t next = 0;
};

// To a random free cell in the square of half-size range around the entity (growing when full); also
// ends 2 s after the action was created.
class AIMove1029 : public AIMoveGoalWalk {
 public:
  AIMove1029(EntityBase* entity, int32_t range);

  float timeOut = 0;  // s
  float time = 0;        // AliveTime at creation

 protected:
  engine::Vector3 PickGoal() override;
  void OnUpdate() override;
};

// To a random free cell on the ring at distance range.
class AIMove1030 : public AIMoveGoalWalk {
 public:
  AIMove1030(EntityBase* entity, int32_t range) : AIMoveGoalWalk(entity, "AIMove1030", range) {}

 protected:
  engine::Vector3 PickGoal() override;
};

// A flyer's walk: to a random cell flying entities may enter, near the entity.
class AIMove1052 : public AIMoveGoalWalk {
 public:
  AIMove1052(EntityBase* entity, int32_t range) : AIMoveGoalWalk(entity, "AIMove1052", range) {}

 protected:
  engine::Vector3 PickGoal() override;
};

// One to three cells, straight or diagonal, toward the hero half of the time; ends once the distance
// has been walked at the entity's speed, whether it arrived or not.
class AIMove1034 : public AIMoveBase {
 public:
  explicit AIMove1034(EntityBase* entity);

  int32_t offsetx = 0, offsety = 0;  // the grid step
  int32_t move2player = 50;          // percent
  engine::Vector3 endpos;
  float movedis = 0, alldis = 0;  // units

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }

 private:
  engine::Ref<engine::Object> target;  // an EntityBase: the hero at construction
};

// A pursuit of the hero along a heading that swings +-maxadd degrees by peradd degrees a frame; the
// swing carries over from run to run. Ends after flytime s (0 or less: never).
class AIMove1031 : public AIMoveBase {
 public:
  AIMove1031(EntityBase* entity, float flytime, const char* className = "AIMove1031");

  float peradd = 1;   // degrees per frame
  float maxadd = 50;  // degrees
  float offsetangle = 0;
  int32_t state = 0;  // 0 swings up, 1 down
  float flytime = 0, startflytime = 0;  // s

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
  virtual EntityBase* StartTarget();
  // Steers at the target with the swing; false (and nothing steered) without one.
  bool SteerSwing();
  bool FlightOver() const;
  EntityBase* Target() const;

 private:
  engine::Ref<engine::Object> target;  // an EntityBase
};

// The wisp's weave at its hatred target: ends when the target is gone, within NearPos of it, or after
// flytime.
class AIMove1058 : public AIMove1031 {
 public:
  AIMove1058(EntityBase* entity, float flytime) : AIMove1031(entity, flytime, "AIMove1058") {}

  float NearPos = 2;  // units

 protected:
  void OnUpdate() override;
  EntityBase* StartTarget() override;
};
