/*
 * Turns one room layout into the grids that describe the room being played. Build copies the raw
 * cells, looks up their goods ids in the terrain table, spreads larger goods over their footprint
 * by the size in their MapGoods row, and derives the path grid from the spread values. The passes
 * must run in this order, since each reads what an earlier one wrote. The row lookup comes in as a
 * function, and TableRows gives the one backed by the game's table.
 */
#include "src/battle/room/RoomGrids.h"

#include <algorithm>

#include "src/core/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/MapModels.h"
#include "src/tables/models/MapGoods.h"

void TMXGoodsData::Init(int32_t typeid_) {
  Type = static_cast<TMXGoodsType>(typeid_);
  TypeId = typeid_;
  // The ranges are tested in rising order, so 205 falls through to Through_Trap; 900 and above
  // leave ParentType as it was.
  if (typeid_ < 100) ParentType = TMXGoodsParentType::Obstacle_GroundUp;
  else if (typeid_ < 200) ParentType = TMXGoodsParentType::Obstacle_GroundDown;
  else if (typeid_ < 300) ParentType = TMXGoodsParentType::Through_Trap;
  else if (typeid_ < 400) ParentType = TMXGoodsParentType::Food;
  else if (typeid_ < 900) ParentType = TMXGoodsParentType::Equip;
}

RoomGrids::GoodsRowOf RoomGrids::TableRows() {
  return [](int32_t goodsid) -> std::optional<GoodsRow> {
    const MapGoods* row = LocalModelManager::Instance().MapGoodsModel().GetBeanById(goodsid);
    if (!row) return std::nullopt;
    return GoodsRow{row->GoodsType, row->SizeX, row->SizeY};
  };
}

// cells must hold at least width x height values, row by row from the top, because the index is
// not checked.
void RoomGrids::Build(const std::vector<int32_t>& cells, int32_t width, int32_t height, const RoomMapFormat& terrain,
                      const GoodsRowOf& rows, const RoomCoordinates& coords) {
  coordinates = coords;
  coordinates.width = width;
  coordinates.height = height;
  tiledata = CellGrid<int32_t>(width, height);
  goods = CellGrid<int32_t>(width, height);
  RoomRealRect = CellGrid<int32_t>(width, height);
  TmxGoodsList = CellGrid<TMXGoodsData>(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      const int32_t value = cells[static_cast<size_t>(y) * width + x];
      tiledata.at(x, y) = value;
      RoomRealRect.at(x, y) = value;
      goods.at(x, y) = terrain.GoodsOfValue(value);
    }
  }
  // Rows top to bottom, columns right to left: a footprint grows up and right from its bottom-left
  // anchor, so every footprint cell is visited before its anchor and the anchor's marks stay.
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = width - 1; x >= 0; --x) {
      const int32_t id = goods.at(x, y);
      TmxGoodsList.at(x, y).GoodsID = id > 0 ? id : 0;
      if (id == -1) {
        // No tileset names this tile: nothing is placed, and the path grid keeps the raw value (blocks).
        SdkManager::Bugly_Report("MapCreator_Init", "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") value " +
                                                        std::to_string(tiledata.at(x, y)) + " names no goods");
      }
      if (id <= 0) continue;
      const MapGoodType kind = RoomMapFormat::GetGoodType(id);
      if (kind != MapGoodType::Goods && kind != MapGoodType::Event) continue;
      const std::optional<GoodsRow> row = rows ? rows(id) : std::nullopt;
      if (!row) {
        SdkManager::Bugly_Report("MapCreator_Init", "goods " + std::to_string(id) + " at (" + std::to_string(x) + ", " +
                                                        std::to_string(y) + ") has no MapGoods row");
        // The cell keeps its goods id and raw value, so an id from 1001 to 1999 still blocks in
        // the path grid.
        continue;
      }
      TmxGoodsList.at(x, y).Init(row->GoodsType);
      // With SizeX 2 and SizeY 2, an anchor at (3, 5) marks (3, 5), (4, 5), (3, 4) and (4, 4). A
      // size of 0 still marks the anchor.
      for (int32_t j = 0; j < std::max(1, row->SizeY); ++j) {
        for (int32_t k = 0; k < std::max(1, row->SizeX); ++k) {
          if (!RoomRealRect.Inside(x + k, y - j)) continue;
          RoomRealRect.at(x + k, y - j) = tiledata.at(x, y);
          TmxGoodsList.at(x + k, y - j).Init(row->GoodsType);
        }
      }
    }
  }
  findpathRect = RoomRealRect;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      int32_t& cell = findpathRect.at(x, y);
      if (cell <= 0) continue;
      const int32_t id = terrain.GoodsOfValue(cell);
      if (id == -1) continue;  // a value without terrain entry keeps its raw value and blocks
      // A value that maps to 1003 becomes 1003 and blocks, while one that maps to soldier 3001
      // becomes 0 and stays walkable.
      cell = (id >= 1001 && id <= 1999) ? id : 0;
    }
  }
  mCallRect = findpathRect;
}
