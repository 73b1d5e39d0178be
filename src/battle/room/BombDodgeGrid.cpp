/*
 * Turns the bombs lying in the room into a grid of blast cells, and from it tells which cells are
 * dangerous, picks a safe one and finds a way there. Placing or clearing a bomb changes only the
 * bomb grid; a refresh then redraws the danger grid from it and rebuilds the path finder. A path
 * search does not refresh, so it sees the blasts as of the last refresh.
 */
#include "src/battle/room/BombDodgeGrid.h"

#include <algorithm>

#include "src/core/GameLogic.h"

void BombDodgeGrid::Bomberman_Init() {
  bomberman_rect = mGrids.tiledata;
  bomberman_danger = mGrids.tiledata;
  Bomberman_update_danger();
}

void BombDodgeGrid::Bomberman_Use(const engine::Vector3& position, int32_t length) {
  const GridCell c = mGrids.coordinates.GetRoomXY(position);
  if (bomberman_rect.Inside(c.x, c.y)) bomberman_rect.at(c.x, c.y) = length;
}

void BombDodgeGrid::Bomberman_Cache(const engine::Vector3& position) {
  const GridCell c = mGrids.coordinates.GetRoomXY(position);
  if (bomberman_rect.Inside(c.x, c.y)) bomberman_rect.at(c.x, c.y) = 0;
}

// Off the room reads as not empty, and so does a cell whose raw map value is anything but 0.
bool BombDodgeGrid::Bomberman_is_empty(const engine::Vector3& position) const {
  const GridCell c = mGrids.coordinates.GetRoomXY(position);
  return bomberman_rect.Inside(c.x, c.y) && bomberman_rect.at(c.x, c.y) == 0;
}

bool BombDodgeGrid::Bomberman_is_danger(int32_t x, int32_t y) {
  Bomberman_update_danger();
  return !bomberman_danger.Inside(x, y) || bomberman_danger.at(x, y) > 0;
}

void BombDodgeGrid::Bomberman_update_danger() {
  const int32_t w = bomberman_danger.width();
  const int32_t h = bomberman_danger.height();
  // Old blasts go first, or a cleared bomb would stay dangerous. A raw value above 10 passes this
  // step, but on the first refresh bomberman_rect holds it too, so the marking below turns it into
  // 1.
  for (int32_t x = 0; x < w; ++x) {
    for (int32_t y = 0; y < h; ++y) {
      if (bomberman_danger.at(x, y) <= 10) bomberman_danger.at(x, y) = 0;
    }
  }
  for (int32_t x = 0; x < w; ++x) {
    for (int32_t y = 0; y < h; ++y) {
      // Length 5 at (2, 3) in a room 11 wide marks x 0 to 7 of row 3; content on the way does not
      // stop the blast.
      const int32_t length = bomberman_rect.at(x, y);
      if (length <= 0) continue;
      // The line is clipped to the room first, so a raw cell value used as a length stays cheap.
      for (int32_t i = std::max(0, x - std::min(length, w)); i <= std::min(w - 1, x + std::min(length, w)); ++i) {
        bomberman_danger.at(i, y) = 1;
      }
      for (int32_t j = std::max(0, y - std::min(length, h)); j <= std::min(h - 1, y + std::min(length, h)); ++j) {
        bomberman_danger.at(x, j) = 1;
      }
    }
  }
  Bomberman_path.Init(bomberman_danger, &mGrids.coordinates);
}

std::vector<Grid::NodeItem> BombDodgeGrid::Bomberman_find_path(const engine::Vector3& start, const engine::Vector3& end) const {
  std::vector<Grid::NodeItem> cells;
  // Copied, because the next refresh rebuilds the nodes these pointers lead to.
  for (const Grid::NodeItem* n : Bomberman_path.FindingPath(start, end)) cells.push_back(*n);
  return cells;
}

GridCell BombDodgeGrid::Bomberman_get_safe_near(const engine::Vector3& position) {
  Bomberman_update_danger();
  const GridCell c = mGrids.coordinates.GetRoomXY(position);
  std::vector<GridCell> safe;
  for (int32_t x = 0; x < bomberman_danger.width(); ++x) {
    for (int32_t y = 0; y < bomberman_danger.height(); ++y) {
      if (bomberman_danger.at(x, y) == 0) safe.push_back({x, y});
    }
  }
  if (safe.empty()) return RandomRoomXY();
  const auto distance = [&](GridCell a) { return (a.x - c.x) * (a.x - c.x) + (a.y - c.y) * (a.y - c.y); };
  // Ties keep their column-by-column order. With squared distances 2, 4, 9 and 50 the pick is
  // among the first three; the index below relies on Random leaving out its upper bound.
  std::stable_sort(safe.begin(), safe.end(), [&](GridCell a, GridCell b) { return distance(a) < distance(b); });
  const int32_t n = std::min<int32_t>(static_cast<int32_t>(safe.size()), 3);
  return safe[static_cast<size_t>(GameLogic::Random(0, n))];
}

GridCell BombDodgeGrid::RandomRoomXY() const {
  return {GameLogic::Random(0, mGrids.width()), GameLogic::Random(0, mGrids.height())};
}
