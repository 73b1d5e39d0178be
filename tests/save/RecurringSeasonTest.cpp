// The recurring season's record: seasons from the backend's title data (steps 100, 300 and 600 with
// three rewards a day, wheel chests at 5, 15 and 30 spins), the caps of the points and spins, the day's
// packs and quests (pools of 0, 2 and 5 weighted quests by role), the daily refresh's clocks and the
// claim of every step reward.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Preferences.h"
#include "src/online/TitleData.h"
#include "src/save/QuestData.h"
#include "src/save/RecurringEventData.h"
#include "src/tables/models/QuestModels.h"
#include "src/tables/models/SeasonModels.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::kNow;  // 2024-07-02 00:00:00 UTC
using save_test::Triple;
using save_test::Triples;

// Feeds season, reward and wheel documents to the title-data handler and checks how the recurring
// season record in the save answers. Deliver sends the three documents in one call, Season() reads
// the record back, and the handlers installed in SetUp collect what the record reports: rewards
// shown, selection requests and milestones reached. The tests that use the save's own record call
// Start() before the first delivery, because the documents land in the loaded save. Scores and
// spin counts are often written straight into the record to set up a case.
constexpr int64_t kDay = 86400;
constexpr int64_t kStart = 1719792000;  // 2024-07-01 00:00:00 UTC: kNow is day 2

// One string holds one day, with its rewards in the order of the steps. The record flattens them
// day by day, so index = (day - 1) * 3 + step index: Rewards[4] is day 2 at 300 points, "9,1,2".
const char* kRewards = R"({"Steps":[100,300,600],"Rewards":["1,1,10;1,2,1;1,1,30","1,1,40;9,1,2;1,2,3"]})";
// The 15-spin chest wraps its two rewards in an extra pair of quotes inside the string, and the
// document must still yield three chests.
const char* kWheel = R"({"Chests":[{"Point":5,"Reward":"1,1,5"},{"Point":15,"Reward":"\"1,2,5;1,1,50\""},{"Point":30,"Reward":"1,2,9"}],
                        "WheelParts":[{"ID":1,"Reward":"1,1,5","Weight":10}]})";

// The texts are joined without escaping, so a date passed here must hold no quote or backslash.
std::string SeasonDoc(int32_t season, const std::string& start, const std::string& end) {
  return "{\"Season\":" + std::to_string(season) + ",\"StartDate\":\"" + start + "\",\"ExpirationDate\":\"" + end + "\"}";
}

class RecurringSeasonTest : public save_test::SaveRulesEnv {
 protected:
  void SetUp() override {
    SaveRulesEnv::SetUp();
    TableLinks::Get().ShowRewardSimple = [this](const std::vector<DropModel::DropData>& list) { shown.push_back(Triples(list)); };
    SaveLinks& links = SaveLinks::Get();
    links.LogRecurringMilestone = [this](int32_t step) { milestones.push_back(step); };
    links.LogWheelMilestone = [this](int32_t point) { wheelMilestones.push_back(point); };
    links.ShowRewardsWithSelection = [this](const std::vector<DropModel::DropData>& list, std::function<void()> done) {
      selections.push_back(Triples(list));
      // The completion callback is kept instead of run, so a test can look at the record between
      // the request and the grant.
      onGranted = std::move(done);
    };
  }
  // Looks the record up through the instance on every call, so code after Restarted() reads the
  // current save rather than a reference taken earlier.
  static RecurringEventData& Season() { return *LocalSave::Instance()->mRecurringEventData(); }
  static void Deliver(int32_t season, const std::string& start = "7/1/2024", const std::string& end = "7/31/2024") {
    TitleData::HandleDocuments({{"LuckyWheelReward", kWheel}, {"RecurringEventReward", kRewards},
                                {"RecurringEventSeason", SeasonDoc(season, start, end)}});
  }

  std::vector<std::vector<Triple>> shown;
  std::vector<std::vector<Triple>> selections;
  std::function<void()> onGranted;
  std::vector<int32_t> milestones;
  std::vector<int32_t> wheelMilestones;
};

