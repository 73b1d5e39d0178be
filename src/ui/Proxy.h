// A named data holder of the window system; windows get their arguments as a proxy registered just
// before they open. The facade's model owns it until a proxy of the same name replaces it.
#pragma once
#include <any>
#include <functional>
#include <string>

#include "src/ui/Mediator.h"

class Proxy : public Notifier {
 public:
  static constexpr const char* NAME = "Proxy";
  explicit Proxy(std::string proxyName = NAME, std::any data = {})
      : ProxyName(std::move(proxyName)), Data(std::move(data)) {}

  virtual void OnRegister() {}
  virtual void OnRemove() {}

  std::string ProxyName;
  std::any Data;
  std::function<void()> Event_Para0;
  std::function<void(std::any)> Event_Para1;
};
