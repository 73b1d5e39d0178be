#include "src/tables/TableRandom.h"

#include <string>

#include "engine/base/Random.h"
#include "src/online/SdkManager.h"
#include "src/tables/TableServices.h"

int32_t TableRandom::Range(int32_t min, int32_t max) {
  if (max == min) return min;
  if (TableServices::RandomRange) return TableServices::RandomRange(min, max);
  // A reversed range draws from (max, min]; shifted after the draw so that min at the top of the
  // 32-bit range does not overflow (the same value as drawing in [max + 1, min + 1)).
  if (max < min) return engine::Random::Range(max, min) + 1;
  return engine::Random::Range(min, max);
}

int32_t TableRandom::RangeInclusive(int32_t min, int32_t max) {
  if (max == INT32_MAX) return min == INT32_MAX ? min : Range(min, max);
  return Range(min, max + 1);
}

float TableRandom::Value() {
  if (TableServices::RandomValue) return TableServices::RandomValue();
  return engine::Random::value();
}

void TableRandom::ReportNoWeight(const char* where) {
  SdkManager::Bugly_Report("WeightRandom", std::string(where) + ": nothing to draw, every weight is 0");
}