TEST_F(RecurringSeasonTest, ANewerSeasonIsTakenWithItsStepsAndWheelAndTheSameOneKeepsProgress) {
  Start();
  RecurringEventData& season = Season();
  EXPECT_EQ(season.Season, 0);
  EXPECT_FALSE(season.IsAvailable());
  // Season 0 for a record that never held one: marked -1 in memory.
  Deliver(0);
  EXPECT_EQ(season.SeasonStartTime, -1);
  EXPECT_EQ(season.Season, 0);
  // The start date is good and only the end is unreadable; that is enough to leave the record at
  // season 0.
  Deliver(1, "7/1/2024", "not a date");
  EXPECT_EQ(season.Season, 0) << "dates that do not read: not taken";
  Deliver(1);
  EXPECT_EQ(season.Season, 1);
  EXPECT_EQ(season.SeasonStartTime, kStart);
  EXPECT_TRUE(season.IsAvailable());
  EXPECT_EQ(season.Steps, (std::vector<int32_t>{100, 300, 600}));
  ASSERT_EQ(season.Rewards.size(), 6u);
  EXPECT_EQ(season.Rewards[4].Day, 2);
  EXPECT_EQ(season.Rewards[4].ScoreNeed, 300);
  EXPECT_EQ(season.Rewards[4].ProductID, "9,1,2");
  ASSERT_EQ(season.WheelChests.size(), 3u);
  EXPECT_EQ(season.GetMaxSpin(), 30);
  season.AddScore(150);
  season.Modify_TotalSpinCount(6, false);
  // The argument is the chest's point value, not its index: 5 opens WheelChests[0], which 6 spins
  // have reached.
  season.OpenChest(5);
  // Marked by hand, without a grant, to have a claim that must survive the restart.
  season.Rewards[0].isClaim = true;
  season.Refresh();
  // The same number on a later start keeps everything.
  Restarted();
  Deliver(1, "7/1/2024", "8/31/2024");
  EXPECT_EQ(Season().Score, 150);
  EXPECT_EQ(Season().TotalSpin, 6);
  EXPECT_TRUE(Season().WheelChests[0].IsOpen);
  EXPECT_TRUE(Season().Rewards[0].isClaim);
  // July 1 plus 30 days is July 31, the end from the first delivery. The August 31 sent with the
  // same season number is not taken over.
  EXPECT_EQ(Season().SeasonExpiredTime, kStart + 30 * kDay);
  // A higher number starts over, and its chests set the new cap.
  TitleData::HandleDocuments({{"LuckyWheelReward", R"({"Chests":[{"Point":50,"Reward":"1,1,5"}],"WheelParts":[]})"},
                              {"RecurringEventSeason", SeasonDoc(2, "7/1/2024", "7/31/2024")}});
  EXPECT_EQ(Season().Season, 2);
  EXPECT_EQ(Season().Score, 0);
  EXPECT_EQ(Season().TotalSpin, 0);
  // 45 lies between the old cap of 30 and the new one of 50, so it tells the two apart.
  Season().Modify_TotalSpinCount(45, false);
  EXPECT_EQ(Season().TotalSpin, 45) << "not the old season's cap of 30";
}

