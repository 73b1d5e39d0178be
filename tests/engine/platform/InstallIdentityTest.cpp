// The install's identity: made once per data folder, owner-only, the same at every later start, and a
// broken file kept aside rather than lost.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/InstallIdentity.h"

namespace {

using engine::InstallIdentity;
namespace fs = std::filesystem;

// Whether text has the shape: each 'x' a lower-case hex digit, each 'y' one of 8, 9, a, b, any other
// character itself. (A hand matcher: std::regex costs this file more to compile than all its tests.)
bool HasShape(std::string_view text, std::string_view shape) {
  if (text.size() != shape.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (shape[i] == 'x' ? !hex : shape[i] == 'y' ? std::string_view("89ab").find(c) == std::string_view::npos
                                                  : c != shape[i])
      return false;
  }
  return true;
}

class InstallIdentityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("dorvelin-install-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    previous_ = engine::Paths::DataDir();
    engine::Paths::SetDataDir(folder_.string());
    InstallIdentity::ResetForTest();
  }
  void TearDown() override {
    InstallIdentity::ResetForTest();
    engine::Paths::SetDataDir(previous_);
    fs::remove_all(folder_);
  }
  std::string File() const { return (folder_ / InstallIdentity::kFile).string(); }

  fs::path folder_;
  std::string previous_;
};

TEST_F(InstallIdentityTest, AFirstStartMakesAnOwnerOnlyIdentityThatLaterStartsRead) {
  const InstallIdentity first = InstallIdentity::Get();
  EXPECT_TRUE(first.persisted());
  EXPECT_TRUE(HasShape(first.installId(), "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx")) << first.installId();
  EXPECT_TRUE(HasShape(first.installSecret(), std::string(64, 'x'))) << first.installSecret();
  struct stat info {};
  ASSERT_EQ(stat(File().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  InstallIdentity::ResetForTest();
  const InstallIdentity& again = InstallIdentity::Get();
  EXPECT_EQ(again.installId(), first.installId());
  EXPECT_EQ(again.installSecret(), first.installSecret());
}

TEST_F(InstallIdentityTest, AFileThatDoesNotReadIsKeptAsideAndANewInstallBegins) {
  const char* broken[] = {"{\"installId\": ", "[]", "{\"installId\": \"short\", \"installSecret\": \"00\"}"};
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    std::ofstream(File()) << text;
    InstallIdentity::ResetForTest();
    engine::LogCapture log;
    const InstallIdentity& identity = InstallIdentity::Get();
    EXPECT_EQ(identity.installId().size(), 36u);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(*engine::Files::ReadAll(File() + ".broken"), text);
    fs::remove(File());
  }
}

}  // namespace
