// The map editor's files: the exported document byte for byte, a written map read back into the grid
// (and by the battle's own reader), trap runs, water patterns, layers, and a broken file that leaves the
// grid as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "engine/base/Files.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/battle/room/WaterAutoTiling.h"
#include "src/tools/mapeditor/FileView.h"
#include "src/tools/mapeditor/MapReader.h"
#include "src/tools/mapeditor/MapEditorView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

std::string MapText(int32_t height, const std::string& rows) {
  std::string text = "<map width=\"11\" height=\"" + std::to_string(height) + "\">";
  text += "<layer><data encoding=\"csv\">" + rows + "</data></layer>";
  return text + "</map>";
}

std::string Rows(const std::vector<std::vector<int32_t>>& rows) {
  std::string text = "\n";
  for (const auto& row : rows) {
    for (int32_t v : row) text += std::to_string(v) + ",";
    text += "\n";
  }
  return text;
}

TEST(MapFileTest, ExportsANewFifteenRowMapByteForByte) {
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  MapReader reader;
  reader.CreateEmptyMap(15);
  FileView view;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("dorvelin-mapfile-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  view.pathField = (folder / "room.xml").string();
  ASSERT_EQ(view.OnClickExport(reader.tileData), view.pathField);
  EXPECT_EQ(view.height, 15);

  std::string grid = "\r\n";
  for (int r = 0; r < 15; ++r) grid += "0,0,0,0,0,0,0,0,0,0,0,\r\n";
  const FileView::Map map = FileView::BuildMap(reader.tileData, view.pathField);
  const std::string expected =
      "<?xml version=\"1.0\"?>\n"
      "<map version=\"1.2\" tiledversion=\"1.2.0\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"11\" "
      "height=\"15\" tilewidth=\"100\" tileheight=\"100\" infinite=\"0\" nextlayerid=\"1\" nextobjectid=\"1\">\n"
      "\t<tileset firstgid=\"1\" source=\"" + map.Tileset[0].Source + "\" />\n"
      "\t<tileset firstgid=\"10001\" source=\"" + map.Tileset[1].Source + "\" />\n"
      "\t<tileset firstgid=\"20001\" source=\"" + map.Tileset[2].Source + "\" />\n"
      "\t<layer id=\"1\" name=\"layer1\" width=\"11\" height=\"15\">\n"
      "\t\t<data encoding=\"csv\">" + grid + "</data>\n"
      "\t</layer>\n"
      "</map>\n";
  EXPECT_EQ(*engine::Files::ReadAll(view.pathField), expected);
  // The tileset paths lead from the file's folder to the shipped tilesets.
  for (const auto& tileset : map.Tileset) {
    EXPECT_TRUE(std::filesystem::exists(folder / tileset.Source)) << tileset.Source;
  }
  std::filesystem::remove_all(folder);
}

// A room map written where the chapter's maps lie is what the battle's reader serves next, even when it
// had read an older copy of that id before; an id that is a path is refused and writes nothing.
TEST(MapFileTest, ARoomMapWrittenIntoAChapterIsServedToTheBattle) {
  const std::string content = engine::Paths::ContentDir();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("dorvelin-roommap-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  engine::Paths::SetContentDir(folder.string());
  MapPathContext chapter;
  chapter.tiledID = 2;
  RoomMapFormat maps(chapter);
  maps.CacheTmxString("Level_T_1", "<map width=\"11\" height=\"1\"/>");  // an older copy read before

  MapReader reader;
  reader.CreateEmptyMap(11);
  reader.SetValue(3, 4, 3002);
  FileView view;
  const std::string path = view.ExportRoomMap(reader.tileData, "Level_T_1", maps);
  EXPECT_EQ(path, engine::Files::Join(folder.string(), "Game/Map/Tiled/eLevel/Main2/Level_T_1.tmx"));
  EXPECT_EQ(engine::Files::ReadAll(path), maps.GetTmxString("Level_T_1"));
  const std::optional<TiledMap> served = maps.ReadMap("Level_T_1");
  ASSERT_TRUE(served);
  EXPECT_EQ(served->layers[0].cells, reader.tileData);

  for (const char* bad : {"../Level_T_1", "Main2/Level_T_1", ""}) {
    EXPECT_EQ(view.ExportRoomMap(reader.tileData, bad, maps), "") << bad;
  }
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) files += entry.is_regular_file();
  EXPECT_EQ(files, 1u);
  engine::Paths::SetContentDir(content);
  std::filesystem::remove_all(folder);
}

TEST(MapFileTest, WrittenCellsReadBackToTheirIds) {
  MapReader reader;
  reader.CreateEmptyMap(11);
  const std::vector<int32_t> cells = {3002, 15002, 21002, 8002};
  for (size_t i = 0; i < cells.size(); ++i) reader.SetValue(static_cast<int32_t>(i), 2, cells[i]);
  const std::string text = FileView::ToXml(FileView::BuildMap(reader.tileData, ""));

  MapReader back;
  ASSERT_TRUE(back.readTileMap(text));
  EXPECT_EQ(back.tileData, reader.tileData);
  EXPECT_EQ(back.height, 11);
  // The battle's map reader takes the file too, as a map just written would be served to it.
  const auto parsed = RoomMapFormat::ParseTmx(text, "written");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->layers[0].cells, reader.tileData);
  EXPECT_EQ(MapReader::GetGoodID(15002), 5001);
  // What the view builds: item ids (value mod 10000 - 1) of characters, goods, water and none.
  const std::vector<std::pair<int32_t, MapReader::CellView>> views = {
      {3002, MapReader::CellView::Character}, {15002, MapReader::CellView::Character},
      {8002, MapReader::CellView::Character}, {21002, MapReader::CellView::Good},
      {21007, MapReader::CellView::Water},    {22002, MapReader::CellView::Trap},
      {22010, MapReader::CellView::Good},     {7002, MapReader::CellView::Nothing},
      {0, MapReader::CellView::Nothing},      {1007, MapReader::CellView::Water}};
  for (const auto& [value, view] : views) EXPECT_EQ(MapReader::ViewOf(value), view) << value;
}

