/*
 * Answers cell questions by turning a world position into a cell, collecting the cells of a
 * square, ring or line that pass a test, and drawing one of them. The tests read different grids:
 * the goods grid for emptiness, the path grid for walking and flying, the summon grid for places
 * where a summon may stand. Only RandomCallSide and CallPositionRecover write to a grid. The
 * square and ring lists live in member buffers, so a returned reference must be used or copied
 * before the next call that fills the same buffer.
 */
#include "src/battle/room/GridQueries.h"

#include <algorithm>
#include <cstdlib>

#include "src/battle/room/RoomGrids.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"

namespace {

// How often a random draw of a free cell is tried before the room is scanned instead.
constexpr int32_t kRandomDraws = 200;

// Callers use the result directly as a list index, so this relies on Random leaving count itself
// out, and on count being above 0.
int32_t Draw(int32_t count) { return GameLogic::Random(0, count); }

}  // namespace

// The bounds of tiledata stand for the other room grids too: the tests below check them here and
// then index the goods and path grids directly, so these grids must keep the same size.
bool GridQueries::IsValid(int32_t x, int32_t y) const { return mGrids.tiledata.Inside(x, y); }

bool GridQueries::IsEmpty(int32_t x, int32_t y) const { return IsValid(x, y) && mGrids.TmxGoodsList.at(x, y).IsEmpty(); }

// Each flag lifts one kind of obstacle: flystone lets Obstacle_GroundUp pass, flywater
// Obstacle_GroundDown. Other parent types pass whatever the flags are, so with both flags set only
// the room's bounds still count.
bool GridQueries::IsEmpty(bool flystone, bool flywater, int32_t x, int32_t y) const {
  if (!IsValid(x, y)) return false;
  using Parent = TMXGoodsData::TMXGoodsParentType;
  const Parent parent = mGrids.TmxGoodsList.at(x, y).ParentType;
  if (parent == Parent::Obstacle_GroundUp && !flystone) return false;
  if (parent == Parent::Obstacle_GroundDown && !flywater) return false;
  return true;
}

bool GridQueries::IsWater(int32_t x, int32_t y) const { return IsValid(x, y) && mGrids.goods.at(x, y) == RoomMapFormat::WaterID; }

// Integer division: width 11 gives column 5, and an even width gives the left one of the two
// middle columns, 4 for width 10.
bool GridQueries::IsXMiddle(int32_t x) const { return x == (mGrids.width() - 1) / 2; }
bool GridQueries::IsYMiddle(int32_t y) const { return y == (mGrids.height() - 1) / 2; }

bool GridQueries::GetStage3MiddleWater() const {
  const int32_t w = mGrids.width();
  // Three columns around the middle: width 11 gives 4, 5 and 6. In a room one cell wide the loop
  // starts at column -1, which is why Inside is asked before the read.
  for (int32_t x = w / 2 - 1; x <= w / 2 + 1; ++x) {
    for (int32_t y = 0; y < mGrids.height(); ++y) {
      if (mGrids.findpathRect.Inside(x, y) && mGrids.findpathRect.at(x, y) == RoomMapFormat::WaterID) return true;
    }
  }
  return false;
}

bool GridQueries::Walkable(int32_t x, int32_t y) const { return IsValid(x, y) && mGrids.findpathRect.at(x, y) == 0; }

// Works by exclusion: the four listed ids stop a flyer, while another nonzero path value passes
// although Walkable turns it down.
bool GridQueries::Flyable(int32_t x, int32_t y) const {
  if (!IsValid(x, y)) return false;
  const int32_t v = mGrids.findpathRect.at(x, y);
  return v != RoomMapFormat::Good_StoneID && v != RoomMapFormat::Good_GrassID && v != RoomMapFormat::Good_FenceID &&
         v != RoomMapFormat::Good_WoodID;
}

engine::Vector3 GridQueries::World(GridCell c) const { return mGrids.coordinates.GetWorldPosition(c.x, c.y); }
GridCell GridQueries::CellOf(const engine::Vector3& position) const { return mGrids.coordinates.GetRoomXY(position); }

// The square is clipped to the room before the test, so keep sees only cells inside it. Size 1
// around (0, 3) in an 11 by 11 room visits columns 0 to 1 and rows 2 to 4; size 0 tests the centre
// alone.
template <typename Pred>
void GridQueries::Square(GridCell c, int32_t size, Pred keep, std::vector<GridCell>& out) const {
  out.clear();
  for (int32_t x = std::max(0, c.x - size); x <= std::min(mGrids.width() - 1, c.x + size); ++x) {
    for (int32_t y = std::max(0, c.y - size); y <= std::min(mGrids.height() - 1, c.y + size); ++y) {
      if (keep(x, y)) out.push_back({x, y});
    }
  }
}

