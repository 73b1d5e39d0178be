// The daily shop from the battle page: the tabs and cards, early redraws for gems, the video goods paid
// once per video in every advert case, and the gold and gem goods bought through the item window, which
// also shows an equipment piece, a stack and a currency on their own.
#include <gtest/gtest.h>

#include "engine/platform/AdvertService.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Shop.h"
#include "src/screens/hero/ItemInfoAttributes.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/shop/ItemInfoUICtrl.h"
#include "src/screens/shop/ShopDailyUICtrl.h"
#include "src/tables/models/HeroModels.h"
#include "src/ui/ConfirmPopupProxy.h"
#include "src/ui/Facade.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;
constexpr int32_t kScroll = 30101;
constexpr int32_t kSoulStone = 30105;

class DailyShopTest : public BattlePageTest {
 protected:
  void SetUp() override {
    BattlePageTest::SetUp();
    Registries::Game().Fill({RegisterScreensHero});  // the item window's attribute block
    SetOnline(true);
    save = LocalSave::Instance();
    record = save->mShopDailyData();
    // Fixed goods in place of the draw: two videos (a keys good and three scrolls), a gold-for-gems good
    // (row 16: 2 gold scaled, 5 left, 40 gems, -30%) after a scrolls-for-gold one, and soul stones for gold.
    Tab(0).Items = {{1, 1}, {2, 1}};
    Tab(1).Items = {{11, 3}, {16, 5}};
    Tab(2).Items = {{23, 2}};
    save->AddCard(LocalSave::Card_GetHarvestID(), 1);
    TipsUIManager::Instance().ResetForTest();
  }
  ShopDaily& Tab(int32_t type) { return *record->GetShopData(type); }

  ShopDailyUICtrl* OpenShop() {
    MainUIPageBattlePlusCtrl* page = OpenPage();
    if (page == nullptr || !page->ShopDaily.button) return nullptr;
    page->ShopDaily.button->onClick();
    // The page stands alone under the UI root here, above the window layers: it goes behind them.
    page->transform()->parent()->SetAsFirstSibling();
    UiTestDriver::Frames(3);
    return engine::Object::FindObjectOfType<ShopDailyUICtrl>();
  }
  static ShopDailyItemVO* Card(ShopDailyUICtrl* shop, int32_t index) {
    engine::GameObject* view = shop->mLoopGridView->ViewOf(index);
    return view != nullptr ? view->GetComponent<ShopDailyItemVO>() : nullptr;
  }
  static ItemInfoUICtrl* ItemWindow() { return engine::Object::FindObjectOfType<ItemInfoUICtrl>(); }
  static bool Tipped(const char* tid) { return TipsUIManager::Instance().Find(UiTexts::Get(tid)) != nullptr; }
  int32_t Count(int32_t id) {
    const LocalSave::EquipOne* stack = save->GetPropByID(id);
    return stack != nullptr ? stack->Count : 0;
  }
  static std::string Left(int32_t n) { return UiTexts::Get("UI_AVAILABLE") + ": " + std::to_string(n); }

  LocalSave* save = nullptr;
  ShopDailyData* record = nullptr;
};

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
  EXPECT_EQ(video->TxtAttemp->text(), Left(1));
  EXPECT_FALSE(video->objPurchased->activeSelf());
  Shot("ShopDaily_Videos");

  ASSERT_TRUE(UiTestDriver::Click(PathOf(shop->BtnDaily->gameObject())));
  UiTestDriver::Frames(20);
  EXPECT_EQ(shop->TxtTittle->text(), UiTexts::Get("UI_DAILY_SHOP_TITTLE"));
  EXPECT_EQ(shop->currentShop, 1);
  for (int32_t i = 0; i < 3; ++i) {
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
    if (c.badge) { EXPECT_EQ(card->TxtDiscountValue->text(), c.discount); }
    EXPECT_TRUE(card->objPrice->activeSelf());
    EXPECT_EQ(card->priceCtrl->GetComponentInChildren<engine::Text>()->text(), c.price);
  }
  Shot("ShopDaily");
  // The countdown never goes below zero; a day or more shows days and hours.
  for (auto [seconds, text] : {std::pair<int64_t, std::string>{-5, Utils::GetSecond2HourAndMinutes(0)},
                               {86399, Utils::GetSecond2HourAndMinutes(86399)},
                               {86400, Utils::GetSecond2DayAndHour(86400)}}) {
    EXPECT_EQ(ShopDailyUICtrl::CountdownText(seconds), text) << seconds;
  }
}

