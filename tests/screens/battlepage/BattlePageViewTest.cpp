// The battle page drawn from its template: the progress board, its fault for a chapter without chests,
// the fixed tower threshold, a chapter change redrawing the page, and a picture of it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/Registries.h"
#include "src/save/LocalMail.h"
#include "src/save/PersonalOfferData.h"
#include "src/screens/main/MainUIButtonGroup.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;

struct BoardCase {
  const char* name;
  int32_t chapter, cleared;
  std::string line;  // "" for the cleared text
  bool reported;
};

TEST_F(BattlePageTest, ProgressBoardCountsTowardsTheChaptersFirstChest) {
  const std::string stage = UiTexts::Get("UI_STAGE");
  const BoardCase cases[] = {
      {"new chapter 1", 1, 0, stage + ":0/3", false},
      {"two stages in", 1, 2, stage + ":2/3", false},
      {"past the first chest", 1, 4, "", false},
      // Chapter 3 has no chest row: a table error, shown as cleared.
      {"no chest row", 3, 25, "", true},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetCampaign(c.chapter, c.cleared, c.chapter, 20);
    engine::LogCapture log;
    MainUIPageBattlePlusCtrl* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(PageText("progressPanel/txtCurrentStage"), c.line.empty() ? UiTexts::Get("UI_CLEARED") : c.line);
    EXPECT_EQ(PageText("progressPanel/txtCurrentChapter"),
              LocalModelManager::Instance().ChapterStatModel().GetChapterFullName(c.chapter));
    EXPECT_EQ(log.Contains("has no BoxChapter row"), c.reported);
    engine::Object::Destroy(page->transform()->parent()->gameObject());
    UiTestDriver::Frames(1);
  }
}

TEST_F(BattlePageTest, TheTowerOpensAfter99ClearedStages) {
  for (auto [cleared, locked] : {std::pair{99, true}, std::pair{100, false}}) {
    SCOPED_TRACE(cleared);
    SetCampaign(1, cleared, 1, 20);
    TipsUIManager::Instance().ResetForTest();
    MainUIPageBattlePlusCtrl* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->btnTowerUIEffect->activeSelf(), locked);
    EXPECT_EQ(page->btnTowerBorderUIEffect->activeSelf(), locked);
    page->Tower.button->onClick();
    EXPECT_EQ(TipsUIManager::Instance().Find(UiTexts::Get("UI_TOWER_UNLOCK")) != nullptr, locked);
    // Below 50 stages there is no pass button; the season is closed while the pass record is thin.
    EXPECT_FALSE(page->BattlePass.parent->activeSelf());
    EXPECT_FALSE(page->Setting.button->gameObject()->activeSelf());
    EXPECT_FALSE(page->Mail.parent->activeSelf());  // no mail with a badge
    engine::Object::Destroy(page->transform()->parent()->gameObject());
    UiTestDriver::Frames(1);
  }
}

TEST_F(BattlePageTest, TheMailShortcutFollowsTheMailRecord) {
  SetCampaign(1, 5, 1, 20);
  MainUIPageBattlePlusCtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  LocalSave* save = LocalSave::Instance();
  EXPECT_FALSE(page->Mail.parent->activeSelf());
  CMailInfo mail;
  mail.m_nMailID = 1;
  mail.m_strReward = {"1,2,10"};
  save->Mail->localMailData[1] = mail;
  Facade::Instance().SendNotification("MainUI_MailUpdate");
  EXPECT_TRUE(page->Mail.parent->activeSelf()) << "a mail with a reward waits";
  save->Mail->localMailData[1].IsReaded = true;
  save->Mail->localMailData[1].RewardClaimed = true;
  Facade::Instance().SendNotification("MainUI_MailUpdate");
  EXPECT_FALSE(page->Mail.parent->activeSelf());

  engine::Object::Destroy(page->transform()->parent()->gameObject());
  UiTestDriver::Frames(1);
}

// The personal-offer pop-up as the page sees it: it only opens.
class PersonalOfferPopupFake : public WindowMediator {
 public:
  PersonalOfferPopupFake() : WindowMediator("PersonalOfferPopupMediator", "StandIn/CurrencyUIPanel") {}

 protected:
  void OnLanguageChange() override {}
};

// The personal-offer button follows the record: shown while an offer is on display, redrawn by the
// offers' notification. A queued offer pops up when the page opens (the queue is the pop-up's to
// change), and the notification closes the pop-up again.
TEST_F(BattlePageTest, ThePersonalOfferButtonAndPopUpFollowTheRecord) {
  auto popup = Registries::Game().windows.Override<PersonalOfferPopupFake>("PersonalOfferPopupMediator");
  SetCampaign(1, 0, 1, 20);
  auto& offers = *LocalSave::Instance()->mPersonalOffer();
  MainUIPageBattlePlusCtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->PersonalOffer.parent->activeSelf());
  offers.offerDict[5].ID = 5;
  page->OnHandleNotification(Notification("MainUI_PersonalOffer"));
  EXPECT_TRUE(page->PersonalOffer.parent->activeSelf());
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_PersonalOfferPopup));
  engine::Object::Destroy(page->transform()->parent()->gameObject());
  UiTestDriver::Frames(1);

  offers.listQueueOffer = {5};
  page = OpenPage();
  ASSERT_NE(page, nullptr);
  UiTestDriver::Frames(1);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PersonalOfferPopup));
  EXPECT_EQ(offers.listQueueOffer, std::vector<int32_t>{5});
  offers.offerDict.clear();
  page->OnHandleNotification(Notification("MainUI_PersonalOffer"));
  UiTestDriver::Frames(1);
  EXPECT_FALSE(page->PersonalOffer.parent->activeSelf());
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_PersonalOfferPopup));
}

