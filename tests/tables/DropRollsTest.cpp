// Drop rolls, gold piles, the room's gold factor and the gem and progress chests.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/base/Log.h"
#include "src/core/GameLogic.h"
#include "src/tables/BattleTables.h"
#include "src/tables/HeroTables.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/DropGoldModel.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/EquipModels.h"
#include "tests/tables/TableFixtures.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using tables_test::DropRow;
using tables_test::OwnModels;
using tables_test::ScriptedDraws;
using tables_test::TableFrom;

// The three fields by which rolls are compared. The defaulted equality lets EXPECT_EQ compare
// whole lists, order included.
struct Triple {
  int32_t type, id, count;
  bool operator==(const Triple&) const = default;
};

std::vector<Triple> Triples(const std::vector<DropModel::DropData>& list) {
  std::vector<Triple> out;
  for (const auto& d : list) out.push_back({static_cast<int32_t>(d.type), d.id, d.count});
  return out;
}

// Loads the drop model from the header and the given rows. Nothing here holds the table after
// Init, unlike the chapter tests, which keep theirs in a local while the model is used.
void Drops(OwnModels& models, std::initializer_list<std::string> rows) {
  std::vector<std::string> lines = {tables_test::kDropHeader};
  lines.insert(lines.end(), rows.begin(), rows.end());
  models->DropModel().Init(*TableFrom<ConfigDrop>(lines));
}

TEST(DropModel, FixedRowsGiveEveryItem) {
  OwnModels models;
  Drops(models, {DropRow(1, 2, "", "", "", "1,1,100;1,1,50,60,0")});
  ScriptedDraws draws({100, 57});  // a count is drawn for the fixed 100 too, from [100, 101)
  EXPECT_EQ(Triples(models->DropModel().GetDropList(1)), (std::vector<Triple>{{1, 1, 100}, {1, 1, 57}}));
  // The text gives 50 to 60 with both ends included, and the draw leaves its upper bound out, so
  // 61 is passed.
  EXPECT_EQ(draws.ranges[1], std::make_pair(50, 61));
}

// A group that hits takes three draws in this order: chance out of 10000, item by weight, count. A
// miss takes only the first, so the scripted numbers must follow that pattern.
TEST(DropModel, RandomGroupsDrawChanceThenItem) {
  OwnModels models;
  Drops(models, {DropRow(1, 1, "10000", "3,10101,1,1,10"), DropRow(2, 1, "0", "3,10101,1,1,10"),
                 DropRow(3, 1, "2500%", "3,10101,1,1,10"), DropRow(4, 1, "10000", "1,1,5,5,30;1,2,5,5,70"),
                 DropRow(5, 1, "10000", "1,1,50")});
  DropModel& drop = models->DropModel();
  {
    // The top draw of each range: 9999 is still below the chance of 10000, and 9 is the last value
    // inside the weight of 10. The 1 is the count.
    ScriptedDraws draws({9999, 9, 1});
    EXPECT_EQ(Triples(drop.GetDropList(1)), (std::vector<Triple>{{3, 10101, 1}}));
  }
  {
    ScriptedDraws draws({0});  // chance 0: even the lowest draw gives nothing
    EXPECT_TRUE(drop.GetDropList(2).empty());
  }
  {
    // The first roll uses 2499, 0 and 1. The second draws 2500, which is not below the chance, and
    // stops there.
    ScriptedDraws draws({2499, 0, 1, 2500});  // "2500%" is 2500 in 1/10000, like "2500"
    EXPECT_EQ(drop.GetDropList(3).size(), 1u);
    EXPECT_TRUE(drop.GetDropList(3).empty());
  }
  {
    ScriptedDraws draws({0, 29, 5, 0, 30, 5});  // weights 30 and 70: 29 takes the first, 30 the second
    EXPECT_EQ(drop.GetDropList(4)[0].id, 1);
    EXPECT_EQ(drop.GetDropList(4)[0].id, 2);
  }
  {
    ScriptedDraws draws({0});  // an item in the three-field form has weight 0: a random group never gives it
    EXPECT_TRUE(drop.GetDropList(5).empty());
  }
}

