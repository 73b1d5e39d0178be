/*
 * Fills four slots of the shared BattleScreenLinks with lambdas that look their target up at each
 * call, not at installation. The install may therefore run before a hold, camera or hero exists,
 * and a call made while its target is null does nothing.
 */
#include "app/BattleScreenProviders.h"

#include "src/battle/entity/EntityHero.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/present/SoundType.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/screens/battle/BattleScreenLinks.h"

void InstallBattleScreenProviders() {
  BattleScreenLinks& links = BattleScreenLinks::Get();
  links.PlayBattleMusic = [] {
    HoldManager* hold = GameLogic::Hold();
    if (SoundManager* sound = hold != nullptr ? hold->Sound() : nullptr) {
      sound->PlayBackgroundMusic(SoundType::BackgroundMusic::eBattle);
    }
  };
  links.CameraPlayStartAnimate = [] {
    if (CameraControlM* camera = CameraControlM::Instance()) camera->PlayStartAnimate(nullptr);
  };
  links.CameraResetSize = [] {
    if (CameraControlM* camera = CameraControlM::Instance()) camera->ResetCameraSize();
  };
  links.HeroLevelUp = [] {
    if (EntityHero* hero = GameLogic::Self()) hero->LevelUp();
  };
}
