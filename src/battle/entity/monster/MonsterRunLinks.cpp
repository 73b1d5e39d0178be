/*
 * Connects the run's enemy count and monster clearing to the entity registry of the current
 * battle.
 */
#include "src/battle/entity/monster/MonsterRunLinks.h"

#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/RunLinks.h"
#include "src/core/GameLogic.h"

namespace {

EntityManager* Registry() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}

}  // namespace

void InstallMonsterRunLinks() {
  RunLinks& run = RunLinks::Get();
  // The registry is looked up on each call rather than captured, so no pointer outlives its
  // battle; without one the count is 0.
  run.GetActiveEntityCount = [] {
    EntityManager* registry = Registry();
    return registry != nullptr ? registry->GetActiveEntityCount() : 0;
  };
  run.MonstersClear = [] {
    if (EntityManager* registry = Registry()) registry->MonstersClear();
  };
}
