// The four ways into a battle from the menus: each spends what the mode costs (keys, the daily energy),
// sets the run's mode on the holder's run data and opens the loading window. The screens reach them
// through BattleLinks. Main thread only.
#pragma once
#include <cstdint>

class BattleStarts {
 public:
  static void PlayBattle_Main();
  static void PlayBattle_Tower();
  static void PlayBattle_Daily(int32_t id);
  static void PlayBattle_TestHero();

 private:
  static void StartBattle(int32_t mode);
};
