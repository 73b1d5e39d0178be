// The battle pass windows: the bar, a gain's level-ups, claims, the level purchase, the chest preview and
// the information window's states.
#include <gtest/gtest.h>

#include "tests/screens/shop/RewardRevealTestEnv.h"

namespace {

using namespace reward_reveal_test;

// --- the battle pass ---

class PassTest : public RevealTest {
 protected:
  // Runs on top of the reveal scene and brings the pass to a known state: default tables, no
  // claims, pass not bought, 1000 gems.
  void SetUp() override {
    RevealTest::SetUp();
    LocalModelManager::Instance().BattlePassModel().InitDefaultData();
    BattlePassManager::BattlePassData* pass = Pass();
    // Emptied before CreateBattlePassData runs, so no claim flag set by an earlier test is carried
    // into the new pass.
    pass->dataDic.clear();
    pass->passUnlocked = false;
    pass->CreateBattlePassData();
    Save()->UserInfo_SetDiamond(1000);
    // An earlier test's purchases are neither bought packs nor logged transactions here.
    for (auto& [id, bought] : Save()->mShopOffer()->purchaseHistory) bought = false;
    Save()->mPurchase()->mList.clear();
  }
  static BattlePassManager::BattlePassData* Pass() { return Save()->mBattlePass(); }
  static int32_t Top() { return LocalModelManager::Instance().BattlePassModel().maxBPLevel(); }
  // Gives the window three frames to build its rows before it is looked up. The result can be
  // null, so tests assert it first.
  BattlePassUICtrl* Open() {
    WindowUI::ShowWindow(WindowID::WindowID_BattlePass);
    UiTestDriver::Frames(3);
    return engine::Object::FindObjectOfType<BattlePassUICtrl>();
  }
  // Finds a row by the level it shows, not by its list index. Items without a view and inactive
  // rows are passed over, so the result is a row that is on show; a level with no such row gives
  // nullptr.
  static BattlePassOneItem* Row(BattlePassUICtrl* window, int32_t level) {
    for (int32_t i = 0; i < window->loopList->itemCount(); ++i) {
      engine::GameObject* view = window->loopList->ViewOf(i);
      auto* one = view != nullptr ? view->GetComponentInChildren<BattlePassOneItem>(true) : nullptr;
      if (one != nullptr && one->gameObject()->activeSelf() && one->mData.Level == level) return one;
    }
    return nullptr;
  }
};

// The level label names the level being filled, which is why a fresh pass reads 2 and not 1. With
// 0 of 100 done the whole step is missing, and the buy element asks 100 gems for it.
TEST_F(PassTest, AFreshPassShowsLevelTwoAtZeroAndTheBuyElementAtOneHundredGems) {
  BattlePassUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->mExpCtrl->Text_Level->text(), "2");
  EXPECT_EQ(window->mExpCtrl->Text_Progress->text(), "0/100");
  BattlePassOneItem* two = Row(window, 2);
  ASSERT_NE(two, nullptr);
  EXPECT_TRUE(two->Obj_BuyLevel->activeSelf());
  EXPECT_EQ(two->Text_BuyPrice->text(), "100");
  EXPECT_TRUE(window->BuyBattlePass->activeSelf());
  UiTestDriver::Frames(30);  // the window has faded in
  Shot("BattlePass");
}

// Each level takes 100 points and the label is one above the full hundreds: 180 holds one hundred,
// so it reads 2. The gain makes 430, crossing 200, 300 and 400, so the label ends at 5 with 30
// left over.
TEST_F(PassTest, AGainOf250From180LevelsUpThreeTimesThenFillsToThirty) {
  Pass()->passExp = 180;
  BattlePassUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->mExpCtrl->Text_Level->text(), "2");
  Pass()->AddPassExp(250);
  // AddPassExp changes only the saved data; the open window takes the gain up through SetUIBP. Its
  // originalExp is at the new total at once, while the label and bar need the seconds waited below
  // to catch up.
  window->SetUIBP();
  EXPECT_EQ(window->originalExp, 430);
  Seconds(4.0f);
  EXPECT_EQ(window->mExpCtrl->Text_Level->text(), "5");
  EXPECT_EQ(window->mExpCtrl->Text_Progress->text(), "30/100");
}

TEST_F(PassTest, AGainThatReachesTheLastLevelEndsWithTheBarFull) {
  // Starts 50 points below the last level's total, so the gain of 120 would run 70 past it. The
  // bar must then stand at 100/100 with an empty level label, not at 70/100.
  Pass()->passExp = (Top() - 1) * 100 + 50;
  BattlePassUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  Pass()->AddPassExp(120);
  window->SetUIBP();
  Seconds(3.0f);
  EXPECT_EQ(window->mExpCtrl->Text_Level->text(), "");
  EXPECT_TRUE(window->mExpCtrl->Obj_FullBG->activeSelf());
  EXPECT_EQ(window->mExpCtrl->Text_Progress->text(), "100/100");
}

