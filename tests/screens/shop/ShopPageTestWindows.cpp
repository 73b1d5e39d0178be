// The shop page's windows and the rest of its page: what an opening changed, the chest choice and the
// in-house video, the shop window's layout, the stars, every row's icon, and the gold section.
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/ShopPageTestEnv.h"

namespace {

using engine::UiTestDriver;
using Box = LocalSave::TimeBoxType;

TEST_F(ShopPageTest, WhatAnOpeningChangedIsReadBackFromTheSaveFiles) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondLarge, 1);
  const int32_t guarantee = Save()->GetUserInfo()->GuaranteeChestReward;
  ShopItemDiamondBoxBase* epic = Chests(page)->mList[1].get();
  epic->ClickButton();  // the timed chest
  epic->ClickButton();  // then the ladder's first price
  UiTestDriver::Frames(2);
  const int64_t gems = Save()->GetDiamond();
  const size_t pieces = Pieces();
  EXPECT_EQ(gems, 100000 - Epic().Price1[0]);
  Restart(true);
  EXPECT_EQ(Save()->GetDiamond(), gems);
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondLarge), 0);
  EXPECT_EQ(Save()->GetUserInfo()->GuaranteeChestReward, guarantee + 2);
  EXPECT_EQ(Pieces(), pieces);
}

TEST_F(ShopPageTest, TheChestChoiceWindowOnlyCloses) {
  WindowUI::ShowWindow(WindowID::WindowID_BoxChoose);
  UiTestDriver::Frames(30);
  auto* window = engine::Object::FindObjectOfType<BoxChooseUICtrl>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Text_Title->text(), UiTexts::Get("宝箱_标题"));
  auto* button = engine::Object::FindObjectOfType<BoxChooseButtonCtrl>();
  ASSERT_NE(button, nullptr);
  button->Init(Box::BoxChoose_DiamondLarge);
  EXPECT_EQ(button->Text_Get->text(), UiTexts::Get("BoxChoose_Name1"));
  EXPECT_EQ(button->needgold, GameConfig::GetBoxChooseGold(static_cast<int32_t>(Box::BoxChoose_DiamondLarge)));
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Close->gameObject())));
  UiTestDriver::Frames(20);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxChoose));
}

TEST_F(ShopPageTest, WithoutANetworkVideoTheInHouseOneOpensTheChestOnlyWhenPlayedToItsEnd) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* normal = dynamic_cast<ShopItemDiamondBoxNormal*>(Chests(page)->mList[0].get());
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondNormal, 1);
  engine::AdvertService::ResetForTest();  // no network video, the placement not capped
  const size_t pieces = Pieces();
  for (bool toTheEnd : {false, true}) {
    SCOPED_TRACE(toTheEnd ? "played to its end" : "closed early");
    normal->ClickButton();
    UiTestDriver::Frames(30);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_AdInside));
    auto* video = engine::Object::FindObjectOfType<AdInsideUICtrl>();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->Playing()) << "the clip's pictures are drawn within the first frames";
    const float length = static_cast<float>(video->videoPlayer->length());
    EXPECT_FLOAT_EQ(length, 15.5f);
    AdInsideTimeCtrl* ring = video->mTimeCtrl.get();
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->maxtime, length);
    if (!toTheEnd) {
      Seconds(2.0f);
      {
        engine::LogCapture taps;
        ASSERT_TRUE(UiTestDriver::Click(PathOf(video->Button_shadow->gameObject())));
        UiTestDriver::Frames(3);
        EXPECT_TRUE(taps.Contains("open-address ")) << "a tap opens the maker's page";
      }
      EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_AdInside)) << "and the video plays on";
      Seconds(3.0f);
      WindowUI::CloseWindow(WindowID::WindowID_AdInside);  // the back key
      Seconds(length);
      EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 1);
      EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenSingle));
      continue;
    }
    // The countdown starts at the clip's whole seconds with a full ring, and both run down with the clip.
    ring->SetCurrent(0.0f);
    EXPECT_EQ(ring->Text_Time->text(), "15");
    EXPECT_FLOAT_EQ(ring->Image_Circle->fillAmount(), 1.0f);
    Seconds(7.0f);
    const double t = video->videoPlayer->time();
    EXPECT_EQ(ring->Text_Time->text(), std::to_string(static_cast<int32_t>(length - t)));
    EXPECT_NEAR(ring->Image_Circle->fillAmount(), 1.0 - t / length, 1e-4);
    EXPECT_FALSE(video->RawImage->texture().empty()) << "the raw image shows the clip";
    Shot("AdInside_countdown");
    Seconds(length - 2.0f - 7.0f);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_AdInside));
    EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 1);
    Seconds(2.0f);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_AdInside));
    EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenSingle));
    EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 0);
    EXPECT_GT(Pieces(), pieces) << "the chest's roll is in the bag";
  }
  // Opened any other way the window has nothing to play for and closes.
  WindowUI::CloseWindow(WindowID::WindowID_BoxOpenSingle);
  UiTestDriver::Frames(30);
  Facade::Instance().RemoveProxy(AdInsideProxy::NAME);
  engine::LogCapture log;
  WindowUI::ShowWindow(WindowID::WindowID_AdInside);
  UiTestDriver::Frames(30);
  EXPECT_TRUE(log.Contains("AdInsideProxy is invalid."));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_AdInside));
}

