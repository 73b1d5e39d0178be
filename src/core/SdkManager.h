// SDK chores and the game's error reporter. Unexpected states anywhere in the game are reported here
// and the caller goes on with a neutral value; a report never fails and never throws.
#pragma once
#include <concepts>
#include <string>

class SdkManager {
 public:
  // One error line: tag ":" message ":" (the stack text, empty here).
  static void Bugly_Report(const std::string& tag, const std::string& message);
  static void Bugly_Report(const std::string& tag, const std::string& message, const std::string& stack);
  // The same report, made only when excute is false. Takes a real bool only, so that a tag written as a
  // text literal in the three-text form never converts to this one.
  template <std::same_as<bool> Flag>
  static void Bugly_Report(Flag excute, const std::string& name, const std::string& message) {
    if (!excute) Bugly_Report(name, message);
  }
};
