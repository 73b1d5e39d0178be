// The editable tile view on its own: locking, painting, clearing the built terrain and the editor's brush.
#include "engine/assets/Resources.h"
#include "src/battle/room/TileVO.h"
#include "tests/battle/run/RunTestSupport.h"

namespace {

class TileViewTest : public RunTest {
 protected:
  // Each call makes a new tile on the same cell 3,4, so a test can hold several side by side.
  TileVO* Tile(int32_t value) {
    TileVO* tile = engine::GameObject::Create("3,4")->AddComponent<TileVO>();
    tile->Init(3, 4, value);
    return tile;
  }
  static const engine::GameObject* Prefab(int32_t id) { return engine::Resources::LoadPrefab("Game/Goods/" + std::to_string(id)); }
};

TEST_F(TileViewTest, AMapCellIsLockedAndAnEmptyOneIsNot) {
  EXPECT_TRUE(Tile(21002)->IsLock);
  EXPECT_FALSE(Tile(0)->IsLock);
}

TEST_F(TileViewTest, HidingClearsWaterAtOnceAndSlidesAStoneAwayFirst) {
  TileVO* water = Tile(0);
  water->SetTileData(TileVO::BuiltWater, Prefab(1006));
  TileVO* stone = Tile(0);
  stone->SetTileData(TileVO::BuiltStone, Prefab(1001));
  ASSERT_TRUE(stone->good);
  TileVO* bare = Tile(0);
  water->HideTerrain();
  stone->HideTerrain();
  bare->HideTerrain();
  EXPECT_EQ(water->Value, 0);
  // The stone's value stays until its slide is over, while water's is 0 at once; a tile with
  // nothing built is simply left at 0.
  EXPECT_EQ(stone->Value, TileVO::BuiltStone);
  Step(0.5f);
  ASSERT_TRUE(stone->good);
  const engine::Vector3 halfway = stone->good->transform()->localPosition();
  EXPECT_GT(halfway.y, 0.0f);
  EXPECT_LT(halfway.y, 0.1f);
  EXPECT_LT(halfway.z, 0.0f);
  // The first 0.5 s falls inside the slide; with 0.6 s more, 1.1 s have passed, and both the value
  // and the child object are gone.
  Step(0.6f);
  EXPECT_EQ(stone->Value, 0);
  EXPECT_TRUE(stone->transform()->children().empty());
  EXPECT_EQ(bare->Value, 0);
}

TEST_F(TileViewTest, TheEditorsBrushStoresRunEndsForCapsAndLeavesAFilledTile) {
  TileVO* cap = Tile(0);
  cap->SetTile(22012, Prefab(2011));
  // The brush was given cap 22012, but the tile holds 22003, the end of the run.
  EXPECT_EQ(cap->Value, 22003);
  TileVO* start = Tile(0);
  start->SetTile(22002, Prefab(2001));
  EXPECT_EQ(start->Value, 22002);
  EXPECT_EQ(start->transform()->children().size(), 2u);  // the start and its cap 2012
  // The second stroke finds 22002 in place and must change neither the value nor the two children.
  start->SetTile(22008, Prefab(2007));
  EXPECT_EQ(start->Value, 22002);
  EXPECT_EQ(start->transform()->children().size(), 2u);
}

}  // namespace
