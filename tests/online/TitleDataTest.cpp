// The backend's title data after the launch: each key to its owner in the fixed order, a key that does
// not read skipped without holding up the later ones, and nothing asked without a log-in.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "engine/net/HttpClient.h"
#include "src/online/TitleData.h"
#include "src/save/LocalEventInfo.h"
#include "src/save/RecurringEventData.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/SeasonModels.h"
#include "tests/online/OnlineTestSupport.h"

namespace {

using TitleDataTest = OnlineTest;

TEST_F(TitleDataTest, EachKeyReachesItsOwnerAndABadOneIsSkipped) {
  PlayFabManager::Instance().LoginWithAndroid(true);
  Settle();
  ASSERT_FALSE(PlayFabManager::Instance().PlayfabId().empty());
  LocalModelManager& models = LocalModelManager::Instance();
  const size_t passRows = models.BattlePassModel().GetAllBeans().size();
  store_->ReplaceTitleData({
      {"BattlePassReward", "[{\"Level\": 1,"},  // cut off: the battle pass keeps its rows
      {"LuckyWheelReward",
       R"({"Chests": [{"Point": 5, "Reward": "\"1,1,10;1,2,5\"", "IsOpen": false}],
           "WheelParts": [{"ID": 1, "Reward": "1,1,5", "Weight": 3}, {"ID": 2, "Reward": "1,2,1", "Weight": 1}]})"},
      {"RecurringEventReward", R"({"Steps": [100, 300], "Rewards": ["a;b", "c"]})"},
  });

  PlayFabManager::Instance().GetTileDataAfterLaunch();
  Settle();

  EXPECT_EQ(models.BattlePassModel().GetAllBeans().size(), passRows);
  ASSERT_TRUE(models.LuckyWheelModel().Chests && models.LuckyWheelModel().WheelParts);
  EXPECT_EQ(models.LuckyWheelModel().Chests->size(), 1u);
  EXPECT_EQ(models.LuckyWheelModel().WheelParts->size(), 2u);
  std::vector<std::string> items;
  for (const auto& item : models.RecurringEventRewardModel().Rewards)
    items.push_back(std::to_string(item.Day) + "|" + std::to_string(item.ScoreNeed) + "|" + item.ProductID);
  EXPECT_EQ(items, (std::vector<std::string>{"1|100|a", "1|300|b", "2|100|c"}));
}

// A new account's backend statistic names its personal-offer segment; the operators' change reaches the
// offers at the next start.
TEST_F(TitleDataTest, TheAccountsOfferSegmentReachesThePersonalOffers) {
  PlayFabManager::Instance().LoginWithAndroid(true);
  Settle();
  const std::string me = PlayFabManager::Instance().PlayfabId();
  ASSERT_FALSE(me.empty());
  auto& offers = LocalModelManager::Instance().PersonalOfferModel();
  EXPECT_EQ(store_->Statistics(me), (std::vector<std::pair<std::string, int64_t>>{{"PersonalOfferTarget", 0}}));
  store_->SetStatistic(me, "PersonalOfferTarget", 2);
  store_->SetStatistic(me, "OtherStatistic", 7);

  PlayFabManager::Instance().GetTileDataAfterLaunch();
  Settle();

  EXPECT_TRUE(offers.Playfab_connnected());
  EXPECT_EQ(offers.TargetPlayer(), 2);
}

TEST_F(TitleDataTest, WithoutALogInNothingIsAsked) {
  // Nothing is fetched: the documents shipped under content/backend/title stand in (the wheel of the
  // shipped season has three chests).
  const auto& wheel = LocalModelManager::Instance().LuckyWheelModel();
  PlayFabManager::Instance().GetTileDataAfterLaunch();
  EXPECT_EQ(engine::HttpClient::Pending(), 0);
  ASSERT_TRUE(wheel.Chests);
  EXPECT_EQ(wheel.Chests->size(), 3u);
}