TEST(DropModel, AtMostFiveGroupsOneTriplePerGroup) {
  OwnModels models;
  const std::string item = "1,1,1,1,1";
  // The number of rolls is the smaller of chances and groups: row 1 has three chances for five
  // groups, row 2 six chances for five groups.
  Drops(models, {"1|three chances, five groups|1|10000;10000;10000|" + item + "|" + item + "|" + item + "|" + item + "|" + item + "|",
                 "2|six chances|1|10000;10000;10000;10000;10000;10000|" + item + "|" + item + "|" + item + "|" + item + "|" + item + "|"});
  // Eight sets of chance, item and count: three for the first row and five for the second.
  ScriptedDraws draws({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1});
  EXPECT_EQ(models->DropModel().GetDropList(1).size(), 3u);
  EXPECT_EQ(models->DropModel().GetDropList(2).size(), 5u);
}

TEST(DropModel, UnknownDropTypeIsReportedEachRoll) {
  OwnModels models;
  // The row fills both a random group and the fixed items, so an empty result shows that type 3
  // uses neither.
  Drops(models, {DropRow(7, 3, "10000", "1,1,1,1,1", "", "1,1,1")});
  engine::LogCapture log;
  EXPECT_TRUE(models->DropModel().GetDropList(7).empty());
  EXPECT_TRUE(models->DropModel().GetDropList(7).empty());
  EXPECT_EQ(log.ErrorCount(), 2);
  EXPECT_TRUE(log.Contains("Drop_DropModel_Extra:DropOneIDData.GetRandomDrop DropType:3 is invalid!"));
  EXPECT_TRUE(models->DropModel().GetDropList(999).empty());  // no row: reported, nothing
}

TEST(DropModel, BattleGoldFollowsTheRoomFactorOncePerRoom) {
  OwnModels models;
  auto chapter = TableFrom<ConfigChapter>({tables_test::kChapterHeader, "1|||100|a||", "2|HPMax% + 5|||a||",
                                           "3|HPMax% + 5;GoldDrop% + 50;GoldDrop% + 90||100|a||"});
  // The braces set every slot to null, and only the first chapter gets a table. The model is given
  // plain pointers, so the table must stay alive in the local above while rooms are looked up.
  std::array<const ConfigChapter*, ChapterModel::kChapterCount> chapters{};
  chapters[0] = chapter.get();
  models->ChapterModel().Init(chapters);
  Drops(models, {DropRow(1, 2, "", "", "", "1,2001,10,20,1")});
  DropModel& drop = models->DropModel();

  {
    ScriptedDraws draws({12});  // outside a battle the factor is 1
    drop.GetDropList(1);
    EXPECT_EQ(draws.ranges[0], std::make_pair(10, 21));
  }
  int32_t room = 3;
  // These two links make the model see a battle in progress. The room is captured by reference, so
  // changing the variable moves the battle to another room.
  TableLinks::Get().HasRoomGenerator = [] { return true; };
  TableLinks::Get().CurrentRoomID = [&] { return room; };
  {
    // Room 3 takes its first gold modifier, +50 %, so 10 to 20 becomes 15 to 30 and the draw gets
    // 31 as its open upper bound.
    ScriptedDraws draws({15, 30});
    drop.GetDropList(1);
    room = 2;  // a lower room keeps the cached factor of room 3
    drop.GetDropList(1);
    EXPECT_EQ(draws.ranges[0], std::make_pair(15, 31));
    EXPECT_EQ(draws.ranges[1], std::make_pair(15, 31));
  }
  drop.ClearGoldDrop();  // the battle's release: the next battle fetches from its first room again
  {
    // The room is still 2, which has no gold modifier. With the cached 1.5 gone the factor is 1
    // and the range is 10 to 20 again.
    ScriptedDraws draws({10});
    drop.GetDropList(1);
    EXPECT_EQ(draws.ranges[0], std::make_pair(10, 21));
  }
}

TEST(ChapterStatModel, GoldDropPercentIsOnePlusTheModifier) {
  OwnModels models;
  auto chapter = TableFrom<ConfigChapter>(
      {tables_test::kChapterHeader, "1|GoldDrop% + 50|||a||", "2|GoldDrop% + 0.5|||a||", "3|||100|a||", "4|Attack + 5;GoldDrop% + 100;GoldDrop% + 10|||a||",
       "5|GoldDrop + 50|||a||"});
  std::array<const ConfigChapter*, ChapterModel::kChapterCount> chapters{};
  chapters[0] = chapter.get();
  models->ChapterModel().Init(chapters);
  const ChapterStatModel& stats = models->ChapterStatModel();
  EXPECT_FLOAT_EQ(stats.GetGoldDropPercent(1), 1.5f);   // +50 % is held as 5000 in 1/10000
  // Half a percent is 50 in 1/10000, which adds 0.005; whole percents would lose it.
  EXPECT_FLOAT_EQ(stats.GetGoldDropPercent(2), 1.005f);
  EXPECT_FLOAT_EQ(stats.GetGoldDropPercent(3), 1.0f);   // no modifier
  EXPECT_FLOAT_EQ(stats.GetGoldDropPercent(4), 2.0f);   // the first "GoldDrop%" wins
  EXPECT_FLOAT_EQ(stats.GetGoldDropPercent(5), 1.0f);   // only the percentage name counts
  EXPECT_FLOAT_EQ(stats.GetGoldDropPercent(99), 1.0f);  // a room that does not exist
}

