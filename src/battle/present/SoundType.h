// The sound ids that screens pass by name (each a Sound table id) and the two music tracks.
#pragma once
#include <cstdint>

struct SoundType {
  enum class Button : int32_t { eNone = 0, eButton_Big = 1001, eButton_MainPage = 1101, eButton_Small = 1000001 };
  enum class UI : int32_t { ePopUI = 1000013, eRebornSecond = 1000014 };
  enum class SFX : int32_t { eUpgradeHero = 1000015, eAscendHero = 1000020 };
  enum class BackgroundMusic : int32_t { eMain = 0, eBattle = 1 };
};
