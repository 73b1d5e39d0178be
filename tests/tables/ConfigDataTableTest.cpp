// The table file format: cell rules, line rules, error lines and key indexes.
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

using tables_test::Fixture;
using tables_test::TempDir;

namespace {

#define CellRecord_COLUMNS(C) C(int32_t, Int) C(float, Float) C(bool, Flag) C(std::string, Text) C(int64_t, Long)
struct CellRecord {
  TABLE_RECORD(CellRecord, CellRecord_COLUMNS)
};
class CellTable : public ListedConfigTable<CellRecord, int32_t, "Int"> {};

#define ListRecord_COLUMNS(C) C(int32_t, ID) C(IntList, Ids) C(FloatList, Rates) C(TextList, Names)
struct ListRecord {
  TABLE_RECORD(ListRecord, ListRecord_COLUMNS)
};
class ListTable : public ListedConfigTable<ListRecord, int32_t, "ID"> {};

// A list cell holds its items separated by ";"; a bad item is reported with its table and column and
// reads 0, the row stays.
TEST(ConfigDataTable, ListColumnsSplitTheirCells) {
  engine::LogCapture log;
  auto table = tables_test::TableFrom<ListTable>(
      {"ID|Ids|Rates|Names", "1|3;4;5|0.5;2|Bow;Axe", "2||| ", "3|7;x|1,5|a\\nb;;c"});
  const std::vector<ListRecord>& rows = table->GetAllConfig();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Ids, (IntList{3, 4, 5}));
  EXPECT_EQ(rows[0].Rates, (FloatList{0.5f, 2.0f}));
  EXPECT_EQ(rows[0].Names, (TextList{"Bow", "Axe"}));
  EXPECT_TRUE(rows[1].Ids.empty());
  EXPECT_TRUE(rows[1].Rates.empty());
  EXPECT_EQ(rows[1].Names, TextList{" "});
  EXPECT_EQ(rows[2].Ids, (IntList{7, 0}));
  EXPECT_EQ(rows[2].Rates, FloatList{15.0f});  // "," is no decimal point
  EXPECT_EQ(rows[2].Names, (TextList{"a\nb", "", "c"}));
  EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
  EXPECT_TRUE(log.Contains("Ids item [x] is not a whole number")) << log.Text();
  EXPECT_EQ(ListRecord::Columns()[1].type, ColumnType::IntList);
}

TEST(ConfigDataTable, CellsConvertByColumnType) {
  struct IntCase { const char* cell; int32_t expected; };
  const IntCase ints[] = {{"12", 12}, {" 12 ", 12}, {"+7", 7}, {"-3", -3}, {"5.0", 0}, {"word", 0}, {"3000000000", 0}, {"", 0}};
  for (const IntCase& c : ints) EXPECT_EQ(ConvertData<int32_t>(c.cell).value_or(0), c.expected) << c.cell;

  struct FloatCase { const char* cell; float expected; };
  const FloatCase floats[] = {{"0.5", 0.5f}, {"1e3", 1000.0f}, {"1,5", 15.0f}, {" -2.25 ", -2.25f}, {"x", 0.0f}};
  for (const FloatCase& c : floats) EXPECT_EQ(ConvertData<float>(c.cell).value_or(0), c.expected) << c.cell;

  struct BoolCase { const char* cell; std::optional<bool> expected; };
  const BoolCase bools[] = {{"TRUE", true}, {" true ", true}, {"False", false}, {"1", true}, {"0", false},
                            {"no", std::nullopt}, {"", std::nullopt}, {" 1", std::nullopt}, {"yes", std::nullopt}};
  for (const BoolCase& c : bools) EXPECT_EQ(ConvertData<bool>(c.cell), c.expected) << '"' << c.cell << '"';

  EXPECT_EQ(ConvertData<int64_t>("-9000000000"), -9000000000LL);
  EXPECT_EQ(ConvertData<std::string>("left\\nright"), "left\nright");
  EXPECT_EQ(ConvertData<std::string>("\\n\\n"), "\n\n");
  EXPECT_EQ(ConvertData<std::string>("a\\b"), "a\\b");
  EXPECT_EQ(ConvertData<std::string>("\"quoted\""), "\"quoted\"");
}

