// The challenge rules' registrations (rules 101 to 106, conditions 201 to 206, adventure tasks) and the
// cell picking of the falling-bomb waves, which keeps a way out of every wave.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "src/battle/room/GridCell.h"
#include "src/battle/room/RoomGrids.h"

namespace engine {
template <typename Base>
class ClassRegistry;
}
class ChallengeModeBase;
class ChallengeConditionBase;
class AdventureTaskBase;

void RegisterChallengeModes(engine::ClassRegistry<ChallengeModeBase>& registry);
void RegisterChallengeConditions(engine::ClassRegistry<ChallengeConditionBase>& registry);
void RegisterAdventureTasks(engine::ClassRegistry<AdventureTaskBase>& registry);

// The cells of one falling-bomb wave: the room's raw cell values (0 free, 2 or more an obstacle or object)
// with 1 on each cell a bomb of this wave was put on.
class BombWaveCells {
 public:
  explicit BombWaveCells(const CellGrid<int32_t>& tiledata) : rects(tiledata) {}
  // A free cell whose bomb, with the wave's earlier bombs, still leaves a cell no blast reaches; it is
  // marked taken. At most maxDraws uniform draws (draw(bound) in [0, bound)); none when none was found.
  std::optional<GridCell> TakeSafeCell(int32_t maxDraws, const std::function<int32_t(int32_t bound)>& draw);
  // Whether a bomb on the cell would leave no cell outside this wave's blasts.
  bool WouldFill(GridCell candidate) const { return Covers(&candidate); }
  // Whether the blasts of this wave's bombs reach every cell.
  bool AllCovered() const { return Covers(nullptr); }
  const CellGrid<int32_t>& Cells() const { return rects; }

 private:
  bool Covers(const GridCell* candidate) const;
  CellGrid<int32_t> rects;
};
