// The chest wheel's argument (window 18): the two drop ids of the room's pieces, as texts. The chest
// activity registers it when the hero enters a room; the wheel reads it when it opens.
#pragma once
#include <string>
#include <vector>

#include "src/ui/Proxy.h"

class EventChest1Proxy : public Proxy {
 public:
  static constexpr const char* NAME = "EventChest1Proxy";
  explicit EventChest1Proxy(std::vector<std::string> args) : Proxy(NAME, std::move(args)) {}
};
