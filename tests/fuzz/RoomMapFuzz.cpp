// Room map and tileset documents as a designer or a downloaded copy could damage them. The first byte
// chooses: even a map document (read, every layer laid out into the room's grids, water tiles chosen,
// a few cell queries and the bomb grid run), odd a tileset's terrain list. A map that reads must lay out
// inside its size.
#include <cstdint>
#include <map>
#include <string>

#include "src/battle/room/BombDodgeGrid.h"
#include "src/battle/room/GridQueries.h"
#include "src/battle/room/RoomGrids.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/battle/room/WaterAutoTiling.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

RoomMapFormat& Terrain() {
  static RoomMapFormat format = [] {
    RoomMapFormat f;
    for (int32_t id : {1001, 1006, 1007, 1008, 1009, 1010, 1101, 3001, 5001, 9001}) f.TileMap2Goods()[id] = id;
    return f;
  }();
  return format;
}

std::optional<RoomGrids::GoodsRow> Row(int32_t id) {
  if (id == 1010) return RoomGrids::GoodsRow{1, 2, 2};
  if (id == 1006) return RoomGrids::GoodsRow{101, 1, 1};
  if (id == 9001) return RoomGrids::GoodsRow{950, 3, 1};
  if (id >= 1001 && id <= 1101) return RoomGrids::GoodsRow{1, 1, 1};
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::Text(data, size);
  const uint8_t selector = fuzz::TakeSelector(text);
  fuzz::SeedDraws(text);
  if (selector % 2 == 1) {
    std::map<int32_t, int32_t> table;
    (void)RoomMapFormat::ReadTerrains(text, "fuzz", table);
    return 0;
  }
  const std::optional<TiledMap> map = RoomMapFormat::ParseTmx(text, "fuzz");
  if (!map) return 0;
  static const WaterAutoTiling water({{"000010000", {1514}}, {"_1_111_1_", {1501}}});
  for (const TiledMapLayer& layer : map->layers) {
    if (layer.cells.size() != static_cast<size_t>(map->width) * static_cast<size_t>(map->height)) __builtin_trap();
    RoomGrids grids;
    grids.Build(layer.cells, map->width, map->height, Terrain(), Row, RoomCoordinates(map->width, map->height, -5, 10));
    GridQueries queries(grids);
    WaterAutoTiling tiling = water;
    for (int32_t x = 0; x < map->width; ++x) {
      for (int32_t y = 0; y < map->height; ++y) {
        if (queries.IsWater(x, y)) (void)tiling.water_checkround(queries, x, y);
      }
    }
    const engine::Vector3 centre = grids.coordinates.GetWorldPosition(map->width / 2, map->height / 2);
    float x = 0;
    float z = 0;
    queries.RandomItem(centre, 1, x, z);
    queries.RandomItemSides(centre, 1, 2, x, z);
    GridCell near;
    (void)queries.GetNearEmptyList(centre, near, 1);
    if (!grids.tiledata.Inside(near.x, near.y)) __builtin_trap();
    BombDodgeGrid bombs(grids);
    bombs.Bomberman_Init();
    bombs.Bomberman_Use(centre, BombDodgeGrid::BombLength);
    const GridCell safe = bombs.Bomberman_get_safe_near(centre);
    if (!grids.tiledata.Inside(safe.x, safe.y)) __builtin_trap();
  }
  return 0;
}
