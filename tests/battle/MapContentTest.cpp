// The shipped room maps and tilesets hold together: every map reads and lays out without a report, names
// the three tilesets by their first ids and existing paths, holds only goods with their rows, and every
// map id the chapters name exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/xml/Xml.h"
#include "src/battle/room/GridQueries.h"
#include "src/battle/room/RoomGrids.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/battle/room/WaterAutoTiling.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/MapModels.h"
#include "src/tables/models/PresentationModels.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

namespace fs = std::filesystem;

class MapContentTest : public HubTest {
 protected:
  // The base set-up runs first, then the shipped tables are loaded, because the tests compare the
  // maps with the real rows.
  void SetUp() override {
    HubTest::SetUp();
    tables_test::LoadShippedTables();
  }
};

const fs::path kTiled = fs::path(DORVELIN_CONTENT_DIR) / "Game/Map/Tiled";

// Reads in binary so that the line ends reach the parser as stored. A file that cannot be opened
// gives an empty text, not an error.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> ShippedMaps() {
  std::vector<fs::path> maps;
  for (const auto& entry : fs::recursive_directory_iterator(kTiled)) {
    if (entry.path().extension() == ".tmx") maps.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting makes failures come out in the same order on
  // every run.
  std::sort(maps.begin(), maps.end());
  return maps;
}

TEST_F(MapContentTest, EveryTilesetHasItsTerrainListAndPictures) {
  for (const char* name : RoomMapFormat::TilesetNames) {
    const fs::path path = kTiled / (std::string(name) + ".tsx");
    std::map<int32_t, int32_t> table;
    engine::LogCapture log;
    ASSERT_TRUE(RoomMapFormat::ReadTerrains(Read(path), name, table)) << path;
    EXPECT_FALSE(table.empty()) << name;
    // This identity is what lets a cell value be read by subtraction alone: 21002 less the first
    // id 20001 is goods 1001.
    for (const auto& [tile, goods] : table) EXPECT_EQ(tile, goods) << name << ": the editor's tile id is the goods id";
    engine::XmlDocument doc;
    ASSERT_TRUE(doc.Parse(Read(path)));
    for (const engine::XmlNode& tile : doc.Root().Children("tile")) {
      const std::string source(tile.Child("image").Attribute("source").value_or(""));
      EXPECT_TRUE(fs::exists(kTiled / source)) << name << ": " << source;
    }
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  }
}

