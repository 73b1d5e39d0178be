#include "src/tables/TableColumn.h"

#include "engine/culture/Culture.h"
#include "src/tables/TableStrings.h"

namespace {

// The cells of a design table are nearly all plain numbers ("120", "-3", "0.25"). Those are read here
// directly, with the results the culture's general readers give; anything else (blanks, a plus
// sign, group separators, exponents, more digits than fit, words) goes to those readers.

// Up to maxDigits digits with an optional minus sign and nothing else.
bool PlainWhole(std::string_view cell, size_t maxDigits, int64_t& value) {
  const bool negative = !cell.empty() && cell.front() == '-';
  if (negative) cell.remove_prefix(1);
  if (cell.empty() || cell.size() > maxDigits) return false;
  int64_t v = 0;
  for (char c : cell) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  value = negative ? -v : v;
  return true;
}

// Digits, optionally a point and more digits, with an optional minus sign: at most 15 digits in all,
// so that the digits are an exact double and one division by an exact power of ten rounds the value
// as reading the text does.
bool PlainReal(std::string_view cell, double& value) {
  static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = !cell.empty() && cell.front() == '-';
  if (negative) cell.remove_prefix(1);
  int64_t digits = 0;
  int count = 0, fraction = -1;  // digits after the point; -1: no point
  for (char c : cell) {
    if (c >= '0' && c <= '9') {
      if (++count > 15) return false;
      digits = digits * 10 + (c - '0');
      if (fraction >= 0) ++fraction;
    } else if (c == '.' && fraction < 0 && count > 0) {
      fraction = 0;
    } else {
      return false;
    }
  }
  if (count == 0 || fraction == 0) return false;
  const double v = fraction > 0 ? static_cast<double>(digits) / kTens[fraction] : static_cast<double>(digits);
  value = negative ? -v : v;
  return true;
}

}  // namespace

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
