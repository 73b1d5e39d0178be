// A word filter for player texts: each bad word matches with any run of punctuation between its letters,
// ignoring case, and is replaced by "*beep*"; plus a test that a text uses only accepted characters
// (digits, blank, Latin letters with the Vietnamese forms, "^", "_", "~").
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Quib::Utils {

class BadWordExtension {
 public:
  static constexpr const char* CensoredText = "*beep*";
  // One character of a bad word (argument 0), then any run, possibly empty, of punctuation.
  static constexpr const char* PatternTemplate = "{0}([\"!#$%&'()*+,./:;<=>?@^_`~-]*)";
  // How the bad-word patterns match (the regex header stays in the .cpp).
  enum class MatchOptions { IgnoreCase };
  static constexpr MatchOptions Options = MatchOptions::IgnoreCase;
  static const std::string ACCEPT_CHARS;

  static void Init(const std::vector<std::string>& badWords);
  static std::string AddRegex(const std::string& word);
  static bool IsMatchAcceptChars(const std::string& input);
  static bool IsContainBadwords(const std::string& input);
  static std::string FilterBadwords(const std::string& input);

 private:
  static bool initialized;
};

}  // namespace Quib::Utils
