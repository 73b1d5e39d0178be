// The battle pass and its chests, quests and reward tables, the recurring season, the lucky wheel and
// gift codes: title-data documents fed as the backend delivers them.
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/Log.h"
#include "src/tables/HeroTables.h"
#include "src/tables/ShopTables.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/QuestModels.h"
#include "src/tables/models/SeasonModels.h"
#include "tests/tables/TableFixtures.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using tables_test::EquipCells;
using tables_test::EquipRow;
using tables_test::OwnModels;
using tables_test::ScriptedDraws;
using tables_test::TableFrom;

// Feeds title-data JSON and small design tables to the models, then checks what they parse, what
// they hand out and what they report on bad input. Where a model needs an answer from outside, it
// asks a TableLinks hook, which the test fills with a lambda over local variables, so changing a
// local changes the next answer. The hooks and the model instance are shared by the whole process,
// so tests that set them clear them through OwnModels or TableLinks::Reset. PassLevels builds the
// battle pass document: numbered levels, then one closing level with a nonzero TypeReward.
std::string PassLevels(int levels) {
  std::string json = "[";
  for (int lv = 1; lv <= levels; ++lv) {
    // The escaped quotes end up inside the parsed value: level 3 delivers "1,1,300" with its
    // quotes, which the model must strip before it can read the count 300.
    json += "{\"Level\":" + std::to_string(lv) + ",\"TypeReward\":0,\"FreeRewardIcon\":\"1\",\"PaidRewardIcon\":\"bp_chest\","
            "\"FreeReward\":\"\\\"1,1," + std::to_string(100 * lv) + "\\\"\",\"PaidReward\":\"1,601,1\"},";
  }
  // Each entry above ends in a comma, so this last one also makes the array valid JSON. It has no
  // free reward and two paid ones, parted by a semicolon.
  json += "{\"Level\":" + std::to_string(levels + 1) + ",\"TypeReward\":5,\"FreeRewardIcon\":\"\",\"PaidRewardIcon\":\"\","
          "\"FreeReward\":\"\",\"PaidReward\":\"1,602,1;1,2,50\"}]";
  return json;
}

TEST(BattlePassModel, LevelsFromTheTitleData) {
  BattlePassModel pass;
  EXPECT_FALSE(pass.getConfigDataSuccess());
  ASSERT_TRUE(pass.InitFromTitleData(PassLevels(30)));
  EXPECT_TRUE(pass.getConfigDataSuccess());
  // The document holds 31 entries, but the closing extra-reward level does not count towards the
  // maximum.
  EXPECT_EQ(pass.maxBPLevel(), 30);
  EXPECT_EQ(pass.GetBeanByLevel(31)->TypeReward, BattlePassRewardType::extraReward);  // any TypeReward but 0
  EXPECT_EQ(pass.getExtraReward(), (std::vector<std::string>{"1,602,1", "1,2,50"}));
  EXPECT_EQ(pass.GetFreeReward(3)[0].count, 300);  // the quotes come off
  EXPECT_TRUE(pass.GetFreeReward(31).empty());
  EXPECT_EQ(pass.GetRecordByType(BattlePassRewardType::extraReward).size(), 1u);

  ASSERT_TRUE(pass.InitFromTitleData(PassLevels(30)));  // a second delivery replaces the levels
  EXPECT_EQ(pass.GetAllBeans().size(), 31u);
  EXPECT_EQ(pass.maxBPLevel(), 30);

  engine::LogCapture log;
  EXPECT_FALSE(pass.InitFromTitleData("[{\"Level\":1"));  // not JSON: reported, nothing changes
  // Well-formed JSON is refused too when it is an object and not an array of levels.
  EXPECT_FALSE(pass.InitFromTitleData("{\"Level\":1}"));
  EXPECT_EQ(pass.GetAllBeans().size(), 31u);
  EXPECT_TRUE(pass.GetPaidReward(99).empty());
  EXPECT_TRUE(log.Contains("Battle_Pass_paid:GetDrops lv[99] is invalid."));

  // The season record comes in its own document and leaves the levels alone. Its dates stay text
  // as delivered, with or without a time of day.
  ASSERT_TRUE(pass.InitSeasonFromTitleData("{\"Season\":4,\"StartDate\":\"07/01/2024 00:00:00\",\"ExpirationDate\":\"08/01/2024\"}"));
  EXPECT_EQ(pass.GetSeasonData().Season, 4);
  EXPECT_EQ(pass.GetSeasonData().ExpirationDate, "08/01/2024");
  // An empty array is accepted as a delivery, yet the model then counts as having no
  // configuration, so the return value and getConfigDataSuccess can differ.
  ASSERT_TRUE(pass.InitFromTitleData("[]"));
  EXPECT_FALSE(pass.getConfigDataSuccess());
}

