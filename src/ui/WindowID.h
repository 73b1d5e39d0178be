// The ids of the game's windows, as the window manager opens and closes them.
#pragma once
#include <cstdint>

enum class WindowID : int32_t {
  WindowID_Main = 1,
  WindowID_Battle = 3,
  WindowID_Mask = 9,
  WindowID_BattleLoad = 20,
  WindowID_Pause = 24,
};
