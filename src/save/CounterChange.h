// A signed change to a count the player owns (tickets, revives, chest openings, video uses): a spend
// never takes the count below zero; one that would is reported and stops at zero. Grants add as they
// are, within the 32-bit range. Used inside src/save only.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "src/core/SdkManager.h"

inline int32_t AddToCounter(int64_t current, int64_t change, const char* what) {
  int64_t result = current + change;
  if (change < 0 && result < 0) {
    SdkManager::Bugly_Report("LocalSave", std::string(what) + ": spending " + std::to_string(-change) + " of " +
                                              std::to_string(current) + " would go below zero; stopped at 0");
    result = 0;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(result, INT32_MIN, INT32_MAX));
}
