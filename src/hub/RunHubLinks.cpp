/*
 * Routes the battle's links to the services of the current holder. Each link asks
 * GameLogic::Hold() at the moment it is called, so a holder registered after installation is
 * picked up.
 */
#include "src/hub/RunHubLinks.h"

#include "src/battle/BattleLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/screens/main/GuideManager.h"

void InstallRunHubLinks() {
  BattleLinks& run = BattleLinks::Get();
  run.BattleData = [] {
    HoldManager* hold = GameLogic::Hold();
    // A fresh BattleLinks supplies the default; calling run.BattleData here would re-enter this
    // function without end.
    return hold ? hold->BattleData() : BattleLinks().BattleData();
  };
  run.Drop = [] {
    HoldManager* hold = GameLogic::Hold();
    return hold ? hold->Drop() : BattleLinks().Drop();
  };
  run.BattleDataReset = [] {
    if (HoldManager* hold = GameLogic::Hold()) {
      hold->BattleDataReset();
    } else {
      BattleLinks().BattleDataReset();
    }
  };
  run.PreLoad = [](int32_t row) {
    if (HoldManager* hold = GameLogic::Hold()) hold->PreLoad(row);
  };
  run.BattleNeedGuide = [] {
    HoldManager* hold = GameLogic::Hold();
    return hold != nullptr && hold->Guide()->bBattleNeedGuide;
  };
  // The tutorial's flower rule for the monster behaviours
  run.GetFlowerAttack = [] {
    HoldManager* hold = GameLogic::Hold();
    // Without a holder the answer is true, while BattleNeedGuide above answers false.
    return hold == nullptr || hold->Guide()->GetFlowerAttack();
  };
}
