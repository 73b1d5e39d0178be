// The defence room's build phase on the shipped defence mission (daily 401): the tile views the builder
// lays, the build points (10, a tile 2, water 3, as a designer might set them) and locked cells. The
// brushes are in MapEditTestBrushes.cpp, the start in MapEditTestPaths.cpp.
#include "tests/screens/MapEditTestEnv.h"

namespace {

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

}  // namespace
