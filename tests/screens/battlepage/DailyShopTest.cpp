// The daily shop from the battle page: the tabs and cards, early redraws for gems, and the video goods
// paid once per video in every advert case.
#include <gtest/gtest.h>

#include "engine/platform/AdvertService.h"
#include "src/core/Utils.h"
#include "src/screens/shop/ItemInfoUICtrl.h"
#include "src/screens/shop/ShopDailyUICtrl.h"
#include "src/ui/ConfirmPopupProxy.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/battlepage/DailyShopTestEnv.h"

namespace daily_shop_test {

using engine::UiTestDriver;

// The fixture's goods make every expected value here fixed: tab 0 holds two video goods with one
// attempt each, tab 1 the rows 11 and 16. The record is marked new first, so that opening the shop
// can be seen to clear the mark.
TEST_F(DailyShopTest, TheBattlePageOpensTheVideoTabAndTheTabsSwitch) {
  record->IsNew = true;
  ShopDailyUICtrl* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(record->IsNew);
  EXPECT_EQ(shop->TxtTittle->text(), UiTexts::Get("UI_ADS_SHOP_TITTLE"));
  EXPECT_EQ(shop->mLoopGridView->itemCount(), 2);
  ShopDailyItemVO* video = Card(shop, 0);
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(video->objAds->activeSelf());
  EXPECT_FALSE(video->objPrice->activeSelf());
  // The first video good was set up with one attempt, so its card reads the available text
  // followed by 1.
  EXPECT_EQ(video->TxtAttemp->text(), Left(1));
  EXPECT_FALSE(video->objPurchased->activeSelf());
  Shot("ShopDaily_Videos");

  ASSERT_TRUE(UiTestDriver::Click(PathOf(shop->BtnDaily->gameObject())));
  UiTestDriver::Frames(20);
  EXPECT_EQ(shop->TxtTittle->text(), UiTexts::Get("UI_DAILY_SHOP_TITTLE"));
  EXPECT_EQ(shop->currentShop, 1);
  for (int32_t i = 0; i < 3; ++i) {
    // The chosen tab's icon is enlarged to 1.2 while the other two stay at 1, and the highlight
    // stands at the same x as the chosen icon.
    EXPECT_FLOAT_EQ(shop->GroupIcon[static_cast<size_t>(i)]->transform()->localScale().x, i == 1 ? 1.2f : 1.0f) << i;
  }
  EXPECT_FLOAT_EQ(shop->ObjTapHighLight->transform()->position().x, shop->GroupIcon[1]->transform()->position().x);
  struct Case {
    int32_t index;
    bool badge;
    std::string discount, price;
  } cases[] = {{0, false, "", "x500"}, {1, true, "-30%", "x40"}};
  for (const Case& c : cases) {
    ShopDailyItemVO* card = Card(shop, c.index);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ObjDiscount->activeSelf(), c.badge) << c.index;
    // The discount text is compared only where the badge is shown; on the other card the badge is
    // hidden and its text is left open.
    if (c.badge) { EXPECT_EQ(card->TxtDiscountValue->text(), c.discount); }
    EXPECT_TRUE(card->objPrice->activeSelf());
    EXPECT_EQ(card->priceCtrl->GetComponentInChildren<engine::Text>()->text(), c.price);
  }
  Shot("ShopDaily");
  // The countdown never goes below zero; a day or more shows days and hours.
  for (auto [seconds, text] : {std::pair<int64_t, std::string>{-5, Utils::GetSecond2HourAndMinutes(0)},
                               {86399, Utils::GetSecond2HourAndMinutes(86399)},
                               {86400, Utils::GetSecond2DayAndHour(86400)}}) {
    // -5 reads as 0 does. 86399 is the last second still shown as hours and minutes, and 86400, a
    // full 24 hours, is the first shown as days and hours.
    EXPECT_EQ(ShopDailyUICtrl::CountdownText(seconds), text) << seconds;
  }
}

