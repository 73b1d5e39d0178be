// Chapter rooms and chapter stats: room lookups and their bounds, room totals across chapters, wave
// arguments, room styles, names, experience and the material drop pickers.
#include <gtest/gtest.h>

#include <array>

#include "engine/base/Log.h"
#include "src/tables/BattleTables.h"
#include "src/tables/GameEnums.h"
#include "src/tables/HeroTables.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "tests/tables/TableFixtures.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using tables_test::ChapterStatCells;
using tables_test::ChapterStatRow;
using tables_test::OwnModels;
using tables_test::ScriptedDraws;
using tables_test::TableFrom;

using Chapters = std::array<const ConfigChapter*, ChapterModel::kChapterCount>;

// Builds a chapter table with rooms numbered 1 to the given count, each with defence 100, one room
// id and no attributes. The caller must keep the returned owner alive while a Chapters array
// points at the table, since that array holds bare pointers.
std::unique_ptr<ConfigChapter> RoomsOf(int rooms) {
  std::vector<std::string> lines = {tables_test::kChapterHeader};
  for (int r = 1; r <= rooms; ++r) lines.push_back(tables_test::N(r) + "|||100|a||");
  return TableFrom<ConfigChapter>(lines);
}

TEST(ChapterModel, RoomsByNumberWithTheirBounds) {
  OwnModels models;
  engine::LogCapture log;
  // Room 2 carries an empty id between two separators, to provoke the report checked below. Rooms
  // 2 and 3 have no first-visit maps, and the space after ";" in room 1 must not end up in the id.
  auto chapter = TableFrom<ConfigChapter>({tables_test::kChapterHeader, "1|HPMax% + 5|HPAdd% + 50|120|101; 102|900|",
                                           "2|||130|101;;102||", "3|Attack + 9;HPMax% + 30|TrapHit% + 50|150|103||boss"});
  // The braces set every entry to null, so chapters after the first have no table at all and must
  // read as having zero rooms.
  Chapters chapters{};
  chapters[0] = chapter.get();
  ChapterModel& model = models->ChapterModel();
  model.Init(chapters);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("@ERROR: Empty room, need check 101;;102 at 1"));

  EXPECT_EQ(model.GetChapter(1).Count, 3);
  EXPECT_EQ(model.GetChapter(2).Count, 0);  // an empty chapter table
  EXPECT_EQ(model.GetChapter(0).Chapter, 0);
  // 0 and 4 are the numbers just outside rooms 1 to 3. Both must give the neutral answers, no
  // attributes and a defence of 100, and not the values of a neighbouring room.
  for (int32_t room : {0, 4}) {
    EXPECT_TRUE(model.GetChapter_Attributes(1, room).empty()) << room;
    EXPECT_EQ(model.GetChapter_Defence(1, room), 100) << room;
  }
  EXPECT_EQ(model.GetChapter_Attributes(1, 3), (std::vector<std::string>{"Attack + 9", "HPMax% + 30"}));
  EXPECT_EQ(model.GetChapter_Defence(1, 3), 150);
  EXPECT_EQ(model.GetChapter_Attributes(1, 2), (std::vector<std::string>{""}));  // an empty cell is one empty text
  EXPECT_EQ(model.GetChapter_RoomIds(1, 1, 0), (std::vector<std::string>{"900"}));  // the first visit's maps
  EXPECT_EQ(model.GetChapter_RoomIds(1, 1, 1), (std::vector<std::string>{"101", "102"}));
  // Room 3 has no first-visit cell, so even a first visit falls back to the ordinary ids.
  EXPECT_EQ(model.GetChapter_RoomIds(1, 3, 0), (std::vector<std::string>{"103"}));
  EXPECT_EQ(model.GetChapter_RoomIds(1, 2, 1).size(), 3u);  // the empty id is kept
  // The final stage is the last room, here room 3. Its map attributes and its monster attributes
  // come from separate cells, one entry in the first and two in the second.
  EXPECT_EQ(model.GetFinalStageChapterMapAtt(1), (std::vector<std::string>{"TrapHit% + 50"}));
  EXPECT_EQ(model.GetFinalStageChapterMobAtt(1).size(), 2u);
  EXPECT_TRUE(model.IsMaxStage(1, 3));

  model.Init(chapters);  // a second build changes nothing
  // A build that appended its rooms again would count 6.
  EXPECT_EQ(model.GetChapter(1).Count, 3);
}

