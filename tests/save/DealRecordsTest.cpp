// The deal, pack and limited-offer records: period resets at start-up on the server clock (UTC
// midnight, the culture's week), rows added to the table, lookups of rows the record lacks, and the
// limited offers that legendary pieces and hero trials open on the device clock.
#include <memory>
#include <vector>
#include "engine/base/Log.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave_Shop.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::kNow;  // 2024-07-02 00:00:00 UTC, a Tuesday
constexpr int64_t kDay = 86400;

class DealRecordsTest : public save_test::SaveRulesEnv {
 protected:
  void TearDown() override {
    Utils::SetCultureFirstDayOfWeek(DateTime::DayOfWeek::Sunday);
    SaveRulesEnv::TearDown();
  }
  // Models over other design tables for the calls in between (the records read only these).
  static LocalModelManager& Tables(const char* shop, const char* equip) {
    // Kept to the end of the run: a record may still read the models after the test switched back.
    static std::vector<std::unique_ptr<LocalModelManager>> kept;
    LocalModelManager* m = kept.emplace_back(std::make_unique<LocalModelManager>()).get();
    m->ShopModel().Init(save_test::LoadTable<ConfigShop>(save_test::TablePath(shop)));
    m->EquipStatModel().Init(save_test::LoadTable<ConfigEquipStat>(save_test::TablePath(equip)));
    return *m;
  }
  static LocalSave::EquipOne Piece(int32_t equipId) {
    LocalSave::EquipOne one;
    one.EquipID = equipId;
    return one;
  }
};

TEST_F(DealRecordsTest, FirstStartHoldsEveryRowAndAFuturePeriod) {
  LocalSave& save = Start();
  const auto* daily = save.mDailyDeal();
  const auto* weekly = save.mWeeklyDeal();
  EXPECT_EQ(daily->purchaseHistory, (std::map<int32_t, bool>{{301, false}, {302, false}}));
  EXPECT_EQ(weekly->purchaseHistory, (std::map<int32_t, bool>{{901, false}, {902, false}}));
  EXPECT_EQ(daily->resetTime, kNow + kDay);
  EXPECT_EQ(weekly->resetTime, kNow + 5 * kDay);  // Sunday 2024-07-07 00:00 starts the next week
  EXPECT_EQ(save.mShopOffer()->purchaseHistory,
            (std::map<int32_t, bool>{{401, false}, {501, false}, {601, false}, {602, false}, {603, false}, {701, false},
                                     {801, false}, {802, false}, {803, false}, {901, false}, {902, false}, {1001, false},
                                     {1101, false}, {1102, false}}));
  std::unique_ptr<LocalSave::SaveData> read = MainFileAfterWriter();
  EXPECT_EQ(read->mDailyDealData.resetTime, kNow + kDay);
  EXPECT_EQ(read->mShopOfferData.purchaseHistory.size(), 14u);
}

