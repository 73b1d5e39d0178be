// The wheels' spins: the lucky wheel's advert spin and saved gem slot, the advert wheel's own video, the
// reward wheel's shown price and the first-gold wheel that must be spun.
#include <gtest/gtest.h>

#include "tests/screens/battle/TurnTablesTestEnv.h"

// Leaves the index of the gem slot in gem, which the caller must set to -1 beforehand, because the
// last check takes a value below 0 as not found.
void TurnTablesTest::ExpectTheChaptersSlotsShuffled(AdTurnTableCtrl* ad, int32_t& gem) {
  // The wheel holds the chapter's slots, shuffled.
  std::vector<std::pair<TurnTableType, int64_t>> want, got;
  // Both sides are sorted as pairs of type and value, so order does not matter but a missing,
  // extra or doubled slot does.
  for (const TurnTableData& d : ad->Slots()) want.emplace_back(d.type, d.value);
  for (const auto& one : ad->mTurnCtrl->mList) got.emplace_back(one->mData.type, one->mData.value);
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);
  for (size_t i = 0; i < ad->mTurnCtrl->mList.size(); ++i)
    if (ad->mTurnCtrl->mList[i]->mData.type == TurnTableType::Diamond) gem = static_cast<int32_t>(i);
  ASSERT_GE(gem, 0) << "the chapter's row has a gem slot";
}

// Each offer fails for one reason while the others are met, so none of the refusals can hide
// another. The button must stay in place every time, as the caller goes on to use it.
void TurnTablesTest::ExpectNoSpinWithoutAVideo(AdTurnTableCtrl* ad) {
  struct Offer {
    const char* name;
    bool online, ready, capped;
    const char* tip;
  } offers[] = {{"offline", false, true, false, nullptr},  // the network tip is the net window's own
                {"not ready", true, false, false, "Tips_AdNotReady"},
                {"capped", true, true, true, "Tips_AdNotReady"}};
  for (const Offer& o : offers) {
    // The service starts afresh for each offer, otherwise adverts readied for "offline" would
    // still be there for "not ready".
    engine::AdvertService::ResetForTest();
    if (o.ready) ReadyAdverts(o.capped ? std::vector<std::string>{AdTurnTableCtrl::Placement} : std::vector<std::string>{});
    // "-1" counts as offline. The last offer stores "0", so the caller carries on online.
    engine::Preferences::SetString("ServerTimestamp", o.online ? "0" : "-1");
    // Two offers expect the same tip, so old ones are removed; a tip that is found then belongs to
    // this press.
    TipsUIManager::Instance().ResetForTest();
    Press(ad->Button_Ad.get());
    if (o.tip != nullptr) { EXPECT_NE(TipsUIManager::Instance().Find(UiTexts::Get(o.tip)), nullptr) << o.name; }
    EXPECT_FALSE(engine::AdvertService::IsShowing()) << o.name;
    EXPECT_FALSE(ad->bStartTurn) << o.name;
    EXPECT_TRUE(Shown(ad->Button_Ad.get())) << o.name;
  }
  // No press came before this event, so the placement's name alone must not be enough to start a
  // spin.
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(AdTurnTableCtrl::Placement);
  EXPECT_FALSE(ad->bStartTurn) << "a reward nobody asked for spins nothing";
}

namespace {

using K = TurnTableType;

// The free spin has to be finished first, since the advert wheel's close button appears only after
// it. The refusals are tried next, and the one rewarded video comes last because its spin closes
// the window.
TEST_F(TurnTablesTest, TheLuckyWheelsAdvertSpinsOncePerVideoAndAGemSlotIsSavedBeforeTheWindowCloses) {
  auto* c = OpenCtrl<GameTurnTableUICtrl>(WindowID::WindowID_GameTurnTable);
  ASSERT_NE(c, nullptr);
  AdTurnTableCtrl* ad = c->mAdTurnCtrl.get();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->Text_Title->text(), UiTexts::Get("GameTurn_AdTitle"));
  EXPECT_EQ(ad->Text_Turn->text(), UiTexts::Get("event_ad_turntable_turn"));
  EXPECT_TRUE(Shown(ad->Image_Ad.get()));
  EXPECT_FALSE(Shown(ad->Button_Close.get())) << "hidden until the free spin is over";
  int32_t gem = -1;
  ExpectTheChaptersSlotsShuffled(ad, gem);
  // A failed ASSERT in the helper returns from the helper only; without this the test would go on
  // and use -1 as an index.
  if (HasFatalFailure()) return;
  const int64_t prize = ad->mTurnCtrl->mList[static_cast<size_t>(gem)]->mData.value;

  Press(c->Button_Start.get());
  Spin();
  Seconds(2.0f);  // the free wheel slides aside, then the close shows
  ASSERT_TRUE(Shown(ad->Button_Close.get()));
  Shot("encounter_lucky_wheel_advert_offer");
  int32_t spins = 0;
  // The wheel's own handler is copied and called from the counting one, so the prize and the
  // closing still happen.
  auto own = ad->mTurnCtrl->TurnEnd;
  ad->mTurnCtrl->TurnEnd = [&spins, own](const TurnTableData& d) {
    ++spins;
    own(d);
  };
  // No spin without a video: the offer stays.
  ExpectNoSpinWithoutAVideo(ad);