TEST(BattlePassChestModel, OpeningsAndPreviews) {
  // The chest model finds gear and materials through LocalModelManager::Instance(), so the pieces
  // below must be in this instance before a chest is opened.
  OwnModels models;
  models->EquipStatModel().Init(*TableFrom<ConfigEquipStat>(
      {tables_test::kEquipHeader, EquipRow(10102, 1, [](EquipCells& c) { c.quality = 2; }),
       EquipRow(20102, 2, [](EquipCells& c) { c.quality = 2; }), EquipRow(30201, 0, [](EquipCells& c) {
         // Two materials of the same kind form the pool that the shard draws pick from.
         c.overlying = 1;
         c.propType = 3;
       }),
       EquipRow(30202, 0, [](EquipCells& c) {
         c.overlying = 1;
         c.propType = 3;
       })}));
  BattlePassChestModel& chests = models->BattlePassChestModel();
  // Chest 601 weighs two gear codes equally and gives count ranges as "min;max". Chest 602 fills
  // nothing but ArtifactRange, with a single number.
  chests.InitData(*TableFrom<ConfigBattlePassChest>(
      {"ID|ChestName|GearWeight|HammerRange|SoulStoneRange|ShardRange|ArtifactRange|GemRange", "601|normal|112_50;122_50|3;5|2;2|3;3|0|10;20",
       "602|empty|||||5|"}));
  {
    // 0.6 of the total 100 is past the first weight: the armour code 122 (position 2, rarity 2).
    ScriptedDraws draws({0, 4, 2, 3, 0, 1, 0, 15}, {0.6f});
    // The whole numbers are used up in this order: 0 picks among the pieces matching code 122, 4
    // hammers, 2 soul stones, 3 shards, then 0, 1, 0 choose each shard, and 15 gems. The artifact
    // cell takes no draw. A changed order of draws would fail here, as each value must lie in the
    // range asked and none may be left over when the block ends.
    const auto list = chests.GetRewardFromBPChest(601);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].id, 20102);
    EXPECT_EQ(list[1].id, 30101);
    EXPECT_EQ(list[1].count, 4);
    EXPECT_EQ(list[2].id, 30105);
    EXPECT_EQ(list[2].count, 2);  // both bounds 2
    EXPECT_EQ(list[3].id, 30201);
    EXPECT_EQ(list[3].count, 2);  // three fragment draws, twice the same id
    EXPECT_EQ(list[4].id, 30202);
    EXPECT_EQ(list[5].type, PropType::eCurrency);
    EXPECT_EQ(list[5].count, 15);
  }
  // The artifact cell of 5 adds no reward, and with the other cells blank the opening is empty.
  EXPECT_TRUE(chests.GetRewardFromBPChest(602).empty());
  // A preview makes no draw: it lists both gear codes, then one entry for each kind of material
  // and the gems with their ranges. Gear shows the code 112 itself, not the id of a piece, and has
  // no range.
  const auto preview = chests.GetPreviewChestItem(601);
  ASSERT_EQ(preview.size(), 6u);
  EXPECT_EQ(preview[0].ItemData.id, 112);
  EXPECT_TRUE(preview[1].Range.empty());
  EXPECT_EQ(preview[2].ItemData.id, 201);
  EXPECT_EQ(preview[2].Range, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(preview[5].ItemData.id, 2);
}

