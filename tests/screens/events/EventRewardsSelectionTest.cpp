// The rewards-with-selection flow (129 over the choice window 126), as a player meets it.
#include <gtest/gtest.h>

#include "tests/screens/events/EventWindowsTestEnv.h"

namespace {

using namespace event_windows_test;

// Runs a reward list through the selection flow and watches when it is paid out. Claim hands the
// list over with a callback that sets granted, and Choose answers one open choice window. A list
// with selections is paid only after every choice is made, so a test calls Choose once per
// selection. Cancelling any choice drops the whole list.
class RewardsWithSelectionTest : public EventWindowsTest {
 protected:
  void Claim(std::vector<DropModel::DropData> list) {
    // Reset on each claim, so a grant from an earlier list in the same test cannot pass for this
    // one.
    granted = false;
    SaveLinks::Get().ShowRewardsWithSelection(list, [this] { granted = true; });
    UiTestDriver::Frames(20);
  }
  // Picks the first choice of the open choice window and claims it.
  static void Choose() {
    auto* window = FindCtrl<RewardSelectionUICtrl>();
    // A failed ASSERT here leaves only Choose, not the calling test, which goes on to its own
    // checks.
    ASSERT_NE(window, nullptr);
    engine::GameObject* view = window->listView->ViewOf(0);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Tap(view->GetComponent<RewardSelectionItemVO>()->Item.get(), 3));
    ASSERT_TRUE(Tap(window->BtnClaim.get(), 20));
  }
  bool granted = false;
};

TEST_F(RewardsWithSelectionTest, TwoSelectionsAreAskedInTurnAndTheSecondChoiceComesFirst) {
  const int32_t shards = Owned(30201);
  // Each entry is type, id and count. Selection 2 has count 5, so picking item 30201 from it adds
  // five pieces.
  Claim({{PropType::eRewardSelection, 1, 1}, {PropType::eRewardSelection, 2, 5}, {PropType::eCurrency, 1, 100}});
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardsWithSelection));
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSelection));
  Shot("rewards_with_selection");
  Choose();
  EXPECT_FALSE(granted) << "nothing before the last choice";
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSelection)) << "the second choice window";
  Choose();
  EXPECT_TRUE(granted);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardsWithSelection));
  EXPECT_EQ(Owned(30201), shards + 5) << "the pick carries the selection's count";
  auto proxy = Facade::Instance().RetrieveProxy(RewardSimpleProxy::NAME);
  ASSERT_NE(proxy, nullptr);
  // The cast throws if the proxy holds another type, so it also checks what the flow handed to the
  // reward window.
  const auto& shown = std::any_cast<const RewardSimpleProxy::Transfer&>(proxy->Data).list;
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0].id, 30201) << "the most recent choice first";
  EXPECT_EQ(shown[1].id, 1010103);
}

TEST_F(RewardsWithSelectionTest, TheBackKeyDuringAChoiceCancelsTheWholeClaim) {
  const int64_t gold = Save()->GetGold();
  Claim({{PropType::eRewardSelection, 1, 1}, {PropType::eCurrency, 1, 100}});
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSelection));
  WindowUI::ReturnPreviousWindow();  // the back key
  UiTestDriver::Frames(10);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSelection));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardsWithSelection));
  EXPECT_FALSE(granted);
  // The list also held 100 gold; cancelling the choice must keep back that plain part too.
  EXPECT_EQ(Save()->GetGold(), gold);
  // A selection without a row offers nothing: cancelled the same way, and the claim can be made again.
  Claim({{PropType::eRewardSelection, 99, 1}});
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardsWithSelection));
  EXPECT_FALSE(granted);
  Claim({{PropType::eCurrency, 1, 100}});
  EXPECT_TRUE(granted) << "a list without selections is granted at once";
  EXPECT_EQ(Save()->GetGold(), gold + 100);
}

}  // namespace
