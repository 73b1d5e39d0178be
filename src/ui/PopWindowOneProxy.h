// The arguments of the one-button message window: final texts (nothing is looked up), whether the close
// button shows, and what the button runs after the window closes.
#pragma once
#include <functional>
#include <string>

#include "src/ui/Proxy.h"

class PopWindowOneProxy : public Proxy {
 public:
  struct Transfer {
    std::string title;
    std::string content;
    std::string sure;
    std::function<void()> callback;
    bool showclosebutton = false;
  };
  static constexpr const char* NAME = "PopWindowOneProxy";
  explicit PopWindowOneProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};
