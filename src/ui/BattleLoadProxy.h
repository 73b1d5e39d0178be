// The battle loading window's arguments, in the thin form the app core needs until the UI framework is
// built: the kind of loading it shows.
#pragma once
#include <cstdint>

class BattleLoadProxy {
 public:
  enum class LoadingType : int32_t { eMiss = 0, eFirstBattle = 1 };
};