// Follows level 1 through both of its claims, then checks the flags in memory, in the saved file
// and after a restart.
TEST_F(PassTest, AFreeClaimThenThePassThenAPaidClaimAreSaved) {
  BattlePassUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  BattlePassOneItem* one = Row(window, 1);
  ASSERT_NE(one, nullptr);
  // The paid side without the pass: refused, and its chest's preview opens.
  ASSERT_TRUE(UiTestDriver::Click(PathOf(one->mPaid->Button->gameObject())));
  EXPECT_FALSE(Pass()->dataDic[1].paidRewardClaimed);
  EXPECT_EQ(window->mChestPreview->mCanvasGroup->alpha(), 1.0f);
  window->mChestPreview->Hide();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(one->mFree->Button->gameObject())));
  EXPECT_TRUE(Pass()->dataDic[1].freeRewardClaimed);
  // The free claim's reward window is closed, with a few frames to go away, before the test goes
  // on with the pass window.
  WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
  UiTestDriver::Frames(5);

  BattlePassUICtrl::BuyPass();
  UiTestDriver::Frames(10);
  EXPECT_TRUE(Pass()->passUnlocked);
  EXPECT_FALSE(window->BuyBattlePass->activeSelf());
  // Looked up again after the purchase, so the click goes to the row that shows level 1 now.
  one = Row(window, 1);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(one->mPaid->Button->gameObject())));
  EXPECT_TRUE(Pass()->dataDic[1].paidRewardClaimed);
  // The file is read straight afterwards, so pending saves have to be written out first.
  Save()->FlushAtQuit();
  auto file = FileUtils::GetXml<BattlePassManager::BattlePassData>("localbattlepass.txt");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->passUnlocked);
  EXPECT_TRUE(file->dataDic[1].freeRewardClaimed);
  EXPECT_TRUE(file->dataDic[1].paidRewardClaimed);
  Restart(true);
  EXPECT_TRUE(Pass()->passUnlocked);
  EXPECT_TRUE(Pass()->dataDic[1].freeRewardClaimed);
  EXPECT_TRUE(Pass()->dataDic[1].paidRewardClaimed);
}

// The price is the points missing to the next full hundred, one gem each: at 250 that is 50. So 40
// gems are refused, a declined dialog changes nothing even with 60, and a confirmed one lifts the
// points to 300 and leaves 10 gems.
TEST_F(PassTest, TheLevelPurchaseCountsTheGemsOnConfirm) {
  Pass()->passExp = 250;
  Save()->UserInfo_SetDiamond(40);
  BattlePassOneItem::ConfirmBuyLevel(true);
  EXPECT_EQ(Pass()->passExp, 250);
  Save()->UserInfo_SetDiamond(60);
  BattlePassOneItem::ConfirmBuyLevel(false);
  EXPECT_EQ(Pass()->passExp, 250);
  BattlePassOneItem::ConfirmBuyLevel(true);
  EXPECT_EQ(Pass()->passExp, 300);
  EXPECT_EQ(Save()->GetDiamond(), 10);
}

TEST_F(PassTest, AChestPreviewOfSevenItemsHasFourColumnsAndTwoRows) {
  BattlePassUICtrl* window = Open();
  ASSERT_NE(window, nullptr);
  int32_t chest = 0;
  // Takes the first chest in the range that previews exactly seven items. The tables may hold
  // none, and then the test is skipped, not failed.
  for (int32_t id = 601; id <= 604 && chest == 0; ++id)
    if (LocalModelManager::Instance().BattlePassChestModel().GetPreviewChestItem(id).size() == 7) chest = id;
  if (chest == 0) GTEST_SKIP() << "no shipped chest previews seven items";
  window->mChestPreview->Show(chest, window->ButtonToolTips->transform());
  // Seven items in four columns fill one row and put three in a second, so two rows are shown.
  EXPECT_EQ(window->mChestPreview->columns, 4);
  EXPECT_EQ(window->mChestPreview->rowsShown, 2);
  const float size = window->mChestPreview->size;
  // The panel grows with its cells, each taking its size plus a gap of 10, on top of a fixed 20
  // across and 45 down. With a size of 100 that is 460 wide and 265 high.
  EXPECT_EQ(window->mChestPreview->rewardPanel->sizeDelta().x, 20.0f + (10.0f + size) * 4.0f);
  EXPECT_EQ(window->mChestPreview->rewardPanel->sizeDelta().y, 45.0f + (10.0f + size) * 2.0f);
}

TEST_F(PassTest, TheInformationWindowSwitchesToBoughtAndAnEmptyBenefitListIsTwentyHigh) {
  WindowUI::ShowWindow(WindowID::WindowID_BattlePassInfo);
  UiTestDriver::Frames(3);
  auto* info = engine::Object::FindObjectOfType<BattlePassInfoUICtrl>();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->Button_Buy->gameObject()->activeSelf());
  EXPECT_FALSE(info->text_unlocked->gameObject()->activeSelf());
  UiTestDriver::Frames(30);  // the window has faded in
  Shot("BattlePassInfo");
  // Bought while the information window is open. It is not shown again afterwards, so it has to
  // switch its own button and text.
  BattlePassUICtrl::BuyPass();
  UiTestDriver::Frames(10);
  EXPECT_FALSE(info->Button_Buy->gameObject()->activeSelf());
  EXPECT_TRUE(info->text_unlocked->gameObject()->activeSelf());

  // Both lists are emptied together so that icons and text keys still match in number, then the
  // list is laid out again by hand. What remains is the panel's height without any row.
  info->listIcon.clear();
  info->listKeyLocalize.clear();
  info->InitAttribute();
  EXPECT_EQ(info->attributeParent->sizeDelta().y, 20.0f);
}

}  // namespace
