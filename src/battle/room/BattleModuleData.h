// The battle-run data (mode, entry source, chapter, daily id, rooms reached), in the thin form the app
// core needs until the rooms and game modes are built. Held by HoldManager::BattleData.
#pragma once
#include <cstdint>

enum class GameMode : int32_t {
  eChapter = 1001,
  eGold = 1010,
  eChest = 1020,
  eDefenceMatch = 3101,
  eTower = 4001,
  eDaily = 5001,
  eTestHero = 6001,
};

enum class BattleSource : int32_t { eWorld = 0, eActivity = 1, eChallenge = 2, eMatch = 3 };

class BattleModuleData {
 public:
  static bool IsHeroMode(int32_t stageid) { return stageid > 999; }

  void SetMode(GameMode mode, BattleSource source) {
    mMode = static_cast<int32_t>(mode);
    mSource = source;
  }
  void Reset() { layer = 0; }

  int32_t mMode = 0;
  BattleSource mSource = BattleSource::eWorld;
  int32_t dailyID = 0;
  int32_t activeid = 0;
  int32_t layer = 0;
  int32_t mRebornCount = 0;
  int32_t Level_CurrentChapter = 1;
};
