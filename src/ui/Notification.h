// One notification of the window system: a name from NotifyConst, an optional body and an optional type.
// Made by the sender, handed by reference to every listener of the name; the listeners never keep it.
#pragma once
#include <any>
#include <optional>
#include <string>

class Notification {
 public:
  explicit Notification(std::string name, std::any body = {}, std::optional<std::string> type = std::nullopt)
      : Name(std::move(name)), Body(std::move(body)), Type(std::move(type)) {}

  // Three lines: the name, the body's presence ("null" without one) and the type.
  std::string ToString() const;

  std::string Name;
  std::any Body;
  std::optional<std::string> Type;
};
