/*
 * Puts the game's prefix before debug lines and passes them through Write, the one way to the
 * engine's log.
 */
#include "src/core/Debugger.h"

#include "engine/base/Log.h"

// Starts switched on; tagged lines do not ask for it.
bool Debugger::enable = true;

// Developer traces: in the log only when the run switched debug lines on (--debug-log).
void Debugger::Write(const std::string& line) { engine::Log::Debug(line); }

void Debugger::Log(const std::string& value) {
  if (enable) Write("Quarnel:" + value);
}

void Debugger::Log(const std::string& tag, const std::string& value) {
  Write(Utils::FormatString("Quarnel {0} : {1}", tag, value));
}

void Debugger::Log(Tag tag, const std::string& value) {
  Write(Utils::FormatString("Quarnel:{0} : {1}", TagName(tag), value));
}

const char* Debugger::TagName(Tag tag) {
  switch (tag) {
    case Tag::eHTTP:
      return "eHTTP";
    case Tag::ePurchase:
      return "ePurchase";
    case Tag::eTest:
      return "eTest";
  }
  // Reached only by a value outside the enum's names, which prints as an empty tag.
  return "";
}
