// The map editor's grid and what a map file holds: reading a tile-map file into the grid (one of its
// layers at random), and what the view builds on each cell: goods, characters, water pieces and trap runs.
// A file that cannot be read leaves the grid as it was, so an export never writes half a map.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "src/battle/room/GridCell.h"

class WaterAutoTiling;

class MapReader {
 public:
  // What the view puts on a cell of a value.
  enum class CellView { Nothing, Good, Character, Water, Trap };

  // One trap run: the trap at its start, its marks at both ends, and its mover's path (the end tile's
  // local position minus the start tile's). Without an end in its direction the trap and its start mark are built.
  struct TrapRun {
    int32_t trapId = 0;
    GridCell start;
    bool hasEnd = false;
    GridCell end;
    int32_t startMark = 0;
    int32_t endMark = 0;
    engine::Vector3 endOffset;
  };

  // An empty grid of the height, 11 columns.
  void CreateEmptyMap(int32_t height);
  // Reads a map document into the grid. False with a report, the grid unchanged, for a text that is not a
  // map, is not 11 columns wide, or has a short row, a cell that is not a number or no layer.
  bool readTileMap(std::string_view text);

  // The item id of a cell value (value mod 10000 - 1), and what the view builds for it.
  static int32_t GetGoodID(int32_t key) { return key % 10000 - 1; }
  static CellView ViewOf(int32_t value);

  int32_t Value(int32_t x, int32_t y) const { return IsValid(x, y) ? tileData[static_cast<size_t>(y * width + x)] : 0; }
  void SetValue(int32_t x, int32_t y, int32_t value);
  bool IsValid(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // A tile's place under the floor: (-5 + c, 0, (height - 1) / 2 - r).
  engine::Vector3 GetWorldPositionUnscale(int32_t x, int32_t y) const;

  // The nine-character neighbourhood of a water cell, row above first, "1" for water.
  std::string WaterPattern(int32_t x, int32_t y) const;
  int32_t GetWaterID(const WaterAutoTiling& rules, int32_t x, int32_t y) const;
  // Every trap start of the grid with its run, columns outer, rows inner.
  std::vector<TrapRun> DealTrap() const;

  int32_t width = 11;
  int32_t height = 0;
  std::vector<int32_t> tileData;  // [r * width + c]
};
