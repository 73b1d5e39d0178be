// One loaded design table: its records in file order and one key index per indexed column, filled from a
// tab-separated text file by column position. Each table class derives from it with its record type;
// the registry ConfigManager owns one object per table file for the life of the app.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "src/tables/TableColumn.h"

// Text keys are looked up without building a std::string. Keys are short ids: eight bytes at a time,
// each mixed in by a multiply.
struct TableTextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept {
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ text.size();
    const char* at = text.data();
    size_t left = text.size();
    for (; left >= 8; at += 8, left -= 8) {
      uint64_t word;
      std::memcpy(&word, at, 8);
      hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
      hash ^= hash >> 32;
    }
    uint64_t word = 0;
    std::memcpy(&word, at, left);
    hash = (hash ^ word) * 0xC4CEB9FE1A85EC53ull;
    return static_cast<size_t>(hash ^ (hash >> 29));
  }
};

// The non-generic half of loading: finding the table's text and walking its lines. Used by ConfigDataTable.
class TableText {
 public:
  // The text of a table: the loose file "<data folder>/<path>.txt" when useAppDataPath is set and it
  // exists (else the file `path` itself when it is not set), otherwise the packaged text asset `path`.
  // false when neither exists; the caller reports the table "not found or not readable".
  static bool Read(const std::string& path, bool useAppDataPath, std::string& text);

  // Lines end at "\n", "\r" or "\r\n"; the line end is not part of the line. A UTF-8 byte-order mark
  // at the start is skipped.
  class LineReader {
   public:
    explicit LineReader(std::string_view text);
    // false at the end of the text.
    bool Next(std::string_view& line);
    // The next line split at every tab into cells, as Next and SplitCells give it, in one pass over
    // its bytes: the cells are the first `count` of the vector, which only grows (so that a table's
    // lines reuse it as it is); an empty line is one empty cell. escapes is false when the line holds
    // no backslash (it may be true when it holds none). false at the end of the text.
    bool NextCells(std::vector<std::string_view>& cells, size_t& count, bool& escapes);

   private:
    std::string_view text_;
    size_t pos_ = 0;
    // The next '\r' at or after pos_ (npos: none up to the end), found again only once passed, so
    // that a text with "\n" line ends is searched for it once in all.
    size_t carriage_ = 0;
  };

  // The number of lines after the first (an upper bound of a table's rows, to size its records once).
  static size_t CountLinesAfterHeader(std::string_view text);

  // Splits at every tab into cells (reusing the vector); two tabs in a row make an empty cell.
  static void SplitCells(std::string_view line, std::vector<std::string_view>& cells);

  // One line per table that gives no rows (TableLoadReport).
  static void ReportNotFound(const std::string& path);
  static void ReportLoaded(const std::string& path, std::string_view text, size_t rows);
  static void ReportShortLine(const char* kind, const std::string& name, int line, size_t cells, size_t columns);
  static void ReportBadCell(const std::string& name, int line);
  static void ReportMissingField(const std::string& fieldName);
  static void ReportIndexType(const std::string& fieldName);
};

// The key indexes do not depend on the record type: every table shares these types, so that their
// maps are compiled once per file rather than once per table class.

// The records that carry one key value, in file order: the first, the last and how many; each one
// after the first is found from the one before it through the index's chain.
struct TableKeyPositions {
  size_t first = 0;
  size_t last = 0;
  size_t count = 1;
};
// A key value to the positions of the records that carry it. Keys are nearly always unique: the
// chain is made at the first key that is not.
template <typename TIndex>
struct TableIndexField {
  std::conditional_t<std::is_same_v<TIndex, std::string>,
                     std::unordered_map<std::string, TableKeyPositions, TableTextHash, std::equal_to<>>,
                     std::unordered_map<TIndex, TableKeyPositions>>
      keys;
  std::vector<size_t> next;  // per record: the next one with the same key (unset past a key's last)
};
using TableIndex = std::variant<TableIndexField<int32_t>, TableIndexField<std::string>>;
using TableIndexMap = std::unordered_map<std::string, TableIndex, TableTextHash, std::equal_to<>>;

// A key's positions and the chain of its index; at is nullptr when there is none.
struct TableKeyFound {
  const TableKeyPositions* at = nullptr;
  const std::vector<size_t>* next = nullptr;
};
template <typename TIndex, typename TKey>
TableKeyFound FindTableKey(const TableIndexMap& indexes, std::string_view fieldName, const TKey& key) {
  const auto index = indexes.find(fieldName);
  if (index == indexes.end()) return {};
  const TableIndexField<TIndex>* field = std::get_if<TableIndexField<TIndex>>(&index->second);
  if (field == nullptr) return {};
  const auto found = field->keys.find(key);
  if (found == field->keys.end()) return {};
  return {&found->second, &field->next};
}

// Builds (anew) the index fieldName over count records in a row, stride bytes apart, whose first key is
// *first. Compiled once per key type rather than once per table class.
void BuildTableIndex(TableIndexMap& indexes, const std::string& fieldName, size_t count, const int32_t* first,
                     size_t stride);
