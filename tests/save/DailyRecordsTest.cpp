// The login calendar (seven fixture days) on the server-anchored clock with the device clock a day off
// either way, the social-link rewards, and the daily missions (fixture modes 302 every day, 401 on
// Monday and Thursday, 501 hidden) with the endless season.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Preferences.h"
#include "src/tables/TableLinks.h"
#include "src/save/DailyLoginRewardData.h"
#include "src/save/DailyMissionData.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SocialLinkReward.h"
#include "src/tables/GameConfig.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::kNow;  // 2024-07-02 00:00:00 UTC, a Tuesday
using save_test::Triple;
using save_test::Triples;

// Times in these tests are whole seconds, the unit of kNow and of the record fields compared with
// it.
constexpr int64_t kDay = 86400;

// Replaces the reward popup with a recorder, so a test can check both what was shown and how many
// times.
class DailyRecordsTest : public save_test::SaveRulesEnv {
 protected:
  void SetUp() override {
    SaveRulesEnv::SetUp();
    TableLinks::Get().ShowRewardSimple = [this](const std::vector<DropModel::DropData>& list) { shown.push_back(Triples(list)); };
  }
  // Takes seconds but stores milliseconds as text. It leaves the device clock alone, which is the
  // separate variable now, so a test can set the two a day apart.
  static void ServerAt(int64_t seconds) { engine::Preferences::SetString("ServerTimestamp", std::to_string(seconds * 1000)); }

  // One entry per popup, holding the triples of its list, so the outer size is the number of
  // popups.
  std::vector<std::vector<Triple>> shown;
};

