// The monsters' path finder: A* over the four neighbours of the room's cell grid, its nodes kept and
// reused between searches until the room changes. A search answers the cells from the first step after
// the start cell to the end cell. The battle keeps one (rebuilt at every room change); the bomb-dodge
// mode may keep another over its danger grid.
//
// It lives in namespace ai because the room folder still has an older global FindPath of its own for
// the bomb-dodge grid; the two are to become one.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

template <typename T>
class CellGrid;
class RoomCoordinates;

namespace ai {

class Grid {
 public:
  // One cell of the grid with the search's costs, kept between searches.
  struct NodeItem {
    NodeItem(bool wall, int32_t x, int32_t y) : isWall(wall), x(x), y(y) {}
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
  };

  // Every cell above 0 is a wall; earlier nodes are dropped.
  void Init(const CellGrid<int32_t>& list);
  // The node of a world position: the room builder's cell when inside; without a room builder the
  // cell (5, 0); otherwise a node outside the grid.
  NodeItem* getItem(const engine::Vector3& position);
  NodeItem* at(int32_t x, int32_t y);
  // Left, down, up, right, each only inside the grid (walls included).
  void getNeibourhood(NodeItem* node, std::vector<NodeItem*>& out);

  int32_t w = 0;
  int32_t h = 0;
  // When set, positions are turned into cells with these instead of the room builder's.
  const RoomCoordinates* coordinates = nullptr;

 private:
  std::vector<NodeItem> grid;
  NodeItem outside_{false, 5, 0};
};

class FindPath {
 public:
  FindPath();
  ~FindPath();
  // Rebuilds the grid from a cell grid (the room's path grid, or a danger grid).
  void Init(const CellGrid<int32_t>& rects, const RoomCoordinates* coordinates = nullptr);
  // The cells from the first step after the start's cell to the end's cell; empty when they are the
  // same cell or the end cannot be reached.
  std::vector<Grid::NodeItem*> FindingPath(const engine::Vector3& start, const engine::Vector3& end);
  std::vector<Grid::NodeItem*> FindingPath(Grid::NodeItem* start, Grid::NodeItem* end);

  static int32_t getDistanceNodes(const Grid::NodeItem* a, const Grid::NodeItem* b);
  // The open entry to close next: the first, replaced by each later one whose f is at most the pick's
  // and whose h is strictly lower.
  static size_t PickOpen(const std::vector<Grid::NodeItem*>& open);

  Grid grid;

 private:
  static std::vector<Grid::NodeItem*> generatePath(Grid::NodeItem* start, Grid::NodeItem* end);
  uint32_t mSearch = 0;
  std::vector<Grid::NodeItem*> mOpen;       // reused between searches
  std::vector<Grid::NodeItem*> mNeighbours;  // reused between searches
};

}  // namespace ai
