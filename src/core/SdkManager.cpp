/*
 * Joins tag, message and stack into one line, logs it as an error, then passes the same line to
 * the sink.
 */
#include "src/core/SdkManager.h"

#include "engine/base/Log.h"
#include "src/core/SdkChores.h"

void SdkManager::Bugly_Report(const std::string& tag, const std::string& message) {
  Bugly_Report(tag, message, "");
}

void SdkManager::Bugly_Report(const std::string& tag, const std::string& message, const std::string& stack) {
  const std::string line = tag + ":" + message + ":" + stack;
  engine::Log::Error(line);
  SdkChores::FeedReportSink(line);
}
