// The arguments of the two account level-up windows: the level-up window (33) gets the level just
// reached and an action run when it closes; the level-up pop-up (88) gets the experience to play.
#pragma once
#include <cstdint>
#include <functional>

#include "src/ui/Proxy.h"

class LevelUpProxy : public Proxy {
 public:
  struct Transfer {
    int32_t level = 0;
    std::function<void()> onclose;
  };
  static constexpr const char* NAME = "LevelUpProxy";
  explicit LevelUpProxy(Transfer data) : Proxy(NAME, std::move(data)) {}

  // Registers the arguments and opens the level-up window: how the level bar shows each level gained.
  static void ShowLevelUp(int32_t level, std::function<void()> onclose);
};

class LevelUpPopupProxy : public Proxy {
 public:
  struct Transfer {
    int32_t exp = 0;
    std::function<void()> onclose;  // kept; the pop-up does not run it
  };
  static constexpr const char* NAME = "LevelUpPopupProxy";
  explicit LevelUpPopupProxy(Transfer data) : Proxy(NAME, std::move(data)) {}

  // Registers the arguments and opens the pop-up: how a quest chest's experience that will raise the
  // level is played.
  static void ShowPopup(int32_t exp, std::function<void()> onclose = nullptr);
};
