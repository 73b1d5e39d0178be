/*
 * Answers a switch from the local override map first, and from the fetched values only when no
 * override exists.
 */
#include "src/screens/battle/BattleScreensThin.h"

#include "src/online/FirebaseManager.h"

bool BattleScreensThin::GetBoolConfig(const std::string& name, bool fallback) {
  auto it = remoteSwitches.find(name);
  return it == remoteSwitches.end() ? FirebaseManager::GetBoolConfigOf(name, fallback) : it->second;
}

void BattleScreensThin::ResetForTest() {
  remoteSwitches.clear();
}
