// The defence room's build phase on the shipped defence mission (daily 401): the tile views the builder
// lays, the build points (10, a tile 2, water 3, as a designer might set them), locked cells, water drawn
// with its neighbours, and the start that makes paths and cell queries see the built terrain.
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/room/FindPath.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/TileVO.h"
#include "src/screens/battle/MapEditUICtrl.h"
#include "tests/battle/run/RunTestSupport.h"

namespace {

using Brush = MapEditUICtrl::BrushID;

class MapEditTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Data().dailyID = 401;
    Data().SetMode(GameMode::eDaily, BattleSource::eWorld);
    HookBuilder();
    Mode()->Init();
    Step(1.5f);
    ASSERT_TRUE(Rooms()->IsBattleLoad());
    GameLogic::Release()->Game()->SetRoomState(RoomState::Throughing);
    Mode()->EnterDoor();
    ASSERT_EQ(Rooms()->GetCurrentRoomType(), RoomGenerateBase::RoomType::eDefence);
    edit = engine::GameObject::Create("MapEditUIPanel")->AddComponent<MapEditUICtrl>();
    edit->OnOpen();
    edit->editPoint = 10;
    edit->brushCosts[Brush::Tile] = 2;
    edit->brushCosts[Brush::Water] = 3;
    edit->OnClickEditMode();
  }
  TileVO* At(int32_t x, int32_t y) { return Builder()->GetTileVO(x, y); }
  void Paint(Brush brush, int32_t x, int32_t y) {
    if (edit->currentBrush != brush) edit->OnSelectTile(brush);
    edit->PaintTile(At(x, y));
  }
  std::string WaterSprite(int32_t x, int32_t y) {
    TileVO* tile = At(x, y);
    if (tile == nullptr || !tile->good) return "";
    auto* render = tile->good->GetComponent<engine::SpriteRenderer>();
    return render != nullptr && render->sprite() ? render->sprite()->name() : "";
  }

  MapEditUICtrl* edit = nullptr;
};

TEST_F(MapEditTest, EveryCellHasATileViewAndTheMapsOwnCellsAreLocked) {
  EXPECT_EQ(Built(), "1:Defen_D_0001");
  ASSERT_NE(At(0, 0), nullptr);
  ASSERT_NE(At(10, 20), nullptr);
  EXPECT_EQ(At(3, 7)->gameObject()->name(), "3,7");
  EXPECT_TRUE(At(2, 6)->IsLock);  // a stone of the map
  EXPECT_FALSE(At(1, 15)->IsLock);
}

TEST_F(MapEditTest, BuildPointsPayForTilesAndWaterAndComeBackWhenErased) {
  for (int32_t x = 0; x < 5; ++x) Paint(Brush::Tile, x, 16);
  EXPECT_EQ(edit->editPoint, 0);
  Paint(Brush::Tile, 5, 16);
  EXPECT_EQ(At(5, 16)->Value, 0);  // nothing left to pay with
  Paint(Brush::Eraser, 4, 16);
  EXPECT_EQ(edit->editPoint, 2);
  EXPECT_EQ(At(4, 16)->Value, 0);
  Paint(Brush::Eraser, 4, 16);  // an empty tile: nothing
  EXPECT_EQ(edit->editPoint, 2);

  // Water over a built tile: 2 back and 3 spent with 3 left; refused with 2 though the refund would cover it.
  edit->editPoint = 3;
  Paint(Brush::Water, 3, 16);
  EXPECT_EQ(At(3, 16)->Value, TileVO::BuiltWater);
  EXPECT_EQ(edit->editPoint, 2);
  Paint(Brush::Water, 2, 16);
  EXPECT_EQ(At(2, 16)->Value, TileVO::BuiltStone);
  EXPECT_EQ(edit->editPoint, 2);
  Paint(Brush::Water, 3, 16);  // already water: nothing
  EXPECT_EQ(edit->editPoint, 2);

  Paint(Brush::Tile, 2, 6);  // the map's stone
  EXPECT_EQ(At(2, 6)->Value, 21002);
  EXPECT_TRUE(At(2, 6)->IsLock);
  Paint(Brush::Eraser, 2, 6);
  EXPECT_EQ(edit->editPoint, 2);
}

