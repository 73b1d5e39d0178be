#include "src/online/NetManager.h"

#include "src/core/Utils.h"

namespace {
int64_t g_netTime = 0;
}

int64_t NetManager::NetTime() {
  if (g_netTime <= 0) g_netTime = Utils::GetLocalTime();
  return g_netTime;
}

void NetManager::SetNetTime(int64_t unixSeconds) { g_netTime = unixSeconds; }

void NetManager::ResetForTest() { g_netTime = 0; }
