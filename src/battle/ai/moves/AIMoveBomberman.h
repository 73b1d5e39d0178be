// The walk of a monster in the bomb-dodging mode: cell by cell to a safe cell near it (to a ring cell
// `range` away over the danger grid when it already stands safe), planning again as soon as the next
// cell of its path lies in a blast line. Ends when no cell is left.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/battle/ai/moves/AIMoveBase.h"
#include "src/battle/room/FindPath.h"

struct WeaponStat;

class AIMoveBomberman : public AIMoveBase {
 public:
  AIMoveBomberman(EntityBase* entity, int32_t range);

  engine::Ref<engine::Object> target;       // the hero, taken at each start: no plan without one
  std::vector<Grid::NodeItem> findpath;     // the cells still to walk
  engine::Vector3 nextpos;                  // the first remaining cell's world position
  engine::Vector3 endpos;                   // the fallback goal (y 0)
  const WeaponStat* weaponData = nullptr;   // the row of weapon 3033
  int32_t range = 0;                        // ring distance of the fallback goal, in cells
  int32_t checkposx = -1, checkposy = -1;   // the cell whose danger was last tested

  // Waypoints are reached within this distance (3-D).
  static constexpr float kReach = 0.1f;

  void InitPos();
  void Find();
  void UpdateMoveData();
  void UpdateDirection();

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
};
