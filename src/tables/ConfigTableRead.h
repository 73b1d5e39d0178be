// The readers of the table classes, for the files that compile them: ConfigTableLoader.h (each
// ConfigManager_<unit>.cpp instantiates the classes of its unit) and the tests of record types of
// their own. Everything else sees only the declarations in ConfigDataTable.h and links to these.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "src/tables/ConfigDataTable.h"

template <typename TDataRecord>
ConfigDataTable<TDataRecord>::ConfigDataTable() : fields(ReadFieldInfo()) {}

template <typename TDataRecord>
ConfigDataTable<TDataRecord>::~ConfigDataTable() = default;

template <typename TDataRecord>
const std::vector<TableColumn<TDataRecord>>& ConfigDataTable<TDataRecord>::ReadFieldInfo() {
  return TDataRecord::Columns();
}

template <typename TDataRecord>
void ConfigDataTable<TDataRecord>::LoadFromAssetPath(const std::string& path, bool useAppDataPath) {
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

template <typename TDataRecord>
void ConfigDataTable<TDataRecord>::LoadFromTextAsset(const std::string& name, std::string_view text) {
  ReadLines(text, name, true);
  RebuildIndex();
}

// fromAsset: the rules of LoadFromTextAsset instead of those of a table file.
template <typename TDataRecord>
void ConfigDataTable<TDataRecord>::ReadLines(std::string_view text, const std::string& name, bool fromAsset) {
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
  bool escapes = true;
  size_t count = 0;
  while (reader.NextCells(cells, count, escapes)) {
    ++counter;
    if (count == 1 && cells[0].empty() && !fromAsset) break;  // an empty line
    if (count < fields.size()) {
      TableText::ReportShortLine(fromAsset ? "textasset" : "config", name, counter, count, fields.size());
      continue;
    }
    // Filled in place: a record is never moved or copied while loading.
    TDataRecord& record = records.emplace_back();
    const bool converted = TDataRecord::ReadRow(record, cells.data(), table, escapes);
    if (!converted && fromAsset) {
      records.pop_back();
      TableText::ReportBadCell(name, counter);
      continue;
    }
  }
}
