/*
 * Points the RunDataLinks slots at the running battle's data. Each lambda asks for its source
 * again when it is called, so no pointer is kept from one run to the next. The run data has to
 * exist by the time a slot is used, while a missing room generator is an expected case with an
 * answer of its own.
 */
#include "app/RunDataProviders.h"

#include "src/battle/entity/RunDataLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"

namespace {

// Precondition: BattleData() returns an object. Every slot except GetCurrentRoomID goes through
// here.
BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }

// Null while there is no release manager, no mode or no generator in the mode, so the caller tests
// the result.
RoomGenerateBase* Generator() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr && release->Mode() != nullptr ? release->Mode()->RoomGenerate : nullptr;
}

}  // namespace

void InstallRunDataProviders() {
  RunDataLinks& run = RunDataLinks::Get();
  // Without these the entities took every run for "no mode": experience pick-ups gave neither the run's
  // gold nor the hero's experience, and the chapter's monster modifiers and challenge rules were ignored.
  run.mMode = [] { return Data().mMode; };
  run.dailyID = [] { return Data().dailyID; };
  run.GetDailyMissionStat = [] { return Data().DailyMissionStat(); };
  run.enemyHpMaxPercent = [] { return Data().EnemyHpMaxPercent(); };
  run.enemyDamageValuePercent = [] { return Data().EnemyDamageValuePercent(); };
  run.Challenge_RecoverHP = [] { return Data().Challenge_RecoverHP(); };
  run.Challenge_ismainchallenge = [] { return Data().Challenge_ismainchallenge(); };
  run.Challenge_MonsterHide = [] { return Data().Challenge_MonsterHide(); };
  run.Challenge_MonsterHideRange = [] { return Data().Challenge_MonsterHideRange(); };
  run.Challenge_MonsterDead = [] { Data().Challenge_MonsterDead(); };
  run.AddHittedCount = [](int32_t roomid) { Data().AddHittedCount(roomid); };
  run.BossChangeHP = [](int64_t change) { Data().BossChangeHP(change); };
  run.AddBossMaxHP = [](int64_t hp) { Data().AddBossMaxHP(hp); };
  run.AddGold = [](float gold) { Data().AddGold(gold); };
  run.GetCurrentRoomID = [] {
    RoomGenerateBase* generator = Generator();
    // Room 0 is the answer when no generator exists.
    return generator != nullptr ? generator->GetCurrentRoomID() : 0;
  };
}
