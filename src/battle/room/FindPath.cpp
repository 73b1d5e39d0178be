#include "src/battle/room/FindPath.h"

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <tuple>

#include "src/battle/room/RoomGrids.h"

void FindPath::Init(const CellGrid<int32_t>& grid, const RoomCoordinates& coordinates) {
  mWidth = grid.width();
  mHeight = grid.height();
  mOx = coordinates.ox;
  mOy = coordinates.oy;
  mWalls.assign(static_cast<size_t>(mWidth) * mHeight, 0);
  for (int32_t y = 0; y < mHeight; ++y) {
    for (int32_t x = 0; x < mWidth; ++x) mWalls[static_cast<size_t>(y) * mWidth + x] = grid.at(x, y) > 0 ? 1 : 0;
  }
}

std::vector<Grid::NodeItem> FindPath::FindingPath(const engine::Vector3& start, const engine::Vector3& end) const {
  const RoomCoordinates coords(mWidth, mHeight, mOx, mOy);
  const GridCell a = coords.GetRoomXY(start);
  const GridCell b = coords.GetRoomXY(end);
  return FindingPath(a, b);
}

std::vector<Grid::NodeItem> FindPath::FindingPath(GridCell start, GridCell end) const {
  const auto inside = [&](GridCell c) { return c.x >= 0 && c.y >= 0 && c.x < mWidth && c.y < mHeight; };
  if (!inside(start) || !inside(end) || Wall(end.x, end.y)) return {};
  const auto index = [&](GridCell c) { return static_cast<size_t>(c.y) * mWidth + c.x; };
  const auto heuristic = [&](GridCell c) { return std::abs(c.x - end.x) + std::abs(c.y - end.y); };
  const size_t count = static_cast<size_t>(mWidth) * mHeight;
  std::vector<int32_t> cost(count, -1);
  std::vector<int32_t> from(count, -1);
  // (estimate, cost, cell index); ties go to the deeper node so straight runs come out first.
  using Open = std::tuple<int32_t, int32_t, int32_t>;
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  cost[index(start)] = 0;
  open.emplace(heuristic(start), 0, static_cast<int32_t>(index(start)));
  constexpr GridCell kSteps[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  while (!open.empty()) {
    const auto [estimate, g, at] = open.top();
    open.pop();
    if (g != cost[static_cast<size_t>(at)]) continue;
    const GridCell c{at % mWidth, at / mWidth};
    if (c == end) break;
    for (const GridCell step : kSteps) {
      const GridCell n{c.x + step.x, c.y + step.y};
      if (!inside(n) || Wall(n.x, n.y)) continue;
      const size_t ni = index(n);
      if (cost[ni] != -1 && cost[ni] <= g + 1) continue;
      cost[ni] = g + 1;
      from[ni] = at;
      open.emplace(g + 1 + heuristic(n), g + 1, static_cast<int32_t>(ni));
    }
  }
  if (cost[index(end)] == -1) return {};
  std::vector<Grid::NodeItem> path;
  for (int32_t at = static_cast<int32_t>(index(end)); at != -1; at = from[static_cast<size_t>(at)]) {
    path.push_back({at % mWidth, at / mWidth});
  }
  std::reverse(path.begin(), path.end());
  return path;
}
