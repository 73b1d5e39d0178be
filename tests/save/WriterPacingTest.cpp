// The save writer under constant saving: a file saved again during its own write starts a fresh wait
// (the snapshot by its 0.1 s / 1 s rule, other files by the idle period), instead of being rewritten
// at every pass.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "src/save/SaveWriter.h"

namespace {

using namespace std::chrono_literals;

TEST(WriterPacing, TheSnapshotCapStartsAgainWhenAWriteLeavesItWaiting) {
  SaveWriter* self = nullptr;
  int writes = 0;
  SaveWriter writer([&](const std::string&, const std::string&) {
    ++writes;
    self->Mark(0, "battle", "newer", 100ms, 1000ms);  // the battle saves during every write
    return true;
  });
  self = &writer;
  writer.Mark(0, "battle", "first", 0ms, 0ms);
  EXPECT_EQ(writer.Pass(), 0);
  EXPECT_TRUE(writer.IsWaiting(0));
  // The newer content waits its 0.1 s, not the cap that has long passed.
  EXPECT_EQ(writer.Pass(), -1);
  EXPECT_EQ(writer.Pass(), -1);
  EXPECT_EQ(writes, 1);
  std::this_thread::sleep_for(150ms);
  EXPECT_EQ(writer.Pass(), 0);
  EXPECT_EQ(writes, 2);
}

TEST(WriterPacing, AFileSavedWithoutPauseIsWrittenOncePerIdlePeriod) {
  SaveWriter* self = nullptr;
  std::atomic<int> writes{0};
  SaveWriter writer([&](const std::string&, const std::string&) {
    ++writes;
    std::this_thread::sleep_for(5ms);  // a slow disk
    self->Mark(4, "localsave.txt", "again");
    return true;
  });
  self = &writer;
  writer.Start(100);
  writer.Mark(4, "localsave.txt", "first");
  std::this_thread::sleep_for(600ms);
  writer.Stop();
  // Back to back this would be about a hundred writes; paced it is one per 0.1 s at most.
  EXPECT_GE(writes.load(), 2);
  EXPECT_LE(writes.load(), 10);
  EXPECT_TRUE(writer.IsWaiting(4));
  EXPECT_TRUE(writer.FlushAll());  // the quit path still writes at once
}

}  // namespace
