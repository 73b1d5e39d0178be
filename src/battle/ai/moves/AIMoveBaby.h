// The moves with which pets and wisps stay around their owner (the pet's owner as an EntityCallBase):
// a grid walk to the pet's own slot beside the owner, a return to a spot near the owner after an attack,
// and idle strolls that head back once the pet has strayed. They steer with the stick and stop it at
// every end.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "src/battle/ai/moves/AIMoveBase.h"
#include "src/battle/ai/moves/AIMoveFlight.h"

// Walks along a grid path to the owner's ground slot `groundindex`, stopping once within this run's
// drawn stop distance of the owner or at the path's end.
class AIMoveBabyGround : public AIMoveBase {
 public:
  AIMoveBabyGround(EntityBase* entity, int32_t groundindex, float movespeed, float range);
  EntityBase* Parent() const;
  std::vector<engine::Vector3> findpath;
  engine::Vector3 nextpos;
  float range = 0, randomrange = 0, movespeed = 0;
  int32_t groundindex = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  void SteerTo(engine::Vector3 p);
  engine::Ref<engine::Object> mParent;  // an EntityBase
  ai::MoveTuning tune;
};

// Brings the pet back to a flyable cell within `range` cells of its owner.
class AIMoveBabyMoveParent : public AIMoveBase {
 public:
  AIMoveBabyMoveParent(EntityBase* entity, EntityBase* parent, int32_t range);
  EntityBase* Parent() const;
  int32_t range = 0;
  engine::Vector3 endpos;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;

 private:
  engine::Ref<engine::Object> parent;  // an EntityBase
  ai::MoveTuning tune;
};

// Short slow strolls in random directions, or back toward the owner once farther than fardis; an
// attack holds the stroll (its time still runs) and the stroll sets off again after it.
class AIMoveBabyNormal : public AIMoveBase {
 public:
  AIMoveBabyNormal(EntityBase* entity, int32_t min, int32_t max, float fardis);
  EntityBase* Parent() const;
  float Move_NextTime = 0, Move_NextDurationTime = 0;
  float Move_NextX = 0, Move_NextY = 0;
  float Move_NextDurationTimeMin = 0, Move_NextDurationTimeMax = 0;
  int32_t min = 0, max = 0;
  float fardis = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override;
  virtual void RandomNextMove();

 private:
  engine::Ref<engine::Object> mParent;  // an EntityBase
  ai::MoveTuning tune;
};
