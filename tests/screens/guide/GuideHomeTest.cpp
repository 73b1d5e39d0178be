// The equipment guide on the home screen, as a player meets it: a second piece arrives, the next moment
// the Main window is alone starts the guide, the screen dims but for tab 1, a tap elsewhere reaches
// nothing and pressing tab 1 ends step 0.
#include <gtest/gtest.h>

#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/launch/ApplicationEvent.h"
#include "src/screens/hero/HeroListUICtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/GuideScreens.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/guide/GuideTestEnv.h"
#include "tests/screens/main/MainScreenTestEnv.h"

namespace {

using engine::UiTestDriver;

class GuideHomeTest : public MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    engine::RegisterWorldComponents();
    // The character page and the hero list, whose templates are read once for the process.
    Registries::Game().Fill({RegisterScreensHero});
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

// The hero guide as a player meets it once a second hero is bought on the home screen: tab 1, the
// character page's hero-list button, another hero's cell and the select button, each tapped through the
// hole; the select ends the guide, with nothing over the screen after it.
TEST_F(GuideHomeTest, ABoughtHeroLeadsTheHeroGuideThroughTheListToTheSelectButtonWhichEndsIt) {
  constexpr int32_t kKnight = 1002;
  LocalSave* save = LocalSave::Instance();
  held->mEquip.process = 3;
  ASSERT_EQ(save->GetUnlockedHeroCount(), 1);
  ASSERT_NE(OpenMain(), nullptr);
  save->BuyHero(kKnight);
  UiTestDriver::Frames(2);
  ASSERT_EQ(held->mHero.process, 2);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Guide));
  // The control the hole is over, once the overlay shows; none while it is hidden.
  auto hole = [&]() -> engine::RectTransform* {
    GuideOneCtrl* overlay = held->mHero.OverlayIfMade();
    return overlay != nullptr && overlay->gameObject()->activeInHierarchy() ? overlay->target.get() : nullptr;
  };
  auto tapHole = [&](const char* step) {
    SCOPED_TRACE(step);
    engine::RectTransform* target = hole();
    ASSERT_NE(target, nullptr) << "no hole";
    ASSERT_TRUE(UiTestDriver::Click(PathOf(target->gameObject())));
    UiTestDriver::Frames(40);
  };
  EXPECT_EQ(hole(), MainModuleMediator::mPageDatas[1]->buttonrect.get());
  ASSERT_NO_FATAL_FAILURE(tapHole("tab 1"));
  ASSERT_NE(hole(), nullptr);
  EXPECT_EQ(hole()->gameObject()->name(), "Button_HeroList");
  ASSERT_NO_FATAL_FAILURE(tapHole("the hero-list button"));
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_HeroList));
  ASSERT_NE(hole(), nullptr);
  HeroListItemVO* cell = hole()->gameObject()->GetComponent<HeroListItemVO>();
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->_data, nullptr);
  EXPECT_EQ(cell->_data->HeroID, kKnight);
  Shot("guide_hero_cell");
  ASSERT_NO_FATAL_FAILURE(tapHole("the hero cell"));
  auto* list = engine::Object::FindObjectOfType<HeroListUICtrl>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->curHeroId, kKnight);
  EXPECT_EQ(hole(), list->btnSelect->gameObject()->GetComponent<engine::RectTransform>()) << "the select step";
  Shot("guide_hero_select");
  ASSERT_NO_FATAL_FAILURE(tapHole("the select button"));
  EXPECT_EQ(held->mHero.process, 3);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Guide));
  EXPECT_EQ(hole(), nullptr);
  EXPECT_EQ(save->GetHeroID(), kKnight);
}

// The talent-card guide as a player meets it once gold reaches the first upgrade's price: tab 3, then
// the card page's upgrade button, each tapped through the hole; the upgrade ends the guide. Also when the
// player had swiped to the card page before the guide began (the gold came under another window): tab 3
// then opens no page, and the upgrade the page registered is still the next step.
class GuideCardTest : public GuideHomeTest {
 protected:
  void Play(bool onCardPage) {
    LocalSave* save = LocalSave::Instance();
    held->mEquip.process = 3;
    ASSERT_TRUE(save->GetNoCard());
    MainModuleMediator* main = OpenMain();
    ASSERT_NE(main, nullptr);
    WindowUI::ShowMask(true);  // another window over home while the gold comes
    save->Modify_Gold(save->Card_GetRandomGold() - save->GetGold() + 50, false, "test");
    ASSERT_EQ(held->mCard.process, 1);
    if (onCardPage) {
      main->TouchPage(3);
      UiTestDriver::Frames(40);
      ASSERT_EQ(main->currentPage, 3);
    }
    WindowUI::ShowMask(false);
    UiTestDriver::Frames(2);
    ASSERT_EQ(held->mCard.process, 2);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Guide));
    auto hole = [&]() -> engine::RectTransform* {
      GuideOneCtrl* overlay = held->mCard.OverlayIfMade();
      return overlay != nullptr && overlay->gameObject()->activeInHierarchy() ? overlay->target.get() : nullptr;
    };
    EXPECT_EQ(hole(), MainModuleMediator::mPageDatas[3]->buttonrect.get());
    ASSERT_TRUE(UiTestDriver::Click(TabButton(3)));
    UiTestDriver::Frames(40);
    EXPECT_EQ(main->currentPage, 3);
    ASSERT_NE(hole(), nullptr) << "the card page's upgrade is the second step";
    EXPECT_EQ(hole()->gameObject()->name(), "Button_Upgrade");
    if (!onCardPage) Shot("guide_card_upgrade");
    ASSERT_TRUE(UiTestDriver::Click(PathOf(hole()->gameObject())));
    UiTestDriver::Frames(40);
    EXPECT_EQ(held->mCard.process, 3);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Guide));
    EXPECT_EQ(hole(), nullptr);
  }
};

TEST_F(GuideCardTest, GoldForTheFirstUpgradeLeadsItFromTabThreeToTheUpgradeWhichEndsIt) { Play(false); }

TEST_F(GuideCardTest, ItEndsAlsoWhenThePlayerStoodOnTheCardPageAsItBegan) { Play(true); }

}  // namespace
