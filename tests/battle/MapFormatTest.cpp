// The room map documents and what their cells, ids and coordinates mean.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "src/battle/room/RoomMapFormat.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

class MapFormatTest : public HubTest {};

// Binary mode keeps carriage returns as they are in the file. A fixture that cannot be opened
// reads as an empty text.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(DORVELIN_FIXTURES_DIR) + "/maps/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The data goes in untouched, so a case chooses its own commas and line breaks. The size is
// written independently of it, which lets a case declare 3 rows and supply 2.
std::string MapText(int width, int height, const std::string& data, const std::string& extra = "") {
  return "<map width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\">" + extra +
         "<layer name=\"layer1\"><data encoding=\"csv\">" + data + "</data></layer></map>";
}

// The editor ends every value with a comma and every row with a carriage return; Tiled writes no comma
// after the last value. Both give the same cells.
TEST_F(MapFormatTest, EditorAndTiledRowsReadAlike) {
  const auto editor = RoomMapFormat::ParseTmx(MapText(3, 2, "\r\n1,0,21002,\r\n15002,0,0,\r\n"), "editor");
  const auto tiled = RoomMapFormat::ParseTmx(MapText(3, 2, "\n1,0,21002,\n15002,0,0\n"), "tiled");
  ASSERT_TRUE(editor && tiled);
  // Cells are stored row after row from the top: with width 3, index 3 is the first cell of the
  // second row, here 15002.
  EXPECT_EQ(editor->layers[0].cells, (std::vector<int32_t>{1, 0, 21002, 15002, 0, 0}));
  EXPECT_EQ(tiled->layers[0].cells, editor->layers[0].cells);
  EXPECT_EQ(tiled->layers[0].name, "layer1");
}

TEST_F(MapFormatTest, ABrokenMapIsReportedAndReadsAsAbsent) {
  const struct {
    // Also passed to ParseTmx as the map's name, so that the test can require the report to say
    // which map is broken.
    const char* name;
    std::string text;
  } cases[] = {
      {"not XML", "<map width=\"2\" height=\"1\"><layer>"},
      {"no map root", "<tileset/>"},
      {"no size", "<map><layer><data>\n0,0\n</data></layer></map>"},
      {"zero width", MapText(0, 1, "\n\n")},
      {"huge size", MapText(100000, 100000, "\n0\n")},
      {"no layer", "<map width=\"2\" height=\"1\"/>"},
      {"fewer rows", MapText(2, 3, "\n0,0,\n0,0,\n")},
      {"short row", MapText(2, 2, "\n0,0,\n0\n")},
      {"not a number", MapText(2, 1, "\n0,x\n")},
      {"negative", MapText(2, 1, "\n0,-3\n")},
      {"flip bits", MapText(2, 1, "\n0,2147483649\n")},
  };
  // The huge case asks for 100000 * 100000 cells, more than an int32_t can count. The last value
  // is 2^31 + 1, tile 1 with the flip flag that Tiled keeps in the top bit; it is refused, not
  // masked down to 1.
  for (const auto& c : cases) {
    engine::LogCapture log;
    EXPECT_FALSE(RoomMapFormat::ParseTmx(c.text, c.name)) << c.name;
    EXPECT_TRUE(log.Contains("MapCreator_Init")) << c.name;
    EXPECT_TRUE(log.Contains(c.name)) << c.name;
  }
}

// The terrain lists turn a cell into a goods id; the shipped tilesets are the editor's (local id = goods id).
TEST_F(MapFormatTest, CellValuesNameGoodsThroughTheTerrainLists) {
  RoomMapFormat format;
  format.InitTiledMap2Goods();
  const struct {
    // The value's range selects the tileset, whose first id is then subtracted: 3002 - 1 = 3001,
    // 15002 - 10001 = 5001, 25002 - 20001 = 5001. Two tilesets can thus name the same goods. Local
    // id 777 is in no list and gives -1, while 0 is the empty cell.
    int32_t value;
    int32_t goods;
  } cases[] = {{0, 0}, {15002, 5001}, {3002, 3001}, {21002, 1001}, {21007, 1006}, {25002, 5001}, {20001 + 777, -1}};
  for (const auto& c : cases) EXPECT_EQ(format.GoodsOfValue(c.value), c.goods) << c.value;
  EXPECT_EQ(RoomMapFormat::GetGoodType(format.GoodsOfValue(15002)), MapGoodType::Boss);
}

