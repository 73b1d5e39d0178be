#include "src/tables/TableColumn.h"

#include "engine/culture/Culture.h"
#include "src/tables/TableStrings.h"

// The cells of a design table are nearly all plain numbers ("120", "-3", "0.25"). Those are read
// directly (tablecell::PlainWhole and PlainReal), with the results the culture's general readers give;
// anything else (blanks, a plus sign, group separators, exponents, more digits than fit, words) goes to
// those readers.
using tablecell::PlainReal;
using tablecell::PlainWhole;

std::optional<int16_t> ConvertInt16Cell(std::string_view cell) {
  if (int64_t v = 0; PlainWhole(cell, 4, v)) return static_cast<int16_t>(v);
  return engine::Culture::ParseInt16(cell);
}
std::optional<int32_t> ConvertInt32Cell(std::string_view cell) {
  if (int64_t v = 0; PlainWhole(cell, 9, v)) return static_cast<int32_t>(v);
  return engine::Culture::ParseInt32(cell);
}
std::optional<int64_t> ConvertInt64Cell(std::string_view cell) {
  if (int64_t v = 0; PlainWhole(cell, 18, v)) return v;
  return engine::Culture::ParseInt64(cell);
}
std::optional<float> ConvertFloatCell(std::string_view cell) {
  // Read as a double and narrowed, as the general reader does (the plain forms never overflow a float).
  if (double v = 0; PlainReal(cell, v)) return static_cast<float>(v);
  return engine::Culture::ParseFloat(cell);
}
std::optional<double> ConvertDoubleCell(std::string_view cell) {
  if (double v = 0; PlainReal(cell, v)) return v;
  return engine::Culture::ParseDouble(cell);
}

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

void tablecell::AssignEscapedText(std::string& field, std::string_view cell) { field = ConvertStringCell(cell); }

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

namespace {

// The items of a list cell without an escaped line break are read straight from the cell, with no
// text made for the cell or its items; a cell holding "\\n" takes the general road.
bool HasEscapedBreak(std::string_view cell) { return cell.find("\\n") != std::string_view::npos; }

template <typename Item>
void ForEachItem(std::string_view cell, Item&& item) {
  size_t start = 0;
  while (true) {
    const size_t end = cell.find(';', start);
    if (end == std::string_view::npos) {
      item(cell.substr(start));
      return;
    }
    item(cell.substr(start, end - start));
    start = end + 1;
  }
}

size_t ItemCount(std::string_view cell) {
  size_t count = 1;
  for (char c : cell) count += c == ';';
  return count;
}

}  // namespace

TextList ConvertTextListCell(std::string_view cell) {
  if (HasEscapedBreak(cell)) return SplitList(ConvertStringCell(cell), ';');
  TextList items;
  if (cell.empty()) return items;
  items.reserve(ItemCount(cell));
  ForEachItem(cell, [&](std::string_view item) { items.emplace_back(item); });
  return items;
}

IntList ConvertIntListCell(std::string_view cell, std::string_view table, std::string_view column) {
  if (HasEscapedBreak(cell)) return ToInts(SplitList(ConvertStringCell(cell), ';'), table, column);
  IntList values;
  if (cell.empty()) return values;
  values.reserve(ItemCount(cell));
  ForEachItem(cell, [&](std::string_view item) {
    int64_t v = 0;
    values.push_back(PlainWhole(item, 9, v) ? static_cast<int32_t>(v) : ToInt(item, table, column));
  });
  return values;
}

FloatList ConvertFloatListCell(std::string_view cell, std::string_view table, std::string_view column) {
  if (HasEscapedBreak(cell)) return ToFloats(SplitList(ConvertStringCell(cell), ';'), table, column);
  FloatList values;
  if (cell.empty()) return values;
  values.reserve(ItemCount(cell));
  ForEachItem(cell, [&](std::string_view item) {
    double v = 0;
    values.push_back(PlainReal(item, v) ? static_cast<float>(v) : ToFloat(item, table, column));
  });
  return values;
}
