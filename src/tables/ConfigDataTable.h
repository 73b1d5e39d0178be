// One loaded design table: its records in file order and one key index per indexed column, filled from a
// tab-separated text file by column position. Each table class derives from it with its record type;
// the registry ConfigManager owns one object per table file for the life of the app.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "src/tables/TableColumn.h"

// Text keys are looked up without building a std::string.
struct TableTextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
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

template <typename TDataRecord>
class ConfigDataTable {
 public:
  // A key value to the positions of the records that carry it, in file order.
  template <typename TIndex>
  using IndexField = std::conditional_t<std::is_same_v<TIndex, std::string>,
                                        std::unordered_map<std::string, std::vector<size_t>, TableTextHash, std::equal_to<>>,
                                        std::unordered_map<TIndex, std::vector<size_t>>>;

  ConfigDataTable() : fields(ReadFieldInfo()) {}
  virtual ~ConfigDataTable() = default;
  ConfigDataTable(const ConfigDataTable&) = delete;
  ConfigDataTable& operator=(const ConfigDataTable&) = delete;

  // Reads one table file and appends its records; path is a resource path without extension such as
  // "Configs/ConfigLogic". The first line is a header; the first empty line ends the table.
  virtual void LoadFromAssetPath(const std::string& path, bool useAppDataPath) {
    if (fields.empty()) return;
    std::string text;
    if (!TableText::Read(path, useAppDataPath, text)) {
      TableText::ReportNotFound(path);
      return;
    }
    const size_t before = records.size();
    ReadLines(text, path, false);
    TableText::ReportLoaded(path, text, records.size() - before);
    RebuildIndex();
  }

  // The same for text the caller has loaded already: an empty line does not end the table, and a cell
  // that does not convert drops its whole record with an error line.
  void LoadFromTextAsset(const std::string& name, std::string_view text) {
    ReadLines(text, name, true);
    RebuildIndex();
  }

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
    IndexField<TIndex> index;
    for (size_t i = 0; i < records.size(); ++i) {
      const TIndex& key = *static_cast<const TIndex*>(column->get(records[i]));
      index[key].push_back(i);
    }
    rebuildIndex.insert_or_assign(fieldName, Index(std::move(index)));
  }

  // The first record in file order whose column equals the value; nullptr when the column has no index
  // or no record has the value. Pointers stay valid until the next load or Clear.
  const TDataRecord* GetRecordByIndex(std::string_view fieldName, int32_t compareValue) const {
    const std::vector<size_t>* found = Find<int32_t>(fieldName, compareValue);
    return found ? &records[found->front()] : nullptr;
  }
  const TDataRecord* GetRecordByIndex(std::string_view fieldName, std::string_view compareValue) const {
    const std::vector<size_t>* found = Find<std::string>(fieldName, compareValue);
    return found ? &records[found->front()] : nullptr;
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
  using Index = std::variant<IndexField<int32_t>, IndexField<std::string>>;

  std::vector<TDataRecord> records;
  std::unordered_map<std::string, Index, TableTextHash, std::equal_to<>> rebuildIndex;
  const std::vector<TableColumn<TDataRecord>>& fields;

 private:
  // The record type's columns in declaration order, listed once per record type (TABLE_RECORD).
  static const std::vector<TableColumn<TDataRecord>>& ReadFieldInfo() { return TDataRecord::Columns(); }

  const TableColumn<TDataRecord>* FindColumn(std::string_view name) const {
    for (const TableColumn<TDataRecord>& column : fields) {
      if (name == column.name) return &column;
    }
    return nullptr;
  }

  template <typename TIndex, typename TKey>
  const std::vector<size_t>* Find(std::string_view fieldName, const TKey& key) const {
    const auto index = rebuildIndex.find(fieldName);
    if (index == rebuildIndex.end()) return nullptr;
    const IndexField<TIndex>* field = std::get_if<IndexField<TIndex>>(&index->second);
    if (field == nullptr) return nullptr;
    const auto found = field->find(key);
    if (found == field->end() || found->second.empty()) return nullptr;
    return &found->second;
  }

  std::vector<const TDataRecord*> Collect(const std::vector<size_t>* positions) const {
    std::vector<const TDataRecord*> result;
    if (positions == nullptr) return result;
    result.reserve(positions->size());
    for (size_t i : *positions) result.push_back(&records[i]);
    return result;
  }

  // fromAsset: the rules of LoadFromTextAsset instead of those of a table file.
  void ReadLines(std::string_view text, const std::string& name, bool fromAsset) {
    TableText::LineReader reader(text);
    std::string_view line;
    if (!reader.Next(line)) return;  // the header
    std::vector<std::string_view> cells;
    // The table's name in reports: the file name without its folders and extension.
    std::string_view table = name;
    if (const size_t slash = table.find_last_of("/\\"); slash != std::string_view::npos) table.remove_prefix(slash + 1);
    if (const size_t dot = table.find('.'); dot != std::string_view::npos) table = table.substr(0, dot);
    if (const size_t most = records.size() + TableText::CountLinesAfterHeader(text); most > records.capacity()) {
      records.reserve(std::max(most, 2 * records.capacity()));
    }
    int counter = 0;
    while (reader.Next(line)) {
      ++counter;
      if (line.empty() && !fromAsset) break;
      TableText::SplitCells(line, cells);
      if (cells.size() < fields.size()) {
        TableText::ReportShortLine(fromAsset ? "textasset" : "config", name, counter, cells.size(), fields.size());
        continue;
      }
      // Filled in place: a record is never moved or copied while loading.
      TDataRecord& record = records.emplace_back();
      bool converted = true;
      for (size_t i = 0; i < fields.size(); ++i) {
        converted = fields[i].set(record, cells[i], table) && converted;
      }
      if (!converted && fromAsset) {
        records.pop_back();
        TableText::ReportBadCell(name, counter);
        continue;
      }
    }
  }
};
