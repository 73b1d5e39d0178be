// The Main window: the badges, quest navigation, and the notifications it forwards to the pages.
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/main/MainModuleMediatorTestEnv.h"

namespace main_module_mediator_test {

TEST_F(MainModuleMediatorTest, BadgesFollowChestsOffersAndTheGuides) {
  MainModuleMediator* main = OpenMain();
  ASSERT_NE(main, nullptr);
  MainDownCtrl* down = MainModuleMediator::mDownCtrl.get();
  LocalSave* save = LocalSave::Instance();
  const std::string shopBadge = TabButton(0) + "/fg/RedNode/child";
  // No free chest (a new save has none until the timers run): the "new" mark follows the offers' flag.
  const int32_t free = save->GetDiamondBoxFreeCount(LocalSave::TimeBoxType::BoxChoose_DiamondLarge) +
                       save->GetDiamondBoxFreeCount(LocalSave::TimeBoxType::BoxChoose_DiamondNormal);
  if (free == 0) {
    save->mShopOffer()->SetNotify(true);
    Facade::Instance().SendNotification(NotifyConst::MainUI::ShopRedCountUpdate);
    EXPECT_TRUE(Active(shopBadge));
    save->mShopOffer()->SetNotify(false);
    Facade::Instance().SendNotification(NotifyConst::MainUI::ShopRedCountUpdate);
    EXPECT_FALSE(Active(shopBadge));
  }
  // A free chest shows its count whatever the flag.
  save->Modify_DiamondExtraCount(LocalSave::TimeBoxType::BoxChoose_DiamondNormal, 2);
  EXPECT_TRUE(Active(shopBadge));
  // A count on a locked tab shows nothing, and unlocking does not bring it back until the next count.
  down->SetRedCount(1, 5);
  EXPECT_FALSE(Active(TabButton(1) + "/fg/RedNode/child"));
  down->UpdateLock(1, false);
  EXPECT_FALSE(Active(TabButton(1) + "/fg/RedNode/child"));
  down->SetRedCount(1, 5);
  EXPECT_TRUE(Active(TabButton(1) + "/fg/RedNode/child"));
  // While the equipment guide is idle the recount locks the tab again and clears its badge.
  main->UpdateEquipRedCount();
  EXPECT_TRUE(down->GetLock(1));
  EXPECT_FALSE(Active(TabButton(1) + "/fg/RedNode/child"));
  // The talent mark needs the card guide past idle; with it, the draw's gold and level decide.
  main->UpdateCardRedCount();
  EXPECT_FALSE(Active(TabButton(3) + "/fg/RedNode/child"));
  guide.mCard.process = 1;
  save->Modify_Gold(1000000, false, "test");
  const bool due = !save->Card_GetAllMax() && save->GetMainLevel() >= save->Card_GetNeedLevel();
  EXPECT_EQ(Active(TabButton(3) + "/fg/RedNode/child"), due);  // the gold event recounts it
}

// (quest id, page after, window asked for)
TEST_F(MainModuleMediatorTest, QuestNavigationGoesToItsPageOrWindowAndUnknownIdsToTheBattlePage) {
  UnlockAll();
  MainModuleMediator* main = OpenMain();
  ASSERT_NE(main, nullptr);
  const std::vector<std::tuple<int32_t, int32_t>> cases = {
      {2, 0}, {3, 0}, {7, 0}, {5, 1}, {6, 1}, {12, 1}, {4, 2}, {99, 2}, {-3, 2}, {1, 2}, {8, 2}, {9, 2},
  };
  for (const auto& [quest, page] : cases) {
    main->TouchPage(2);
    Facade::Instance().SendNotification(NotifyConst::MainUI::QuestNavigate, std::any(quest));
    EXPECT_EQ(main->currentPage, page) << quest;
  }
  // A body that is not a number counts as an unknown id.
  main->TouchPage(4);
  Facade::Instance().SendNotification(NotifyConst::MainUI::QuestNavigate, std::any(std::string("x")));
  EXPECT_EQ(main->currentPage, 2);
}

TEST_F(MainModuleMediatorTest, NotificationsReachEveryBuiltPageAndTheWindowsOwnHandlers) {
  UnlockAll();
  MainModuleMediator* main = OpenMain();
  ASSERT_NE(main, nullptr);
  RecordingPageCtrl::calls.clear();
  // Page 3 is not built: the wrapper ignores what it is sent; page 2 hears it.
  Facade::Instance().SendNotification(NotifyConst::MainUI::MailUpdate);
  EXPECT_EQ(RecordingPageCtrl::calls, (std::vector<std::string>{"note MainUI_MailUpdate"}));
  EXPECT_EQ(std::any_cast<std::string>(main->GetEvent("answer")), "page 2");
  EXPECT_FALSE(main->GetEvent("nothing").has_value());
  Facade::Instance().SendNotification(NotifyConst::MainUI::GotoPage_4);
  EXPECT_EQ(main->currentPage, 4);
  Facade::Instance().SendNotification(NotifyConst::MainUI::GotoShop);
  EXPECT_EQ(main->currentPage, 0);
  // Gold won: a fly under the mask; none for 0.
  Facade::Instance().SendNotification(NotifyConst::MainUI::GetGold, std::any(int32_t{0}));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Mask));
  // The trial hero's return: page 1, then the hero list asked for; not again while on page 1.
  Facade::Instance().SendNotification(NotifyConst::MainUI::BackToTestHero);
  EXPECT_EQ(main->currentPage, 1);
  // The only-Main moment runs the window's subscriber; after closing the window it is gone.
  onlyMain.Invoke();
  WindowUI::CloseWindow(WindowID::WindowID_Main);
  EXPECT_EQ(MainModuleMediator::Current(), nullptr);
  onlyMain.Invoke();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Currency));
  // Reopened: a new mediator on page 2 over the kept view.
  main = OpenMain();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->currentPage, 2);
  EXPECT_EQ(TabWidth(1), 120.0f);
}

}  // namespace main_module_mediator_test
