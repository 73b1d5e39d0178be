// A cloud import whose last moves failed leaves its commit mark and the waiting copies; what the writer
// stored after the mark is newer than those copies and is never replaced by them at the next start,
// whatever the device clock says. A file untouched since the mark takes the import's copy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/base/Files.h"
#include "src/save/SaveFileSet.h"

namespace {

namespace fs = std::filesystem;

class InterruptedImport : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dorvelin-import-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::Files::WriteAtomic((dir_ / name).string(), text));
  }
  std::string Read(const std::string& name) { return engine::Files::ReadAll((dir_ / name).string()).value_or("-"); }
  // The folder as an import of the main and hero files leaves it when both moves failed: the old files,
  // the waiting copies and the mark naming what each copy replaces.
  void CutShortImport() {
    Write("localhero.txt", "old-hero");
    Write("localsave.txt", "old-main");
    Write("localsave.txt.import", "imported-main");
    Write("localhero.txt.import", "imported-hero");
    std::string mark;
    for (const char* name : {"localsave.txt", "localhero.txt"})
      mark += std::string(name) + "\t" + SaveFileSet::DigestOf((dir_ / name).string()) + "\n";
    Write(SaveFileSet::kCommitMark, mark);
  }
  void SetTime(const std::string& name, fs::file_time_type at) { fs::last_write_time(dir_ / name, at); }
  fs::file_time_type MarkTime() { return fs::last_write_time(dir_ / SaveFileSet::kCommitMark); }
  std::vector<std::string> Files() { return engine::Files::List(dir_.string()); }

  fs::path dir_;
};

TEST_F(InterruptedImport, AFileWrittenAfterTheMarkKeepsItsNewerContentWhateverTheClock) {
  struct Case {
    const char* what;
    std::chrono::seconds mainFromMark;  // the main file's time against the mark's, as the clock made it
  };
  for (const Case& c : {Case{"the clock ran on", std::chrono::seconds(5)},
                        Case{"the clock was set back one hour", -std::chrono::hours(1)}}) {
    SCOPED_TRACE(c.what);
    CutShortImport();
    // The game went on after the failed moves and the writer saved the main file since.
    Write("localsave.txt", "played-after-import");
    SetTime("localsave.txt", MarkTime() + c.mainFromMark);
    SaveFileSet::Recover(dir_.string());
    EXPECT_EQ(Read("localsave.txt"), "played-after-import");
    EXPECT_EQ(Read("localhero.txt"), "imported-hero");  // untouched since the mark: the import's copy goes in
    EXPECT_EQ(Files(), (std::vector<std::string>{"localhero.txt", "localsave.txt"}));
  }
}

TEST_F(InterruptedImport, AFileUntouchedSinceTheMarkTakesTheImportEvenWithALaterTime) {
  CutShortImport();
  SetTime("localsave.txt", MarkTime() + std::chrono::hours(1));  // the clock jumped on, nothing was written
  SaveFileSet::Recover(dir_.string());
  EXPECT_EQ(Read("localsave.txt"), "imported-main");
  EXPECT_EQ(Read("localhero.txt"), "imported-hero");
}

// An empty mark, as older builds wrote it, holds no digests: the file times decide as they did then.
TEST_F(InterruptedImport, AMarkWithoutDigestsFallsBackToTheFileTimes) {
  Write("localhero.txt", "old-hero");
  Write("localsave.txt.import", "imported-main");
  Write("localhero.txt.import", "imported-hero");
  Write(SaveFileSet::kCommitMark, "");
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Write("localsave.txt", "played-after-import");
  SaveFileSet::Recover(dir_.string());
  EXPECT_EQ(Read("localsave.txt"), "played-after-import");
  EXPECT_EQ(Read("localhero.txt"), "imported-hero");
  EXPECT_EQ(Files(), (std::vector<std::string>{"localhero.txt", "localsave.txt"}));
}

}  // namespace
