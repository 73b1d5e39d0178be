// The idle reward windows: the idle window counting to its first minute, collecting by its button
// (gold and experience written at once), the double by video behind its remote switch, and the quick
// reward for gems or a video, each granted once per opening.
#include <gtest/gtest.h>

#include "engine/base/WallClock.h"
#include "engine/platform/AdvertService.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/screens/shop/AdHarvestUICtrls.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;
constexpr int64_t kStartMs = 1798761600000;  // 2027-01-01 00:00:00 UTC

class IdleRewardTest : public BattlePageTest {
 protected:
  void SetUp() override {
    BattlePageTest::SetUp();
    engine::WallClock::SetFixedUtcMs(kStartMs);
    SetOnline(true);
    mNetTime = CoreLinks::Get().NetTime;
    // Network time follows the fixed clock, so the waiting times in these tests pass only through
    // Later.
    CoreLinks::Get().NetTime = [] { return Utils::GetTimeStamp(); };
    save = LocalSave::Instance();
    // The save lives on through the program's earlier cases: the account starts each case at level 1
    // with no experience, so collected experience always has a level to go to.
    save->userInfo->Level = 1;
    save->userInfo->Exp = 0;
    save->AddCard(LocalSave::Card_GetHarvestID(), 1);
    save->mHarvest()->Init();
    save->mHarvest()->Unlock();
    save->mHarvestFast()->Unlock();
    save->mHarvestFast()->InitLastTime();
    BattleScreensThin::remoteSwitches.clear();
  }
  // The scripted rolls and switches are cleared here and not in the tests, because a failed ASSERT
  // leaves a test early while the teardown still runs.
  void TearDown() override {
    GameLogic::ScriptedRange = nullptr;
    BattleScreensThin::remoteSwitches.clear();
    CoreLinks::Get().NetTime = mNetTime;
    engine::WallClock::SetFixedUtcMs(std::nullopt);
    BattlePageTest::TearDown();
  }
  // Shows the window, runs three frames and looks it up by type. The result can be null, so the
  // callers check it before use.
  template <typename Ctrl>
  Ctrl* Open(WindowID id) {
    WindowUI::ShowWindow(id);
    UiTestDriver::Frames(3);
    return engine::Object::FindObjectOfType<Ctrl>();
  }
  // Moves the clock only. An open window shows the new time after the next frames have run.
  static void Later(int64_t seconds) { engine::WallClock::AdvanceMs(seconds * 1000); }
  LocalSave* save = nullptr;
  std::function<int64_t()> mNetTime;
};

TEST_F(IdleRewardTest, CellsLaySixToALine) {
  struct Case {
    int32_t i;
    float x, y;
  };
  // Cells are 140 apart and start at 10, -10. Index 13 is column 13 % 6 = 1 in row 13 / 6 = 2,
  // which gives x = 10 + 140 = 150 and y = -10 - 280 = -290.
  for (const Case& c : {Case{0, 10, -10}, Case{5, 710, -10}, Case{6, 10, -150}, Case{13, 150, -290}}) {
    const engine::Vector2 at = AdHarvestListBase::CellPosition(c.i);
    EXPECT_EQ(at.x, c.x) << c.i;
    EXPECT_EQ(at.y, c.y) << c.i;
  }
  // Each line begun takes 140: six cells fill one line, the seventh opens a second, and 13 cells
  // need three lines, 420 high.
  for (auto [n, height] : {std::pair{0, 0.0f}, {4, 140.0f}, {6, 140.0f}, {7, 280.0f}, {13, 420.0f}}) {
    EXPECT_EQ(AdHarvestListBase::ContentHeight(n), height) << n;
  }
}

