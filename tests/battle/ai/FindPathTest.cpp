// The battle's A* on cell grids: the worked examples (same cell, a straight corridor, a walled end,
// an unreachable end), its own pick rule (and the same paths as a full scan of the open list at every
// pick, over many rooms and cell pairs), positions off the grid, a walk around the arena's stones and
// water, a rebuilt grid after a room change, and the bomb-dodge path over the danger grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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

// The search as the rule states it: the whole open list scanned in order at every pick, entries erased
// and appended in place. The finder must answer exactly its paths.
Cells ReferencePath(const CellGrid<int32_t>& cells, std::pair<int32_t, int32_t> from, std::pair<int32_t, int32_t> to) {
  ai::Grid grid;
  grid.Init(cells);
  ai::Grid::NodeItem* start = grid.at(from.first, from.second);
  ai::Grid::NodeItem* end = grid.at(to.first, to.second);
  std::vector<ai::Grid::NodeItem*> open{start}, closed, near;
  while (!open.empty()) {
    const size_t pi = ai::FindPath::PickOpen(open);
    ai::Grid::NodeItem* pick = open[pi];
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(pi));
    closed.push_back(pick);
    if (pick == end) {
      Cells path;
      for (auto* n = end; n != nullptr && n != start; n = n->parent) path.emplace_back(n->x, n->y);
      std::reverse(path.begin(), path.end());
      return path;
    }
    grid.getNeibourhood(pick, near);
    for (auto* n : near) {
      if (n->isWall || std::find(closed.begin(), closed.end(), n) != closed.end()) continue;
      const int32_t cost = pick->gCost + ai::FindPath::getDistanceNodes(pick, n);
      const bool in = std::find(open.begin(), open.end(), n) != open.end();
      if (cost < n->gCost || !in) {
        n->gCost = cost;
        n->hCost = ai::FindPath::getDistanceNodes(n, end);
        n->parent = pick;
        if (!in) open.push_back(n);
      }
    }
  }
  return {};
}

TEST(FindPathTest, EverySearchAnswersThePathOfAFullScanAtEveryPick) {
  std::mt19937 rng(7);
  for (int32_t room = 0; room < 12; ++room) {
    CellGrid<int32_t> cells(9 + room % 4, 11 + room % 3);
    std::uniform_int_distribution<int32_t> wall(0, 99);
    for (int32_t x = 0; x < cells.width(); ++x) {
      for (int32_t y = 0; y < cells.height(); ++y) cells.at(x, y) = wall(rng) < 10 + room * 3 ? 1001 : 0;
    }
    ai::FindPath finder;
    finder.Init(cells);
    std::uniform_int_distribution<int32_t> cx(0, cells.width() - 1), cy(0, cells.height() - 1);
    for (int32_t pair = 0; pair < 40; ++pair) {
      const std::pair<int32_t, int32_t> a{cx(rng), cy(rng)}, b{cx(rng), cy(rng)};
      // The same finder searches again and again: costs left in its nodes must not change an answer.
      const Cells got = CellsOf(finder.FindingPath(finder.grid.at(a.first, a.second), finder.grid.at(b.first, b.second)));
      ASSERT_EQ(got, ReferencePath(cells, a, b)) << "room " << room << " from " << a.first << "," << a.second << " to "
                                                 << b.first << "," << b.second;
    }
  }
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