template <typename Pred>
void GridQueries::Ring(GridCell c, int32_t size, Pred keep, std::vector<GridCell>& out) const {
  out.clear();
  for (int32_t x = std::max(0, c.x - size); x <= std::min(mGrids.width() - 1, c.x + size); ++x) {
    for (int32_t y = std::max(0, c.y - size); y <= std::min(mGrids.height() - 1, c.y + size); ++y) {
      // Compared with the unclipped edges, so a side that lies off the room adds nothing and is
      // not pulled onto the border. Around (0, 3) with size 2 the left edge is column -2, and
      // column 0 gives only rows 1 and 5. With size 0 the centre is its own ring.
      const bool onRing = x == c.x - size || x == c.x + size || y == c.y - size || y == c.y + size;
      if (onRing && keep(x, y)) out.push_back({x, y});
    }
  }
}

const std::vector<GridCell>& GridQueries::GetRoundEmpty(const engine::Vector3& position, int32_t size) {
  GetRoundEmpty_v = CellOf(position);
  Square(GetRoundEmpty_v, size, [this](int32_t x, int32_t y) { return Walkable(x, y); }, GetRoundEmpty_list);
  return GetRoundEmpty_list;
}

// Fills the same list and centre field as GetRoundEmpty, so calling either one overwrites the
// other's answer.
const std::vector<GridCell>& GridQueries::GetRoundFly(const engine::Vector3& position, int32_t size) {
  GetRoundEmpty_v = CellOf(position);
  Square(GetRoundEmpty_v, size, [this](int32_t x, int32_t y) { return Flyable(x, y); }, GetRoundEmpty_list);
  return GetRoundEmpty_list;
}

// The grid is a parameter so that one ring search serves both the path grid and the summon grid;
// in both a cell is free when it holds 0.
const std::vector<GridCell>& GridQueries::GetRoundSideEmpty(const CellGrid<int32_t>& grid, const engine::Vector3& position,
                                                            int32_t size) {
  Ring(CellOf(position), size, [&grid](int32_t x, int32_t y) { return grid.Inside(x, y) && grid.at(x, y) == 0; },
       sides_resultlist);
  return sides_resultlist;
}

// Goes along the whole row without stopping at walls, so cells behind an obstacle are listed as
// well, and so is the position's own cell when it is walkable.
std::vector<GridCell> GridQueries::GetHorizontalEmpty(const engine::Vector3& position) const {
  const GridCell c = CellOf(position);
  std::vector<GridCell> list;
  for (int32_t x = 0; x < mGrids.width(); ++x) {
    if (Walkable(x, c.y)) list.push_back({x, c.y});
  }
  return list;
}

std::vector<GridCell> GridQueries::GetVerticalEmpty(const engine::Vector3& position) const {
  const GridCell c = CellOf(position);
  std::vector<GridCell> list;
  for (int32_t y = 0; y < mGrids.height(); ++y) {
    if (Walkable(c.x, y)) list.push_back({c.x, y});
  }
  return list;
}

void GridQueries::RandomItem(const engine::Vector3& position, int32_t range, float& x, float& z) {
  RandomInRings(&GridQueries::GetRoundEmpty, position, range, x, z);
}

void GridQueries::RandomFly(const engine::Vector3& position, int32_t range, float& x, float& z) {
  RandomInRings(&GridQueries::GetRoundFly, position, range, x, z);
}

// A random cell of the first non-empty ring from range to range + 10; the position itself when none.
void GridQueries::RandomInRings(RoundList round, const engine::Vector3& position, int32_t range, float& x, float& z) {
  // Both list methods answer a filled square, so every size contains the smaller ones and the
  // position's own cell can be drawn too. Range 2 tries sizes 2 to 12 and stops at the first with
  // a match.
  for (int32_t size = range; size <= range + 10; ++size) {
    const auto& list = (this->*round)(position, size);
    if (!list.empty()) {
      const engine::Vector3 p = World(list[static_cast<size_t>(Draw(static_cast<int32_t>(list.size())))]);
      x = p.x;
      z = p.z;
      return;
    }
  }
  x = position.x;
  z = position.z;
}

// Looks at this one ring only and does not widen as RandomItem does; when nothing on it is free,
// the given position comes back unchanged.
void GridQueries::RandomItemSide(const engine::Vector3& position, int32_t range, float& x, float& z) {
  const auto& list = GetRoundSideEmpty(mGrids.findpathRect, position, range);
  if (list.empty()) {
    x = position.x;
    z = position.z;
    return;
  }
  const engine::Vector3 p = World(list[static_cast<size_t>(Draw(static_cast<int32_t>(list.size())))]);
  x = p.x;
  z = p.z;
}