  // A video that rewards twice spins once, onto the gem slot.
  ReadyAdverts();
  // Queued before the press, because the press is what starts the video that uses it.
  engine::AdvertService::QueueOutcome(engine::AdvertService::Outcome::DoubleReward);
  // Every random range now answers with the gem slot's index, whatever its limits, so the wheel
  // stops there.
  GameLogic::ScriptedRange = [gem](int32_t, int32_t) { return gem; };
  const int64_t gems = Gems();
  // Set to 1 so that the 0 expected later shows a change and not merely a starting value.
  LocalSave::Instance()->BattleAd_Set(1);
  Press(ad->Button_Ad.get());
  ASSERT_TRUE(engine::AdvertService::IsShowing());
  // Moves the advert service alone by 80 x 0.5 = 40 s. No frame runs, so the spin has started but
  // cannot have ended when it is checked below.
  for (int i = 0; i < 80; ++i) engine::AdvertService::Update(0.5f);
  EXPECT_TRUE(ad->bStartTurn);
  EXPECT_FALSE(Shown(ad->Button_Ad.get()));
  EXPECT_FALSE(Shown(ad->Button_Close.get()));
  // Stops at the first end of a spin, or after 300 frames, so the gems are checked right as they
  // are granted and the closing delay is measured from there.
  for (int32_t frame = 0; frame < 300 && spins == 0; ++frame) engine::UiTestDriver::Frames(1);
  ASSERT_EQ(spins, 1);
  EXPECT_EQ(ad->resultType, K::Diamond);
  EXPECT_EQ(Gems(), gems + prize);
  Shot("encounter_lucky_wheel_advert_gems");
  EXPECT_EQ(LocalSave::Instance()->BattleAd_Get(), 0) << "the battle's advert is used up";
  // The window stays up at 1.7 s and is gone by 1.9 s.
  Seconds(1.7f);
  EXPECT_TRUE(Open(WindowID::WindowID_GameTurnTable)) << "open while the gems fly";
  Seconds(0.2f);
  EXPECT_FALSE(Open(WindowID::WindowID_GameTurnTable));
  EXPECT_EQ(spins, 1);
  // The save is written out and read back from its file, so the gems are proved to be stored and
  // not just held in memory.
  ASSERT_TRUE(LocalSave::Instance()->FlushAtQuit());
  auto read = FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->userInfo.Diamond, gems + prize);
}

TEST_F(TurnTablesTest, TheAdvertWheelSpinsForItsOwnVideoOnly) {
  auto* c = OpenCtrl<EventAdTurnTableUICtrl>(WindowID::WindowID_EventAdTurnTable);
  ASSERT_NE(c, nullptr);
  Press(c->Button_Ad.get());  // no video ready: the tip, no spin
  EXPECT_FALSE(c->bStartTurn);
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("Revival");
  EXPECT_FALSE(c->bStartTurn) << "another placement's completion";
  const float gold = Data().GetGold();
  const int64_t gems = Gems();
  // The event is sent directly: the earlier press found no video, and this wheel takes its own
  // placement's completion as the signal to spin.
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("TurnTable");
  EXPECT_TRUE(c->bStartTurn);
  EXPECT_FALSE(Shown(c->Button_Ad.get()));
  EXPECT_FALSE(Shown(c->Button_Cancel.get()));
  Spin();
  EXPECT_FALSE(Open(WindowID::WindowID_EventAdTurnTable));
  // The result is random here, so the checks follow the type that was won: gold goes to the run
  // and gems to the save.
  const TurnTableData won = c->mTurnCtrl->resultData;
  if (won.type == K::Gold) { EXPECT_FLOAT_EQ(Data().GetGold(), gold + static_cast<float>(won.value)); }
  if (won.type == K::Diamond) { EXPECT_EQ(Gems(), gems + won.value); }
  EXPECT_EQ(c->resultType, won.type);
  EXPECT_TRUE(rooms->closed.empty());
}

TEST_F(TurnTablesTest, TheRewardWheelShowsFiftyGemsTakesNoneAndSetsTheRunsReward) {
  // Any reward from before is cleared, so the type read at the end was set by this spin.
  Data().reset_reward();
  auto* c = OpenCtrl<EventRewardTurnUICtrl>(WindowID::WindowID_EventRewardTurn);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->mGoldCtrl->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text(), "x50");
  const int64_t gems = Gems();
  Press(c->Button_Start.get());
  Spin();
  EXPECT_FALSE(Open(WindowID::WindowID_EventRewardTurn));
  // The label shows a price of 50, but the balance must be the same after the spin as before it.
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(TurnTableKinds::IsReward(Data().GetRewardType()));
  EXPECT_EQ(Data().GetRewardType(), c->resultType);
}

TEST_F(TurnTablesTest, TheFirstGoldWheelMustBeSpun) {
  auto* c = OpenCtrl<EventFirstGoldUICtrl>(WindowID::WindowID_EventFirstGold);
  ASSERT_NE(c, nullptr);
  Shot("encounter_first_gold");
  // The back key's action is called directly. It must leave the wheel open and put the pause
  // window in front, which is closed again before the spin.
  WindowUI::ReturnPreviousWindow();  // the back key
  engine::UiTestDriver::Frames(2);
  EXPECT_TRUE(Open(WindowID::WindowID_EventFirstGold)) << "the back key does not close it";
  EXPECT_TRUE(Open(WindowID::WindowID_Pause)) << "it opens the pause window instead";
  WindowUI::CloseWindow(WindowID::WindowID_Pause);
  const float gold = Data().GetGold();
  Press(c->Button_Start.get());
  Spin();
  EXPECT_FALSE(Open(WindowID::WindowID_EventFirstGold));
  const TurnTableData won = c->mTurnCtrl->resultData;
  if (won.type == K::Gold) { EXPECT_FLOAT_EQ(Data().GetGold(), gold + static_cast<float>(won.value)); }
  // The wheel and the pause window were both opened on the way, and the pause must be back to what
  // it was at the start.
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
}

}  // namespace
