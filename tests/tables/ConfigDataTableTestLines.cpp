// The table file format's lines: where a table ends, error lines naming the resource, loose files,
// header-only tables, line ends, key indexes, repeated loads and text assets.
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

// The single error also proves that reading stopped: lines behind the empty one are neither loaded
// nor reported. In "2,3" the first number is the cells found and the second the cells the header
// calls for.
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
  // A short line costs just its own record; reading goes on and the row with LevelID 4 is still
  // loaded.
  EXPECT_EQ(table.Records().size(), 3u);
  EXPECT_TRUE(log.Contains("Load config Configs/ConfigExp line 3 error 2,3")) << log.Text();
}

TEST(ConfigDataTable, LooseFileReplacesThePackagedTable) {
  TempDir content, data;
  content.Write("Configs/ConfigBeat.txt", "ID\tScore\tRate\n1\t100\t0.5\n");
  engine::Paths::SetContentDir(content.str());
  // Both folders are set while the data folder is still empty, so the first load has to find the
  // table in the content folder.
  engine::Paths::SetDataDir(data.str());
  ConfigBeat packaged;
  packaged.LoadFromAssetPath("Configs/ConfigBeat", true);
  ASSERT_NE(packaged.GetConfigByID(1), nullptr);

  data.Write("Configs/ConfigBeat.txt", "ID\tScore\tRate\n2\t200\t1.5\n");
  ConfigBeat loose;
  loose.LoadFromAssetPath("Configs/ConfigBeat", true);
  // The loose file takes the place of the whole table. If the two were merged by row, ID 1 would
  // still be found.
  EXPECT_EQ(loose.GetConfigByID(1), nullptr);
  ASSERT_NE(loose.GetConfigByID(2), nullptr);
  EXPECT_EQ(loose.GetConfigByID(2)->Rate, 1.5f);

  engine::LogCapture log;
  ConfigBeat missing;
  // A table without a file is reported and stays empty, and lookups on it return null, so callers
  // must check the result as for an unknown key.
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
  // A line without any tab is a complete record when the header has one column, so it must not be
  // taken for a short line.
  ASSERT_EQ(single.Records().size(), 1u);
  EXPECT_EQ(single.Records()[0].SkillID, 5);
  EXPECT_NE(single.GetConfigByID(5), nullptr);
}

TEST(ConfigDataTable, CarriageReturnLineEndsLoadTheSame) {
  TempDir dir;
  const std::string lf = "LevelID\tNotes\tExp\n1\ta\t10\n2\tb\t20\n";
  std::string crlf, cr;
  for (char c : lf) {
    // Both branches are made strings because a line feed becomes two characters here, while any
    // other character is copied as it is.
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    cr += c == '\n' ? '\r' : c;
  }
  // Three kinds of line end follow each other in one text, so the reader cannot settle on the
  // first kind it meets.
  const std::string mixed = "LevelID\tNotes\tExp\r\n1\ta\t10\r2\tb\t20\n";
  // If "\r\n" counted as two line ends, an empty line would follow the header and end the table
  // with no records. The third text starts with a UTF-8 byte order mark, which must not become
  // part of the first column's name.
  for (const std::string& text : {crlf, cr, "\xEF\xBB\xBF" + lf, mixed}) {
    dir.Write("t.txt", text);
    ConfigExp table;
    table.LoadFromAssetPath(dir / "t.txt", false);
    ASSERT_EQ(table.Records().size(), 2u);
    EXPECT_EQ(table.Records()[1].Notes, "b");
    EXPECT_EQ(table.Records()[1].Exp, 20);
  }
}

// LevelID 1 occurs twice in the fixture. The single lookup returns the earlier record, and the
// lookup for several returns both in file order.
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
  // The column is called LevelID, so this name matches nothing and is reported by name.
  table.RebuildIndexByField<int32_t>("Level");
  EXPECT_TRUE(log.Contains("Field [Level] not found"));
  // An index can be added on another column after loading, with the key type matching that column.
  // Lookups by Notes work from here on.
  table.RebuildIndexByField<std::string>("Notes");
  ASSERT_NE(table.GetRecordByIndex("Notes", "again"), nullptr);
  EXPECT_EQ(table.GetRecordByIndex("Notes", "again")->Exp, 99);
}

// Loading does not clear first: 3 records become 6, and the two with LevelID 1 become 4 in the
// index. Code that wants to reload a table must call Clear, which empties the records and the
// index together.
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
  // The records with Int 1 and 3 remain, so a position in the list does not tell the line a record
  // came from.
  EXPECT_EQ(table.Records()[1].Int, 3);
  EXPECT_TRUE(log.Contains("Load textasset cells line 2 error 1,5"));
  EXPECT_TRUE(log.Contains("Load textasset cells line 3 error"));
  EXPECT_TRUE(log.Contains("Load textasset cells line 5 error 2,5"));
}

}  // namespace
