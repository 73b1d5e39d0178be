// The cell questions of the current room: free cells around a place, rings, lines, summons, nearest.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/battle/room/GridQueries.h"
#include "src/battle/room/MapCreator.h"
#include "tests/battle/RoomTestSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using room_test::GridsOf;
using room_test::Open;

class GridQueryTest : public HubTest {};

engine::Vector3 At(const RoomGrids& grids, int32_t x, int32_t y) { return grids.coordinates.GetWorldPosition(x, y); }

TEST_F(GridQueryTest, CellKindsOfTheThreeGrids) {
  RoomGrids grids = GridsOf({"#~\"|", "w.ha", "R..."}, 0, 2);
  GridQueries q(grids);
  EXPECT_FALSE(q.IsEmpty(0, 0));                  // stone: raised
  EXPECT_FALSE(q.IsEmpty(1, 0));                  // water: sunken
  EXPECT_FALSE(q.IsEmpty(2, 0));                  // grass: goods type 0 is a raised class
  EXPECT_TRUE(q.IsEmpty(2, 1));                   // a heart on the floor
  EXPECT_TRUE(q.IsEmpty(3, 1));                   // a monster
  EXPECT_FALSE(q.IsEmpty(4, 0));                  // off the room
  EXPECT_TRUE(q.IsEmpty(true, false, 0, 0));
  EXPECT_FALSE(q.IsEmpty(true, false, 1, 0));
  EXPECT_TRUE(q.IsEmpty(false, true, 1, 0));
  EXPECT_TRUE(q.IsWater(1, 0));
  EXPECT_FALSE(q.IsWater(-1, 0));
  // The 2x2 rock from its bottom-left cell covers (0, 1)..(1, 2), the crate's cell included.
  EXPECT_FALSE(q.IsEmpty(1, 2));
  EXPECT_FALSE(q.IsEmpty(1, 1));
  EXPECT_EQ(grids.findpathRect.at(1, 1), 1010);
  EXPECT_EQ(grids.findpathRect.at(0, 1), 1010);
  EXPECT_EQ(grids.findpathRect.at(2, 1), 1101);  // every goods id of 1001 to 1999 blocks walkers
  const auto& walk = q.GetRoundEmpty(At(grids, 3, 1), 1);
  EXPECT_EQ(walk, (std::vector<GridCell>{{2, 2}, {3, 1}, {3, 2}}));  // a monster's cell is walkable
  // A flyer passes water, the rock and the heart, not stone or grass.
  const auto& fly = q.GetRoundFly(At(grids, 1, 0), 1);
  EXPECT_EQ(fly, (std::vector<GridCell>{{0, 1}, {1, 0}, {1, 1}, {2, 1}}));
}

// A piece of a split monster heads for the nearest room cell one off the border: the cell's centre.
TEST_F(GridQueryTest, TheInsideCellOfAPlaceKeepsOffTheBorder) {
  MapCreator map;
  EXPECT_EQ(map.GetInsideCellPosition({40, 0, -40}), engine::Vector3(40, 0, -40)) << "before a room is built";
  map.GetGrids() = room_test::GridsOf(Open(11, 15));
  const RoomGrids& grids = map.GetGrids();
  struct Case {
    GridCell from;
    engine::Vector3 offset;
    GridCell inside;
  } cases[] = {{{0, 0}, {}, {1, 1}}, {{5, 7}, {0.3f, 0, 0}, {5, 7}}, {{3, 4}, {-40, 0, 40}, {1, 1}}};
  for (const Case& c : cases) {
    const engine::Vector3 got = map.GetInsideCellPosition(At(grids, c.from.x, c.from.y) + c.offset);
    EXPECT_EQ(got, At(grids, c.inside.x, c.inside.y)) << c.from.x << ", " << c.from.y;
  }
}

// A tile no tileset names, and goods without their MapGoods row, are reported and place nothing; the
// unnamed tile still blocks the path grid with its raw value.
TEST_F(GridQueryTest, UnknownGoodsAreReportedAndPlaceNothing) {
  engine::LogCapture log;
  RoomMapFormat terrain = room_test::EditorTerrain();
  terrain.TileMap2Goods()[1500] = 1500;
  RoomGrids grids;
  grids.Build({20001 + 777, 20001 + 1500, 0}, 3, 1, terrain, room_test::Rows(), RoomCoordinates(3, 1, 0, 0));
  EXPECT_TRUE(log.Contains("cell (0, 0) value 20778 names no goods"));
  EXPECT_TRUE(log.Contains("MapCreator_Init:goods 1500 at (1, 0) has no MapGoods row"));
  EXPECT_EQ(grids.GetGoodID(0, 0), -1);
  EXPECT_EQ(grids.findpathRect.at(0, 0), 20778);
  GridQueries q(grids);
  EXPECT_TRUE(q.IsEmpty(0, 0));
  EXPECT_TRUE(q.IsEmpty(1, 0));
}

