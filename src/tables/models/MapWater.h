// The choice of water tiles (a row of MapWaterModel): a nine-character pattern of the 3 x 3 cells
// around a water cell, and the water pieces that fit it; the room builder picks one at random.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class MapWater {
 public:
  std::string CheckID;
  std::vector<int32_t> WaterID;

  // An item of the list that is not a whole number is left out with a report.
  void AddAttributes(const std::string& checkID, const std::string& waterID);
};
