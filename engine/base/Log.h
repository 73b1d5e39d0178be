// The engine's log: information and error lines to stderr and to a log file in the data folder.
// Debug lines (developer traces) are written there only while debug is switched on, off by default.
// Sinks let tests and tools read what was logged, debug lines included. Thread-safe: the save writer
// logs from its thread.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view message);
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Debug lines reach stderr and the file only while this is on (off by default).
  static void SetDebug(bool on);
  static bool debug();

  // Lines also go to this file (appended); empty path stops file output.
  static void SetFile(const std::string& path);
  // Lines at or above this level reach stderr (default Info; tests raise it to keep output short).
  static void SetConsoleLevel(LogLevel level);
  // Returns an id for RemoveSink. Sinks are called under the log's lock: they must not log.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects every line logged while it lives; for tests that check reports.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::string Text() const;
  int ErrorCount() const;
  bool Contains(std::string_view part) const;
  void Clear();

 private:
  struct State;
  State* state_;
  int sinkId_;
};

}  // namespace engine
