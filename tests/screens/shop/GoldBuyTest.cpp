// The gold exchange window: the missing gold for the gem price of the gold packs, paid in one saved
// change; short of gems the gem shop is asked for; with no gold packs known nothing is sold. The gold
// offer takes the backend's totals.
#include <gtest/gtest.h>

#include "src/core/Registries.h"
#include "src/save/Formula.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/shop/GoldBuyActiveUICtrl.h"
#include "src/screens/shop/GoldBuyUICtrl.h"
#include "src/save/NetResponse.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace {

using engine::UiTestDriver;

// Adds the main screens to the purchase scene and gives the tests two levers: the harvest card's
// level, which decides whether gold has a price, and a window opened with its own callback.
class GoldBuyTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain});
  }
  // The callback receives the gems paid. The result is null when no window came up, so callers
  // assert on it first.
  GoldBuyUICtrl* Open(int64_t gold, std::function<void(int32_t)> callback) {
    WindowUI::ShowGoldBuy(CoinExchangeSource::EKEY, gold, std::move(callback));
    UiTestDriver::Frames(2);
    return engine::Object::FindObjectOfType<GoldBuyUICtrl>();
  }
  // Writes the id together with the level, so the entry names the harvest card whatever it held
  // before.
  static void HarvestLevel(int32_t level) {
    Save()->mCardData->mList[LocalSave::Card_GetHarvestID()].CardID = LocalSave::Card_GetHarvestID();
    Save()->mCardData->mList[LocalSave::Card_GetHarvestID()].level = level;
  }
};

TEST_F(GoldBuyTest, TheMissingGoldIsBoughtForItsGemPriceInOneSavedChange) {
  HarvestLevel(1);
  const int64_t missing = 1000;
  const int32_t price = Formula::GetNeedDiamond(missing);
  // Without a real price the purchase below would prove nothing.
  ASSERT_GE(price, 1);
  // Modify_Diamond takes a change, not a total: with 30 gems held and a price of 12 it is given
  // -18. Holding exactly the price, the player must end at zero.
  Save()->Modify_Diamond(price - Save()->GetDiamond(), true, "Test");
  const int64_t gold = Save()->GetGold();
  // A list rather than a flag, so a callback run twice would show as two entries.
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
  // The balances are read after a restart, so they come from the save and not from memory.
  Restart();
  EXPECT_EQ(Save()->GetDiamond(), 0);
  EXPECT_EQ(Save()->GetGold(), gold + missing);
}

// Both cases start with no gems. In the first a price exists but cannot be paid; in the second
// there is no price. Either way the callback stays silent and the window stays open.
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
    // Called directly, so what is tested is the method's own refusal and not the state of the
    // button.
    window->Buy();
    UiTestDriver::Frames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(Save()->GetGold(), gold);
    EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_GoldBuy));
    WindowUI::CloseWindow(WindowID::WindowID_GoldBuy);
    // The refused window was still open; these frames let it go before the next round looks one up
    // by type.
    UiTestDriver::Frames(20);
  }
}

// The gold offer (60): 50 gems' worth of gold at the progress rate; the backend's totals decide.
class GoldOfferTest : public GoldBuyTest {
 protected:
  GoldBuyActiveUICtrl* OpenOffer() {
    WindowUI::ShowWindow(WindowID::WindowID_GoldBuyActive);
    UiTestDriver::Frames(30);
    return engine::Object::FindObjectOfType<GoldBuyActiveUICtrl>();
  }
};

TEST_F(GoldOfferTest, ShortOfGemsTheGemShopOpensAndTheBackendsTotalsAreTakenAsOneSavedChange) {
  // Ten gems are fewer than the 50 the offer costs, so the click must lead to the gem shop.
  Save()->Modify_Diamond(10 - Save()->GetDiamond(), true, "Test");
  GoldBuyActiveUICtrl* offer = OpenOffer();
  ASSERT_NE(offer, nullptr);
  // Widened before multiplying, so the product is formed in 64 bits. A rate of 20 would give 1000
  // gold.
  const int64_t gold = int64_t{LocalModelManager::Instance().ShopGoldModel().GetDiamond2Gold()} * 50;
  EXPECT_EQ(offer->gold, gold);
  EXPECT_EQ(offer->Text_Content->text(), UiTexts::Get("金币购买描述", {gold}));
  Shot("GoldBuyActive");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(offer->Button_Buy->gameObject())));
  UiTestDriver::Frames(30);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ShopSingle));
  EXPECT_EQ(Coordinator().GetOpenSource(), ShopOpenSource::EACTIVE);
  WindowUI::CloseWindow(WindowID::WindowID_ShopSingle);
  UiTestDriver::Frames(30);

  // An accepted answer: data set and no error. The numbers are the new balances, not amounts to
  // add.
  auto reply = [](uint32_t coins, uint32_t gems) {
    NetResponse r;
    auto data = std::make_shared<CRespDimaonToCoin>();
    data->m_nCoins = coins;
    data->m_nDiamonds = gems;
    r.data = data;
    return r;
  };
  // A refusal carries an error and no data; the "no answer" case has neither, and is expected to
  // show no tip.
  NetResponse refused;
  refused.error = std::make_shared<CCommonRespMsg>();
  refused.error->m_nStatusCode = CCommonRespMsg::MSG_NOT_ENOUGH_CURRENCY;
  struct Case {
    const char* name;
    NetResponse response;
    // True when the totals replace the balances and the window closes by itself; otherwise
    // balances and window stay as they were.
    bool taken;
    size_t tips;
  } cases[] = {
      {"the backend's new totals", reply(5000, 7), true, 0},
      {"a refusal shows its status", refused, false, 1},
      {"no answer", NetResponse{}, false, 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts from 1000 gold and 60 gems. After the first case left 5000 and 7, the
    // changes are -4000 and 53.
    Save()->Modify_Gold(1000 - Save()->GetGold(), true, "Test");
    Save()->Modify_Diamond(60 - Save()->GetDiamond(), true, "Test");
    // Clears earlier tips so that the count below belongs to this answer alone.
    TipsUIManager::Instance().ResetForTest();
    offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    // The answer goes straight to the handler, so no request to the backend is needed.
    GoldBuyActiveUICtrl::OnExchangeAnswer(c.response, engine::Ref<GoldBuyActiveUICtrl>(offer));
    UiTestDriver::Frames(30);
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_GoldBuyActive), !c.taken);
    EXPECT_EQ(TipsUIManager::Instance().TipCount(), c.tips);
    WindowUI::CloseWindow(WindowID::WindowID_GoldBuyActive);
    UiTestDriver::Frames(30);
    Restart(true);
    // A taken answer gives 5000 and not 6000, which shows that the total replaces the old gold.
    EXPECT_EQ(Save()->GetGold(), c.taken ? 5000 : 1000);
    EXPECT_EQ(Save()->GetDiamond(), c.taken ? 7 : 60);
  }
}

}  // namespace
