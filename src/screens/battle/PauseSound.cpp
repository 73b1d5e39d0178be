/*
 * Reads and flips the sound setting of the linked SoundManager; with none linked, IsOn reports
 * true and Toggle returns false.
 */
#include "src/screens/battle/PauseSound.h"

#include "src/battle/BattleLinks.h"
#include "src/battle/present/SoundManager.h"

namespace {
SoundManager* Sound() { return BattleLinks::Get().Sound(); }
}  // namespace

bool PauseSound::IsOn() {
  SoundManager* sound = Sound();
  return sound == nullptr || sound->GetSound();
}

bool PauseSound::Toggle() {
  SoundManager* sound = Sound();
  if (sound == nullptr) return false;
  sound->ChangeSound();
  return true;
}
