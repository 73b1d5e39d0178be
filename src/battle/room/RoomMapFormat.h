// The room map files: a map document (rows of comma-separated cells, one or more layers) and the three
// tileset documents whose terrain lists turn a cell's local tile id into a goods id. Also what a goods id
// means, what a map id says about its room, where a map is found for the running mode, and how grid cells
// map onto the room's world positions. The room builder owns one per battle; bad maps are reported and
// read as absent.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/battle/room/GridCell.h"
#include "engine/math/Vector3.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/RoomGenerateBase.h"

// What a goods id stands for in a cell.
enum class MapGoodType : int32_t { Empty = 0, Goods = 1, Soldier = 2, Boss = 3, Event = 4, Tower = 5 };

// One layout of a map: cells[y * width + x] are the raw values, row 0 the top row.
struct TiledMapLayer {
  std::string name;
  std::vector<int32_t> cells;
};

// A parsed map document.
struct TiledMap {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<TiledMapLayer> layers;
};

// Where the running battle looks for its maps: the parts of the path that the run data gives.
struct MapPathContext {
  GameMode mode = GameMode::eLevel;
  int32_t chapter = 1;       // BattleModuleData.Level_CurrentChapter
  int32_t tiledID = 1;       // the chapter's map-set id (ChapterStat TiledID)
  int32_t difficult = 1;     // Difficult of the run's activity row (gold and chest modes)
  int32_t dailyID = 0;
  bool mainChallenge = false;  // a challenge runs on the chapter source
  int32_t roomID = 0;          // the generator's current room number, for reports
};

class RoomMapFormat {
 public:
  static constexpr int32_t Good_StoneID = 1001;
  static constexpr int32_t WaterID = 1006;
  static constexpr int32_t Good_GrassID = 1007;
  static constexpr int32_t Good_FenceID = 1008;
  static constexpr int32_t Good_WoodID = 1009;
  static constexpr int32_t TrapUpStart = 2001, TrapUpEnd = 2002, TrapDownStart = 2003, TrapDownEnd = 2004;
  static constexpr int32_t TrapLeftStart = 2005, TrapLeftEnd = 2006, TrapRightStart = 2007, TrapRightEnd = 2008;
  // The tilesets in the order their terrain lists are read (the first entry of a local id stays).
  static constexpr const char* TilesetNames[3] = {"map_boss", "map_monster", "map_good"};

  // --- Documents ---
  // A map document. nullopt with a report (tag "MapCreator_Init", naming mapId) when the text is not XML,
  // has no `map` root with positive width and height, no layer, a layer with fewer rows or fields than
  // the size, a field that is not a whole number, or a value with Tiled's flip bits (flipped tiles are
  // not part of the format). Rows: the data text split at line feeds, the first and last piece dropped.
  static std::optional<TiledMap> ParseTmx(std::string_view text, std::string_view mapId);
  // A tileset's terrain list into table (local id -> goods id, the first entry of a local id stays).
  // False with a report when the text is not XML, not a `tileset`, or has no `terraintypes` list.
  static bool ReadTerrains(std::string_view text, std::string_view name, std::map<int32_t, int32_t>& table);

  // --- Terrain table ---
  // Fills the table from the three tilesets "Game/Map/Tiled/{name}" when it holds at most one entry.
  void InitTiledMap2Goods();
  const std::map<int32_t, int32_t>& TileMap2Goods() const { return mTileMap2Goods; }
  std::map<int32_t, int32_t>& TileMap2Goods() { return mTileMap2Goods; }
  // The goods id of a raw cell value: 0 for an empty cell, the terrain entry of value mod 10000 - 1,
  // or -1 when the table has no entry.
  int32_t GoodsOfValue(int32_t value) const;

  static MapGoodType GetGoodType(int32_t goodid);
  static bool IsMonster(int32_t goodsid);

  // --- Map ids ---
  static RoomGenerateBase::RoomType CheckTmxID(std::string_view tmxid);
  // A map id a path may be built from: letters, digits, '_' and '-', not empty.
  static bool IsPlainMapId(std::string_view tmxid);
  // The template number of a room height: 11 -> 3, 15 -> 2, anything else 1.
  static int32_t RoomResourceIDOfHeight(int32_t height);

  // --- Loading (text cache per battle) ---
  explicit RoomMapFormat(MapPathContext context = {}) : mContext(context) {}
  void SetContext(const MapPathContext& context) { mContext = context; }
  const MapPathContext& Context() const { return mContext; }

  std::string GetTmxPath(std::string_view tmxid) const;
  // Downloaded copy first, then the built-in resource; cached under the built-in path. "" when missing.
  std::string GetTmxString(std::string_view tmxid);
  bool HaveTmx(std::string_view tmxid) { return !GetTmxString(tmxid).empty(); }
  // The map's height; 11 when it cannot be found or read (reported).
  int32_t GetRoomHeight(std::string_view source, std::string_view tmxid);
  int32_t GetRoomResourceID(std::string_view tmxid) { return RoomResourceIDOfHeight(GetRoomHeight("GetRoomResourceID", tmxid)); }
  // The parsed map of an id; a map that is missing or unreadable is reported and "firstroom" is read
  // instead (actualId names what was read). nullopt only when "firstroom" itself cannot be read.
  std::optional<TiledMap> ReadMap(std::string_view tmxid, std::string* actualId = nullptr);
  void ClearCache() { mMapStrings.clear(); }
  // A map text known beforehand (a map the developer editor just wrote), served as if it were loaded.
  void CacheTmxString(std::string_view tmxid, std::string text) { mMapStrings[GetTmxPath(tmxid)] = std::move(text); }
  // The layout an ordinary room is built from: one of the map's layers, uniformly at random.
  static const TiledMapLayer& PickLayer(const TiledMap& map);

  // The mode's enumerator name; "eLevel" for a value that has none.
  static const char* ModeName(GameMode mode);
  // The same, or nullptr for a value that has none.
  static const char* KnownModeName(GameMode mode);

 private:
  MapPathContext mContext;
  std::map<int32_t, int32_t> mTileMap2Goods;
  std::map<std::string, std::string, std::less<>> mMapStrings;
};

// Grid cells and world positions of a room: cell (x, y) lies at world (ox + x, 0, (oy - y) * 1.23).
class RoomCoordinates {
 public:
  static constexpr float CellZ = 1.23f;
  RoomCoordinates() = default;
  RoomCoordinates(int32_t width, int32_t height, float ox, float oy) : width(width), height(height), ox(ox), oy(oy) {}

  engine::Vector3 GetWorldPosition(int32_t x, int32_t y) const;
  engine::Vector3 GetWorldPositionUnscale(int32_t x, int32_t y) const;
  GridCell GetRoomXY(float x, float z) const;
  GridCell GetRoomXY(const engine::Vector3& position) const { return GetRoomXY(position.x, position.z); }
  GridCell GetRoomXYInside(const engine::Vector3& position) const;

  int32_t width = 0;
  int32_t height = 0;
  float ox = 0;
  float oy = 0;
};
