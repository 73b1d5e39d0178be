// A scene component that keeps the last error line the app wrote, so that it can be inspected, and
// reports the tween library's warnings (their "TWEEN" tag) as errors. It listens from 5.5 s of game time
// after its start until it is disabled; lines written before then are not seen.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class ErrorLog : public engine::Behaviour {
 public:
  static constexpr float kListenDelay = 5.5f;  // game seconds
  static constexpr const char* kTweenTag = "TWEEN";

  enum class LogType { Error, Assert, Warning, Log, Exception };

  ErrorLog() = default;
  // A clone from the scene's template listens on its own: nothing of the template's state is copied.
  ErrorLog(const ErrorLog& other) : engine::Behaviour(other) {}

  // One line seen: an error, assert or exception becomes `message`; a tween warning is reported; any
  // other line empties `message`. Safe from any thread.
  void MyLogCallback(const std::string& condition, const std::string& stackTrace, LogType type);
  std::string message() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine Listen();
  mutable std::mutex mMutex;
  std::string mMessage;
  std::vector<std::string> mTweenWarnings;  // reported on the main thread: a log sink may not log
  int mSink = -1;
};