TEST(DropGoldModel, PilesOfOneWeightedChoice) {
  OwnModels models;
  // Each choice reads as number of piles, weight, lowest and highest gold. Row 1 can only give
  // three piles of 5 to 8, since its second choice weighs 0. Row 2 is quoted in the file and must
  // still parse.
  auto table = TableFrom<ConfigDropGold>({"ID|GoldDropLevel", "1|3,100,5,8;1,0,50,50", "2|\"2,30,1,1;4,70,2,2\"", "3|1,0,5,5"});
  DropGoldModel& gold = models->DropGoldModel();
  gold.Init(*table);
  {
    // One draw picks the choice out of the total weight of 100, then each of the three piles draws
    // its own gold.
    ScriptedDraws draws({99, 5, 8, 6});
    const auto piles = gold.GetDropList(1);
    ASSERT_EQ(piles.size(), 3u);
    EXPECT_EQ(piles[1].Gold, 8);
    EXPECT_EQ(draws.ranges[0], std::make_pair(0, 100));
    EXPECT_EQ(draws.ranges[1], std::make_pair(5, 9));
  }
  {
    // Weights 30 and 70: draws 0 to 29 take the first choice, so 30 takes the second, with its
    // four piles.
    ScriptedDraws draws({30, 2, 2, 2, 2});  // 30 is past the first choice's weight
    EXPECT_EQ(gold.GetDropList(2).size(), 4u);
  }
  EXPECT_EQ(&gold.GetDropWeight(2), &gold.GetDropWeight(2));  // prepared once
  engine::LogCapture log;
  EXPECT_TRUE(gold.GetDropList(3).empty());  // nothing has weight: reported, no piles
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(DropModel, SumsEquipmentAndReordering) {
  using D = DropModel::DropData;
  // Each sum must pick out its own currency id: 1 is gold, 2 diamonds, 3 keys, 1001 experience, 21
  // and 22 the two chest kinds. Gold appears twice to show that entries are added up: 100 + 50 =
  // 150.
  std::vector<D> list = {D(PropType::eCurrency, 1, 100), D(PropType::eEquip, 10101, 1), D(PropType::eCurrency, 1, 50),
                         D(PropType::eCurrency, 2, 7),   D(PropType::eEquip, 20101, 1), D(PropType::eCurrency, 1001, 30),
                         D(PropType::eCurrency, 21, 1),  D(PropType::eCurrency, 22, 2), D(PropType::eCurrency, 3, 5)};
  EXPECT_EQ(DropModel::GetDropGold(&list), 150);
  EXPECT_EQ(DropModel::GetDropDiamond(&list), 7);
  EXPECT_EQ(DropModel::GetDropKey(&list), 5);
  EXPECT_EQ(DropModel::GetDropExp(&list), 30);
  EXPECT_EQ(DropModel::GetDropDiamondBoxNormal(&list), 1);
  EXPECT_EQ(DropModel::GetDropDiamondBoxLarge(&list), 2);
  // A null list counts as empty, both here and for the equipment below.
  EXPECT_EQ(DropModel::GetDropGold(nullptr), 0);
  EXPECT_EQ(DropModel::GetDropEquips(&list).size(), 2u);
  EXPECT_TRUE(DropModel::GetDropEquips(nullptr).empty());

  std::vector<D> mixed = {D(PropType::eCurrency, 1, 1), D(PropType::eEquip, 10101, 1), D(PropType::eCurrency, 2, 1),
                          D(PropType::eEquip, 20101, 1)};
  TableLinks::Reset();
  ScriptedDraws draws({0, 0});  // each piece in turn taken out and put back at the front
  DropModel::RandomList(mixed);
  // With both draws at 0 the equipment ends up ahead of the currencies, each kind in the reverse
  // of its starting order.
  EXPECT_EQ(Triples(mixed), (std::vector<Triple>{{3, 20101, 1}, {3, 10101, 1}, {1, 2, 1}, {1, 1, 1}}));
}

// Found by fuzzing the reward texts: sums, merges, scaled counts and group weights past 32 bits.
TEST(DropModel, CountsAndWeightsPast32BitsKeepTheirNearestBoundAndAreReported) {
  using D = DropModel::DropData;
  {
    engine::LogCapture log;
    // One past either end of the 32-bit range: a wrapped sum would turn the gold negative and the
    // diamonds positive.
    const std::vector<D> high = {D(PropType::eCurrency, 1, INT32_MAX), D(PropType::eCurrency, 1, 1)};
    const std::vector<D> low = {D(PropType::eCurrency, 2, INT32_MIN), D(PropType::eCurrency, 2, -1)};
    EXPECT_EQ(DropModel::GetDropGold(&high), INT32_MAX);
    EXPECT_EQ(DropModel::GetDropDiamond(&low), INT32_MIN);
    std::vector<D> merged = {D(PropType::eCurrency, 1, 2121210304)};
    // 2121210304 + 1060100101 is 3181310405, above 2147483647, so the merged entry is held at the
    // maximum.
    DropModel::GetDiamondBox_ExcuteHave(merged, {D(PropType::eCurrency, 1, 1060100101)});
    EXPECT_EQ(Triples(merged), (std::vector<Triple>{{1, 1, INT32_MAX}}));
    // One report for each of the three sums held at a bound.
    EXPECT_EQ(log.ErrorCount(), 3) << log.Text();
  }
  OwnModels models;
  // Row 1: the in-battle gold pick-up at the top count, scaled by the gold factor (1 outside a battle).
  // Row 2: weights summing past 32 bits. Row 3: a negative weight weighs nothing.
  Drops(models, {DropRow(1, 2, "", "", "", "1,2001,2147483647"), DropRow(2, 1, "10000", "1,1,5,5,2147483647;1,2,5,5,1"),
                 DropRow(3, 1, "10000", "1,1,5,5,-3;1,2,5,5,4")});
  DropModel& drop = models->DropModel();
  // No script here: the range holds a single value, so the real draw must give it. The open upper
  // bound would be 2147483648, which does not fit in 32 bits.
  EXPECT_EQ(Triples(drop.GetDropList(1)), (std::vector<Triple>{{1, 2001, INT32_MAX}}));
  // Starts after row 1 has been rolled, so the two errors expected below come from the rolls of
  // rows 2 and 3.
  engine::LogCapture log;
  {
    // The weights add up to 2147483648 and are held at INT32_MAX. The highest possible draw is
    // then still below the first weight, so the first item is given.
    ScriptedDraws draws({0, INT32_MAX - 1, 5});  // chance, item, count
    EXPECT_EQ(Triples(drop.GetDropList(2)), (std::vector<Triple>{{1, 1, 5}}));
    EXPECT_EQ(draws.ranges[1], std::make_pair(0, INT32_MAX));
  }
  {
    // The weight of -3 counts as 0, leaving a total of 4 and not 1, and even the lowest draw goes
    // to the second item.
    ScriptedDraws draws({0, 0, 5});
    EXPECT_EQ(Triples(drop.GetDropList(3)), (std::vector<Triple>{{1, 2, 5}}));
    EXPECT_EQ(draws.ranges[1], std::make_pair(0, 4));
  }
  EXPECT_EQ(log.ErrorCount(), 2) << log.Text();

  // A reversed count range with its low end at the top of the range draws from (max, min].
  const DropModel::DropSaveOneData reversed = DropModel::GetDropOne("1,1,2147483647,;1,11");
  ASSERT_EQ(reversed.min, INT32_MAX);
  ASSERT_EQ(reversed.max, 0);
  // Real draws, so bounds are checked and not values. The open bound passed on is max + 1, here 1,
  // and a reversed range leaves it out as well: counts start at 2.
  for (int i = 0; i < 20; ++i) {
    const int32_t count = reversed.count();
    EXPECT_GT(count, 1);
    EXPECT_LE(count, INT32_MAX);
  }
  // The widest reversed range there is; its span does not fit in 32 bits, and the second bound
  // must still be left out.
  EXPECT_GT(GameLogic::Random(INT32_MAX, INT32_MIN), INT32_MIN);
}

// --- Gem chests ---

struct ChestWorld {
  OwnModels models;
  int32_t counter = 0;
  int32_t writes = 0;
  std::set<std::string> prefs;

  // Sets up both gem chests over one drop row chosen by the test. Row 10 is the ordinary drop of
  // either chest; row 20, which gives 99 of id 2, is the epic chest's guaranteed drop and so easy
  // to recognise in a result.
  explicit ChestWorld(const std::string& singleDropRow) {
    Drops(models, {singleDropRow, DropRow(20, 2, "", "", "", "1,2,99")});
    auto equip = TableFrom<ConfigEquipStat>({tables_test::kEquipHeader, tables_test::EquipRow(10101, 1),
                                             tables_test::EquipRow(20101, 2)});
    models->EquipStatModel().Init(*equip);
    auto epic = TableFrom<ConfigChestEpic>({"ID|Type|Price1|Price10|Time|SingleDrop|GiftDrop|GuaranteeDrop", "1|2|100;200;300|2700|2880|10|0|20"});
    models->ChestEpicModel().Init(*epic);
    auto normal = TableFrom<ConfigChestNormal>({"ID|Type|Price1|Time|SingleDrop", "1|1|60|480|10"});
    models->ChestNormalModel().Init(*normal);
    // The links capture this, so a ChestWorld must not be copied or moved while they are set; the
    // tests keep it as a local.
    TableLinks::Get().GuaranteeChestReward = [this] { return counter; };
    // Despite its name the link adds to the counter and does not replace it. Only calls that ask
    // for a save count as writes.
    TableLinks::Get().SetGuaranteeChestReward = [this](int32_t count, bool needSave) {
      counter += count;
      writes += needSave ? 1 : 0;
    };
    TableLinks::Get().GetServerUserID = [] { return uint64_t{77}; };
    TableLinks::Get().PrefsHasKey = [this](const std::string& key) { return prefs.count(key) != 0; };
    // Only the key is remembered, since the tests ask whether it exists and not what it holds.
    TableLinks::Get().PrefsSetInt = [this](const std::string& key, int32_t) { prefs.insert(key); };
  }
};

TEST(GemChests, TheTenthEpicOpeningIsGuaranteed) {
  ChestWorld world(DropRow(10, 2, "", "", "", "1,1,1"));
  // The first opening brings the counter to 9 and the second to 10, which gives the guaranteed
  // drop. The other eight end at 18, short of the next ten.
  world.counter = 8;
  const auto ten = Triples(world.models->DropModel().GetChestTenTimes());
  ASSERT_EQ(ten.size(), 10u);
  for (size_t i = 0; i < ten.size(); ++i) EXPECT_EQ(ten[i].id, i == 1 ? 2 : 1) << i;  // the second roll reaches 10
  EXPECT_EQ(world.counter, 18);
  EXPECT_EQ(world.writes, 1);  // the account record is written once for the ten

  // From 9 a single opening reaches 10 and is guaranteed; the next, at 11, is ordinary again.
  world.counter = 9;
  EXPECT_EQ(Triples(world.models->DropModel().GetDiamondBoxLarge()), (std::vector<Triple>{{1, 2, 99}}));
  EXPECT_EQ(Triples(world.models->DropModel().GetDiamondBoxLarge()), (std::vector<Triple>{{1, 1, 1}}));
  EXPECT_EQ(world.counter, 11);
  EXPECT_EQ(world.models->ChestEpicModel().GetBeanById(1)->GetPrice1(0), 100);
  EXPECT_EQ(world.models->ChestEpicModel().GetBeanById(1)->GetPrice1(2), 300);
  // An index past the three prices gives the last one.
  EXPECT_EQ(world.models->ChestEpicModel().GetBeanById(1)->GetPrice1(7), 300);
}

TEST(GemChests, TheFirstOpeningNeverStartsWithAWeapon) {
  ChestWorld world(DropRow(10, 1, "10000", "3,10101,1,1,50;3,20101,1,1,50"));
  {
    // Three full rolls of chance, item and count. Item draws 10 and 20 fall under the first weight
    // of 50 and give the weapon, which is thrown away; 70 gives the armour.
    ScriptedDraws draws({0, 10, 1, 0, 20, 1, 0, 70, 1});  // weapon, weapon, then armour
    EXPECT_EQ(Triples(world.models->DropModel().GetDiamondBoxNormal()), (std::vector<Triple>{{3, 20101, 1}}));
  }
  // The mark carries the user id from the link, 77, so each account has a first opening of its
  // own.
  EXPECT_TRUE(world.prefs.count("GetDiamondBox1_FirstGet_77"));
  {
    ScriptedDraws draws({0, 10, 1});  // later openings may start with a weapon, the epic chest too
    EXPECT_EQ(Triples(world.models->DropModel().GetDiamondBoxLarge()), (std::vector<Triple>{{3, 10101, 1}}));
  }
}

TEST(GemChests, AChestOfOnlyWeaponsStopsRerolling) {
  // The only drop is a weapon, so rerolling could never succeed. The rerolls must end by
  // themselves, hand out the weapon and report it once.
  ChestWorld world(DropRow(10, 2, "", "", "", "3,10101,1"));
  engine::LogCapture log;
  EXPECT_EQ(Triples(world.models->DropModel().GetDiamondBoxNormal()), (std::vector<Triple>{{3, 10101, 1}}));
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(GemChests, GiftsMergeIntoTheList) {
  using D = DropModel::DropData;
  std::vector<D> list = {D(PropType::eCurrency, 2, 10)};
  // An entry with the same type and id is added to the one in the list, 10 + 5 = 15; a new one
  // goes to the end.
  DropModel::GetDiamondBox_ExcuteHave(list, {D(PropType::eCurrency, 2, 5), D(PropType::eEquip, 10101, 1)});
  EXPECT_EQ(Triples(list), (std::vector<Triple>{{1, 2, 15}, {3, 10101, 1}}));
}

TEST(BoxChapterModel, EarnedChestsAndTheirTexts) {
  OwnModels models;
  auto table = TableFrom<ConfigBoxChapter>({"ID|Chapter|Stage|TotalStage|Reward", "1|1|5|5|\"1,1,300;1,2,10\"", "2|1|10|10|1,1,500",
                                            "3|3|10|20|"});
  BoxChapterModel& boxes = models->BoxChapterModel();
  boxes.Init(*table);
  struct Case { int32_t cleared, opened, expected; };
  // A chest is earned once the cleared stages reach its TotalStage of 5, 10 or 20, that stage
  // included: 19 earns two and 20 earns three. Opened chests are taken off, so 25 cleared with two
  // opened leaves one.
  for (const Case& c : {Case{4, 0, 0}, Case{5, 0, 1}, Case{12, 0, 2}, Case{19, 0, 2}, Case{20, 0, 3}, Case{30, 0, 3}, Case{25, 2, 1}}) {
    EXPECT_EQ(boxes.GetOpenCount(c.cleared, c.opened), c.expected) << c.cleared << " cleared, " << c.opened << " opened";
  }
  EXPECT_EQ(Triples(boxes.GetDrops(1)), (std::vector<Triple>{{1, 1, 300}, {1, 2, 10}}));
  // Chest 3 exists with an empty reward and gives nothing; the unknown chest 9 below gives nothing
  // either, but is reported.
  EXPECT_TRUE(boxes.GetDrops(3).empty());
  EXPECT_EQ(boxes.GetNextLevel(2), 10);
  // There is no chest 4, and INT32_MAX stands for a level that is out of reach.
  EXPECT_EQ(boxes.GetNextLevel(4), INT32_MAX);
  // Total stage 20 belongs to the row with chapter 3 and stage 10, and the text is built from
  // those two.
  EXPECT_EQ(boxes.ConvertTotalStageToUIText(20), "3-10");
  engine::LogCapture log;
  EXPECT_TRUE(boxes.GetDrops(9).empty());
  EXPECT_TRUE(log.Contains("Box_ChapterBoxModel_Extra:GetDrops id[9] is invalid."));

  // A chest row with a kind no claim grants is reported as the table loads; its row still loads.
  OwnModels other;
  // Set up before Init, because the report comes while the table loads and not when the chest is
  // claimed.
  engine::LogCapture loading;
  other->BoxChapterModel().Init(*TableFrom<ConfigBoxChapter>({"ID|Chapter|Stage|TotalStage|Reward", "1|1|5|5|\"1,4,1;3,30101,1\""}));
  EXPECT_TRUE(loading.Contains("chest 1 holds a reward it cannot grant: 3,30101,1"));
  EXPECT_FALSE(loading.Contains("cannot grant: 1,4,1"));
  EXPECT_EQ(other->BoxChapterModel().GetAllBeans().size(), 1u);
}

}  // namespace
