#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/screens/main/MainUILevelItem.h"
#include "tests/screens/main/MainScreenTestEnv.h"

namespace {

using StagePictureReportTest = MainScreenTest;

// A chapter without a picture template is reported with its three parts apart: the owner's name, the fault
// ("error1") and the detail that names the path.
TEST_F(StagePictureReportTest, AMissingPictureIsReportedAsNameFaultAndDetail) {
  engine::LogCapture log;
  EXPECT_EQ(MainUILevelItem::CreateStage(99, nullptr, "MainUILevelitem"), nullptr);
  EXPECT_TRUE(log.Contains("MainUILevelitem:error1:path:[UIPanel/MainUI/Stage/Stage99] ResourceManager.Load is null\n"))
      << log.Text();
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
