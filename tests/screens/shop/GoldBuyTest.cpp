// The gold exchange window: the missing gold for the gem price of the gold packs, paid in one saved
// change; short of gems the gem shop is asked for; with no gold packs known nothing is sold.
#include <gtest/gtest.h>

#include "src/core/Registries.h"
#include "src/save/Formula.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/shop/GoldBuyUICtrl.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace {

using engine::UiTestDriver;

class GoldBuyTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain});
  }
  GoldBuyUICtrl* Open(int64_t gold, std::function<void(int32_t)> callback) {
    WindowUI::ShowGoldBuy(CoinExchangeSource::EKEY, gold, std::move(callback));
    UiTestDriver::Frames(2);
    return engine::Object::FindObjectOfType<GoldBuyUICtrl>();
  }
  static void HarvestLevel(int32_t level) {
    Save()->mCardData->mList[LocalSave::Card_GetHarvestID()].CardID = LocalSave::Card_GetHarvestID();
    Save()->mCardData->mList[LocalSave::Card_GetHarvestID()].level = level;
  }
};

TEST_F(GoldBuyTest, TheMissingGoldIsBoughtForItsGemPriceInOneSavedChange) {
  HarvestLevel(1);
  const int64_t missing = 1000;
  const int32_t price = Formula::GetNeedDiamond(missing);
  ASSERT_GE(price, 1);
  Save()->Modify_Diamond(price - Save()->GetDiamond(), true, "Test");
  const int64_t gold = Save()->GetGold();
  std::vector<int32_t> paid;
  GoldBuyUICtrl* window = Open(missing, [&](int32_t gems) { paid.push_back(gems); });
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->needdiamond, price);
  UiTestDriver::Frames(30);  // the opening animation has ended
  Shot("GoldBuy");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Buy->gameObject())));
  UiTestDriver::Frames(2);
  EXPECT_EQ(paid, std::vector<int32_t>{price});
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_GoldBuy));
  Restart();
  EXPECT_EQ(Save()->GetDiamond(), 0);
  EXPECT_EQ(Save()->GetGold(), gold + missing);
}

TEST_F(GoldBuyTest, ShortOfGemsOrWithoutGoldPacksNothingIsExchanged) {
  struct Case {
    const char* name;
    int32_t harvestLevel;  // 0: the gold packs hold no gold, so there is no price
    bool gemShop;
  } cases[] = {{"short of gems", 1, true}, {"no gold packs", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HarvestLevel(c.harvestLevel);
    Save()->Modify_Diamond(-Save()->GetDiamond(), true, "Test");
    const int64_t gold = Save()->GetGold();
    bool called = false;
    GoldBuyUICtrl* window = Open(500, [&](int32_t) { called = true; });
    ASSERT_NE(window, nullptr);
    window->Buy();
    UiTestDriver::Frames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(Save()->GetGold(), gold);
    EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_GoldBuy));
    WindowUI::CloseWindow(WindowID::WindowID_GoldBuy);
    UiTestDriver::Frames(20);
  }
}

}  // namespace
