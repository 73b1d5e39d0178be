/*
 * Exercises file helpers, relative path checks and the preference store on real temporary folders.
 * The preference tests first point the data directory at a fresh folder and then call Reload, so
 * that the store starts from that folder and not from an earlier test's values. A further Reload
 * after a save or a background write shows what really reached the disk. The write failure and the
 * fixed clock are set through static calls, and the tests that use them switch them off again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/WallClock.h"

using engine::Files;
using engine::Paths;

namespace {

// Owns one folder for the length of a test. The process id keeps parallel test processes apart and
// the counter keeps folders within one process apart, as in the test that needs two at once. Do
// not copy an instance: the destructor of either copy would remove the folder under the other.
class TempDir {
 public:
  TempDir() {
    path_ = std::filesystem::temp_directory_path() / ("dorvelin-test-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  // remove_all deletes a symbolic link itself and not what it points to, so a link to another
  // folder does not take that folder's files along.
  ~TempDir() { std::filesystem::remove_all(path_); }
  // Returns a plain string so that suffixes can be added. The slash binds tighter than plus, so
  // dir / "file" + " is a file" joins the path first and then appends the text.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::string str() const { return path_.string(); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

TEST(Files, AtomicWriteReplacesWholeFile) {
  TempDir dir;
  // The nested folder does not exist yet, so the first write also has to create the parent.
  const std::string path = dir / "nested/save.txt";
  ASSERT_TRUE(Files::WriteAtomic(path, "first version"));
  // Shorter than the first text, 6 bytes against 13, so a write over the old content without
  // truncation would leave a visible tail.
  ASSERT_TRUE(Files::WriteAtomic(path, "second"));
  EXPECT_EQ(Files::ReadAll(path).value(), "second");
  EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

TEST(Files, InterruptedWriteLeavesOldFileIntact) {
  TempDir dir;
  const std::string path = dir / "save.txt";
  ASSERT_TRUE(Files::WriteAtomic(path, "the old complete save"));
  engine::LogCapture log;
  // The limit of 5 lies well below the 30 bytes of the new text, so the write breaks off midway.
  // It has to be set after the old save is written, and -1 turns it off again.
  Files::SetFailAfterBytesForTest(5);
  EXPECT_FALSE(Files::WriteAtomic(path, "a new save that never finished"));
  Files::SetFailAfterBytesForTest(-1);
  EXPECT_EQ(Files::ReadAll(path).value(), "the old complete save");
  EXPECT_FALSE(Files::Exists(path + ".tmp"));
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(Files, LeftoverTemporariesGoAndNothingElse) {
  TempDir dir;
  ASSERT_TRUE(Files::WriteAtomic(dir / "Save/localsave.txt", "kept"));
  ASSERT_TRUE(Files::WriteAtomic(dir / "Save/localsave.txt.tmp", "cut off"));
  ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json.tmp", "{"));
  ASSERT_TRUE(Files::WriteAtomic(dir / "notes.tmpl", "kept"));
  ASSERT_TRUE(Files::WriteAtomic(dir / ".tmp", "kept"));
  std::filesystem::create_directories(dir / "folder.tmp");
  TempDir outside;
  ASSERT_TRUE(Files::WriteAtomic(outside / "other.tmp", "not ours"));
  // A walk that followed directory links would reach other.tmp in the second folder and delete it.
  std::filesystem::create_symlink(outside.str(), dir / "link");

  // The two are localsave.txt.tmp, one folder down, and prefs.json.tmp. The rest stays for
  // different reasons: notes.tmpl has a longer ending, .tmp has nothing before the suffix,
  // folder.tmp is a directory, and other.tmp lies behind the link.
  EXPECT_EQ(Files::RemoveLeftoverTemporaries(dir.str()), 2);
  EXPECT_FALSE(Files::Exists(dir / "Save/localsave.txt.tmp"));
  EXPECT_FALSE(Files::Exists(dir / "prefs.json.tmp"));
  for (const char* kept : {"Save/localsave.txt", "notes.tmpl", ".tmp", "folder.tmp"}) {
    EXPECT_TRUE(Files::Exists(dir / kept)) << kept;
  }
  EXPECT_TRUE(Files::Exists(outside / "other.tmp"));
}

TEST(Files, ProbeSaysWhyAFolderCannotBeWritten) {
  TempDir dir;
  std::string why;
  EXPECT_TRUE(Files::ProbeWritable(dir / "new/data", &why)) << why;
  EXPECT_TRUE(Files::List(dir / "new/data").empty());  // the probe is gone
  ASSERT_TRUE(Files::WriteAtomic(dir / "file", "x"));
  EXPECT_FALSE(Files::ProbeWritable(dir / "file", &why));
  EXPECT_EQ(why, dir / "file" + " is a file, not a folder");
  EXPECT_FALSE(Files::ProbeWritable(dir / "file/below", &why));
  // rfind with position 0 tests for a prefix, so the rest of the message may vary.
  EXPECT_EQ(why.rfind("cannot create " + (dir / "file/below"), 0), 0u) << why;
}

TEST(Files, MissingFileOrFolderReadsAsNothingAndAFileArrivesWhole) {
  TempDir dir;
  EXPECT_FALSE(Files::ReadAll(dir / "absent.txt").has_value());
  EXPECT_FALSE(Files::ReadAll(dir.str()).has_value());
  // The zero byte in front catches code that treats the content as a C string, and the z at the
  // end catches a lost tail. The odd length keeps the file from being a whole number of even-sized
  // read chunks.
  std::string big(100001, 'a');
  big[0] = '\0';
  big.back() = 'z';
  ASSERT_TRUE(Files::WriteAtomic(dir / "big.bin", big));
  EXPECT_EQ(Files::ReadAll(dir / "big.bin").value(), big);
  ASSERT_TRUE(Files::WriteAtomic(dir / "empty.txt", ""));
  // An empty file is a present, empty value, unlike the missing file above; value() would throw if
  // the two were mixed up.
  EXPECT_EQ(Files::ReadAll(dir / "empty.txt").value(), "");
}

TEST(Paths, SafeRelativePaths) {
  struct Case {
    const char* path;
    bool safe;
  } cases[] = {
      {"Configs/ConfigLogic", true}, {"UIPanel/Main.json", true}, {"a", true},
      {"../secret", false},          {"Configs/../../x", false},  {"/etc/passwd", false},
      {"C:/x", false},               {"a\\b", false},             {"", false},
      {"a//b", false},               {"..", false},
  };
  // Configs/../../x goes one level down and two up, so it ends outside the root. a//b is refused
  // although it would stay inside.
  for (const auto& c : cases) EXPECT_EQ(Paths::IsSafeRelative(c.path), c.safe) << c.path;
}

TEST(Preferences, SurviveARestart) {
  TempDir dir;
  Paths::SetDataDir(dir.str());
  engine::Preferences::Reload();
  engine::Preferences::SetString("LocalLanguage", "EN");
  engine::Preferences::SetInt("Sound", 1);
  engine::Preferences::SetFloat("volume", 0.25f);
  ASSERT_TRUE(engine::Preferences::Save());
  // Drops the values held in memory, so the reads below can succeed only from the saved file.
  engine::Preferences::Reload();
  EXPECT_EQ(engine::Preferences::GetString("LocalLanguage"), "EN");
  EXPECT_EQ(engine::Preferences::GetInt("Sound"), 1);
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("volume"), 0.25f);
  EXPECT_FALSE(engine::Preferences::HasKey("Music"));
  // a key read with another type gives the fallback, not a reinterpretation
  EXPECT_EQ(engine::Preferences::GetInt("LocalLanguage", -7), -7);
  engine::Preferences::Reload();
}

// The writer thread writes a change without any Save; a burst of changes lands whole, the latest value of
// each key. Stopped, it leaves what it wrote.
TEST(Preferences, AreWrittenSoonAfterAChangeWithoutASave) {
  TempDir dir;
  Paths::SetDataDir(dir.str());
  engine::Preferences::Reload();
  engine::Preferences::StartWriter(5);
  for (int i = 0; i <= 50; ++i) engine::Preferences::SetInt("guide_step", i);
  engine::Preferences::SetString("first_setup", "done");
  const std::string file = dir / "prefs.json";
  bool seen = false;
  // The write happens on another thread, so the test polls: up to 2000 rounds of at least 5 ms
  // give it ten seconds or more before it fails. "done" is set after the loop's last value, 50,
  // and both must show up in the same read.
  for (int i = 0; i < 2000 && !seen; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::string text = Files::ReadAll(file).value_or("");
    seen = text.find("\"done\"") != std::string::npos && text.find("50") != std::string::npos;
  }
  // Stopped before the assertion, which returns from the test on failure and would otherwise leave
  // the thread running.
  engine::Preferences::StopWriter();
  EXPECT_FALSE(engine::Preferences::WriterRunning());
  ASSERT_TRUE(seen) << "the change was not written";
  engine::Preferences::Reload();  // what a restart after a kill reads
  EXPECT_EQ(engine::Preferences::GetInt("guide_step"), 50);
  EXPECT_EQ(engine::Preferences::GetString("first_setup"), "done");
  EXPECT_FALSE(Files::Exists(file + ".tmp"));
  engine::Preferences::Reload();
}

// A damaged file is kept aside under a name with its time, so a second damaged one does not replace the
// first; only the newest three stay.
TEST(Preferences, DamagedFilesAreKeptAsideTheNewestThreeOfThem) {
  TempDir dir;
  Paths::SetDataDir(dir.str());
  engine::LogCapture log;
  // The fixed clock makes the names predictable: runs 0 to 4 give the endings 1000 to 1004, and
  // keeping three leaves 1002, 1003 and 1004.
  for (int run = 0; run < 5; ++run) {
    engine::WallClock::SetFixedUtcMs(1000 + run);
    ASSERT_TRUE(Files::WriteAtomic(dir / "prefs.json", "{ damaged " + std::to_string(run)));
    engine::Preferences::Reload();
    EXPECT_FALSE(engine::Preferences::HasKey("x"));  // read: the store starts empty
  }
  engine::WallClock::SetFixedUtcMs(std::nullopt);
  EXPECT_TRUE(log.Contains("kept aside as " + (dir / "prefs.json.bad-1004")));
  std::vector<std::string> aside;
  for (const std::string& name : Files::List(dir.str()))
    if (name.rfind("prefs.json.bad", 0) == 0) aside.push_back(name);
  // The vectors are compared in order, so this also expects List to give the names ascending.
  EXPECT_EQ(aside, (std::vector<std::string>{"prefs.json.bad-1002", "prefs.json.bad-1003", "prefs.json.bad-1004"}));
  EXPECT_EQ(Files::ReadAll(dir / "prefs.json.bad-1004").value_or(""), "{ damaged 4");
  // The damaged file is moved and not copied, so nothing is left under the original name.
  EXPECT_FALSE(Files::Exists(dir / "prefs.json"));
  engine::Preferences::Reload();
}

}  // namespace