TEST_F(MapFormatTest, TheFirstTerrainEntryOfALocalIdStays) {
  std::map<int32_t, int32_t> table;
  ASSERT_TRUE(RoomMapFormat::ReadTerrains(
      "<tileset><terraintypes><terrain name=\"5001\" tile=\"7\"/><terrain name=\"1001\" tile=\"7\"/></terraintypes></tileset>",
      "a", table));
  // The second entry for tile 7 is ignored without failing the read, so the order in the document
  // decides.
  EXPECT_EQ(table, (std::map<int32_t, int32_t>{{7, 5001}}));
}

// A newer Tiled re-saving a tileset drops its terrain list; the game would then place nothing.
TEST_F(MapFormatTest, ATilesetWithoutTerrainListIsReported) {
  engine::LogCapture log;
  std::map<int32_t, int32_t> table;
  EXPECT_FALSE(RoomMapFormat::ReadTerrains(Fixture("resaved_tileset.tsx"), "map_good", table));
  EXPECT_TRUE(log.Contains("has no terraintypes list"));
  EXPECT_TRUE(table.empty());
}

TEST_F(MapFormatTest, GoodsKindsByIdRange) {
  const struct {
    // The ids sit on both sides of the range borders. Ordinary goods have two ranges, 1 to 1999
    // and 2009 to 2015, with Empty ids between them. The -1 of an unknown tile counts as Empty
    // too.
    int32_t id;
    MapGoodType kind;
  } cases[] = {{-1, MapGoodType::Empty},  {0, MapGoodType::Empty},     {1, MapGoodType::Goods},      {1999, MapGoodType::Goods},
               {2000, MapGoodType::Empty}, {2001, MapGoodType::Empty}, {2008, MapGoodType::Empty},   {2009, MapGoodType::Goods},
               {2015, MapGoodType::Goods}, {2016, MapGoodType::Empty}, {3000, MapGoodType::Soldier}, {4999, MapGoodType::Soldier},
               {5000, MapGoodType::Boss},  {5999, MapGoodType::Boss},  {6000, MapGoodType::Empty},   {8000, MapGoodType::Tower},
               {8999, MapGoodType::Tower}, {9000, MapGoodType::Empty}, {9001, MapGoodType::Event}};
  for (const auto& c : cases) EXPECT_EQ(RoomMapFormat::GetGoodType(c.id), c.kind) << c.id;
  // Soldiers, bosses and towers all count as monsters; events do not, although their ids are
  // higher still.
  EXPECT_TRUE(RoomMapFormat::IsMonster(3001));
  EXPECT_TRUE(RoomMapFormat::IsMonster(5001));
  EXPECT_TRUE(RoomMapFormat::IsMonster(8001));
  EXPECT_FALSE(RoomMapFormat::IsMonster(9001));
  EXPECT_FALSE(RoomMapFormat::IsMonster(1001));
}

TEST_F(MapFormatTest, RoomTypesFromTheSeventhCharacterOfAMapId) {
  using RoomType = RoomGenerateBase::RoomType;
  const struct {
    // The deciding character is at index 6, the B of Level_B_2, and its case matters. Ids too
    // short to have one, such as Boss and the empty id, must come out as normal rooms. E and G
    // both mean an event.
    const char* id;
    RoomType type;
  } cases[] = {{"Level_B_2", RoomType::eBoss},   {"Level_E_1", RoomType::eEvent},     {"Level_G_1", RoomType::eEvent},
               {"Level_D_1", RoomType::eDefence}, {"Level_M_0_0001", RoomType::eNormal}, {"Boss", RoomType::eNormal},
               {"", RoomType::eNormal},           {"Level_b_1", RoomType::eNormal}};
  for (const auto& c : cases) EXPECT_EQ(RoomMapFormat::CheckTmxID(c.id), c.type) << c.id;
}

