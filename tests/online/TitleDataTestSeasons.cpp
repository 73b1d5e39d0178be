// The shipped seasons against the backend's title data: logged out they run on any date, the server
// dates them from its own day, and a document with a bad offset is skipped while the rest apply.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/online/TitleData.h"
#include "src/save/LocalEventInfo.h"
#include "src/save/RecurringEventData.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/BattlePassModels.h"
#include "tests/online/OnlineTestSupport.h"

namespace {

using TitleDataTest = OnlineTest;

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