TEST_F(DailyShopTest, EarlyRedrawsCostTenTwentyFiftyFiftyAndTooFewGemsOpenTheGemShop) {
  ShopDailyUICtrl* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  shop->OnChangeShop(1);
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
  for (int32_t cost : {10, 20, 50, 50}) {
    EXPECT_EQ(shop->RefreshPriceCtrl->gold_(), cost);
    ASSERT_TRUE(UiTestDriver::Click(PathOf(shop->BtnRefresh->gameObject())));
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ConfirmPopup));
    auto proxy = Facade::Instance().RetrieveProxy(ConfirmPopupProxy::NAME);
    ASSERT_NE(proxy, nullptr);
    const auto* confirm = std::any_cast<ConfirmPopupProxy::Transfer>(&proxy->Data);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->price, cost);
    confirm->callback(true);
    WindowUI::CloseWindow(WindowID::WindowID_ConfirmPopup);
    UiTestDriver::Frames(20);
    gems -= cost;
    EXPECT_EQ(save->GetDiamond(), gems) << cost;
  }
  EXPECT_EQ(Tab(1).RefreshCount, 4);
  EXPECT_EQ(shop->mLoopGridView->itemCount(), static_cast<int32_t>(Tab(1).Items.size()));
}

TEST_F(DailyShopTest, AVideoGoodPaysOncePerVideoInEveryAdvertCase) {
  using Outcome = engine::AdvertService::Outcome;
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
    Tab(0).Items = {{2, 1}};  // three scrolls for a video
    shop->mLoopGridView->Refresh();
    engine::AdvertService::ResetForTest();
    if (c.ready) ReadyAdverts(c.capped ? std::vector<std::string>{ShopDailyUICtrl::AdPlacement} : std::vector<std::string>{});
    if (c.ready && !c.capped) engine::AdvertService::QueueOutcome(c.outcome);
    TipsUIManager::Instance().ResetForTest();
    const int32_t scrolls = Count(kScroll);
    ShopDailyItemVO* card = Card(shop, 0);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(UiTestDriver::Click(PathOf(card->BtnBuy->gameObject()))) << c.name;
    EXPECT_EQ(Tipped("Tips_AdNotReady"), !c.ready || c.capped) << c.name;
    for (int i = 0; i < 80; ++i) engine::AdvertService::Update(0.5f);
    EXPECT_EQ(Count(kScroll), scrolls + (c.paid ? 3 : 0)) << c.name;
    EXPECT_EQ(Tab(0).Items[0].Attempt, c.paid ? 0 : 1) << c.name;
    EXPECT_EQ(card->objPurchased->activeSelf(), c.paid) << c.name;
    // A sold-out card asks for nothing more, its cover taking the tap or not.
    if (c.paid) {
      UiTestDriver::Click(PathOf(card->BtnBuy->gameObject()));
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
  const int32_t scrolls = Count(kScroll);
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(ShopDailyUICtrl::AdPlacement);
  EXPECT_EQ(Count(kScroll), scrolls);
  EXPECT_EQ(Tab(0).Items[0].Attempt, 1);
}

TEST_F(DailyShopTest, AGemGoodBoughtThreeAtATimeThroughTheItemWindowIsSaved) {
  ShopDailyUICtrl* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  shop->OnChangeShop(1);
  ShopDailyItemVO* card = Card(shop, 1);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(card->BtnBuy->gameObject())));
  UiTestDriver::Frames(3);
  ItemInfoUICtrl* info = ItemWindow();
  ASSERT_NE(info, nullptr);
  const int32_t unit = 2 * save->Card_GetHarvestGold() * 60;  // 2 gold, scaled to an hour of idle gold
  ASSERT_GT(unit, 0);
  EXPECT_EQ(info->dropData.count, unit);
  EXPECT_EQ(info->SliderAttempt->minValue(), 0.0f);
  EXPECT_EQ(info->SliderAttempt->maxValue(), 5.0f);
  EXPECT_EQ(info->TxtAttemp->text(), "1/5\n" + UiTexts::Get("UI_AMOUNT"));
  EXPECT_EQ(info->TxtQuote->text(), "x" + std::to_string(unit));
  EXPECT_EQ(info->TxtTitle->text(), UiTexts::Get("currency_title_1"));
  EXPECT_EQ(info->TxtRarity->text(), "");
  EXPECT_EQ(info->TxtInfo->text(), UiTexts::Get("currency_desc_1"));
  EXPECT_EQ(info->TxtTitle->color(), engine::Color::white());
  // Dragged to 0 it snaps back to 1.
  info->SliderAttempt->SetValue(0.0f);
  EXPECT_EQ(info->SliderAttempt->value(), 1.0f);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(info->BtnPlus->gameObject())));
  ASSERT_TRUE(UiTestDriver::Click(PathOf(info->BtnPlus->gameObject())));
  EXPECT_EQ(info->SliderAttempt->value(), 3.0f);
  EXPECT_EQ(info->totalPrice, 120);
  EXPECT_EQ(info->TxtQuote->text(), "x" + std::to_string(3 * unit));
  EXPECT_EQ(info->TxtAttemp->text(), "3/5\n" + UiTexts::Get("UI_AMOUNT"));
  EXPECT_EQ(info->mPriceCtrl->GetComponentInChildren<engine::Text>()->text(), "120");
  Shot("ItemInfo_Buy");

  // 119 gems: the gem shop and its tip; nothing spent, the window stays.
  save->UserInfo_SetDiamond(119);
  const int64_t gold = save->GetGold();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(info->BtnBuy->gameObject())));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ShopSingle));
  EXPECT_TRUE(Tipped("Tips_DiamondNotEnough"));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ItemInfo));
  EXPECT_EQ(save->GetDiamond(), 119);
  WindowUI::CloseWindow(WindowID::WindowID_ShopSingle);
  UiTestDriver::Frames(20);

  save->UserInfo_SetDiamond(120);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(info->BtnBuy->gameObject())));
  EXPECT_EQ(save->GetDiamond(), 0);
  EXPECT_EQ(save->GetGold(), gold + 3 * unit);
  EXPECT_EQ(Tab(1).Items[1].Attempt, 2);
  EXPECT_EQ(card->TxtAttemp->text(), Left(2));
  UiTestDriver::Frames(20);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ItemInfo));

  ASSERT_TRUE(save->FlushAtQuit());
  auto read = FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->mShopDailyData.mDict.at(1).Items.at(1).Attempt, 2);
  EXPECT_EQ(read->userInfo.Diamond, 0);
}

