// The reward reveal windows: the single-reward window's grades, its tap and its 1 s close; the grid's
// layout; the chest window without and with its arguments; the reel landing on its result; window 34's
// batch through window 43 and the grid. The battle pass windows are in RewardRevealTestPass.cpp.
#include <gtest/gtest.h>

#include "tests/screens/shop/RewardRevealTestEnv.h"

namespace {

using namespace reward_reveal_test;

// The counts sit on both sides of the grade limits: 5 and 6, 10 and 11. Cells are 150 apart, four
// to a row. Cell 7 of 9 is column 3 of the second row: x = -225 + 3 * 150 = 225, y = -150. A
// single cell is centred at 0, yet the fifth of five starts at the left edge.
TEST(RevealPieces, GradesAndGridPositions) {
  for (auto [count, grade] : std::vector<std::pair<int32_t, int32_t>>{{5, 1}, {6, 2}, {10, 2}, {11, 3}})
    EXPECT_EQ(BoxOpenOneEquipCtrl::Grade(count), grade) << count;
  struct Case {
    int32_t i, n;
    float x, y;
  } cases[] = {{0, 4, -225, 0}, {1, 4, -75, 0}, {2, 4, 75, 0}, {3, 4, 225, 0}, {0, 1, 0, 0},
               {3, 5, 225, 0}, {4, 5, -225, -150}, {7, 9, 225, -150}, {8, 9, -225, -300}};
  for (const Case& c : cases) {
    const engine::Vector2 p = BoxOpenGetCtrl::CellPosition(c.i, c.n);
    EXPECT_EQ(p.x, c.x) << c.i << "/" << c.n;
    EXPECT_EQ(p.y, c.y) << c.i << "/" << c.n;
  }
}

TEST_F(RevealTest, ATapEndsThePresentationAndTheWindowClosesASecondLater) {
  int closed = 0;
  // Six pieces give grade 2, which is why the title expected below is the one ending in 2.
  DropModel::DropData reward(PropType::eEquip, LocalModelManager::Instance().EquipStatModel().GetAllBeans().front().Id, 6);
  reward.OnClose = [&closed] { ++closed; };
  ShowOne(reward);
  BoxOpenOneUICtrl* one = One();
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(one->mEquipCtrl->gameObject()->activeSelf());
  EXPECT_EQ(one->mEquipCtrl->Text_Title->text(), UiTexts::Get("BoxOpenOne_EquipTitle2") + "!");
  EXPECT_EQ(one->mEquipCtrl->Text_Count->text(), "x6");
  one->OnClickClose();  // jumps to the end: the close is a second away
  EXPECT_EQ(one->state, 1);
  // The two waits bracket the one-second close: still open at 0.8 s, gone at 1.2 s.
  Seconds(0.8f);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne));
  Seconds(0.4f);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne));
  EXPECT_EQ(closed, 1);

  // A second tap closes at once.
  ShowOne(reward);
  One()->OnClickClose();
  One()->OnClickClose();
  UiTestDriver::Frames(2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne));
  EXPECT_EQ(closed, 2);

  // The whole presentation, as the player sees it before the window closes.
  ShowOne(reward);
  Seconds(2.2f);
  Shot("BoxOpenOne");
}

TEST_F(RevealTest, RevivesShowTheirTextAndAnotherTypeClosesAfterASecond) {
  ShowOne(DropModel::DropData(PropType::eCurrency, 4, 2));
  BoxOpenOneUICtrl* one = One();
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->mCurrencyCtrl->Text_Content->text(), UiTexts::Get("currency_reborn"));
  EXPECT_FALSE(one->mCurrencyCtrl->Image_Icon->gameObject()->activeSelf());
  WindowUI::CloseWindow(WindowID::WindowID_BoxOpenOne);
  UiTestDriver::Frames(2);

  // A hero uses neither the equipment nor the currency panel, and the window closes without a tap.
  ShowOne(DropModel::DropData(PropType::eHero, 1, 1));
  EXPECT_FALSE(One()->mEquipCtrl->gameObject()->activeSelf());
  EXPECT_FALSE(One()->mCurrencyCtrl->gameObject()->activeSelf());
  Seconds(1.2f);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne));
}

