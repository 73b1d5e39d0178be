// Tower, activity, daily-mode, endless and login-calendar tables.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/tables/HeroTables.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/TowerModels.h"
#include "tests/tables/TableFixtures.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using tables_test::N;
using tables_test::OwnModels;
using tables_test::ScriptedDraws;
using tables_test::TableFrom;

TEST(TowerModels, FloorsAndSkillPools) {
  OwnModels models;
  auto towers = TableFrom<ConfigTower>({"ID|Pic|GameType|GameArgs|StyleSequence|OpenCondition|SkillPool|Event|SkillNum|Monster|Reward|"
                                        "TimeReward|Attributes|MapAttributes|RoomIDs|StandardDefence|IfRevival",
                                        "1|1|0|1;;2;|1|0|7|1;2|3|3001;3002|\"1,1,200;1,5,1\"|60|HPMax% + 10;|||100|1"});
  TowerModel& tower = models->TowerModel();
  tower.Init(*towers);
  // A second Init must not add the row again; the size check below proves it.
  tower.Init(*towers);
  ASSERT_EQ(tower.GetAllBeans().size(), 1u);
  const Tower* floor = tower.GetBeanById(1);
  // The cell is 1;;2; and its empty parts are skipped, both in the middle and at the end.
  EXPECT_EQ(floor->GameArgs, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(floor->Reward, (std::vector<std::string>{"1,1,200", "1,5,1"}));
  EXPECT_EQ(floor->Attributes, (std::vector<std::string>{"HPMax% + 10"}));
  // An empty cell gives an empty list here, unlike the Attributes of a daily room further down,
  // where it gives one empty item.
  EXPECT_TRUE(floor->MapAttributes.empty());
  EXPECT_EQ(floor->Event, (std::vector<int32_t>{1, 2}));

  TowerSkillPoolModel& pools = models->TowerSkillPoolModel();
  // The pool cell holds two entries, but the one with skill id 0 is left out, so one remains.
  pools.Init(*TableFrom<ConfigTowerSkillPool>({"ID|Skill", "7|\"1001,50;0,10\""}));
  auto list = pools.GetListSkillById(7);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].SkillID, 1001);
  EXPECT_EQ(list[0].Weight, 50);
  EXPECT_EQ(list[0].UnlockStage, 0);
  list.clear();
  EXPECT_EQ(pools.GetListSkillById(7).size(), 1u);  // a new list each call
  engine::LogCapture log;
  // An unknown pool gives an empty list and exactly one error.
  EXPECT_TRUE(pools.GetListSkillById(8).empty());
  EXPECT_EQ(log.ErrorCount(), 1);
}

const std::string kActivityHeader =
    "ID|Type|Notes|Difficult|StageLevel|MaxLayer|StyleSequence|LevelCondition|TimeCondition|Number|Power|Price|GoldRate|EquipDropID|"
    "EquipProb|IntegralRate|Reward|Args|StandardRoom|Integral_Ratio|ExpBase|ExpAdd";

// Builds one row for the header above. The level condition is three times the difficulty, so
// difficulty 1 opens at level 3 and difficulty 2 at level 6; the unlock checks depend on this. The
// prefix is the start of the room ids in the layer table.
std::string ActivityRow(int id, int type, int difficult, const std::string& prefix, int number = 3, const std::string& args = "") {
  return N(id) + "|" + N(type) + "|note|" + N(difficult) + "|" + prefix + "|5|01a|" + N(difficult * 3) + "||" + N(number) + "|5|||0|0|1||" +
         args + "||1|0|0";
}

TEST(ActivityModel, ModesDifficultiesAndChallenges) {
  OwnModels models;
  ActivityModel& activities = models->ActivityModel();
  // The rows of mode 1010 are out of order on purpose, because the group must come out as 1001,
  // 1002, 1003.
  auto table = TableFrom<ConfigActivity>({kActivityHeader, ActivityRow(1020, 1020, 1, "C1", 2), ActivityRow(1003, 1010, 3, "G3"),
                                          ActivityRow(1001, 1010, 1, "G1", 4), ActivityRow(1002, 1010, 2, "G2"),
                                          ActivityRow(2000, 1010, 4, "Z"), ActivityRow(2101, 3001, 1, "X1", 1, "1:NoHeal"),
                                          ActivityRow(2102, 3001, 2, "X2"), ActivityRow(2104, 3001, 4, "X4")});
  activities.Init(*table);
  activities.Init(*table);  // a second build groups nothing twice
  const auto& modes = activities.GetDifficults();
  // Only 1010 and 1020 become groups. The rows of type 3001 are challenges and go to a list of
  // their own.
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[0]->type, 1010);  // sorted by mode
  EXPECT_EQ(modes[0]->index, 0);
  EXPECT_EQ(modes[1]->type, 1020);
  EXPECT_EQ(modes[0]->mIds, (std::vector<int32_t>{1001, 1002, 1003}));  // 2000 is in no group
  EXPECT_EQ(modes[0]->GetData(0)->ID, 1001);
  // GetData and GetCount take a position counted from 0. Position 0 is row 1001, whose Number cell
  // is 4.
  EXPECT_EQ(modes[0]->GetCount(0), 4);
  EXPECT_EQ(modes[0]->list.at(2), 1003);
  // The challenge list walks the ids upwards from 2101 and ends at the first gap, so 2104 is not
  // reached although its row exists.
  ASSERT_EQ(activities.GetChallengeList().size(), 2u);  // 2103 is missing: the list stops at 2102
  EXPECT_EQ(activities.GetChallengeList()[0]->Args, (std::vector<std::string>{"1:NoHeal"}));
  EXPECT_TRUE(activities.GetBeanById(2102)->Args.empty());

  TableLinks::Get().GetMainLevel = [] { return 5; };
  EXPECT_TRUE(activities.GetBeanById(1001)->Unlock());  // needs level 3
  EXPECT_FALSE(activities.GetBeanById(1002)->Unlock());  // needs level 6
}

