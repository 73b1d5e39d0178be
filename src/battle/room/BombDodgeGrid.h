// The bomb-dodge grids of the current room: where bombs lie (with their blast length) and which cells a
// blast reaches. Both start from the layout's raw cells, so map content occupies its cell and reads as a
// blast of its raw value; dodge maps therefore carry no other content. Every query refreshes the danger.
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "src/battle/room/FindPath.h"
#include "src/battle/room/GridCell.h"
#include "src/battle/room/RoomGrids.h"

class BombDodgeGrid {
 public:
  // A bomb laid by the dodge mode blasts this many cells each way.
  static constexpr int32_t BombLength = 5;

  explicit BombDodgeGrid(const RoomGrids& grids) : mGrids(grids) {}

  // After every layout read: both grids copied from the raw cells.
  void Bomberman_Init();
  void Bomberman_Use(const engine::Vector3& position, int32_t length);
  void Bomberman_Cache(const engine::Vector3& position);
  bool Bomberman_is_empty(const engine::Vector3& position) const;
  bool Bomberman_is_danger(GridCell c) { return Bomberman_is_danger(c.x, c.y); }
  // Off the room reads as dangerous: nothing may stand there.
  bool Bomberman_is_danger(int32_t x, int32_t y);
  bool Bomberman_is_danger(const Grid::NodeItem& node) { return Bomberman_is_danger(node.x, node.y); }
  // A path around the blasts of the last refresh (each blast cell a wall), from the first step after the
  // start's cell to the end's cell; empty when none exists or the end is the start's cell.
  std::vector<Grid::NodeItem> Bomberman_find_path(const engine::Vector3& start, const engine::Vector3& end) const;
  // One of the up to three nearest safe cells; a random cell when none is safe.
  GridCell Bomberman_get_safe_near(const engine::Vector3& position);
  GridCell RandomRoomXY() const;
  // The danger grid as walls for a path finder: every cell above 0 blocks (refreshed).
  const CellGrid<int32_t>& Bomberman_GetDanger() const { return bomberman_danger; }
  const CellGrid<int32_t>& Bomberman_GetRect() const { return bomberman_rect; }
  void Bomberman_update_danger();

  CellGrid<int32_t> bomberman_rect;
  CellGrid<int32_t> bomberman_danger;
  mutable FindPath Bomberman_path;  // a search keeps its costs in the nodes

 private:
  const RoomGrids& mGrids;
};