TEST_F(DailyShopTest, EarlyRedrawsCostTenTwentyFiftyFiftyAndTooFewGemsOpenTheGemShop) {
  ShopDailyUICtrl* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  shop->OnChangeShop(1);
  // Five gems are below the first price of 10, so the tap leads to the gem shop and a tip, and the
  // confirm popup is not opened.
  save->UserInfo_SetDiamond(5);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(shop->BtnRefresh->gameObject())));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ShopSingle));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ConfirmPopup));
  EXPECT_TRUE(Tipped("Tips_DiamondNotEnough"));
  EXPECT_EQ(save->GetDiamond(), 5);
  WindowUI::CloseWindow(WindowID::WindowID_ShopSingle);
  UiTestDriver::Frames(20);

  save->UserInfo_SetDiamond(1000);
  int64_t gems = 1000;
  // The balance goes 1000, 990, 970, 920, 870. The second 50 shows that the price has stopped
  // rising by the fourth redraw.
  for (int32_t cost : {10, 20, 50, 50}) {
    EXPECT_EQ(shop->RefreshPriceCtrl->gold_(), cost);
    ASSERT_TRUE(UiTestDriver::Click(PathOf(shop->BtnRefresh->gameObject())));
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ConfirmPopup));
    auto proxy = Facade::Instance().RetrieveProxy(ConfirmPopupProxy::NAME);
    ASSERT_NE(proxy, nullptr);
    // A cast through a pointer gives null on a wrong type instead of throwing, so the next line
    // can fail the test cleanly.
    const auto* confirm = std::any_cast<ConfirmPopupProxy::Transfer>(&proxy->Data);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->price, cost);
    // The answer is given through the popup's callback rather than its button, so the test closes
    // the popup itself.
    confirm->callback(true);
    WindowUI::CloseWindow(WindowID::WindowID_ConfirmPopup);
    UiTestDriver::Frames(20);
    gems -= cost;
    EXPECT_EQ(save->GetDiamond(), gems) << cost;
  }
  // Only the four paid redraws are counted; the tap made with five gems has left no trace in the
  // count.
  EXPECT_EQ(Tab(1).RefreshCount, 4);
  EXPECT_EQ(shop->mLoopGridView->itemCount(), static_cast<int32_t>(Tab(1).Items.size()));
}

TEST_F(DailyShopTest, AVideoGoodPaysOncePerVideoInEveryAdvertCase) {
  using Outcome = engine::AdvertService::Outcome;
  // The outcome is queued only when a video can play, so in the capped and not ready rows it has
  // no effect.
  struct Case {
    const char* name;
    bool ready, capped;
    Outcome outcome;
    bool paid;
  } cases[] = {{"full", true, false, Outcome::Reward, true},
               {"capped", true, true, Outcome::Reward, false},
               {"not ready", false, false, Outcome::Reward, false},
               {"closed early", true, false, Outcome::EarlyClose, false},
               {"rewarded twice", true, false, Outcome::DoubleReward, true},
               {"late", true, false, Outcome::LateReward, true}};
  ShopDailyUICtrl* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  for (const Case& c : cases) {
    // Every case starts from one attempt again, since a paid case leaves the good at 0, and the
    // grid is refreshed to show it.
    Tab(0).Items = {{2, 1}};  // three scrolls for a video
    shop->mLoopGridView->Refresh();
    // The advert service is cleared before it is made ready, so no queued outcome of the previous
    // case carries over.
    engine::AdvertService::ResetForTest();
    if (c.ready) ReadyAdverts(c.capped ? std::vector<std::string>{ShopDailyUICtrl::AdPlacement} : std::vector<std::string>{});
    if (c.ready && !c.capped) engine::AdvertService::QueueOutcome(c.outcome);
    TipsUIManager::Instance().ResetForTest();
    const int32_t scrolls = Count(kScroll);
    ShopDailyItemVO* card = Card(shop, 0);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(UiTestDriver::Click(PathOf(card->BtnBuy->gameObject()))) << c.name;
    EXPECT_EQ(Tipped("Tips_AdNotReady"), !c.ready || c.capped) << c.name;
    // 80 steps of half a second make 40 seconds of advert time, enough for the late reward to come
    // in before the counts are read.
    for (int i = 0; i < 80; ++i) engine::AdvertService::Update(0.5f);
    // A video rewarded twice still gives three scrolls, not six.
    EXPECT_EQ(Count(kScroll), scrolls + (c.paid ? 3 : 0)) << c.name;
    EXPECT_EQ(Tab(0).Items[0].Attempt, c.paid ? 0 : 1) << c.name;
    EXPECT_EQ(card->objPurchased->activeSelf(), c.paid) << c.name;
    // A sold-out card asks for nothing more, its cover taking the tap or not.
    if (c.paid) {
      UiTestDriver::Click(PathOf(card->BtnBuy->gameObject()));
      // The handler is also called directly, so the sold-out check is reached even when the cover
      // has taken the tap.
      card->OnClickBuy();
      EXPECT_FALSE(engine::AdvertService::IsShowing()) << c.name;
    }
    WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
    UiTestDriver::Frames(20);
  }
  // A reward arriving after the window closed pays nothing.
  Tab(0).Items = {{2, 1}};
  ReadyAdverts();
  shop->AdsClick(2);
  WindowUI::CloseWindow(WindowID::WindowID_ShopDaily);
  UiTestDriver::Frames(20);
  // The scrolls are counted after the window is gone, so the reward event sent by hand next is the
  // only thing that could change them.
  const int32_t scrolls = Count(kScroll);
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(ShopDailyUICtrl::AdPlacement);
  EXPECT_EQ(Count(kScroll), scrolls);
  EXPECT_EQ(Tab(0).Items[0].Attempt, 1);
}

}  // namespace daily_shop_test