// Rooms are numbered on across chapters: 50 rooms in chapter 1 and 40 in chapter 2 give running
// totals of 50 and 90, with 0 for the chapter before the first.
TEST(ChapterStatModel, RoomTotalsAcrossChapters) {
  OwnModels models;
  auto fifty = RoomsOf(50);
  auto forty = RoomsOf(40);
  Chapters chapters{};
  chapters[0] = fifty.get();
  chapters[1] = forty.get();
  // The stat rows built below carry no room counts, so the totals depend on the chapter tables
  // being loaded into ChapterModel.
  models->ChapterModel().Init(chapters);
  ChapterStatModel& stats = models->ChapterStatModel();
  stats.Init(*TableFrom<ConfigChapterStat>({tables_test::kChapterStatHeader, ChapterStatRow(1, {}), ChapterStatRow(2, {})}));
  EXPECT_EQ(stats.GetTotalChapter(), 2);
  EXPECT_EQ(stats.GetTotalStage(0), 0);
  EXPECT_EQ(stats.GetTotalStage(1), 50);
  EXPECT_EQ(stats.GetTotalStage(2), 90);
  int32_t chapter = 2;
  // The link captures the local by reference, so it may be called only while this test body is
  // running.
  TableLinks::Get().BattleCurrentChapter = [&] { return chapter; };
  // With chapter 2 as the current one, the start level is one past the running total: 50 + 40 + 1
  // = 91.
  EXPECT_EQ(stats.GetStartLevel(), 91);
  EXPECT_EQ(stats.GetAllMaxLevel(), 90);
  // With one argument the room is checked against the current chapter, where 40 is the last room.
  // The call below names chapter 1, which goes on to room 50, so the same room is not the last
  // there.
  EXPECT_TRUE(stats.IsMaxLevel(40));
  EXPECT_FALSE(stats.IsMaxLevel(1, 40));
  EXPECT_EQ(stats.GetBeanByChapter(2).ID, 102);
  EXPECT_EQ(stats.GetBeanByChapter(3).ID, 0);  // past the rows: the placeholder
}

TEST(ChapterStatModel, ListCellsWaveArgumentsAndLimits) {
  OwnModels models;
  // The capture must exist before Init, because list cells that cannot be used are reported while
  // the table is built.
  engine::LogCapture log;
  ChapterStatCells wave;
  wave.gameType = 1;
  wave.gameArgs = "3;20;1;30";
  wave.fragmentLimit = "2,50;3,50";
  ChapterStatCells single;
  single.gameArgs = "5";
  single.fragmentLimit = "2;3";
  ChapterStatCells empty;
  ChapterStatModel& stats = models->ChapterStatModel();
  stats.Init(*TableFrom<ConfigChapterStat>({tables_test::kChapterStatHeader, ChapterStatRow(1, wave), ChapterStatRow(2, single),
                                            ChapterStatRow(3, empty)}));
  EXPECT_EQ(log.ErrorCount(), 2);  // "2" and "3" are limits without a weight
  EXPECT_EQ(log.Text().find("ConfigChapterStat: Wrong value FragmentLimit") != std::string::npos, true);

  EXPECT_EQ(stats.GetBeanByChapter(1).GameArgs, (std::vector<int32_t>{3, 20, 1, 30}));
  // A cell with the single item "5" gives the same {0} as the empty cell of chapter 3, so code
  // that reads GameArgs finds at least one element in each of these cases.
  EXPECT_EQ(stats.GetBeanByChapter(2).GameArgs, (std::vector<int32_t>{0}));
  EXPECT_EQ(stats.GetBeanByChapter(3).GameArgs, (std::vector<int32_t>{0}));
  // Chapter 1 counts as a wave room because its gameType is 1. The wave getters then read its
  // arguments by position: the first, 3, is the number of monster waves and the fourth, 30, the
  // time of the boss wave.
  EXPECT_TRUE(stats.is_wave_room(1));
  EXPECT_FALSE(stats.is_wave_room(2));
  EXPECT_EQ(stats.waveroom_get_monsterwave(), 3);  // the current chapter is 1 without a run
  EXPECT_EQ(stats.waveroom_get_bosswave_time(), 30);
  const WeightRandom<>& limit = stats.GetBeanByChapter(1).WeightFragmentLimit;
  // This has to stop the test on a wrong size, since the next lines index both entries.
  ASSERT_EQ(limit.list.size(), 2u);
  EXPECT_EQ(limit.list[1].id, 3);
  EXPECT_EQ(limit.list[0].weight, limit.list[1].weight);
  // The entries reported for lacking a weight are left out altogether and not kept with a weight
  // of 0.
  EXPECT_TRUE(stats.GetBeanByChapter(2).WeightFragmentLimit.list.empty());
}

