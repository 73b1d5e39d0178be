/*
 * Compiles one regex per listed word into a shared list, which IsContainBadwords and
 * FilterBadwords then try in list order. Init has to run first: until then nothing matches and
 * FilterBadwords hands its input back unchanged. IsMatchAcceptChars stands apart and needs no
 * Init.
 */
#include "src/core/BadWordExtension.h"

#include <unordered_set>
// GCC 12 warns of an uninitialised std::function inside its own regex compiler: a known false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

#include "src/core/CompositeFormat.h"
#include "src/core/SdkManager.h"

namespace Quib::Utils {

namespace {

// UTF-8 text split into its characters (each one to four bytes).
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray byte
    // counts as one, so the loop still advances.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    out.push_back(text.substr(i, len));
    i += len;
  }
  return out;
}

}  // namespace

const std::string BadWordExtension::ACCEPT_CHARS =
    " 0123456789AÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶBCDĐEÉÈẺẼẸÊẾỀỂỄỆFGHIÍÌỈĨỊJKLMNOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢPQRSTUÚÙỦŨỤƯỨỪỬỮỰVWXYÝỲỶỸỴZ^_"
    "aáàảãạâầấẩẫậăắằẳẵặbcdđeéèẻẽẹêếềểễệfghiíìỉĩịjklmnoóòỏõọôốồổỗộơớờởỡợpqrstuúùủũụưứừửữựvwxyýỳỷỹỵz~";

bool BadWordExtension::initialized = false;

namespace {
std::vector<std::regex>& Matchers() {
  static std::vector<std::regex> badWordMatchers;
  return badWordMatchers;
}
}  // namespace

void BadWordExtension::Init(const std::vector<std::string>& badWords) {
  // An empty list leaves the filter uninitialised; a further call adds to the earlier patterns
  // instead of replacing them.
  if (badWords.empty()) return;
  for (const std::string& word : badWords) {
    try {
      Matchers().emplace_back(AddRegex(word), std::regex::icase | std::regex::ECMAScript);
    } catch (const std::regex_error&) {
      // A word that does not compile is reported and skipped, so the remaining ones still load.
      SdkManager::Bugly_Report("BadWordExtension", "not a usable word: " + word);
    }
  }
  initialized = true;
}

// "ab" becomes \b(a([...]*)b([...]*))(?:\b)?, which also finds "a.b". Only the start must lie on a
// word boundary, so "abc" turns into "*beep*c".
std::string BadWordExtension::AddRegex(const std::string& word) {
  std::string pattern = "\\b(";
  for (const std::string& c : Characters(word)) {
    FormatArg arg(c);
    CompositeFormat::Append(pattern, PatternTemplate, &arg, 1);
  }
  // An optional word boundary; written as a group because ECMAScript patterns cannot repeat "\b" itself.
  return pattern + ")(?:\\b)?";
}

bool BadWordExtension::IsMatchAcceptChars(const std::string& input) {
  static const std::unordered_set<std::string> accepted = [] {
    std::vector<std::string> chars = Characters(ACCEPT_CHARS);
    return std::unordered_set<std::string>(chars.begin(), chars.end());
  }();
  for (const std::string& c : Characters(input))
    if (!accepted.count(c)) return false;
  return true;
}

bool BadWordExtension::IsContainBadwords(const std::string& input) {
  for (const std::regex& matcher : Matchers())
    if (std::regex_search(input, matcher)) return true;
  return false;
}

std::string BadWordExtension::FilterBadwords(const std::string& input) {
  if (Matchers().empty() || input.empty() || !initialized) return input;
  std::string text = input;
  // Each pass searches the previous pass's result, including any inserted "*beep*".
  for (const std::regex& matcher : Matchers()) text = std::regex_replace(text, matcher, CensoredText);
  return text;
}

}  // namespace Quib::Utils
