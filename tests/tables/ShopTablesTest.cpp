// Shop rows and product ids, the gold rate, the daily shop, the mystery shop, offers and funds.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "src/tables/ShopTables.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ShopDailyModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/tables/models/ShopMysticModel.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

using tables_test::OwnModels;
using tables_test::ScriptedDraws;
using tables_test::TableFrom;

// Feeds the shop, offer and fund models small hand-written tables and checks what they choose,
// count and log. Each test builds its own set of models, and TableFrom turns a header line and
// rows split by "|" into the config a model takes in Init or InitData. State from the rest of the
// game comes in through callbacks on TableLinks, which the tests replace with lambdas over local
// variables. Random draws are scripted and the clock is fixed where a result depends on them. Log
// captures are opened shortly before the lookups that are meant to fail.
const std::string kShopHeader =
    "ID|ShopType|ProductID|IconName|ShowCond|CloseCond|Position|ProductType|ProductNum|PriceType|Price|PackValue|ValueMultiplier";

TEST(ShopModel, RowsProductsAndGoldPacks) {
  OwnModels models;
  ShopModel& shop = models->ShopModel();
  // Rows 501 and 901 share a product id to test which one a lookup finds. The reward lists of 501
  // and 502 differ in being quoted or not, and both forms must parse alike.
  shop.Init(*TableFrom<ConfigShop>({kShopHeader, "101|1|||0|0|1|1|0|2|60||1", "102|1|||0|0|2|1|0|2|120.9||1",
                                    "501|5|com.dorvelin.starterpack||0|0|1|1|0|3|0.99|\"1,2,200;3,30101,5\"|8",
                                    "502|5|com.dorvelin.starterplus||0|0|2|1|0|3|4.99|1,2,200;3,30101,5|6",
                                    "901|9|com.dorvelin.starterpack||0|0|1|1|0|3|2.99|1,2,9|5"}));
  EXPECT_EQ(shop.buy_gold_diamond(0), 60);
  // The argument is a position counted from 0, not a row id. The price 120.9 is cut to 120 rather
  // than rounded, and a position outside the packs gives 0.
  EXPECT_EQ(shop.buy_gold_diamond(1), 120);
  EXPECT_EQ(shop.buy_gold_diamond(3), 0);
  EXPECT_EQ(shop.buy_gold_diamond(-1), 0);
  EXPECT_EQ(shop.GetStarterPackRecords()->ID, 501);  // two rows of one product: the earlier
  // Product ids are compared with case, so the capital letters here match no row.
  EXPECT_EQ(shop.GetBeanByProductId("com.dorvelin.StarterPack"), nullptr);
  // Row 101 exists but has an empty PackValue, which yields an empty list.
  EXPECT_TRUE(shop.GetReward(101).empty());
  const auto quoted = shop.GetReward(501);
  const auto plain = shop.GetReward(502);
  ASSERT_EQ(quoted.size(), 2u);
  EXPECT_EQ(quoted[1].id, plain[1].id);
  EXPECT_EQ(shop.GetAllShopOfferRecords().size(), 3u);
  EXPECT_EQ(shop.GetWeeklyDealRecords().size(), 1u);

  std::set<int32_t> bought = {501};
  // The lambda holds the set by reference, so inserting 502 later changes its answer without
  // setting the link again. With 501 bought, the check moves on to 502.
  TableLinks::Get().isPackPurchased = [&](int32_t id) { return bought.count(id) != 0; };
  shop.CheckStaterPackOffer();
  EXPECT_EQ(shop.StaterPackSessionID(), 502);
  bought.insert(502);
  shop.CheckStaterPackOffer();  // every starter pack bought: the last choice stays
  EXPECT_EQ(shop.StaterPackSessionID(), 502);
  engine::LogCapture log;
  EXPECT_TRUE(shop.GetReward(7).empty());
  EXPECT_TRUE(log.Contains("Box_ChapterBoxModel_Extra:GetDrops id[7] is invalid."));
}

