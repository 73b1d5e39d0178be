#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"

using engine::Files;
using engine::Paths;

namespace {

class TempDir {
 public:
  TempDir() {
    path_ = std::filesystem::temp_directory_path() / ("dorvelin-test-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::string str() const { return path_.string(); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

TEST(Files, AtomicWriteReplacesWholeFile) {
  TempDir dir;
  const std::string path = dir / "nested/save.txt";
  ASSERT_TRUE(Files::WriteAtomic(path, "first version"));
  ASSERT_TRUE(Files::WriteAtomic(path, "second"));
  EXPECT_EQ(Files::ReadAll(path).value(), "second");
  EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

TEST(Files, InterruptedWriteLeavesOldFileIntact) {
  TempDir dir;
  const std::string path = dir / "save.txt";
  ASSERT_TRUE(Files::WriteAtomic(path, "the old complete save"));
  engine::LogCapture log;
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
  std::filesystem::create_symlink(outside.str(), dir / "link");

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
  EXPECT_EQ(why.rfind("cannot create " + (dir / "file/below"), 0), 0u) << why;
}

TEST(Files, MissingFileOrFolderReadsAsNothingAndAFileArrivesWhole) {
  TempDir dir;
  EXPECT_FALSE(Files::ReadAll(dir / "absent.txt").has_value());
  EXPECT_FALSE(Files::ReadAll(dir.str()).has_value());
  std::string big(100001, 'a');
  big[0] = '\0';
  big.back() = 'z';
  ASSERT_TRUE(Files::WriteAtomic(dir / "big.bin", big));
  EXPECT_EQ(Files::ReadAll(dir / "big.bin").value(), big);
  ASSERT_TRUE(Files::WriteAtomic(dir / "empty.txt", ""));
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
  engine::Preferences::Reload();
  EXPECT_EQ(engine::Preferences::GetString("LocalLanguage"), "EN");
  EXPECT_EQ(engine::Preferences::GetInt("Sound"), 1);
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("volume"), 0.25f);
  EXPECT_FALSE(engine::Preferences::HasKey("Music"));
  // a key read with another type gives the fallback, not a reinterpretation
  EXPECT_EQ(engine::Preferences::GetInt("LocalLanguage", -7), -7);
  engine::Preferences::Reload();
}

}  // namespace