TEST(QuestModels, QuestsChestsSelectionsAndBossRewards) {
  OwnModels models;
  QuestModel& quests = models->QuestModel();
  quests.Init(*TableFrom<ConfigQuest>({"ID|Name|Icon|Type|Target|Property|Point|GoTo|StageUnlock|Weight|UserRole", "1|a|i|1|3|1|10|g|1|0|0",
                                       "2|b|i|2|3|1|10|g|1|0|0;1", "3|c|i|2|3|1|10|g|1|5|2"}));
  EXPECT_EQ(quests.GetListDailyQuest().size(), 1u);
  EXPECT_EQ(quests.GetListQuestByType(QuestType::Recurring).size(), 2u);
  EXPECT_EQ(quests.GetBeanByID(2)->UserRole, (std::vector<int32_t>{0, 1}));

  QuestRewardModel& chests = models->QuestRewardModel();
  // Both rows share the point value 20, so the number of cleared stages decides between them. The
  // underscores around the first reward must not disturb its parsing.
  chests.Init(*TableFrom<ConfigQuestReward>({"PointValue|TotalStage|Reward", "20|1_30|_1,1,300_", "20|31_999|1,1,800"}));
  int32_t cleared = 30;
  // The lambda reads the local by reference, so the model has to ask at each GetDrops call. Stage
  // 30 still belongs to 1_30, 31 starts the next row, and 0 lies below both.
  TableLinks::Get().TotalStageCleared = [&] { return cleared; };
  EXPECT_EQ(chests.GetDrops(20)[0].count, 300);
  cleared = 31;
  EXPECT_EQ(chests.GetDrops(20)[0].count, 800);
  cleared = 0;
  EXPECT_TRUE(chests.GetDrops(20).empty());

  RewardSelectionModel& selections = models->RewardSelectionModel();
  selections.Init(*TableFrom<ConfigRewardSelection>({"ID|Icon|Reward", "1|icon|\"3,101;3,102\""}));
  // The table stores type and id without a count; the count asked for is added to every choice.
  EXPECT_EQ(selections.GetListReward(1, 5), (std::vector<std::string>{"3,101,5", "3,102,5"}));
  EXPECT_EQ(selections.GetListReward(DropModel::DropData(PropType::eRewardSelection, 1, 2)).size(), 2u);
  engine::LogCapture log;
  // A drop of another type and an unknown selection id both give an empty list, each with its own
  // message.
  EXPECT_TRUE(selections.GetListReward(DropModel::DropData(PropType::eEquip, 1, 2)).empty());
  EXPECT_TRUE(selections.GetListReward(DropModel::DropData(PropType::eRewardSelection, 9, 2)).empty());
  EXPECT_TRUE(log.Contains("drop data is not a selection type !!!"));
  EXPECT_TRUE(log.Contains("list selection rewards not found !!!"));

  EventBossRewardModel& boss = models->EventBossRewardModel();
  boss.Init(*TableFrom<ConfigEventBossReward>({"HPStage|HPPercent|Reward", "1|0.75|1,1,500", "2|0.5|1,1,100;1,2,20", "3|0.25|1,2,30"}));
  std::string context;
  // The boss model resolves its rewards through this hook. It must pass addData as false, since
  // asking for the rewards must not add them to the save.
  TableLinks::Get().GetDropFromString = [&](const std::vector<std::string>& values, bool addData, const std::string& source) {
    EXPECT_FALSE(addData);
    context = source;
    return DropModel::GetDropDatas(values);
  };
  // At 0.3 health the thresholds 0.75 and 0.5 are passed and 0.25 is not: id 1 gives 500 + 100 =
  // 600, and id 2 gives 20.
  const auto rewards = boss.GetRewardByBossHpPercent(0.3f);
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].count, 600);  // the first two thresholds, merged by id
  EXPECT_EQ(rewards[1].count, 20);
  EXPECT_EQ(context, "EventBossReward");  // its own source, not the tower's
  EXPECT_TRUE(boss.GetRewardByBossHpPercent(1.0f).empty());
}

TEST(RecurringEventRewardModel, StepsPerDay) {
  RecurringEventRewardModel season;
  // Each string in Rewards is one day, and its parts pair with Steps in order: two days of three
  // steps make six rewards, so index 3 is day 2 at score 100.
  ASSERT_TRUE(season.InitFromTileData(
      R"({"Steps":[100,300,600],"Rewards":["1,2,10;1,1,500;1,8,1","\"1,2,20;1,1,900;1,8,2\""]})"));
  ASSERT_EQ(season.Rewards.size(), 6u);
  std::vector<std::pair<int32_t, int32_t>> dayAndScore;
  for (const auto& reward : season.Rewards) dayAndScore.emplace_back(reward.Day, reward.ScoreNeed);
  EXPECT_EQ(dayAndScore, (std::vector<std::pair<int32_t, int32_t>>{{1, 100}, {1, 300}, {1, 600}, {2, 100}, {2, 300}, {2, 600}}));
  EXPECT_EQ(season.Rewards[3].ProductID, "1,2,20");  // a quoted day reads as an unquoted one
  EXPECT_EQ(season.Rewards[4].DropData().count, 900);
  EXPECT_EQ(season.Rewards[0].ToString(), "Day 1 :: ScoreNeed 100 :: ProductID 1,2,10 :: isClaim False");

  TableLinks::Get().RecurringCurrentDay = [] { return 2; };
  TableLinks::Get().RecurringScore = [] { return 300; };
  // With a score of 300 on day 2, the day 1 reward needing exactly 300 can still be claimed, while
  // the one needing 600 cannot.
  season.Rewards[1].isClaim = true;
  EXPECT_TRUE(season.Rewards[1].isClaimable());  // the claim flag is the caller's to test
  EXPECT_FALSE(season.Rewards[2].isClaimable());
  // No OwnModels here to clear the hooks, so the test does it before the next one runs.
  TableLinks::Reset();

  engine::LogCapture log;
  EXPECT_FALSE(season.InitFromTileData("{\"Steps\":"));
  EXPECT_EQ(season.Rewards.size(), 6u);
  // Surplus rewards do not refuse the document: it replaces the six earlier ones, and the message
  // it logs is the second error after the broken JSON.
  ASSERT_TRUE(season.InitFromTileData(R"({"Steps":[100],"Rewards":["1,2,10;1,1,500"]})"));
  EXPECT_EQ(season.Rewards.size(), 1u);  // more rewards than steps: reported, cut to the steps
  EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(LuckyWheelModel, SectorsAndChestsAsDelivered) {
  LuckyWheelModel wheel;
  EXPECT_EQ(wheel.Chests, nullptr);
  ASSERT_TRUE(wheel.InitFromTileData(R"({"Chests":[{"Point":5,"Reward":"\"1,2,10;1,1,100\"","IsOpen":false}],
                                        "WheelParts":[{"ID":1,"Reward":"1,1,300","Weight":30},{"ID":2,"Reward":"1,8,1","Weight":"x"}]})"));
  ASSERT_EQ(wheel.WheelParts->size(), 2u);
  EXPECT_EQ((*wheel.WheelParts)[1].Weight, 0);  // a member of another type reads as nothing
  EXPECT_EQ((*wheel.Chests)[0].Drops().size(), 2u);
  const auto shared = wheel.Chests;  // the season record keeps the same lists
  (*shared)[0].IsOpen = true;
  EXPECT_TRUE((*wheel.Chests)[0].IsOpen);
}