TEST(ShopGoldModel, RateOfTheLastStepReached) {
  OwnModels models;
  ShopGoldModel& gold = models->ShopGoldModel();
  gold.Init(*TableFrom<ConfigShopGold>({"ID|Level|Price", "1|0|10", "2|10|15", "3|30|25"}));
  int32_t cleared = 0;
  TableLinks::Get().TotalStageCleared = [&] { return cleared; };
  struct Case { int32_t cleared, price; };
  // The cases sit on both sides of each step: 9 cleared stages still give the rate of level 0, 10
  // already give that of level 10, and 500 stay on the last row.
  for (const Case& c : {Case{0, 10}, Case{9, 10}, Case{10, 15}, Case{29, 15}, Case{30, 25}, Case{500, 25}}) {
    cleared = c.cleared;
    EXPECT_EQ(gold.GetDiamond2Gold(), c.price) << c.cleared;
  }
}

TEST(ShopDailyModel, GoodsOfTheChapterOnePerSlot) {
  OwnModels models;
  ShopDailyModel& daily = models->ShopDailyModel();
  // Two slots with one possible winner each. In slot 1, row 1 has weight 0 and row 2 weight 5. In
  // slot 2, row 3 weighs 100 but belongs to chapter 2, so chapter 1 is left with rows 4 and 5,
  // weighing 0 and 7.
  daily.Init(*TableFrom<ConfigShopDaily>({"ID|Type|Slot|Chapter|ProductId|Time|Discount|Weight|PriceType|Price",
                                          "1|1|1|1;2|3,30101,5|3|0|0|1|500", "2|1|1|1;2|\"3,30105,5\"|3|0|5|1|600",
                                          "3|1|2|2|1,101,1|1|20|100|2|40", "4|1|2|1|1,102,1|1|20|0|2|80", "5|1|2|1|1,103,1|1|20|7|2|90"}));
  TableLinks::Get().Stage_GetCurrentChapter = [] { return 1; };
  // A draw of 0 is the edge case: it must pass over the row of weight 0 that stands first in each
  // slot and land on the next one.
  ScriptedDraws draws({0, 0});
  const auto goods = daily.GetShopItems(ShopDailyType::Daily);
  ASSERT_TRUE(goods.has_value());
  ASSERT_EQ(goods->size(), 2u);
  EXPECT_EQ((*goods)[0]->id, 2);  // weights 0 and 5: always the second
  EXPECT_EQ((*goods)[0]->ProductId, "3,30105,5");
  EXPECT_EQ((*goods)[1]->id, 5);  // row 3 is not offered in chapter 1
  // A type without rows gives no value at all, which callers can tell from an empty list.
  EXPECT_FALSE(daily.GetShopItems(ShopDailyType::Weekly).has_value());
}

TEST(ShopDailyRefreshModel, NextRefreshMidnight) {
  OwnModels models;
  ShopDailyRefreshModel& refresh = models->ShopDailyRefreshModel();
  // Weekdays are counted from Sunday as 1, so the 2 of the second row is Monday.
  refresh.Init(*TableFrom<ConfigShopDailyRefresh>({"ID|Cost|DateRefresh", "1|10;20|1;2;3;4;5;6;7", "2|50|2", "3|0|"}));
  const int64_t monday = 1704067200;  // 2024-01-01 00:00 UTC, a Monday
  engine::WallClock::SetFixedUtcMs((monday + 10 * 3600) * 1000);
  // Asked at 10:00 on Monday, a row listing the whole week refreshes at the coming midnight, the
  // start of Tuesday.
  EXPECT_EQ(refresh.GetRefreshTime(1), monday + 86400);
  EXPECT_EQ(refresh.GetRefreshTime(2), monday + 7 * 86400);  // only Monday, asked on a Monday
  engine::WallClock::SetFixedUtcMs((monday + 3 * 86400) * 1000);
  // From Thursday the next Monday is four days off, the same moment as in the answer given on
  // Monday.
  EXPECT_EQ(refresh.GetRefreshTime(2), monday + 7 * 86400);
  engine::LogCapture log;
  EXPECT_EQ(refresh.GetRefreshTime(3), 0);  // no weekday to refresh on
  EXPECT_EQ(refresh.GetRefreshTime(9), 0);
  EXPECT_EQ(log.ErrorCount(), 2);
  // The fixed time is static state that outlives this test, so it is cleared for the tests that
  // follow.
  engine::WallClock::SetFixedUtcMs(std::nullopt);
}

