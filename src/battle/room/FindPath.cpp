#include "src/battle/room/FindPath.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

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
  MapCreator* map = coordinates == nullptr ? MapCreator::Current() : nullptr;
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
  // Every node once, and the stand-in node outside the grid as a start.
  const size_t most = static_cast<size_t>(grid.w) * grid.h + 1;
  mOpen.assign(most, Open{0, 0, nullptr});
  mChain.assign(most, 0);
  mTrail.assign(most, nullptr);
}

void FindPath::DeInit() {
  CellGrid<int32_t> none;
  grid.coordinates = nullptr;
  grid.Init(none);
  mOpen.clear();
  mChain.clear();
  mTrail.clear();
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
std::vector<Grid::NodeItem*> FindPath::FindingPath(Grid::NodeItem* start, Grid::NodeItem* end) {
  std::vector<Grid::NodeItem*> path;
  if (start == nullptr || end == nullptr) return path;
  // A grid rebuilt on its own (not through Init) gets its buffers here.
  const size_t most = static_cast<size_t>(grid.w) * grid.h + 1;
  if (mOpen.size() < most) {
    mOpen.resize(most, Open{0, 0, nullptr});
    mChain.resize(most, 0);
    mTrail.resize(most, nullptr);
  }
  const uint32_t search = ++mSearch;
  Open* const open = mOpen.data();
  uint32_t* const chain = mChain.data();
  size_t n = 0, links = 0;
  // Goes on with the scan from open position `from`, extending the chain.
  const auto scan = [&](size_t from) {
    int32_t pf = open[chain[links - 1]].f, ph = open[chain[links - 1]].h;
    for (size_t i = from; i < n; ++i) {
      if (open[i].f <= pf && open[i].h < ph) {
        chain[links++] = static_cast<uint32_t>(i);
        pf = open[i].f;
        ph = open[i].h;
      }
    }
  };
  // Restarts the scan at `from`: the entries before it and their picks stand.
  const auto rescan = [&](size_t from) {
    while (links > 0 && chain[links - 1] >= from) --links;
    if (links == 0) {
      if (n == 0) return;
      chain[links++] = 0;
      from = 1;
    }
    scan(from);
  };
  const auto push = [&](Grid::NodeItem* node) {
    const int32_t f = node->gCost + node->hCost;
    open[n] = {f, node->hCost, node};
    if (links == 0 || (f <= open[chain[links - 1]].f && node->hCost < open[chain[links - 1]].h)) {
      chain[links++] = static_cast<uint32_t>(n);
    }
    ++n;
  };

  start->openMark = search;
  push(start);
  Grid::NodeItem* const nodes = grid.grid.data();
  const int32_t w = grid.w, h = grid.h;
  const int32_t ex = end->x, ey = end->y;
  while (n > 0) {
    const size_t at = chain[--links];
    Grid::NodeItem* pick = open[at].node;
    std::memmove(open + at, open + at + 1, (n - at - 1) * sizeof(Open));
    --n;
    rescan(at);
    pick->openMark = 0;
    pick->closedMark = search;
    if (pick == end) {
      // Walked back once into the kept trail; the answer is allocated once, in path order.
      size_t length = 0;
      for (Grid::NodeItem* p = end; p != nullptr && p != start && length < most; p = p->parent) mTrail[length++] = p;
      path.assign(mTrail.rend() - static_cast<std::ptrdiff_t>(length), mTrail.rend());
      return path;
    }
    // Left, down, up, right, inside the grid.
    const int32_t x = pick->x, y = pick->y;
    Grid::NodeItem* near[4];
    int32_t count = 0;
    if (x - 1 >= 0 && x - 1 < w && y >= 0 && y < h) near[count++] = &nodes[static_cast<size_t>(x - 1) * h + y];
    if (x >= 0 && x < w && y - 1 >= 0 && y - 1 < h) near[count++] = &nodes[static_cast<size_t>(x) * h + y - 1];
    if (x >= 0 && x < w && y + 1 < h && y + 1 >= 0) near[count++] = &nodes[static_cast<size_t>(x) * h + y + 1];
    if (x + 1 < w && x + 1 >= 0 && y >= 0 && y < h) near[count++] = &nodes[static_cast<size_t>(x + 1) * h + y];
    const int32_t cost = pick->gCost + 10;  // every step is a neighbour's distance
    for (int32_t k = 0; k < count; ++k) {
      Grid::NodeItem* c = near[k];
      if (c->isWall || c->closedMark == search) continue;
      const bool inOpen = c->openMark == search;
      if (cost < c->gCost || !inOpen) {
        c->gCost = cost;
        c->hCost = 10 * (std::abs(c->x - ex) + std::abs(c->y - ey));
        c->parent = pick;
        if (!inOpen) {
          c->openMark = search;
          push(c);
        } else {
          size_t q = 0;
          while (open[q].node != c) ++q;
          open[q].f = c->gCost + c->hCost;
          rescan(q);
        }
      }
    }
  }
  return path;
}