GridCell GridQueries::RandomItemSide(const engine::Vector3& position) {
  const auto& list = GetRoundSideEmpty(mGrids.findpathRect, position, 1);
  if (list.empty()) return CellOf(position);
  return list[static_cast<size_t>(Draw(static_cast<int32_t>(list.size())))];
}

void GridQueries::RandomItemSides(const engine::Vector3& position, int32_t rangemin, int32_t rangemax, float& x, float& z) {
  sides_list.clear();
  for (int32_t r = rangemin; r <= rangemax; ++r) {
    // Copied at once, because the next ring refills the list that the reference points to.
    sides_listtemp = GetRoundSideEmpty(mGrids.findpathRect, position, r);
    sides_list.insert(sides_list.end(), sides_listtemp.begin(), sides_listtemp.end());
  }
  // Widens only while no cell has been found at all: with rangemax 3 it tries rings 4 to 13, one
  // at a time, and stops after the first that has a free cell.
  for (int32_t extra = 1; sides_list.empty() && extra <= 10; ++extra) {
    sides_listtemp = GetRoundSideEmpty(mGrids.findpathRect, position, rangemax + extra);
    sides_list.insert(sides_list.end(), sides_listtemp.begin(), sides_listtemp.end());
  }
  if (sides_list.empty()) {
    // The last resort may lie far from position, and it is chosen by the goods grid and no longer
    // by the path grid.
    const engine::Vector3 p = RandomPosition();
    x = p.x;
    z = p.z;
    return;
  }
  const engine::Vector3 p = World(sides_list[static_cast<size_t>(Draw(static_cast<int32_t>(sides_list.size())))]);
  x = p.x;
  z = p.z;
}

// dir picks the line: true for the position's row, false for its column.
bool GridQueries::RandomItemLine(const engine::Vector3& position, bool dir, int32_t rangemin, int32_t rangemax, float& x,
                                 float& z) const {
  const GridCell c = CellOf(position);
  std::vector<GridCell> list = dir ? GetHorizontalEmpty(position) : GetVerticalEmpty(position);
  std::erase_if(list, [&](GridCell cell) {
    // On one line one of the two differences is zero, so d is the plain distance in cells. From
    // column 5 the range 2 to 4 keeps columns 1 to 3 and 7 to 9.
    const int32_t d = std::abs(cell.x - c.x) + std::abs(cell.y - c.y);
    return d < rangemin || d > rangemax;
  });
  if (list.empty()) {
    // The zeros are not a found place; callers have to go by the return value.
    x = 0;
    z = 0;
    return false;
  }
  const engine::Vector3 p = World(list[static_cast<size_t>(Draw(static_cast<int32_t>(list.size())))]);
  x = p.x;
  z = p.z;
  return true;
}

engine::Vector3 GridQueries::RandomPosition() const {
  const int32_t w = mGrids.width();
  const int32_t h = mGrids.height();
  if (w <= 0 || h <= 0) return {};
  for (int32_t i = 0; i < kRandomDraws; ++i) {
    const GridCell c{Draw(w), Draw(h)};
    if (IsEmpty(c)) return World(c);
  }
  // Rooms with few free cells: scan from a random start so that the answer is still spread.
  const int32_t start = Draw(w * h);
  for (int32_t i = 0; i < w * h; ++i) {
    // Cells are counted row by row and wrap at the end, so the scan visits each cell exactly once.
    // In a room 11 wide, number 25 is column 3 of row 2.
    const int32_t at = (start + i) % (w * h);
    const GridCell c{at % w, at / w};
    if (IsEmpty(c)) return World(c);
  }
  SdkManager::Bugly_Report("MapCreator.RandomPosition", "the room has no empty cell");
  return World({w / 2, h / 2});
}

// Areas 0 to 3 are the upper left, upper right, lower left and lower right quarter; with width 11
// the right half starts at column 5. The drawn cell is not tested and may be occupied; only the
// default case looks for an empty one.
engine::Vector3 GridQueries::RandomPosition(int32_t area) const {
  const int32_t w = mGrids.width();
  const int32_t h = mGrids.height();
  switch (area) {
    case 0: return World({GameLogic::Random(0, w / 2), GameLogic::Random(0, h / 2)});
    case 1: return World({GameLogic::Random(w / 2, w), GameLogic::Random(0, h / 2)});
    case 2: return World({GameLogic::Random(0, w / 2), GameLogic::Random(h / 2, h)});
    case 3: return World({GameLogic::Random(w / 2, w), GameLogic::Random(h / 2, h)});
    default: return RandomPosition();
  }
}