// Styles change every ten rooms and start over after the last one. Room 25 gives (25 - 1) / 10 =
// 2, the third style; room 31 gives 3, which wraps to the first of three.
TEST(ChapterStatModel, RoomStylesAndStyleNumbers) {
  const std::vector<std::string> three = {"01a", "02b", "03c"};
  struct Case { int32_t room; const char* style; };
  for (const Case& c : {Case{1, "01a"}, Case{10, "01a"}, Case{11, "02b"}, Case{25, "03c"}, Case{31, "01a"}}) {
    EXPECT_EQ(ChapterStatModel::GetStyleStringInternal(three, c.room), c.style) << c.room;
  }

  OwnModels models;
  ChapterStatCells chapter;
  // The style number is read from the digits at the front, so "07forest" gives 7. Rooms 1 to 10
  // use this entry and rooms 11 to 20 use "ab".
  chapter.style = "07forest;ab";
  models->ChapterStatModel().Init(*TableFrom<ConfigChapterStat>({tables_test::kChapterStatHeader, ChapterStatRow(1, chapter)}));
  models->ActivityModel().Init(*TableFrom<ConfigActivity>(
      {"ID|Type|Notes|Difficult|StageLevel|MaxLayer|StyleSequence|LevelCondition|TimeCondition|Number|Power|Price|GoldRate|EquipDropID|"
       "EquipProb|IntegralRate|Reward|Args|StandardRoom|Integral_Ratio|ExpBase|ExpAdd",
       "1001|1010|gold|1|G1|5|12gold|1||3|||1|0|0|1||||1|0|0"}));
  const ChapterStatModel& stats = models->ChapterStatModel();
  EXPECT_EQ(stats.GetStyleID(), 1);  // no battle

  // The links below capture room and mode by reference, so assigning to these variables later
  // moves the battle to another room or mode without setting the links again.
  int32_t room = 3;
  int32_t mode = ToId(GameMode::eLevel);
  TableLinks::Get().HasRoomGenerator = [] { return true; };
  TableLinks::Get().CurrentRoomID = [&] { return room; };
  TableLinks::Get().BattleMode = [&] { return mode; };
  // This id selects the activity row loaded above, and it matters once mode is 1010. Until then
  // the chapter's own styles are used.
  TableLinks::Get().BattleActiveID = [] { return 1001; };
  EXPECT_EQ(stats.GetStyleID(), 7);
  room = 12;
  EXPECT_EQ(stats.GetStyleID(), 0);  // "ab" is not a number
  mode = 1010;  // an activity run takes the activity's styles
  // The activity has a single style, so room 12 gets it as well, although the same room took the
  // second style of the chapter.
  EXPECT_EQ(stats.GetStyleString(12), "12gold");
  EXPECT_EQ(stats.GetStyleID(), 12);
}