TEST_F(MapFormatTest, CellsAndWorldPositionsWithAnOffset) {
  // The offset is the world place of cell (0, 0) before scaling. Columns are 1 apart and rows
  // 1.23, with z falling as y grows: cell (5, 10) gives x = -5 + 5 = 0 and z = (10 - 10) * 1.23 =
  // 0, and the corner gives z = 10 * 1.23 = 12.3.
  const RoomCoordinates room(11, 21, -5, 10);
  const engine::Vector3 corner = room.GetWorldPosition(0, 0);
  EXPECT_FLOAT_EQ(corner.x, -5);
  EXPECT_FLOAT_EQ(corner.z, 12.3f);
  const engine::Vector3 middle = room.GetWorldPosition(5, 10);
  EXPECT_FLOAT_EQ(middle.x, 0);
  EXPECT_FLOAT_EQ(middle.z, 0);
  EXPECT_FLOAT_EQ(room.GetWorldPositionUnscale(0, 0).z, 10);
  // The way back takes the column from x + 5 and the row from 10 - z / 1.23, then holds both
  // inside the room. For (100, -100) that is 105 and about 91.3, held at 10 and 20.
  const struct {
    float x, z;
    GridCell cell;
  } cases[] = {
      {-0.45f, 0.6f, {5, 10}},   // fx 4.55 rounds up, fy 9.51 rounds down
      {-20, 0, {0, 10}},         // left of the room
      {-5, 12.3f, {0, 0}},
      {100, -100, {10, 20}},
      {-5.3f, 0, {0, 10}},       // a negative fraction is truncated
  };
  for (const auto& c : cases) EXPECT_EQ(room.GetRoomXY(c.x, c.z), c.cell) << c.x << ", " << c.z;
  // The place lies left of the room on its top row. Plain clamping would give the corner (0, 0);
  // the inside form keeps one cell off the border.
  EXPECT_EQ(room.GetRoomXYInside({-20, 0, 12.3f}), (GridCell{1, 1}));
}

TEST_F(MapFormatTest, MapPathsByGameMode) {
  const struct {
    GameMode mode;
    const char* id;
    bool challenge;
    const char* path;
  } cases[] = {
      {GameMode::eLevel, "1101", false, "Game/Map/Tiled/eLevel/Main7/1101"},
      {GameMode::eLevel, "firstroom", false, "Game/Map/Tiled/firstroom"},
      {GameMode::eTower, "a_emptyroom", false, "Game/Map/Tiled/a_emptyroom"},
      {GameMode::eGold1, "g1", false, "Game/Map/Tiled/eGold1/4/g1"},
      {GameMode::eChest1, "c1", false, "Game/Map/Tiled/eChest1/4/c1"},
      {GameMode::eTower, "t1", false, "Game/Map/Tiled/etower/t1"},
      {GameMode::eDaily, "d1", false, "Game/Map/Tiled/daily9/d1"},
      {GameMode::eTestHero, "h1", false, "Game/Map/Tiled/eTestHero/h1"},
      {GameMode::eBomberman, "b1", true, "Game/Map/Tiled/eLevel/Main7/b1"},
      {GameMode::eBomberman, "b1", false, "Game/Map/Tiled/eBomberman/1/b1"},
  };
  for (const auto& c : cases) {
    // The numbers differ from field to field, so a path shows which one it was built from: 7 is
    // the tiled id, 4 the difficulty, 9 the daily id. The chapter, 2, appears in none of the
    // expected paths.
    MapPathContext context;
    context.mode = c.mode;
    context.chapter = 2;
    context.tiledID = 7;
    context.difficult = 4;
    context.dailyID = 9;
    // With this flag a Bomberman map is looked up in the chapter's folder instead of the mode's
    // own.
    context.mainChallenge = c.challenge;
    EXPECT_EQ(RoomMapFormat(context).GetTmxPath(c.id), c.path) << c.id;
  }
  engine::LogCapture log;
  (void)RoomMapFormat().GetTmxPath(" ");
  EXPECT_TRUE(log.Contains("random a empty tmxid!!!"));
}

