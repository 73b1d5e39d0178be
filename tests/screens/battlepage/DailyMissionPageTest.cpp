// The daily-mission page with its mode cards and the endless reward steps: the cards' buttons by
// entries and prices, the countdowns and the endless cover, a play that starts the daily battle with
// the keys lowered, and the reward steps claimed once the season's best stage reaches them.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "src/core/Utils.h"
#include "src/save/DailyMissionData.h"
#include "src/save/LocalEventInfo.h"
#include "src/screens/events/EndlessRewardUICtrl.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "src/screens/events/PageDailyMissionUICtrl.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DailyModels.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;
// Puts a known daily-mission record into the save, opens the mission page from its template and
// drives its cards by clicks or direct calls, comparing buttons, texts and save values. The
// fixture's SetUp fills the record before OpenMissionPage builds the cards from it. A test that
// changes the record afterwards calls UpdateView to bring the card up to date. Mission 302 belongs
// to the endless card and 401 to the defence card. Purchases and plays started by a click act
// after a delay, so frames are run before their results are read.
constexpr int64_t kDay = 86400;

// Holds the save and its mission record as plain pointers, fetched again in SetUp for each test;
// the fixture does not own them.
class DailyMissionPageTest : public BattlePageTest {
 protected:
  void SetUp() override {
    BattlePageTest::SetUp();
    // The defence card's info panel belongs to the battle screens, which this fixture does not fill.
    if (!engine::ComponentTypes::Has("DefenseModeInfoUICtrl")) {
      // The Has check keeps a later test of this fixture from registering the type a second time.
      engine::ComponentTypes::Register<DefenseModeInfoUICtrl>("DefenseModeInfoUICtrl", &DefenseModeInfoUICtrl::ReadFields);
    }
    SetOnline(true);
    save = LocalSave::Instance();
    missions = save->mDailyMissionData();
    for (int32_t id : {302, 401}) Mission(id).Entry = 2;
    const int64_t now = Utils::GetTimeStamp();
    EndlessData& endless = missions->mEndlessData;
    // The season is one day old with three days to run. With best stage 25 and step 10 claimed,
    // steps 5 and 20 can be claimed and 30 is out of reach.
    endless.SeasonStartTime = now - kDay;
    endless.SeasonExpiredTime = now + 3 * kDay;
    endless.Stage = 25;
    endless.RewardClaimed = std::vector<int32_t>{10};
    save->UserInfo_SetKey(20);
    TipsUIManager::Instance().ResetForTest();
  }
  // Gives the record for the id, adding one with that DailyID when the save has none. The result
  // is a reference, so a write such as Entry = 2 changes the record itself.
  DailyMissionOne& Mission(int32_t id) {
    if (DailyMissionOne* m = missions->GetMissionData(id)) return *m;
    DailyMissionOne one;
    one.DailyID = id;
    missions->ListMission.push_back(one);
    return missions->ListMission.back();
  }
  // Gives null when the template or its controller is missing, which the tests assert on. Texts
  // are set between Init and Open, and three frames then pass before a test reads the cards.
  PageDailyMissionUICtrl* OpenMissionPage() {
    engine::GameObject* root = engine::GameObject::Find("UIRoot");
    engine::GameObject* view = engine::Resources::Instantiate("UIPanel/MainUI/4DailyMission", root ? root->transform() : nullptr);
    auto* page = view != nullptr ? view->GetComponent<PageDailyMissionUICtrl>() : nullptr;
    if (page == nullptr) return nullptr;
    view->transform()->SetAsFirstSibling();  // behind the window layers
    page->Init();
    page->OnLanguageChange();
    page->Open();
    UiTestDriver::Frames(3);
    return page;
  }
  LocalSave* save = nullptr;
  DailyMissionData* missions = nullptr;
};

TEST_F(DailyMissionPageTest, CountdownsAndTheEndlessCoverSwitchAtADay) {
  const std::string ends = UiTexts::Get("UI_end_in") + " ";
  // The days-and-hours form holds down to exactly 86400 seconds; one second less switches to hours
  // and minutes, and a negative time gives no text.
  for (auto [seconds, text] : {std::pair<int64_t, std::string>{90000, ends + Utils::GetSecond2DayAndHour(90000)},
                               {86400, ends + Utils::GetSecond2DayAndHour(86400)},
                               {86399, ends + Utils::GetSecond2HourAndMinutes(86399)},
                               {-1, ""}}) {
    EXPECT_EQ(DailyMissionOneBase::EndsInText(seconds), text) << seconds;
  }
  // A fixed clock is passed in, so the cover cases do not depend on the time of the run.
  const int64_t now = 1000000;
  const std::string openin = UiTexts::Get("ui_openin") + " ";
  // Here exactly one day ahead already reads in hours and minutes, unlike EndsInText. A season
  // without dates or already over reads as coming soon, and a running one gives no cover text.
  struct Case {
    int64_t start, end;
    std::string text;
  } cases[] = {{now + 90000, now + 9 * kDay, openin + Utils::GetSecond2DayAndHour(90000)},
               {now + 86400, now + 9 * kDay, openin + Utils::GetSecond2HourAndMinutes(86400)},
               {-1, -1, UiTexts::Get("Main_CommingSoon")},
               {now - kDay, now - 1, UiTexts::Get("Main_CommingSoon")},
               {now - kDay, now + kDay, ""}};
  for (const Case& c : cases) EXPECT_EQ(DailyMissionEndless::CoverText(c.start, c.end, now), c.text) << c.start;
}

