// The defence room's build phase, continued: the start that makes paths and cell queries see the built
// terrain, and a painted room drawn.
#include <vector>

#include "engine/ui/UiTestDriver.h"
#include "engine/world/Camera.h"
#include "src/battle/room/FindPath.h"
#include "tests/screens/MapEditTestEnv.h"

namespace {

// Paints cells through the shared fixture, calls StartFight() and examines the result. One test
// compares the grid queries, the path rect and a found path against the same wall; the other saves
// a screenshot of the room.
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
  // A single random draw could miss the wall by luck, so many are taken and each is turned back
  // into its cell.
  for (int32_t i = 0; i < 200; ++i) {
    const GridCell c = Builder()->GetRoomXY(queries.RandomPosition());
    EXPECT_FALSE(c.y == 16 && c.x < 10) << c.x;
  }
  // Both ends lie in column 5, on either side of row 16, so the straight way is blocked at (5,
  // 16).
  const std::vector<Grid::NodeItem*> path =
      GameLogic::Release()->Path()->FindingPath(Builder()->GetWorldPosition(5, 18), Builder()->GetWorldPosition(5, 14));
  ASSERT_FALSE(path.empty());
  bool throughGap = false;
  for (const Grid::NodeItem* node : path) {
    EXPECT_FALSE(node->y == 16 && node->x < 10);
    // A path that skipped row 16 would pass the check above, so the gap cell itself must be seen.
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
  // Eight tiles at 2 and six waters at 3 cost 34, more than the fixture's 10 points.
  edit->editPoint = 100;
  for (int32_t x = 1; x < 9; ++x) Paint(Brush::Tile, x, 9);
  for (int32_t x = 3; x < 8; ++x) Paint(Brush::Water, x, 15);
  Paint(Brush::Water, 7, 16);
  edit->StartFight();
  engine::UiTestDriver::Frames(1);
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(std::string(DORVELIN_UI_OUTPUT_DIR) + "/defence_painted.png"));
}

}  // namespace
