// The table file format against a plain reading: generated tables load row for row and cell for cell as
// a plain split of their lines and cells gives them.
#include <gtest/gtest.h>

#include <cstring>
#include <locale>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigTableRead.h"
#include "src/tables/KeyedConfigTable.h"
#include "tests/tables/TablesTestSupport.h"

using tables_test::TempDir;

namespace {

// Generated tables (cells of every form and length, tabs, all three line ends, short and long lines,
// a byte-order mark) load as a plain reading gives them: lines split with find_first_of, cells with
// find, every cell through its column's own set call. Rows and values must agree field by field, and
// the key index lists every record of a key in file order.
#define MixedRecord_COLUMNS(C)                                                                          \
  C(int32_t, Key) C(std::string, Text) C(float, Rate) C(int16_t, Small) C(std::string, Other) C(bool, Flag) \
  C(double, Exact) C(int64_t, Long) C(IntList, Ints) C(TextList, Words)
struct MixedRecord {
  TABLE_RECORD(MixedRecord, MixedRecord_COLUMNS)
  bool operator==(const MixedRecord& o) const {
    return Key == o.Key && Text == o.Text && std::memcmp(&Rate, &o.Rate, sizeof Rate) == 0 && Small == o.Small &&
           Other == o.Other && Flag == o.Flag && std::memcmp(&Exact, &o.Exact, sizeof Exact) == 0 && Long == o.Long &&
           Ints == o.Ints && Words == o.Words;
  }
};
class MixedTable : public ListedConfigTable<MixedRecord, int32_t, "Key"> {};

std::string MixedCell(std::mt19937& rng) {
  static const std::vector<std::string> forms = {
      "", "0", "1", "-1", "7", "42", "-0", "120", "1001", "99999", "123456789", "1234567890", "-2147483648",
      "0.5", "-3.25", "10.", ".5", "1e3", "+5", " 7", "7 ", "0x10", "1,000", "true", "False", "nan", "12345678901234567",
      "3;4;5", ";", "a;b;", "x", "left\\nright", "\\n\\n", "a\\b", "\"quoted\"", "\xC3\xA9t\xC3\xA9", "\xE6\xB8\xB8\xE6\x88\x8F"};
  std::string cell = forms[rng() % forms.size()];
  if (rng() % 4 == 0) {  // a long text, across the reader's sixteen-byte steps
    const size_t length = rng() % 70;
    static constexpr std::string_view kBytes = "ab\\n;9 .-\xC3\xA9";
    for (size_t i = 0; i < length; ++i) cell += kBytes[rng() % kBytes.size()];
  }
  return cell;
}

std::string MixedText(std::mt19937& rng) {
  static const char* const ends[] = {"\n", "\r\n", "\r"};
  std::string text = rng() % 5 == 0 ? "\xEF\xBB\xBF" : "";
  text += "Key\tText\tRate\tSmall\tOther\tFlag\tExact\tLong\tInts\tWords";
  const int lines = 1 + static_cast<int>(rng() % 60);
  for (int line = 0; line < lines; ++line) {
    text += ends[rng() % 3];
    if (rng() % 15 == 0) continue;  // an empty line
    const size_t cells = rng() % 8 == 0 ? rng() % 13 : 10;  // now and then short, or with cells to spare
    for (size_t c = 0; c < cells; ++c) {
      if (c > 0) text += '\t';
      text += c == 0 && rng() % 3 != 0 ? std::to_string(rng() % 6) : MixedCell(rng);
    }
  }
  if (rng() % 2 == 0) text += ends[rng() % 3];
  return text;
}

// The plain reading: fromAsset as LoadFromTextAsset reads, else as a table file.
std::vector<MixedRecord> ReadPlainly(std::string_view text, bool fromAsset) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string_view> lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
    if (text[end] == '\r' && at < text.size() && text[at] == '\n') ++at;
  }
  const auto& columns = MixedRecord::Columns();
  std::vector<MixedRecord> records;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty() && !fromAsset) break;
    std::vector<std::string_view> cells;
    for (size_t at = 0;;) {
      const size_t tab = lines[i].find('\t', at);
      cells.push_back(lines[i].substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
      if (tab == std::string_view::npos) break;
      at = tab + 1;
    }
    if (cells.size() < columns.size()) continue;
    MixedRecord record;
    bool converted = true;
    for (size_t c = 0; c < columns.size(); ++c) converted = columns[c].set(record, cells[c], "t") && converted;
    if (converted || !fromAsset) records.push_back(record);
  }
  return records;
}

TEST(ConfigDataTable, RowsLoadAsAPlainReadingOfTheirCells) {
  engine::LogCapture log;  // the generated cells make list and line reports
  TempDir dir;
  std::mt19937 rng(2024);
  for (int round = 0; round < 150; ++round) {
    const bool fromAsset = round % 2 == 1;
    const std::string text = MixedText(rng);
    MixedTable table;
    if (fromAsset) {
      table.LoadFromTextAsset("t", text);
    } else {
      dir.Write("t.txt", text);
      table.LoadFromAssetPath(dir / "t.txt", false);
    }
    const std::vector<MixedRecord> expected = ReadPlainly(text, fromAsset);
    ASSERT_EQ(table.Records().size(), expected.size()) << "round " << round;
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_TRUE(table.Records()[i] == expected[i]) << "round " << round << ", record " << i;
    for (int32_t key = 0; key < 6; ++key) {
      std::vector<const MixedRecord*> same;
      for (const MixedRecord& record : table.Records()) {
        if (record.Key == key) same.push_back(&record);
      }
      ASSERT_EQ(table.GetRecordsByIndex("Key", key), same) << "round " << round << ", key " << key;
    }
  }
}

}  // namespace
