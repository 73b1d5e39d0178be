// The arguments of the shard-choice window (116): how many shards of the chosen hero the player gets,
// and what runs once the choice is granted (the funding pass marks its step claimed and closes the window).
#pragma once
#include <cstdint>
#include <functional>

#include "src/ui/Proxy.h"

class ShardSelectProxy : public Proxy {
 public:
  struct Transfer {
    int32_t ShardNum = 0;
    std::function<void()> onSelect;
  };
  static constexpr const char* NAME = "ShardSelectProxy";
  explicit ShardSelectProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};