// Holds the mystery shop's saved record for a test: the model reads and writes stage and rate
// through pointers, and reports a save by raising refreshes. The callbacks capture this object's
// address, so it must stay in place while the models are used.
struct MysticWorld {
  OwnModels models;
  int32_t stage = 1;
  int32_t rate = 0;
  int32_t refreshes = 0;

  MysticWorld() {
    // Chapter 1 starts at a chance of 1000, gains 500 per miss and allows rooms 2 to 9. The single
    // entry in row 3's ShowRoom is deliberately malformed for the error case.
    models->ShopMysticShowModel().Init(*TableFrom<ConfigShopMysticShow>(
        {"ID|ShowProb|AddProb|ShowRoom|ShopTypeProb", "1|1000|500|2;9|0;10", "2|3000|100|1;5|10", "3|1000|0|4|10"}));
    TableLinks::Get().MysticShopData = [this] {
      return TableLinks::MysticShopRecord{&stage, &rate, [this] { ++refreshes; }};
    };
    // Row 1 serves stages 1 and 2 and positions 1 and 2 at once through its lists. Rows 2 and 3
    // compete for position 3 with equal weights.
    models->ShopMysticModel().Init(*TableFrom<ConfigShopMystic>(
        {"ID|Stage|ShopType|Position|ProductType|ProductId|ProductNum|PriceType|Price|OriginalPrice|Discount|Weights|AdProb",
         "1|1;2|2|1;2|1|101|1|1|100|200|50|10|0", "2|1|2|3|1|102|1|2|10|20|50|10|0", "3|1|2|3|1|103|1|2|10|20|50|10|0"}));
  }
};

TEST(ShopMysticModel, PlacementChanceGrowsAndRestarts) {
  MysticWorld world;
  ShopMysticModel& mystic = world.models->ShopMysticModel();
  {
    // No draws are scripted because these refusals depend on the room alone: a boss room, then
    // rooms before and after the permitted range.
    ScriptedDraws none({});
    EXPECT_FALSE(mystic.RandomShop(1, 5, ShopMysticModel::kBossRoom));
    EXPECT_FALSE(mystic.RandomShop(1, 0, 1));
    EXPECT_FALSE(mystic.RandomShop(1, 10, 1));  // past ShowRoom
  }
  world.rate = 1000;
  {
    // The three misses raise the chance from 1000 to 1500, 2000 and 2500. The last draw, 2499, is
    // the highest that still hits at 2500, since a draw must be below the chance.
    ScriptedDraws draws({5000, 5000, 5000, 2499});
    EXPECT_FALSE(mystic.RandomShop(1, 2, 1));  // the first room of ShowRoom may get it
    EXPECT_FALSE(mystic.RandomShop(1, 3, 1));
    EXPECT_FALSE(mystic.RandomShop(1, 9, 1));  // and the last
    EXPECT_EQ(world.rate, 2500);               // three misses
    EXPECT_TRUE(mystic.RandomShop(1, 4, 1));
    EXPECT_EQ(world.rate, 1000);  // a hit sets it back
  }
  {
    ScriptedDraws draws({2999});
    EXPECT_TRUE(mystic.RandomShop(2, 3, 1));  // another chapter starts from its own chance before the draw
    EXPECT_EQ(world.stage, 2);
  }
  mystic.AddRatio(2);
  EXPECT_EQ(world.rate, 3100);
  // Three misses and a hit in chapter 1 make four, the move to chapter 2 and its hit two more, and
  // AddRatio the seventh. The refused rooms save nothing.
  EXPECT_EQ(world.refreshes, 7);  // every change is saved
  engine::LogCapture log;
  EXPECT_FALSE(mystic.RandomShop(9, 3, 1));
  EXPECT_FALSE(mystic.RandomShop(3, 4, 1));  // a ShowRoom of one entry
  EXPECT_TRUE(log.Contains("RandomShop stage:[9] is not in Shop_MysticShopShow.xls"));
  EXPECT_TRUE(log.Contains("RandomShop stage:[3].ShowRoom.Length[1] != 2"));
}

