// The battle's grid path finder: A* over the four neighbours of a cell grid in which every cell above 0
// is a wall. The battle keeps one for the room's path grid (the monsters walk its paths); the bomb-dodge
// grid keeps its own over the blasts. Its nodes and search buffers are kept and reused between searches
// until the grid is rebuilt, so a search allocates only the path it answers.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

template <typename T>
class CellGrid;
class RoomCoordinates;

class Grid {
 public:
  // One cell of the grid with the search's costs, kept between searches.
  struct NodeItem {
    NodeItem(bool wall, int32_t x, int32_t y) : isWall(wall), x(x), y(y) {}
    NodeItem(int32_t x, int32_t y) : x(x), y(y) {}
    bool isWall = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t gCost = 0;
    int32_t hCost = 0;
    NodeItem* parent = nullptr;
    int32_t fCost() const { return gCost + hCost; }
    // Search marks (the closed set and the open list's membership) by search number.
    uint32_t closedMark = 0;
    uint32_t openMark = 0;
    // The same cell.
    bool operator==(const NodeItem& o) const { return x == o.x && y == o.y; }
  };

  // Every cell above 0 is a wall; earlier nodes are dropped.
  void Init(const CellGrid<int32_t>& list);
  // The node of a world position: the cell of the grid's coordinates (or the room builder's) when
  // inside; without either the cell (5, 0); otherwise a node outside the grid.
  NodeItem* getItem(const engine::Vector3& position);
  NodeItem* at(int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return nullptr;
    return &grid[static_cast<size_t>(x) * h + y];
  }
  // Left, down, up, right, each only inside the grid (walls included).
  void getNeibourhood(NodeItem* node, std::vector<NodeItem*>& out);

  int32_t w = 0;
  int32_t h = 0;
  // When set, positions are turned into cells with these instead of the room builder's.
  const RoomCoordinates* coordinates = nullptr;

 private:
  friend class FindPath;
  std::vector<NodeItem> grid;
  NodeItem outside_{false, 5, 0};
};

class FindPath {
 public:
  FindPath();
  ~FindPath();
  // Rebuilds the grid from a cell grid (the room's path grid, or a danger grid) and, when given, the
  // cell conversion of its room.
  void Init(const CellGrid<int32_t>& rects, const RoomCoordinates* coordinates = nullptr);
  void DeInit();
  // The cells from the first step after the start's cell to the end's cell; empty when they are the
  // same cell or the end cannot be reached.
  std::vector<Grid::NodeItem*> FindingPath(const engine::Vector3& start, const engine::Vector3& end);
  std::vector<Grid::NodeItem*> FindingPath(Grid::NodeItem* start, Grid::NodeItem* end);

  static int32_t getDistanceNodes(const Grid::NodeItem* a, const Grid::NodeItem* b);
  // The open entry to close next: the first, replaced by each later one whose f is at most the pick's
  // and whose h is strictly lower.
  static size_t PickOpen(const std::vector<Grid::NodeItem*>& open);

  int32_t width() const { return grid.w; }
  int32_t height() const { return grid.h; }

  Grid grid;

 private:
  // One open entry: its node and costs side by side, so the pick scans one small array.
  struct Open {
    int32_t f;
    int32_t h;
    Grid::NodeItem* node;
  };

  uint32_t mSearch = 0;
  // Reused between searches, sized once per grid: a node is open at most once a search.
  std::vector<Open> mOpen;
  std::vector<uint32_t> mChain;  // open positions of the scan's successive picks, the pick last
  std::vector<Grid::NodeItem*> mTrail;  // a found path walked back from its end
};
