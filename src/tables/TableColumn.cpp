#include "src/tables/TableColumn.h"

#include "engine/culture/Culture.h"
#include "src/tables/TableStrings.h"

std::optional<int16_t> ConvertInt16Cell(std::string_view cell) { return engine::Culture::ParseInt16(cell); }
std::optional<int32_t> ConvertInt32Cell(std::string_view cell) { return engine::Culture::ParseInt32(cell); }
std::optional<int64_t> ConvertInt64Cell(std::string_view cell) { return engine::Culture::ParseInt64(cell); }
std::optional<float> ConvertFloatCell(std::string_view cell) { return engine::Culture::ParseFloat(cell); }
std::optional<double> ConvertDoubleCell(std::string_view cell) { return engine::Culture::ParseDouble(cell); }

std::optional<bool> ConvertBoolCell(std::string_view cell) {
  if (cell == "1") return true;
  if (cell == "0") return false;
  while (!cell.empty() && (cell.front() == ' ' || (cell.front() >= '\t' && cell.front() <= '\r'))) cell.remove_prefix(1);
  while (!cell.empty() && (cell.back() == ' ' || (cell.back() >= '\t' && cell.back() <= '\r'))) cell.remove_suffix(1);
  auto equalsIgnoringCase = [](std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase(cell, "true")) return true;
  if (equalsIgnoringCase(cell, "false")) return false;
  return std::nullopt;
}

std::string ConvertStringCell(std::string_view cell) {
  const size_t first = cell.find("\\n");
  if (first == std::string_view::npos) return std::string(cell);
  std::string text;
  text.reserve(cell.size());
  size_t start = 0;
  for (size_t pos = first; pos != std::string_view::npos; pos = cell.find("\\n", start)) {
    text.append(cell.substr(start, pos - start));
    text.push_back('\n');
    start = pos + 2;
  }
  text.append(cell.substr(start));
  return text;
}

TextList ConvertTextListCell(std::string_view cell) { return SplitList(ConvertStringCell(cell), ';'); }

IntList ConvertIntListCell(std::string_view cell, std::string_view table, std::string_view column) {
  return ToInts(ConvertTextListCell(cell), table, column);
}

FloatList ConvertFloatListCell(std::string_view cell, std::string_view table, std::string_view column) {
  return ToFloats(ConvertTextListCell(cell), table, column);
}
