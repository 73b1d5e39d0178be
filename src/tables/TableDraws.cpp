/*
 * Draws weighted ids and ranged integers; a pool without a positive total weight is reported and
 * gives nullopt.
 */
#include "src/tables/TableDraws.h"

#include <climits>
#include <string>

#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"

void TableDraws::ReportNoWeight(const char* where) {
  SdkManager::Bugly_Report("WeightRandom", std::string(where) + ": nothing to draw, every weight is 0");
}

int32_t TableDraws::RangeInclusive(int32_t min, int32_t max) {
  // max + 1 would overflow at INT32_MAX, so that bound is passed unchanged; otherwise 3 to 5
  // becomes Random(3, 6).
  if (max == INT32_MAX) return min == INT32_MAX ? min : GameLogic::Random(min, max);
  return GameLogic::Random(min, max + 1);
}

std::optional<int32_t> TableDraws::PickId(const WeightRandom<>& pool, const char* where) {
  if (pool.allweight <= 0) {
    ReportNoWeight(where);
    return std::nullopt;
  }
  try {
    return const_cast<WeightRandom<>&>(pool).GetRandom();
  } catch (const std::runtime_error&) {
    // A runtime_error from GetRandom ends as a zero total does.
    ReportNoWeight(where);
    return std::nullopt;
  }
}
