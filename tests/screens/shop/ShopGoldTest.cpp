// The shop page's gold section: three packs of idle gold, each confirmed in window 68 and paid in gems.
#include "engine/base/Log.h"
#include "src/core/FormatArg.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Extra.h"
#include "src/screens/shop/BuyGoldSureUICtrl.h"
#include "src/screens/shop/ShopOneGold.h"
#include "src/tables/GameEnums.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/ShopPageTestEnv.h"
#include "tests/ui/NoteRecorder.h"

namespace {

using engine::UiTestDriver;

// Checks the gold packs from their cards on the shop page to the confirmation window and the saved
// balance. The fixture sets the idle-gold card's level, which decides how much gold a pack holds,
// and lets a test change prices in the shared shop table. Tests open the page after changing
// either of these, tap a card, and answer in the window, which takes its pack from a proxy. The
// prices are put back after each test, so the table is left as it was found.
class ShopGoldTest : public ShopPageTest {
 protected:
  // Writes the card's id along with its level, so the entry names its card. The tests use level 0
  // for a player who does not have the idle-gold card yet.
  static void HarvestLevel(int32_t level) {
    Save()->mCardData->mList[LocalSave::Card_GetHarvestID()].CardID = LocalSave::Card_GetHarvestID();
    Save()->mCardData->mList[LocalSave::Card_GetHarvestID()].level = level;
  }
  // Gives nullptr when the page has not made the section, so a test should check it before reading
  // the cards. It is asked for afresh after each opening.
  static ShopOneGold* Gold(ShopUICtrl* page) { return dynamic_cast<ShopOneGold*>(page->Created("ShopOneGold")); }
  // Index 0 to 2 stands for the three packs in card order; index 2 is the row with ID 103. The row
  // is not checked for null, so the index has to stay in that range.
  static Shop& Row(int32_t index) {
    // The test prices a pack as it likes and puts the row back in TearDown.
    return const_cast<Shop&>(*LocalModelManager::Instance().ShopModel().GetBeanById(ShopItemGold::FirstRow + index));
  }
  void SetUp() override {
    ShopPageTest::SetUp();
    HarvestLevel(1);
    // Read before the test body can change them; TearDown depends on all three being here.
    for (int32_t i = 0; i < 3; ++i) prices.push_back(Row(i).Price);
  }
  // Runs after a failed assertion too, so a test's price cannot leak into the next one.
  void TearDown() override {
    for (int32_t i = 0; i < 3; ++i) Row(i).Price = prices[static_cast<size_t>(i)];
    ShopPageTest::TearDown();
  }
  // The tables' own prices, where entry i belongs to Row(i). Each test gets a new fixture, so the
  // list starts empty.
  std::vector<float> prices;
};

TEST_F(ShopGoldTest, TheSectionLaysOutThreeCardsEveryOpeningAndAGotoReachesIt) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // The second pass looks at the page after it was opened again, when cards from the first opening
  // could still be lying under the same parent.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ShopOneGold* gold = Gold(page);
    ASSERT_NE(gold, nullptr);
    ASSERT_EQ(gold->mList.size(), 3u);
    // Counted over the parent's children and not over mList, because a leftover card would no
    // longer be in the list.
    int32_t active = 0;
    for (int32_t i = 0; i < gold->goldparent->childCount(); ++i)
      active += gold->goldparent->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 3) << "no card left over from an earlier opening";
    for (int32_t i = 0; i < 3; ++i) {
      ShopItemGold* card = gold->mList[static_cast<size_t>(i)].get();
      EXPECT_EQ(card->mIndex, i);
      // Cards stand 235 apart around the middle one: x is -235, 0 and 235.
      EXPECT_EQ(card->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x, i * 235.0f - 235.0f);
      EXPECT_EQ(card->Text_Count->text(), std::to_string(LocalSave::ShopLocal::get_buy_golds(i)));
      // Icons are numbered from 1 while cards count from 0, so card 0 shows ic_coin_1.
      EXPECT_EQ(card->Image_Icon->sprite(), SpriteManager::GetMain("ic_coin_" + std::to_string(i + 1)));
      EXPECT_EQ(card->Text_Title->text(), UiTexts::Get("shopui_equipexp_reward", {LocalSave::ShopLocal::get_buy_hours(i)}));
    }
    page->Open();
  }
  // Before the idle-gold card a pack is named by its row.
  HarvestLevel(0);
  page->Open();
  EXPECT_EQ(Gold(page)->mList[2]->Text_Title->text(), UiTexts::Get("商店_金币103"));
  // The currency bar's gold button: the gold section's top comes 100 below the viewport's top.
  page->OnHandleNotification(Notification(NotifyConst::MainUI::GotoShop, std::string("ShopOneGold")));
  EXPECT_GT(page->gotopos, 0.0f);
  // Top is negative, so a section at -900 gives 800, unless the content ends sooner and
  // maxcontenty caps it.
  EXPECT_EQ(page->gotopos, std::min(-100.0f - Top(page, "ShopOneGold"), page->maxcontenty));
  UiTestDriver::Frames(60);
  Shot("ShopPageGold");
}

