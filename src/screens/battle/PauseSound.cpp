#include "src/screens/battle/PauseSound.h"

#include "src/battle/present/SoundManager.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"

namespace {
SoundManager* Sound() {
  HoldManager* hold = GameLogic::Hold();
  return hold ? hold->Sound() : nullptr;
}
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
