/*
 * Captures the log to check that each report form writes one error line of colon-separated texts,
 * and that a report with a flag is written when it is false.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"

TEST(SdkManager, ReportsAreOneErrorLineEachForm) {
  engine::LogCapture log;
  SdkManager::Bugly_Report("EntityBase", "no target");
  SdkManager::Bugly_Report("BuffCtrl", "bad id", "");  // text literals pick the three-text form
  SdkManager::Bugly_Report(true, "Skipped", "not written");
  SdkManager::Bugly_Report(false, "Written", "when the check failed");
  EXPECT_EQ(log.Text(), "EntityBase:no target:\nBuffCtrl:bad id:\nWritten:when the check failed:\n");
  EXPECT_EQ(log.ErrorCount(), 3);
}