TEST(MapFileTest, ABrokenFileLeavesTheGridAsItWas) {
  const std::vector<std::string> broken = {
      MapText(2, Rows({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3}})),  // a short row
      MapText(1, "\n1,2,x,4,5,6,7,8,9,10,11,\n"),                          // a cell that is no number
      "<map width=\"11\" height=\"1\"></map>",                             // no layer
      "<map width=\"11\" height=\"1\"><layer></layer></map>",              // no data
      "<tileset/>",                                                        // no map
      "not xml",
      "<map width=\"3\" height=\"1\"><layer><data>\n1,2,3,\n</data></layer></map>",  // not 11 wide
  };
  for (const std::string& text : broken) {
    MapReader reader;
    reader.CreateEmptyMap(11);
    reader.SetValue(4, 4, 21002);
    const auto before = reader.tileData;
    EXPECT_FALSE(reader.readTileMap(text)) << text;
    EXPECT_EQ(reader.tileData, before) << text;
    EXPECT_EQ(reader.height, 11);
  }
}

TEST(MapFileTest, TrapRunsFindTheirEndsAndMarks) {
  MapReader reader;
  reader.CreateEmptyMap(11);
  reader.SetValue(2, 6, 22002);  // upward trap (item 2001), its end (2002) three rows above
  reader.SetValue(2, 3, 22003);
  reader.SetValue(5, 5, 22008);  // rightward trap (2007), end 2008 at column 9
  reader.SetValue(9, 5, 22009);
  reader.SetValue(7, 1, 22004);  // downward trap without an end below
  const auto runs = reader.DealTrap();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].trapId, 2001);
  EXPECT_TRUE(runs[0].hasEnd);
  EXPECT_EQ(runs[0].end, (GridCell{2, 3}));
  EXPECT_EQ(runs[0].startMark, 2012);
  EXPECT_EQ(runs[0].endMark, 2011);
  EXPECT_FLOAT_EQ(runs[0].endOffset.z, 3.0f);
  EXPECT_FLOAT_EQ(runs[0].endOffset.x, 0.0f);
  EXPECT_EQ(runs[1].trapId, 2007);
  EXPECT_EQ(runs[1].end, (GridCell{9, 5}));
  EXPECT_EQ(runs[1].startMark, 2013);
  EXPECT_EQ(runs[1].endMark, 2014);
  EXPECT_FLOAT_EQ(runs[1].endOffset.x, 4.0f);
  EXPECT_EQ(runs[2].trapId, 2003);
  EXPECT_FALSE(runs[2].hasEnd);
  EXPECT_EQ(runs[2].startMark, 2011);  // the start shows its mark, as painting it does
  EXPECT_EQ(runs[2].endMark, 0);
}

