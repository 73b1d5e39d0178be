// The save writer: one file per pass in a fixed order, one write for many saves, retries after a failure,
// and the files of one change written as one set ahead of everything saved after it.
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

// Stands in for the commit-marked set write: records each set as one entry of (path, json) pairs.
struct SetDisk {
  std::vector<std::vector<std::pair<std::string, std::string>>> sets;
  bool failing = false;
  SaveWriter::WriteSetFn Fn() {
    return [this](const std::vector<SaveWriter::File>& files) {
      if (failing) return false;
      std::vector<std::pair<std::string, std::string>> set;
      for (const SaveWriter::File& f : files) set.emplace_back(f.path, f.json);
      sets.push_back(set);
      return true;
    };
  }
};

using Files = std::vector<std::pair<std::string, std::string>>;

TEST(SaveWriter, FilesOfOneChangeAreWrittenAsOneSetWithTheirLatestContent) {
  Disk disk;
  SetDisk sets;
  SaveWriter writer(disk.Fn(), sets.Fn());
  writer.Mark(4, "localsave.txt", "best stage only");  // saved earlier in the frame
  writer.Mark(1, "localhero.txt", "hero");
  writer.MarkTogether({{4, "localsave.txt", "paid"}, {0, "battle", "cleared"}});
  writer.Mark(0, "battle", "cleared again", 100ms, 1000ms);  // saved while the set waits: it joins the set
  EXPECT_TRUE(writer.IsWaiting(0));
  EXPECT_EQ(writer.Pass(), SaveWriter::kSet);  // before the hero file, which came first
  ASSERT_EQ(sets.sets.size(), 1u);
  EXPECT_EQ(sets.sets[0], (Files{{"localsave.txt", "paid"}, {"battle", "cleared again"}}));
  EXPECT_EQ(writer.Pass(), 1);
  EXPECT_EQ(writer.Pass(), -1);  // the older main file alone is never written
  EXPECT_EQ(disk.writes, (Files{{"localhero.txt", "hero"}}));
  EXPECT_FALSE(writer.IsWaiting(4));
  EXPECT_FALSE(writer.IsWaiting(0));
}

TEST(SaveWriter, AFailedSetKeepsItsFilesOffTheDiskUntilTheWholeSetIsWritten) {
  engine::LogCapture log;
  Disk disk;
  SetDisk sets;
  sets.failing = true;
  SaveWriter* self = nullptr;
  SaveWriter writer(disk.Fn(), [&](const std::vector<SaveWriter::File>& files) {
    self->Mark(4, "localsave.txt", "during the write");  // the main thread saves meanwhile
    return sets.Fn()(files);
  });
  self = &writer;
  EXPECT_FALSE(writer.WriteTogetherNow({{4, "localsave.txt", "paid"}, {2, "localequip.txt", "bow"}}));
  EXPECT_TRUE(log.Contains("could not write the files localsave.txt, localequip.txt together"));
  // The save made during the failed write joined the set; it does not go alone.
  writer.Mark(4, "localsave.txt", "later");
  EXPECT_EQ(writer.Pass(), -1);  // the set waits for its retry time
  EXPECT_TRUE(disk.writes.empty());
  EXPECT_TRUE(writer.IsWaiting(2));
  sets.failing = false;
  EXPECT_TRUE(writer.FlushAll());
  ASSERT_EQ(sets.sets.size(), 1u);
  EXPECT_EQ(sets.sets[0], (Files{{"localsave.txt", "later"}, {"localequip.txt", "bow"}}));
  // What the last write's own save handed over went on its own, behind the set.
  EXPECT_EQ(disk.writes, (Files{{"localsave.txt", "during the write"}}));
  EXPECT_FALSE(writer.IsWaiting(4));
  EXPECT_FALSE(writer.IsWaiting(2));
}

TEST(SaveWriter, AFileWrittenAtOnceTakesItsWaitingSetAlong) {
  Disk disk;
  SetDisk sets;
  SaveWriter writer(disk.Fn(), sets.Fn());
  writer.MarkTogether({{4, "localsave.txt", "paid"}, {0, "battle", "cleared"}});
  EXPECT_TRUE(writer.WriteNow(4, "localsave.txt", "at quit"));
  ASSERT_EQ(sets.sets.size(), 1u);
  EXPECT_EQ(sets.sets[0], (Files{{"localsave.txt", "at quit"}, {"battle", "cleared"}}));
  EXPECT_TRUE(disk.writes.empty());
  // A file the cloud import replaced leaves the set; the rest still goes together.
  writer.MarkTogether({{4, "localsave.txt", "paid"}, {0, "battle", "cleared"}});
  writer.Discard(4);
  EXPECT_EQ(writer.Pass(), SaveWriter::kSet);
  EXPECT_EQ(sets.sets.back(), (Files{{"battle", "cleared"}}));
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
