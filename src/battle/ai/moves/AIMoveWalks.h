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

// No behaviour of its own: runs until its AI ends it.
class AIMove1020 : public AIMoveBase {
 public:
  explicit AIMove1020(EntityBase* entity) : AIMoveBase(entity, "AIMove1020") {}

 protected:
  void OnInitBase() override {}
};