TEST(ShopMysticModel, ShopTypesAndGoods) {
  MysticWorld world;
  const ShopMysticModel& mystic = world.models->ShopMysticModel();
  for (const auto& [type, count] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 3}, {3, 3}, {4, 3}, {5, 2}, {6, 2}}) {
    EXPECT_EQ(ShopMysticModel::GetSellCount(type), count) << type;
  }
  {
    // One draw per position. Position 3 has rows 2 and 3 at weight 10 each, so 15 falls past the
    // first ten and picks row 3.
    ScriptedDraws draws({0, 0, 15});
    const auto goods = mystic.GetListByStage(1, 2);
    ASSERT_EQ(goods.size(), 3u);
    EXPECT_EQ(goods[2]->ID, 3);
  }
  {
    // Shop types are positions in ShopTypeProb counted from 1, so the weights 0 and 10 leave type
    // 2 for any draw.
    ScriptedDraws draws({3});
    EXPECT_EQ(mystic.GetRandomShopType(), 2);  // chapter 1 weighs type 1 at 0
  }
  engine::LogCapture log;
  TableLinks::Get().BattleCurrentChapter = [] { return 5; };
  EXPECT_EQ(mystic.GetRandomShopType(), 0);
  EXPECT_TRUE(log.Contains("Shop_MysticShopModel_Extra:stage 5 is not in mCountList!"));
  EXPECT_TRUE(mystic.GetListByStage(5, 2).empty());
  EXPECT_TRUE(log.Contains("GetListByStage[5] is not in mList."));
  EXPECT_EQ(ShopMysticModel::GetSellCount(7), 0);
  EXPECT_TRUE(log.Contains("the shoptype:7 is not in mSellCounts!"));
}

TEST(PersonalOfferModel, OffersOfTheSegment) {
  OwnModels models;
  PersonalOfferModel& offers = models->PersonalOfferModel();
  // The rows cover three kinds of TargetUser: a list of segments, an empty cell, and segment 0.
  offers.Init(*TableFrom<ConfigPersonalOffer>(
      {"ID|ProductID|OfferReward|TargetUser|ResetType|EventTrigger|SpecialCondition|TimeDuration|ReTriggerTime",
       "1|com.dorvelin.welcome|\"1,2,300\"|1;2|none|1||24|0", "2|com.dorvelin.nobody|1,2,1||none|1||24|0",
       "3|com.dorvelin.weekly|1,2,5|0|none|3||24|0"}));
  auto ids = [&](int32_t trigger) {
    std::vector<int32_t> out;
    for (const PersonalOffer* offer : offers.GetAllOfferByConditions(trigger)) out.push_back(offer->ID);
    return out;
  };
  EXPECT_EQ(ids(3), (std::vector<int32_t>{3}));  // before the backend's segment: segment 0
  std::vector<int32_t> triggered;
  // Set before the segment arrives, because setting the segment is what fires the triggers.
  TableLinks::Get().TriggerPersonalOffer = [&](int32_t condition) { triggered.push_back(condition); };
  offers.SetUserPlayfabSegment(2);
  EXPECT_EQ(triggered, (std::vector<int32_t>{1, 3}));  // the login offers, then the weekly ones
  EXPECT_TRUE(offers.Playfab_connnected());
  EXPECT_EQ(ids(1), (std::vector<int32_t>{1}));  // an offer without targets is never chosen
  // Row 3 targets segment 0 alone, so it drops out once the user is in segment 2.
  EXPECT_TRUE(ids(3).empty());
  EXPECT_TRUE(offers.isPersonalOffer("com.dorvelin.welcome"));
  EXPECT_FALSE(offers.isPersonalOffer("com.dorvelin.Welcome"));
  // The last number of "1,2,300" is the count.
  EXPECT_EQ(offers.GetReward(1)[0].count, 300);
  engine::LogCapture log;
  EXPECT_TRUE(offers.GetReward(9).empty());
  EXPECT_TRUE(log.Contains("GetDrops id[9] is invalid."));
}

