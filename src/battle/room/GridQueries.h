// The cell questions monsters, summons, drops, weapons and challenge rules ask of the current room:
// free cells around a place, on rings, along a line, for flyers and for standing summons, the nearest
// free cell, random cells of the room or its border. Reads (and, for summons, marks) the room's grids.
// The forms that the room builder offers for an entity take the entity's world position here.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "src/battle/room/GridCell.h"

class RoomGrids;
template <typename T>
class CellGrid;

class GridQueries {
 public:
  explicit GridQueries(RoomGrids& grids) : mGrids(grids) {}

  // --- Cell tests ---
  bool IsValid(GridCell c) const { return IsValid(c.x, c.y); }
  bool IsValid(int32_t x, int32_t y) const;
  bool IsEmpty(GridCell c) const { return IsEmpty(c.x, c.y); }
  bool IsEmpty(int32_t x, int32_t y) const;
  bool IsEmpty(bool flystone, bool flywater, int32_t x, int32_t y) const;
  bool IsWater(int32_t x, int32_t y) const;
  bool IsXMiddle(int32_t x) const;
  bool IsYMiddle(int32_t y) const;
  bool GetStage3MiddleWater() const;

  // --- Square and ring lists (shared lists, valid until the next call that fills them) ---
  const std::vector<GridCell>& GetRoundEmpty(const engine::Vector3& position, int32_t size);
  const std::vector<GridCell>& GetRoundFly(const engine::Vector3& position, int32_t size);
  const std::vector<GridCell>& GetRoundSideEmpty(const CellGrid<int32_t>& grid, const engine::Vector3& position, int32_t size);
  std::vector<GridCell> GetHorizontalEmpty(const engine::Vector3& position) const;
  std::vector<GridCell> GetVerticalEmpty(const engine::Vector3& position) const;

  // --- Random cells (x and z are world coordinates) ---
  void RandomItem(const engine::Vector3& position, int32_t range, float& x, float& z);
  void RandomFly(const engine::Vector3& position, int32_t range, float& x, float& z);
  void RandomItemSide(const engine::Vector3& position, int32_t range, float& x, float& z);
  GridCell RandomItemSide(const engine::Vector3& position);
  void RandomItemSides(const engine::Vector3& position, int32_t rangemin, int32_t rangemax, float& x, float& z);
  bool RandomItemLine(const engine::Vector3& position, bool dir, int32_t rangemin, int32_t rangemax, float& x, float& z) const;
  // A random empty cell. Draws a bounded number of times, then scans from a random start; a room with no
  // empty cell is reported and answers its centre.
  engine::Vector3 RandomPosition() const;
  engine::Vector3 RandomPosition(int32_t area) const;
  engine::Vector3 RandomPositionRange(const engine::Vector3& position, int32_t range) const;
  GridCell RandomRoomXY() const;
  engine::Vector3 RandomOutPosition() const;
  std::vector<engine::Vector3> RandomOutPositions(int32_t count) const;
  // count distinct walkable positions near position, none on its own cell; stops after a bounded number
  // of draws with fewer when the square has too few cells.
  std::vector<engine::Vector3> GetRoundNotSame(const engine::Vector3& position, int32_t range, int32_t count);

  // --- Nearest free cell ---
  bool GetNearestEmpty(GridCell c, int32_t count, GridCell& r) const;
  GridCell GetNearestEmpty(GridCell c) const;
  // Every empty cell of the square of size radius around the nearest empty cell; the square grows at
  // most to cover the room (empty list, reported, when the room has no empty cell).
  std::vector<GridCell> GetNearEmptyList(const engine::Vector3& position, GridCell& centre, int32_t radius) const;

  // --- Direction along a line (+1 in y is toward row 0) ---
  bool ExcuteRelativeDirection(GridCell from, GridCell to, GridCell& dir, bool fly) const;

  // --- Summon grid ---
  bool GetCanCall(const engine::Vector3& position, int32_t radiusmin, int32_t radiusmax);
  bool RandomCallSide(const engine::Vector3& position, int32_t range, float& x, float& z);
  bool RandomCallSide(const engine::Vector3& position, int32_t radiusmin, int32_t radiusmax, float& x, float& z);
  void CallPositionRecover(const engine::Vector3& position);

  std::vector<GridCell> GetRoundEmpty_list;
  GridCell GetRoundEmpty_v;
  std::vector<GridCell> sides_resultlist;
  std::vector<GridCell> sides_list;
  std::vector<GridCell> sides_listtemp;

 private:
  using RoundList = const std::vector<GridCell>& (GridQueries::*)(const engine::Vector3& position, int32_t size);
  void RandomInRings(RoundList round, const engine::Vector3& position, int32_t range, float& x, float& z);
  bool Walkable(int32_t x, int32_t y) const;
  bool Flyable(int32_t x, int32_t y) const;
  engine::Vector3 World(GridCell c) const;
  GridCell CellOf(const engine::Vector3& position) const;
  template <typename Pred>
  void Square(GridCell centre, int32_t size, Pred keep, std::vector<GridCell>& out) const;
  template <typename Pred>
  void Ring(GridCell centre, int32_t size, Pred keep, std::vector<GridCell>& out) const;

  RoomGrids& mGrids;
};