TEST(EndlessRewardOrder, StepsNotClaimedComeFirstInTableOrder) {
  EndlessReward r10{10, {}}, r20{20, {}}, r30{30, {}};
  std::vector<const EndlessReward*> rows{&r10, &r20, &r30};
  // Claimed rows move to the end and the others keep their order, so 10, 20, 30 with 10 claimed
  // becomes 20, 30, 10.
  EndlessRewardUICtrl::SortByClaimed(rows, {10});
  std::vector<int32_t> stages;
  for (const EndlessReward* r : rows) stages.push_back(r->Stage);
  EXPECT_EQ(stages, (std::vector<int32_t>{20, 30, 10}));
}


TEST_F(DailyMissionPageTest, CardsStackFromTheTopAndTheirButtonsFollowEntriesAndPrices) {
  PageDailyMissionUICtrl* page = OpenMissionPage();
  ASSERT_NE(page, nullptr);
  DailyMissionOneBase* endless = page->Card(PageDailyMissionUICtrl::DailyMissionEndless);
  DailyMissionOneBase* defense = page->Card(PageDailyMissionUICtrl::DailyMissionDefense);
  ASSERT_NE(endless, nullptr);
  ASSERT_NE(defense, nullptr);
  // The shipped twin-boss row is not shown and the timed event is over: two cards, no gap.
  EXPECT_EQ(page->Card(PageDailyMissionUICtrl::DailyMissionDualBoss), nullptr);
  auto y = [](DailyMissionOneBase* c) { return dynamic_cast<engine::RectTransform*>(c->transform())->anchoredPosition().y; };
  EXPECT_FLOAT_EQ(y(endless), -100.0f);
  // The second card starts where the first one ends: the same -100 offset, lowered by the endless
  // card's height.
  EXPECT_FLOAT_EQ(y(defense), -100.0f - endless->Height());
  EXPECT_FALSE(endless->objCover->activeSelf()) << "the season runs";
  UiTestDriver::Frames(30);
  Shot("DailyMissionPage");

  struct Case {
    int32_t entry;
    std::vector<int32_t> prices;
    bool play, buy;
    // Buy shows when no entry is left but a price is. An entry in hand shows play, and so does
    // having neither, where the price reads x-1.
    const char* gems;
  } cases[] = {{0, {20, 40}, false, true, "x20"}, {2, {20}, true, false, "x20"}, {0, {}, true, false, "x-1"}};
  for (const Case& c : cases) {
    Mission(401).Entry = c.entry;
    Mission(401).ChargeCost = c.prices;
    // The record was changed behind the card's back, so the card must be redrawn before its
    // buttons are read.
    defense->UpdateView();
    EXPECT_EQ(defense->btnPlay->gameObject()->activeSelf(), c.play) << c.entry << "/" << c.prices.size();
    EXPECT_EQ(defense->btnBuy->gameObject()->activeSelf(), c.buy) << c.entry << "/" << c.prices.size();
    EXPECT_EQ(defense->txtGemCost->text(), c.gems);
  }
  // Nothing left to buy: play answers with the tip.
  defense->OnClickPlay();
  // The loop's last case left mission 401 with no entries and no prices, which is the state that
  // brings up this tip.
  EXPECT_NE(TipsUIManager::Instance().Find(UiTexts::Get("ui_outofentry")), nullptr);

  // An entry bought for 20 gems 0.4 s after the press: then 40, and play shows.
  Mission(401).Entry = 0;
  Mission(401).ChargeCost = {20, 40};
  defense->UpdateView();
  save->UserInfo_SetDiamond(100);
  engine::LogCapture log;
  // No extra frames after the click, so the balance can be read before the delayed purchase takes
  // the gems.
  ASSERT_TRUE(UiTestDriver::Click(PathOf(defense->btnBuy->gameObject()), 0));
  EXPECT_EQ(save->GetDiamond(), 100) << "not before the delay";
  UiTestDriver::Frames(40);
  EXPECT_EQ(save->GetDiamond(), 80);
  EXPECT_TRUE(log.Contains("Buy Entry Defense")) << log.Text();
  EXPECT_EQ(Mission(401).Entry, 1);
  // The first price is used up by the purchase: 100 - 20 leaves 80 gems, and the next entry would
  // cost 40.
  EXPECT_EQ(defense->txtGemCost->text(), "x40");
  EXPECT_TRUE(defense->btnPlay->gameObject()->activeSelf());
  EXPECT_FALSE(defense->btnBuy->gameObject()->activeSelf());
}

