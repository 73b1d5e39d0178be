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

TEST(Files, MissingFileReadsAsNothing) {
  TempDir dir;
  EXPECT_FALSE(Files::ReadAll(dir / "absent.txt").has_value());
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
