// The timed event's four records over the fixture event tables (deals 801 free, 802 and 803 paid; chests
// at 1, 2 and 3 deals; exchange rows 1 (10 of 30401, twice) and 2 (5 + 5 + 50 gems, once); a seven-day
// calendar): the window from the backend's title data, the reset after the end, the free deal's daily
// re-opening, the calendar across midnights and the exchange's exact costs and limits.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Preferences.h"
#include "src/core/PlatformHelper.h"
#include "src/core/Utils.h"
#include "src/online/TitleData.h"
#include "src/save/EventDailyLoginData.h"
#include "src/save/EventDealData.h"
#include "src/save/EventExchangeData.h"
#include "src/save/LocalEventInfo.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::kNow;  // 2024-07-02 00:00:00 UTC
using save_test::Triple;
using save_test::Triples;

constexpr int64_t kDay = 86400;
constexpr int64_t kStart = 1719792000;  // 2024-07-01 00:00:00 UTC
constexpr int64_t kEnd = 1720396800;    // 2024-07-08 00:00:00 UTC

template <class Table>
void LoadFixture(TablePtr<Table>& member, const char* name) {
  member.reset(new Table());
  member->LoadFromAssetPath(save_test::TablePath(name), false);
}

std::string Season(const std::string& version, const std::string& start, const std::string& end) {
  return "{\"EventVersion\":\"" + version + "\",\"StartDate\":\"" + start + "\",\"ExpirationDate\":\"" + end + "\"}";
}

class EventRecordsTest : public save_test::SaveRulesEnv {
 protected:
  void SetUp() override {
    SaveRulesEnv::SetUp();
    ConfigManager& tables = ConfigManager::Instance();
    LoadFixture(tables.configEventDeal, "ConfigEventDeal");
    LoadFixture(tables.configEventExchange, "ConfigEventExchange");
    LoadFixture(tables.configEventDailyLogin, "ConfigEventDailyLogin");
    TableLinks::Get().ShowRewardSimple = [this](const std::vector<DropModel::DropData>& list) { shown.push_back(Triples(list)); };
    SaveLinks& links = SaveLinks::Get();
    links.ShowTip = [this](const std::string& id) { tips.push_back(id); };
    links.LogLimitExchange = [this](const std::string& id) { exchanges.push_back(id); };
    links.LogSpendVirtualCurrency = [this](const std::string& name, int64_t amount, const std::string& context) {
      spent.push_back(name + " " + std::to_string(amount) + " " + context);
    };
  }
  void TearDown() override {
    ConfigManager& tables = ConfigManager::Instance();
    tables.configEventDeal.reset();
    tables.configEventExchange.reset();
    tables.configEventDailyLogin.reset();
    SaveRulesEnv::TearDown();
  }
  // The backend's clock (Unix seconds) as the last log-in stored it.
  static void ServerAt(int64_t seconds) { engine::Preferences::SetString("ServerTimestamp", std::to_string(seconds * 1000)); }
  static LocalSave& S() { return *LocalSave::Instance(); }
  static LocalEventManager::LocalEventInfo& Info() { return *S().mLocalEventInfo(); }
  static LocalEventManager::EventDealData& Deals() { return *S().mEventDealData(); }
  static LocalEventManager::EventDailyLoginData& Calendar() { return *S().mEventDailyLoginData(); }
  static LocalEventManager::EventExchangeData& Exchange() { return *S().mEventExchangeData(); }
  static int32_t Owned(int32_t id) {
    const LocalSave::EquipOne* stack = S().GetPropByID(id);
    return stack != nullptr ? stack->Count : -1;  // -1: no stack in the bag
  }
  // The backend's title data as its log-in read delivers it.
  static void Deliver(const std::string& season) { TitleData::HandleDocuments({{"CollectEventSeason", season}}); }
  // An event running from kStart to kEnd, taken from the title data.
  void RunningEvent() {
    Start();
    Deliver(Season(PlatformHelper::GetAppVersionName(), "7/1/2024 00:00:00", "7/8/2024"));
    ASSERT_FALSE(Info().isEventEnded());
  }

