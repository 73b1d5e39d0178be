// The analytics stand-in: one JSON line an event or property, the file set aside past its cap with one
// older file kept, and "available" only where the data folder takes the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/platform/AnalyticsSink.h"
#include "tests/engine/platform/JsonProbe.h"

namespace {

using engine::AnalyticsSink;
using platform_test::JsonAt;
namespace fs = std::filesystem;

class AnalyticsSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("dorvelin-analytics-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    previous_ = engine::Paths::DataDir();
    engine::Paths::SetDataDir(folder_.string());
  }
  void TearDown() override {
    AnalyticsSink::SetMaxFileBytesForTest(0);
    engine::Paths::SetDataDir(previous_);
    fs::remove_all(folder_);
  }
  // The file's lines, each of which must be JSON.
  std::vector<std::string> Lines(const char* file) const {
    std::vector<std::string> lines;
    std::istringstream text(engine::Files::ReadAll((folder_ / file).string()).value_or(""));
    for (std::string line; std::getline(text, line);) {
      EXPECT_NE(JsonAt(line, ""), "<unreadable>") << line;
      lines.push_back(line);
    }
    return lines;
  }

  fs::path folder_;
  std::string previous_;
};

TEST_F(AnalyticsSinkTest, EventsAreJsonLinesAndTheFileIsSetAsideAtItsCap) {
  EXPECT_EQ(AnalyticsSink::CheckDependencies(), "available");
  AnalyticsSink::LogEvent("app_start", {{"reason", std::string("timeout")}, {"level", int64_t{3}}, {"ratio", 0.5}});
  AnalyticsSink::SetUserProperty("behaviour_login", "P-1");
  auto lines = Lines(AnalyticsSink::kFile);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(JsonAt(lines[0], "/event"), "\"app_start\"");
  EXPECT_EQ(JsonAt(lines[0], "/params"), R"({"level":3,"ratio":0.5,"reason":"timeout"})");
  EXPECT_EQ(JsonAt(lines[1], "/userProperty"), "\"behaviour_login\"");

  AnalyticsSink::SetMaxFileBytesForTest(200);
  for (int i = 0; i < 10; ++i) AnalyticsSink::LogEvent("tick", {{"i", int64_t{i}}});
  const auto current = Lines(AnalyticsSink::kFile);
  const auto older = Lines(AnalyticsSink::kOlderFile);
  EXPECT_LE(fs::file_size(folder_ / AnalyticsSink::kFile), 200u);
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(older.empty());
  EXPECT_EQ(JsonAt(current.back(), "/params/i"), "9");  // the newest line is never the one set aside
}

// The file is kept open between lines: a line still goes to whatever file the path names by then.
TEST_F(AnalyticsSinkTest, ALineGoesToTheFileThePathNamesNow) {
  AnalyticsSink::LogEvent("first", {});
  // The folder removed and made again (a new file at the same path).
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  AnalyticsSink::LogEvent("second", {});
  auto lines = Lines(AnalyticsSink::kFile);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(JsonAt(lines[0], "/event"), "\"second\"");

  // The file replaced under the same name, then another data folder.
  ASSERT_TRUE(engine::Files::WriteAtomic((folder_ / AnalyticsSink::kFile).string(), ""));
  AnalyticsSink::LogEvent("third", {});
  lines = Lines(AnalyticsSink::kFile);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(JsonAt(lines[0], "/event"), "\"third\"");
  fs::create_directories(folder_ / "other");
  engine::Paths::SetDataDir((folder_ / "other").string());
  AnalyticsSink::LogEvent("fourth", {});
  engine::Paths::SetDataDir(folder_.string());
  AnalyticsSink::LogEvent("fifth", {});
  lines = Lines(AnalyticsSink::kFile);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(JsonAt(lines[1], "/event"), "\"fifth\"");
  EXPECT_NE(engine::Files::ReadAll((folder_ / "other" / AnalyticsSink::kFile).string()).value_or("").find("fourth"),
            std::string::npos);
}

TEST_F(AnalyticsSinkTest, AFolderThatTakesNoFileIsNotAvailable) {
  // A file where the folder should be (a permission would not stop a test run as root).
  ASSERT_TRUE(engine::Files::WriteAtomic((folder_ / "blocked").string(), "a file"));
  engine::Paths::SetDataDir((folder_ / "blocked").string());
  EXPECT_NE(AnalyticsSink::CheckDependencies(), "available");
}

}  // namespace
