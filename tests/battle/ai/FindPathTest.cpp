// The monsters' A* on cell grids: the worked examples (same cell, a straight corridor, a walled end,
// an unreachable end), its own pick rule, positions off the grid, a walk around the arena's stones and
// water, and a rebuilt grid after a room change.
#include <gtest/gtest.h>

#include <utility>

#include "src/battle/ai/AIFindPath.h"
#include "src/battle/room/RoomGrids.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// A grid from rows of '.' (free) and '#' (wall); row y, column x.
CellGrid<int32_t> GridOf(const std::vector<std::string>& rows) {
  CellGrid<int32_t> g(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) g.at(static_cast<int32_t>(x), static_cast<int32_t>(y)) = rows[y][x] == '#' ? 1 : 0;
  }
  return g;
}

Cells CellsOf(const std::vector<ai::Grid::NodeItem*>& path) {
  Cells out;
  for (const auto* n : path) out.emplace_back(n->x, n->y);
  return out;
}

TEST(FindPathTest, TheWorkedExamples) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::pair<int32_t, int32_t> from, to;
    Cells expected;
  } cases[] = {
      {"same cell", {"....", "...."}, {1, 1}, {1, 1}, {}},
      {"corridor", {"#.#", "#.#", "#.#", "#.#"}, {1, 0}, {1, 3}, {{1, 1}, {1, 2}, {1, 3}}},
      {"walled end", {"...", ".#.", "..."}, {0, 0}, {1, 1}, {}},
      {"unreachable", {"..#..", "..#..", "..#.."}, {0, 0}, {4, 2}, {}},
      {"around a wall", {"...", "##.", "..."}, {0, 0}, {0, 2}, {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}},
  };
  for (const Case& c : cases) {
    ai::FindPath finder;
    finder.Init(GridOf(c.rows));
    const auto path = finder.FindingPath(finder.grid.at(c.from.first, c.from.second), finder.grid.at(c.to.first, c.to.second));
    EXPECT_EQ(CellsOf(path), c.expected) << c.name;
  }
}

TEST(FindPathTest, ALowerFOnlyWinsThePickWithAStrictlyLowerH) {
  ai::Grid::NodeItem a(false, 0, 0), b(false, 1, 0), c(false, 2, 0);
  a.gCost = 10, a.hCost = 30;  // f 40
  b.gCost = 0, b.hCost = 30;   // f 30, same h
  c.gCost = 20, c.hCost = 20;  // f 40, lower h
  EXPECT_EQ(ai::FindPath::PickOpen({&a, &b}), 0u);
  EXPECT_EQ(ai::FindPath::PickOpen({&a, &b, &c}), 2u);
}

TEST(FindPathTest, SearchesReuseTheNodesAndARebuiltGridHasTheNewWalls) {
  ai::FindPath finder;
  finder.Init(GridOf({"...", "...", "..."}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(CellsOf(finder.FindingPath(finder.grid.at(0, 0), finder.grid.at(0, 2))), (Cells{{0, 1}, {0, 2}}));
  }
  finder.Init(GridOf({"...", "##.", "..."}));  // the next room
  EXPECT_EQ(CellsOf(finder.FindingPath(finder.grid.at(0, 0), finder.grid.at(0, 2))).size(), 6u);
}

class FindPathArenaTest : public ai_test::AITest {};

TEST_F(FindPathArenaTest, PositionsAreCellsOfTheRoomAndPathsGoAroundStonesAndWater) {
  // From above the stone block to below the water strip: every step is a free neighbour.
  const auto walk = path.FindingPath(Cell(5, 3), Cell(2, 12));
  ASSERT_FALSE(walk.empty());
  std::pair<int32_t, int32_t> at{5, 3};
  for (const auto* n : walk) {
    EXPECT_EQ(std::abs(n->x - at.first) + std::abs(n->y - at.second), 1);
    EXPECT_EQ(creator.GetFindPathRect().at(n->x, n->y), 0) << n->x << "," << n->y;
    at = std::make_pair(n->x, n->y);
  }
  EXPECT_EQ(at, (std::pair<int32_t, int32_t>{2, 12}));
}

TEST(FindPathTest, WithoutARoomBuilderPositionsFallBackToTheCellFiveZero) {
  ai::FindPath wide;
  wide.Init(GridOf({".......", "......."}));
  EXPECT_EQ(wide.grid.getItem({30, 0, -30}), wide.grid.at(5, 0));
  ai::FindPath narrow;
  narrow.Init(GridOf({"...", "..."}));
  ai::Grid::NodeItem* outside = narrow.grid.getItem({});
  EXPECT_EQ(outside->x, 5);
  EXPECT_FALSE(outside->isWall);
  EXPECT_TRUE(narrow.FindingPath(narrow.grid.at(0, 0), outside).empty());  // never reached
}

}  // namespace