// Plain numbers are read by the table's own short path; every cell reads exactly as the general
// readers read it (bit for bit), at the edges of the short path and beyond them.
TEST(ConfigDataTable, PlainNumberCellsReadAsTheGeneralReaders) {
  std::vector<std::string> cells = {"0", "-0", "007", "-", "", "1.", ".5", "-.5", "0.1", "-0.0", "2.50", "1.2.3", "1-",
                                    "32767", "32768", "-32768", "-32769", "9999", "-9999", "99999",
                                    "2147483647", "2147483648", "-2147483648", "-2147483649", "999999999", "1000000000",
                                    "999999999999999999", "9223372036854775807", "-9223372036854775808", "9223372036854775808",
                                    "123456789012345", "1234567890123456", "0.123456789012345", "0.1234567890123456",
                                    "12345678.9012345", "340282356779733661637539395458142568448", "3.4e38", "1e400"};
  std::mt19937 rng(7);
  for (int i = 0; i < 3000; ++i) {
    std::string cell = rng() % 4 == 0 ? "-" : "";
    const int whole = 1 + static_cast<int>(rng() % 12), fraction = static_cast<int>(rng() % 8);
    for (int d = 0; d < whole; ++d) cell += static_cast<char>('0' + rng() % 10);
    if (fraction > 0 && rng() % 2 == 0) {
      cell += '.';
      for (int d = 0; d < fraction; ++d) cell += static_cast<char>('0' + rng() % 10);
    }
    cells.push_back(cell);
  }
  auto same = [](auto a, auto b) { return a.has_value() == b.has_value() && (!a || std::memcmp(&*a, &*b, sizeof(*a)) == 0); };
  for (const std::string& cell : cells) {
    EXPECT_TRUE(same(ConvertInt16Cell(cell), engine::Culture::ParseInt16(cell))) << cell;
    EXPECT_TRUE(same(ConvertInt32Cell(cell), engine::Culture::ParseInt32(cell))) << cell;
    EXPECT_TRUE(same(ConvertInt64Cell(cell), engine::Culture::ParseInt64(cell))) << cell;
    EXPECT_TRUE(same(ConvertFloatCell(cell), engine::Culture::ParseFloat(cell))) << cell;
    EXPECT_TRUE(same(ConvertDoubleCell(cell), engine::Culture::ParseDouble(cell))) << cell;
  }
}

TEST(ConfigDataTable, CellsThatDoNotConvertKeepTheDefaultAndTheRecord) {
  engine::LogCapture log;
  CellTable table;
  table.LoadFromAssetPath(Fixture("cells.txt"), false);
  const auto& r = table.Records();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].Int, 12);
  EXPECT_EQ(r[0].Float, 0.5f);
  EXPECT_TRUE(r[0].Flag);
  EXPECT_EQ(r[0].Text, "left\nright");
  EXPECT_EQ(r[0].Long, -9000000000LL);
  EXPECT_EQ(r[1].Int, 7);
  EXPECT_EQ(r[1].Float, 1000.0f);
  EXPECT_EQ(r[1].Text, "\"quoted\"");
  EXPECT_EQ(r[2].Int, 0);  // 5.0 in an int column
  EXPECT_EQ(r[2].Float, 15.0f);
  EXPECT_EQ(r[2].Text, "");
  EXPECT_EQ(r[2].Long, 0);
  EXPECT_EQ(r[3].Int, 0);
  EXPECT_FALSE(r[3].Flag);
  EXPECT_EQ(r[3].Long, 0);  // beyond 64 bits
  EXPECT_EQ(r[4].Int, 0);   // beyond 32 bits
  EXPECT_FALSE(r[4].Flag);  // empty
  EXPECT_EQ(log.ErrorCount(), 0);
}