TEST_F(ShopPageTest, TheShopWindowLaysOutThePageAndScrollsOnTheHomeScreensGoto) {
  WindowUI::ShowWindow(WindowID::WindowID_Shop);
  UiTestDriver::Frames(30);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Shop));
  auto* window = engine::Object::FindObjectOfType<ShopUICtrl>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->bOpened);
  EXPECT_TRUE(Shown(window, "ShopOneDiamond"));
  EXPECT_TRUE(Shown(window, "ShopOneGold"));
  Facade::Instance().SendNotification(NotifyConst::MainUI::GotoShop, std::string("ShopOneGold"));
  EXPECT_EQ(window->gotopos, std::min(-100.0f - Top(window, "ShopOneGold"), window->maxcontenty));
  WindowUI::CloseWindow(WindowID::WindowID_Shop);
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Shop));
}

TEST_F(ShopPageTest, AStarWaitsItsLeastDelayWhenItsMostIsBelowItThenTwinklesForEver) {
  engine::GameObject* o = engine::GameObject::Create("star");
  auto* star = o->AddComponent<ShopUI_Discount_StarCtrl>();
  star->delaytime_min = 0.5f;
  star->delaytime_max = 0.1f;
  UiTestDriver::Frames(1);
  EXPECT_FLOAT_EQ(star->delaytime_max, 0.5f);
  EXPECT_EQ(o->transform()->localScale().x, 0.0f);
  Seconds(0.4f);
  EXPECT_FALSE(star->seq) << "still waiting";
  Seconds(0.2f);
  ASSERT_TRUE(star->seq);
  Seconds(0.8f);
  EXPECT_GT(o->transform()->localScale().x, 0.7f) << "growing for a second";
  Seconds(10.0f);
  EXPECT_TRUE(star->seq) << "the twinkle loops";
  engine::Object::Destroy(o);
  UiTestDriver::Frames(1);
}

TEST_F(ShopPageTest, EveryShopRowsIconHasItsPicture) {
  engine::LogCapture log;
  // A sheet of them all, four to a row, to be looked at.
  engine::GameObject* sheet = engine::GameObject::Create("IconSheet", GameNode::m_Front());
  sheet->AddComponent<engine::RectTransform>()->SetSizeDelta({720.0f, 1280.0f});
  int32_t n = 0;
  for (const Shop& row : LocalModelManager::Instance().ShopModel().GetAllBeans()) {
    if (row.IconName.empty()) continue;
    SpriteManager::SpritePtr icon = SpriteManager::GetShopIcon(row.IconName);
    EXPECT_NE(icon, nullptr) << row.ID << " " << row.IconName;
    engine::GameObject* cell = engine::GameObject::Create(row.IconName, sheet->transform());
    auto* rt = cell->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({170.0f, 85.0f});
    rt->SetAnchoredPosition({-270.0f + 180.0f * static_cast<float>(n % 4), 590.0f - 92.0f * static_cast<float>(n / 4)});
    cell->AddComponent<engine::Image>()->SetSprite(icon);
    ++n;
  }
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  UiTestDriver::Frames(1);
  Shot("ShopIcons");
  engine::Object::Destroy(sheet);
}