TEST(MapFileTest, WaterPatternsLookUpTheirPieces) {
  MapReader reader;
  reader.CreateEmptyMap(11);
  for (int x = 3; x <= 5; ++x)
    for (int y = 3; y <= 5; ++y) reader.SetValue(x, y, 21007);
  EXPECT_EQ(reader.WaterPattern(4, 4), "111111111");
  EXPECT_EQ(reader.WaterPattern(3, 3), "000011011");
  EXPECT_EQ(reader.WaterPattern(0, 0), "000000000");  // edges read as dry
  const WaterAutoTiling rules({{"111111111", {1505}}, {"____1_0__", {1520}}});
  EXPECT_EQ(reader.GetWaterID(rules, 4, 4), 1505);
  EXPECT_EQ(reader.GetWaterID(rules, 3, 3), 1520);  // through "_": the cell itself water, the one below-left dry
  EXPECT_EQ(reader.GetWaterID(rules, 5, 3), WaterAutoTiling::FallbackWaterID);  // below-left is water
}

TEST(MapFileTest, ATwoLayerFileShowsOneLayerChosenAtEachReading) {
  const std::string a = Rows({{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
  const std::string b = Rows({{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
  const std::string text = "<map width=\"11\" height=\"1\"><layer><data>" + a + "</data></layer><layer><data>" + b +
                           "</data></layer></map>";
  std::set<int32_t> seen;
  for (int i = 0; i < 40; ++i) {
    MapReader reader;
    ASSERT_TRUE(reader.readTileMap(text));
    seen.insert(reader.Value(0, 0));
  }
  EXPECT_EQ(seen, (std::set<int32_t>{1, 2}));
}

TEST(MapFileTest, AShippedMapReadExportedAndReadIsTheSame) {
  const auto text = engine::Files::ReadAll(std::string(DORVELIN_CONTENT_DIR) + "/Game/Map/Tiled/eLevel/Main1/Level_B_1_0005.tmx");
  ASSERT_TRUE(text);
  const auto shipped = RoomMapFormat::ParseTmx(*text, "Level_B_1_0005");
  ASSERT_TRUE(shipped);
  ASSERT_EQ(shipped->width, 11);
  MapReader reader;
  ASSERT_TRUE(reader.readTileMap(*text));
  MapReader again;
  ASSERT_TRUE(again.readTileMap(FileView::ToXml(FileView::BuildMap(reader.tileData, ""))));
  EXPECT_EQ(again.tileData, reader.tileData);
  EXPECT_EQ(again.height, shipped->height);
}

}  // namespace

namespace {

// The editor's painting: an empty tile takes the brush, an occupied one keeps its value, a trap mark
// records its run's end, and a painted map exports what the grid holds.
TEST(MapEditorPaintTest, TheBrushPaintsEmptyTilesAndMarksRecordTheirEnds) {
  tables_test::LoadShippedTables();
  engine::GameObject* o = engine::GameObject::Create("MapEditor");
  MapEditorView* view = o->AddComponent<MapEditorView>();
  view->CreateEmptyMap(15);
  struct Case {
    int32_t brush, x, y;
    bool painted;
    int32_t recorded;
  } cases[] = {
      {3002, 2, 3, true, 3002},     // soldier 3001
      {21002, 2, 3, false, 3002},   // occupied: erase it first
      {22012, 4, 0, true, 22003},   // mark 2011: the end of an upward trap
      {15002, 5, 5, true, 15002},   // boss 5001
      {0, 6, 6, false, 0},          // no brush
      {21002, 11, 0, false, 0},     // outside the grid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.brush) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    view->brushKey = c.brush;
    EXPECT_EQ(view->Paint(c.x, c.y), c.painted);
    EXPECT_EQ(view->reader.Value(c.x, c.y), c.recorded);
  }
  view->Erase(2, 3);
  EXPECT_EQ(view->reader.Value(2, 3), 0);
  EXPECT_EQ(view->CellAt(view->reader.GetWorldPositionUnscale(4, 0))->y, 0);
  EXPECT_FALSE(view->CellAt(engine::Vector3(9, 0, 0)));
  engine::Object::DestroyImmediate(o);
}

}  // namespace