TEST(ActivityLevelModel, LayersCountedFromOne) {
  OwnModels models;
  models->ActivityModel().Init(*TableFrom<ConfigActivity>({kActivityHeader, ActivityRow(1001, 1010, 1, "G1"), ActivityRow(1002, 1010, 2, "G2")}));
  std::vector<std::string> lines = {"RoomID|Notes|Attributes|MapAttributes|StandardDefence|RoomIDs|RoomIDs1|RoomIDs2|Args"};
  // Room ids are the prefix and a layer of three digits, G1001 to G1030. The activity row gives 5
  // as its MaxLayer, so a result of 30 can only come from counting these rows.
  for (int layer = 1; layer <= 30; ++layer) lines.push_back("G1" + engine::Culture::ToDecimal(layer, 3) + "|||| 100|||||");
  // This prefix starts at layer 002. Counting begins at 001, so the activity has no layers at all.
  lines.push_back("G2002|||| 100|||||");
  ActivityLevelModel& levels = models->ActivityLevelModel();
  levels.Init(*TableFrom<ConfigActivityLevel>(lines));
  EXPECT_EQ(levels.GetMaxLayer(1001), 30);
  EXPECT_EQ(levels.GetMaxLayer(1002), 0);  // no layer 001
  TableLinks::Get().BattleActiveID = [] { return 1001; };
  // Without an argument the activity of the running battle is used, taken from the hook.
  EXPECT_EQ(levels.GetMaxLayer(), 30);
  ActivityLevelModel::ActivityData data{1, 0, "G1"};
  EXPECT_EQ(data.GetID(7), "G1007");
  // Three digits are the least, not the most: layer 1000 is written whole.
  EXPECT_EQ(data.GetID(1000), "G11000");
}

const std::string kDailyStatHeader =
    "ID|Mission|DailyType|HPMaxRatio|AttackRatio|BodyHitRatio|TrapHitRatio|Initially|Standard|ScoreDrop|ScoreRise|ScoreDropLimit|"
    "ScoreRiseLimit|ScoreNeed|StageLevel|BufferScore|GameArgs|StyleSequence|IntegralRate|ExpBase|ExpAdd|ScrollRate|ScrollRateBoss|"
    "ScrollLimit|SoulRate|SoulRateBoss|SoulLimit|FragmentRate|FragmentRateBoss|FragmentLimit|EquipLimit|ArtifactRate|ArtifactRateBoss|"
    "ArtifactLimit|AdTurn|ActivityRate|ActivityRateBoss|ActivityMax";

// Builds one row for the header above. ExpBase is 10 and ExpAdd is 5, and the ordinary and boss
// scroll entries differ so that a result shows which of them was used.
std::string DailyStatRow(int id, int daily, int stage, const std::string& scrollLimit = "5,100", const std::string& scroll = "1,10,1,1") {
  return N(id) + "|1;2|" + N(daily) + "|0|0|0|" + N(id % 100) + "|0|100|0|0|0|0|0|" + N(stage) + "|0|1;;2|01a|1|10|5|" + scroll +
         "|\"2,10,9,9\"|" + scrollLimit + "|||||||||||||||0";
}

