/*
 * Asks the linked sound service for the battle track, looking the service up afresh on each call.
 */
#include "src/screens/battle/BattleMusic.h"

#include "src/battle/BattleLinks.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/present/SoundType.h"

void BattleMusic::Play() {
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayBackgroundMusic(SoundType::BackgroundMusic::eBattle);
}
