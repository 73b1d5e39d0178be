/*
 * Turns the text cells of design tables into trimmed strings, lists and numbers. The three
 * splitters build on each other and differ only in how they treat empty text and empty items. The
 * number readers report an item that does not parse and go on with zero, so one bad cell does not
 * stop a load.
 */
#include "src/tables/TableStrings.h"

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"

namespace {

// The table is the report's title; kind brings its own article, as in "Drop item [x] is not a
// whole number".
void ReportItem(std::string_view item, std::string_view table, std::string_view column, const char* kind) {
  SdkManager::Bugly_Report(std::string(table), std::string(column) + " item [" + std::string(item) + "] is not " + kind);
}

}  // namespace

// Strips every leading and trailing c but leaves those inside; text made only of c becomes empty.
std::string TrimChar(std::string_view text, char c) {
  while (!text.empty() && text.front() == c) text.remove_prefix(1);
  while (!text.empty() && text.back() == c) text.remove_suffix(1);
  return std::string(text);
}

std::string TrimQuotes(std::string_view text) { return TrimChar(text, '"'); }

// Gives one item more than there are separators: "1,,2," yields "1", "", "2" and "", and empty
// text yields one empty item.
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
    // When the separator ends the text, start equals its length, which substr still accepts and
    // turns into the last empty item.
    start = end + 1;
  }
}

// Empty text means no items here, though empty items between separators stay.
std::vector<std::string> SplitList(std::string_view text, char separator) {
  if (text.empty()) return {};
  return SplitText(text, separator);
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> items = SplitList(text, separator);
  std::erase_if(items, [](const std::string& item) { return item.empty(); });
  return items;
}

// A result of 0 may be a real 0 or a failed parse; only the report tells them apart.
int32_t ToInt(std::string_view item, std::string_view table, std::string_view column) {
  if (const std::optional<int32_t> value = engine::Culture::ParseInt32(item)) return *value;
  ReportItem(item, table, column, "a whole number");
  return 0;
}

// A bad item becomes 0 instead of being skipped, so values keep the positions of their items.
std::vector<int32_t> ToInts(const std::vector<std::string>& items, std::string_view table, std::string_view column) {
  std::vector<int32_t> values;
  values.reserve(items.size());
  for (const std::string& item : items) values.push_back(ToInt(item, table, column));
  return values;
}

float ToFloat(std::string_view item, std::string_view table, std::string_view column) {
  if (const std::optional<float> value = engine::Culture::ParseFloat(item)) return *value;
  ReportItem(item, table, column, "a number");
  return 0.0f;
}

std::vector<float> ToFloats(const std::vector<std::string>& items, std::string_view table, std::string_view column) {
  std::vector<float> values;
  values.reserve(items.size());
  for (const std::string& item : items) values.push_back(ToFloat(item, table, column));
  return values;
}