engine::Vector3 GridQueries::RandomPositionRange(const engine::Vector3& position, int32_t range) const {
  const GridCell c = CellOf(position);
  int32_t x = GameLogic::Random(c.x - range, c.x + range);
  int32_t y = GameLogic::Random(c.y - range, c.y + range);
  // The inner max keeps the bounds in order for small rooms, since std::clamp is undefined when
  // the low bound exceeds the high one: width 3 would otherwise ask for 2 to 1.
  x = std::clamp(x, 2, std::max(2, mGrids.width() - 2));
  y = std::clamp(y, 2, std::max(2, mGrids.height() - 2));
  return World({x, y});
}

GridCell GridQueries::RandomRoomXY() const { return {Draw(mGrids.width()), Draw(mGrids.height())}; }

// The side is drawn before the cell, so the chance of a cell depends on the length of its side,
// and a corner can come up from two sides. Obstacles are not looked at.
engine::Vector3 GridQueries::RandomOutPosition() const {
  const int32_t w = mGrids.width();
  const int32_t h = mGrids.height();
  switch (Draw(4)) {
    case 0: return World({0, Draw(h)});
    case 1: return World({w - 1, Draw(h)});
    case 2: return World({Draw(w), 0});
    default: return World({Draw(w), h - 1});
  }
}

std::vector<engine::Vector3> GridQueries::RandomOutPositions(int32_t /*count*/) const {
  constexpr size_t kCount = 7;
  std::vector<engine::Vector3> list;
  // Every room has far more than seven border cells; the bound only ends a broken tiny room.
  for (int32_t draws = 0; list.size() < kCount && draws < kRandomDraws; ++draws) {
    const engine::Vector3 p = RandomOutPosition();
    // Comparing floats exactly works here, because the same cell goes through the same conversion
    // and gives the same values.
    const bool known = std::any_of(list.begin(), list.end(), [&](const engine::Vector3& q) { return q.x == p.x && q.z == p.z; });
    if (!known) list.push_back(p);
  }
  return list;
}

std::vector<engine::Vector3> GridQueries::GetRoundNotSame(const engine::Vector3& position, int32_t range, int32_t count) {
  // The own cell goes in first so that the duplicate test below rejects it. It is not part of the
  // answer: the loop therefore collects count + 1 entries and the first is erased afterwards.
  std::vector<engine::Vector3> list{World(CellOf(position))};
  for (int32_t draws = 0; static_cast<int32_t>(list.size()) < count + 1 && draws < kRandomDraws; ++draws) {
    float x = 0;
    float z = 0;
    RandomItem(position, range, x, z);
    const bool known = std::any_of(list.begin(), list.end(), [&](const engine::Vector3& q) { return q.x == x && q.z == z; });
    if (!known) list.push_back({x, 0, z});
  }
  list.erase(list.begin());
  if (static_cast<int32_t>(list.size()) < count) {
    SdkManager::Bugly_Report("MapCreator.GetRoundNotSame", "found " + std::to_string(list.size()) + " of " + std::to_string(count) +
                                                               " free positions within " + std::to_string(range));
  }
  return list;
}

// Looks only at the ring exactly count cells out, not at nearer ones. On failure r holds c itself.
bool GridQueries::GetNearestEmpty(GridCell c, int32_t count, GridCell& r) const {
  r = c;
  if (count == 0) return IsEmpty(c);
  std::vector<GridCell> ring;
  Ring(c, count, [this](int32_t x, int32_t y) { return IsEmpty(x, y); }, ring);
  if (ring.empty()) return false;
  int32_t best = INT32_MAX;
  for (const GridCell& cell : ring) {
    const int32_t d = std::abs(cell.x - c.x) + std::abs(cell.y - c.y);
    // Rings are square, so their cells differ in distance: on ring 2 from 2 at the middle of a
    // side to 4 at a corner. The strict comparison keeps the first of equally near cells, the one
    // in the lowest column and then the lowest row.
    if (d < best) {
      best = d;
      r = cell;
    }
  }
  return true;
}

// The nearest ring wins, not the fewest steps: a corner of ring 2, four steps away, is taken
// before a cell three steps away on ring 3. When rings 0 to 20 hold nothing, c comes back although
// it is not empty.
GridCell GridQueries::GetNearestEmpty(GridCell c) const {
  GridCell r;
  for (int32_t count = 0; count <= 20; ++count) {
    if (GetNearestEmpty(c, count, r)) return r;
  }
  return c;
}

