#include "src/battle/entity/RunDataLinks.h"

#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"

RunDataLinks& RunDataLinks::Get() {
  static RunDataLinks links;
  return links;
}

void RunDataLinks::RegistryRemoveLogic(EntityBase* entity) {
  ReleaseManager* release = GameLogic::Release();
  if (EntityManager* registry = release != nullptr ? release->Entity() : nullptr) registry->RemoveLogic(entity);
}

EntityBase* RunDataLinks::GameLogic_FindTarget(EntityBase* entity) { return GameLogic::FindTarget(entity); }