// The shipped seasons are day offsets from the device's day: logged out on any date, the battle pass,
// the recurring event and the timed event are running.
TEST_F(TitleDataTest, LoggedOutTheShippedSeasonsRunOnAnyDate) {
  for (const int64_t today : {int64_t{1'970'000'000} /* 2032 */, int64_t{1'798'524'000} /* 2026 */}) {
    SCOPED_TRACE(engine::Culture::ToLongDate(today));
    LocalSave::ResetForTest();
    TestClock clock(today);
    LocalSave::Instance()->InitData();  // the launch reads the save before it asks for the title data
    PlayFabManager::Instance().GetTileDataAfterLaunch();
    const BattlePassSeason& pass = LocalModelManager::Instance().BattlePassModel().GetSeasonData();
    const std::optional<int64_t> start = engine::Culture::ParseDate(pass.StartDate);
    const std::optional<int64_t> end = engine::Culture::ParseDate(pass.ExpirationDate);
    ASSERT_TRUE(start && end) << pass.StartDate << " " << pass.ExpirationDate;
    EXPECT_LE(*start, today);
    EXPECT_GT(*end, today);
    LocalSave* save = LocalSave::Instance();
    ASSERT_NE(save->mRecurringEventData(), nullptr);
    EXPECT_TRUE(save->mRecurringEventData()->IsAvailable());
    EXPECT_EQ(save->mRecurringEventData()->CurrentDay(), 1);
    EXPECT_LE(save->mLocalEventInfo()->eventStartTime, today);
    EXPECT_GT(save->mLocalEventInfo()->eventEndTime, today);
  }
}

// Logged in, the server serves the shipped documents with their offsets written out from its own day
// (12/29/2026), not the device's.
TEST_F(TitleDataTest, TheServerDatesTheShippedSeasonsFromItsOwnDay) {
  backend::OperatorData shipped;
  std::string error;
  ASSERT_TRUE(backend::OperatorData::Load(std::string(DORVELIN_CONTENT_DIR) + "/backend", &shipped, &error)) << error;
  store_->ReplaceTitleData(shipped.titleData);
  TestClock device(1'970'000'000);  // the device's calendar is years ahead
  PlayFabManager::Instance().LoginWithAndroid(true);
  Settle();
  ASSERT_FALSE(PlayFabManager::Instance().PlayfabId().empty());
  PlayFabManager::Instance().GetTileDataAfterLaunch();
  Settle();
  const BattlePassSeason& pass = LocalModelManager::Instance().BattlePassModel().GetSeasonData();
  EXPECT_EQ(pass.StartDate, "12/29/2026 00:00:00");
  EXPECT_EQ(pass.ExpirationDate, "3/29/2027 00:00:00");
}

TEST_F(TitleDataTest, AShippedDocumentWithABadOffsetIsSkippedAndTheRestApply) {
  const std::filesystem::path content = dir_ / "content";
  std::filesystem::create_directories(content / TitleData::kFolder);
  std::ofstream(content / TitleData::kFolder / "BattlePassSeason.json")
      << R"({"Season": 7, "StartDate": {"DaysFromToday": "tomorrow"}, "ExpirationDate": {"DaysFromToday": 9}})";
  std::ofstream(content / TitleData::kFolder / "LuckyWheelReward.json")
      << R"({"Chests": [{"Point": 5, "Reward": "1,1,10", "IsOpen": false}], "WheelParts": []})";
  BattlePassModel& pass = LocalModelManager::Instance().BattlePassModel();
  pass.InitSeasonData({3, "1/1/2027 00:00:00", "2/1/2027 00:00:00"});
  LocalSave::Instance();  // the save is read from the real content before the title folder moves
  engine::Paths::SetContentDir(content.string());
  engine::LogCapture log;
  PlayFabManager::Instance().GetTileDataAfterLaunch();
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);

  EXPECT_TRUE(log.Contains("\"BattlePassSeason\" has a bad day offset")) << log.Text();
  EXPECT_EQ(pass.GetSeasonData().Season, 3);
  EXPECT_EQ(pass.GetSeasonData().StartDate, "1/1/2027 00:00:00");
  const auto& wheel = LocalModelManager::Instance().LuckyWheelModel();
  ASSERT_TRUE(wheel.Chests);
  EXPECT_EQ(wheel.Chests->size(), 1u);
}

}  // namespace