std::vector<GridCell> GridQueries::GetNearEmptyList(const engine::Vector3& position, GridCell& centre, int32_t radius) const {
  centre = GetNearestEmpty(CellOf(position));
  std::vector<GridCell> list;
  // A square as large as the room covers every cell: growing past it finds nothing new.
  const int32_t limit = std::max({radius, mGrids.width(), mGrids.height()});
  // With an empty centre the first square already finds at least that cell, so growing matters
  // only when GetNearestEmpty fell back to an occupied one.
  for (int32_t size = radius; size <= limit; ++size) {
    Square(centre, size, [this](int32_t x, int32_t y) { return IsEmpty(x, y); }, list);
    if (!list.empty()) return list;
  }
  SdkManager::Bugly_Report("MapCreator.GetNearEmptyList", "the room has no empty cell");
  return list;
}

// Answers only for cells that share a column or a row; otherwise dir stays zero and the result is
// false. The vertical sign runs against the row numbers: from row 2 to row 5 dir is {0, -1}.
bool GridQueries::ExcuteRelativeDirection(GridCell from, GridCell to, GridCell& dir, bool fly) const {
  dir = {0, 0};
  if (from.x == to.x) {
    // Only the cells strictly between the two are tested, so the ends themselves may stand on
    // blocked cells. Flyers, and lines with an end outside the room, skip the test.
    if (!fly && IsValid(from.x, from.y) && IsValid(to.x, to.y)) {
      for (int32_t y = std::min(from.y, to.y) + 1; y < std::max(from.y, to.y); ++y) {
        if (!Walkable(from.x, y)) return false;
      }
    }
    dir = from.y < to.y ? GridCell{0, -1} : GridCell{0, 1};
    return true;
  }
  if (from.y == to.y) {
    if (!fly && IsValid(from.x, from.y) && IsValid(to.x, to.y)) {
      for (int32_t x = std::min(from.x, to.x) + 1; x < std::max(from.x, to.x); ++x) {
        if (!Walkable(x, from.y)) return false;
      }
    }
    dir = from.x < to.x ? GridCell{1, 0} : GridCell{-1, 0};
    return true;
  }
  return false;
}

// Reserves nothing: a true answer holds only until another summon marks the free cells.
bool GridQueries::GetCanCall(const engine::Vector3& position, int32_t radiusmin, int32_t radiusmax) {
  for (int32_t r = radiusmin; r <= radiusmax; ++r) {
    if (!GetRoundSideEmpty(mGrids.mCallRect, position, r).empty()) return true;
  }
  return false;
}

bool GridQueries::RandomCallSide(const engine::Vector3& position, int32_t range, float& x, float& z) {
  const auto& list = GetRoundSideEmpty(mGrids.mCallRect, position, range);
  if (list.empty()) {
    // False does not mean that no place was given: x and z then come from the path grid, and no
    // cell is marked for them.
    RandomItem(position, range, x, z);
    return false;
  }
  const GridCell c = list[static_cast<size_t>(Draw(static_cast<int32_t>(list.size())))];
  const engine::Vector3 p = World(c);
  x = p.x;
  z = p.z;
  // Marks the cell as taken, so later summons are not given it until CallPositionRecover sets it
  // back to 0.
  mGrids.mCallRect.at(c.x, c.y) = 1;
  return true;
}

// Takes a cell from the smallest ring that has a free one. Unlike the form with one range, it
// offers no substitute place on failure.
bool GridQueries::RandomCallSide(const engine::Vector3& position, int32_t radiusmin, int32_t radiusmax, float& x, float& z) {
  for (int32_t r = radiusmin; r <= radiusmax; ++r) {
    const auto& list = GetRoundSideEmpty(mGrids.mCallRect, position, r);
    if (list.empty()) continue;
    const GridCell c = list[static_cast<size_t>(Draw(static_cast<int32_t>(list.size())))];
    const engine::Vector3 p = World(c);
    x = p.x;
    z = p.z;
    mGrids.mCallRect.at(c.x, c.y) = 1;
    return true;
  }
  x = 0;
  z = 0;
  return false;
}

// The cell is worked out from the position given, so pass the place RandomCallSide answered: a
// position one cell off frees the neighbour and leaves the old mark standing.
void GridQueries::CallPositionRecover(const engine::Vector3& position) {
  const GridCell c = CellOf(position);
  if (mGrids.mCallRect.Inside(c.x, c.y)) mGrids.mCallRect.at(c.x, c.y) = 0;
}
