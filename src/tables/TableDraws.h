// The table rules' draws (drop rolls, chest openings, equipment picks, shop and skill-pool draws) on the
// game's shared generator (GameLogic::Random) and its weighted pools (WeightRandom): the inclusive ranges
// the rows give, and picks that report a pool without weight (a design-table error) instead of raising.
// Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "src/core/WeightRandom.h"

namespace TableDraws {

// Reports a draw over entries that have no weight; the caller goes on with nothing.
void ReportNoWeight(const char* where);

// A whole number in [min, max], both included (max + 1 taken without overflow).
int32_t RangeInclusive(int32_t min, int32_t max);

// The picked entry; nullptr (reported, nothing drawn) when no entry has weight. A pick only records its
// draw in the pool's `ran`, so a pool kept const by its model is still drawn from.
template <typename T>
const T* Pick(const WeightRandom<T>& pool, const char* where) {
  if (pool.allweight <= 0) {
    ReportNoWeight(where);
    return nullptr;
  }
  try {
    return &const_cast<WeightRandom<T>&>(pool).GetRandom();
  } catch (const std::runtime_error&) {
    ReportNoWeight(where);
    return nullptr;
  }
}

// The picked id; nothing (reported) when no id has weight.
std::optional<int32_t> PickId(const WeightRandom<>& pool, const char* where);

}  // namespace TableDraws
