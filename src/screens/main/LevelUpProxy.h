// The arguments of the level-up window: the level just reached and what to run when it closes (the
// level bar resumes its paused sequence there). Registered by the level bar just before it opens it.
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
};
