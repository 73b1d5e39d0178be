/*
 * Reads and flips the music and sound switches of the battle's sound manager, which is looked up
 * afresh on each call; without a manager a toggle does nothing.
 */
#include "src/screens/main/SettingSound.h"

#include "src/battle/BattleLinks.h"
#include "src/battle/present/SoundManager.h"

namespace {
SoundManager* Sound() { return BattleLinks::Get().Sound(); }
}  // namespace

bool SettingSound::MusicOn() { return Sound() == nullptr || Sound()->GetMusic(); }
bool SettingSound::SoundOn() { return Sound() == nullptr || Sound()->GetSound(); }

void SettingSound::ToggleMusic() {
  if (SoundManager* sound = Sound()) sound->ChangeMusic();
}

void SettingSound::ToggleSound() {
  if (SoundManager* sound = Sound()) sound->ChangeSound();
}
