// The grids of the room being played, derived from one layout of its map: raw cells, goods ids, the
// multi-cell spread, the path grid, the per-cell obstacle class and the summon grid. The room builder
// makes them each time it reads a layout; the grid queries, the water and the danger grid read them.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "src/battle/room/GridCell.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/battle/room/TMXGoodsData.h"

// A grid of width x height values, [x, y] with row 0 the top row.
template <typename T>
class CellGrid {
 public:
  CellGrid() = default;
  CellGrid(int32_t width, int32_t height, T fill = T()) : width_(width), height_(height), cells_(static_cast<size_t>(width) * height, fill) {}
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  T& at(int32_t x, int32_t y) { return cells_[static_cast<size_t>(y) * width_ + x]; }
  const T& at(int32_t x, int32_t y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<T> cells_;
};

class RoomGrids {
 public:
  // What the grids need of a goods id's MapGoods row; nullopt for an id without a row.
  struct GoodsRow {
    int32_t GoodsType = 0;
    int32_t SizeX = 1;
    int32_t SizeY = 1;
  };
  using GoodsRowOf = std::function<std::optional<GoodsRow>(int32_t goodsid)>;
  // The rows of the MapGoods table model.
  static GoodsRowOf TableRows();

  // Reads one layout: cells are raw values, width x height. A value no tileset names, and a goods or event
  // id without a MapGoods row, are reported (tag "MapCreator_Init") and place nothing. A footprint reaching off the room is cut.
  void Build(const std::vector<int32_t>& cells, int32_t width, int32_t height, const RoomMapFormat& terrain,
             const GoodsRowOf& rows, const RoomCoordinates& coordinates);

  int32_t width() const { return tiledata.width(); }
  int32_t height() const { return tiledata.height(); }
  // The goods id of a cell (0 empty, -1 a value without terrain entry); 0 off the room.
  int32_t GetGoodID(int32_t x, int32_t y) const { return goods.Inside(x, y) ? goods.at(x, y) : 0; }

  CellGrid<int32_t> tiledata;      // raw cell values
  CellGrid<int32_t> goods;         // goods id per cell (from the terrain table)
  CellGrid<int32_t> RoomRealRect;  // raw values spread over every multi-cell footprint
  CellGrid<int32_t> findpathRect;  // the obstacle goods id (1001 to 1999), else 0
  CellGrid<TMXGoodsData> TmxGoodsList;
  CellGrid<int32_t> mCallRect;     // summon grid: 1 where a standing summon stands
  RoomCoordinates coordinates;
};
