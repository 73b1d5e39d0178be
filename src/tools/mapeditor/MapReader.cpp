/*
 * Keeps the editor's grid in one row-major vector and works out what its cell values stand for.
 * CreateEmptyMap and readTileMap set width, height and tileData together, because Value and
 * SetValue compute their index from them. A cell value holds its item id plus one in its last four
 * digits, so the tests go through GetGoodID. Water patterns and trap runs are computed from the
 * grid on each call, so a caller asks again after SetValue.
 */
#include "src/tools/mapeditor/MapReader.h"

#include <string>

#include "src/battle/room/RoomMapFormat.h"
#include "src/battle/room/WaterAutoTiling.h"
#include "src/core/SdkManager.h"

namespace {

// A trap start's direction and the marks at its two ends.
struct TrapKind {
  // Rows grow downward, so up is dy -1. One of dx and dy is 0 and the other 1 or -1, which lets
  // DealTrap walk in a straight line until it leaves the grid.
  int32_t trapId, endId, dx, dy, startMark, endMark;
};
// Opposite directions swap their marks: an up run has 2012 at its start and 2011 at its end, a
// down run the reverse.
constexpr TrapKind kTraps[] = {
    {RoomMapFormat::TrapUpStart, RoomMapFormat::TrapUpEnd, 0, -1, 2012, 2011},
    {RoomMapFormat::TrapDownStart, RoomMapFormat::TrapDownEnd, 0, 1, 2011, 2012},
    {RoomMapFormat::TrapLeftStart, RoomMapFormat::TrapLeftEnd, -1, 0, 2014, 2013},
    {RoomMapFormat::TrapRightStart, RoomMapFormat::TrapRightEnd, 1, 0, 2013, 2014},
};

}  // namespace

void MapReader::CreateEmptyMap(int32_t newHeight) {
  height = newHeight > 0 ? newHeight : 0;
  width = 11;
  tileData.assign(static_cast<size_t>(width * height), 0);
}

bool MapReader::readTileMap(std::string_view text) {
  // The document reader refuses short rows, non-number cells and missing elements with its own report.
  const std::optional<TiledMap> map = RoomMapFormat::ParseTmx(text, "MapReader");
  if (!map) {
    SdkManager::Bugly_Report("MapReader_readTileMap", "the map file cannot be read; the grid is left as it was");
    return false;
  }
  // Both refusals come before the first assignment to a member, so a refused map can't leave a new
  // size with old cells.
  if (map->width != 11) {
    // The editor's grid and its export are 11 columns wide; a wider or narrower map would be cut apart.
    SdkManager::Bugly_Report("MapReader_readTileMap", "the map is " + std::to_string(map->width) +
                                                          " columns wide, not 11; the grid is left as it was");
    return false;
  }
  const TiledMapLayer& layer = RoomMapFormat::PickLayer(*map);
  width = map->width;
  height = map->height;
  tileData = layer.cells;
  return true;
}

// The water and trap ids are tested before the ranges, so they win where a range also covers them.
// For example, 21002 has id 1001 and is a Good, while 20000 has id -1 and shows Nothing.
MapReader::CellView MapReader::ViewOf(int32_t value) {
  if (value <= 0) return CellView::Nothing;
  const int32_t id = GetGoodID(value);
  if (id == RoomMapFormat::WaterID) return CellView::Water;
  if (id == RoomMapFormat::TrapUpStart || id == RoomMapFormat::TrapDownStart || id == RoomMapFormat::TrapLeftStart ||
      id == RoomMapFormat::TrapRightStart) {
    return CellView::Trap;
  }
  if ((id >= 1 && id <= 1999) || (id >= 2009 && id <= 2015) || id >= 9001) return CellView::Good;
  if ((id >= 3000 && id <= 5999) || (id >= 8000 && id <= 8999)) return CellView::Character;
  return CellView::Nothing;
}

void MapReader::SetValue(int32_t x, int32_t y, int32_t value) {
  if (IsValid(x, y)) tileData[static_cast<size_t>(y * width + x)] = value;
}

// The division is done in integers before the conversion to float. With 11 rows, row 0 lies at z
// 5, row 5 at 0 and row 10 at -5; columns 0 to 10 run from x -5 to 5.
engine::Vector3 MapReader::GetWorldPositionUnscale(int32_t x, int32_t y) const {
  return {-5.0f + static_cast<float>(x), 0.0f, static_cast<float>((height - 1) / 2 - y)};
}

// Cells outside the grid count as dry. The middle character is the cell itself: water whose only
// wet neighbour is on its right gives "000011000".
std::string MapReader::WaterPattern(int32_t x, int32_t y) const {
  std::string pattern;
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const int32_t value = Value(x + dx, y + dy);
      pattern += IsValid(x + dx, y + dy) && value > 0 && GetGoodID(value) == RoomMapFormat::WaterID ? '1' : '0';
    }
  }
  return pattern;
}

int32_t MapReader::GetWaterID(const WaterAutoTiling& rules, int32_t x, int32_t y) const {
  return rules.checkwaterid(WaterPattern(x, y));
}

std::vector<MapReader::TrapRun> MapReader::DealTrap() const {
  std::vector<TrapRun> runs;
  for (int32_t c = 0; c < width; ++c) {
    for (int32_t r = 0; r < height; ++r) {
      const int32_t value = Value(c, r);
      if (value <= 0) continue;
      for (const TrapKind& kind : kTraps) {
        if (GetGoodID(value) != kind.trapId) continue;
        TrapRun run{kind.trapId, {c, r}, false, {}, kind.startMark, kind.endMark, {}};
        // The nearest matching end wins, and other items on the way don't stop the walk. With 11
        // rows, an up start at (3, 6) and its end at (3, 2) lie at z -1 and 3, so the offset is
        // (0, 0, 4).
        for (int32_t x = c + kind.dx, y = r + kind.dy; IsValid(x, y); x += kind.dx, y += kind.dy) {
          const int32_t other = Value(x, y);
          if (other > 0 && GetGoodID(other) == kind.endId) {
            run.hasEnd = true;
            run.end = {x, y};
            run.endOffset = GetWorldPositionUnscale(x, y) - GetWorldPositionUnscale(c, r);
            break;
          }
        }
        if (!run.hasEnd) run.endMark = 0;  // the start keeps its mark, as painting it shows
        runs.push_back(run);
      }
    }
  }
  return runs;
}