TEST_F(DailyRecordsTest, TheCalendarOpensOnceAUtcDayOnTheServersClock) {
  // A claim stores the next UTC midnight of the server's clock, and the later time must be past
  // it, not equal to it. In the last row the claim at server time kNow + 100 stores kNow + kDay.
  // The device later reads kNow + kDay + 200, which is past that, but the server reads kNow + 200,
  // so the claim is refused.
  struct Case {
    const char* what;
    int64_t device, server;  // at the claim
    int64_t laterDevice, laterServer;
    bool canClaimLater;
  } cases[] = {
      {"day 3 at 23:50 allows day 4 ten minutes later", kNow + 85800, kNow + 85800, kNow + kDay + 1, kNow + kDay + 1, true},
      {"the same day later on", kNow + 100, kNow + 100, kNow + 85000, kNow + 85000, false},
      {"exactly midnight is not yet", kNow + 100, kNow + 100, kNow + kDay, kNow + kDay, false},
      {"device a day behind: not the same day again", kNow + 100 - kDay, kNow + 100, kNow + 200 - kDay, kNow + 200, false},
      {"device a day behind: the next server day", kNow + 100 - kDay, kNow + 100, kNow + 1, kNow + kDay + 1, true},
      {"device a day ahead: not before the server's midnight", kNow + 100 + kDay, kNow + 100, kNow + kDay + 200, kNow + 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    now = c.device;
    ServerAt(c.server);
    LocalSave::DailyLoginRewardData& login = *Start().mDailyLoginReward();
    // A default record replaces whatever the save loaded, so the claim of the row before cannot
    // decide this one.
    login = LocalSave::DailyLoginRewardData();
    login.dayReward = 3;
    ASSERT_TRUE(login.CanClaim());
    login.RewardClaimed();
    EXPECT_EQ(login.dayReward, 4);
    EXPECT_FALSE(login.CanClaim());
    // Both clocks move before the restart, and the answer comes from the record as read back. The
    // rows that expect false would therefore also fail if the claim had not been saved.
    now = c.laterDevice;
    ServerAt(c.laterServer);
    EXPECT_EQ(Restarted().mDailyLoginReward()->CanClaim(), c.canClaimLater);
    LocalSave::ResetForTest();
  }
}

TEST_F(DailyRecordsTest, MissedDaysAreNotLostAndTheLastDayEndsTheCalendar) {
  LocalSave& save = Start();
  LocalSave::DailyLoginRewardData& login = *save.mDailyLoginReward();
  EXPECT_EQ(login.dayReward, 1);
  EXPECT_EQ(login.nextReceiveTime, 0);
  EXPECT_TRUE(login.CanClaim()) << "a new player claims day 1 at once";
  // The day number moves with claims, not with elapsed time, so a week's absence opens day 4 and
  // skips nothing.
  login.dayReward = 4;
  login.nextReceiveTime = kNow - 7 * kDay;  // a week away
  EXPECT_TRUE(login.CanClaim());
  EXPECT_EQ(login.DayReward(), 4) << "day 4 next, not day 10";
  // Day 7 is the last but still unclaimed. Claiming it moves dayReward to 8, one past the
  // calendar, and that is what marks the end.
  login.dayReward = 7;
  EXPECT_FALSE(login.wasClaimAllReward());
  login.RewardClaimed();
  EXPECT_TRUE(login.wasClaimAllReward());
  auto file = MainFileAfterWriter();
  EXPECT_EQ(file->mDailyLoginRewardData.dayReward, 8);
  // A claim at exactly midnight belongs to the day just beginning, so the next one opens a full
  // day later.
  EXPECT_EQ(file->mDailyLoginRewardData.nextReceiveTime, kNow + kDay);
}

TEST_F(DailyRecordsTest, EachPayingLinkPaysOnceOnThePressAlone) {
  LocalSave& save = Start();
  LocalSave::SocialLinkReward& social = *save.mSocialLinkReward();
  EXPECT_EQ(social.hasRewardAvailable(), 2);
  const int64_t gems = save.GetDiamond();
  const int32_t reward = GameConfig::GetSocialLinkReward();
  struct Case {
    int key;
    int32_t badge;
    int64_t paid;
  } presses[] = {{2, 1, reward}, {2, 1, reward}, {1, 1, reward}, {3, 0, 2 * reward}, {9, 0, 2 * reward}};
  for (const Case& c : presses) {
    SCOPED_TRACE(c.key);
    social.SendReward(c.key);
    EXPECT_EQ(social.hasRewardAvailable(), c.badge);
    EXPECT_EQ(save.GetDiamond(), gems + c.paid);
  }
  // Five presses give two popups and two notifications: a press that pays nothing is silent.
  EXPECT_EQ(shown, (std::vector<std::vector<Triple>>(2, {{1, 2, reward}})));
  EXPECT_EQ(std::count(notifications.begin(), notifications.end(), "MainUI_SocialLinkReward"), 2);
  EXPECT_FALSE(social.rewardDic[1]) << "key 1 pays nothing and stays unpaid";
  // The result is true for key 1, which is still unpaid, and false for key 2, which has been paid.
  EXPECT_TRUE(social.checkRewardClaimed(1) == true);
  EXPECT_FALSE(social.checkRewardClaimed(2));
  auto file = MainFileAfterWriter();
  EXPECT_TRUE(file->mSocialLinkReward.rewardDic[2]);
  EXPECT_TRUE(file->mSocialLinkReward.rewardDic[3]);
}

TEST_F(DailyRecordsTest, DailyModesRefillOnTheirOpeningDaysAtTheFirstStartOfTheDay) {
  LocalSave& save = Start();  // Tuesday: weekday 3
  DailyMissionData& daily = *save.mDailyMissionData();
  ASSERT_EQ(daily.ListMission.size(), 2u) << "the hidden mode is not offered";
  DailyMissionOne& endless = *daily.GetMissionData(302);
  DailyMissionOne& defence = *daily.GetMissionData(401);
  EXPECT_EQ(endless.Entry, 2);
  EXPECT_EQ(endless.ChargeCost, (std::vector<int32_t>{10, 20}));
  // -1 means the mode has not been filled yet, as distinct from 0, which is what remains once its
  // entries are spent.
  EXPECT_EQ(defence.Entry, -1) << "opens on Mondays and Thursdays";
  EXPECT_TRUE(defence.IsNew);
  EXPECT_EQ(daily.RefreshTime, kNow + kDay);

  // Entry goes 2, 1, then 2 and 3 with the two purchases, so buying may pass the daily 2. Each
  // purchase moves on to the next price in ChargeCost, 10 then 20, and -1 says there is none left.
  daily.UpdateEntry(302, -1);
  EXPECT_EQ(daily.GetMissionData(302)->GetCostEntry(), 10);
  daily.BuyEntry(302);
  EXPECT_EQ(daily.GetMissionData(302)->GetCostEntry(), 20);
  daily.BuyEntry(302);
  EXPECT_EQ(daily.GetMissionData(302)->GetCostEntry(), -1);
  EXPECT_EQ(daily.GetMissionData(302)->Entry, 3);
  daily.UpdateEntry(999, 5);  // no such mission: nothing

  now = kNow + 3600;  // a second start the same day resets nothing
  EXPECT_EQ(Restarted().mDailyMissionData()->GetMissionData(302)->Entry, 3);
  now = kNow + 2 * kDay + 60;  // Thursday
  DailyMissionData& thursday = *Restarted().mDailyMissionData();
  // The refill sets the count rather than adding to it: the 3 left from Tuesday become 2.
  EXPECT_EQ(thursday.GetMissionData(302)->Entry, 2);
  EXPECT_EQ(thursday.GetMissionData(401)->Entry, 1);
  EXPECT_EQ(thursday.GetMissionData(401)->ChargeCost, std::vector<int32_t>{5});
  now = kNow + 3 * kDay + 60;  // Friday: the defence keeps what it had
  // Spent on Thursday's record before the restart, so Friday's start loads 0 and must neither
  // refill it nor put it back to -1.
  thursday.UpdateEntry(401, -1);
  DailyMissionData& friday = *Restarted().mDailyMissionData();
  EXPECT_EQ(friday.GetMissionData(401)->Entry, 0);
  EXPECT_EQ(friday.GetMissionData(302)->Entry, 2);
}

TEST_F(DailyRecordsTest, AnEndlessSeasonNeedsAHigherNumberAndCountsAsNewOnlyWhileItRuns) {
  LocalSave& save = Start();
  DailyMissionData& daily = *save.mDailyMissionData();
  EndlessData& endless = daily.mEndlessData;
  EXPECT_FALSE(endless.GetIsNew()) << "before any title data the season is not running";
  EXPECT_FALSE(daily.HaveNew() && !daily.GetMissionData(401)->IsNew);

  const EndlessSeason zero{0, "", ""};
  endless.InitNewSeason(&zero);
  // -1 in both times stands for no season.
  EXPECT_EQ(endless.SeasonStartTime, -1);
  EXPECT_EQ(endless.SeasonExpiredTime, -1);
  EXPECT_FALSE(endless.IsNew);

  // The dates carry no zone and are read as UTC: July 1 is one day before kNow and July 8 six days
  // after it.
  const EndlessSeason three{3, "2024-07-01T00:00:00", "2024-07-08T00:00:00"};
  endless.InitNewSeason(&three);
  EXPECT_EQ(endless.Season, 3);
  EXPECT_EQ(endless.SeasonStartTime, kNow - kDay);
  EXPECT_EQ(endless.SeasonExpiredTime, kNow + 6 * kDay);
  EXPECT_TRUE(endless.GetIsNew());
  daily.UpdateEnlessMaxStage(12);
  // A lower stage does not replace the best one, so 7 after 12 leaves 12.
  daily.UpdateEnlessMaxStage(7);
  EXPECT_EQ(endless.Stage, 12);
  EXPECT_EQ(endless.GetRewardsCount(), 2) << "steps 5 and 10";
  // The list holds the stage number of the step claimed, not its index, so 5 takes the first of
  // the two rewards away.
  endless.RewardClaimed->push_back(5);
  EXPECT_EQ(endless.GetRewardsCount(), 1);

  // Different dates under the same number are ignored, so receiving a season again cannot wipe the
  // player's progress.
  const EndlessSeason again{3, "2030-01-01T00:00:00", "2030-02-01T00:00:00"};
  endless.InitNewSeason(&again);
  EXPECT_EQ(endless.SeasonStartTime, kNow - kDay) << "an equal number changes nothing";
  EXPECT_EQ(endless.Stage, 12);
  // Same dates as season 3: the higher number alone clears the stage and the claimed steps.
  const EndlessSeason four{4, "2024-07-01T00:00:00", "2024-07-08T00:00:00"};
  endless.InitNewSeason(&four);
  EXPECT_EQ(endless.Stage, 0);
  EXPECT_TRUE(endless.RewardClaimed->empty());

  // The endless card's flag is the season's; the others keep their own until their card clears them.
  daily.SetIsNew(302, false);
  EXPECT_FALSE(endless.IsNew);
  EXPECT_TRUE(daily.HaveNew()) << "the defence card was never shown";
  daily.SetIsNew(401, false);
  EXPECT_FALSE(daily.HaveNew());
  now = kNow + 7 * kDay;
  // The flag was cleared above and is raised again here, so the false below can come only from the
  // end time, kNow + 6 days, having passed.
  endless.IsNew = true;
  EXPECT_FALSE(endless.GetIsNew()) << "a season that has ended is not new";
}

}  // namespace
