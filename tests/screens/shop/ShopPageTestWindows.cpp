// The shop page's windows and the rest of its page: what an opening changed, the chest choice and the
// in-house video, the shop window's layout, the stars and every row's icon.
#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "src/core/GameNode.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/shop/AdInsideUICtrl.h"
#include "src/screens/shop/BoxOpenUICtrls.h"
#include "src/screens/shop/ShopUI_Discount_StarCtrl.h"
#include "src/tables/GameConfig.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/ShopPageTestEnv.h"

namespace {

using engine::UiTestDriver;
using Box = LocalSave::TimeBoxType;

// Opens the same chest twice, once free and once for gems, then restarts and compares. Figures
// that had changed only in memory would differ after the restart.
TEST_F(ShopPageTest, WhatAnOpeningChangedIsReadBackFromTheSaveFiles) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // One free opening is granted, so the first click below costs nothing and the second has to pay.
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondLarge, 1);
  const int32_t guarantee = Save()->GetUserInfo()->GuaranteeChestReward;
  ShopItemDiamondBoxBase* epic = Chests(page)->mList[1].get();
  epic->ClickButton();  // the timed chest
  epic->ClickButton();  // then the ladder's first price
  UiTestDriver::Frames(2);
  // Gems and pieces are recorded after both openings, since these are the figures the restarted
  // game must show.
  const int64_t gems = Save()->GetDiamond();
  const size_t pieces = Pieces();
  // Only the second click is paid for, so a single Price1 step is missing from the starting
  // 100000.
  EXPECT_EQ(gems, 100000 - Epic().Price1[0]);
  Restart(true);
  EXPECT_EQ(Save()->GetDiamond(), gems);
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondLarge), 0);
  // Each of the two openings adds one to this counter, the free one included.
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
  // The button is initialised by hand with the large chest, so its texts and price can be checked
  // for a known type.
  button->Init(Box::BoxChoose_DiamondLarge);
  EXPECT_EQ(button->Text_Get->text(), UiTexts::Get("BoxChoose_Name1"));
  EXPECT_EQ(button->needgold, GameConfig::GetBoxChooseGold(static_cast<int32_t>(Box::BoxChoose_DiamondLarge)));
  // The click goes through the button's path in the scene, so the button must be reachable and
  // wired up, not just present.
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Close->gameObject())));
  UiTestDriver::Frames(20);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxChoose));
}

