// One cell of a room's grid: x the column from the left, y the row from the top of the screen.
#pragma once
#include <cstdint>

struct GridCell {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const GridCell&) const = default;
};