// The first part watches the last second before the first minute is full; the second collects
// about two hours of yield and checks that it is booked within the tap.
TEST_F(IdleRewardTest, FiftyNineIdleSecondsWaitOneMoreThenTheButtonCollectsGoldAndExperience) {
  Later(59);
  auto* window = Open<AdHarvestUICtrl>(WindowID::WindowID_AdHarvest);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Button_Harvest->IsEnable());
  // 59 of 60 seconds have passed, so the countdown shows one second, the button is off and the
  // list is empty.
  EXPECT_EQ(window->Text_reward1->text(), UiTexts::Get("adharvest_reward1", {std::string("00:00:01")}));
  EXPECT_EQ(window->Text_EmptyNotice->text(), UiTexts::Get("no_reward_UI"));
  EXPECT_EQ(window->mScrollContent->sizeDelta().y, 0.0f);
  Later(1);
  // The window stays open here: it must turn its own button on once the minute is full.
  UiTestDriver::Frames(3);
  EXPECT_TRUE(window->Button_Harvest->IsEnable());
  EXPECT_EQ(window->Text_reward1->text(), UiTexts::Get("adharvest_button"));
  WindowUI::CloseWindow(WindowID::WindowID_AdHarvest);
  UiTestDriver::Frames(20);

  // Two hours on: gold and experience wait on one line, and the collect button takes them. Every
  // minute rolls for drops; these rolls never drop, so the line is the same whatever ran before.
  GameLogic::ScriptedRange = [](int32_t, int32_t max) { return max - 1; };
  Later(2 * 3600);
  window = Open<AdHarvestUICtrl>(WindowID::WindowID_AdHarvest);
  ASSERT_NE(window, nullptr);
  // The waiting amounts are kept before the tap, since collecting sets them to 0.
  const int64_t afkGold = save->mHarvest()->AfkGold, afkExp = save->mHarvest()->AfkExp;
  ASSERT_GT(afkGold, 0);
  ASSERT_GT(afkExp, 0);
  UiTestDriver::Frames(10);
  // One cell for gold and one for experience fit on a single line, so the content is 140 high and
  // scrolling is switched off.
  EXPECT_EQ(window->CellCount(), 2);
  EXPECT_EQ(window->mScrollContent->sizeDelta().y, 140.0f);
  EXPECT_FALSE(window->mScrollView->enabled());
  EXPECT_EQ(window->Text_Gold->text(), "+" + std::to_string(save->Card_GetHarvestGold()) + "/" + UiTexts::Get("adharvest_minute"));
  Shot("AdHarvest");
  const int64_t gold = save->GetGold();
  const int64_t exp = save->GetExp();
  const int32_t level = save->GetMainLevel();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Harvest->gameObject())));
  // Written in the collecting step itself, before the bar shows anything.
  EXPECT_EQ(save->GetGold(), gold + afkGold);
  // The experience may have raised the level, and then the plain sum need not hold. Either the
  // level went up or the sum must be exact.
  EXPECT_TRUE(save->GetMainLevel() > level || save->GetExp() == exp + afkExp);
  EXPECT_EQ(save->mHarvest()->AfkGold, 0);
  EXPECT_EQ(save->mHarvest()->AfkExp, 0);
  UiTestDriver::Frames(3);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_AdHarvest));
}

TEST_F(IdleRewardTest, TheDoubleAsksForItsVideoOnlyWithTheSwitchOnAndPaysOnce) {
  ReadyAdverts();
  // Ten minutes are well past the first minute, so there is gold to double.
  Later(600);
  // Switch off: no double button.
  auto* window = Open<AdHarvestUICtrl>(WindowID::WindowID_AdHarvest);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Button_Double->gameObject()->activeSelf());
  EXPECT_FALSE(window->isAdsAvailable);
  WindowUI::CloseWindow(WindowID::WindowID_AdHarvest);
  UiTestDriver::Frames(20);

  // The switch is set while the window is closed, and the window opened after that shows the
  // double as available.
  BattleScreensThin::remoteSwitches[AdHarvestUICtrl::DoubleSwitch] = true;
  window = Open<AdHarvestUICtrl>(WindowID::WindowID_AdHarvest);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isAdsAvailable);
  const int64_t afkGold = save->mHarvest()->AfkGold;
  const int64_t gold = save->GetGold();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Double->gameObject())));
  EXPECT_TRUE(engine::AdvertService::IsShowing());
  // Runs the video in half-second steps, for at most 20 seconds, and stops as soon as it has
  // closed.
  for (int i = 0; i < 40 && engine::AdvertService::IsShowing(); ++i) engine::AdvertService::Update(0.5f);
  // The waiting gold is paid twice in all, not on top of a normal collection: 500 waiting would
  // give 1000.
  EXPECT_EQ(save->GetGold(), gold + 2 * afkGold);
  // A repeated event pays nothing more.
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(AdHarvestUICtrl::AdPlacement);
  EXPECT_EQ(save->GetGold(), gold + 2 * afkGold);
  UiTestDriver::Frames(3);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_AdHarvest));
}

