// The save writer: one file per pass in a fixed order, one write for many saves, retries after a failure.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "src/save/SaveWriter.h"

namespace {

using namespace std::chrono_literals;

// Stands in for the disk: records every write and fails the paths it is told to.
struct Disk {
  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> writes;
  std::set<std::string> failing;
  SaveWriter::WriteFn Fn() {
    return [this](const std::string& path, const std::string& json) {
      std::lock_guard lock(mutex);
      if (failing.count(path)) return false;
      writes.emplace_back(path, json);
      return true;
    };
  }
  size_t Count() {
    std::lock_guard lock(mutex);
    return writes.size();
  }
};

TEST(SaveWriter, ServesFilesInTheFixedOrderOnePerPass) {
  Disk disk;
  SaveWriter writer(disk.Fn());
  for (int type = SaveWriter::kFiles - 1; type >= 0; --type) writer.Mark(type, "f" + std::to_string(type), "{}");
  std::vector<int> served;
  for (int type; (type = writer.Pass()) >= 0;) served.push_back(type);
  // snapshot, heroes, equipment, battle pass, daily missions, main save, local event, recurring event, queue
  EXPECT_EQ(served, (std::vector<int>{0, 1, 2, 5, 6, 4, 7, 8, 3}));
  EXPECT_EQ(disk.Count(), 9u);
}

TEST(SaveWriter, ManySavesBeforeAPassCostOneWriteOfTheLatest) {
  Disk disk;
  SaveWriter writer(disk.Fn());
  for (int i = 1; i <= 5; ++i) writer.Mark(4, "localsave.txt", "v" + std::to_string(i));
  EXPECT_EQ(writer.Pass(), 4);
  EXPECT_EQ(writer.Pass(), -1);
  ASSERT_EQ(disk.writes.size(), 1u);
  EXPECT_EQ(disk.writes[0].second, "v5");
  EXPECT_FALSE(writer.IsWaiting(4));
}

TEST(SaveWriter, AFailedFileStaysWaitingWhileTheOthersGoOn) {
  engine::LogCapture log;
  Disk disk;
  disk.failing.insert("localhero.txt");
  SaveWriter writer(disk.Fn());
  writer.Mark(1, "localhero.txt", "hero");
  writer.Mark(4, "localsave.txt", "main");
  EXPECT_EQ(writer.Pass(), 1);  // tried first, and failed
  EXPECT_TRUE(writer.IsWaiting(1));
  EXPECT_TRUE(log.Contains("could not write localhero.txt"));
  EXPECT_EQ(writer.Pass(), 4);   // the other file is not held up
  EXPECT_EQ(writer.Pass(), -1);  // the failed one waits for its retry time
  disk.failing.clear();
  EXPECT_TRUE(writer.FlushAll());
  EXPECT_FALSE(writer.IsWaiting(1));
  EXPECT_EQ(disk.writes.back(), (std::pair<std::string, std::string>{"localhero.txt", "hero"}));
}

TEST(SaveWriter, ASaveDuringTheWriteOfItsFileIsWrittenAgain) {
  SaveWriter* self = nullptr;
  std::vector<std::string> written;
  SaveWriter writer([&](const std::string&, const std::string& json) {
    if (written.empty()) self->Mark(4, "localsave.txt", "newer");  // the main thread saves meanwhile
    written.push_back(json);
    return true;
  });
  self = &writer;
  writer.Mark(4, "localsave.txt", "older");
  EXPECT_EQ(writer.Pass(), 4);
  EXPECT_TRUE(writer.IsWaiting(4));
  EXPECT_EQ(writer.Pass(), 4);
  EXPECT_EQ(written, (std::vector<std::string>{"older", "newer"}));
  EXPECT_FALSE(writer.IsWaiting(4));
}

TEST(SaveWriter, AFileSavedWithoutPauseDoesNotKeepTheOthersWaiting) {
  SaveWriter* self = nullptr;
  std::vector<std::string> written;
  SaveWriter writer([&](const std::string& path, const std::string&) {
    if (path == "localhero.txt") self->Mark(1, "localhero.txt", "again");  // saved during each of its writes
    written.push_back(path);
    return true;
  });
  self = &writer;
  writer.Mark(1, "localhero.txt", "{}");
  writer.Mark(2, "localequip.txt", "{}");
  writer.Mark(4, "localsave.txt", "{}");
  std::vector<int> passes;
  for (int i = 0; i < 5; ++i) passes.push_back(writer.Pass());
  EXPECT_EQ(passes, (std::vector<int>{1, 2, 1, 4, 1}));
  EXPECT_FALSE(writer.IsWaiting(2));
  EXPECT_FALSE(writer.IsWaiting(4));
}

TEST(SaveWriter, ADelayedFileWaitsForAQuietMomentButNotForever) {
  Disk disk;
  SaveWriter writer(disk.Fn());
  writer.Mark(0, "battle", "a", 100ms, 1000ms);
  EXPECT_EQ(writer.Pass(), -1);
  std::this_thread::sleep_for(150ms);
  EXPECT_EQ(writer.Pass(), 0);
  // Saves every 20 ms would postpone a pure delay for ever: the cap writes within the maximum.
  const auto start = SaveWriter::Clock::now();
  int writesSeen = 0;
  for (int i = 0; i < 30; ++i) {
    writer.Mark(0, "battle", "b" + std::to_string(i), 100ms, 200ms);
    if (writer.Pass() == 0) ++writesSeen;
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_GE(writesSeen, 1) << std::chrono::duration<double>(SaveWriter::Clock::now() - start).count();
}

TEST(SaveWriter, TheThreadWritesAndEndsOnStop) {
  Disk disk;
  SaveWriter writer(disk.Fn());
  writer.Start(5);
  writer.Mark(4, "localsave.txt", "x");
  for (int i = 0; i < 400 && disk.Count() == 0; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(disk.Count(), 1u);
  writer.Stop();
  EXPECT_FALSE(writer.Running());
}

}  // namespace
