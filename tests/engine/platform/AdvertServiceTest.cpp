/*
 * Drives the rewarded video service through its static calls, with a fixed clock and hand-fed time
 * steps, so no test waits or depends on the real date. Handlers on the service's four events
 * append lines to one journal, and the tests compare that journal for both content and order. A
 * video can be shown only after Init and enough Update time for the fill delay. The service's
 * state is global and its daily counts persist on disk, so the fixture resets both around each
 * test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/platform/AdvertService.h"

namespace {

using engine::AdvertService;

class AdvertServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's counts.
    dir_ = std::filesystem::temp_directory_path() / ("dorvelin-adverts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Paths::SetDataDir(dir_.string());
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // This is 08:00 UTC, well away from midnight, so the day changes only when a test advances the
    // clock.
    engine::WallClock::SetFixedUtcMs(1'800'000'000'000);
    AdvertService::ResetForTest();
    tokens_[0] = AdvertService::OnRewardedVideoAdRewarded.Add([this](const std::string& p) { events.push_back("reward " + p); });
    tokens_[1] = AdvertService::OnRewardedVideoAdClosed.Add([this](const std::string& p) { events.push_back("closed " + p); });
    tokens_[2] = AdvertService::OnRewardedVideoAdShowFailed.Add([this](const std::string& p) { events.push_back("failed " + p); });
    tokens_[3] = AdvertService::OnImpressionDataReady.Add(
        [this](const AdvertService::ImpressionData& d) { events.push_back("impression " + d.placement); });
  }
  // The handlers capture this fixture, while the events are static and outlive it; a handler left
  // behind would write into a destroyed object.
  void TearDown() override {
    AdvertService::OnRewardedVideoAdRewarded.Remove(tokens_[0]);
    AdvertService::OnRewardedVideoAdClosed.Remove(tokens_[1]);
    AdvertService::OnRewardedVideoAdShowFailed.Remove(tokens_[2]);
    AdvertService::OnImpressionDataReady.Remove(tokens_[3]);
    AdvertService::ResetForTest();
    engine::WallClock::SetFixedUtcMs(std::nullopt);
    std::filesystem::remove_all(dir_);
  }
  static void Start() {
    AdvertService::Settings s = AdvertService::Settings::FromJson(
        R"({"app_key": "abc123def", "fill_delay_seconds": 2, "video_seconds": 10, "daily_cap": 2,
            "placement_caps": {"Energy": 1}})");
    AdvertService::Init(s, {"rewarded_video"});
  }
  // Steps of 0.5 are exact in binary, so Play(2) makes four updates that add up to exactly the 2
  // second fill delay.
  static void Play(float seconds) {
    for (float t = 0; t < seconds; t += 0.5f) AdvertService::Update(0.5f);
  }
  std::filesystem::path dir_;
  uint64_t tokens_[4] = {};
  std::vector<std::string> events;
};

TEST_F(AdvertServiceTest, AVideoIsFilledAfterTheDelayAndRewardsAtItsEnd) {
  EXPECT_FALSE(AdvertService::IsRewardedVideoAvailable());
  Start();
  EXPECT_FALSE(AdvertService::IsRewardedVideoAvailable());
  Play(2);
  ASSERT_TRUE(AdvertService::IsRewardedVideoAvailable());
  AdvertService::ShowRewardedVideo("Ticket");
  EXPECT_EQ(events, (std::vector<std::string>{"impression Ticket"}));
  EXPECT_FALSE(AdvertService::IsRewardedVideoAvailable());
  AdvertService::OnApplicationPause(true);
  // Twice the video's 10 seconds, so any time counted during the pause would show up as a reward.
  Play(20);
  EXPECT_EQ(events.size(), 1u) << "a paused app does not play on";
  AdvertService::OnApplicationPause(false);
  Play(10);
  EXPECT_EQ(events, (std::vector<std::string>{"impression Ticket", "reward Ticket", "closed Ticket"}));
  EXPECT_FALSE(AdvertService::IsRewardedVideoAvailable()) << "the next one is filled after the delay";
}

TEST_F(AdvertServiceTest, OutcomesOfAShow) {
  struct Case {
    AdvertService::Outcome outcome;
    std::vector<std::string> events;
  } cases[] = {
      {AdvertService::Outcome::EarlyClose, {"impression A", "closed A"}},
      {AdvertService::Outcome::ShowFail, {"failed A"}},
      {AdvertService::Outcome::DoubleReward, {"impression A", "reward A", "reward A", "closed A"}},
      {AdvertService::Outcome::LateReward, {"impression A", "closed A", "reward A"}},
  };
  for (const Case& c : cases) {
    events.clear();
    AdvertService::ResetForTest();
    // Counts outlive a reset, and four shows would run into the daily cap of 2, so each case
    // starts without the file.
    std::filesystem::remove(dir_ / AdvertService::CountsFile);
    Start();
    Play(2);
    AdvertService::QueueOutcome(c.outcome);
    AdvertService::ShowRewardedVideo("A");
    Play(12);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(AdvertServiceTest, EachPlacementIsCappedPerUtcDayAcrossStarts) {
  Start();
  Play(2);
  AdvertService::ShowRewardedVideo("Energy");
  // Covers the 10 second video and the 2 second refill, leaving the cap as the reason the next
  // show fails.
  Play(12);
  EXPECT_TRUE(AdvertService::IsRewardedVideoPlacementCapped("Energy"));
  EXPECT_FALSE(AdvertService::IsRewardedVideoPlacementCapped("Ticket"));
  events.clear();
  AdvertService::ShowRewardedVideo("Energy");
  EXPECT_EQ(events, (std::vector<std::string>{"failed Energy"}));
  AdvertService::ResetForTest();
  Start();
  EXPECT_TRUE(AdvertService::IsRewardedVideoPlacementCapped("Energy")) << "the day's count is kept";
  engine::WallClock::AdvanceMs(86'400'000);
  EXPECT_FALSE(AdvertService::IsRewardedVideoPlacementCapped("Energy"));
}

}  // namespace
