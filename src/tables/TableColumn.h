// The columns of a design-table record: name, type and how to fill and read each one. A record type
// lists its columns once, with TABLE_RECORD, and the loader fills them by position (cell i to column i);
// nothing else repeats the list. Cells convert by the en-US rules of engine::Culture. A list column
// (IntList, FloatList, TextList) holds the items of a cell separated by ";"; an item that does not read
// is reported with its table and column and reads 0, as the table models' own list reads do.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using IntList = std::vector<int32_t>;
using FloatList = std::vector<float>;
using TextList = std::vector<std::string>;

enum class ColumnType { Int16, Int32, Int64, Float, Double, Bool, String, IntList, FloatList, TextList };

// One cell's text to a column value (ConvertData); nullopt when the cell does not convert.
std::optional<int16_t> ConvertInt16Cell(std::string_view cell);
std::optional<int32_t> ConvertInt32Cell(std::string_view cell);
std::optional<int64_t> ConvertInt64Cell(std::string_view cell);
std::optional<float> ConvertFloatCell(std::string_view cell);
std::optional<double> ConvertDoubleCell(std::string_view cell);
// "true" or "false" in any letter case with blanks around it, or exactly "0" or "1".
std::optional<bool> ConvertBoolCell(std::string_view cell);
// Always converts; every backslash-n pair becomes a line feed.
std::string ConvertStringCell(std::string_view cell);

template <typename T>
std::optional<T> ConvertData(std::string_view cell) {
  if constexpr (std::is_same_v<T, int16_t>) return ConvertInt16Cell(cell);
  else if constexpr (std::is_same_v<T, int32_t>) return ConvertInt32Cell(cell);
  else if constexpr (std::is_same_v<T, int64_t>) return ConvertInt64Cell(cell);
  else if constexpr (std::is_same_v<T, float>) return ConvertFloatCell(cell);
  else if constexpr (std::is_same_v<T, double>) return ConvertDoubleCell(cell);
  else if constexpr (std::is_same_v<T, bool>) return ConvertBoolCell(cell);
  else {
    static_assert(std::is_same_v<T, std::string>, "a design-table column is int, long, short, float, double, bool or text");
    return ConvertStringCell(cell);
  }
}

template <typename T>
constexpr ColumnType ColumnTypeOf() {
  if constexpr (std::is_same_v<T, int16_t>) return ColumnType::Int16;
  else if constexpr (std::is_same_v<T, int32_t>) return ColumnType::Int32;
  else if constexpr (std::is_same_v<T, int64_t>) return ColumnType::Int64;
  else if constexpr (std::is_same_v<T, float>) return ColumnType::Float;
  else if constexpr (std::is_same_v<T, double>) return ColumnType::Double;
  else if constexpr (std::is_same_v<T, bool>) return ColumnType::Bool;
  else if constexpr (std::is_same_v<T, IntList>) return ColumnType::IntList;
  else if constexpr (std::is_same_v<T, FloatList>) return ColumnType::FloatList;
  else if constexpr (std::is_same_v<T, TextList>) return ColumnType::TextList;
  else return ColumnType::String;
}

template <typename TRecord>
struct TableColumn {
  const char* name;
  ColumnType type;
  // Converts the cell into the column; false (and the column left as it was) when it does not convert.
  // table names the table in the reports of list items.
  bool (*set)(TRecord& record, std::string_view cell, std::string_view table);
  // The column's field in a record, of the C++ type that `type` names.
  const void* (*get)(const TRecord& record);
};

// The list cells: the items of the cell's text separated by ";" (none for an empty cell).
TextList ConvertTextListCell(std::string_view cell);
IntList ConvertIntListCell(std::string_view cell, std::string_view table, std::string_view column);
FloatList ConvertFloatListCell(std::string_view cell, std::string_view table, std::string_view column);

