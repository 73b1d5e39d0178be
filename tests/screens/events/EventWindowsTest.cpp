// The timed event's hub (window 100) with the shipped deals, exchange and calendar, the boss reward list
// (113), as a player meets them. The rewards-with-selection flow (129 over the choice window 126) is in
// EventRewardsSelectionTest.cpp.
#include <gtest/gtest.h>

#include "tests/screens/events/EventWindowsTestEnv.h"

namespace {

using namespace event_windows_test;

// Opens the event windows over a save prepared by the fixture, taps their buttons, and compares
// the save, the widgets and the badges after each step. Rewards show in a separate window, which
// is closed between steps so that the next check for it speaks of the next tap alone. Baselines
// such as gold are read just before the tap they measure. The hub keeps its sections as members,
// while the exchange and the boss list are also opened as windows of their own.
TEST_F(EventWindowsTest, TheHubOpensWithItsBadgesAndTodaysDayIsClaimedOnce) {
  EventViewUICtrl* hub = OpenHub();
  ASSERT_NE(hub, nullptr);
  // The clock is fixed, so the text can be compared exactly although 40 frames have run since
  // opening.
  EXPECT_EQ(hub->txtTimeLeft->text(), Utils::GetSecond2DayAndHour(kLeft));
  EXPECT_EQ(hub->txtEventName->text(), UiTexts::Get("ui_event_name"));
  EXPECT_TRUE(hub->RedNodeEventDeal->childActive()) << "the free deal is not bought";
  EXPECT_TRUE(hub->RedNodeEventDailyLogin->childActive());
  EXPECT_FALSE(hub->RedNodeEventExchange->childActive()) << "no material held";
  EXPECT_EQ(hub->currentSection, EventViewUICtrl::eDeal);
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("event_hub_deals");

  ASSERT_TRUE(Tap(hub->Button_Login.get()));
  // activeInHierarchy also takes the parents into account, so this proves the section is really
  // shown and not just switched on under a hidden parent.
  ASSERT_TRUE(hub->mEventDailyLogin->gameObject()->activeInHierarchy());
  EXPECT_FALSE(hub->mEventDeal->gameObject()->activeInHierarchy());
  Shot("event_hub_login");
  // The list counts from 0, so index 0 is day 1 and index 1 is day 2.
  EventDailyLoginItemOne* today = hub->mEventDailyLogin->listReward[0].get();
  EventDailyLoginItemOne* tomorrow = hub->mEventDailyLogin->listReward[1].get();
  ASSERT_TRUE(today->CanClaimMask->activeSelf());
  const int64_t gold = Save()->GetGold();
  ASSERT_TRUE(Tap(today));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_EQ(Save()->GetGold(), gold + 500) << "day 1 pays 500 gold";
  EXPECT_TRUE(today->ClaimedMask->activeSelf());
  EXPECT_FALSE(today->CanClaimMask->activeSelf());
  EXPECT_FALSE(hub->RedNodeEventDailyLogin->childActive()) << "the badge goes out through Event_DailyLogin";
  CloseRewards();
  // Tomorrow's day, and today's again: a tip or nothing, no reward.
  ASSERT_TRUE(Tap(tomorrow));
  EXPECT_NE(TipsUIManager::Instance().Find(UiTexts::Get("Tips_CompleteLevelFirst")), nullptr);
  ASSERT_TRUE(Tap(today));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  // The single claim moved the day from 1 to 2, and the two extra taps left it there.
  EXPECT_EQ(Save()->mEventDailyLoginData()->dayReward, 2);
  // Past the end the hub shows no time left rather than a negative one.
  Save()->mLocalEventInfo()->eventEndTime = kNow - 4000;
  // The end now lies 4000 seconds before the fixed clock, so the plain difference would be -4000;
  // the text must be the one for 0.
  EXPECT_EQ(EventViewUICtrl::TimeLeftText(), Utils::GetSecond2DayAndHour(0));
}

TEST_F(EventWindowsTest, TheFreeDealsVideoBuysItOnceAndMovesTheBar) {
  ReadyAdverts();
  EventViewUICtrl* hub = OpenHub();
  ASSERT_NE(hub, nullptr);
  EventDealUICtrl* deals = hub->mEventDeal.get();
  ASSERT_EQ(deals->listData.size(), 5u);
  EXPECT_EQ(deals->ProgressSlider->value(), 0.0f);
  // Found by deal id and not by position, because buying the deal moves it to the end of the list.
  auto* free = RowOf<EventDealItemOne>(deals->loopList.get(), [](EventDealItemOne& r) { return r._itemData.DealData->ID == 801; });
  ASSERT_NE(free, nullptr);
  ASSERT_TRUE(free->buttonWatchAds->gameObject()->activeSelf());
  EXPECT_FALSE(free->buttonBuy->gameObject()->activeSelf());
  ASSERT_TRUE(Tap(free->buttonWatchAds.get()));
  ASSERT_TRUE(engine::AdvertService::IsShowing());
  // 40 steps of half a second play 20 seconds of advert. The UI frames after it let the reward
  // reach the windows.
  for (int i = 0; i < 40; ++i) engine::AdvertService::Update(0.5f);
  UiTestDriver::Frames(60);
  LocalEventManager::EventDealData* record = Save()->mEventDealData();
  EXPECT_TRUE(record->isDealPurchased(801));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_EQ(deals->ProgressSlider->value(), 1.0f);
  EXPECT_FALSE(hub->RedNodeEventDeal->childActive());
  // The list has been sorted again, so the row fetched above may no longer show deal 801; the
  // checks from here on go through the data.
  EXPECT_EQ(deals->listData.back().DealData->ID, 801) << "bought deals go last";
  EXPECT_EQ(deals->listChest[0]->chestSprite->sprite(), SpriteManager::GetUICommon("sp_chest_gold_Fx")) << "the first chest opens at 1";
  CloseRewards();
  // A second reward event for the bought deal grants nothing.
  const int64_t gold = Save()->GetGold();
  // Raised directly, without playing an advert, and with the deal's own placement. The placement
  // therefore matches, and it is the recorded purchase that has to stop a second payment.
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(EventDealItemOne::kPlacement);
  UiTestDriver::Frames(5);
  EXPECT_EQ(Save()->GetGold(), gold);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  // The chest is claimed once.
  ASSERT_TRUE(Tap(deals->listChest[0]->buttonChest.get(), 20));
  // The save knows this chest as 1, although it stands at index 0 in the section's list.
  EXPECT_TRUE(record->isChestClaimed(1));
  EXPECT_EQ(deals->listChest[0]->chestSprite->sprite(), SpriteManager::GetUICommon("sp_chest_gold_open"));
  CloseRewards();
  Shot("event_hub_deals_bought");
}

TEST_F(EventWindowsTest, AnExchangePaysItsRowAndUpdatesTheHeader) {
  // Exactly the price of row 1 and 20 short of row 3, so one opening shows both an affordable and
  // an unaffordable row. Added before the hub opens, so the badge and the header start from 10.
  Save()->AddMaterial(30401, 10);
  EventViewUICtrl* hub = OpenHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->RedNodeEventExchange->childActive());
  ASSERT_TRUE(Tap(hub->Button_Exchange.get()));
  EventExchangeUICtrl* exchange = hub->mEventExchange.get();
  EXPECT_EQ(exchange->txtFirstItemNo->text(), "10");
  Shot("event_hub_exchange");
  auto* first = RowOf<EventExchangeItemOne>(exchange->loopList.get(), [](EventExchangeItemOne& r) { return r._itemData.Config->ID == 1; });
  auto* third = RowOf<EventExchangeItemOne>(exchange->loopList.get(), [](EventExchangeItemOne& r) { return r._itemData.Config->ID == 3; });
  ASSERT_NE(first, nullptr);
  ASSERT_NE(third, nullptr);
  // With enough material the whole "10/10" is green. When short, only the held amount is red and
  // the requirement stays outside the colour tag.
  EXPECT_EQ(first->txtFirstRequire->text(), "<color=#00FF00>10/10</color>");
  EXPECT_EQ(third->txtFirstRequire->text(), "<color=#FF0000>10</color>/30");
  EXPECT_EQ(third->txtRewardNum->text(), "x0") << "a row of two drops shows no count";
  EXPECT_FALSE(first->txtGemRequire->transform()->parent()->gameObject()->activeSelf()) << "no gem cost";
  const int64_t gold = Save()->GetGold();
  ASSERT_TRUE(Tap(first->buttonExchange.get()));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_EQ(Save()->GetGold(), gold + 1000);
  EXPECT_EQ(Owned(30401), 0);
  EXPECT_EQ(Save()->mEventExchangeData()->ExchangeTime(1), 4);
  EXPECT_EQ(exchange->txtFirstItemNo->text(), "0");
  // The trade used up all 10 pieces, so no material is held and the badge must go out again.
  EXPECT_FALSE(hub->RedNodeEventExchange->childActive());
}

