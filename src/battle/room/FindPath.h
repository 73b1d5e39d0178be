// A grid path finder: A* over the four neighbours of a cell grid in which every cell above 0 is a wall.
// The battle keeps one for the room's path grid; the bomb-dodge grid keeps its own over the blasts.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "src/battle/room/GridCell.h"

template <typename T>
class CellGrid;
class RoomCoordinates;

namespace Grid {
// One step of a path: the cell it stands on.
struct NodeItem {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const NodeItem&) const = default;
};
}  // namespace Grid

class FindPath {
 public:
  // Rebuilds the walls from a cell grid (every cell above 0 a wall) and the cell conversion of its room.
  void Init(const CellGrid<int32_t>& grid, const RoomCoordinates& coordinates);
  // The cells from the start's cell to the end's cell, both included; empty when the end cannot be
  // reached or a position lies off the grid. A start on a wall may leave it; an end on a wall is refused.
  std::vector<Grid::NodeItem> FindingPath(const engine::Vector3& start, const engine::Vector3& end) const;
  std::vector<Grid::NodeItem> FindingPath(GridCell start, GridCell end) const;
  void DeInit() { mWalls.clear(); mWidth = mHeight = 0; }

  int32_t width() const { return mWidth; }
  int32_t height() const { return mHeight; }

 private:
  bool Wall(int32_t x, int32_t y) const { return mWalls[static_cast<size_t>(y) * mWidth + x] != 0; }

  std::vector<uint8_t> mWalls;
  int32_t mWidth = 0;
  int32_t mHeight = 0;
  float mOx = 0;
  float mOy = 0;
};
