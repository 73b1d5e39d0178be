// The online settings: the shipped file names the title and the support address and leaves the backend
// to --backend; a content folder without the file plays offline, with a report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "src/online/OnlineSettings.h"

namespace {

TEST(OnlineSettingsTest, TheShippedSettingsNameTheTitleAndAContentFolderWithoutThemPlaysOffline) {
  const std::string previous = engine::Paths::ContentDir();
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  OnlineSettings::ResetForTest();
  {
    engine::LogCapture log;
    const OnlineSettings& shipped = OnlineSettings::Get();
    EXPECT_EQ(shipped.titleId, "dorvelin");
    EXPECT_FALSE(shipped.supportEmail.empty());
    EXPECT_TRUE(shipped.backendUrl.empty());
    EXPECT_EQ(log.ErrorCount(), 0);
  }
  auto empty = std::filesystem::temp_directory_path() / ("dorvelin-online-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  engine::Paths::SetContentDir(empty.string());
  OnlineSettings::ResetForTest();
  {
    engine::LogCapture log;
    const OnlineSettings& none = OnlineSettings::Get();
    EXPECT_TRUE(none.backendUrl.empty());
    EXPECT_TRUE(none.titleId.empty());
    EXPECT_EQ(log.ErrorCount(), 1);
  }
  std::filesystem::remove_all(empty);
  engine::Paths::SetContentDir(previous);
  OnlineSettings::ResetForTest();
}

}  // namespace
