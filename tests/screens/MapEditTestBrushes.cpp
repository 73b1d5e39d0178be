// The defence room's build phase, continued: the current brush pressed again goes back to review, and
// water drawn with its neighbours.
#include <string>

#include "tests/screens/MapEditTestEnv.h"

namespace {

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

}  // namespace
