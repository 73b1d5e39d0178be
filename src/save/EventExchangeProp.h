// The costs and the reward of one exchange row.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/StandInClasses.h"

class LocalEventManager::EventExchangeProp {
 public:
  int32_t firstMaterialRequire = 0;
  int32_t secondMaterialRequire = 0;
  int32_t gemRequire = 0;
  std::vector<std::string> rewardData;
};
