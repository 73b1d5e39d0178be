/*
 * Turns the editor's flat list of cell values into a tile-map XML document and puts it on disk.
 * Both exports go through WriteTo, which builds the document, serialises it and writes it. They
 * differ in how the path is chosen, and the room export also hands the written text to the room
 * reader's cache. The destination must be known before the document is built, because the tileset
 * references are relative to its folder.
 */
#include "src/tools/mapeditor/FileView.h"

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/xml/XmlWriter.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/core/SdkManager.h"

namespace {

// The shipped tileset as seen from the folder of the file being written.
std::string TilesetSource(std::string_view filePath, std::string_view name) {
  const std::string fallback = "../../" + std::string(name);
  std::error_code error;
  const std::filesystem::path tileset =
      std::filesystem::absolute(std::filesystem::path(engine::Paths::ContentDir()) / "Game/Map/Tiled" / name, error);
  if (error || filePath.empty()) return fallback;
  const std::filesystem::path folder = std::filesystem::absolute(std::filesystem::path(filePath), error).parent_path();
  if (error) return fallback;
  // Both paths are normalised first because lexically_relative compares them element by element
  // without looking at the disk. A file in Game/Map/Tiled/eLevel/Main1 gets
  // "../../map_monster.tsx". Paths with different roots have no relative form and give an empty
  // result, hence the fallback.
  const std::filesystem::path relative = tileset.lexically_normal().lexically_relative(folder.lexically_normal());
  return relative.empty() ? fallback : relative.generic_string();
}

}  // namespace

std::string FileView::GridText(const std::vector<int32_t>& tileData) {
  std::string text = "\r\n";
  // Whole rows only: 25 values make 2 rows, and the last 3 are not written.
  const size_t rows = tileData.size() / Width;
  for (size_t r = 0; r < rows; ++r) {
    for (size_t c = 0; c < static_cast<size_t>(Width); ++c) text += std::to_string(tileData[r * Width + c]) + ",";
    text += "\r\n";
  }
  return text;
}

FileView::Map FileView::BuildMap(const std::vector<int32_t>& tileData, std::string_view filePath) {
  const std::string h = std::to_string(tileData.size() / Width);
  Map map{"1.2", "1.2.0", "orthogonal", "right-down", std::to_string(Width), h, "100", "100", "0", "1", "1", {}, {}};
  // A cell value belongs to the tileset with the highest first id not above it, and the rest is
  // the tile's number in that set. So 10006 is tile 5 of map_boss.tsx, and 22003 is tile 2002 of
  // map_good.tsx. The palettes' key bases, 1 and 10001, must stay equal to these first ids.
  map.Tileset = {{"1", TilesetSource(filePath, "map_monster.tsx")},
                 {"10001", TilesetSource(filePath, "map_boss.tsx")},
                 {"20001", TilesetSource(filePath, "map_good.tsx")}};
  map.Layer = {"1", "layer1", std::to_string(Width), h, {"csv", GridText(tileData)}};
  return map;
}

std::string FileView::ToXml(const Map& map) {
  engine::XmlElement root{"map", {}, {}, {}};
  root.Attr("version", map.Version).Attr("tiledversion", map.Tiledversion).Attr("orientation", map.Orientation);
  root.Attr("renderorder", map.Renderorder).Attr("width", map.Width).Attr("height", map.Height);
  root.Attr("tilewidth", map.Tilewidth).Attr("tileheight", map.Tileheight).Attr("infinite", map.Infinite);
  root.Attr("nextlayerid", map.Nextlayerid).Attr("nextobjectid", map.Nextobjectid);
  for (const Tileset& tileset : map.Tileset) {
    root.Add({"tileset", {}, {}, {}}).Attr("firstgid", tileset.Firstgid).Attr("source", tileset.Source);
  }
  engine::XmlElement& layer = root.Add({"layer", {}, {}, {}});
  layer.Attr("id", map.Layer.Id).Attr("name", map.Layer.Name).Attr("width", map.Layer.Width).Attr("height", map.Layer.Height);
  layer.Add({"data", {{"encoding", map.Layer.Data.Encoding}}, map.Layer.Data.Text, {}});
  return engine::XmlWriter::Write(root);
}

std::string FileView::DefaultPath() { return engine::Files::Join(engine::Paths::DataDir(), "Cheater/MapCreator/test.xml"); }

std::optional<std::string> FileView::WriteTo(const std::string& path, const std::vector<int32_t>& tileData) {
  height = static_cast<int32_t>(tileData.size() / Width);
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent folder, so there is nothing to create.
  if (!folder.empty()) engine::Files::CreateDirectories(folder);
  std::string text = ToXml(BuildMap(tileData, path));
  if (!engine::Files::WriteAtomic(path, text)) {
    SdkManager::Bugly_Report("FileView_OnClickExport", "cannot write the map file " + path);
    return std::nullopt;
  }
  return text;
}

std::string FileView::OnClickExport(const std::vector<int32_t>& tileData) {
  const std::string path = pathField.empty() ? DefaultPath() : pathField;
  return WriteTo(path, tileData) ? path : "";
}

std::string FileView::ExportRoomMap(const std::vector<int32_t>& tileData, std::string_view tmxid, RoomMapFormat& maps) {
  // The id becomes a file name under the content folder: a plain name only, never a path.
  if (!RoomMapFormat::IsPlainMapId(tmxid)) {
    SdkManager::Bugly_Report("FileView_ExportRoomMap", "map id [" + std::string(tmxid) + "] is not a plain name");
    return "";
  }
  const std::string path = engine::Files::Join(engine::Paths::ContentDir(), maps.GetTmxPath(tmxid) + ".tmx");
  std::optional<std::string> text = WriteTo(path, tileData);
  if (!text) return "";
  // Reached only after a successful write, so a failed export leaves the cached text as it was.
  maps.CacheTmxString(tmxid, std::move(*text));
  return path;
}
