/*
 * Looks the sound service up at each call, so no pointer is kept between pausing and resuming.
 */
#include "src/screens/shop/VideoMusic.h"

#include "src/battle/BattleLinks.h"
#include "src/battle/present/SoundManager.h"

void VideoMusic::Pause() {
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PauseBackgroundMusic();
}

void VideoMusic::Resume() {
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->ResumeBackgroundMusic();
}
