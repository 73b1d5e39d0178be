// The bomb-dodge grids: bombs laid, the cells their blasts reach, the nearest safe cells.
#include <gtest/gtest.h>

#include "src/battle/room/BombDodgeGrid.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

class BombGridTest : public HubTest {};

TEST_F(BombGridTest, ABombBlastsItsRowAndColumnUntilRemoved) {
  RoomGrids grids = room_test::GridsOf(room_test::Open(11, 21));
  BombDodgeGrid bombs(grids);
  bombs.Bomberman_Init();
  const engine::Vector3 at = grids.coordinates.GetWorldPosition(5, 10);
  EXPECT_TRUE(bombs.Bomberman_is_empty(at));
  bombs.Bomberman_Use(at, BombDodgeGrid::BombLength);
  EXPECT_FALSE(bombs.Bomberman_is_empty(at));
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 11; ++x) {
      const bool blast = y == 10 || (x == 5 && y >= 5 && y <= 15);
      EXPECT_EQ(bombs.Bomberman_is_danger(x, y), blast) << x << ", " << y;
    }
  }
  bombs.Bomberman_Cache(at);
  EXPECT_FALSE(bombs.Bomberman_is_danger(5, 10));
  EXPECT_FALSE(bombs.Bomberman_is_danger(0, 10));
  EXPECT_TRUE(bombs.Bomberman_is_danger(-1, 0));  // off the room
}

// The grids start from the raw cells: map content occupies its cell and blasts by its raw value.
TEST_F(BombGridTest, MapContentIsABombOfItsRawValue) {
  RoomGrids grids = room_test::GridsOf({"....", "....", "....", ".a.."}, 0, 3);
  BombDodgeGrid bombs(grids);
  bombs.Bomberman_Init();
  EXPECT_FALSE(bombs.Bomberman_is_empty(grids.coordinates.GetWorldPosition(1, 3)));
  EXPECT_TRUE(bombs.Bomberman_is_danger(3, 3));
  EXPECT_TRUE(bombs.Bomberman_is_danger(1, 0));
  EXPECT_FALSE(bombs.Bomberman_is_danger(0, 0));
  // A danger above 10 survives a reset, until a blast covers the cell.
  bombs.bomberman_danger.at(3, 0) = 11;
  EXPECT_TRUE(bombs.Bomberman_is_danger(3, 0));
  bombs.bomberman_rect.at(3, 1) = 1;
  EXPECT_TRUE(bombs.Bomberman_is_danger(3, 0));
  bombs.bomberman_rect.at(3, 1) = 0;
  EXPECT_FALSE(bombs.Bomberman_is_danger(3, 0));
}

TEST_F(BombGridTest, OneOfTheThreeNearestSafeCells) {
  RoomGrids grids = room_test::GridsOf(room_test::Open(3, 3), 0, 2);
  BombDodgeGrid bombs(grids);
  bombs.Bomberman_Init();
  const auto at = [&](int32_t x, int32_t y) { return grids.coordinates.GetWorldPosition(x, y); };
  bombs.Bomberman_Use(at(1, 1), 1);  // the four corners stay safe, all at the same distance
  {
    tables_test::ScriptedDraws draws({2});
    EXPECT_EQ(bombs.Bomberman_get_safe_near(at(1, 1)), (GridCell{2, 0}));
    EXPECT_EQ(draws.ranges, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}}));
  }
  bombs.Bomberman_Use(at(0, 0), 1);
  bombs.Bomberman_Use(at(2, 0), 1);
  bombs.Bomberman_Use(at(2, 2), 1);
  EXPECT_EQ(bombs.Bomberman_get_safe_near(at(2, 2)), (GridCell{0, 2}));  // the one safe cell
  bombs.Bomberman_Use(at(0, 2), 1);
  tables_test::ScriptedDraws draws({1, 2});
  EXPECT_EQ(bombs.Bomberman_get_safe_near(at(0, 0)), (GridCell{1, 2}));  // none safe: a random cell
}

}  // namespace