TEST_F(GridQueryTest, RingsAreClippedToTheRoomAndSizeZeroIsTheCellItself) {
  RoomGrids grids = GridsOf(Open(11, 21));
  GridQueries q(grids);
  const auto& ring = q.GetRoundSideEmpty(grids.findpathRect, At(grids, 0, 0), 2);
  EXPECT_EQ(ring, (std::vector<GridCell>{{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
  EXPECT_EQ(q.GetRoundSideEmpty(grids.findpathRect, At(grids, 0, 0), 0), (std::vector<GridCell>{{0, 0}}));
}

TEST_F(GridQueryTest, RandomItemWidensThenFallsBackToThePosition) {
  auto picture = std::vector<std::string>(21, std::string(11, '#'));
  picture[10][9] = '.';
  RoomGrids grids = GridsOf(picture);
  GridQueries q(grids);
  float x = 0, z = 0;
  q.RandomItem(At(grids, 5, 10), 1, x, z);  // found in the square of size 4
  EXPECT_FLOAT_EQ(x, At(grids, 9, 10).x);
  EXPECT_FLOAT_EQ(z, At(grids, 9, 10).z);
  picture[10][9] = '#';
  RoomGrids full = GridsOf(picture);
  GridQueries none(full);
  const engine::Vector3 own{0.2f, 0, 0.4f};
  none.RandomItem(own, 1, x, z);
  EXPECT_FLOAT_EQ(x, 0.2f);
  EXPECT_FLOAT_EQ(z, 0.4f);
}

TEST_F(GridQueryTest, RandomItemSidesWidensPastTheFullRings) {
  // Everything within 3 of (5, 10) is stone; ring 4 has the only open cells.
  auto picture = Open(11, 21);
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 11; ++x) {
      const int d = std::max(std::abs(x - 5), std::abs(y - 10));
      if (d >= 1 && d <= 3) picture[y][x] = '#';
    }
  }
  RoomGrids grids = GridsOf(picture);
  GridQueries q(grids);
  float x = 0, z = 0;
  q.RandomItemSides(At(grids, 5, 10), 2, 3, x, z);
  const GridCell cell = grids.coordinates.GetRoomXY(x, z);
  EXPECT_EQ(std::max(std::abs(cell.x - 5), std::abs(cell.y - 10)), 4);
  // Rings 2 to 13 full (the whole room but the centre): a random empty cell of the room, the centre.
  auto stones = std::vector<std::string>(21, std::string(11, '#'));
  stones[10][5] = 'a';
  RoomGrids full = GridsOf(stones);
  GridQueries fq(full);
  fq.RandomItemSides(At(full, 5, 10), 2, 3, x, z);
  EXPECT_EQ(full.coordinates.GetRoomXY(x, z), (GridCell{5, 10}));
}

TEST_F(GridQueryTest, RandomItemLineKeepsTheRangeOfItsLine) {
  auto picture = Open(11, 21);
  picture[5][3] = '~';
  picture[6][3] = '~';
  RoomGrids grids = GridsOf(picture);
  GridQueries q(grids);
  const auto column = q.GetVerticalEmpty(At(grids, 3, 18));
  EXPECT_EQ(column.size(), 19u);
  EXPECT_EQ(column.front(), (GridCell{3, 0}));
  EXPECT_EQ(column.back(), (GridCell{3, 20}));
  EXPECT_EQ(std::count(column.begin(), column.end(), GridCell{3, 5}), 0);
  float x = 1, z = 1;
  // Row 0 of a room of stones but two cells next to the entity.
  RoomGrids row = GridsOf({"#.a.#######"}, 0, 0);
  GridQueries rq(row);
  EXPECT_FALSE(rq.RandomItemLine(At(row, 2, 0), true, 2, 5, x, z));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(z, 0);
  EXPECT_TRUE(rq.RandomItemLine(At(row, 2, 0), true, 1, 5, x, z));
}

TEST_F(GridQueryTest, NearestEmptyCells) {
  // An obstacle whose only empty neighbours are in the right column of its ring: the upper one on a tie.
  RoomGrids grids = GridsOf({"##.", "##.", "##."}, 0, 2);
  GridQueries q(grids);
  GridCell r;
  EXPECT_FALSE(q.GetNearestEmpty({1, 1}, 0, r));
  EXPECT_TRUE(q.GetNearestEmpty({1, 1}, 1, r));
  EXPECT_EQ(r, (GridCell{2, 1}));
  RoomGrids tie = GridsOf({"##.", "###", "##."}, 0, 2);
  GridQueries tq(tie);
  EXPECT_TRUE(tq.GetNearestEmpty({1, 1}, 1, r));
  EXPECT_EQ(r, (GridCell{2, 0}));
  RoomGrids full = GridsOf(std::vector<std::string>(3, "###"), 0, 2);
  GridQueries fq(full);
  EXPECT_EQ(fq.GetNearestEmpty(GridCell{1, 1}), (GridCell{1, 1}));
}

// Searches a room with no free cell would never end: each stops at its bound, reports and answers neutrally.
TEST_F(GridQueryTest, SearchesOfAFullRoomEnd) {
  RoomGrids full = GridsOf(std::vector<std::string>(5, "#####"), 0, 4);
  GridQueries q(full);
  engine::LogCapture log;
  EXPECT_EQ(full.coordinates.GetRoomXY(q.RandomPosition()), (GridCell{2, 2}));
  GridCell centre;
  EXPECT_TRUE(q.GetNearEmptyList(At(full, 0, 0), centre, 1).empty());
  EXPECT_TRUE(q.GetRoundNotSame(At(full, 0, 0), 4, 2).empty());
  EXPECT_EQ(log.ErrorCount(), 3);
  RoomGrids one = GridsOf({"#####", "##.##", "#####"}, 0, 2);
  GridQueries oq(one);
  EXPECT_EQ(one.coordinates.GetRoomXY(oq.RandomPosition()), (GridCell{2, 1}));
  const auto near = oq.GetNearEmptyList(At(one, 0, 0), centre, 0);
  EXPECT_EQ(near, (std::vector<GridCell>{{2, 1}}));
}

TEST_F(GridQueryTest, RelativeDirectionAlongALine) {
  auto picture = Open(11, 21);
  picture[7][3] = '#';
  RoomGrids grids = GridsOf(picture);
  GridQueries q(grids);
  const struct {
    GridCell from, to;
    bool fly;
    bool ok;
    GridCell dir;
  } cases[] = {
      {{3, 10}, {3, 4}, false, false, {0, 0}},  // the stone between
      {{3, 10}, {3, 4}, true, true, {0, 1}},
      {{3, 4}, {3, 10}, true, true, {0, -1}},
      {{3, 7}, {3, 7}, false, true, {0, 1}},
      {{1, 7}, {6, 7}, false, false, {0, 0}},
      {{4, 7}, {9, 7}, false, true, {1, 0}},
      {{9, 7}, {4, 7}, false, true, {-1, 0}},
      {{1, 1}, {2, 2}, true, false, {0, 0}},
  };
  for (const auto& c : cases) {
    GridCell dir{9, 9};
    EXPECT_EQ(q.ExcuteRelativeDirection(c.from, c.to, dir, c.fly), c.ok) << c.from.x << "," << c.from.y;
    EXPECT_EQ(dir, c.dir) << c.from.x << "," << c.from.y;
  }
}

TEST_F(GridQueryTest, SummonCellsAreTakenAndFreed) {
  // Rings 1 and 2 around (2, 2) hold one free cell, (4, 2).
  auto picture = std::vector<std::string>{"#####", "#####", "##.#.", "#####", "#####"};
  RoomGrids grids = GridsOf(picture, 0, 4);
  GridQueries q(grids);
  float x = 0, z = 0;
  EXPECT_TRUE(q.GetCanCall(At(grids, 2, 2), 1, 2));
  EXPECT_TRUE(q.RandomCallSide(At(grids, 2, 2), 1, 2, x, z));
  EXPECT_EQ(grids.coordinates.GetRoomXY(x, z), (GridCell{4, 2}));
  EXPECT_FALSE(q.GetCanCall(At(grids, 2, 2), 1, 2));
  EXPECT_FALSE(q.RandomCallSide(At(grids, 2, 2), 1, 2, x, z));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(z, 0);
  q.CallPositionRecover(At(grids, 4, 2));
  EXPECT_TRUE(q.RandomCallSide(At(grids, 2, 2), 2, x, z));
  EXPECT_EQ(grids.findpathRect.at(4, 2), 0);  // the walkable grid never changes
}

TEST_F(GridQueryTest, BorderAndQuarterCells) {
  RoomGrids grids = GridsOf(Open(11, 21));
  GridQueries q(grids);
  tables_test::ScriptedDraws draws({3, 4, 0, 0});
  EXPECT_EQ(grids.coordinates.GetRoomXY(q.RandomOutPosition()), (GridCell{4, 20}));  // side 3, column 4
  const engine::Vector3 p = q.RandomPosition(0);
  EXPECT_EQ(grids.coordinates.GetRoomXY(p), (GridCell{0, 0}));
  EXPECT_EQ(draws.ranges, (std::vector<std::pair<int32_t, int32_t>>{{0, 4}, {0, 11}, {0, 5}, {0, 10}}));
  GameLogic::ScriptedRange = nullptr;
  const auto border = q.RandomOutPositions(7);
  EXPECT_EQ(border.size(), 7u);
  const auto two = q.GetRoundNotSame(At(grids, 5, 10), 4, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(grids.coordinates.GetRoomXY(two[0]), (GridCell{5, 10}));
}

}  // namespace
