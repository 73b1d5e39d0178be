// The remote switches the battle's flow windows read, with the values a test sets in front of the
// fetched ones. Main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "src/tables/models/DropModel.h"

class BattleScreensThin {
 public:
  // FirebaseManager.GetBoolConfig(name, fallback): the remote switches (none fetched: the fallback,
  // unless a test set one).
  static bool GetBoolConfig(const std::string& name, bool fallback);
  static inline std::map<std::string, bool> remoteSwitches;

  static void ResetForTest();
};
