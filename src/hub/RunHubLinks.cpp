#include "src/hub/RunHubLinks.h"

#include "src/battle/ai/behaviours/AILinks.h"
#include "src/battle/entity/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/run/RunLinks.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/save/SaveLinks.h"
#include "src/screens/main/GuideManager.h"

void InstallRunHubLinks() {
  RunLinks& run = RunLinks::Get();
  run.BattleData = [] {
    HoldManager* hold = GameLogic::Hold();
    return hold ? hold->BattleData() : RunLinks().BattleData();
  };
  run.Drop = [] {
    HoldManager* hold = GameLogic::Hold();
    return hold ? hold->Drop() : RunLinks().Drop();
  };
  run.BattleDataReset = [] {
    if (HoldManager* hold = GameLogic::Hold()) {
      hold->BattleDataReset();
    } else {
      RunLinks().BattleDataReset();
    }
  };
  run.PreLoad = [](int32_t row) {
    if (HoldManager* hold = GameLogic::Hold()) hold->PreLoad(row);
  };
  run.PlayBattleSound = [](int32_t soundId, engine::Vector3 position) {
    HoldManager* hold = GameLogic::Hold();
    if (SoundManager* sound = hold ? hold->Sound() : nullptr) sound->PlayHitted(soundId, position, -1.0f);
  };
  run.BattleNeedGuide = [] {
    HoldManager* hold = GameLogic::Hold();
    return hold != nullptr && hold->Guide()->bBattleNeedGuide;
  };
  run.EquipGuideStarted = [] { return SaveLinks::Get().EquipGuideProcess() != 0; };
  // The tutorial's flower rule for the monster behaviours
  AILinks::Get().GetFlowerAttack = [] {
    HoldManager* hold = GameLogic::Hold();
    return hold == nullptr || hold->Guide()->GetFlowerAttack();
  };
}