// The gold section: three packs of idle gold, each confirmed in window 68 and paid in gems.
class ShopGoldTest : public ShopPageTest {
 protected:
  static void HarvestLevel(int32_t level) {
    Save()->mCardData->mList[LocalSave::Card_GetHarvestID()].CardID = LocalSave::Card_GetHarvestID();
    Save()->mCardData->mList[LocalSave::Card_GetHarvestID()].level = level;
  }
  static ShopOneGold* Gold(ShopUICtrl* page) { return dynamic_cast<ShopOneGold*>(page->Created("ShopOneGold")); }
  static Shop& Row(int32_t index) {
    // The test prices a pack as it likes and puts the row back in TearDown.
    return const_cast<Shop&>(*LocalModelManager::Instance().ShopModel().GetBeanById(ShopItemGold::FirstRow + index));
  }
  void SetUp() override {
    ShopPageTest::SetUp();
    HarvestLevel(1);
    for (int32_t i = 0; i < 3; ++i) prices.push_back(Row(i).Price);
  }
  void TearDown() override {
    for (int32_t i = 0; i < 3; ++i) Row(i).Price = prices[static_cast<size_t>(i)];
    ShopPageTest::TearDown();
  }
  std::vector<float> prices;
};

TEST_F(ShopGoldTest, TheSectionLaysOutThreeCardsEveryOpeningAndAGotoReachesIt) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ShopOneGold* gold = Gold(page);
    ASSERT_NE(gold, nullptr);
    ASSERT_EQ(gold->mList.size(), 3u);
    int32_t active = 0;
    for (int32_t i = 0; i < gold->goldparent->childCount(); ++i)
      active += gold->goldparent->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 3) << "no card left over from an earlier opening";
    for (int32_t i = 0; i < 3; ++i) {
      ShopItemGold* card = gold->mList[static_cast<size_t>(i)].get();
      EXPECT_EQ(card->mIndex, i);
      EXPECT_EQ(card->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x, i * 235.0f - 235.0f);
      EXPECT_EQ(card->Text_Count->text(), std::to_string(LocalSave::ShopLocal::get_buy_golds(i)));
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
  EXPECT_EQ(page->gotopos, std::min(-100.0f - Top(page, "ShopOneGold"), page->maxcontenty));
  UiTestDriver::Frames(60);
  Shot("ShopPageGold");
}

TEST_F(ShopGoldTest, AConfirmedPackIsPaidInWholeGemsAndSavedOrRefused) {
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
    Save()->Modify_Diamond(c.gems - Save()->GetDiamond(), true, "Test");
    ShopUICtrl* page = OpenPage();
    ASSERT_NE(page, nullptr);
    TipsUIManager::Instance().ResetForTest();
    const int64_t gold = Save()->GetGold();
    const int64_t packGold = LocalSave::ShopLocal::get_buy_golds(1);
    ASSERT_TRUE(page->Goto("ShopOneGold", false));  // the cards in sight, to be tapped
    UiTestDriver::Frames(2);
    ShopItemGold* card = Gold(page)->mList[1].get();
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
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BuyGoldSure));
    EXPECT_EQ(log.Contains("analytics shop purchase=Gold2 gold=" + std::to_string(packGold) + " diamond=150"), c.bought);
    EXPECT_EQ(TipsUIManager::Instance().Find(UiTexts::Get("Tips_DiamondNotEnoughBuy")) != nullptr, c.gemTip);
    EXPECT_EQ(notes.notes().size(), c.gemTip ? 1u : 0u) << "the scroll to the gem packs";
    // The next case's window and page are new ones, found by their paths.
    engine::Object::Destroy(page->gameObject());
    engine::Object::Destroy(sure->transform()->parent()->parent()->gameObject());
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

  Facade::Instance().RemoveProxy(BuyGoldSureProxy::NAME);
  engine::LogCapture log;
  WindowUI::ShowWindow(WindowID::WindowID_BuyGoldSure);
  UiTestDriver::Frames(30);
  EXPECT_TRUE(log.Contains("OnOpen BuyGoldSureProxy is null"));
  sure->OnClickSure();
  UiTestDriver::Frames(30);
  EXPECT_EQ(Save()->GetDiamond(), gems);
}

}  // namespace
