// The moves that follow paths of the room grid: the chases of the hero that search again on a beat
// (AIMove1011, AIMove1018, the accelerating AIMove1022), the bursts toward the next cell of the path to
// the hero (AIMove1014, AIMove1021), the walk to the quarter opposite the hero (AIMove1016), the walks to
// a chosen cell (AIMove1023, AIMove1025 leaving bullets, AIMove1039) and the roam that breaks into a
// sprint once lined up with the hero (AIMove1044). The behaviours construct them with their arguments.
#pragma once
#include <cstdint>
#include <vector>

#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/room/GridCell.h"

// A chase of the hero (taken at each start) along the grid path to it, straight at the hero when the
// path is empty. The chases keep their last command while the hero is gone.
class AIMovePathChase : public AIMoveBase {
 public:
  std::vector<engine::Vector3> findpath;  // the remaining path, first node first
  engine::Vector3 nextpos;                // the current waypoint

 protected:
  AIMovePathChase(EntityBase* entity, const char* className) : AIMoveBase(entity, className) {}
  EntityBase* Target() const;
  void TakeHero();
  // A new path to the hero; when it is not empty, its first node becomes the waypoint and the move steers
  // toward it with the factor.
  bool Search(float factor = 1.0f);
  // The waypoint update: straight at the hero with an empty path; else toward the first node, dropped for
  // the next once within reach.
  void UpdateWaypoint(float reach, float factor = 1.0f);
  void SteerAt(engine::Vector3 pos, float factor = 1.0f);
  bool PathEmpty() const { return next >= findpath.size(); }

  size_t next = 0;

 private:
  engine::Ref<engine::Object> target;  // an EntityBase
};

// A chase that searches every 0.5 to 0.7 s; timed by a run time drawn once for the object (min <= 0:
// never ends by itself).
class AIMove1011 : public AIMovePathChase {
 public:
  AIMove1011(EntityBase* entity, int32_t min, int32_t max);

  float findTime = 0, findDelay = 0;  // s
  bool bUpdateTime = false;
  float updatetime = 0, starttime = 0;  // s

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
};

// A chase that searches every 0.4 s and steers only when it does, for min..max ms drawn at each run.
class AIMove1018 : public AIMovePathChase {
 public:
  AIMove1018(EntityBase* entity, int32_t min, int32_t max);

  float findTime = 0, findDelay = 0;  // s
  int32_t min = 0, max = 0;              // ms

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
};

// A burst at 5 times the entity's speed toward the next cell of the path to the hero for `time`.
class AIMove1014 : public AIMovePathChase {
 public:
  AIMove1014(EntityBase* entity, int32_t time, const char* className = "AIMove1014");

  float startTime = 0, time = 0;  // s

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
};

class AIMove1021 : public AIMove1014 {
 public:
  AIMove1021(EntityBase* entity, int32_t time) : AIMove1014(entity, time, "AIMove1021") {}
};

// A chase that speeds up by 0.3 of the entity's speed per second walked (at most twice its speed),
// moving exactly toward its waypoint; it stops once the hero is within NearPos with nothing of stone or
// water between, and ends 0.2 s later. Any end stops the stick it started.
class AIMove1022 : public AIMovePathChase {
 public:
  AIMove1022(EntityBase* entity, float nearpos) : AIMovePathChase(entity, "AIMove1022"), NearPos(nearpos) {}

  float findTime = 0, findDelay = 0;  // s
  float addspeed = 0;                 // speed factor per second
  float maxspeed = 0;
  float movetime = 0;  // s
  bool bNear = false;
  float neardelaytime = 0;  // s
  float NearPos = 0;        // units
  engine::Vector3 dir;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }

 private:
  void Walk();
};

// A walk to a free cell of the room quarter opposite the hero, then after the hero; never ends by
// itself. With no free cell there it goes straight after the hero.
class AIMove1016 : public AIMovePathChase {
 public:
  explicit AIMove1016(EntityBase* entity) : AIMovePathChase(entity, "AIMove1016") {}

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
};

// Along the path to a random empty cell near the entity; ends when the path is done or the hero is gone.
class AIMove1023 : public AIMoveGoalWalk {
 public:
  AIMove1023(EntityBase* entity, int32_t range);

 protected:
  engine::Vector3 PickGoal() override;
};

// Along the path to a random free cell on the ring at distance range, leaving a bullet at every node.
class AIMove1025 : public AIMoveGoalWalk {
 public:
  AIMove1025(EntityBase* entity, int32_t range);

 protected:
  engine::Vector3 PickGoal() override;
  void OnNodeReached(engine::Vector3 node) override;
};

// Along the path to a random free cell on the ring at distance range; without a hero it stands.
class AIMove1039 : public AIMoveGoalWalk {
 public:
  AIMove1039(EntityBase* entity, int32_t range);

 protected:
  engine::Vector3 PickGoal() override;
};

// Roams from random cell to random cell of the room; once on the hero's row or column with nothing in
// between, sprints at 3 times its speed toward the hero for at most 1 s, until the cell ahead is blocked.
class AIMove1044 : public AIMovePathChase {
 public:
  explicit AIMove1044(EntityBase* entity) : AIMovePathChase(entity, "AIMove1044") {}

  float starttime = 0;  // s
  float mMoveAdd = 1.0f;
  GridCell mMoveDir;  // x toward +x, y toward +z
  bool bSameLine = false;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  void Plan();
  void Roam();
};
