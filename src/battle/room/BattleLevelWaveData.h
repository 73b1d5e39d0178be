// The wave counter of a wave room: the body of "BattleUI_level_wave_update", filled by the room builder and
// shown by the battle screen.
#pragma once
#include <cstdint>

struct BattleLevelWaveData {
  bool showui = false;
  int32_t currentwave = 0;
  int32_t maxwave = 0;
  int32_t lasttime = 0;  // seconds until the next wave
  bool is_last_wave() const { return currentwave >= maxwave; }
};
