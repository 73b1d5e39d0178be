// The arguments of the network-busy overlay: what the game is waiting for, which picks its message.
#pragma once
#include <cstdint>

#include "src/ui/Proxy.h"

enum class NetDoingType : int32_t { netdoing_http = 1, netdoing_purchase = 10 };

class NetDoingProxy : public Proxy {
 public:
  struct Transfer {
    NetDoingType type = NetDoingType::netdoing_http;
  };
  static constexpr const char* NAME = "NetDoingProxy";
  explicit NetDoingProxy(Transfer data) : Proxy(NAME, data) {}
};
