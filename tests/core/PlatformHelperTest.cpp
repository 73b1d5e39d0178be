#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Files.h"
#include "engine/platform/InstallIdentity.h"
#include "src/core/PlatformHelper.h"
#include "src/core/Utils.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using PlatformHelperTest = CoreTest;

// The device id belongs to the install, not to the machine: it is the install identity of the data
// folder, kept from run to run, and a fresh data folder on the same machine is another device.
TEST_F(PlatformHelperTest, TheDeviceIdIsTheInstallsIdentity) {
  const std::string id = PlatformHelper::GetUUID();
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id, engine::InstallIdentity::Get().installId());
  EXPECT_EQ(PlatformHelper::GetUUID(), id);
  if (auto machine = engine::Files::ReadAll("/etc/machine-id")) { EXPECT_NE(id, Utils::Trim(*machine)); }
  engine::InstallIdentity::ResetForTest();
  EXPECT_EQ(PlatformHelper::GetUUID(), id);  // read back from the data folder

  std::filesystem::remove(engine::Files::Join(engine::Paths::DataDir(), engine::InstallIdentity::kFile));
  engine::InstallIdentity::ResetForTest();
  EXPECT_NE(PlatformHelper::GetUUID(), id);
}

}  // namespace
