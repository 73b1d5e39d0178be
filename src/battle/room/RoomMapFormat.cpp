/*
 * Finds a room map's text, parses it, and translates between cell values, goods ids, map ids and
 * world positions. A map id becomes a path through the current mode context; the text then comes
 * from the cache, a downloaded copy or the built-in asset, in that order, and ParseTmx turns it
 * into layers of cells. InitTiledMap2Goods must have filled the terrain table before GoodsOfValue
 * can name any goods. Bad input is reported and answered with a fallback or an empty result, not
 * an exception.
 */
#include "src/battle/room/RoomMapFormat.h"

#include <charconv>
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/xml/Xml.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/save/FileUtils.h"

namespace {

// Tiled keeps its flip and rotation flags in the top bits of a tile id; the format has no use for them.
constexpr uint32_t kFlipBits = 0xE0000000u;

// The result is a view into the caller's text, so it lives no longer than that text. Carriage
// returns count as space, which lets files with Windows line ends parse.
std::string_view TrimSpace(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Empty pieces are kept, so "1,2," gives three pieces and an empty text gives one. ReadCells
// counts on this when it numbers rows.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

void Report(std::string_view mapId, const std::string& why) {
  SdkManager::Bugly_Report("MapCreator_Init", "map [" + std::string(mapId) + "] " + why);
}

// The cells of one layer's data text, or a reason why it cannot be laid out.
std::optional<std::string> ReadCells(std::string_view data, int32_t width, int32_t height, std::vector<int32_t>& cells) {
  std::vector<std::string_view> pieces = Split(data, '\n');
  // The data text starts and ends with a line break, so the first and last pieces are not rows.
  // "\n1,2,\n3,4\n" splits into four pieces and holds two rows. The cast to a signed type keeps
  // the subtraction from wrapping.
  if (pieces.size() < 2 || static_cast<int64_t>(pieces.size()) - 2 < height) {
    return "has " + std::to_string(pieces.size() < 2 ? 0 : pieces.size() - 2) + " rows, not " + std::to_string(height);
  }
  cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  for (int32_t y = 0; y < height; ++y) {
    const std::vector<std::string_view> fields = Split(pieces[static_cast<size_t>(y) + 1], ',');
    // Extra fields are accepted, because each row but the last ends in a comma and so yields one
    // empty field more than the width.
    if (static_cast<int64_t>(fields.size()) < width) {
      return "row " + std::to_string(y) + " has " + std::to_string(fields.size()) + " fields, not " + std::to_string(width);
    }
    for (int32_t x = 0; x < width; ++x) {
      const std::string_view field = TrimSpace(fields[static_cast<size_t>(x)]);
      uint32_t value = 0;
      const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
      // The whole field must be consumed, so "12x" fails as well as an empty field; a minus sign
      // fails because the target is unsigned.
      if (field.empty() || ec != std::errc() || end != field.data() + field.size()) {
        return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is not a number: \"" + std::string(field) + "\"";
      }
      if ((value & kFlipBits) != 0) {
        return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is a flipped tile";
      }
      // With the flag bits ruled out the value is below 0x20000000, so the cast cannot turn it
      // negative.
      cells[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = static_cast<int32_t>(value);
    }
  }
  return std::nullopt;
}

// The rounding of a grid coordinate: the truncated value, plus 1 when the first decimal digit (with its
// sign) is above 4. Halves round up for non-negative values; negative values are truncated.
int32_t RoundCell(float f) {
  const auto whole = static_cast<int32_t>(f);
  // For 3.5 the digit is 5 and the result 4; for 3.4 it stays 3. For -0.7 the digit is -7, so the
  // result is 0.
  const int32_t digit = static_cast<int32_t>(f * 10.0f) % 10;
  return digit > 4 ? whole + 1 : whole;
}

}  // namespace

// One unreadable layer rejects the whole map, so a returned map has at least one layer and every
// layer holds exactly width x height cells. mapId is used for the reports alone.
std::optional<TiledMap> RoomMapFormat::ParseTmx(std::string_view text, std::string_view mapId) {
  engine::XmlDocument doc;
  if (!doc.Parse(text)) {
    Report(mapId, "is not readable XML: " + doc.Error());
    return std::nullopt;
  }
  const engine::XmlNode root = doc.Root();
  if (root.Name() != "map") {
    Report(mapId, "has no map element");
    return std::nullopt;
  }
  const auto width = root.IntAttribute("width");
  const auto height = root.IntAttribute("height");
  // A room is at most a few dozen cells a side; the bound keeps a broken size from asking for gigabytes.
  constexpr int64_t kMaxSide = 1000;
  if (!width || !height || *width <= 0 || *height <= 0 || *width > kMaxSide || *height > kMaxSide) {
    Report(mapId, "has no usable width and height");
    return std::nullopt;
  }
  TiledMap map;
  map.width = static_cast<int32_t>(*width);
  map.height = static_cast<int32_t>(*height);
  for (const engine::XmlNode& layer : root.Children("layer")) {
    TiledMapLayer read;
    read.name = std::string(layer.Attribute("name").value_or(""));
    if (const auto why = ReadCells(layer.Child("data").Text(), map.width, map.height, read.cells)) {
      Report(mapId, "layer \"" + read.name + "\" " + *why);
      return std::nullopt;
    }
    map.layers.push_back(std::move(read));
  }
  if (map.layers.empty()) {
    Report(mapId, "has no layer");
    return std::nullopt;
  }
  return map;
}

// Adds the tileset's tile to goods pairs to the table, keyed by the zero-based tile number. It
// returns false only when the list as a whole cannot be read; single bad entries are reported and
// skipped.
bool RoomMapFormat::ReadTerrains(std::string_view text, std::string_view name, std::map<int32_t, int32_t>& table) {
  engine::XmlDocument doc;
  const auto report = [&](const std::string& why) {
    SdkManager::Bugly_Report("MapCreator_ReadTiledMapTSX", "tileset [" + std::string(name) + "] " + why);
    return false;
  };
  if (!doc.Parse(text)) return report("is not readable XML: " + doc.Error());
  const engine::XmlNode root = doc.Root();
  if (root.Name() != "tileset") return report("has no tileset element");
  const engine::XmlNode terrains = root.Child("terraintypes");
  // A newer editor re-saving a tileset drops this list; without it no cell names a goods id.
  if (!terrains) return report("has no terraintypes list");
  for (const engine::XmlNode& terrain : terrains.Children("terrain")) {
    const auto goods = terrain.IntAttribute("name");
    const auto tile = terrain.IntAttribute("tile");
    if (!goods || !tile || *tile < 0 || *tile > INT32_MAX || *goods < INT32_MIN || *goods > INT32_MAX) {
      report("has a terrain without a whole-number name and tile");
      continue;
    }
    // emplace keeps an existing entry, so when two terrains name the same tile the first one read
    // wins, also across tilesets.
    table.emplace(static_cast<int32_t>(*tile), static_cast<int32_t>(*goods));
  }
  return true;
}

void RoomMapFormat::InitTiledMap2Goods() {
  // A filled table is not read again, which makes repeated calls cheap. The order of TilesetNames
  // matters, since the earlier tileset wins a shared tile number.
  if (mTileMap2Goods.size() > 1) return;
  for (const char* name : TilesetNames) {
    engine::Log::Debug(std::string("@LOG ReadTiledMapTSX name:") + name);
    const std::string path = std::string("Game/Map/Tiled/") + name;
    const std::optional<std::string> text = engine::Resources::LoadText(path + ".tsx");
    if (!text) {
      SdkManager::Bugly_Report("MapCreator_ReadTiledMapTSX", "tileset [" + path + "] is not found!");
      continue;
    }
    ReadTerrains(*text, name, mTileMap2Goods);
  }
}

int32_t RoomMapFormat::GoodsOfValue(int32_t value) const {
  if (value <= 0) return 0;
  // Cell values count from 1 and tiles from 0, hence the minus 1. Values 5 and 10005 both look up
  // tile 4. A value of 10000 gives -1, which is never a key, so it counts as unknown.
  const auto it = mTileMap2Goods.find(value % 10000 - 1);
  return it == mTileMap2Goods.end() ? -1 : it->second;
}

// Ids between the ranges, such as 2000 to 2008, 6000 to 7999 and 9000, are Empty, as are 0 and
// negative ids.
MapGoodType RoomMapFormat::GetGoodType(int32_t goodid) {
  if ((goodid >= 1 && goodid <= 1999) || (goodid >= 2009 && goodid <= 2015)) return MapGoodType::Goods;
  if (goodid >= 3000 && goodid <= 4999) return MapGoodType::Soldier;
  if (goodid >= 5000 && goodid <= 5999) return MapGoodType::Boss;
  if (goodid >= 8000 && goodid <= 8999) return MapGoodType::Tower;
  if (goodid >= 9001) return MapGoodType::Event;
  return MapGoodType::Empty;
}

bool RoomMapFormat::IsMonster(int32_t goodsid) {
  const MapGoodType type = GetGoodType(goodsid);
  return type == MapGoodType::Soldier || type == MapGoodType::Boss || type == MapGoodType::Tower;
}

// The kind is the seventh character of the map id, in upper case: "123456B" is a boss room.
// Shorter ids are normal rooms, and so is "firstroom", whose seventh character is 'o'.
RoomGenerateBase::RoomType RoomMapFormat::CheckTmxID(std::string_view tmxid) {
  using RoomType = RoomGenerateBase::RoomType;
  if (tmxid.size() < 7) return RoomType::eNormal;
  switch (tmxid[6]) {
    case 'B': return RoomType::eBoss;
    case 'E':
    case 'G': return RoomType::eEvent;
    case 'D': return RoomType::eDefence;
    default: return RoomType::eNormal;
  }
}

// Dots and slashes are refused, so an accepted id cannot step out of the folder it is joined to.
bool RoomMapFormat::IsPlainMapId(std::string_view tmxid) {
  if (tmxid.empty()) return false;
  for (const char c : tmxid) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Any other height gets template 1, including the default room height of 21.
int32_t RoomMapFormat::RoomResourceIDOfHeight(int32_t height) {
  if (height == 11) return 3;
  if (height == 15) return 2;
  return 1;
}

// These names become folder names in the map paths, so changing one here means moving the maps
// too. A value outside the enum gives nullptr, which ModeName turns into "eLevel".
const char* RoomMapFormat::KnownModeName(GameMode mode) {
  switch (mode) {
    case GameMode::eLevel: return "eLevel";
    case GameMode::eGold1: return "eGold1";
    case GameMode::eChest1: return "eChest1";
    case GameMode::eChallenge101: return "eChallenge101";
    case GameMode::eChallenge102: return "eChallenge102";
    case GameMode::eChallenge103: return "eChallenge103";
    case GameMode::eChallenge104: return "eChallenge104";
    case GameMode::eBomberman: return "eBomberman";
    case GameMode::eBombDodge: return "eBombDodge";
    case GameMode::eFlyDodge: return "eFlyDodge";
    case GameMode::eMatchDefenceTime: return "eMatchDefenceTime";
    case GameMode::eTower: return "eTower";
    case GameMode::eDaily: return "eDaily";
    case GameMode::eTestHero: return "eTestHero";
  }
  return nullptr;
}

const char* RoomMapFormat::ModeName(GameMode mode) {
  const char* name = KnownModeName(mode);
  return name != nullptr ? name : "eLevel";
}

// The path has no file extension; GetTmxString adds it on loading and uses the bare path as its
// cache key. An empty id is reported, yet still yields a path ending in a slash.
std::string RoomMapFormat::GetTmxPath(std::string_view tmxid) const {
  engine::Log::Debug("@LOG GetTmxPath tmxid:" + std::string(tmxid));
  const std::string id(tmxid);
  const std::string mode = ModeName(mContext.mode);
  if (TrimSpace(tmxid).empty()) {
    SdkManager::Bugly_Report("MapCreator.GetTmxPath", "stage:" + std::to_string(mContext.chapter) + " mode:" + mode +
                                                          " roomid:" + std::to_string(mContext.roomID) +
                                                          " random a empty tmxid!!!");
  }
  const std::string root = "Game/Map/Tiled/";
  // These rooms lie in the root folder and are shared by the modes, so they must be matched before
  // the mode picks a folder.
  if (id == "firstroom" || id.find("emptyroom") != std::string::npos) return root + id;
  switch (mContext.mode) {
    case GameMode::eLevel: return root + mode + "/Main" + std::to_string(mContext.tiledID) + "/" + id;
    case GameMode::eGold1:
    case GameMode::eChest1: return root + mode + "/" + std::to_string(mContext.difficult) + "/" + id;
    // The tower and daily folders are spelled out because they differ from the mode names.
    case GameMode::eTower: return root + "etower/" + id;
    case GameMode::eDaily: return root + "daily" + std::to_string(mContext.dailyID) + "/" + id;
    case GameMode::eTestHero: return root + "eTestHero/" + id;
    default: break;
  }
  // Only modes without a case above get here, so the challenge flag does not affect, for example,
  // a tower run. With tiledID 3 and id "a1" the path ends in "eLevel/Main3/a1".
  if (mContext.mainChallenge) return root + "eLevel/Main" + std::to_string(mContext.tiledID) + "/" + id;
  return root + mode + "/1/" + id;
}

// Returns an empty string when no source has the map. Failures are not cached, so the next call
// looks again.
std::string RoomMapFormat::GetTmxString(std::string_view tmxid) {
  const std::string path = GetTmxPath(tmxid);
  engine::Log::Debug("@LOG GetTmxString tmxPath:" + path);
  if (const auto it = mMapStrings.find(path); it != mMapStrings.end()) {
    if (!it->second.empty()) return it->second;
    SdkManager::Bugly_Report("MapCreator_GetTmxString", "mMapStrings.Try first [" + path + "] is null!");
  }
  std::string text;
  // A map id becomes a file name of the downloaded copies: only a plain name may (no separators, no
  // dots), anything else counts as having no copy.
  if (IsPlainMapId(tmxid)) {
    const std::string folder = std::string("data/tiledmap/") + ModeName(mContext.mode) + "/Main" + std::to_string(mContext.chapter);
    // A missing or empty copy leaves text empty, and the built-in map is used instead.
    if (auto bytes = FileUtils::GetFileBytes(folder, std::string(tmxid) + ".txt")) text = std::move(*bytes);
  } else if (!tmxid.empty()) {
    SdkManager::Bugly_Report("MapCreator_GetTmxString", "map id [" + std::string(tmxid) + "] is not a plain name");
  }
  if (text.empty()) {
    // The path is checked by the asset store (no "..", no absolute path).
    const bool plain = IsPlainMapId(tmxid);
    std::optional<std::string> builtIn = plain ? engine::Resources::LoadText(path + ".tmx") : std::nullopt;
    if (!builtIn || builtIn->empty()) {
      SdkManager::Bugly_Report("MapCreator_GetTmxString", "ResourceManager.Load[" + path + "] is null!");
      return {};
    }
    text = std::move(*builtIn);
  }
  mMapStrings.try_emplace(path, text);
  return text;
}

// Only the root element is read, so a height can come back for a map whose layers ParseTmx would
// reject. When no height can be read the answer is 11, never 0.
int32_t RoomMapFormat::GetRoomHeight(std::string_view source, std::string_view tmxid) {
  engine::Log::Debug("@LOG GetRoomHeight tmxid:" + std::string(tmxid));
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::string text = GetTmxString(tmxid);
    if (text.empty()) {
      SdkManager::Bugly_Report("GetRoomHeight", "source : [" + std::string(source) + "] the tmxpath:[" + std::string(tmxid) + "] is not found!");
      return 11;
    }
    engine::XmlDocument doc;
    if (doc.Parse(text) && doc.Root().Name() == "map") {
      if (const auto height = doc.Root().IntAttribute("height"); height && *height > 0 && *height <= INT32_MAX) {
        engine::Log::Debug("@LOG GetRoomHeight tmxPath:" + std::to_string(*height));
        return static_cast<int32_t>(*height);
      }
    }
    SdkManager::Bugly_Report("GetRoomHeight", "source : " + std::string(source) + " GetTmxString try the tmxpath:[" +
                                                  std::string(tmxid) + "] stage:" + std::to_string(mContext.chapter) + " is error!");
    // Without dropping the cached text, the second attempt would get the same unreadable string
    // back instead of loading it again.
    mMapStrings.erase(GetTmxPath(tmxid));
    source = "GetRoomHeight";
  }
  return 11;
}

// An unreadable map is replaced by "firstroom", so the caller should go on with actualId rather
// than the id it asked for. If that room fails too, the result is nullopt while actualId still
// says "firstroom".
std::optional<TiledMap> RoomMapFormat::ReadMap(std::string_view tmxid, std::string* actualId) {
  std::string id(tmxid);
  std::string text = GetTmxString(id);
  std::optional<TiledMap> map = text.empty() ? std::nullopt : ParseTmx(text, id);
  if (!map) {
    SdkManager::Bugly_Report("MapCreator_Init", "readTileMap [" + id + "] mode:" + ModeName(mContext.mode) +
                                                    " stage:" + std::to_string(mContext.chapter) + " is not found!!!");
    id = "firstroom";
    text = GetTmxString(id);
    map = text.empty() ? std::nullopt : ParseTmx(text, id);
  }
  if (actualId) *actualId = id;
  return map;
}

// The layers are alternative layouts of one room and each call draws anew, so keep the result if
// several steps need the same layout. The reference points into map, which must outlive it; a map
// without layers gives a shared layer with no cells.
const TiledMapLayer& RoomMapFormat::PickLayer(const TiledMap& map) {
  static const TiledMapLayer kNone;
  if (map.layers.empty()) return kNone;
  return map.layers[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(map.layers.size())))];
}