// The price is 50 gems. One try falls a gem short, the next pays, and after that the reward is
// closed for six hours.
TEST_F(IdleRewardTest, TheQuickRewardForGemsGrantsTheOpeningsListOnceEverySixHours) {
  auto* window = Open<AdHarvestFastUICtrl>(WindowID::WindowID_AdHarvestFast);
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->lstDrop.empty());
  EXPECT_TRUE(window->Button_Group->activeSelf());
  Shot("AdHarvestFast");
  // The list may hold more than one gold entry, so all with id 1 are added up.
  int64_t listGold = 0;
  for (const auto& d : window->lstDrop) {
    if (d.id == 1) listGold += d.count;
  }
  // Short of gems: a tip, the window closes, nothing changes.
  save->Modify_Diamond(49 - save->GetDiamond(), false, "Test");
  // The balance was just set to 49, one below the price, so the tap must leave both gems and gold
  // as they are.
  const int64_t gold = save->GetGold();
  TipsUIManager::Instance().ResetForTest();
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Diamond->gameObject())));
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), 1u);
  EXPECT_EQ(save->GetDiamond(), 49);
  EXPECT_EQ(save->GetGold(), gold);
  EXPECT_TRUE(save->mHarvestFast()->IsAvailable());
  UiTestDriver::Frames(20);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_AdHarvestFast));

  // With 60 gems the price leaves 10.
  save->Modify_Diamond(60 - save->GetDiamond(), false, "Test");
  window = Open<AdHarvestFastUICtrl>(WindowID::WindowID_AdHarvestFast);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Diamond->gameObject())));
  EXPECT_EQ(save->GetDiamond(), 10);
  // The sum comes from the first opening, while the payment is made in the second. Closing the
  // window without taking the reward must therefore leave the gold in the list the same.
  EXPECT_EQ(save->GetGold(), gold + listGold);
  EXPECT_FALSE(save->mHarvestFast()->IsAvailable());
  UiTestDriver::Frames(20);
  window = Open<AdHarvestFastUICtrl>(WindowID::WindowID_AdHarvestFast);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Button_Group->activeSelf());
  // The clock stands still while frames run, so the full six hours are shown although the window
  // has been closed and opened in between.
  EXPECT_EQ(window->Text_NA->text(), "Available in: " + UiTexts::Get("adharvest_reward1", {std::string("06:00:00")}));
  WindowUI::CloseWindow(WindowID::WindowID_AdHarvestFast);
  UiTestDriver::Frames(20);
  Later(6 * 3600);
  // The reward is back at exactly six hours, not a second later.
  EXPECT_TRUE(save->mHarvestFast()->IsAvailable());
}

// The reward event is sent by hand twice: once after the window was closed without starting a
// video, and once after a video has paid. Neither may change the gold.
TEST_F(IdleRewardTest, TheQuickVideoPaysWhileOpenAndNothingAfterTheBackKeyClosedIt) {
  ReadyAdverts();
  auto* window = Open<AdHarvestFastUICtrl>(WindowID::WindowID_AdHarvestFast);
  ASSERT_NE(window, nullptr);
  const int64_t gold = save->GetGold();
  // Closed before the video's reward: the window no longer listens.
  WindowUI::CloseWindow(WindowID::WindowID_AdHarvestFast);
  UiTestDriver::Frames(20);
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(AdHarvestFastUICtrl::AdPlacement);
  EXPECT_EQ(save->GetGold(), gold);
  EXPECT_TRUE(save->mHarvestFast()->IsAvailable());

  window = Open<AdHarvestFastUICtrl>(WindowID::WindowID_AdHarvestFast);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Ads->gameObject())));
  for (int i = 0; i < 40 && engine::AdvertService::IsShowing(); ++i) engine::AdvertService::Update(0.5f);
  const int64_t after = save->GetGold();
  // The list is not added up here, so the test asks only that the gold has grown; the exact amount
  // is checked in the test with gems.
  EXPECT_GT(after, gold);
  EXPECT_FALSE(save->mHarvestFast()->IsAvailable());
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(AdHarvestFastUICtrl::AdPlacement);
  // The repeated event finds the reward already taken and the gold stays where the video left it.
  EXPECT_EQ(save->GetGold(), after);
  UiTestDriver::Frames(3);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_AdHarvestFast));
}

}  // namespace