TEST_F(DailyShopTest, AGoldGoodShortOfGoldGoesThroughTheGoldWindowAndBuysAfterIt) {
  ShopDailyUICtrl* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  shop->OnChangeShop(2);
  ShopDailyItemVO* card = Card(shop, 0);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(card->BtnBuy->gameObject())));
  UiTestDriver::Frames(3);
  ItemInfoUICtrl* info = ItemWindow();
  ASSERT_NE(info, nullptr);
  save->Modify_Gold(1000 - save->GetGold(), false, "Test");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(info->BtnBuy->gameObject())));
  auto proxy = Facade::Instance().RetrieveProxy(GoldBuyModuleProxy::NAME);
  ASSERT_NE(proxy, nullptr);
  const auto* ask = std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->gold, 2000);
  EXPECT_EQ(save->GetGold(), 1000);
  EXPECT_EQ(Tab(2).Items[0].Attempt, 2);
  // The gold window sold the gold: the purchase goes on.
  save->Modify_Gold(4000, false, "Test");
  const int32_t stones = Count(kSoulStone);
  ask->callback(4000);
  EXPECT_EQ(save->GetGold(), 2000);
  EXPECT_EQ(Count(kSoulStone), stones + 10);
  EXPECT_EQ(Tab(2).Items[0].Attempt, 1);
  UiTestDriver::Frames(20);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ItemInfo));
}

TEST_F(DailyShopTest, TheItemWindowShowsAPieceAStackAndACurrency) {
  struct Case {
    const char* name;
    DropModel::DropData drop;
    bool attributes;
    float height;
  } cases[] = {{"piece", {PropType::eEquip, 1010103, 1}, true, 1010.0f},
               {"scrolls", {PropType::eEquip, kScroll, 5}, false, 600.0f},
               {"gems", {PropType::eCurrency, 2, 20}, false, 600.0f}};
  for (const Case& c : cases) {
    ItemInfoModuleProxy::Transfer t;
    t.DropData = c.drop;
    Facade::Instance().RegisterProxy(std::make_shared<ItemInfoModuleProxy>(std::move(t)));
    WindowUI::ShowWindow(WindowID::WindowID_ItemInfo);
    UiTestDriver::Frames(3);
    ItemInfoUICtrl* info = ItemWindow();
    ASSERT_NE(info, nullptr) << c.name;
    EXPECT_FALSE(info->ObjBuy->activeSelf()) << c.name;
    EXPECT_FALSE(info->ObjSlider->activeSelf()) << c.name;
    EXPECT_EQ(info->ObjEquipAtts->activeSelf(), c.attributes) << c.name;
    EXPECT_EQ(info->BG->sizeDelta().y, c.height) << c.name;
    if (c.drop.type == PropType::eEquip) {
      const LocalSave::EquipOne one = save->GetNewEquipByID(c.drop.id, c.drop.count);
      EXPECT_EQ(info->TxtTitle->text(), one.NameOnlyString()) << c.name;
      EXPECT_EQ(info->TxtRarity->text(), one.QualityString()) << c.name;
      EXPECT_EQ(info->TxtTitle->color(), Utils::GetColorByRarity(static_cast<RarityType>(one.Quality()))) << c.name;
    } else {
      EXPECT_EQ(info->TxtTitle->text(), UiTexts::Get("currency_title_2"));
      EXPECT_EQ(info->TxtRarity->text(), "");
      EXPECT_EQ(info->TxtTitle->color(), engine::Color::white());
    }
    if (c.attributes) {
      EXPECT_FALSE(info->mEquipAtts->CommonAttribute->text().empty());
      UiTestDriver::Frames(30);
      Shot("ItemInfo_Piece");
    }
    WindowUI::CloseWindow(WindowID::WindowID_ItemInfo);
    UiTestDriver::Frames(20);
  }
}

}  // namespace