// A machine whose locale writes decimal commas reads the tables the same.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(ConfigDataTable, MachineLocaleDoesNotChangeHowCellsRead) {
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  CellTable table;
  table.LoadFromAssetPath(Fixture("cells.txt"), false);
  std::locale::global(previous);
  ASSERT_EQ(table.Records().size(), 5u);
  EXPECT_EQ(table.Records()[0].Float, 0.5f);
  EXPECT_EQ(table.Records()[2].Float, 15.0f);
}

TEST(ConfigDataTable, LinesEndTheTableAtTheFirstEmptyLine) {
  engine::LogCapture log;
  ConfigExp table;
  table.LoadFromAssetPath(Fixture("exp_lines.txt"), false);
  // line 3 is short and reported; the line after the empty line is never read
  ASSERT_EQ(table.Records().size(), 3u);
  EXPECT_EQ(table.Records()[1].Exp, 20);  // surplus cells ignored
  EXPECT_TRUE(log.Contains("Load config " + Fixture("exp_lines.txt") + " line 3 error 2,3"));
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(table.GetConfigByID(4), nullptr);
}

TEST(ConfigDataTable, ShortLineErrorNamesTheResourcePath) {
  TempDir data;
  data.Write("Configs/ConfigExp.txt", "LevelID\tNotes\tExp\n1\ta\t10\n2\tb\t20\n3\tc\n4\td\t40\n");
  engine::Paths::SetDataDir(data.str());
  engine::LogCapture log;
  ConfigExp table;
  table.LoadFromAssetPath("Configs/ConfigExp", true);
  EXPECT_EQ(table.Records().size(), 3u);
  EXPECT_TRUE(log.Contains("Load config Configs/ConfigExp line 3 error 2,3")) << log.Text();
}

TEST(ConfigDataTable, LooseFileReplacesThePackagedTable) {
  TempDir content, data;
  content.Write("Configs/ConfigBeat.txt", "ID\tScore\tRate\n1\t100\t0.5\n");
  engine::Paths::SetContentDir(content.str());
  engine::Paths::SetDataDir(data.str());
  ConfigBeat packaged;
  packaged.LoadFromAssetPath("Configs/ConfigBeat", true);
  ASSERT_NE(packaged.GetConfigByID(1), nullptr);

  data.Write("Configs/ConfigBeat.txt", "ID\tScore\tRate\n2\t200\t1.5\n");
  ConfigBeat loose;
  loose.LoadFromAssetPath("Configs/ConfigBeat", true);
  EXPECT_EQ(loose.GetConfigByID(1), nullptr);
  ASSERT_NE(loose.GetConfigByID(2), nullptr);
  EXPECT_EQ(loose.GetConfigByID(2)->Rate, 1.5f);

  engine::LogCapture log;
  ConfigBeat missing;
  missing.LoadFromAssetPath("Configs/ConfigNothing", true);
  EXPECT_TRUE(missing.Records().empty());
  EXPECT_TRUE(log.Contains("not found or not readable"));
  EXPECT_EQ(missing.GetConfigByID(1), nullptr);
}

TEST(ConfigDataTable, HeaderOnlyAndSingleColumnTables) {
  ConfigExp empty;
  empty.LoadFromAssetPath(Fixture("header_only.txt"), false);
  EXPECT_TRUE(empty.Records().empty());
  EXPECT_EQ(empty.GetConfigByID(1), nullptr);

  ConfigSkillSlotFirst single;
  single.LoadFromAssetPath(Fixture("single_column.txt"), false);
  ASSERT_EQ(single.Records().size(), 1u);
  EXPECT_EQ(single.Records()[0].SkillID, 5);
  EXPECT_NE(single.GetConfigByID(5), nullptr);
}