// Runs the in-house video twice on one free chest. Closing it early must leave the chest unopened,
// and playing it through must open the chest and use up the count.
TEST_F(ShopPageTest, WithoutANetworkVideoTheInHouseOneOpensTheChestOnlyWhenPlayedToItsEnd) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* normal = dynamic_cast<ShopItemDiamondBoxNormal*>(Chests(page)->mList[0].get());
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondNormal, 1);
  // Undoes the adverts that set-up made ready, which would otherwise be there to serve the click.
  engine::AdvertService::ResetForTest();  // no network video, the placement not capped
  const size_t pieces = Pieces();
  // The early close comes first because it must not use up the free chest: the second pass needs
  // the same count of 1.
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
    // The ring divides by this maximum, so it has to match the clip for the ring to run out when
    // the video does.
    EXPECT_FLOAT_EQ(ring->maxtime, length);
    if (!toTheEnd) {
      Seconds(2.0f);
      {
        // The tap is followed through the log, and the capture lives only in this block, so it
        // holds nothing from the rest of the pass.
        engine::LogCapture taps;
        ASSERT_TRUE(UiTestDriver::Click(PathOf(video->Button_shadow->gameObject())));
        UiTestDriver::Frames(3);
        EXPECT_TRUE(taps.Contains("open-address ")) << "a tap opens the maker's page";
      }
      EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_AdInside)) << "and the video plays on";
      Seconds(3.0f);
      WindowUI::CloseWindow(WindowID::WindowID_AdInside);  // the back key
      // Waits a whole clip length after the close, so an end event that still arrived late would
      // show up as an opened chest.
      Seconds(length);
      EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 1);
      EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenSingle));
      continue;
    }
    // The countdown starts at the clip's whole seconds with a full ring, and both run down with the clip.
    ring->SetCurrent(0.0f);
    // The seconds are cut, not rounded: 15.5 shows as 15.
    EXPECT_EQ(ring->Text_Time->text(), "15");
    EXPECT_FLOAT_EQ(ring->Image_Circle->fillAmount(), 1.0f);
    Seconds(7.0f);
    // The time is read from the player because the frames run since the opening count as well as
    // these 7 seconds. At t = 7.5 the text would be 8, from 15.5 - 7.5, and the fill 8 / 15.5,
    // about 0.516.
    const double t = video->videoPlayer->time();
    EXPECT_EQ(ring->Text_Time->text(), std::to_string(static_cast<int32_t>(length - t)));
    EXPECT_NEAR(ring->Image_Circle->fillAmount(), 1.0 - t / length, 1e-4);
    EXPECT_FALSE(video->RawImage->texture().empty()) << "the raw image shows the clip";
    Shot("AdInside_countdown");
    // With the 7 seconds above this makes 13.5 of the clip's 15.5, so the window must still be
    // open and the chest still unopened. The 2 seconds that follow take it past the end.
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
  // A proxy left by the openings above would give the window something to play, so it is removed
  // first.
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
  // Sent through the facade and not to the page directly, so the window must also be registered to
  // receive it.
  Facade::Instance().SendNotification(NotifyConst::MainUI::GotoShop, std::string("ShopOneGold"));
  // The target puts the section's top 100 below the start of the view, but no further than the
  // content can scroll. With a top of -900 the target is 800, or 700 if maxcontenty is 700.
  EXPECT_EQ(window->gotopos, std::min(-100.0f - Top(window, "ShopOneGold"), window->maxcontenty));
  WindowUI::CloseWindow(WindowID::WindowID_Shop);
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Shop));
}

TEST_F(ShopPageTest, AStarWaitsItsLeastDelayWhenItsMostIsBelowItThenTwinklesForEver) {
  engine::GameObject* o = engine::GameObject::Create("star");
  auto* star = o->AddComponent<ShopUI_Discount_StarCtrl>();
  // The range is set the wrong way round before the first frame. The most is then raised to the
  // least, so the delay is exactly 0.5 seconds and the timings below can be fixed.
  star->delaytime_min = 0.5f;
  star->delaytime_max = 0.1f;
  UiTestDriver::Frames(1);
  EXPECT_FLOAT_EQ(star->delaytime_max, 0.5f);
  EXPECT_EQ(o->transform()->localScale().x, 0.0f);
  // Still inside the half second; the next 0.2 seconds take the total to about 0.6, when the
  // sequence must exist.
  Seconds(0.4f);
  EXPECT_FALSE(star->seq) << "still waiting";
  Seconds(0.2f);
  ASSERT_TRUE(star->seq);
  // About 1.4 seconds in, or 0.9 into the one-second growth that follows the delay, so the scale
  // is close to full.
  Seconds(0.8f);
  EXPECT_GT(o->transform()->localScale().x, 0.7f) << "growing for a second";
  Seconds(10.0f);
  EXPECT_TRUE(star->seq) << "the twinkle loops";
  engine::Object::Destroy(o);
  UiTestDriver::Frames(1);
}

// Goes through the whole shop table. A missing picture fails its own row and the loop carries on,
// so one run names every icon that is absent.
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
    // Steps of 180 by 92 leave small gaps between cells of 170 by 85. For n = 5 the cell is in
    // column 1 of row 1, at x = -270 + 180 = -90 and y = 590 - 92 = 498.
    rt->SetAnchoredPosition({-270.0f + 180.0f * static_cast<float>(n % 4), 590.0f - 92.0f * static_cast<float>(n / 4)});
    cell->AddComponent<engine::Image>()->SetSprite(icon);
    // Counts only the rows that were drawn, so rows without an icon leave no holes in the sheet.
    ++n;
  }
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  UiTestDriver::Frames(1);
  Shot("ShopIcons");
  engine::Object::Destroy(sheet);
}

}  // namespace
