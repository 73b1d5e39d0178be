// The battle-run data (mode, entry source, chapter, daily id, rooms reached), in the thin form the app
// core needs until the rooms and game modes are built. Held by HoldManager::BattleData.
#pragma once
#include <cstdint>

// The game modes of a battle run. Map paths use their text names (RoomMapFormat::ModeName).
enum class GameMode : int32_t {
  eLevel = 1001,
  eGold1 = 1010,
  eChest1 = 1020,
  eChallenge101 = 2101,
  eChallenge102 = 2102,
  eChallenge103 = 2103,
  eChallenge104 = 2104,
  eBomberman = 3001,
  eBombDodge = 3002,
  eFlyDodge = 3003,
  eMatchDefenceTime = 3101,
  eTower = 4001,
  eDaily = 5001,
  eTestHero = 6001,
  // Earlier names of the same modes, still used by the hub until it moves to the names above.
  eChapter = eLevel,
  eGold = eGold1,
  eChest = eChest1,
  eDefenceMatch = eMatchDefenceTime,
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