TEST_F(DealRecordsTest, DailyFlagsResetAtTheFirstStartAfterMidnight) {
  struct Case {
    const char* what;
    int64_t restartAt;
    bool kept;
  } cases[] = {
      {"a second before midnight", kNow + kDay - 1, true},
      {"at midnight itself", kNow + kDay, true},
      {"after midnight", kNow + kDay + 1, false},
      {"days later", kNow + 9 * kDay, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    now = kNow;
    LocalSave& save = Restarted();
    save.mDailyDeal()->resetTime = kNow + kDay;  // a period that ends at the next midnight
    save.mDailyDeal()->MarkAsBuyed(301);
    EXPECT_TRUE(Sent("MainUI_DailyDeal"));
    now = c.restartAt;
    LocalSave& next = Restarted();
    EXPECT_EQ(next.mDailyDeal()->isDealPurchased(301), c.kept);
    EXPECT_FALSE(next.mDailyDeal()->isDealPurchased(302));
    if (!c.kept) { EXPECT_EQ(next.mDailyDeal()->resetTime, (c.restartAt / kDay + 1) * kDay); }
    next.mDailyDeal()->purchaseHistory.clear();  // the next case starts over
    next.mDailyDeal()->Refresh();
  }
}

TEST_F(DealRecordsTest, WeekEndsAfterTheCulturesLastDay) {
  struct Case {
    const char* what;
    DateTime::DayOfWeek first;
    int64_t at;
    int64_t end;
  } cases[] = {
      // 2024-07-06 is a Saturday, 2024-07-07 a Sunday.
      {"Sunday-first, Saturday evening", DateTime::DayOfWeek::Sunday, kNow + 4 * kDay + 80000, kNow + 5 * kDay},
      {"Sunday-first, Sunday", DateTime::DayOfWeek::Sunday, kNow + 5 * kDay, kNow + 12 * kDay},
      {"Monday-first, Sunday evening", DateTime::DayOfWeek::Monday, kNow + 5 * kDay + 80000, kNow + 6 * kDay},
      {"Monday-first, Tuesday", DateTime::DayOfWeek::Monday, kNow, kNow + 6 * kDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Utils::SetCultureFirstDayOfWeek(c.first);
    EXPECT_EQ(LocalSave::WeeklyDealData::WeekEnd(c.at), c.end);
    EXPECT_GT(LocalSave::WeeklyDealData::WeekEnd(c.at), c.at);
  }
  // Sunday-first: a start on the week's last day keeps the flags; the first start of the next week
  // clears them.
  Utils::SetCultureFirstDayOfWeek(DateTime::DayOfWeek::Sunday);
  LocalSave& save = Start();
  save.mWeeklyDeal()->MarkAsBuyed(901);
  now = kNow + 4 * kDay + 80000;
  EXPECT_TRUE(Restarted().mWeeklyDeal()->isDealPurchased(901));
  now = kNow + 5 * kDay + 1;
  LocalSave& next = Restarted();
  EXPECT_FALSE(next.mWeeklyDeal()->isDealPurchased(901));
  EXPECT_EQ(next.mWeeklyDeal()->resetTime, kNow + 12 * kDay);
}

TEST_F(DealRecordsTest, SwappedPackRowIsAddedAndUnknownRowsAnswerNotBought) {
  LocalSave& save = Start();
  save.mShopOffer()->MarkAsBuyed(401);
  LocalSave& next = Restarted();
  // The table now holds 402 in place of 401: the sizes match, the new row still gets its flag.
  LocalModelManager::SetInstanceForTest(&Tables("ConfigShopSwapped", "ConfigEquipStatOffers"));
  next.mShopOffer()->Init();
  LocalModelManager::SetInstanceForTest(&save_test::FixtureTables());
  EXPECT_FALSE(next.mShopOffer()->isPackPurchased(402));
  EXPECT_TRUE(next.mShopOffer()->isPackPurchased(401));  // a removed row stays
  EXPECT_TRUE(MainFileAfterWriter()->mShopOfferData.purchaseHistory.count(402));
  engine::LogCapture log;
  EXPECT_FALSE(next.mShopOffer()->isPackPurchased(777));
  EXPECT_FALSE(next.mDailyDeal()->isDealPurchased(777));
  EXPECT_TRUE(log.Contains("row 777 is not in the record"));
  // The table link reads the record.
  EXPECT_TRUE(TableLinks::Get().isPackPurchased(401));
  // The new-offer mark is saved and announced only when it changes.
  next.mShopOffer()->SetNotify(true);
  EXPECT_TRUE(Sent("MainUI_ShopRedCountUpdate"));
  notifications.clear();
  next.mShopOffer()->SetNotify(true);
  EXPECT_FALSE(Sent("MainUI_ShopRedCountUpdate"));
  EXPECT_TRUE(MainFileAfterWriter()->mShopOfferData.newNoti);
}

TEST_F(DealRecordsTest, LegendaryPiecesOpenTheirPositionsOffer) {
  LocalSave& save = Start();
  LocalSave::LimitTimeOfferData& offers = *save.mLimitTimeOffer();
  LocalModelManager::SetInstanceForTest(&Tables("ConfigShop", "ConfigEquipStatOffers"));
  struct Case {
    const char* what;
    int32_t equipId;
    int32_t offer;  // 0: none opens
  } cases[] = {
      {"position 1", 9000001, 703}, {"position 2", 9000002, 704}, {"position 3", 9000003, 0},
      {"position 4", 9000004, 706}, {"position 5", 9000005, 707}, {"position 6", 9000006, 705},
      {"position 7", 9000017, 0},   {"not legendary", 9000011, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    offers.offerDict.clear();
    offers.AlreadyTriggerID.clear();
    offers.haveNewOffer = false;
    notifications.clear();
    offers.TriggerEquipOffer(Piece(c.equipId));
    if (c.offer == 0) {
      EXPECT_TRUE(offers.offerDict.empty());
      EXPECT_FALSE(offers.haveNewOffer);
      continue;
    }
    ASSERT_EQ(offers.offerDict.count(c.offer), 1u);
    EXPECT_EQ(offers.offerDict.at(c.offer).StartTime, kNow);
    EXPECT_EQ(offers.offerDict.at(c.offer).ExpiredTime, kNow + kDay);
    EXPECT_EQ(offers.AlreadyTriggerID, std::vector<int32_t>{c.equipId});
    EXPECT_TRUE(offers.haveNewOffer);
    EXPECT_TRUE(Sent("MainUI_LimitTimeOffer"));
  }
  // A second piece of a position whose offer is in the record opens nothing and is not recorded.
  offers.offerDict.clear();
  offers.AlreadyTriggerID.clear();
  offers.TriggerEquipOffer(Piece(9000001));
  offers.AlreadyTriggerID.clear();
  offers.TriggerEquipOffer(Piece(9000001));
  EXPECT_TRUE(offers.AlreadyTriggerID.empty());
  // Once the offer is gone a copy may open it again; the same id after that never does.
  offers.RemoveOffer(703);
  offers.TriggerEquipOffer(Piece(9000001));
  EXPECT_EQ(offers.offerDict.count(703), 1u);
  offers.RemoveOffer(703);
  offers.TriggerEquipOffer(Piece(9000001));
  EXPECT_TRUE(offers.offerDict.empty());
  LocalModelManager::SetInstanceForTest(&save_test::FixtureTables());
}

TEST_F(DealRecordsTest, HeroOffersAndTheirEnd) {
  LocalSave& save = Start();
  LocalSave::LimitTimeOfferData& offers = *save.mLimitTimeOffer();
  EXPECT_EQ(LocalSave::LimitTimeOfferData::HeroOfferID("Selene"), 709);
  EXPECT_EQ(LocalSave::LimitTimeOfferData::HeroOfferID("Nobody"), 0);
  offers.TriggerHeroOffer(701);
  offers.TriggerHeroOffer(702);
  EXPECT_TRUE(offers.HaveOfferAvailable());
  // Bought: recorded, never again.
  offers.RemoveOffer(702);
  offers.SaveLimitHeroOfferRecord(702);
  offers.SaveLimitHeroOfferRecord(702);
  EXPECT_EQ(offers.AlreadyTriggerID, std::vector<int32_t>{702});
  offers.TriggerHeroOffer(702);
  EXPECT_EQ(offers.offerDict.count(702), 0u);
  // The device clock runs past the end: the offer stays until the next start removes it.
  now += kDay;
  EXPECT_TRUE(offers.HaveOfferAvailable());
  LocalSave& next = Restarted();
  EXPECT_FALSE(next.mLimitTimeOffer()->HaveOfferAvailable());
  EXPECT_FALSE(MainFileAfterWriter()->mLimitOfferData.offerDict.count(701));
  // Unbought and ended: the next trial opens it again.
  next.mLimitTimeOffer()->TriggerHeroOffer(701);
  EXPECT_EQ(next.mLimitTimeOffer()->offerDict.count(701), 1u);
  EXPECT_TRUE(next.mLimitTimeOffer()->haveNewOffer);
}

}  // namespace

namespace {

// A main file written by the game as it ships (members of these records in their own form, the rest
// left out) loads into the records.
TEST_F(DealRecordsTest, ShippedFormLoads) {
  const std::string text =
      R"({"mHarvest":{"AfkTime":1719878460,"LastTime":1719878400,"AfkGold":120,"AfkExp":48,)"
      R"("Items":{"30105":{"type":3,"id":30105,"count":2,"uniqueid":0}},"ForceRefresh":false},)"
      R"("mHarvestFast":{"LastTime":"2024-07-01T18:30:00.5Z","minutes":360,"unlocked":true},)"
      R"("mDailyDealData":{"purchaseHistory":{"301":true,"302":false},"resetTime":1719964800},)"
      R"("mShopOfferData":{"purchaseHistory":{"601":true},"newNoti":true},)"
      R"("mLimitOfferData":{"offerDict":{"709":{"ID":0,"StartTime":1719878000,"ExpiredTime":1719964400}},)"
      R"("AlreadyTriggerID":[702],"haveNewOffer":true}})";
  std::unique_ptr<LocalSave::SaveData> data = FileUtils::DeserializeObject<LocalSave::SaveData>(text);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->mHarvest.AfkGold, 120);
  EXPECT_EQ(data->mHarvest.Items.at(30105).count, 2);
  EXPECT_EQ(data->mHarvestFast.LastTimeMs, (kNow - 5 * 3600 - 1800) * 1000 + 500);
  EXPECT_TRUE(data->mHarvestFast.unlocked);
  EXPECT_TRUE(data->mDailyDealData.purchaseHistory.at(301));
  EXPECT_EQ(data->mDailyDealData.resetTime, kNow + kDay);
  EXPECT_TRUE(data->mShopOfferData.purchaseHistory.at(601));
  EXPECT_TRUE(data->mShopOfferData.newNoti);
  EXPECT_EQ(data->mLimitOfferData.offerDict.at(709).ExpiredTime, 1719964400);
  EXPECT_EQ(data->mLimitOfferData.AlreadyTriggerID, std::vector<int32_t>{702});
}

}  // namespace