  std::vector<std::vector<Triple>> shown;
  std::vector<std::string> tips;
  std::vector<std::string> exchanges;
  std::vector<std::string> spent;
};

TEST_F(EventRecordsTest, AFirstStartWithoutTitleDataHasNoEventAndEmptyRecordsRefilled) {
  Start();
  EXPECT_EQ(Info().eventStartTime, 0);
  EXPECT_EQ(Info().eventEndTime, 0);
  EXPECT_TRUE(Info().isEventEnded());
  EXPECT_FALSE(Info().alreadyFetchedData);
  EXPECT_EQ(Deals().purchaseHistory, (std::map<int32_t, bool>{{801, false}, {802, false}, {803, false}}));
  EXPECT_EQ(Deals().resetTime, kNow + kDay);
  ASSERT_EQ(Deals().rewardData.size(), 3u);
  EXPECT_EQ(Deals().rewardDic.at(3), (std::vector<std::string>{"1,1,300", "1,2,30"})) << "quotes trimmed, split at ;";
  EXPECT_EQ(Exchange().ExchangeTimesData, (std::map<int32_t, int32_t>{{1, 2}, {2, 1}}));
  EXPECT_EQ(Calendar().dayReward, 1);
  EXPECT_EQ(Calendar().nextReceiveTime, 0);
  // All four records travel in "localevent.txt" and read back as they were.
  auto file = FileAfterWriter<LocalSave::LocalEventData>("localevent.txt");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->mEventDealData.purchaseHistory.size(), 3u);
  EXPECT_EQ(file->mEventExchangeData.ExchangeTimesData.at(1), 2);
}