TEST_F(MapEditTest, PressingTheCurrentBrushAgainGoesBackToReview) {
  edit->OnSelectTile(Brush::Water);
  EXPECT_EQ(edit->currentMode, MapEditUICtrl::MapEditMode::Edit);
  edit->OnSelectTile(Brush::Water);
  EXPECT_EQ(edit->currentMode, MapEditUICtrl::MapEditMode::Review);
  EXPECT_EQ(edit->currentBrush, Brush::None);
  edit->PaintTile(At(1, 16));
  EXPECT_EQ(At(1, 16)->Value, 0);
}

TEST_F(MapEditTest, WaterPaintedBetweenTwoWatersRedrawsAllThree) {
  edit->editPoint = 9;
  Paint(Brush::Water, 3, 16);
  Paint(Brush::Water, 5, 16);
  const std::string left = WaterSprite(3, 16), right = WaterSprite(5, 16);
  Paint(Brush::Water, 4, 16);
  EXPECT_NE(WaterSprite(3, 16), left);
  EXPECT_NE(WaterSprite(5, 16), right);
  EXPECT_NE(WaterSprite(4, 16), "");
  EXPECT_EQ(WaterSprite(3, 16).empty(), false);
}

TEST_F(MapEditTest, AfterTheStartPathsGoRoundThePaintedCellsAndNoQueryReturnsOne) {
  edit->editPoint = 100;
  for (int32_t x = 0; x < 10; ++x) Paint(Brush::Tile, x, 16);  // a wall with a gap at x = 10
  edit->StartFight();
  EXPECT_EQ(GameLogic::Release()->Game()->RoomState(), RoomState::Runing);
  GridQueries& queries = Builder()->GetQueries();
  for (int32_t x = 0; x < 10; ++x) {
    EXPECT_FALSE(queries.IsEmpty(x, 16)) << x;
    EXPECT_NE(Builder()->GetFindPathRect().at(x, 16), 0) << x;
  }
  for (int32_t i = 0; i < 200; ++i) {
    const GridCell c = Builder()->GetRoomXY(queries.RandomPosition());
    EXPECT_FALSE(c.y == 16 && c.x < 10) << c.x;
  }
  const std::vector<Grid::NodeItem*> path =
      GameLogic::Release()->Path()->FindingPath(Builder()->GetWorldPosition(5, 18), Builder()->GetWorldPosition(5, 14));
  ASSERT_FALSE(path.empty());
  bool throughGap = false;
  for (const Grid::NodeItem* node : path) {
    EXPECT_FALSE(node->y == 16 && node->x < 10);
    throughGap = throughGap || (node->y == 16 && node->x == 10);
  }
  EXPECT_TRUE(throughGap);
}

TEST_F(MapEditTest, APaintedDefenceRoomIsDrawn) {
  engine::GameObject* camera = engine::GameObject::Create("Camera");
  camera->SetTag("MainCamera");
  camera->transform()->SetPosition(engine::Vector3(0, 20, 0));
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(15.0f);
  cam->SetBackgroundColor(engine::Color(0.12f, 0.14f, 0.12f, 1.0f));
  edit->editPoint = 100;
  for (int32_t x = 1; x < 9; ++x) Paint(Brush::Tile, x, 9);
  for (int32_t x = 3; x < 8; ++x) Paint(Brush::Water, x, 15);
  Paint(Brush::Water, 7, 16);
  edit->StartFight();
  engine::UiTestDriver::Frames(1);
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(std::string(DORVELIN_UI_OUTPUT_DIR) + "/defence_painted.png"));
}

}  // namespace