void BuildTableIndex(TableIndexMap& indexes, const std::string& fieldName, size_t count, const std::string* first,
                     size_t stride);

// The readers of a table class (its constructor, which lists the record's columns, and its loads,
// which convert every cell in place) are defined in ConfigTableRead.h and compiled once per record
// type, beside the table's loader in ConfigManager_<unit>.cpp: code that only reads a table's records
// links to them.

template <typename TDataRecord>
class ConfigDataTable {
 public:
  using Record = TDataRecord;
  using Positions = TableKeyPositions;
  template <typename TIndex>
  using IndexField = TableIndexField<TIndex>;

  ConfigDataTable();
  // Out of line with the readers: the records' destruction is compiled once per record type too.
  virtual ~ConfigDataTable();
  ConfigDataTable(const ConfigDataTable&) = delete;
  ConfigDataTable& operator=(const ConfigDataTable&) = delete;

  // Reads one table file and appends its records; path is a resource path without extension such as
  // "Configs/ConfigLogic". The first line is a header; the first empty line ends the table.
  virtual void LoadFromAssetPath(const std::string& path, bool useAppDataPath);

  // The same for text the caller has loaded already: an empty line does not end the table, and a cell
  // that does not convert drops its whole record with an error line.
  void LoadFromTextAsset(const std::string& name, std::string_view text);

  virtual void Clear() {
    records.clear();
    rebuildIndex.clear();
  }

  // Builds the table's key index; empty here, each table class indexes its key column.
  virtual void RebuildIndex() {}

  // Builds (anew) the index of one column. TIndex is the column's own type: int32_t or std::string.
  template <typename TIndex>
  void RebuildIndexByField(const std::string& fieldName) {
    static_assert(std::is_same_v<TIndex, int32_t> || std::is_same_v<TIndex, std::string>, "tables index int or text columns");
    const TableColumn<TDataRecord>* column = FindColumn(fieldName);
    if (column == nullptr) {
      TableText::ReportMissingField(fieldName);
      return;
    }
    if (column->type != ColumnTypeOf<TIndex>()) {
      TableText::ReportIndexType(fieldName);
      return;
    }
    // Every record holds the key at the same place: the first record's key and the records' size
    // give them all.
    const TIndex* first = records.empty() ? nullptr : static_cast<const TIndex*>(column->get(records.front()));
    BuildTableIndex(rebuildIndex, fieldName, records.size(), first, sizeof(TDataRecord));
  }

  // The first record in file order whose column equals the value; nullptr when the column has no index
  // or no record has the value. Pointers stay valid until the next load or Clear.
  const TDataRecord* GetRecordByIndex(std::string_view fieldName, int32_t compareValue) const {
    const Found found = Find<int32_t>(fieldName, compareValue);
    return found.at ? &records[found.at->first] : nullptr;
  }
  const TDataRecord* GetRecordByIndex(std::string_view fieldName, std::string_view compareValue) const {
    const Found found = Find<std::string>(fieldName, compareValue);
    return found.at ? &records[found.at->first] : nullptr;
  }

  // All such records in file order; empty when there are none.
  std::vector<const TDataRecord*> GetRecordsByIndex(std::string_view fieldName, int32_t compareValue) const {
    return Collect(Find<int32_t>(fieldName, compareValue));
  }
  std::vector<const TDataRecord*> GetRecordsByIndex(std::string_view fieldName, std::string_view compareValue) const {
    return Collect(Find<std::string>(fieldName, compareValue));
  }

  // The record list itself, in file order.
  const std::vector<TDataRecord>& Records() const { return records; }

 protected:
  using Index = TableIndex;

  std::vector<TDataRecord> records;
  TableIndexMap rebuildIndex;
  const std::vector<TableColumn<TDataRecord>>& fields;

 private:
  // The record type's columns in declaration order, listed once per record type (TABLE_RECORD).
  static const std::vector<TableColumn<TDataRecord>>& ReadFieldInfo();

  const TableColumn<TDataRecord>* FindColumn(std::string_view name) const {
    for (const TableColumn<TDataRecord>& column : fields) {
      if (name == column.name) return &column;
    }
    return nullptr;
  }

  using Found = TableKeyFound;

  template <typename TIndex, typename TKey>
  Found Find(std::string_view fieldName, const TKey& key) const {
    return FindTableKey<TIndex>(rebuildIndex, fieldName, key);
  }

  std::vector<const TDataRecord*> Collect(const Found& found) const {
    std::vector<const TDataRecord*> result;
    if (found.at == nullptr) return result;
    result.reserve(found.at->count);
    size_t i = found.at->first;
    for (size_t left = found.at->count; left > 0; --left) {
      result.push_back(&records[i]);
      if (left > 1) i = (*found.next)[i];
    }
    return result;
  }

  // fromAsset: the rules of LoadFromTextAsset instead of those of a table file.
  void ReadLines(std::string_view text, const std::string& name, bool fromAsset);
};
