// The Main window: tab presses and page switches with the tabs' clips, and the tab locks.
#include "src/save/LocalSave_Guide.h"
#include "src/save/StandInRecords.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/screens/shop/ShopUICtrl.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/main/MainModuleMediatorTestEnv.h"

namespace main_module_mediator_test {

TEST_F(MainModuleMediatorTest, OpensOnTheBattlePageWithItsTabWideAndThePagesBuiltLazily) {
  MainModuleMediator* main = OpenMain();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->currentPage, 2);
  EXPECT_EQ(TabWidth(2), 240.0f);
  for (int32_t i : {0, 1, 3, 4}) EXPECT_EQ(TabWidth(i), 120.0f) << i;
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(PlayingClip(i), "Button_Init" + std::to_string(i)) << i;
  // Page 0 is built with the view, page 2 when it is brought in; 1, 3 and 4 not yet.
  EXPECT_NE(MainModuleMediator::mPageDatas[0]->PageCtrl->View(), nullptr);
  EXPECT_NE(MainModuleMediator::mPageDatas[2]->PageCtrl->View(), nullptr);
  EXPECT_EQ(MainModuleMediator::mPageDatas[3]->PageCtrl->View(), nullptr);
  // Built, opened with its texts, then the tab bar's recount requests forwarded, and the window's texts.
  EXPECT_EQ(RecordingPageCtrl::calls,
            (std::vector<std::string>{"init", "open", "language", "note MainUI_EquipRedCountUpdate",
                                      "note MainUI_CardRedCountUpdate", "language"}));
  EXPECT_EQ(UiTestDriver::ReadText(TabButton(2) + "/fg/Text").value_or(""), "Battle");
  EXPECT_EQ(UiTestDriver::ReadText(TabButton(0) + "/fg/Text").value_or(""), "Shop");
  // Page 0 is the shop page, built with the view and given the page scroll; its sections wait for its opening.
  auto* shop = dynamic_cast<ShopUICtrl*>(MainModuleMediator::mPageDatas[0]->PageCtrl->Ctrl());
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->mInsideCtrl->anotherScrollRect.get(), main->mScrollRect.get());
  EXPECT_TRUE(shop->mList.empty());
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Currency));
  Shot("main_window");
}

// (from, to, clips in play order on the tabs passed and the one brought in)
TEST_F(MainModuleMediatorTest, TabPressesSwitchPagesAndPlayTheClipsOfEveryTabPassed) {
  UnlockAll();
  // Past the free-chest guide, whose mask would hold a new player on the shop's chest card.
  LocalSave::Instance()->mGuideData()->mDiamondBox = 2;
  MainModuleMediator* main = OpenMain();
  ASSERT_NE(main, nullptr);
  const std::vector<std::tuple<int32_t, int32_t, std::vector<std::string>>> cases = {
      {2, 4, {"Button_RightOut2", "Button_RightOutMove3", "Button_RightIn4"}},
      {4, 1, {"Button_LeftOut4", "Button_LeftOutMove3", "Button_LeftOutMove2", "Button_LeftIn1"}},
      {1, 0, {"Button_LeftOut1", "Button_LeftIn0"}},
      {0, 2, {"Button_RightOut0", "Button_RightOutMove1", "Button_RightIn2"}},
  };
  for (const auto& [from, to, clips] : cases) {
    ASSERT_EQ(main->currentPage, from);
    ASSERT_TRUE(UiTestDriver::Click(TabButton(to)));
    EXPECT_EQ(main->currentPage, to);
    const int32_t step = to < from ? -1 : 1;
    size_t k = 0;
    for (int32_t page = from; page != to + step; page += step, ++k) {
      ASSERT_LT(k, clips.size());
      EXPECT_EQ(PlayingClip(page), clips[k]) << from << " to " << to;
      EXPECT_EQ(TabWidth(page), page == to ? 240.0f : 120.0f) << page;
    }
    EXPECT_EQ(k, clips.size());
    UiTestDriver::Frames(90);  // the glide settles
    EXPECT_EQ(MainModuleMediator::mScrollRect->CurrentPage(), to);
    // The highlight follows the scroll position: -240 on page 0 to +240 on page 4.
    EXPECT_NEAR(MainModuleMediator::mButtonFront->anchoredPosition().x, -240.0f + 120.0f * to, 2.0f);
  }
  // The page already shown: nothing switches, no clip restarts.
  ASSERT_TRUE(UiTestDriver::Click(TabButton(2)));
  EXPECT_EQ(main->currentPage, 2);
  EXPECT_EQ(PlayingClip(2), "Button_RightIn2");
  // The battle page was closed while away and opened again on return.
  EXPECT_NE(std::find(RecordingPageCtrl::calls.begin(), RecordingPageCtrl::calls.end(), "close"),
            RecordingPageCtrl::calls.end());
}

TEST_F(MainModuleMediatorTest, ChapterOneLocksTheEventTabItsBadgeItsSwipeAndShowsItsTip) {
  guide.mCard.process = 1;
  DailyMissionOne fresh;
  fresh.IsNew = true;
  LocalSave::Instance()->mDailyMissionData()->ListMission.push_back(fresh);
  MainModuleMediator* main = OpenMain();
  ASSERT_NE(main, nullptr);
  MainDownCtrl* down = MainModuleMediator::mDownCtrl.get();
  EXPECT_TRUE(down->GetLock(4));
  EXPECT_TRUE(Active(TabButton(4) + "/fg/Lock"));
  EXPECT_FALSE(Active(TabButton(4) + "/fg/Image"));
  EXPECT_FALSE(Active(TabButton(4) + "/fg/RedNode/child"));
  // Tabs 1 (equipment guide idle) and 4 locked, 0, 2 and 3 open.
  EXPECT_EQ((std::vector<bool>(down->locks.begin(), down->locks.end())),
            (std::vector<bool>{false, true, false, false, true}));
  // Pressing it shows the tip and switches nothing.
  ASSERT_TRUE(UiTestDriver::Click(TabButton(4)));
  EXPECT_EQ(main->currentPage, 2);
  EXPECT_NE(TipsUIManager::Instance().Find("Unlocks after clearing chapter 1"), nullptr);
  // A swipe right from page 3 stays on page 3: page 4 is locked.
  ASSERT_TRUE(UiTestDriver::Click(TabButton(3)));
  UiTestDriver::Frames(90);
  ASSERT_EQ(main->currentPage, 3);
  UiTestDriver::Drag({600.0f, 640.0f}, {200.0f, 640.0f}, 6);
  UiTestDriver::Frames(90);
  EXPECT_EQ(main->currentPage, 3);
  EXPECT_EQ(MainModuleMediator::mScrollRect->CurrentPage(), 3);
  // A swipe left from page 3 lands on 2.
  UiTestDriver::Drag({200.0f, 640.0f}, {600.0f, 640.0f}, 6);
  UiTestDriver::Frames(90);
  EXPECT_EQ(main->currentPage, 2);
  // Tab 2 never locks.
  down->UpdateLock(2, true);
  EXPECT_FALSE(down->GetLock(2));
  // From chapter 2 the tab opens and its badge shows the new mission.
  SetChapter(2);
  main->update_page();
  EXPECT_FALSE(down->GetLock(4));
  EXPECT_TRUE(Active(TabButton(4) + "/fg/RedNode/child"));
  // Pressing it clears the mark until the next badge update.
  ASSERT_TRUE(UiTestDriver::Click(TabButton(4)));
  EXPECT_FALSE(Active(TabButton(4) + "/fg/RedNode/child"));
}

}  // namespace main_module_mediator_test
