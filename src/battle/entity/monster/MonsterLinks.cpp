/*
 * Holds the one shared set of links and forwards a drop scatter to the current battle's mode.
 */
#include "src/battle/entity/monster/MonsterLinks.h"

#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"

MonsterLinks& MonsterLinks::Get() {
  static MonsterLinks links;
  return links;
}

void MonsterLinks::ModeCreateGoods(engine::Vector3 position, const std::vector<BattleDropData>& list, int32_t radius) {
  // Without a battle nothing is scattered.
  if (ReleaseManager* release = GameLogic::Release()) release->Mode()->CreateGoods(position, list, radius);
}
