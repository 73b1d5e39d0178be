// The game's debug log: debug lines to the engine's log (written only when the run switches debug lines
// on) with the "Quarnel" prefix. Plain lines obey the enable switch; tagged lines always go out. Static,
// main thread.
#pragma once
#include <string>

#include "src/core/Utils.h"

class EntityBase;

class Debugger {
 public:
  enum class Tag { eHTTP = 0, ePurchase = 1, eTest = 2 };

  static bool enable;

  // "Quarnel:" + value, while enable is set.
  static void Log(const std::string& value);
  // "Quarnel {tag} : {value}", always.
  static void Log(const std::string& tag, const std::string& value);
  // "Quarnel:{tag name} : {value}", always.
  static void Log(Tag tag, const std::string& value);
  // Per-entity and equipment lines are silent.
  static void Log(EntityBase* entity, const std::string& value) {}
  static void LogEquipGet(const std::string& value) {}
  // "Quarnel:" + value filled with args, while enable is set.
  template <typename... Args>
  static void LogFormat(const std::string& value, const Args&... args) {
    if (!enable) return;
    Write(Utils::FormatString("Quarnel:" + value, args...));
  }

  static const char* TagName(Tag tag);

 private:
  static void Write(const std::string& line);
};
