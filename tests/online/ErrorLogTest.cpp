// The last error line kept for inspection, and the tween library's warnings reported as errors.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "src/core/SdkChores.h"
#include "src/online/ErrorLog.h"

namespace {

TEST(ErrorLogTest, TheLastErrorLastsUntilThePlainLineAfterItAndTweenWarningsAreReported) {
  engine::GameObject* object = engine::GameObject::Create("ErrorLog");
  ErrorLog* log = object->AddComponent<ErrorLog>();
  log->MyLogCallback("boom", "at frame 3", ErrorLog::LogType::Error);
  EXPECT_EQ(log->message(), "      receive an Error log,condition=boom,stackTrace=at frame 3");
  log->MyLogCallback("a plain warning", "", ErrorLog::LogType::Warning);
  EXPECT_EQ(log->message(), "      receive an Error log,condition=boom,stackTrace=at frame 3");
  log->MyLogCallback("a plain line", "", ErrorLog::LogType::Log);
  EXPECT_EQ(log->message(), "");

  std::vector<std::string> reports;
  SdkChores::SetReportSink([&](const std::string& line) { reports.push_back(line); });
  log->MyLogCallback("TWEEN: a tween inside a sequence is killed with its sequence", "", ErrorLog::LogType::Warning);
  EXPECT_TRUE(reports.empty());  // reported on the main thread's next frame, never from inside a log line
  engine::FrameLoop::Step(1.0f / 60.0f);
  SdkChores::SetReportSink(nullptr);
  EXPECT_EQ(reports, std::vector<std::string>{"TWEEN:TWEEN: a tween inside a sequence is killed with its sequence:"});
  engine::Object::DestroyImmediate(object);
}

}  // namespace
