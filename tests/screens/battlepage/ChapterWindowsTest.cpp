// The chapter list, the chapter-unlocked window and the next-chapter banner through the window system.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/screens/main/ScrollIntStageListCtrl.h"
#include "src/screens/main/StageListUICtrl.h"
#include "src/screens/main/UnlockStageProxy.h"
#include "src/screens/main/NextChapterUICtrl.h"
#include "src/screens/main/UnlockStageSkillCtrl.h"
#include "src/screens/main/UnlockStageUICtrl.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;

// Opens the chapter list, the unlock window and the next-chapter banner by window id, runs frames
// so that they build and settle, and then reads their controllers straight from the scene.
// SetCampaign comes before the list opens, because the highest chapter reached and the chapter
// selected decide its locks and its first card. Chapters count from 1 while the list's entries
// count from 0, so chapter n sits at index n - 1. List() gives null while no chapter list is in
// the scene, so its callers assert the result first.
StageListUICtrl* List() { return engine::Object::FindObjectOfType<StageListUICtrl>(); }

TEST_F(BattlePageTest, TheListHasACardPerChapterAndAComingSoonCard) {
  SetCampaign(3, 20, 1, 20);
  WindowUI::ShowWindow(WindowID::WindowID_StageList);
  UiTestDriver::Frames(2);
  StageListUICtrl* list = List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->totalChapter, 16);
  // One entry more than the chapters: 16 chapter cards and the coming-soon card at index 16.
  EXPECT_EQ(list->mScrollInt->Entries().size(), 17u);
  UiTestDriver::Frames(60);  // the opening fade
  Shot("StageListOpen");
  struct Card {
    int32_t chapter;
    bool change, lock;
    std::string title, lockText;
  };
  const ChapterStatModel& chapters = LocalModelManager::Instance().ChapterStatModel();
  // Chapter 3 is the highest reached: 1 and 3 can be chosen, 4 is locked with a goal naming
  // chapter 3, and 17, one past the last chapter, has neither the change button nor a lock.
  const Card cards[] = {
      {1, true, false, chapters.GetChapterFullName(1), ""},
      {3, true, false, chapters.GetChapterFullName(3), ""},
      {4, false, true, chapters.GetChapterFullName(4), UiTexts::Get("Chapter_UnlockGoal", {3})},
      {17, false, false, UiTexts::Get("stagelist_hero_title"), ""},
  };
  for (const Card& c : cards) {
    SCOPED_TRACE(c.chapter);
    // The jump must take effect within the call, since no frame runs before the checks; chapter 4
    // goes to index 3.
    list->mScrollInt->GotoInt(c.chapter - 1, false);
    EXPECT_EQ(list->mCurrentStage, c.chapter);
    EXPECT_EQ(list->Button_Change->gameObject()->activeSelf(), c.change);
    EXPECT_EQ(list->lockparent->activeSelf(), c.lock);
    EXPECT_EQ(list->Text_Title->text(), c.title);
    // An unlocked card's lock text is not compared, so the empty strings in the table are no
    // expectation.
    if (c.lock) { EXPECT_EQ(list->Text_Lock->text(), c.lockText); }
  }
  Shot("StageList");
}

// The list opens centred on the chapter played and follows a finger: a swipe to the left settles on a
// later chapter's card, in the middle of the screen, and the title names it.
TEST_F(BattlePageTest, TheListOpensCentredAndASwipeSettlesOnTheNextCard) {
  SetCampaign(3, 20, 1, 20);
  WindowUI::ShowWindow(WindowID::WindowID_StageList);
  UiTestDriver::Frames(60);
  StageListUICtrl* list = List();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->mCurrentStage, 1);
  // An entry may have no card object at the moment; -1 then fails the comparison with the middle
  // instead of following a null pointer.
  auto centreX = [&](int32_t index) {
    const auto& entry = list->mScrollInt->Entries()[static_cast<size_t>(index)];
    return entry.one ? entry.one->transform()->position().x : -1.0f;
  };
  const float middle = engine::Canvas::DesignSize().x / 2.0f;
  EXPECT_NEAR(centreX(0), middle, 2.0f);
  // The finger moves 200 to the left at a constant height; the 120 frames after it let the list
  // come to rest before positions are read.
  UiTestDriver::Drag({500.0f, 640.0f}, {300.0f, 640.0f}, 40);
  UiTestDriver::Frames(120);
  const int32_t settled = list->mCurrentStage;
  // The swipe may carry past more than one card, so the test accepts chapter 2 or later and checks
  // the centre and title of whichever card it settled on.
  EXPECT_GE(settled, 2);
  EXPECT_NEAR(centreX(settled - 1), middle, 2.0f);
  EXPECT_EQ(list->Text_Title->text(), LocalModelManager::Instance().ChapterStatModel().GetChapterFullName(settled));
}

