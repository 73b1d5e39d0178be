// A signed change to a count the player owns (tickets, revives, chest openings, video uses): a spend
// never takes the count below zero; one that would is reported and stops at zero. Grants add as they
// are; one past the 32-bit range is reported and stops at its top. Used inside src/save only.
#pragma once
#include <cstdint>
#include <string>

#include "src/core/SaturateCast.h"
#include "src/core/SdkManager.h"

inline int32_t AddToCounter(int64_t current, int64_t change, const char* what) {
  int64_t result = current + change;
  if (change < 0 && result < 0) {
    SdkManager::Bugly_Report("LocalSave", std::string(what) + ": spending " + std::to_string(-change) + " of " +
                                              std::to_string(current) + " would go below zero; stopped at 0");
    result = 0;
  }
  if (result > INT32_MAX || result < INT32_MIN) {
    SdkManager::Bugly_Report("LocalSave", std::string(what) + ": " + std::to_string(current) + " and " + std::to_string(change) +
                                              " pass the 32-bit range; stopped at its bound");
  }
  return SaturateCast<int32_t>(result);
}