TEST_F(RevealTest, TheChestWindowWithoutArgumentsPresentsNothingAndWithThemEndsOnTheGrid) {
  // The proxy registry is shared, so arguments left by an earlier test are removed before the
  // window opens.
  Facade::Instance().RemoveProxy(BoxOpenProxy::NAME);
  WindowUI::ShowWindow(WindowID::WindowID_BoxOpen);
  Seconds(2.0f);
  auto* chest = engine::Object::FindObjectOfType<BoxOpenUICtrl>();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->mTransfer, nullptr);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne));
  WindowUI::CloseWindow(WindowID::WindowID_BoxOpen);
  UiTestDriver::Frames(2);

  // The save's chest roll registers the arguments; five rewards end as a row of four and one below.
  std::vector<DropModel::DropData> rewards;
  for (int32_t i = 1; i <= 5; ++i) rewards.emplace_back(PropType::eCurrency, 1, 100 * i);
  SaveLinks::Get().RegisterBoxOpenProxy(rewards);
  WindowUI::ShowWindow(WindowID::WindowID_BoxOpen);
  // The first reward waits for the chest's opening, the later ones follow almost at once. For
  // each, the first tap ends the presentation and the second closes the window, which lets the
  // next reward come.
  for (int32_t i = 0; i < 5; ++i) {
    Seconds(i == 0 ? 1.8f : 0.1f);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne)) << i;
    One()->OnClickClose();
    One()->OnClickClose();
    UiTestDriver::Frames(2);
  }
  Seconds(4.0f);
  // The chest pointer was found during the first showing and is used again here, so the test
  // relies on the window object outliving CloseWindow().
  EXPECT_EQ(chest->mState, BoxOpenUICtrl::EState::eDone);
  ASSERT_NE(chest->mGetCtrl->getparent, nullptr);
  int32_t shown = 0;
  // Only active children count, since the parent may also hold hidden cells.
  for (engine::Transform* t : chest->mGetCtrl->getparent->transform()->children()) shown += t->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5);
  UiTestDriver::Frames(30);  // the window has faded in
  Shot("BoxOpen");
}

TEST_F(RevealTest, TheReelLandsOnItsResult) {
  Facade::Instance().RemoveProxy(BoxOpenProxy::NAME);
  WindowUI::ShowWindow(WindowID::WindowID_BoxOpen);
  UiTestDriver::Frames(2);
  auto* chest = engine::Object::FindObjectOfType<BoxOpenUICtrl>();
  ASSERT_NE(chest, nullptr);
  BoxOpenScrollCtrl* reel = chest->mBoxCtrl->mScrollCtrl.get();
  ASSERT_NE(reel, nullptr);
  bool ended = false;
  // Set before Init() starts the reel, so the end of the scroll cannot be missed.
  reel->OnScrollEnd = [&ended] { ended = true; };
  chest->mBoxCtrl->Init();
  UiTestDriver::Frames(2);
  EXPECT_EQ(reel->state, 1);
  Seconds(0.5f);
  // The result is taken from the reel's own list, five places ahead, so it is sure to be there.
  // The remainder wraps the index: with 8 entries and current index 6, (6 + 5) % 8 gives 3.
  const int32_t result = reel->mEquips[static_cast<size_t>((reel->currentindex + 5) % reel->mEquips.size())];
  reel->ReceiveData(DropModel::DropData(PropType::eEquip, result, 1));
  EXPECT_EQ(reel->state, 2);
  // Compares the id at the chosen stop, not the position, so the reel may pick another place that
  // holds the same id.
  EXPECT_EQ(reel->mEquips[static_cast<size_t>(reel->resultindex)], result);
  Seconds(8.0f);
  EXPECT_EQ(reel->state, 3);
  // The distance travelled may pass the planned length by no more than a rounding margin.
  EXPECT_LE(reel->framealldis, reel->maxlength + 0.01f);
  EXPECT_TRUE(ended);
}

TEST_F(RevealTest, WindowThirtyFourPlaysItsBatchThroughTheSingleWindowAndTheGrid) {
  std::vector<DropModel::DropData> rewards{{PropType::eCurrency, 1, 50}, {PropType::eCurrency, 2, 5}};
  WindowUI::ShowRewardUI(rewards);
  // Each reward needs its own two taps before the next one shows; the grid comes after the last.
  for (size_t i = 0; i < rewards.size(); ++i) {
    Seconds(0.5f);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenOne)) << i;
    One()->OnClickClose();
    One()->OnClickClose();
    UiTestDriver::Frames(2);
  }
  Seconds(2.0f);
  auto* grid = engine::Object::FindObjectOfType<BoxOpenGetCtrl>();
  ASSERT_NE(grid, nullptr);
  // Checked with ASSERT because the next line dereferences it.
  ASSERT_TRUE(grid->child);
  EXPECT_TRUE(grid->child->activeSelf());
  EXPECT_EQ(grid->Text_Title->text(), UiTexts::Get("BoxOpen_GetTitle"));
}

}  // namespace