TEST(GiftCodeModel, TheServerRedeemsAndTheSaveRecordsBeforeTheGrant) {
  GiftCodeModel codes;
  TableLinks::TitleDataAnswer titles;
  titles.hasData = true;
  // A code document served by mistake is never taken in.
  titles.data["GiftCode"] = R"([{"CodeID":"SPRING24","reward":["1,2,100"]}])";
  // The answer is read from the local at each request, so flipping hasData drives getDataSuccess.
  // The last load leaves it true for the submissions below.
  TableLinks::Get().RequestTitleData = [&](std::function<void(const TableLinks::TitleDataAnswer&)> onAnswer) { onAnswer(titles); };
  engine::LogCapture log;
  codes.GetGiftCodeData();
  EXPECT_TRUE(codes.getDataSuccess());
  titles.hasData = false;
  codes.GetGiftCodeData();
  EXPECT_FALSE(codes.getDataSuccess());
  titles.hasData = true;
  codes.GetGiftCodeData();

  std::vector<std::string> trace;
  TableLinks::GiftCodeAnswer server;
  std::string asked;
  TableLinks::Get().RedeemGiftCode = [&](const std::string& code, std::function<void(const TableLinks::GiftCodeAnswer&)> onAnswer) {
    asked = code;
    onAnswer(server);
  };
  // These hooks write to one trace, so the comparison checks order as well as calls: the code is
  // recorded as used before anything is granted, and the rewards are shown last.
  TableLinks::Get().SaveUsedGiftCode = [&](const std::string& code) { trace.push_back("used " + code); };
  TableLinks::Get().GetDropFromString = [&](const std::vector<std::string>& values, bool addData, const std::string& source) {
    trace.push_back("grant " + source + (addData ? " " : " shown only ") + std::to_string(values.size()));
    return DropModel::GetDropDatas(values);
  };
  TableLinks::Get().ShowRewardSimple = [&](const std::vector<DropModel::DropData>& rewards) { trace.push_back("show " + std::to_string(rewards.size())); };
  struct Case {
    TableLinks::GiftCodeAnswer::Result answer;
    GiftCodeModel::SubmitResult result;
    std::vector<std::string> trace;
    bool reachable;
  } cases[] = {
      {TableLinks::GiftCodeAnswer::Result::Redeemed, GiftCodeModel::SubmitResult::Granted, {"used SPRING24", "grant GiftCode 2", "show 2"}, true},
      {TableLinks::GiftCodeAnswer::Result::Refused, GiftCodeModel::SubmitResult::Refused, {}, true},
      {TableLinks::GiftCodeAnswer::Result::Unreachable, GiftCodeModel::SubmitResult::Unreachable, {}, false},
  };
  // The unreachable case has to stay last, because it turns getDataSuccess false and the loop does
  // not load the data again.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    trace.clear();
    // Every answer carries the same two rewards, so an empty trace shows that the model goes by
    // the result and not by the rewards.
    server = {c.answer, "SPRING24", {"1,2,100", "1,1,5000"}, "x"};
    std::optional<GiftCodeModel::SubmitResult> result;
    codes.Submit("SPRING24", [&](GiftCodeModel::SubmitResult r) { result = r; });
    EXPECT_EQ(asked, "SPRING24");
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(codes.getDataSuccess(), c.reachable) << "an unanswered submission asks again at the next press";
  }
  // The capture began before the first load, so neither loading nor submitting may write the code
  // to the log.
  EXPECT_FALSE(log.Contains("SPRING24"));
  // The hooks refer to locals of this test and must be dropped before those go.
  TableLinks::Reset();
}

}  // namespace
