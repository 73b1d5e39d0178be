#include "src/battle/room/FindPath.h"

#include <algorithm>
#include <cstdlib>

#include "src/battle/room/MapCreator.h"
#include "src/battle/room/RoomGrids.h"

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

Grid::NodeItem* Grid::getItem(const engine::Vector3& position) {
  MapCreator* map = coordinates == nullptr ? MapCreator::GetLinks().Current() : nullptr;
  if (coordinates != nullptr || map != nullptr) {
    const GridCell c = coordinates != nullptr ? coordinates->GetRoomXY(position) : map->GetRoomXY(position);
    if (NodeItem* n = at(c.x, c.y)) return n;
  } else if (w > 5 && h >= 1) {
    return at(5, 0);
  }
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
  mOpen.reserve(static_cast<size_t>(grid.w) * grid.h);
  mChain.reserve(static_cast<size_t>(grid.w) * grid.h);
}

void FindPath::DeInit() {
  CellGrid<int32_t> none;
  grid.coordinates = nullptr;
  grid.Init(none);
  mOpen.clear();
  mChain.clear();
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

// The pick rule scans the open list in order, so its answer is a chain: the first entry, then each
// later entry that beats the pick so far. The chain is kept between picks. Taking the last pick out
// leaves the chain before it valid, and only the entries after it need scanning again; an appended
// entry is checked against the pick alone; an entry whose cost falls restarts the scan where it stands.
// The picks are exactly those of a full scan each time, at a fraction of the work.
void FindPath::Scan(size_t from) {
  const Open* pick = &mOpen[mChain.back()];
  for (size_t i = from; i < mOpen.size(); ++i) {
    const Open& o = mOpen[i];
    if (o.f <= pick->f && o.h < pick->h) {
      mChain.push_back(static_cast<uint32_t>(i));
      pick = &mOpen[i];
    }
  }
}

void FindPath::RescanFrom(size_t from) {
  while (!mChain.empty() && mChain.back() >= from) mChain.pop_back();
  if (mChain.empty()) {
    if (mOpen.empty()) return;
    mChain.push_back(0);
    from = 1;
  }
  Scan(from);
}

void FindPath::Push(Grid::NodeItem* node) {
  mOpen.push_back({node->fCost(), node->hCost, node});
  if (mChain.empty()) {
    mChain.push_back(static_cast<uint32_t>(mOpen.size() - 1));
  } else {
    Scan(mOpen.size() - 1);
  }
}

std::vector<Grid::NodeItem*> FindPath::FindingPath(Grid::NodeItem* start, Grid::NodeItem* end) {
  std::vector<Grid::NodeItem*> path;
  if (start == nullptr || end == nullptr) return path;
  const uint32_t search = ++mSearch;
  mOpen.clear();
  mChain.clear();
  start->openMark = search;
  Push(start);
  Grid::NodeItem* neighbours[4];
  while (!mOpen.empty()) {
    const uint32_t at = mChain.back();
    mChain.pop_back();
    Grid::NodeItem* pick = mOpen[at].node;
    mOpen.erase(mOpen.begin() + at);
    RescanFrom(at);
    pick->openMark = 0;
    pick->closedMark = search;
    if (pick == end) {
      // Counted first, so the answer is allocated once and filled from its end.
      size_t length = 0;
      for (Grid::NodeItem* n = end; n != nullptr && n != start; n = n->parent) ++length;
      path.resize(length);
      for (Grid::NodeItem* n = end; n != nullptr && n != start; n = n->parent) path[--length] = n;
      return path;
    }
    int32_t count = 0;
    if (Grid::NodeItem* n = grid.at(pick->x - 1, pick->y)) neighbours[count++] = n;
    if (Grid::NodeItem* n = grid.at(pick->x, pick->y - 1)) neighbours[count++] = n;
    if (Grid::NodeItem* n = grid.at(pick->x, pick->y + 1)) neighbours[count++] = n;
    if (Grid::NodeItem* n = grid.at(pick->x + 1, pick->y)) neighbours[count++] = n;
    const int32_t cost = pick->gCost + 10;  // every step is a neighbour's distance
    for (int32_t k = 0; k < count; ++k) {
      Grid::NodeItem* n = neighbours[k];
      if (n->isWall || n->closedMark == search) continue;
      const bool inOpen = n->openMark == search;
      if (cost < n->gCost || !inOpen) {
        n->gCost = cost;
        n->hCost = getDistanceNodes(n, end);
        n->parent = pick;
        if (!inOpen) {
          n->openMark = search;
          Push(n);
        } else {
          const auto it = std::find_if(mOpen.begin(), mOpen.end(), [n](const Open& o) { return o.node == n; });
          it->f = n->fCost();
          RescanFrom(static_cast<size_t>(it - mOpen.begin()));
        }
      }
    }
  }
  return path;
}