TEST_F(DailyMissionPageTest, TheEndlessPlayStartsTheBattleWithTheKeysLowered) {
  PageDailyMissionUICtrl* page = OpenMissionPage();
  ASSERT_NE(page, nullptr);
  DailyMissionOneBase* endless = page->Card(PageDailyMissionUICtrl::DailyMissionEndless);
  ASSERT_NE(endless, nullptr);
  const int32_t cost = endless->Row()->Energycost;
  // A positive cost keeps cost - 1 from going below zero and makes the later drop in keys visible.
  ASSERT_GT(cost, 0);
  // Too few keys: the key window instead.
  save->UserInfo_SetKey(cost - 1);
  endless->OnClickPlay();
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_KeyBuy));
  // The refused play must not use up an entry.
  EXPECT_EQ(Mission(302).Entry, 2);
  // The key window is closed and given 20 frames to go, so that it does not take the click meant
  // for the play button.
  WindowUI::CloseWindow(WindowID::WindowID_KeyBuy);
  UiTestDriver::Frames(20);
  save->UserInfo_SetKey(20);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(endless->btnPlay->gameObject()), 40));
  UiTestDriver::Frames(10);
  EXPECT_EQ(save->GetKey(), 20 - cost);
  EXPECT_EQ(Mission(302).Entry, 1);
  EXPECT_EQ(endless->txtEntry->text(), UiTexts::Get("ui_entry") + ": 1");
}

TEST_F(DailyMissionPageTest, TheRewardStepsClaimOnceTheBestStageReachesThem) {
  PageDailyMissionUICtrl* page = OpenMissionPage();
  ASSERT_NE(page, nullptr);
  auto* endless = dynamic_cast<DailyMissionEndless*>(page->Card(PageDailyMissionUICtrl::DailyMissionEndless));
  ASSERT_NE(endless, nullptr);
  EXPECT_EQ(endless->txtStage->text(), "25");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(endless->btnRewards->gameObject()), 30));
  auto* window = engine::Object::FindObjectOfType<EndlessRewardUICtrl>();
  ASSERT_NE(window, nullptr);
  std::vector<int32_t> order;
  for (const EndlessReward* r : window->listData) order.push_back(r->Stage);
  // Step 10 was claimed in SetUp and therefore stands last, behind the open steps 5, 20 and 30.
  EXPECT_EQ(order, (std::vector<int32_t>{5, 20, 30, 10}));
  struct Row {
    int32_t index;
    // Indices follow the order just checked: 1 is step 20, reached by stage 25; 2 is step 30, not
    // reached; 3 is step 10, already claimed.
    bool canClaim, claimed;
  } rows[] = {{1, true, false}, {2, false, false}, {3, false, true}};
  for (const Row& r : rows) {
    auto* vo = window->mLoopList->ViewOf(r.index)->GetComponent<EndlessRewardVO>();
    EXPECT_EQ(vo->isCanClamp, r.canClaim) << r.index;
    EXPECT_EQ(vo->objClaimed->activeSelf(), r.claimed) << r.index;
  }
  Shot("EndlessReward");
  auto* twenty = window->mLoopList->ViewOf(1)->GetComponent<EndlessRewardVO>();
  const int64_t gems = save->GetDiamond();
  twenty->OnClaim();
  EXPECT_EQ(save->GetDiamond(), gems + 50);
  EXPECT_TRUE(twenty->objClaimed->activeSelf());
  // A second claim on the same row must leave the gems as they are; the first one paid 50.
  twenty->OnClaim();
  EXPECT_EQ(save->GetDiamond(), gems + 50) << "once";
  window->mLoopList->ViewOf(2)->GetComponent<EndlessRewardVO>()->OnClaim();
  // The two claimed steps are 10 from SetUp and 20 from this test; the claim on 30 added nothing.
  EXPECT_EQ(missions->mEndlessData.RewardClaimed->size(), 2u) << "30 is not reached";
  // The reward window is closed before the list's own close button is clicked, since a window in
  // front could take that click.
  WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
  UiTestDriver::Frames(20);
  // Closing by its button tells the card, whose badge counts the step still waiting (5).
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->btnClose->gameObject()), 20));
  // Stage 25 reaches steps 5, 10 and 20; with 10 and 20 claimed, one is left.
  EXPECT_EQ(missions->mEndlessData.GetRewardsCount(), 1);
}

}  // namespace