// The exchange alone (window 107): the same section, its notification refreshing it, and a close button.
TEST_F(EventWindowsTest, TheExchangeWindowTradesARowAndRefreshesOnTheExchangeNotification) {
  // Two more than row 1 costs, so the header runs 12, then 2 after the trade, then 7 once five
  // more arrive. A header merely cleared to 0 would be noticed.
  Save()->AddMaterial(30401, 12);
  WindowUI::ShowWindow(WindowID::WindowID_EventExchange);
  UiTestDriver::Frames(40);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EventExchange));
  auto* exchange = FindCtrl<EventExchangeUICtrl>();
  ASSERT_NE(exchange, nullptr);
  EXPECT_EQ(exchange->txtEventTitle->text(), UiTexts::Get("ui_event_limit_exchange"));
  EXPECT_EQ(exchange->txtFirstItemNo->text(), "12");
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("event_exchange_window");
  auto* first = RowOf<EventExchangeItemOne>(exchange->loopList.get(), [](EventExchangeItemOne& r) { return r._itemData.Config->ID == 1; });
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(Tap(first->buttonExchange.get()));
  EXPECT_EQ(Owned(30401), 2);
  EXPECT_EQ(exchange->txtFirstItemNo->text(), "2");
  CloseRewards();
  // Materials won elsewhere show once the exchange's notification comes.
  Save()->AddMaterial(30401, 5);
  // No frames run between this and the check, so the header has to be updated while the
  // notification is being sent.
  Facade::Instance().SendNotification(NotifyConst::EventUI::UpdateEventExchange);
  EXPECT_EQ(exchange->txtFirstItemNo->text(), "7");
  // The close button belongs to the surrounding window, not to the exchange section, so it is
  // looked up from the section's parent.
  engine::Transform* close = exchange->transform()->parent()->Find("Button_Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(Tap(close->gameObject()));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventExchange));
}

TEST_F(EventWindowsTest, TheBossListShowsEveryStageAndItsBackgroundCloses) {
  WindowUI::ShowWindow(WindowID::WindowID_EventBossReward);
  UiTestDriver::Frames(30);
  auto* boss = FindCtrl<EventBossRewardUICtrl>();
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->listData.size(), 4u);
  EXPECT_EQ(boss->txtTitle->text(), UiTexts::Get("ui_event_boss_rewards"));
  // Picked by its stage number, which is also the number at the end of its text key.
  auto* second = RowOf<EventBossRewardOne>(boss->mLoopList.get(), [](EventBossRewardOne& r) { return r.data->HPStage == 2; });
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->txtStage->text(), UiTexts::Get("ui_event_boss_rewards_stage_2"));
  Shot("event_boss_rewards");
  // Sent straight to the background object and not through Tap, so the frames for closing have to
  // be run separately.
  ASSERT_TRUE(engine::EventSystem::Click(boss->btnBG->gameObject()));  // a tap beside the frame
  UiTestDriver::Frames(10);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventBossReward));
}

}  // namespace
