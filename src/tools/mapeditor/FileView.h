// The map editor's file side: the grid of cell values written as a tile-map document (the format the
// battle reads its rooms from), and written atomically to the path field's file or the default one.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RoomMapFormat;

class FileView {
 public:
  static constexpr int32_t Width = 11;

  struct Tileset {
    std::string Firstgid;
    std::string Source;
  };
  struct Data {
    std::string Encoding;
    std::string Text;
  };
  struct Layer {
    std::string Id, Name, Width, Height;
    FileView::Data Data;
  };
  struct Map {
    std::string Version, Tiledversion, Orientation, Renderorder, Width, Height, Tilewidth, Tileheight,
        Infinite, Nextlayerid, Nextobjectid;
    std::vector<FileView::Tileset> Tileset;
    FileView::Layer Layer;
  };

  // The grid text: a line break, then each row's values each followed by ",", a line break after each row.
  static std::string GridText(const std::vector<int32_t>& tileData);
  // The document of a grid (rows of 11 cells, row 0 first). The tileset sources point at the shipped
  // tilesets relative to the folder the file is written to ("../../map_monster.tsx" when that cannot be
  // worked out), so a tile-map editor opens the file wherever it lies.
  static Map BuildMap(const std::vector<int32_t>& tileData, std::string_view filePath);
  static std::string ToXml(const Map& map);
  // The data folder's "Cheater/MapCreator/test.xml".
  static std::string DefaultPath();

  // Writes the grid to the path field's file (the default one when the field is empty). The path written,
  // or "" with a report when the file cannot be written.
  std::string OnClickExport(const std::vector<int32_t>& tileData);
  // Writes the grid as the map `tmxid` of the reader's context, where the battle looks for it under the
  // content folder (a chapter's map is "Game/Map/Tiled/eLevel/Main{set}/{id}.tmx"), and hands the text to
  // the reader, so the next room of that id is built from the map just written and not from a copy read
  // before. The path written, or "" with a report for an id that is not a plain name or a failed write.
  std::string ExportRoomMap(const std::vector<int32_t>& tileData, std::string_view tmxid, RoomMapFormat& maps);

  std::string pathField;
  int32_t height = 0;

 private:
  // The document written to the path (its folders made); its text, nullopt with a report when it fails.
  std::optional<std::string> WriteTo(const std::string& path, const std::vector<int32_t>& tileData);
};
