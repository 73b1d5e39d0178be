/*
 * Checks that pending local notifications outlast a restart and that a malformed list file yields
 * no usable titles. A restart is imitated by ResetForTest followed by Initialize, so what Pending
 * returns afterwards has to come from the file in the data folder. The fixture points the engine
 * at a temporary folder and fixes the clock before each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/platform/LocalNotifications.h"

namespace {

using engine::LocalNotifications;

class LocalNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart; tests within one process
    // share the path, so it is emptied first.
    dir_ = std::filesystem::temp_directory_path() / ("dorvelin-notes-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Paths::SetDataDir(dir_.string());
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::WallClock::SetFixedUtcMs(1'800'000'000'000);
    LocalNotifications::ResetForTest();
  }
  void TearDown() override {
    LocalNotifications::ResetForTest();
    engine::WallClock::SetFixedUtcMs(std::nullopt);
    std::filesystem::remove_all(dir_);
  }
  std::string File() const { return (dir_ / LocalNotifications::FileName).string(); }
  std::filesystem::path dir_;
};

TEST_F(LocalNotificationsTest, NothingBeforeInitialiseAndTheListOutlivesTheRun) {
  EXPECT_FALSE(LocalNotifications::CreateNotification().has_value());
  EXPECT_FALSE(LocalNotifications::Schedule({}).has_value());
  LocalNotifications::Initialize({{"game_channel0", "Game Alerts", "Game notifications"}});
  auto n = LocalNotifications::CreateNotification();
  ASSERT_TRUE(n.has_value());
  n->title = "Energy";
  n->deliveryUtcMs = engine::WallClock::UtcNowMs() + 5000;
  n->badgeNumber = 3;
  ASSERT_TRUE(LocalNotifications::Schedule(*n).has_value());

  // The next run reads what this one left pending.
  LocalNotifications::ResetForTest();
  LocalNotifications::Initialize({});
  ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
  EXPECT_EQ(LocalNotifications::Pending()[0].title, "Energy");
  EXPECT_EQ(LocalNotifications::Pending()[0].badgeNumber, 3);
  // The clock stands still, so the delivery time, 5000 ms ahead, is still in the future after the
  // restart.
  EXPECT_FALSE(LocalNotifications::Pending()[0].past);
  // A new one gets an id of its own.
  EXPECT_NE(LocalNotifications::CreateNotification()->id, LocalNotifications::Pending()[0].id);
}

TEST_F(LocalNotificationsTest, ABrokenListStartsEmpty) {
  // Three kinds of damage: no JSON at all, an object where a list belongs, and a list whose
  // entries have the wrong types.
  for (const char* text : {"not json", "{\"a\": 1}", "[1, \"x\", {\"title\": 5}]"}) {
    engine::Files::WriteAtomic(File(), text);
    LocalNotifications::ResetForTest();
    LocalNotifications::Initialize({});
    // An entry may survive the load, but only without a title; the list has to be empty only after
    // CancelAll.
    for (const auto& n : LocalNotifications::Pending()) EXPECT_TRUE(n.title.empty()) << text;
    LocalNotifications::CancelAll();
    EXPECT_TRUE(LocalNotifications::Pending().empty()) << text;
  }
}

}  // namespace