TEST(ConfigDataTable, CarriageReturnLineEndsLoadTheSame) {
  TempDir dir;
  const std::string lf = "LevelID\tNotes\tExp\n1\ta\t10\n2\tb\t20\n";
  std::string crlf, cr;
  for (char c : lf) {
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    cr += c == '\n' ? '\r' : c;
  }
  const std::string mixed = "LevelID\tNotes\tExp\r\n1\ta\t10\r2\tb\t20\n";
  for (const std::string& text : {crlf, cr, "\xEF\xBB\xBF" + lf, mixed}) {
    dir.Write("t.txt", text);
    ConfigExp table;
    table.LoadFromAssetPath(dir / "t.txt", false);
    ASSERT_EQ(table.Records().size(), 2u);
    EXPECT_EQ(table.Records()[1].Notes, "b");
    EXPECT_EQ(table.Records()[1].Exp, 20);
  }
}

TEST(ConfigDataTable, KeyLookupsGiveTheFirstRecordInFileOrder) {
  ConfigExp table;
  table.LoadFromAssetPath(Fixture("exp_lines.txt"), false);
  ASSERT_NE(table.GetConfigByID(1), nullptr);
  EXPECT_EQ(table.GetConfigByID(1)->Notes, "first");
  const auto both = table.GetRecordsByIndex("LevelID", 1);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0]->Notes, "first");
  EXPECT_EQ(both[1]->Notes, "again");
  EXPECT_TRUE(table.GetRecordsByIndex("LevelID", 77).empty());
  // a column without an index finds nothing, whatever the value
  EXPECT_EQ(table.GetRecordByIndex("Exp", 10), nullptr);
  EXPECT_TRUE(table.GetRecordsByIndex("Exp", 10).empty());
}

TEST(ConfigDataTable, IndexOnAMissingColumnIsReported) {
  engine::LogCapture log;
  ConfigExp table;
  table.LoadFromAssetPath(Fixture("exp_lines.txt"), false);
  table.RebuildIndexByField<int32_t>("Level");
  EXPECT_TRUE(log.Contains("Field [Level] not found"));
  table.RebuildIndexByField<std::string>("Notes");
  ASSERT_NE(table.GetRecordByIndex("Notes", "again"), nullptr);
  EXPECT_EQ(table.GetRecordByIndex("Notes", "again")->Exp, 99);
}

TEST(ConfigDataTable, SecondLoadAppendsAndClearEmpties) {
  ConfigExp table;
  table.LoadFromAssetPath(Fixture("exp_lines.txt"), false);
  table.LoadFromAssetPath(Fixture("exp_lines.txt"), false);
  EXPECT_EQ(table.Records().size(), 6u);
  EXPECT_EQ(table.GetRecordsByIndex("LevelID", 1).size(), 4u);
  table.Clear();
  EXPECT_TRUE(table.Records().empty());
  EXPECT_EQ(table.GetConfigByID(1), nullptr);
}

TEST(ConfigDataTable, TextAssetsReadPastEmptyLinesAndDropBadRecords) {
  engine::LogCapture log;
  CellTable table;
  table.LoadFromTextAsset("cells", "Int\tFloat\tFlag\tText\tLong\n1\t0.5\ttrue\ta\t1\n\n2\tx\t1\tb\t2\n3\t1\t0\tc\t3\n4\t1\n");
  ASSERT_EQ(table.Records().size(), 2u);
  EXPECT_EQ(table.Records()[0].Int, 1);
  EXPECT_EQ(table.Records()[1].Int, 3);
  EXPECT_TRUE(log.Contains("Load textasset cells line 2 error 1,5"));
  EXPECT_TRUE(log.Contains("Load textasset cells line 3 error"));
  EXPECT_TRUE(log.Contains("Load textasset cells line 5 error 2,5"));
}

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
