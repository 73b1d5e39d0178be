#include "src/tables/TableStrings.h"

std::string TrimChar(std::string_view text, char c) {
  while (!text.empty() && text.front() == c) text.remove_prefix(1);
  while (!text.empty() && text.back() == c) text.remove_suffix(1);
  return std::string(text);
}

std::string TrimQuotes(std::string_view text) { return TrimChar(text, '"'); }

std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> items;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      items.emplace_back(text.substr(start));
      return items;
    }
    items.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
  if (text.empty()) return {};
  return SplitText(text, separator);
}
