// The arguments of the two-button message window: title, content and what the sure button runs.
#pragma once
#include <functional>
#include <string>

#include "src/ui/Proxy.h"

class PopWindowProxy : public Proxy {
 public:
  struct Transfer {
    std::string title;
    std::string content;
    std::function<void()> callback;
  };
  static constexpr const char* NAME = "PopWindowProxy";
  explicit PopWindowProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};
