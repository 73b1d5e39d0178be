/*
 * Log lines arrive through a sink that the Listen coroutine registers, and MyLogCallback sorts
 * them under one mutex. They leave by two paths: message() copies out the last error text, and
 * Update drains the queued tween warnings to SdkManager.
 */
#include "src/online/ErrorLog.h"

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"

void ErrorLog::Start() { StartCoroutine(Listen()); }

engine::Routine ErrorLog::Listen() {
  co_await engine::WaitForSeconds{kListenDelay};
  // An id of -1 means no sink; any id from 0 up is a live one, so a second run of Listen adds no
  // second sink.
  if (mSink >= 0) co_return;
  mSink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
    const LogType type = level == engine::LogLevel::Error     ? LogType::Error
                         : level == engine::LogLevel::Warning ? LogType::Warning
                                                              : LogType::Log;
    MyLogCallback(std::string(line), "", type);
  });
}

void ErrorLog::OnDisable() {
  if (mSink >= 0) engine::Log::RemoveSink(mSink);
  mSink = -1;
}

void ErrorLog::Update() {
  std::vector<std::string> warnings;
  {
    std::lock_guard lock(mMutex);
    // The swap empties the queue under the lock and the reports go out after it is released, since
    // a log line written while the non-recursive mutex was held would block in MyLogCallback.
    warnings.swap(mTweenWarnings);
  }
  for (const std::string& warning : warnings) SdkManager::Bugly_Report(kTweenTag, warning, "");
}

void ErrorLog::MyLogCallback(const std::string& condition, const std::string& stackTrace, LogType type) {
  std::lock_guard lock(mMutex);
  switch (type) {
    case LogType::Error:
      mMessage = "      receive an Error log,condition=" + condition + ",stackTrace=" + stackTrace;
      break;
    case LogType::Assert:
      mMessage = "      receive an assert log,condition=" + condition + ",stackTrace=" + stackTrace;
      break;
    case LogType::Exception:
      mMessage = "      receive an Exception log,condition=" + condition + ",stackTrace=" + stackTrace;
      break;
    case LogType::Warning:
      // Warnings, tagged or not, leave mMessage as it is.
      if (condition.find(kTweenTag) != std::string::npos) mTweenWarnings.push_back(condition);
      break;
    case LogType::Log:
      mMessage.clear();
      break;
  }
}

std::string ErrorLog::message() const {
  std::lock_guard lock(mMutex);
  return mMessage;
}
