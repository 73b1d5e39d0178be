// Every shipped map built by the room builder in its room template, drawn top down from the battle
// camera and saved as one picture per map (in the temporary folder): what a designer checks a room by.
// Any builder report (a missing row, template, sprite, or the first-room fallback) fails it. Monsters
// stand as their battle pictures in place of their entity templates.
#include <filesystem>
#include <iostream>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSettings.h"
#include "engine/sprite/SpriteAtlas.h"
#include "src/core/GameNode.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/ui/UiLinks.h"
#include "tests/battle/room/RoomBuildSupport.h"

namespace {

namespace fs = std::filesystem;

// Reads each shipped map's mode, chapter, daily ID and difficulty from its folder, then builds and
// photographs the maps one after another. Setup swaps the builder's entity factory for one that
// places sprites and adds the camera that the pictures are taken with. For each map the context
// and the style link are set first, then the template is instantiated and handed to the builder,
// and a frame runs before the screenshot. Room and monsters are destroyed at the end of each pass,
// because all maps share one scene.
class RoomGalleryTest : public room_build::RoomBuildTest {
 protected:
  void SetUp() override {
    RoomBuildTest::SetUp();
    engine::Screen::SetSize(1080, 1920);
    engine::WorldSettings::Reload();
    engine::RegisterUiComponents();
    maker.instantiate = [](const std::string& path, engine::Transform* parent) {
      static const std::map<std::string, std::string> kPictures = {
          {"3001", "Monster_Slime"}, {"3002", "Monster_Bat"}, {"3003", "Monster_GoblinArcher"},
          {"3004", "Monster_CaveSpider"}, {"5001", "Boss_Warden"}, {"5002", "Boss_Matriarch"}};
      engine::GameObject* o = engine::GameObject::Create(path, parent);
      o->AddComponent<room_build::PlacedEntity>()->path = path;
      // The last four characters of the path are the key, so a path ending in "5001" shows
      // Boss_Warden and an unlisted ending shows the slime. A path shorter than four characters
      // makes substr throw.
      const auto it = kPictures.find(path.substr(path.size() - 4));
      auto* body = o->AddComponent<engine::SpriteRenderer>();
      body->SetSprite(engine::SpriteAtlases::GetSprite("battle", it != kPictures.end() ? it->second : "Monster_Slime"));
      body->SetSize(path.find("Boss") != std::string::npos ? engine::Vector2(2.4f, 2.4f) : engine::Vector2(1, 1));
      body->SetSortingLayerName("Player");
      return o;
    };
    camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->SetOrthographicSize(14.0f);
    camera->SetBackgroundColor(engine::Color(0.08f, 0.08f, 0.1f, 1));
  }
  void TearDown() override {
    // The test points this shared link at each map's style, so it gets a fixed style again before
    // other tests run.
    UiLinks::Get().BattleStylePrefix = [] { return std::string("0101"); };
    RoomBuildTest::TearDown();
  }
  engine::Camera* camera = nullptr;
};

struct Shipped {
  std::string id;
  GameMode mode;
  int32_t chapter;
  int32_t dailyID = 0;
  int32_t difficult = 0;
};

// A folder that matches none of the patterns below keeps the defaults: level mode, chapter 1,
// daily ID and difficulty 0.
std::vector<Shipped> ShippedMaps() {
  const fs::path root = fs::path(DORVELIN_CONTENT_DIR) / "Game/Map/Tiled";
  std::vector<Shipped> maps;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".tmx") continue;
    const std::string folder = fs::relative(entry.path().parent_path(), root).string();
    Shipped s{entry.path().stem().string(), GameMode::eLevel, 1};
    // "eLevel/Main" is 11 characters long, so "eLevel/Main2" gives chapter 2. stoi throws if no
    // number follows.
    if (folder.rfind("eLevel/Main", 0) == 0) s.chapter = std::stoi(folder.substr(11));
    if (folder == "eTestHero") s.mode = GameMode::eTestHero;
    if (folder == "etower") s.mode = GameMode::eTower;
    // The activity and challenge modes keep a folder per difficulty: "eGold1/2".
    for (GameMode mode : {GameMode::eGold1, GameMode::eChest1, GameMode::eChallenge101, GameMode::eChallenge102, GameMode::eChallenge103,
                          GameMode::eBombDodge, GameMode::eBomberman, GameMode::eMatchDefenceTime}) {
      const std::string name = RoomMapFormat::ModeName(mode);
      // The added slash makes the whole mode name match: "eGold1/2" passes for eGold1 and leaves
      // "2" as the difficulty.
      if (folder.rfind(name + "/", 0) != 0) continue;
      s.mode = mode;
      s.difficult = std::stoi(folder.substr(name.size() + 1));
    }
    if (folder.rfind("daily", 0) == 0) {
      s.mode = GameMode::eDaily;
      s.dailyID = std::stoi(folder.substr(5));
    }
    maps.push_back(s);
  }
  // Directory iteration has no specified order, so sorting keeps the run and its failure output
  // the same everywhere.
  std::sort(maps.begin(), maps.end(), [](const Shipped& a, const Shipped& b) { return a.id < b.id || (a.id == b.id && a.difficult < b.difficult); });
  return maps;
}

