/*
 * Turns the water around a cell into a nine-character key and looks that key up in the rule list
 * to get a sprite id. FromTable copies the table rows in order, and that order decides which
 * wildcard row wins.
 */
#include "src/battle/room/WaterAutoTiling.h"

#include "src/battle/room/GridQueries.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/MapModels.h"
#include "src/tables/models/MapWater.h"

WaterAutoTiling WaterAutoTiling::FromTable() {
  std::vector<Rule> rules;
  for (const auto& row : LocalModelManager::Instance().MapWaterModel().GetAllBeans()) {
    rules.push_back({row.CheckID, row.WaterID});
  }
  return WaterAutoTiling(std::move(rules));
}

std::string WaterAutoTiling::KeyOf(const Checks& checks) {
  std::string key;
  // The row is the outer loop although checks is indexed column first. Water only in the centre
  // and its right neighbour gives "000011000".
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) key += checks[i][j] ? '1' : '0';
  }
  return key;
}

int32_t WaterAutoTiling::water_checkround(const GridQueries& grid, int32_t x, int32_t y) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) waterchecks[i][j] = grid.IsWater(x + i - 1, y + j - 1);
  }
  return GetWaterID(waterchecks);
}

int32_t WaterAutoTiling::GetWaterID(const Checks& checks) const { return checkwaterid(KeyOf(checks)); }

int32_t WaterAutoTiling::Pick(const Rule& rule) {
  if (rule.WaterID.empty()) return FallbackWaterID;
  // The bound is the list size and must stay exclusive, since the result is used as an index.
  return rule.WaterID[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(rule.WaterID.size())))];
}

int32_t WaterAutoTiling::checkwaterid(std::string_view key) const {
  for (const Rule& rule : mRules) {
    if (rule.CheckID == key && !rule.WaterID.empty()) return Pick(rule);
  }
  // Wildcards wait for a second pass so that an earlier "_" row can't hide a later exact one. The
  // length test keeps both indexes in range.
  for (const Rule& rule : mRules) {
    if (rule.CheckID.size() != key.size() || rule.WaterID.empty()) continue;
    bool match = true;
    for (size_t i = 0; i < key.size() && match; ++i) match = rule.CheckID[i] == '_' || rule.CheckID[i] == key[i];
    if (match) return Pick(rule);
  }
  SdkManager::Bugly_Report("MapCreator_Water.checkwaterid", std::string(key) + " is check error.");
  return FallbackWaterID;
}
