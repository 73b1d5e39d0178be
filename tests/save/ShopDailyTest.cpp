// The daily shop's record: the day check at start-up, weekday redraws, the rising early-redraw price,
// purchases and the gold goods scaled to the idle rate.
#include "engine/base/Log.h"
#include "src/save/LocalSave_Shop.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::kNow;  // 2024-07-02 00:00:00 UTC, a Tuesday
constexpr int64_t kDay = 86400;

class ShopDailyTest : public save_test::SaveRulesEnv {
 protected:
  static std::vector<int32_t> Ids(const ShopDaily& shop) {
    std::vector<int32_t> ids;
    for (const ShopDailyItemData& item : shop.Items) ids.push_back(item.ID);
    return ids;
  }
};

TEST_F(ShopDailyTest, FirstStartDrawsEveryTab) {
  ShopDailyData& shop = *Start().mShopDailyData();
  EXPECT_TRUE(shop.IsNew);
  EXPECT_FALSE(shop.ForceRefresh);
  EXPECT_EQ(shop.RefreshTime, kNow + kDay);
  ASSERT_EQ(shop.mDict.size(), 3u);
  EXPECT_EQ(Ids(shop.mDict.at(0)), std::vector<int32_t>{1});
  EXPECT_EQ(Ids(shop.mDict.at(1)), (std::vector<int32_t>{11, 13}));  // one good per slot
  EXPECT_EQ(shop.mDict.at(1).Items[0].Attempt, 3);
  EXPECT_EQ(shop.GetShopData(7), nullptr);
  std::unique_ptr<LocalSave::SaveData> read = MainFileAfterWriter();
  EXPECT_EQ(Ids(read->mShopDailyData.mDict.at(1)), (std::vector<int32_t>{11, 13}));
}

TEST_F(ShopDailyTest, MondayOnlyTabRedrawsOnItsDay) {
  struct Case {
    const char* what;
    int64_t at;
    int64_t next;
  } cases[] = {
      {"drawn on a Monday: the next Monday", kNow - kDay + 3600, kNow + 6 * kDay},
      {"drawn on a Sunday: the next day", kNow - 2 * kDay + 3600, kNow - kDay},
      {"drawn on a Tuesday", kNow, kNow + 6 * kDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    now = c.at;
    EXPECT_EQ(LocalModelManager::Instance().ShopDailyRefreshModel().GetRefreshTime(2), c.next);
  }
  // The weekly tab is redrawn at the first day check on or after its Monday, the daily tab every day.
  now = kNow;
  LocalSave& save = Start();
  save.mShopDailyData()->SetIsNew(false);
  save.mShopDailyData()->mDict.at(2).Items[0].Attempt = 0;
  save.mShopDailyData()->mDict.at(1).Items[0].Attempt = 0;
  save.mShopDailyData()->Refresh();
  now = kNow + kDay + 60;  // Wednesday
  ShopDailyData& wednesday = *Restarted().mShopDailyData();
  EXPECT_TRUE(wednesday.IsNew);
  EXPECT_EQ(wednesday.mDict.at(1).Items[0].Attempt, 3);  // redrawn
  EXPECT_EQ(wednesday.mDict.at(2).Items[0].Attempt, 0);  // kept until Monday
  now = kNow + 6 * kDay + 60;  // Monday
  ShopDailyData& monday = *Restarted().mShopDailyData();
  EXPECT_EQ(monday.mDict.at(2).Items[0].Attempt, 2);
  EXPECT_EQ(monday.mDict.at(2).RefreshTime, kNow + 13 * kDay);
}

TEST_F(ShopDailyTest, SameDayRestartRedrawsNothing) {
  LocalSave& save = Start();
  save.mShopDailyData()->SetIsNew(false);
  save.mShopDailyData()->Buy(1, 11, 2);
  now += 23 * 3600;
  ShopDailyData& again = *Restarted().mShopDailyData();
  EXPECT_FALSE(again.IsNew);
  EXPECT_EQ(again.mDict.at(1).Items[0].Attempt, 1);
}

TEST_F(ShopDailyTest, EarlyRedrawPriceRisesAndStartsOver) {
  ShopDaily& tab = *Start().mShopDailyData()->GetShopData(1);  // Cost 10;20;50
  std::vector<int32_t> prices;
  for (int i = 0; i < 4; ++i) {
    prices.push_back(tab.GetRefreshCost());
    tab.RefreshShop();
  }
  EXPECT_EQ(prices, (std::vector<int32_t>{10, 20, 50, 50}));
  EXPECT_EQ(tab.RefreshCount, 4);
  tab.Reset();
  EXPECT_EQ(tab.GetRefreshCost(), 10);
  // A tab without prices refuses: it never redraws for nothing.
  engine::LogCapture log;
  ShopDaily unknown;
  unknown.Type = 9;
  EXPECT_EQ(unknown.GetRefreshCost(), -1);
  EXPECT_TRUE(log.Contains("has no redraw prices"));
}

TEST_F(ShopDailyTest, GoldGoodsScaleToTheIdleRate) {
  LocalSave& save = Start();
  save.mCardData->mList[108].CardID = 108;
  save.mCardData->mList[108].level = 5;  // 20 gold a minute
  const DropModel::DropData drop = save.mShopDailyData()->GetShopData(0)->Items[0].GetDropData();  // 5 gold
  EXPECT_EQ(drop.id, 1);
  EXPECT_EQ(drop.count, 6000);
  // Buying has no lower bound of its own.
  ShopDaily& tab = *save.mShopDailyData()->GetShopData(1);
  tab.Buy(11, 5);
  EXPECT_EQ(tab.Items[0].Attempt, -2);
  tab.Buy(99, 1);  // not drawn: nothing
}

}  // namespace
