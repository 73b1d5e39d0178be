// The backend's title data after the launch: each key to its owner in the fixed order, a key that does
// not read skipped without holding up the later ones, and nothing asked without a log-in.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/net/HttpClient.h"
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

}  // namespace
