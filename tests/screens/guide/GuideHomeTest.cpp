// The equipment guide on the home screen, as a player meets it: a second piece arrives, the next moment
// the Main window is alone starts the guide, the screen dims but for tab 1, a tap elsewhere reaches
// nothing and pressing tab 1 ends step 0.
#include <gtest/gtest.h>

#include "src/launch/ApplicationEvent.h"
#include "src/screens/main/GuideScreens.h"
#include "tests/screens/guide/GuideTestEnv.h"
#include "tests/screens/main/MainScreenTestEnv.h"

namespace {

using engine::UiTestDriver;

class GuideHomeTest : public MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    engine::RegisterWorldComponents();
    LocalPrefsEncrypt::DeleteKey(GuideManager::GuideBattlePref);
    // The holder's tutorial, the one the save's triggers reach, on the home screen too.
    MainScreenLinks links;
    links.Guide = [] { return GameLogic::Hold()->Guide(); };
    links.OnOnlyMain = &ApplicationEvent::OnOnlyMain;
    InstallMainScreenLinks(links);
    engine::GameObject::Create("ApplicationEvent")->AddComponent<ApplicationEvent>();
    held = GameLogic::Hold()->Guide();
    held->Init();
  }
  void TearDown() override {
    ApplicationEvent::OnOnlyMain.Clear();
    MainScreenTest::TearDown();
  }
  GuideManager* held = nullptr;
};

TEST_F(GuideHomeTest, ASecondPieceStartsTheEquipmentGuideOnTabOne) {
  LocalSave* save = LocalSave::Instance();
  ASSERT_EQ(save->GetHaveEquips(true).size(), 1u);
  MainModuleMediator* main = OpenMain();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(MainModuleMediator::mDownCtrl->GetLock(1));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Guide));
  Shot("guide_equip_before");

  AddGuidePiece(save);
  EXPECT_EQ(held->mEquip.process, 1);
  UiTestDriver::Frames(2);
  EXPECT_EQ(held->mEquip.process, 2);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Guide));
  EXPECT_FALSE(MainModuleMediator::mDownCtrl->GetLock(1));
  GuideOneCtrl* overlay = held->mEquip.OverlayIfMade();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->gameObject()->activeInHierarchy());
  EXPECT_EQ(overlay->target.get(), MainModuleMediator::mPageDatas[1]->buttonrect.get());
  Shot("guide_equip_tab1");

  // A tap outside the hole reaches nothing.
  EXPECT_FALSE(UiTestDriver::Click(TabButton(3)));
  EXPECT_EQ(main->currentPage, 2);
  // Tab 1 pressed through the hole: step 0 ends, the page opens, the guide goes on to the bag.
  EXPECT_TRUE(UiTestDriver::Click(TabButton(1)));
  EXPECT_EQ(main->currentPage, 1);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_EQ(held->mEquip.process, 2);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Guide));
}

}  // namespace
