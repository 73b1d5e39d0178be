// A cloud import whose last moves failed leaves its commit mark and the waiting copies; what the writer
// stored after the mark is newer than those copies and is never replaced by them at the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/base/Files.h"
#include "src/save/SaveFileSet.h"

namespace {

TEST(InterruptedImport, AFileWrittenAfterTheMarkKeepsItsNewerContent) {
  const auto dir = std::filesystem::temp_directory_path() / ("dorvelin-import-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto write = [&](const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::Files::WriteAtomic((dir / name).string(), text));
  };
  auto read = [&](const std::string& name) { return engine::Files::ReadAll((dir / name).string()).value_or("-"); };
  write("localhero.txt", "old-hero");
  write("localsave.txt.import", "imported-main");
  write("localhero.txt.import", "imported-hero");
  write(SaveFileSet::kCommitMark, "");
  // The move of the main file failed; the game went on and the writer saved the main file since.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  write("localsave.txt", "played-after-import");
  SaveFileSet::Recover(dir.string());
  EXPECT_EQ(read("localsave.txt"), "played-after-import");
  EXPECT_EQ(read("localhero.txt"), "imported-hero");  // older than the mark: the import's copy goes in
  EXPECT_EQ(engine::Files::List(dir.string()), (std::vector<std::string>{"localhero.txt", "localsave.txt"}));
  std::filesystem::remove_all(dir);
}

}  // namespace
