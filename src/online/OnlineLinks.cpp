#include "src/online/OnlineLinks.h"

#include "src/core/CoreLinks.h"
#include "src/online/NetManager.h"

void InstallOnlineLinks() {
  CoreLinks::Get().NetTime = [] { return NetManager::NetTime(); };
}