TEST_F(RecurringSeasonTest, PointsAndSpinsStayWithinTheirBoundsAndMilestonesLogOnReaching) {
  Start();
  Deliver(1);
  // A jump over several steps logs just the highest one reached: 90 + 600 is cut to 600 and logs
  // 600, not 100 or 300. Starting at the cap logs nothing, and 200 - 500 stops at 0.
  struct Case {
    int32_t before, add, after;
    std::vector<int32_t> logged;
  } points[] = {{0, 50, 50, {}},        {50, 60, 110, {100}}, {90, 600, 600, {600}}, {600, 10, 600, {}},
                {250, 400, 600, {600}}, {200, -500, 0, {}}};
  for (const Case& c : points) {
    Season().Score = c.before;
    milestones.clear();
    Season().AddScore(c.add);
    EXPECT_EQ(Season().Score, c.after) << c.before << " + " << c.add;
    EXPECT_EQ(milestones, c.logged) << c.before << " + " << c.add;
  }
  // The chests' points act as the steps here: 5 + 20 = 25 passes 15 and logs it, while 25 + 10 is
  // cut to 30 and logs 30.
  Case spins[] = {{0, 4, 4, {}}, {4, 1, 5, {5}}, {5, 20, 25, {15}}, {25, 10, 30, {30}}, {30, 3, 30, {}}};
  for (const Case& c : spins) {
    Season().TotalSpin = c.before;
    wheelMilestones.clear();
    Season().Modify_TotalSpinCount(c.add, false);
    EXPECT_EQ(Season().TotalSpin, c.after) << c.before << " + " << c.add;
    EXPECT_EQ(wheelMilestones, c.logged) << c.before << " + " << c.add;
  }
  Season().IsFreeSpin = true;
  // The last case left the count at its cap of 30, so the spin cannot raise it and the flag alone
  // shows the effect.
  Season().Modify_TotalSpinCount(1, true);
  EXPECT_FALSE(Season().IsFreeSpin) << "a free spin is taken even at the cap";
  // Without steps or chests only the lower bound holds, and nothing is logged.
  RecurringEventData none;
  milestones.clear();
  none.AddScore(70);
  EXPECT_EQ(none.Score, 70);
  none.AddScore(-100);
  EXPECT_EQ(none.Score, 0);
  none.Modify_TotalSpinCount(9, false);
  EXPECT_EQ(none.TotalSpin, 9);
  EXPECT_TRUE(milestones.empty());
}

