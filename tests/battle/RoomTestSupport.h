// Small rooms drawn as pictures for the map tests: one character a cell, the letters of the room-map
// tool ('#' stone, '~' water, '"' grass, '|' fence, 'w' crate, 'R' big rock, 'h' heart, 'a' slime,
// 'B' boss, '.' empty), with the editor's tilesets (a tile's local id is its goods id).
#pragma once
#include <map>
#include <string>
#include <vector>

#include "src/battle/room/RoomGrids.h"
#include "src/battle/room/RoomMapFormat.h"
#include "tests/hub/HubTestSupport.h"

namespace room_test {

inline int32_t GoodsOfLetter(char c) {
  static const std::map<char, int32_t> kGoods = {{'#', 1001}, {'~', 1006}, {'"', 1007}, {'|', 1008}, {'w', 1009},
                                                 {'R', 1010}, {'h', 1101}, {'a', 3001}, {'B', 5001}};
  const auto it = kGoods.find(c);
  return it == kGoods.end() ? 0 : it->second;
}

// The raw value the editor writes for a goods id.
inline int32_t ValueOf(int32_t goods) {
  if (goods <= 0) return 0;
  if (goods >= 5000 && goods <= 5999) return 10001 + goods;
  if (goods >= 3000 && goods <= 8999) return 1 + goods;
  return 20001 + goods;
}

// The MapGoods rows the pictures use: stone, crate and rock raised, fence raised, water sunken.
inline RoomGrids::GoodsRowOf Rows() {
  return [](int32_t id) -> std::optional<RoomGrids::GoodsRow> {
    switch (id) {
      case 1001: case 1009: return RoomGrids::GoodsRow{1, 1, 1};
      case 1006: return RoomGrids::GoodsRow{101, 1, 1};
      case 1007: return RoomGrids::GoodsRow{0, 1, 1};
      case 1008: return RoomGrids::GoodsRow{2, 1, 1};
      case 1010: return RoomGrids::GoodsRow{1, 2, 2};
      case 1101: return RoomGrids::GoodsRow{301, 1, 1};
      default: return std::nullopt;
    }
  };
}

inline RoomMapFormat EditorTerrain() {
  RoomMapFormat format;
  for (int32_t id : {1001, 1006, 1007, 1008, 1009, 1010, 1101, 3001, 5001}) format.TileMap2Goods()[id] = id;
  return format;
}

// Grids of a picture, with the grid offset (ox, oy).
inline RoomGrids GridsOf(const std::vector<std::string>& picture, float ox = -5, float oy = 10) {
  const auto height = static_cast<int32_t>(picture.size());
  const auto width = static_cast<int32_t>(picture.front().size());
  std::vector<int32_t> cells;
  for (const std::string& row : picture) {
    for (char c : row) cells.push_back(ValueOf(GoodsOfLetter(c)));
  }
  RoomGrids grids;
  grids.Build(cells, width, height, EditorTerrain(), Rows(), RoomCoordinates(width, height, ox, oy));
  return grids;
}

inline std::vector<std::string> Open(int32_t width, int32_t height) { return std::vector<std::string>(height, std::string(width, '.')); }

}  // namespace room_test
