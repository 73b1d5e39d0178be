// The daily shop's gold and gem goods bought through the item window, which also shows an equipment
// piece, a stack and a currency on their own.
#include <gtest/gtest.h>

#include "src/core/Utils.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/screens/shop/ItemInfoUICtrl.h"
#include "src/screens/shop/ShopDailyUICtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/battlepage/DailyShopTestEnv.h"

namespace daily_shop_test {

using engine::UiTestDriver;

// The second card of tab 1 is row 16: five left at 40 gems. The test raises the amount to three,
// tries to buy one gem short, buys with the exact price and then reads the result back from the
// save file.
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
  // At a rate of 10, for example, one unit would be 2 * 10 * 60 = 1200 gold. The check that it is
  // above zero matters: with a zero unit the gold comparison after the purchase would hold even if
  // no gold were paid out.
  const int32_t unit = 2 * save->Card_GetHarvestGold() * 60;  // 2 gold, scaled to an hour of idle gold
  ASSERT_GT(unit, 0);
  EXPECT_EQ(info->dropData.count, unit);
  // The slider's range starts at 0 although the smallest amount is 1; the window corrects the
  // value itself, as the drag below shows. Its upper end is the five attempts left.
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
  // Each tap on plus adds one, so two taps take the amount from 1 to 3.
  ASSERT_TRUE(UiTestDriver::Click(PathOf(info->BtnPlus->gameObject())));
  ASSERT_TRUE(UiTestDriver::Click(PathOf(info->BtnPlus->gameObject())));
  EXPECT_EQ(info->SliderAttempt->value(), 3.0f);
  // Three units at 40 gems each. The quote grows with the amount too, while the price is written
  // without the x that the shop card puts before it.
  EXPECT_EQ(info->totalPrice, 120);
  EXPECT_EQ(info->TxtQuote->text(), "x" + std::to_string(3 * unit));
  EXPECT_EQ(info->TxtAttemp->text(), "3/5\n" + UiTexts::Get("UI_AMOUNT"));
  EXPECT_EQ(info->mPriceCtrl->GetComponentInChildren<engine::Text>()->text(), "120");
  Shot("ItemInfo_Buy");

  // 119 gems: the gem shop and its tip; nothing spent, the window stays.
  save->UserInfo_SetDiamond(119);
  // This count is taken before the failed purchase and used again after the good one, so gold
  // handed out by the failed tap would show up there.
  const int64_t gold = save->GetGold();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(info->BtnBuy->gameObject())));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ShopSingle));
  EXPECT_TRUE(Tipped("Tips_DiamondNotEnough"));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ItemInfo));
  EXPECT_EQ(save->GetDiamond(), 119);
  WindowUI::CloseWindow(WindowID::WindowID_ShopSingle);
  UiTestDriver::Frames(20);

  // Exactly the price is enough: the purchase goes through and leaves 0 gems.
  save->UserInfo_SetDiamond(120);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(info->BtnBuy->gameObject())));
  EXPECT_EQ(save->GetDiamond(), 0);
  EXPECT_EQ(save->GetGold(), gold + 3 * unit);
  // Five attempts less the three bought leave two, and the card behind the window shows the new
  // number at once.
  EXPECT_EQ(Tab(1).Items[1].Attempt, 2);
  EXPECT_EQ(card->TxtAttemp->text(), Left(2));
  UiTestDriver::Frames(20);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ItemInfo));

  // The save is written out and then read into a separate object, so the checks below look at the
  // file and not at the values still in memory.
  ASSERT_TRUE(save->FlushAtQuit());
  auto read = FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
  ASSERT_NE(read, nullptr);
  // Key 1 is the tab and item 1 its second good, the same entry as checked in memory above.
  EXPECT_EQ(read->mShopDailyData.mDict.at(1).Items.at(1).Attempt, 2);
  EXPECT_EQ(read->userInfo.Diamond, 0);
}

// The good of tab 2 costs 3000 gold and has two attempts. With only 1000 in hand the purchase
// pauses, asks for the missing gold, and goes on when the callback reports the sale.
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
  // The call takes a difference, so this leaves exactly 1000 gold whatever the account held
  // before.
  save->Modify_Gold(1000 - save->GetGold(), false, "Test");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(info->BtnBuy->gameObject())));
  auto proxy = Facade::Instance().RetrieveProxy(GoldBuyModuleProxy::NAME);
  ASSERT_NE(proxy, nullptr);
  const auto* ask = std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data);
  ASSERT_NE(ask, nullptr);
  // The window asks only for the missing part: 3000 less the 1000 in hand. Until it answers,
  // neither gold nor attempts change.
  EXPECT_EQ(ask->gold, 2000);
  EXPECT_EQ(save->GetGold(), 1000);
  EXPECT_EQ(Tab(2).Items[0].Attempt, 2);
  // The gold window sold the gold: the purchase goes on.
  save->Modify_Gold(4000, false, "Test");
  const int32_t stones = Count(kSoulStone);
  ask->callback(4000);
  // 1000 + 4000 - 3000 = 2000: the callback spends the price but does not add the 4000 again,
  // which was already credited above.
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
    // Only the drop is filled in. Without a good to buy, the window hides its buy button and
    // slider.
    ItemInfoModuleProxy::Transfer t;
    t.DropData = c.drop;
    // The proxy is registered before the window opens, because the window takes the drop to show
    // from it.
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
      // The expected name, rarity and colour come from an item made with the same id and count, so
      // they follow the game's own data. A stack of scrolls goes this way too, as it has the same
      // type as a piece.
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
    // The window is closed and given time to go before the next case, or the search by type could
    // find the old one.
    WindowUI::CloseWindow(WindowID::WindowID_ItemInfo);
    UiTestDriver::Frames(20);
  }
}

}  // namespace daily_shop_test
