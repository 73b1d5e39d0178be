// The workshop's grid and texts on the shipped templates, pressed headless: the markers and locks while
// the grid scrolls, a quest's opening, every text in each language, the top-quality copies and a quick
// fuse whose groups were all removed.
#include <gtest/gtest.h>

#include "src/hub/HoldManager.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/hero/EquipWorkshopWindowsTestEnv.h"

namespace {

using EquipOne = LocalSave::EquipOne;
using engine::UiTestDriver;

using namespace workshop_test;

// The bag gets 53 pieces: three kBow1 and fifty vests. The first two bows become main piece and
// copy, so their markers can be checked before, during and after they leave the view.
TEST_F(EquipWorkshopWindowsTest, MarkersAndLocksStayOnTheirPiecesWhileTheGridScrolls) {
  const EquipOne main = Add(kBow1, 9), copy = Add(kBow1, 8);
  Add(kBow1, 7);
  for (int i = 0; i < 50; ++i) Add(i % 2 == 0 ? kVest1 : kVest2, 1 + i % 5);
  OpenCraft();
  EquipCombineUICtrl* page = Fuse();
  // There must be more pieces than cells; otherwise no cell would have to show a second piece and
  // the scroll would prove nothing.
  ASSERT_GT(page->mList.size(), page->mItemList.size());
  Tap(CellOf(main.UniqueID));
  Tap(CellOf(copy.UniqueID));
  engine::RectTransform* content = page->mScrollRect->content();
  // The content is moved directly instead of by a drag, and the frames after it give the grid time
  // to bind its cells to other pieces.
  content->SetAnchoredPosition({content->anchoredPosition().x, 1400});
  UiTestDriver::Frames(3);
  EXPECT_EQ(CellOf(main.UniqueID), nullptr);  // scrolled away: its cell shows another piece now
  for (auto& cell : page->mItemList) {
    // A cell without data, or an inactive one, shows no piece, so its lock and marker mean
    // nothing.
    if (!cell || !cell->mData || !cell->gameObject()->activeInHierarchy()) continue;
    // With a kBow1 chosen, exactly the pieces of other ids are locked. The state must follow the
    // piece now in the cell, not the one it showed before.
    EXPECT_EQ(cell->mLock->activeSelf(), cell->mData->EquipID != kBow1) << cell->mIndex;
    EXPECT_FALSE(cell->mChoose_First->activeSelf()) << cell->mIndex;
  }
  content->SetAnchoredPosition({content->anchoredPosition().x, 0});
  UiTestDriver::Frames(3);
  // Looked up again by UniqueID, as the piece may come back in another cell than the one tapped.
  ASSERT_NE(CellOf(main.UniqueID), nullptr);
  EXPECT_TRUE(CellOf(main.UniqueID)->mChoose_First->activeSelf());
  EXPECT_TRUE(CellOf(copy.UniqueID)->mChoose_Second->activeSelf());
  EXPECT_FALSE(CellOf(copy.UniqueID)->mLock->activeSelf());
  // The slot still frees the copy after the scroll.
  Tap(page->mCombineParent->Choose(1));
  EXPECT_FALSE(CellOf(copy.UniqueID)->mChoose_Second->activeSelf());
}

TEST_F(EquipWorkshopWindowsTest, AQuestOpeningKeepsTheCloseActionOfAnEarlierOne) {
  // Shared, not on this stack: the window keeps the action for the openings of later cases too.
  auto closes = std::make_shared<int>(0);
  // The proxy is registered once, for the first opening only; the second opening has to work with
  // the action kept from it.
  Facade::Instance().RegisterProxy(std::make_shared<EquipCombineProxy>(EquipCombineProxy::Transfer{[closes] { ++*closes; }}));
  OpenCraft();
  WindowUI::CloseWindow(WindowID::WindowID_EquipCombine);
  UiTestDriver::Frames(3);
  EXPECT_EQ(*closes, 1);
  OpenCraft();  // no proxy registered again
  WindowUI::CloseWindow(WindowID::WindowID_EquipCombine);
  UiTestDriver::Frames(3);
  // From 1 to 2: the kept action runs once for the second close, neither lost nor doubled.
  EXPECT_EQ(*closes, 2);
}

TEST_F(EquipWorkshopWindowsTest, EveryTextFitsInEachLanguage) {
  FixtureBag();
  HoldManager* hold = engine::Object::FindObjectOfType<HoldManager>();
  ASSERT_NE(hold, nullptr);
  for (const char* language :
       {"EN", "CN_s", "CN_t", "KR", "JP", "FR", "DE", "ES_ES", "PT_BR", "ID", "RU", "VN", "TH"}) {
    // The window is closed at this point in each pass, so it opens with the new language already
    // set.
    hold->Language()->ChangeLanguage(language);
    OpenCraft();
    Tap(CellOf(bow_main.UniqueID));
    UiTestDriver::Frames(30);
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // entries that do not fit.
    EXPECT_EQ(UiTestDriver::TextsThatDoNotFit(), std::vector<std::string>{}) << language << " fuse page";
    // Slot 0 holds the main piece; tapping it drops the whole choice before the quick fuse opens.
    Tap(Fuse()->mCombineParent->Choose(0));
    UiTestDriver::Click(PathOf(Fuse()->ButtonQuickCombine->gameObject()), 10);
    EXPECT_EQ(UiTestDriver::TextsThatDoNotFit(), std::vector<std::string>{}) << language << " quick fuse";
    WindowUI::CloseWindow(WindowID::WindowID_EquipQuickCombine);
    UiTestDriver::Frames(3);
    EquipCraftUICtrl* craft = engine::Object::FindObjectOfType<EquipCraftUICtrl>();
    UiTestDriver::Click(PathOf(craft->tabCtrl->gameObject()) + "/tabDismantle", 3);
    // Opens the option panel, so that its texts are measured along with the page.
    UiTestDriver::Click(PathOf(Dismantle()->BtnOption->gameObject()), 30);
    EXPECT_EQ(UiTestDriver::TextsThatDoNotFit(), std::vector<std::string>{}) << language << " dismantle page";
    WindowUI::CloseWindow(WindowID::WindowID_EquipCombine);
    UiTestDriver::Frames(3);
  }
  // The language outlives this case, so EN is set for the ones that follow. The checks in the loop
  // are EXPECTs, so a text that does not fit does not skip this line.
  hold->Language()->ChangeLanguage("EN");
}

TEST_F(EquipWorkshopWindowsTest, TopQualityCopiesAreUnlistedButTheFuseAllButtonShows) {
  for (int i = 0; i < 3; ++i) Add(kBow7, 1);
  OpenCraft();
  // The list and the button are decided separately: an empty list does not hide the button.
  EXPECT_TRUE(Fuse()->mList.empty());
  EXPECT_TRUE(Fuse()->ButtonQuickCombine->gameObject()->activeSelf());
}

TEST_F(EquipWorkshopWindowsTest, EveryGroupRemovedTheQuickFuseGrantsNothingAndStillCloses) {
  // Three pieces of one id make a single group, so removing row 0 below empties the list.
  for (int i = 0; i < 3; ++i) Add(kBow1, 2);
  OpenCraft();
  const int64_t gold = save->GetGold();
  UiTestDriver::Click(PathOf(Fuse()->ButtonQuickCombine->gameObject()), 3);
  auto* quick = engine::Object::FindObjectOfType<EquipQuickCombineUICtrl>();
  ASSERT_NE(quick, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(quick->loopList->ViewOf(0)) + "/BtnRemove", 3));
  EXPECT_TRUE(quick->listCombineData.empty());
  ASSERT_TRUE(UiTestDriver::Click(PathOf(quick->btnCombine->gameObject()), 3));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipQuickCombine));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  // Had the group been fused, its two level-2 materials would have returned 100 gold each.
  EXPECT_EQ(save->GetGold(), gold);
  EXPECT_EQ(Fuse()->mList.size(), 3u);
}

}  // namespace