// The plain forms of number cells, read in place (the row reader inlines them); anything else goes to
// the Convert...Cell readers, which give the same results for these forms.
namespace tablecell {
// Up to maxDigits digits with an optional minus sign and nothing else.
inline bool PlainWhole(std::string_view cell, size_t maxDigits, int64_t& value) {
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
inline bool PlainReal(std::string_view cell, double& value) {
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

// ConvertStringCell into a field: a cell without a backslash is copied as it stands.
void AssignEscapedText(std::string& field, std::string_view cell);
inline void AssignText(std::string& field, std::string_view cell) {
  if (cell.find('\\') == std::string_view::npos) {
    field = std::string(cell);
  } else {
    AssignEscapedText(field, cell);
  }
}

// One number cell into a field, as ConvertData<T> reads it; false (the field as it was) when it does
// not convert.
template <typename T>
inline bool ReadNumber(std::string_view cell, T& field) {
  if constexpr (std::is_same_v<T, bool>) {
    if (cell.size() == 1 && (cell[0] == '0' || cell[0] == '1')) {
      field = cell[0] == '1';
      return true;
    }
  } else if constexpr (std::is_integral_v<T>) {
    constexpr size_t kDigits = sizeof(T) == 2 ? 4 : sizeof(T) == 4 ? 9 : 18;
    if (int64_t v = 0; PlainWhole(cell, kDigits, v)) {
      field = static_cast<T>(v);
      return true;
    }
  } else {
    // A float is read as a double and narrowed, as the general reader does (the plain forms never
    // overflow a float).
    if (double v = 0; PlainReal(cell, v)) {
      field = static_cast<T>(v);
      return true;
    }
  }
  const std::optional<T> value = ConvertData<T>(cell);
  if (!value) return false;
  field = *value;
  return true;
}
}  // namespace tablecell

// escapes: the cell may hold a backslash (false only when it is known to hold none).
template <typename TRecord, typename T, T TRecord::*Member>
inline bool SetTableCell(TRecord& record, std::string_view cell, std::string_view table, const char* column,
                         bool escapes = true) {
  if constexpr (std::is_same_v<T, TextList>) {
    record.*Member = ConvertTextListCell(cell);
    return true;
  } else if constexpr (std::is_same_v<T, IntList>) {
    record.*Member = ConvertIntListCell(cell, table, column);
    return true;
  } else if constexpr (std::is_same_v<T, FloatList>) {
    record.*Member = ConvertFloatListCell(cell, table, column);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (escapes) {
      tablecell::AssignText(record.*Member, cell);
    } else {
      record.*Member = std::string(cell);  // made in place and moved in: lighter than assign()
    }
    return true;
  } else {
    return tablecell::ReadNumber<T>(cell, record.*Member);
  }
}

template <typename TRecord, typename T, T TRecord::*Member>
const void* GetTableCell(const TRecord& record) {
  return &(record.*Member);
}

#define TABLE_COLUMN_FIELD(type, name) type name{};
#define TABLE_COLUMN_READ(type, name) \
  converted = SetTableCell<Self, type, &Self::name>(record, *cell++, table, #name, escapes) && converted;
#define TABLE_COLUMN_ENTRY(type, name)                                                                          \
  TableColumn<Self>{#name, ColumnTypeOf<type>(),                                                               \
                    [](Self& record, std::string_view cell, std::string_view table) {                          \
                      return SetTableCell<Self, type, &Self::name>(record, cell, table, #name);                \
                    },                                                                                         \
                    &GetTableCell<Self, type, &Self::name>},

// Declares the columns of a record type, in file order, from a list macro of C(type, name) entries:
//   #define ConfigExpRecord_COLUMNS(C) C(int32_t, LevelID) C(std::string, Notes) C(int32_t, Exp)
//   struct ConfigExpRecord { TABLE_RECORD(ConfigExpRecord, ConfigExpRecord_COLUMNS) };
// Each column becomes a public field at its default (0, false, empty text, empty list) and an entry of
// Columns(). ReadRow fills every column of a record from its cells, in order, as the columns' own set
// calls do one by one, with every conversion compiled in place: that is how the loader reads rows.
// Columns() is a template so that its column readers are compiled only where a table is loaded, not in
// every file that includes a record type.
#define TABLE_RECORD(Record, COLUMNS)                                                  \
  COLUMNS(TABLE_COLUMN_FIELD)                                                          \
  template <typename Self = Record>                                                    \
  static const std::vector<TableColumn<Self>>& Columns() {                             \
    static const std::vector<TableColumn<Self>> columns = {COLUMNS(TABLE_COLUMN_ENTRY)}; \
    return columns;                                                                    \
  }                                                                                    \
  /* cell points at one cell per column; escapes: as SetTableCell's; false when a cell did not convert. */ \
  template <typename Self = Record>                                                    \
  static bool ReadRow(Self& record, const std::string_view* cell, std::string_view table, bool escapes) { \
    bool converted = true;                                                             \
    COLUMNS(TABLE_COLUMN_READ)                                                         \
    return converted;                                                                  \
  }
