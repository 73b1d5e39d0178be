// The equipment information window's other modes: the gold purchase finishing the level-up without a second
// tap, an item's short layout, the wear button, and the buy mode closing before its purchase.
#include <gtest/gtest.h>

#include "tests/screens/hero/EquipInfoWindowTestEnv.h"

namespace {

using namespace equip_info_window_test;

TEST_F(EquipInfoWindowTest, GoldShortAsksForTheRestAndTheLevelUpEndsWhenItCame) {
  const std::string uid = Add(kBow1, 2);  // row 2: one scroll and 150 gold
  SetScrolls(3);
  SetGold(40);
  EquipInfoUICtrl* win = Open(uid);
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(Press(win->Button_Upgrade.get()));
  EXPECT_EQ(bag->GetEquipByUniqueID(uid)->Level, 2) << "nothing before the gold came";
  auto proxy = Facade::Instance().RetrieveProxy(GoldBuyModuleProxy::NAME);
  const auto* t = proxy ? std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data) : nullptr;
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->gold, 110);
  EXPECT_EQ(t->buytype, CoinExchangeSource::EEQUIP_UPGRADE);
  EXPECT_TRUE(win->bGoldBuy);
  SetGold(150);
  t->callback(12);
  EXPECT_EQ(bag->GetEquipByUniqueID(uid)->Level, 3);
  EXPECT_EQ(save->GetGold(), 0);
  EXPECT_EQ(Scrolls(), 2);
  EXPECT_FALSE(win->bGoldBuy);
  // A late second callback, once the window is closed, levels nothing.
  WindowUI::CloseWindow(WindowID::WindowID_EquipInfo);
  UiTestDriver::Frames(10);
  SetGold(1000);
  t->callback(12);
  EXPECT_EQ(bag->GetEquipByUniqueID(uid)->Level, 3);
}

TEST_F(EquipInfoWindowTest, AnItemShowsItsCountInAShortWindowWithoutDismantle) {
  const std::string uid = Add(kScroll, 1, 15);
  EquipInfoUICtrl* win = Open(uid);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->Text_EquipInfo->text(), UiTexts::Get("EquipUI_Count") + ": 15");
  EXPECT_FLOAT_EQ(win->bg->sizeDelta().y, EquipInfoUICtrl::kItemHeight);
  EXPECT_FALSE(Shown(win->Button_Dismantle.get()));
  EXPECT_FALSE(Shown(win->Button_Wear.get())) << "a stack is not worn";
  EXPECT_FALSE(Shown(win->Button_Upgrade.get()));
  EXPECT_FALSE(Shown(win->mNeedCtrl.get()));
  EXPECT_FALSE(Shown(win->Text_IsMax.get()));
  EXPECT_FALSE(win->equipattparent->activeInHierarchy());
  EXPECT_FALSE(win->typeparent[0]->activeInHierarchy());
  Shot("EquipInfoWindow_Item");
}

TEST_F(EquipInfoWindowTest, TheWearButtonRunsTheOpenersWearAndCloses) {
  const std::string uid = Add(kVest3, 2);
  EquipInfoUICtrl* win = Open(uid);
  ASSERT_NE(win, nullptr);
  // Rarity lines of the family's quality-6 version: a quality-3 piece has its epic line open, the
  // legendary one locked with the quality-4 name.
  EXPECT_TRUE(win->aTexts->LockLegend->gameObject()->activeSelf());
  EXPECT_NE(win->aTexts->TextLLegend->text().find("#ffbb6a"), std::string::npos);
  EXPECT_EQ(win->aTexts->LockEpic->text(), "");
  ASSERT_TRUE(Press(win->Button_Wear.get()));
  EXPECT_EQ(wore, 1);
  UiTestDriver::Frames(10);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
}

// The buy mode: the shop's preview entry, its price, no upgrade, wear or class controls; the buy button
// closes the window before the purchase runs.
TEST_F(EquipInfoWindowTest, TheBuyModeShowsThePriceAndClosesBeforeThePurchase) {
  const ShopMystic* row = &offer;
  BlackItemOnectrl* cell = UIResourceCreator::Instance().Get<BlackItemOnectrl>("UIPanel/CharUI/BlackItemOne");
  ASSERT_NE(cell, nullptr);
  cell->Init(0, row);
  SetGold(row->Price - 1);
  bool openWhenBought = true;
  int32_t bought = 0;
  EquipInfoModuleProxy::Transfer t;
  t.one.EquipID = row->ProductId;
  t.one.Count = row->ProductNum;
  t.one.bNew = false;
  t.type = EquipInfoModuleProxy::InfoType::eBuy;
  t.buy_itemone = cell;
  t.buy_callback = [&](BlackItemOnectrl* c) {
    openWhenBought = WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo);
    bought += c == cell ? 1 : 0;
  };
  Facade::Instance().RegisterProxy(std::make_shared<EquipInfoModuleProxy>(std::move(t)));
  WindowUI::ShowWindow(WindowID::WindowID_EquipInfo);
  UiTestDriver::Frames(20);
  auto* win = engine::Object::FindObjectOfType<EquipInfoUICtrl>();
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(Shown(win->Button_Buy.get()));
  for (const engine::Component* c : std::vector<const engine::Component*>{
           win->Button_Upgrade.get(), win->Button_Wear.get(), win->Button_LockClass.get(), win->mNeedCtrl.get(),
           win->Button_Dismantle.get()})
    EXPECT_FALSE(Shown(c));
  EXPECT_FLOAT_EQ(win->bg->sizeDelta().y, EquipInfoUICtrl::kBuyHeight);
  EXPECT_FALSE(Shown(win->Text_IsMax.get()));
  EXPECT_TRUE(Red(win->mBuyGold.get())) << "one gold short";
  Shot("EquipInfoWindow_Buy");
  ASSERT_TRUE(Press(win->Button_Buy.get()));
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(openWhenBought);
}

}  // namespace