TEST(DailyMissionStatModel, RowsByModeAndChapter) {
  OwnModels models;
  // The capture has to start before Init, because the faulty weight is reported while the table is
  // built.
  engine::LogCapture log;
  DailyMissionStatModel& stats = models->DailyMissionStatModel();
  // Row 105 has the limit cell 3;4,50. Its first part is dropped with an error and 4,50 stays, so
  // the list checked below has one entry.
  stats.Init(*TableFrom<ConfigDailyMissionStat>({kDailyStatHeader, DailyStatRow(101, 301, 1), DailyStatRow(105, 301, 5, "3;4,50"),
                                                 DailyStatRow(110, 301, 10), DailyStatRow(210, 302, 10), DailyStatRow(201, 302, 1)}));
  EXPECT_EQ(log.ErrorCount(), 1);  // the limit "3" has no weight
  EXPECT_TRUE(log.Contains("Wrong value weight random"));

  int32_t chapter = 7;
  TableLinks::Get().Stage_GetCurrentChapter = [&] { return chapter; };
  // Chapter 7 qualifies for the rows that need 1 and 5 but not for the one that needs 10, so 105
  // is chosen.
  EXPECT_EQ(stats.GetBeanByType(301)->ID, 105);
  EXPECT_EQ(stats.GetBeanByType(302)->ID, 201);  // the last qualifying row in file order, not the highest
  EXPECT_EQ(stats.GetBeanByType(301)->WeightScrollLimit.list.size(), 1u);
  EXPECT_EQ(stats.GetBeanByType(301)->GameArgs, (std::vector<int32_t>{1, 2}));
  chapter = 10;
  // A row qualifies as soon as the chapter equals its StageLevel.
  EXPECT_EQ(stats.GetBeanByType(301)->ID, 110);
  EXPECT_EQ(stats.GetBeanByType(999), nullptr);

  EXPECT_TRUE(stats.GetEquipScrollDrop(11).empty());  // no daily battle running
  EXPECT_EQ(stats.GetExp(), 0);
  TableLinks::Get().BattleDailyID = [] { return 301; };
  TableLinks::Get().BattleLayer = [] { return 3; };
  // Layer 3 gives 10 + 3 x 5 = 25.
  EXPECT_EQ(stats.GetExp(), 25);
  ScriptedDraws draws({0, 9, 9});
  EXPECT_EQ(stats.GetEquipScrollDrop(21), (std::vector<int32_t>{9, 9}));  // the boss entries of row 110
}

TEST(DailyModels, ModesRoomsEndlessAndLogin) {
  OwnModels models;
  const std::string header =
      "ID|Show|Enable|GameMode|Name|Order|Min_version|Max_version|Entry|OpenType|OpenCondition|OpenDate|LastTime|Describe|FirstLevel|"
      "Energycost|GameType|UIShowType|Reward|DisplayCondition|ChargeCost|_ExtraArgs";
  DailyTypeModel& types = models->DailyTypeModel();
  // The flags are written both as 1 and as false or TRUE, and both forms must be read. The second
  // row is enabled but not shown.
  auto table = TableFrom<ConfigDailyType>({header, "301|1|1|5001|boss|1|0|0|1|1|5|1;3;5|0||100|5|1|1|||5;10|0",
                                           "501|false|TRUE|5001|hidden|2|0|0|1|1|5|2|0||200|5|1|1||||0"});
  types.Init(*table);
  // Building twice must not list the shown mode twice.
  types.Init(*table);
  ASSERT_EQ(types.GetAllAvaiableBean().size(), 1u);  // hidden although enabled
  EXPECT_TRUE(types.GetBeanByID(501)->Enable);
  EXPECT_EQ(types.GetBeanByID(301)->OpenDate, (std::vector<int32_t>{1, 3, 5}));

  DailyMissionModel& rooms = models->DailyMissionModel();
  rooms.Init(*TableFrom<ConfigDailyMission>({"ID|Attributes|MapAttributes|StandardDefence|RoomIDs|TiledID", "100|||100|a|1"}));
  EXPECT_EQ(rooms.GetBeanByID(100)->Attributes, (std::vector<std::string>{""}));  // an empty cell is one empty item

  EndlessRewardModel& endless = models->EndlessRewardModel();
  endless.Init(*TableFrom<ConfigEndlessReward>({"Stage|Reward", "5|\"1,1,500;1,2,5\""}));
  EXPECT_EQ(endless.GetBeanById(5)->Rewards.size(), 2u);

  DailyLoginRewardModel& login = models->DailyLoginRewardModel();
  login.Init(*TableFrom<ConfigDailyLoginReward>({"id|day|reward", "1|1|\"1,1,500\"", "2|2|"}));
  std::vector<std::string> granted;
  std::string context;
  // Stands in for the granting of rewards: it records what ClaimReward passes on and returns the
  // parsed drops, so the test can check the texts and the source name.
  TableLinks::Get().GetDropFromString = [&](const std::vector<std::string>& values, bool addData, const std::string& source) {
    EXPECT_TRUE(addData);
    granted = values;
    context = source;
    return DropModel::GetDropDatas(values);
  };
  EXPECT_EQ(login.GetRewardReview(1).size(), 1u);
  EXPECT_EQ(login.ClaimReward(1)[0].count, 500);
  EXPECT_EQ(granted, (std::vector<std::string>{"1,1,500"}));
  EXPECT_EQ(context, "DailyLogin");  // its own source, not the tower's
  engine::LogCapture log;
  EXPECT_TRUE(login.GetRewardReview(2).empty());
  EXPECT_TRUE(login.ClaimReward(2).empty());
  EXPECT_EQ(log.ErrorCount(), 0);  // an empty day is not an error
  // Emptied so that the check after the next claim can tell a grant for day 9 from the one
  // recorded earlier.
  granted.clear();
  EXPECT_TRUE(login.ClaimReward(9).empty());
  EXPECT_TRUE(granted.empty());  // an unknown day grants nothing
  EXPECT_TRUE(log.Contains("Box_ChapterBoxModel_Extra:GetDrops id[9] is invalid."));
}

}  // namespace
