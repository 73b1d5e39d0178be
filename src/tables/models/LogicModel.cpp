/*
 * Copies the design constants into the model in table order and rounds their float values for the
 * integer forms of GetValue.
 */
#include "src/tables/models/LogicModel.h"

#include <cmath>
#include <limits>

#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"

void LogicModel::Init() {
  if (const ConfigLogic* table = ConfigManager::Instance().configLogic.get()) Init(*table);
}

void LogicModel::Init(const ConfigLogic& table) {
  for (const ConfigLogicRecord& record : table.GetAllConfig()) {
    mList.push_back(Logic{record.ID, record.Notes, record.Value});
  }
}

int64_t LogicModel::RoundToEven(float value, size_t bytes) {
  if (std::isnan(value)) return 0;
  double rounded = std::floor(static_cast<double>(value));
  const double fraction = static_cast<double>(value) - rounded;
  // 3.5 has floor 3, which is odd, so it goes up to 4, while 2.5 stays at 2. For -2.5 the floor is
  // -3, also odd, and the result is -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0)) rounded += 1;
  const int bits = static_cast<int>(bytes * 8) - 1;
  // Two bytes give 32767 and -32768. For eight bytes a double cannot hold 2^63 - 1 and rounds it
  // to 2^63, which does not fit an int64_t, so the exact limits are returned instead of a cast.
  const double highest = std::ldexp(1.0, bits) - 1;
  const double lowest = -std::ldexp(1.0, bits);
  if (rounded >= highest) return bytes == 8 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(highest);
  if (rounded <= lowest) return bytes == 8 ? std::numeric_limits<int64_t>::min() : static_cast<int64_t>(lowest);
  return static_cast<int64_t>(rounded);
}