TEST_F(ShopGoldTest, AConfirmedPackIsPaidInWholeGemsAndSavedOrRefused) {
  // The price is cut, not rounded: 150.9 costs 150, so 150 gems are enough and 149 are not. A
  // price of 0.5 is cut to 0 and must be refused, not given away. Only the shortage of gems brings
  // the tip; the other two refusals show none.
  struct Case {
    const char* name;
    float price;
    int64_t gems;
    int32_t harvestLevel;
    bool bought;
    bool gemTip;  // too few gems: tip 1005 and a scroll to the gem packs
  } cases[] = {
      {"a price cut to whole gems, just covered", 150.9f, 150, 1, true, false},
      {"one gem short", 150.9f, 149, 1, false, true},
      {"no idle-gold card: the pack holds no gold", 150.0f, 1000, 0, false, false},
      {"a pack priced below one gem", 0.5f, 1000, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Row(1).Price = c.price;
    HarvestLevel(c.harvestLevel);
    // Changes the balance by the difference, so it is exactly c.gems whatever the case before
    // left.
    Save()->Modify_Diamond(c.gems - Save()->GetDiamond(), true, "Test");
    ShopUICtrl* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Tips of an earlier case are dropped, otherwise the search for the gem tip below could find
    // an old one.
    TipsUIManager::Instance().ResetForTest();
    const int64_t gold = Save()->GetGold();
    // Read before the purchase, at this case's card level; without the card it is 0.
    const int64_t packGold = LocalSave::ShopLocal::get_buy_golds(1);
    ASSERT_TRUE(page->Goto("ShopOneGold", false));  // the cards in sight, to be tapped
    UiTestDriver::Frames(2);
    ShopItemGold* card = Gold(page)->mList[1].get();
    // The log and the notes start here, after the page's own scroll, so they hold only what the
    // tap and the confirmation cause.
    engine::LogCapture log;
    NoteRecorder notes({NotifyConst::MainUI::GotoShop});
    ASSERT_TRUE(UiTestDriver::Click(PathOf(card->Button_Get->gameObject())));
    UiTestDriver::Frames(30);
    auto* sure = engine::Object::FindObjectOfType<BuyGoldSureUICtrl>();
    ASSERT_NE(sure, nullptr);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BuyGoldSure));
    EXPECT_EQ(sure->shopdata, &Row(1));
    EXPECT_EQ(sure->Text_Count->text(), std::to_string(packGold));
    EXPECT_EQ(sure->Image_Icon->sprite(), SpriteManager::GetMain("ic_coin_2"));
    EXPECT_EQ(sure->Text_Title->text(), UiTexts::Get("buygoldui_title", {UiTexts::Get("商店_金币102")}));
    Shot(std::string("BuyGoldSure_") + (c.bought ? "bought" : "not"));
    ASSERT_TRUE(UiTestDriver::Click(PathOf(sure->Button_Sure->gameObject())));
    UiTestDriver::Frames(30);
    // The window closes whether the pack was bought or refused.
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BuyGoldSure));
    // Pack index 1 is logged as Gold2, and the gems logged are the 150 actually charged, not the
    // price of 150.9.
    EXPECT_EQ(log.Contains("analytics shop purchase=Gold2 gold=" + std::to_string(packGold) + " diamond=150"), c.bought);
    EXPECT_EQ(TipsUIManager::Instance().Find(UiTexts::Get("Tips_DiamondNotEnoughBuy")) != nullptr, c.gemTip);
    EXPECT_EQ(notes.notes().size(), c.gemTip ? 1u : 0u) << "the scroll to the gem packs";
    // The next case's window and page are new ones, found by their paths.
    engine::Object::Destroy(page->gameObject());
    // The window's root is two levels above the controller's transform, and the whole of it has to
    // go.
    engine::Object::Destroy(sure->transform()->parent()->parent()->gameObject());
    // The balances are compared after a restart, so a purchase that changed memory but was not
    // saved would fail here.
    Restart(true);
    EXPECT_EQ(Save()->GetDiamond(), c.bought ? c.gems - 150 : c.gems);
    EXPECT_EQ(Save()->GetGold(), c.bought ? gold + packGold : gold);
  }
}

TEST_F(ShopGoldTest, TheConfirmationRefusedOrOpenedWithoutItsProxyBuysNothing) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  const int64_t gems = Save()->GetDiamond();
  ASSERT_TRUE(page->Goto("ShopOneGold", false));
  UiTestDriver::Frames(2);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(Gold(page)->mList[2]->Button_Get->gameObject())));
  UiTestDriver::Frames(30);
  auto* sure = engine::Object::FindObjectOfType<BuyGoldSureUICtrl>();
  ASSERT_NE(sure, nullptr);
  EXPECT_EQ(sure->shopdata->ID, 103);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(sure->Button_Refuse->gameObject())));
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BuyGoldSure));
  EXPECT_EQ(Save()->GetDiamond(), gems);

  // The refused opening's proxy is taken away, so the window has to open with no pack to show.
  Facade::Instance().RemoveProxy(BuyGoldSureProxy::NAME);
  engine::LogCapture log;
  WindowUI::ShowWindow(WindowID::WindowID_BuyGoldSure);
  UiTestDriver::Frames(30);
  EXPECT_TRUE(log.Contains("OnOpen BuyGoldSureProxy is null"));
  // Called directly on the controller kept from the first opening, so the confirm step runs
  // without depending on a tap. With no proxy behind it, it must charge nothing.
  sure->OnClickSure();
  UiTestDriver::Frames(30);
  EXPECT_EQ(Save()->GetDiamond(), gems);
}

}  // namespace