TEST_F(RecurringSeasonTest, TheDaysQuestsAreTheFixedOnesAndUpToThreeDistinctWeightedOnes) {
  LocalModelManager pool;
  pool.QuestModel().Init(save_test::LoadTable<ConfigQuest>(save_test::TablePath("ConfigQuestRecurringPool")));
  // RefreshQuest finds its quests and the role through the current instance, so the local pool has
  // to be installed before the cases run.
  LocalModelManager::SetInstanceForTest(&pool);
  struct Case {
    const char* what;
    int32_t role;
    // A draw walks the weights still in the pool. In the first case 0 falls in 102's 0-29; of the
    // remaining 70, 65 falls in 106's 60-69; of the remaining 60, 35 falls in 104's 30-49.
    std::vector<int32_t> draws;
    std::vector<int32_t> quests;
  } cases[] = {
      // Weights 102:30 103:30 104:20 105:10 106:10; a drawn quest leaves the pool.
      {"five weighted: three distinct", 0, {0, 65, 35}, {101, 102, 106, 104}},
      {"a repeat is not possible", 0, {30, 0, 0}, {101, 103, 102, 104}},
      {"two weighted: both, then the pool is done", 1, {25, 0}, {105, 104}},
      {"no weighted quest: only the fixed one, nothing drawn", 2, {}, {101}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pool.PersonalOfferModel().SetUserPlayfabSegment(c.role);
    draws.assign(c.draws.begin(), c.draws.end());
    // NextDraw would clamp this value to the minimum, so it is the size check below that tells:
    // one value left means exactly the scripted draws were taken.
    draws.push_back(-1000);  // a draw past the expected ones would show here
    RecurringEventData season;
    season.RefreshQuest();
    EXPECT_EQ(season.QuestIDs, c.quests);
    EXPECT_EQ(draws.size(), 1u) << "every scripted draw used, no more";
  }
  // The pool is local to this test, so the shared tables go back in before it is destroyed.
  LocalModelManager::SetInstanceForTest(&save_test::FixtureTables());
}

TEST_F(RecurringSeasonTest, TheDailyRefreshNeedsARunningSeasonAndANewDeviceDay) {
  Start();
  Deliver(1);
  struct Case {
    const char* what;
    int64_t device;
    int64_t refreshTime;
    bool refreshed;
  } cases[] = {
      {"a new day", kNow + 3600, kNow, true},
      {"the same day", kNow + 3600, kNow + kDay, false},
      {"after the season (server clock)", kStart + 40 * kDay, kNow, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    now = c.device;
    // Flag, packs and refresh time are reset for each case, so whatever is set afterwards comes
    // from this Init.
    Season().RefreshTime = c.refreshTime;
    Season().IsFreeSpin = false;
    Season().Packs.clear();
    Season().Init();
    EXPECT_EQ(Season().IsFreeSpin, c.refreshed);
    EXPECT_EQ(Season().Packs.size(), c.refreshed ? 2u : 0u);
    if (c.refreshed) {
      // The next refresh falls on the following midnight, not 24 hours after the 01:00 at which
      // this one ran.
      EXPECT_EQ(Season().RefreshTime, kNow + kDay);
    }
  }
  // The day of the season counts whole days on the server-anchored clock.
  struct Day {
    // The expected days fit a division that truncates toward zero, plus one: 86399 seconds before
    // the start gives 0 + 1 = 1, and 86401 seconds before gives -1 + 1 = 0.
    int64_t at;
    int32_t day;
  } days[] = {{kStart - kDay + 1, 1}, {kStart, 1}, {kStart + kDay - 30, 1}, {kStart + kDay, 2}, {kStart - kDay - 1, 0}};
  for (const Day& d : days) {
    // The stored server time is in milliseconds.
    engine::Preferences::SetString("ServerTimestamp", std::to_string(d.at * 1000));
    // Five days off, so a day counted from the device clock would miss the expected value.
    now = d.at + 5 * kDay;  // the device clock elsewhere
    EXPECT_EQ(Season().CurrentDay(), d.day) << d.at - kStart;
  }
}

TEST_F(RecurringSeasonTest, PacksPayTheirPointsOnceADay) {
  Start();
  Deliver(1);
  const std::vector<RecurringPack>& packs = Season().GetPacks();
  ASSERT_EQ(packs.size(), 2u) << "an empty list is rebuilt when asked";
  const Shop* medium = LocalModelManager::Instance().ShopModel().GetBeanById(1102);
  ASSERT_NE(medium, nullptr);
  Season().BuyPack(*medium);
  EXPECT_EQ(Season().Score, 300);
  EXPECT_FALSE(Season().Packs[1].IsAvailable);
  EXPECT_TRUE(Sent("RecurringUI_BuyPack"));
  // A shop row that is no season pack must neither pay points nor send a notification.
  const Shop* notPack = LocalModelManager::Instance().ShopModel().GetBeanById(801);
  notifications.clear();
  Season().BuyPack(*notPack);
  EXPECT_EQ(Season().Score, 300);
  EXPECT_TRUE(notifications.empty());
}

TEST_F(RecurringSeasonTest, ClaimAllGrantsEveryClaimableStepAndAsksForSelectionsFirst) {
  Start();
  Deliver(1);
  RecurringEventData& season = Season();
  EXPECT_FALSE(season.CanClaimAll());
  notifications.clear();
  season.ClaimAll();
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(notifications.empty()) << "nothing claimable: nothing sent";
  // Day 2, 120 points: the 100-point rewards of days 1 and 2; day 1's stays claimable on day 2.
  season.Score = 120;
  // Score 120 reaches the 100-point step alone, which on day 2 means Rewards[0] and Rewards[3].
  ASSERT_TRUE(season.IsRewardNoti());
  season.ClaimAll();
  EXPECT_EQ(shown.back(), (std::vector<Triple>{{1, 1, 50}})) << "merged: 10 of day 1 and 40 of day 2";
  EXPECT_TRUE(season.Rewards[0].isClaim);
  EXPECT_TRUE(season.Rewards[3].isClaim);
  ASSERT_GE(notifications.size(), 2u);
  // Only the last two are compared, since granting may send others before them; the size check
  // above keeps the iterator arithmetic in range.
  EXPECT_EQ(std::vector<std::string>(notifications.end() - 2, notifications.end()),
            (std::vector<std::string>{"RecurringUI_UpdateRewards", "RecurringUI_UpdateRewardNoti"}));
  // With a selection among them: asked through the selection window, marked only once granted.
  season.Score = 300;
  notifications.clear();
  season.ClaimAll();
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0], (std::vector<Triple>{{1, 2, 1}, {9, 1, 2}}));
  EXPECT_FALSE(season.Rewards[1].isClaim);
  EXPECT_TRUE(notifications.empty());
  ASSERT_TRUE(onGranted);
  onGranted();
  EXPECT_TRUE(season.Rewards[1].isClaim);
  EXPECT_TRUE(season.Rewards[4].isClaim);
  // The 600-point step is still out of reach, and both days' 100 and 300 are taken.
  EXPECT_FALSE(season.CanClaimAll());
}

}  // namespace