TEST_F(BattlePageTest, PageOfChapterOneOnScreen) {
  SetCampaign(2, 2, 1, 20);
  ASSERT_NE(OpenPage(), nullptr);
  UiTestDriver::Frames(3);
  EXPECT_EQ(PageText("StartHolder/btnStart/txtStart"), UiTexts::Get("Main_StartGame"));
  Shot("BattlePage");
}

// Both side columns start closed on one button's height and open to their buttons (at most their maximum) by
// their toggle; a closed column tells of a badge inside it with its own mark.
TEST_F(BattlePageTest, SideColumnsStartClosedAndOpenByTheirToggle) {
  SetCampaign(2, 2, 1, 20);
  MainUIPageBattlePlusCtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->ListGroupButton.size(), 2u);
  UiTestDriver::Frames(70);
  for (const engine::Ref<MainUIButtonGroup>& group : page->ListGroupButton) {
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->isShow);
    EXPECT_FLOAT_EQ(group->ButtonGroupSize->sizeDelta().y, group->minimizeSize);
  }
  MainUIButtonGroup& left = *page->ListGroupButton[0];
  const float open = std::min(left.actualActiveBtnSize(), left.maximizeSize);
  EXPECT_GT(open, left.minimizeSize);
  ASSERT_TRUE(UiTestDriver::Click("UIRoot/2BattlePlus/offset/battleui/leftSidePanel/Btn_ShowHide"));
  UiTestDriver::Frames(70);
  EXPECT_TRUE(left.isShow);
  EXPECT_FLOAT_EQ(left.ButtonGroupSize->sizeDelta().y, open);
  Shot("BattlePageLeftOpen");
  ASSERT_TRUE(UiTestDriver::Click("UIRoot/2BattlePlus/offset/battleui/leftSidePanel/Btn_ShowHide"));
  UiTestDriver::Frames(70);
  EXPECT_FALSE(left.isShow);
  EXPECT_FLOAT_EQ(left.ButtonGroupSize->sizeDelta().y, left.minimizeSize);
}

// On two phones and a tablet the page and its sea are as wide as the screen, and with every shortcut
// of a column shown (eight on the left, nine on the right) the open column stays on the screen, ends
// above the tab bar and scrolls, so that each shortcut can be brought whole into its frame.
TEST_F(BattlePageTest, FillsTheScreenAndEveryShortcutOfAnOpenColumnScrollsIntoViewAboveTheTabBar) {
  constexpr float kTabBarTop = 140.0f;  // design pixels above the page's bottom edge
  SetCampaign(2, 2, 1, 20);
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    engine::Screen::SetSize(width, height);
    GameLogic::ScreenWidth = width;
    GameLogic::ScreenHeight = height;
    GameLogic::InitDesignMetrics();
    MainUIPageBattlePlusCtrl* page = OpenPage();
    ASSERT_NE(page, nullptr);
    UiTestDriver::Frames(70);
    // The page and its sea take the screen's whole width; the columns stand inside it.
    const engine::Rect screen = page->GetComponent<engine::RectTransform>()->worldRect();
    EXPECT_FLOAT_EQ(screen.width, static_cast<float>(GameLogic::Width));
    const engine::Rect sea = UiTestDriver::Find("UIRoot/2BattlePlus/offset/battleui/Sea")->GetComponent<engine::RectTransform>()->worldRect();
    EXPECT_FLOAT_EQ(sea.x, screen.x);
    EXPECT_FLOAT_EQ(sea.width, screen.width);
    for (const char* side : {"leftSidePanel", "rightSidePanel"}) {
      SCOPED_TRACE(side);
      const std::string column = std::string("UIRoot/2BattlePlus/offset/battleui/") + side;
      MainUIButtonGroup* group = UiTestDriver::Find(column)->GetComponent<MainUIButtonGroup>();
      ASSERT_NE(group, nullptr);
      for (engine::Ref<engine::GameObject>& button : group->listButtonAssign) button->SetActive(true);
      ASSERT_TRUE(UiTestDriver::Click(column + "/Btn_ShowHide"));
      UiTestDriver::Frames(70);
      ASSERT_TRUE(group->isShow);
      auto* scroll = UiTestDriver::Find(column + "/ScrollView")->GetComponent<engine::ScrollRect>();
      ASSERT_NE(scroll, nullptr);
      const engine::Rect frame = group->ButtonScrollView->worldRect();
      EXPECT_GE(frame.y, kTabBarTop);
      EXPECT_GE(frame.x, screen.x);
      EXPECT_LE(frame.x + frame.width, screen.x + screen.width);
      std::vector<bool> seen(group->listButtonAssign.size(), false);
      for (float at : {1.0f, 0.5f, 0.0f}) {
        scroll->SetVerticalNormalizedPosition(at);
        UiTestDriver::Frames(1);
        for (size_t i = 0; i < seen.size(); ++i) {
          const engine::Rect r = group->listButtonAssign[i]->GetComponent<engine::RectTransform>()->worldRect();
          if (r.y >= frame.y - 0.5f && r.y + r.height <= frame.y + frame.height + 0.5f) seen[i] = true;
        }
      }
      for (size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i]) << group->listButtonAssign[i]->name() << " never whole in view";
      scroll->SetVerticalNormalizedPosition(1.0f);
    }
    UiTestDriver::Frames(1);
    Shot("BattlePageColumnsOpen-" + std::to_string(width) + "x" + std::to_string(height));
    engine::Object::Destroy(page->transform()->parent()->gameObject());
    UiTestDriver::Frames(1);
  }
  engine::Screen::SetSize(720, 1280);
  GameLogic::ScreenWidth = 720;
  GameLogic::ScreenHeight = 1280;
  GameLogic::InitDesignMetrics();
}

}  // namespace
