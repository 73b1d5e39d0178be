/*
 * Searches a room's cells for a four-way path, A* fashion. Init copies the wall map into nodes,
 * getItem turns world positions into nodes, and FindingPath opens and closes nodes until it picks
 * the end, then follows the parent links back. Marks, costs and parents live in the nodes
 * themselves and the open list is a member, so one FindPath runs one search at a time. The
 * returned pointers point into the grid and hold until the next Init.
 */
#include "src/battle/ai/AIFindPath.h"

#include <algorithm>
#include <cstdlib>

#include "src/battle/room/MapCreator.h"
#include "src/battle/room/RoomGrids.h"

namespace ai {

void Grid::Init(const CellGrid<int32_t>& list) {
  w = list.width();
  h = list.height();
  grid.clear();
  grid.reserve(static_cast<size_t>(w) * h);
  // Column-major: the node of (i, j) is at i * h + j.
  for (int32_t i = 0; i < w; ++i) {
    for (int32_t j = 0; j < h; ++j) grid.emplace_back(list.at(i, j) > 0, i, j);
  }
}

Grid::NodeItem* Grid::at(int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= w || y >= h) return nullptr;
  // Uses the column order Init filled: with h = 10, cell (2, 3) is node 23.
  return &grid[static_cast<size_t>(x) * h + y];
}

Grid::NodeItem* Grid::getItem(const engine::Vector3& position) {
  MapCreator* map = MapCreator::GetLinks().Current();
  if (coordinates != nullptr || map != nullptr) {
    const GridCell c = coordinates != nullptr ? coordinates->GetRoomXY(position) : map->GetRoomXY(position);
    if (NodeItem* n = at(c.x, c.y)) return n;
  } else if (w > 5 && h >= 1) {
    return at(5, 0);
  }
  // A shared floor node that is not in the grid. Neighbours come from at(), so a search can start
  // here but cannot reach it as an end; if both ends are this node, the path is empty.
  outside_ = NodeItem(false, 5, 0);
  return &outside_;
}

void Grid::getNeibourhood(NodeItem* node, std::vector<NodeItem*>& out) {
  out.clear();
  if (NodeItem* n = at(node->x - 1, node->y)) out.push_back(n);
  if (NodeItem* n = at(node->x, node->y - 1)) out.push_back(n);
  if (NodeItem* n = at(node->x, node->y + 1)) out.push_back(n);
  if (NodeItem* n = at(node->x + 1, node->y)) out.push_back(n);
}

FindPath::FindPath() = default;
FindPath::~FindPath() = default;

void FindPath::Init(const CellGrid<int32_t>& rects, const RoomCoordinates* coordinates) {
  grid.coordinates = coordinates;
  grid.Init(rects);
  mSearch = 0;
}

int32_t FindPath::getDistanceNodes(const Grid::NodeItem* a, const Grid::NodeItem* b) {
  return 10 * (std::abs(a->x - b->x) + std::abs(a->y - b->y));
}

size_t FindPath::PickOpen(const std::vector<Grid::NodeItem*>& open) {
  size_t pick = 0;
  for (size_t i = 0; i < open.size(); ++i) {
    if (open[i]->fCost() <= open[pick]->fCost() && open[i]->hCost < open[pick]->hCost) pick = i;
  }
  return pick;
}

std::vector<Grid::NodeItem*> FindPath::FindingPath(const engine::Vector3& start, const engine::Vector3& end) {
  return FindingPath(grid.getItem(start), grid.getItem(end));
}

std::vector<Grid::NodeItem*> FindPath::FindingPath(Grid::NodeItem* start, Grid::NodeItem* end) {
  if (start == nullptr || end == nullptr) return {};
  // A new number makes the marks of earlier searches stale, so the grid needs no clearing.
  const uint32_t search = ++mSearch;
  mOpen.clear();
  mOpen.push_back(start);
  start->openMark = search;
  while (!mOpen.empty()) {
    const size_t pi = PickOpen(mOpen);
    Grid::NodeItem* pick = mOpen[pi];
    mOpen.erase(mOpen.begin() + static_cast<std::ptrdiff_t>(pi));
    pick->openMark = 0;
    pick->closedMark = search;
    if (pick == end) return generatePath(start, end);
    grid.getNeibourhood(pick, mNeighbours);
    for (Grid::NodeItem* n : mNeighbours) {
      // A walled end other than the start is never opened, so that search runs dry and returns an
      // empty path.
      if (n->isWall || n->closedMark == search) continue;
      const int32_t cost = pick->gCost + getDistanceNodes(pick, n);
      const bool inOpen = n->openMark == search;
      // A gCost left by an earlier search cannot block a node, since one not yet open is written
      // whatever it holds.
      if (cost < n->gCost || !inOpen) {
        n->gCost = cost;
        n->hCost = getDistanceNodes(n, end);
        n->parent = pick;
        if (!inOpen) {
          n->openMark = search;
          mOpen.push_back(n);
        }
      }
    }
  }
  return {};
}

std::vector<Grid::NodeItem*> FindPath::generatePath(Grid::NodeItem* start, Grid::NodeItem* end) {
  std::vector<Grid::NodeItem*> path;
  // Stops at start, whose parent may date from an earlier search; the path leaves start out and
  // finishes with end.
  for (Grid::NodeItem* n = end; n != nullptr && n != start; n = n->parent) path.push_back(n);
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace ai
