/*
 * Turns one water row's texts into a pattern key and a list of piece numbers.
 */
#include "src/tables/models/MapWater.h"

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/TableStrings.h"

void MapWater::AddAttributes(const std::string& checkID, const std::string& waterID) {
  CheckID = checkID;
  // Clearing first lets a repeated call replace the pieces instead of adding to them.
  WaterID.clear();
  for (const std::string& item : SplitList(waterID, ';')) {
    if (const std::optional<int32_t> piece = engine::Culture::ParseInt32(item)) {
      WaterID.push_back(*piece);
    } else {
      SdkManager::Bugly_Report("MapWater", "water piece [" + item + "] of " + checkID + " is not a number");
    }
  }
}
