// The recurring season's window from the battle page: the five-segment bar, the day's quests claimed for
// season points, and the step rewards day by day with their tips and the granted list shown.
#include <gtest/gtest.h>

#include "src/core/Utils.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/QuestData.h"
#include "src/save/RecurringEventData.h"
#include "src/screens/events/RecurringEventUICtrl.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

namespace {

using engine::UiTestDriver;
// Seconds in a day, the unit of the season's time stamps.
constexpr int64_t kDay = 86400;
constexpr int32_t kPiece = 1010103;

// Every step takes one segment of equal width, whatever its points. With 100 wide segments a score
// of 420 is four full ones and a fifth of the next, 420; a score of 650 is past the last step and
// stays at 500.
TEST(SeasonBar, EachStepFillsOneSegmentAndTheBarStopsAtFive) {
  const std::vector<int32_t> steps{100, 200, 300, 400, 500};
  for (auto [score, width] : {std::pair{0, 0.0f}, {50, 50.0f}, {100, 100.0f}, {150, 150.0f}, {420, 420.0f}, {500, 500.0f}, {650, 500.0f}}) {
    EXPECT_FLOAT_EQ(RecurringEventUICtrl::ProgressWidth(steps, score, 100.0f), width) << score;
  }
  // Uneven steps: the segment of 300..600 is half full at 450.
  EXPECT_FLOAT_EQ(RecurringEventUICtrl::ProgressWidth({100, 300, 600}, 450, 90.0f), 225.0f);
}

TEST(SeasonRewards, GroupedByDayInOrderOfFirstAppearance) {
  std::vector<RecurringEventRewardItemData> rewards(5);
  // Day 2 comes first in the input, so its group comes first too; the days are not sorted. The
  // groups hold indexes into the reward list, here 0 and 2 for day 2, not the rewards themselves.
  const int32_t days[] = {2, 1, 2, 3, 1};
  for (size_t i = 0; i < rewards.size(); ++i) rewards[i].Day = days[i];
  const auto grouped = RecurringEventUICtrl::GroupByDay(rewards);
  ASSERT_EQ(grouped.size(), 3u);
  EXPECT_EQ(grouped[0].Day, 2);
  EXPECT_EQ(grouped[0].Rewards, (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(grouped[1].Rewards, (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(grouped[2].Rewards, (std::vector<int32_t>{3}));
}

// SetUp writes a whole season into the save: its times, steps, score, rewards and two quests. The
// window is opened from that record, and the tests read the results of claims back from it.
class SeasonScreenTest : public BattlePageTest {
 protected:
  void SetUp() override {
    BattlePageTest::SetUp();
    SetOnline(true);
    save = LocalSave::Instance();
    season = save->mRecurringEventData();
    const int64_t now = Utils::GetTimeStamp();
    // A full day and a minute ago. The extra minute keeps the test clear of the day's boundary.
    season->SeasonStartTime = now - kDay - 60;  // the second day
    season->SeasonExpiredTime = now + 5 * kDay;
    season->Steps = {100, 200, 300, 400, 500};
    season->Score = 150;
    // Each entry is day, points needed, reward and claimed flag. At 150 points the two rewards at
    // 100 are within reach and the one at 300 is not.
    season->Rewards = {{1, 100, "1,2,20", false}, {1, 300, "1,1,1000", false}, {2, 100, "3,1010103,1", false}};
    season->QuestIDs = {101, 103};
    auto& quests = save->mQuest()->dataDic;
    // Quest 101 stands at 40 of 200 and quest 103 at 5 of 5, so just the second can be claimed.
    // The keys must match QuestIDs.
    quests[101] = QuestManager::QuestProperty("KillMonster", 40, 200, false, true);
    quests[103] = QuestManager::QuestProperty("SpinWheel", 5, 5, false, true);
    TipsUIManager::Instance().ResetForTest();
  }
  // Opens the window through the battle page's button, or returns null without one. The 80 frames
  // let it settle before anything is pressed.
  RecurringEventUICtrl* OpenSeason() {
    MainUIPageBattlePlusCtrl* page = OpenPage();
    if (page == nullptr || !page->Recurring.button) return nullptr;
    page->Recurring.button->onClick();
    page->transform()->parent()->SetAsFirstSibling();  // behind the window layers
    UiTestDriver::Frames(80);
    return engine::Object::FindObjectOfType<RecurringEventUICtrl>();
  }
  // Here day is the row in the list, counted from 0, and j the reward's place within that row.
  // Gives null when the row has no view; j itself is not checked and must exist.
  static RecurringItemRewardItemVO* RewardView(RecurringEventUICtrl* w, int32_t day, int32_t j) {
    engine::GameObject* view = w->mLoopList->ViewOf(day);
    auto* vo = view != nullptr ? view->GetComponent<RecurringEventRewardItemByDayVO>() : nullptr;
    return vo != nullptr ? vo->rewards[static_cast<size_t>(j)].get() : nullptr;
  }
  int32_t Pieces() {
    int32_t n = 0;
    for (const auto& [uid, one] : save->mEquip()->list) n += one.EquipID == kPiece ? 1 : 0;
    return n;
  }
  LocalSave* save = nullptr;
  RecurringEventData* season = nullptr;
};

TEST_F(SeasonScreenTest, AQuestClaimGivesPointsAndTheStepRewardsClaimOneAtATime) {
  RecurringEventUICtrl* w = OpenSeason();
  ASSERT_NE(w, nullptr);
  // 150 points are the first step's 100 and half of the second, so one and a half segments.
  EXPECT_NEAR(w->progressFill->sizeDelta().x, 1.5f * w->segmentWidth, 0.5f);
  EXPECT_FALSE(w->Button_ClaimAll->gameObject()->activeInHierarchy()) << "never on the quests tab";
  ASSERT_TRUE(w->quests[0]->gameObject()->activeSelf());
  EXPECT_TRUE(w->quests[1]->gameObject()->activeSelf());
  // The season has two quests, so the third view stays hidden.
  EXPECT_FALSE(w->quests[2]->gameObject()->activeSelf());
  EXPECT_EQ(w->quests[1]->txtProgress->text(), "5/5");
  Shot("RecurringEvent");

  // The unfinished quest gives nothing; the finished one its 30 points, once.
  w->quests[0]->OnClick();
  EXPECT_EQ(season->Score, 150);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(w->quests[1]->gameObject())));
  EXPECT_EQ(season->Score, 180);
  EXPECT_TRUE(w->quests[1]->claimedCover->activeSelf());
  // Called directly on the claimed quest: the score must stay at 180 and not reach 210.
  w->quests[1]->OnClick();
  EXPECT_EQ(season->Score, 180);
  UiTestDriver::Frames(80);

  ASSERT_TRUE(UiTestDriver::Click(PathOf(w->Button_Rewards->gameObject())));
  UiTestDriver::Frames(30);
  EXPECT_TRUE(w->Button_ClaimAll->gameObject()->activeInHierarchy());
  // The score is now 180, past the step at 100 but short of the one at 200.
  EXPECT_TRUE(w->stepArrows[0]->activeSelf());
  EXPECT_FALSE(w->stepArrows[1]->activeSelf());
  // Three rewards on two different days make two rows.
  EXPECT_EQ(w->mLoopList->itemCount(), 2);
  Shot("RecurringEvent_Rewards");
  // The cases build on each other: the third repeats the second and so meets a claimed reward. The
  // last is day 1's reward at 300 points, out of reach at 180.
  struct Case {
    int32_t day, j;
    const char* tip;  // nullptr: claimed
  } cases[] = {{0, 0, nullptr}, {1, 0, nullptr}, {1, 0, "Tips_MailAlreadyGot"}, {0, 1, "UI_REQUIREMENTS_NOT_MET"}};
  const int32_t pieces = Pieces();
  for (const Case& c : cases) {
    // Clears earlier tips, so that a tip found below was raised by this click.
    TipsUIManager::Instance().ResetForTest();
    RecurringItemRewardItemVO* reward = RewardView(w, c.day, c.j);
    ASSERT_NE(reward, nullptr);
    reward->OnClick();
    if (c.tip != nullptr) {
      EXPECT_NE(TipsUIManager::Instance().Find(UiTexts::Get(c.tip)), nullptr) << c.tip;
    } else {
      EXPECT_TRUE(reward->claimedMark->activeSelf());
      EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
      // Closed after each claim, so the next claim's check cannot pass on a window left open by
      // this one.
      WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
      UiTestDriver::Frames(20);
    }
  }
  // Yesterday's gems were still claimable today; today's piece was granted once.
  EXPECT_EQ(Pieces(), pieces + 1);
  // Indexes follow the list in SetUp: 0 and 2 are the two rewards at 100 points, 1 is the refused
  // one at 300.
  EXPECT_TRUE(season->Rewards[0].isClaim);
  EXPECT_TRUE(season->Rewards[2].isClaim);
  EXPECT_FALSE(season->Rewards[1].isClaim);
}

}  // namespace