// Rows count downwards while z grows upwards, so y is subtracted. With ox -5 and oy 10, cell (3,
// 4) lies at x -2 and z 6 * CellZ.
engine::Vector3 RoomCoordinates::GetWorldPosition(int32_t x, int32_t y) const {
  return {ox + static_cast<float>(x), 0.0f, (oy - static_cast<float>(y)) * CellZ};
}

engine::Vector3 RoomCoordinates::GetWorldPositionUnscale(int32_t x, int32_t y) const {
  return {ox + static_cast<float>(x), 0.0f, oy - static_cast<float>(y)};
}

// Undoes GetWorldPosition: z = 6 * CellZ with oy 10 gives row 4. Positions off the room snap to
// the nearest edge cell, so with width 11 a column of 12 becomes 10.
GridCell RoomCoordinates::GetRoomXY(float x, float z) const {
  const int32_t cx = RoundCell(x - ox);
  const int32_t cy = RoundCell(oy + z / -CellZ);
  // The inner max keeps the upper bound from falling below the lower one when the size is 0, which
  // std::clamp does not allow.
  return {std::clamp(cx, 0, std::max(0, width - 1)), std::clamp(cy, 0, std::max(0, height - 1))};
}

// Works like GetRoomXY but with a lower bound of 1, so row 0 and column 0 are never returned; with
// width 11 the columns run from 1 to 10.
GridCell RoomCoordinates::GetRoomXYInside(const engine::Vector3& position) const {
  const int32_t cx = RoundCell(position.x - ox);
  const int32_t cy = RoundCell(oy + position.z / -CellZ);
  return {std::clamp(cx, 1, std::max(1, width - 1)), std::clamp(cy, 1, std::max(1, height - 1))};
}
