// The analytics of the player's progress: adverts for the watch-ads quest and the levels gained. The user
// properties are in AnalyticsCatalogueProgressTestProps.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SignInServices.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/FirebaseManager.h"
#include "src/save/LocalSave.h"
#include "src/save/QuestData.h"
#include "tests/online/AnalyticsCatalogueTest.h"

namespace {

using json = test_json::Json;
using namespace analytics_sink;

// A rewarded advert counts for the daily watch-ads quest whether or not its event can be sent.
TEST_F(AnalyticsCatalogueTest, EveryAdvertAdvancesTheWatchAdsQuestReadyOrNot) {
  LocalSave::Instance()->InitData();
  QuestManager::QuestData* quests = LocalSave::Instance()->mQuest();
  // The entry below is written through this pointer, so the test stops here if there is no quest
  // data.
  ASSERT_NE(quests, nullptr);
  const int32_t watchAds = static_cast<int32_t>(QuestProp::WatchAds);
  // The entry is overwritten, so progress starts from a known 0 whatever the fresh save put there.
  quests->dataDic[watchAds] = QuestManager::QuestProperty("WatchAds", 0, 3, false, true);
  quests->dataDic[watchAds].mProp = watchAds;
  // With the service off the advert still moves the quest from 0 to 1, but nothing reaches the
  // sink.
  FirebaseManager::IsAvalable = false;
  AnalyticsManager::LogEventAd("eKey", "IMPRESSION", 0, 0, "SUCCESS", "");
  EXPECT_EQ(quests->dataDic[watchAds].mCurrentProgress, 1);
  EXPECT_TRUE(TakeSink().empty());
  FirebaseManager::IsAvalable = true;
  AnalyticsManager::LogEventAd("eRevival", "IMPRESSION", 0, 0, "SUCCESS", "");
  EXPECT_EQ(quests->dataDic[watchAds].mCurrentProgress, 2);
  const std::vector<json> sent = TakeSink();
  ASSERT_EQ(sent.size(), 1u);
  // Only the source is asked for by name here, so the size check that follows is what rules out
  // further parameters.
  EXPECT_EQ(Marked(sent[0], {"ADSource"}), "ad ADSource=eRevival");
  EXPECT_EQ(sent[0]["params"].size(), 1u) << "step, gold, gems, result and reason stay home";
}

TEST_F(AnalyticsCatalogueTest, LevelsGainedReportEachLevelAndTheConversionsOfThreeAndFive) {
  // Whether the social client comes up depends on where the test runs, so the expected list below
  // follows this flag.
  bool socialReady = false;
  engine::SignInServices::SocialInit([&] { socialReady = engine::SignInServices::SocialInitialized(); });
  // Levels 4 and 6 are there to show that the conversions belong to 3 and 5 alone.
  for (int32_t level = 3; level <= 6; ++level) AnalyticsManager::LogLevelUp(level);
  std::vector<std::string> names;
  // Only "level_up" carries a level, which is added to the name; the others are compared by name
  // alone.
  for (const json& e : TakeSink()) names.push_back(e["event"].get<std::string>() + (e["params"].contains("level") ? "=" + e["params"]["level"].get<std::string>() : ""));
  std::vector<std::string> expected;
  // The order within a level matters too: for 3 it is level_up=3, level_up3, the social event if
  // there is one, then attribution. Level 4 gives just the first and the last.
  for (int32_t level = 3; level <= 6; ++level) {
    expected.push_back("level_up=" + std::to_string(level));
    if (level == 3 || level == 5) {
      expected.push_back("level_up" + std::to_string(level));
      if (socialReady) expected.push_back("social:fb_mobile_level_achieved");
    }
    expected.push_back("attribution:af_level_achieved");
  }
  EXPECT_EQ(names, expected);
}

}  // namespace