// A player who has moved on to a later chapter opens the list on that chapter's card, in the middle of
// the screen, under its own title.
TEST_F(BattlePageTest, TheListOpensOnTheChapterChosenLast) {
  SetCampaign(3, 20, 2, 20);
  WindowUI::ShowWindow(WindowID::WindowID_StageList);
  UiTestDriver::Frames(60);
  StageListUICtrl* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->mCurrentStage, 2);
  // Index 1 holds chapter 2, the third argument of SetCampaign above.
  const auto& entry = list->mScrollInt->Entries()[1];
  ASSERT_TRUE(entry.one);
  EXPECT_NEAR(entry.one->transform()->position().x, engine::Canvas::DesignSize().x / 2.0f, 2.0f);
  EXPECT_EQ(list->Text_Title->text(), LocalModelManager::Instance().ChapterStatModel().GetChapterFullName(2));
}

TEST_F(BattlePageTest, SelectingAChapterRedrawsTheBattlePage) {
  SetCampaign(5, 40, 5, 20);
  ASSERT_NE(OpenPage(), nullptr);
  const std::string chapter2 = LocalModelManager::Instance().ChapterStatModel().GetChapterFullName(2);
  // The page must not show chapter 2 yet, or the title check at the end would pass without a
  // redraw.
  ASSERT_NE(PageText("progressPanel/txtCurrentChapter"), chapter2);
  ASSERT_TRUE(UiTestDriver::Click("UIRoot/2BattlePlus/offset/battleui/imgMapisland", 2));
  StageListUICtrl* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->mCurrentStage, 5);
  // Index 1 is chapter 2. Moving the list alone does not select it; the change button does, and it
  // also closes the window.
  list->mScrollInt->GotoInt(1, false);
  list->Button_Change->onClick();
  UiTestDriver::Frames(2);
  EXPECT_EQ(BattlePageData::SelectedChapter(), 2);
  EXPECT_EQ(PageText("progressPanel/txtCurrentChapter"), chapter2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_StageList));
}

TEST_F(BattlePageTest, SevenUnlockedSkillsLieFiveAndTwo) {
  // The proxy has to be registered before the window opens, because the window reads its chapter
  // from it and closes at once when there is none.
  Facade::Instance().RegisterProxy(std::make_shared<UnlockStageProxy>(UnlockStageProxy::Transfer{3}));
  WindowUI::ShowWindow(WindowID::WindowID_UnlockStage);
  UiTestDriver::Frames(300);
  UnlockStageSkillCtrl* skills = engine::Object::FindObjectOfType<UnlockStageSkillCtrl>();
  ASSERT_NE(skills, nullptr);
  engine::GameObject* icons = skills->child.get();
  ASSERT_NE(icons, nullptr);
  std::vector<engine::Vector3> at;
  // Hidden children are left out, so the count and the order below cover the icons on display.
  for (engine::Transform* t : icons->transform()->children()) {
    if (t->gameObject()->activeSelf()) at.push_back(t->localPosition());
  }
  ASSERT_EQ(at.size(), 7u);
  const float step = UnlockStageSkillCtrl::kIconStep;
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    // Five columns are centred on x = 0, from -2 to +2 steps. The second row starts again at the
    // left: icon 5 lies at -2 steps and icon 6 at -1, both one step down.
    EXPECT_NEAR(at[i].x, -2.0f * step + static_cast<float>(i % 5) * step, 0.5f);
    EXPECT_NEAR(at[i].y, i < 5 ? 0.0f : -step, 0.5f);
  }
  auto* window = engine::Object::FindObjectOfType<UnlockStageUICtrl>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Button_Close->gameObject()->activeSelf());
  Shot("UnlockStage");
}

TEST_F(BattlePageTest, TheUnlockWindowWithoutItsProxyReportsAndCloses) {
  // Removing the proxy first keeps one registered by an earlier test from feeding the window.
  Facade::Instance().RemoveProxy(UnlockStageProxy::NAME);
  engine::LogCapture log;
  WindowUI::ShowWindow(WindowID::WindowID_UnlockStage);
  UiTestDriver::Frames(3);
  EXPECT_TRUE(log.Contains("OnOpen proxy is null."));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_UnlockStage));
}

TEST_F(BattlePageTest, TheNextChapterBannerClosesAfterItsClip) {
  SetCampaign(2, 10, 2, 20);
  WindowUI::ShowWindow(WindowID::WindowID_NextChapter);
  UiTestDriver::Frames(2);
  auto* banner = engine::Object::FindObjectOfType<NextChapterUICtrl>();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->txtChapter->text(), UiTexts::Get("ChapterIndex_x", {2}));
  // The banner is still open after 62 frames in total and gone after 142, so the close must fall
  // between the two.
  UiTestDriver::Frames(60);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_NextChapter));
  UiTestDriver::Frames(80);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_NextChapter));
}

}  // namespace
