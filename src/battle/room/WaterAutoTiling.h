// How a water cell is drawn: the sprite id chosen from its 3-by-3 neighbourhood through the MapWater
// rules, so that banks, corners and channels join up. The room builder asks it for every water cell.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GridQueries;

class WaterAutoTiling {
 public:
  // One MapWater row: a nine-character pattern ("_" matches either) and its sprite ids.
  struct Rule {
    std::string CheckID;
    std::vector<int32_t> WaterID;
  };
  // [i][j]: whether cell (x + i - 1, y + j - 1) is water.
  using Checks = bool[3][3];
  static constexpr int32_t FallbackWaterID = 1501;

  explicit WaterAutoTiling(std::vector<Rule> rules) : mRules(std::move(rules)) {}
  // The rules of the MapWater table model.
  static WaterAutoTiling FromTable();

  // The neighbourhood key: row above first, each row left to right, "1" water.
  static std::string KeyOf(const Checks& checks);
  // Fills waterchecks for the cell and answers its sprite id.
  int32_t water_checkround(const GridQueries& grid, int32_t x, int32_t y);
  int32_t GetWaterID(const Checks& checks) const;
  // An exact row wins; else the first row matching through "_"; else a report and 1501.
  int32_t checkwaterid(std::string_view key) const;
  // The map-atlas sprite name of a water sprite id.
  static std::string SpriteName(int32_t id) { return "water" + std::to_string(id); }

  bool waterchecks[3][3] = {};

 private:
  static int32_t Pick(const Rule& rule);
  std::vector<Rule> mRules;
};
