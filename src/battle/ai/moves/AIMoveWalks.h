// The steered walks the behaviour classes build into their trees: the random wander (AIMove1002), the
// timed chase of the hatred target (AIMove1006, AIMove1017) and the empty move (AIMove1020). Declared
// here because the behaviours construct them with their arguments and later walks derive from them.
#pragma once
#include <cstdint>

#include "src/battle/ai/moves/AIMoveBase.h"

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