TEST_F(RoomGalleryTest, EveryShippedMapBuildsInItsTemplateAndIsDrawn) {
  const fs::path out = fs::temp_directory_path() / "dorvelin-rooms";
  fs::create_directories(out);
  LocalModelManager& models = LocalModelManager::Instance();
  const std::vector<Shipped> maps = ShippedMaps();
  // Without this floor, a scan that found no maps would pass with nothing checked.
  EXPECT_GE(maps.size(), 45u);
  for (const Shipped& map : maps) {
    context = MapPathContext{};
    context.mode = map.mode;
    context.chapter = map.chapter;
    context.dailyID = map.dailyID;
    context.difficult = map.difficult;
    context.tiledID = models.ChapterStatModel().GetTiledID(map.chapter);
    creator->GetFormat().SetContext(context);
    // The chapter's first style, as the room generator picks the template.
    const std::string style = map.mode == GameMode::eLevel && map.id != "firstroom" && map.id != "emptyroom"
                                  ? (map.chapter == 1 ? "01valley" : "03cave")
                                  : "0101";
    // The style is captured by copy because the link outlives this pass of the loop.
    UiLinks::Get().BattleStylePrefix = [style] { return style; };
    const int32_t number = creator->GetRoomResourceID(map.id);
    // A fresh capture for each map ties the error count to that map alone.
    engine::LogCapture log;
    // Style "01valley" with number 3 gives "Game/Map/Map01valley03".
    engine::GameObject* roomObject = engine::Resources::Instantiate("Game/Map/Map" + style + "0" + std::to_string(number));
    // A missing template ends the whole test, since the lines below use the object; the other
    // checks let the remaining maps run.
    ASSERT_NE(roomObject, nullptr) << map.id;
    roomObject->transform()->SetLocalScale(engine::Vector3(1, 1, 1.23f));
    MapCreator::Transfer t;
    t.GoodsParent = roomObject->transform()->Find("GoodsParent");
    t.TileEditorParent = roomObject->transform()->Find("TilesParent");
    t.roomid = 1;
    t.resourcesid = number;
    t.tmxid = map.id;
    t.context = context;
    creator->CreateMap(t);
    EXPECT_EQ(creator->MapID, map.id);
    engine::UiTestDriver::Frames(1);
    const std::string file = (out / (map.id + ".png")).string();
    EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(file));
    EXPECT_EQ(log.ErrorCount(), 0) << map.id << "\n" << log.Text();
    // The room goes at once rather than at the end of a frame, and the monsters need their own
    // call, so nothing of this map shows in the next picture.
    engine::Object::DestroyImmediate(roomObject);
    GameNode::DestroyMonsterNode();
    engine::UiTestDriver::Frames(1);
  }
  std::cout << "room pictures: " << out.string() << "\n";
}

}  // namespace
