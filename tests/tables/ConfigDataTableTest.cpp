// The table file format's cells: list cells, conversions by column type, the short path for plain numbers,
// cells that do not convert and the machine's locale. The line rules are in ConfigDataTableTestLines.cpp
// and the generated tables in ConfigDataTableTestRows.cpp.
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
#include "tests/tables/ConfigDataTableTestEnv.h"
#include "tests/tables/TablesTestSupport.h"

using tables_test::Fixture;
using tables_test::TempDir;

namespace {

using namespace config_table_test;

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

}  // namespace