TEST_F(MapFormatTest, RoomHeightsAndTemplates) {
  RoomMapFormat format;  // chapter 1 of the chapters mode
  EXPECT_EQ(format.GetRoomHeight("test", "Level_N_1_0001"), 15);
  EXPECT_EQ(format.GetRoomResourceID("Level_N_1_0001"), 2);
  EXPECT_EQ(format.GetRoomResourceID("Level_B_1_1001"), 1);
  EXPECT_EQ(format.GetRoomResourceID("firstroom"), 3);
  engine::LogCapture log;
  // A missing map answers with height 11 and template 3, which match firstroom, the map that
  // ReadMap builds in its place.
  EXPECT_EQ(format.GetRoomHeight("test", "nosuchmap"), 11);
  EXPECT_EQ(format.GetRoomResourceID("nosuchmap"), 3);
  EXPECT_TRUE(log.Contains("the tmxpath:[nosuchmap] is not found!"));
  EXPECT_FALSE(format.HaveTmx("nosuchmap"));
  EXPECT_TRUE(format.HaveTmx("Level_N_1_0101"));
}

// A map id becomes a file name: one with separators or dots is refused before any file is read.
TEST_F(MapFormatTest, AMapIdThatIsNoPlainNameCountsAsMissing) {
  // The list covers a climb out of the folder, a subfolder, a dot alone and an absolute path.
  for (const char* id : {"../../Configs/ConfigRoom", "a/b", "a.b", "/etc/passwd"}) {
    engine::LogCapture log;
    RoomMapFormat format;
    EXPECT_FALSE(format.HaveTmx(id)) << id;
    EXPECT_TRUE(log.Contains("is not a plain name")) << id;
  }
  // Underscores and hyphens are allowed beside letters and digits.
  EXPECT_TRUE(RoomMapFormat::IsPlainMapId("Level_M_0-9901"));
}

TEST_F(MapFormatTest, AMissingOrBrokenMapBuildsTheFirstRoom) {
  RoomMapFormat format;
  for (const char* id : {"nosuchmap", ""}) {
    engine::LogCapture log;
    std::string actual;
    const auto map = format.ReadMap(id, &actual);
    ASSERT_TRUE(map) << id;
    // The out parameter names the map really read, so a caller can tell that its id was replaced.
    EXPECT_EQ(actual, "firstroom");
    EXPECT_EQ(map->height, 11);
    // The report carries the id that was asked for, even when it is empty, and not the fallback's.
    EXPECT_TRUE(log.Contains("readTileMap [" + std::string(id) + "] mode:eLevel stage:1 is not found!!!"));
  }
}

// Each build of an ordinary room takes one of the map's layers at random.
TEST_F(MapFormatTest, EitherLayerOfATwoLayerMapIsBuilt) {
  RoomMapFormat format;
  const auto map = format.ReadMap("Level_N_1_0601");
  ASSERT_TRUE(map);
  ASSERT_EQ(map->layers.size(), 2u);
  tables_test::ScriptedDraws draws({1, 0});
  // Addresses are compared because PickLayer returns a reference into the map, not a copy; the map
  // has to outlive the picked layer.
  EXPECT_EQ(&RoomMapFormat::PickLayer(*map), &map->layers[1]);
  EXPECT_EQ(&RoomMapFormat::PickLayer(*map), &map->layers[0]);
  // The upper bound of a draw is exclusive: two layers give the range 0 to 2, and the draws 1 and
  // 0 pick the second and then the first.
  EXPECT_EQ(draws.ranges, (std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {0, 2}}));
}

}  // namespace