TEST(ChapterStatModel, ExperienceNamesAndColours) {
  OwnModels models;
  ChapterStatCells row;
  row.expBase = 10;
  row.expAdd = 5;
  const ChapterStatModel& stats = models->ChapterStatModel();
  models->ChapterStatModel().Init(*TableFrom<ConfigChapterStat>({tables_test::kChapterStatHeader, ChapterStatRow(1, row)}));
  EXPECT_EQ(stats.GetExp(), 0);  // outside the chapter mode
  TableLinks::Get().BattleMode = [] { return ToId(GameMode::eLevel); };
  TableLinks::Get().BattleLayer = [] { return 4; };
  // The base is raised once per layer, the first layer included: 10 + 5 * 4 = 30.
  EXPECT_EQ(stats.GetExp(), 30);

  TableLinks::Get().GetLanguageByTID = [](const std::string& tid) { return tid == "Chapter_HeroMode" ? std::string("Hero ") : "<" + tid + ">"; };
  EXPECT_EQ(stats.GetChapterFullName(3), "3.<ChapterName_3>");
  // 1001 gets the hero prefix and the red colour, while 999 gets neither. The names need no stat
  // row, since the table holds chapter 1 alone.
  EXPECT_EQ(stats.GetChapterFullName(1001), "Hero 1001.<ChapterName_1001>");
  EXPECT_EQ(stats.GetChapterFullName(999), "999.<ChapterName_999>");
  const engine::Color red = stats.GetChapterColor(1001);
  EXPECT_FLOAT_EQ(red.g, 59.0f / 255.0f);
  EXPECT_FLOAT_EQ(stats.GetChapterColor(999).g, 1.0f);
}

// A drop entry reads as count, weight, lowest and highest value: "2,10,1,3" draws two values from
// 1 to 3. The boss entry "1,10,7,7" can yield nothing but a single 7, which makes it easy to tell
// apart.
TEST(ChapterStatModel, MaterialDropsBySoldierOrBoss) {
  OwnModels models;
  ChapterStatCells row;
  row.scroll = "2,10,1,3";
  row.scrollBoss = "\"1,10,7,7\"";
  models->ChapterStatModel().Init(*TableFrom<ConfigChapterStat>({tables_test::kChapterStatHeader, ChapterStatRow(1, row)}));
  ChapterStatModel& stats = models->ChapterStatModel();
  {
    // Each script lives in its own block, so it is destroyed before the next one is created.
    ScriptedDraws draws({4, 1, 3});  // the entry, then two values of 1..3
    const std::vector<int32_t>& first = stats.GetEquipScrollDrop(11);
    EXPECT_EQ(first, (std::vector<int32_t>{1, 3}));
    // The upper bound of a draw is exclusive, so the table's highest value 3 is passed as 4.
    // Passing 3 would make that value impossible to draw.
    EXPECT_EQ(draws.ranges[1], std::make_pair(1, 4));
  }
  {
    ScriptedDraws draws({0, 2, 2});  // an elite uses the ordinary entries
    EXPECT_EQ(stats.GetEquipScrollDrop(12).size(), 2u);
  }
  const std::vector<int32_t>* shared = nullptr;
  {
    ScriptedDraws draws({0, 7});  // a boss only the boss entries
    // The address is kept past the block on purpose, to compare it with the list that a later call
    // returns.
    shared = &stats.GetEquipScrollDrop(21);
    EXPECT_EQ(*shared, (std::vector<int32_t>{7}));
  }
  ScriptedDraws draws({0, 1, 1});
  EXPECT_EQ(&stats.GetEquipScrollDrop(11), shared);  // the same list, rewritten
  // The pointer taken from the boss call now shows the soldier's values, so a caller that needs a
  // drop after the next call must copy it. The two draws are independent and may give the same
  // value twice.
  EXPECT_EQ(*shared, (std::vector<int32_t>{1, 1}));
}

}  // namespace