TEST(LimitTimeOfferModel, DatedOffers) {
  OwnModels models;
  engine::WallClock::SetFixedUtcMs(int64_t{1704067200} * 1000);  // 01/01/2024 00:00 UTC
  LimitTimeOfferModel& offers = models->LimitTimeOfferModel();
  EXPECT_FALSE(offers.HaveDealAvailable());
  // Dates are month first, with an optional time of day. Against the fixed clock, offer 1 is
  // running, offer 2 has not begun and offer 3 is running.
  offers.SetOfferFromPlayfab({{1, "12/31/2023 12:00:00", "01/02/2024"}, {2, "01/05/2024", "01/09/2024"}, {3, "12/01/2023", "02/01/2024"}});
  ASSERT_EQ(offers.GetAllOffer().size(), 3u);
  EXPECT_EQ(offers.GetAllOffer()[0].StartTime, 1704024000);
  EXPECT_TRUE(offers.GetAllOffer()[0].Durationable());
  EXPECT_FALSE(offers.GetAllOffer()[1].Durationable());  // starts later
  EXPECT_FALSE(offers.GetAllOffer()[1].isAvailable());
  // Marks offers 1 and 3 as bought and leaves 2 unbought. Offer 2 has not started, so nothing is
  // available, though two offers are within their dates.
  TableLinks::Get().isPackPurchased = [](int32_t id) { return id != 2; };
  EXPECT_TRUE(offers.GetAllOffer()[2].Durationable());
  EXPECT_FALSE(offers.GetAllOffer()[2].isAvailable());  // bought
  EXPECT_FALSE(offers.HaveDealAvailable());
  // A default-built TableLinks supplies the original callback, under which the running offers
  // count as not bought.
  TableLinks::Get().isPackPurchased = TableLinks().isPackPurchased;
  EXPECT_TRUE(offers.HaveDealAvailable());
  engine::WallClock::SetFixedUtcMs(std::nullopt);
}

TEST(FundModels, RewardsPerLevel) {
  OwnModels models;
  GemFundingModel& gems = models->GemFundingModel();
  gems.InitData(*TableFrom<ConfigGemFunding>({"Chapter|FreeReward|PremiumReward", "1|1,2,50|\"1,2,200;1,103,1\""}));
  EXPECT_EQ(gems.GetPremiumReward(1).size(), 2u);
  ShardFundingModel& shards = models->ShardFundingModel();
  // Both rows have SpecialNum 30 but differ in SpecialShard, 0 against 2, so the flag cannot come
  // from SpecialNum.
  shards.InitData(*TableFrom<ConfigShardFunding>({"Level|FreeReward|PremiumReward|SpecialShard|SpecialNum", "5|1,203,5|1,203,20|0|30",
                                                  "10|1,203,10|3,30202,30|2|30"}));
  EXPECT_FALSE(shards.GetBeanByLevel(5)->isSpecialShard);
  EXPECT_TRUE(shards.GetBeanByLevel(10)->isSpecialShard);
  engine::LogCapture log;
  // A level without a row gives an empty list and an error whose prefix tells the fund and the
  // free or premium track apart.
  EXPECT_TRUE(gems.GetFreeReward(3).empty());
  EXPECT_TRUE(shards.GetPremiumReward(3).empty());
  EXPECT_TRUE(log.Contains("Gem_Pass_free:GetDrops lv[3] is invalid."));
  EXPECT_TRUE(log.Contains("Shard_Pass_premium:GetDrops lv[3] is invalid."));
}

}  // namespace
