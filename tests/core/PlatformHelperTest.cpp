#include <gtest/gtest.h>

#include <string>

#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "src/core/PlatformHelper.h"
#include "src/core/Utils.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using PlatformHelperTest = CoreTest;

// The device id belongs to the install, not to the machine: it is drawn once, kept in the data folder's
// preferences, and a fresh install (empty preferences) on the same machine is another device.
TEST_F(PlatformHelperTest, TheDeviceIdIsDrawnOnceAnInstallAndKeptInItsPreferences) {
  const std::string id = PlatformHelper::GetUUID();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
  EXPECT_EQ(PlatformHelper::GetUUID(), id);
  EXPECT_EQ(engine::Preferences::GetString(PlatformHelper::DeviceIdKey), id);
  if (auto machine = engine::Files::ReadAll("/etc/machine-id")) EXPECT_NE(id, Utils::Trim(*machine));

  engine::Preferences::DeleteAll();
  EXPECT_NE(PlatformHelper::GetUUID(), id);

  // An id an earlier run kept is the install's id.
  engine::Preferences::SetString(PlatformHelper::DeviceIdKey, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(PlatformHelper::GetUUID(), "0123456789abcdef0123456789abcdef");
}

}  // namespace
