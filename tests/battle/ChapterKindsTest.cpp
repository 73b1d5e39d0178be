// What the first two chapters bring a player: every monster kind and boss that behaves, apart from the
// kinds that only come out of another (split pieces), stands on a map that a chapter room draws from;
// every floor button has wall guns to fire; a chapter room holds the wave turret.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kButton = 1101;
constexpr int32_t kTurret = 8001;

class ChapterKindsTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    tables_test::LoadShippedTables();
    format.InitTiledMap2Goods();
  }
  // The goods ids a map text places, over all its layers.
  std::set<int32_t> GoodsOf(const std::string& text, const std::string& where) const {
    std::set<int32_t> out;
    const auto map = RoomMapFormat::ParseTmx(text, where);
    EXPECT_TRUE(map) << where;
    if (!map) return out;
    for (const TiledMapLayer& layer : map->layers) {
      for (int32_t value : layer.cells) {
        if (value > 0) out.insert(format.GoodsOfValue(value));
      }
    }
    return out;
  }
  // Every map a room of chapters 1 and 2 draws from (first visits too), by id, with what it places.
  std::map<std::string, std::set<int32_t>> ChapterMaps() {
    std::map<std::string, std::set<int32_t>> maps;
    LocalModelManager& models = LocalModelManager::Instance();
    for (int32_t chapter : {1, 2}) {
      MapPathContext context;
      context.chapter = chapter;
      context.tiledID = models.ChapterStatModel().GetTiledID(chapter);
      RoomMapFormat source(context);
      for (int32_t room = 1; room <= models.ChapterModel().GetTotalStage(chapter); ++room) {
        for (int32_t count : {0, 1}) {
          for (const std::string& id : models.ChapterModel().GetChapter_RoomIds(chapter, room, count)) {
            if (!id.empty() && maps.count(id) == 0) maps[id] = GoodsOf(source.GetTmxString(id), id);
          }
        }
      }
    }
    return maps;
  }

  RoomMapFormat format;
};

TEST_F(ChapterKindsTest, EveryKindThatBehavesIsMetInTheFirstTwoChapters) {
  engine::ClassRegistry<AIBase> behaviours;
  RegisterAIFamilies(behaviours);
  // Split pieces: the slimes' halves and quarters and the spider's brood come only out of their elders.
  const std::set<int32_t> splitOnly = {3009, 3010, 3011};
  std::set<int32_t> placed;
  for (const auto& [id, goods] : ChapterMaps()) placed.insert(goods.begin(), goods.end());
  std::vector<std::pair<int32_t, int32_t>> ranges = {{3001, 3040}, {5001, 5020}};
  for (const auto& [first, last] : ranges) {
    for (int32_t kind = first; kind <= last; ++kind) {
      if (!behaviours.Has("AI" + std::to_string(kind)) || splitOnly.count(kind) > 0) continue;
      EXPECT_EQ(placed.count(kind), 1u) << kind << " stands on no map a chapter room draws from";
    }
  }
  EXPECT_EQ(placed.count(kTurret), 1u) << "no chapter room holds the wave turret";
}

TEST_F(ChapterKindsTest, EveryFloorButtonHasAWallGun) {
  const fs::path tiled = fs::path(DORVELIN_CONTENT_DIR) / "Game/Map/Tiled";
  int32_t buttons = 0;
  for (const auto& entry : fs::recursive_directory_iterator(tiled)) {
    if (entry.path().extension() != ".tmx") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string where = fs::relative(entry.path(), tiled).string();
    const std::set<int32_t> goods = GoodsOf(text.str(), where);
    if (goods.count(kButton) == 0) continue;
    ++buttons;
    bool gun = false;
    for (int32_t id = 8002; id <= 8005; ++id) gun |= goods.count(id) > 0;
    EXPECT_TRUE(gun) << where << ": a floor button with no gun to fire";
  }
  EXPECT_GT(buttons, 0);
}

}  // namespace