TEST_F(EventRecordsTest, TheWindowIsTakenOnceForThisAppVersion) {
  Start();
  const std::string version = PlatformHelper::GetAppVersionName();
  struct Case {
    const char* what;
    std::string season;
    int64_t start, end;
  } cases[] = {
      {"another version: no event", Season("0.9.9", "7/1/2024", "7/8/2024"), 0, 0},
      {"dates that do not read: reported, not taken", Season(version, "2024-13-45", "7/8/2024"), 0, 0},
      {"this version: taken", Season(version, "7/1/2024 00:00:00", "7/8/2024 00:00:00"), kStart, kEnd},
      {"a second delivery with other dates changes nothing", Season(version, "8/1/2024", "8/9/2024"), kStart, kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Deliver(c.season);
    EXPECT_EQ(Info().eventStartTime, c.start);
    EXPECT_EQ(Info().eventEndTime, c.end);
  }
  EXPECT_TRUE(Info().alreadyFetchedData);
  // A later start during the event keeps the window; both ends belong to it.
  Restarted();
  Deliver(Season(version, "8/1/2024", "8/9/2024"));
  EXPECT_EQ(Info().eventEndTime, kEnd);
  now = kEnd;
  EXPECT_FALSE(Info().isEventEnded());
  now = kEnd + 1;
  EXPECT_TRUE(Info().isEventEnded()) << "readers see the end at once";
}

TEST_F(EventRecordsTest, TheFirstStartAfterTheEndResetsEverythingAndDeletesTheMaterials) {
  RunningEvent();
  S().AddMaterial(30401, 12);
  S().AddMaterial(30402, 3);
  Deals().MarkAsBuyed(801);
  Deals().MarkAsBuyed(802);
  Deals().DistributedReward(1);
  Exchange().OnExchanged(1);
  Calendar().ClaimReward(1);
  ASSERT_EQ(Owned(30401), 2);
  // The end passes while the app runs: nothing is reset until the next start.
  now = kEnd + 10;
  EXPECT_TRUE(Deals().isDealPurchased(802));
  Restarted();
  EXPECT_FALSE(Info().alreadyFetchedData);
  EXPECT_EQ(Owned(30401), -1);
  EXPECT_EQ(Owned(30402), -1);
  EXPECT_EQ(Deals().purchaseHistory, (std::map<int32_t, bool>{{801, false}, {802, false}, {803, false}})) << "refilled, all false";
  EXPECT_EQ(Deals().resetTime, Utils::GetNextDateOfTimeStamp());
  EXPECT_FALSE(Deals().isChestClaimed(1));
  EXPECT_EQ(Exchange().ExchangeTimesData, (std::map<int32_t, int32_t>{{1, 2}, {2, 1}})) << "full limits";
  EXPECT_EQ(Calendar().dayReward, 1);
  EXPECT_EQ(Calendar().nextReceiveTime, 0);
  // The window is free again: the next season is taken.
  now = kEnd + 2 * kDay;
  Deliver(Season(PlatformHelper::GetAppVersionName(), "7/9/2024", "7/20/2024"));
  EXPECT_FALSE(Info().isEventEnded());
}

TEST_F(EventRecordsTest, TheFreeDealReopensAtTheFirstStartAfterMidnightAndClaimsStay) {
  RunningEvent();
  Deals().MarkAsBuyed(801);
  EXPECT_TRUE(Sent("Event_Deal"));
  Deals().MarkAsBuyed(802);
  EXPECT_EQ(Deals().GetCurrentProgress(), 2);
  ASSERT_TRUE(Deals().canClaimThisChest(2));
  Deals().DistributedReward(2);
  EXPECT_EQ(shown.back(), (std::vector<Triple>{{1, 2, 20}}));
  EXPECT_TRUE(Deals().isChestClaimed(2));
  EXPECT_FALSE(Deals().canClaimThisChest(3));
  // The same day and at midnight itself: unchanged.
  now = kNow + kDay;
  Restarted();
  EXPECT_TRUE(Deals().isDealPurchased(801));
  now = kNow + kDay + 1;
  Restarted();
  EXPECT_FALSE(Deals().isDealPurchased(801)) << "the free deal re-opens";
  EXPECT_TRUE(Deals().isDealPurchased(802)) << "paid deals stay bought";
  EXPECT_EQ(Deals().GetCurrentProgress(), 1);
  EXPECT_EQ(Deals().resetTime, kNow + 2 * kDay);
  EXPECT_FALSE(Deals().canClaimThisChest(2));
  EXPECT_TRUE(Deals().isChestClaimed(2)) << "a claim lasts for the event";
}

TEST_F(EventRecordsTest, TheCalendarGivesOneDayAUtcDayInOrderOnTheServerClock) {
  RunningEvent();
  EXPECT_TRUE(Calendar().hasRewardAvailable());
  EXPECT_FALSE(Calendar().CanClaim(2)) << "only the next day";
  EXPECT_EQ(Triples(Calendar().ClaimReward(1)), (std::vector<Triple>{{1, 1, 10}}));
  EXPECT_TRUE(Sent("Event_DailyLogin"));
  EXPECT_EQ(Calendar().nextReceiveTime, kNow + kDay);
  // The device clock a day ahead does not open the next day: the server's midnight counts.
  ServerAt(kNow + 3600);
  struct Case {
    int64_t server;
    bool day2;
  } cases[] = {{kNow + 3600, false}, {kNow + kDay - 5, false}, {kNow + kDay + 5, true}, {kNow + 3 * kDay, true}};
  for (const Case& c : cases) {
    ServerAt(c.server);
    now = c.server + kDay;
    EXPECT_EQ(Calendar().CanClaim(2), c.day2) << c.server - kNow;
  }
  // Two days later the calendar still gives day 2.
  EXPECT_EQ(Triples(Calendar().ClaimReward(2)), (std::vector<Triple>{{1, 1, 20}}));
  EXPECT_EQ(Calendar().dayReward, 3);
  // An id without a row: reported, nothing changes.
  EXPECT_TRUE(Calendar().ClaimReward(99).empty());
  EXPECT_EQ(Calendar().dayReward, 3);
  // Every day claimed: nothing is available for good.
  Calendar().dayReward = 8;
  Calendar().nextReceiveTime = 0;
  EXPECT_TRUE(Calendar().wasClaimAllReward());
  EXPECT_FALSE(Calendar().hasRewardAvailable());
}

TEST_F(EventRecordsTest, AnExchangeTakesExactlyItsCostsWithinItsLimit) {
  RunningEvent();
  S().AddMaterial(30401, 10);
  const int64_t gems = S().GetDiamond();
  const int64_t gold = S().GetGold();
  ASSERT_TRUE(Exchange().IsExchangeAble(1));
  Exchange().OnExchanged(1);
  EXPECT_EQ(Owned(30401), 0) << "the spent stack stays in the bag at 0";
  EXPECT_EQ(S().GetDiamond(), gems) << "a row without a gem cost leaves the gems";
  EXPECT_TRUE(spent.empty()) << "and reports no spending";
  EXPECT_EQ(S().GetGold(), gold + 100);
  EXPECT_EQ(shown.back(), (std::vector<Triple>{{1, 1, 100}}));
  EXPECT_EQ(Exchange().ExchangeTime(1), 1);
  EXPECT_EQ(exchanges, (std::vector<std::string>{"1"}));
  EXPECT_TRUE(Sent("Event_Exchange"));
  // Short of material: the material tip, nothing spent.
  Exchange().OnExchanged(1);
  EXPECT_EQ(tips.back(), "Tips_EquipMaterialNotEnough");
  EXPECT_EQ(Exchange().ExchangeTime(1), 1);
  // The last exchange of a row, then the limit's tip even when it could be paid.
  S().AddMaterial(30401, 25);
  S().AddMaterial(30402, 5);
  S().Modify_Diamond(50 - S().GetDiamond(), true, "test");
  spent.clear();
  Exchange().OnExchanged(2);
  EXPECT_EQ(S().GetDiamond(), 5) << "exactly the 50 gems spent, then the row's 5 granted";
  EXPECT_EQ(spent, (std::vector<std::string>{"diamond 50 Event Exchange"}));
  EXPECT_EQ(Owned(30401), 20);
  EXPECT_EQ(Owned(30402), 0);
  EXPECT_EQ(shown.back(), (std::vector<Triple>{{1, 2, 5}, {1, 1, 50}})) << "both drops of the row";
  S().AddMaterial(30402, 5);
  S().Modify_Diamond(50, true, "test");
  ASSERT_TRUE(Exchange().IsExchangeAble(2));
  Exchange().OnExchanged(2);
  EXPECT_EQ(tips.back(), "Tips_ScoreNotEnough");
  EXPECT_EQ(S().GetDiamond(), 55);
  EXPECT_TRUE(Exchange().hasRewardAvailable()) << "row 1 has one left and can be paid";
}

TEST_F(EventRecordsTest, IdsNotInTheMapsAnswerFalseAndAddNothing) {
  RunningEvent();
  Exchange().ExchangeTimesData[77] = 5;  // a row the tables no longer have
  Deals().purchaseHistory[999] = true;   // a deal the tables no longer have still counts
  EXPECT_FALSE(Deals().isDealPurchased(555));
  EXPECT_FALSE(Deals().isChestClaimed(42));
  EXPECT_FALSE(Deals().canClaimThisChest(42));
  EXPECT_EQ(Exchange().ExchangeTime(555), 0);
  EXPECT_FALSE(Exchange().IsExchangeAble(77));
  EXPECT_FALSE(Exchange().hasRewardAvailable()) << "the walk passes the stale row";
  EXPECT_EQ(Deals().purchaseHistory.count(555), 0u);
  EXPECT_EQ(Exchange().ExchangeTimesData.count(555), 0u);
  EXPECT_EQ(Deals().GetCurrentProgress(), 1);
  Restarted();
  EXPECT_TRUE(Deals().isDealPurchased(999)) << "ids no longer among the deals stay";
}

}  // namespace