TEST_F(MapContentTest, EveryShippedMapLaysOutWithoutAReport) {
  LocalModelManager& models = LocalModelManager::Instance();
  RoomMapFormat format;
  // Fills the lists that GoodsOfValue looks in, so it has to come before the first cell is
  // decoded.
  format.InitTiledMap2Goods();
  const WaterAutoTiling water = WaterAutoTiling::FromTable();
  const std::vector<fs::path> maps = ShippedMaps();
  // Without a lower bound an empty folder would pass, since the loop below would have nothing to
  // check. Further maps need no change here.
  EXPECT_GE(maps.size(), 41u);
  for (const fs::path& path : maps) {
    const std::string where = fs::relative(path, kTiled).string();
    // One capture per map, so that the error count at the end of the loop body belongs to this map
    // alone.
    engine::LogCapture log;
    const auto map = RoomMapFormat::ParseTmx(Read(path), where);
    ASSERT_TRUE(map) << where;
    EXPECT_TRUE(map->width == 11) << where;
    EXPECT_TRUE(map->height == 11 || map->height == 15 || map->height == 21) << where;
    // The map's height selects the Room row, and the first two numbers of its GoodsOffset later
    // place the grid in the world.
    const Room* room = models.RoomModel().GetBeanById(RoomMapFormat::RoomResourceIDOfHeight(map->height));
    ASSERT_NE(room, nullptr) << where;
    ASSERT_GE(room->GoodsOffset.size(), 2u) << where;

    engine::XmlDocument doc;
    ASSERT_TRUE(doc.Parse(Read(path)));
    const std::vector<engine::XmlNode> tilesets = doc.Root().Children("tileset");
    ASSERT_EQ(tilesets.size(), 3u) << where;
    // The first ids fix the meaning of the stored cells: 15002 is 10001 + 5001, a boss. A shifted
    // first id would turn the same cells into other goods.
    const std::pair<int64_t, const char*> expected[] = {{1, "map_monster.tsx"}, {10001, "map_boss.tsx"}, {20001, "map_good.tsx"}};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(tilesets[i].IntAttribute("firstgid"), expected[i].first) << where;
      const fs::path source = path.parent_path() / std::string(tilesets[i].Attribute("source").value_or(""));
      // Each map names its tilesets relative to its own folder, so both sides are normalised
      // before they are compared.
      EXPECT_EQ(fs::weakly_canonical(source), fs::weakly_canonical(kTiled / expected[i].second)) << where;
    }

    // Each layer is checked, not just the first, because a build may draw any of them at random.
    for (const TiledMapLayer& layer : map->layers) {
      for (int32_t value : layer.cells) {
        const int32_t goods = format.GoodsOfValue(value);
        // An empty cell holds 0 and decodes to 0, so -1 can only mean a tile that no terrain list
        // names.
        EXPECT_NE(goods, -1) << where << ": value " << value;
        const MapGoodType kind = RoomMapFormat::GetGoodType(goods);
        // Goods and events need a MapGoods row, and soldiers, bosses and towers a CharacterStat
        // row. The kind Empty, which includes id 0, needs neither.
        if (kind == MapGoodType::Goods || kind == MapGoodType::Event) {
          EXPECT_NE(models.MapGoodsModel().GetBeanById(goods), nullptr) << where << ": goods " << goods;
        } else if (RoomMapFormat::IsMonster(goods)) {
          EXPECT_NE(models.CharacterStatModel().GetBeanById(goods), nullptr) << where << ": monster " << goods;
        }
      }
      RoomGrids grids;
      grids.Build(layer.cells, map->width, map->height, format, RoomGrids::TableRows(),
                  RoomCoordinates(map->width, map->height, room->GoodsOffset[0], room->GoodsOffset[1]));
      GridQueries queries(grids);
      // A fresh copy for each layer keeps whatever the water pass changes in it from reaching the
      // next layer.
      WaterAutoTiling tiling = water;
      for (int32_t x = 0; x < map->width; ++x) {
        for (int32_t y = 0; y < map->height; ++y) {
          // The result is dropped on purpose: the call is made so that an error it logs is counted
          // below.
          if (queries.IsWater(x, y)) (void)tiling.water_checkround(queries, x, y);
        }
      }
      // The door (top middle) and the hero's landing (bottom middle) stay walkable.
      for (int32_t x = map->width / 2 - 1; x <= map->width / 2 + 1; ++x) {
        // With width 11 the columns are 4 to 6. For height 11 the rows are 0, 1, 9 and 10, counted
        // from the top.
        for (int32_t y : {0, 1, map->height - 2, map->height - 1}) {
          EXPECT_EQ(grids.findpathRect.at(x, y), 0) << where << ": (" << x << ", " << y << ")";
        }
      }
    }
    // Building the grids reports unknown tiles and goods without a row to the log instead of
    // failing, so this count is what catches them.
    EXPECT_EQ(log.ErrorCount(), 0) << where << "\n" << log.Text();
  }
}

TEST_F(MapContentTest, EveryMapTheChaptersNameExists) {
  LocalModelManager& models = LocalModelManager::Instance();
  for (int32_t chapter : {1, 2}) {
    MapPathContext context;
    context.chapter = chapter;
    // This id selects the chapter's map folder (7 would give Main7), so it is set before the
    // format is made from the context.
    context.tiledID = models.ChapterStatModel().GetTiledID(chapter);
    RoomMapFormat format(context);
    const int32_t rooms = models.ChapterModel().GetTotalStage(chapter);
    EXPECT_GT(rooms, 0);
    for (int32_t room = 1; room <= rooms; ++room) {
      for (int32_t count : {0, 1}) {
        for (const std::string& id : models.ChapterModel().GetChapter_RoomIds(chapter, room, count)) {
          // An empty id names no map, so there is no document to look for.
          if (!id.empty()) {
            EXPECT_TRUE(format.HaveTmx(id)) << "chapter " << chapter << " room " << room << ": " << id;
          }
        }
      }
    }
  }
  RoomMapFormat format;
  // ReadMap builds firstroom in place of a missing or broken map, so without it that fallback
  // would have nothing to read.
  EXPECT_TRUE(format.HaveTmx("firstroom"));
  EXPECT_TRUE(format.HaveTmx("emptyroom"));
  // The tutorial battle's three rooms (chapter mode) and the trial hero's room.
  for (const char* id : {"Level_M_0_9901", "Level_M_0_9902", "Level_M_0_9903"}) EXPECT_TRUE(format.HaveTmx(id)) << id;
  MapPathContext trial;
  // The mode selects the folder: the trial hero's room lies under eTestHero and not in a chapter's
  // folder.
  trial.mode = GameMode::eTestHero;
  EXPECT_TRUE(RoomMapFormat(trial).HaveTmx("Level_M_0_0001"));
}

}  // namespace
