/*
 * Passes each logged line under one mutex to stderr, the log file and the registered sinks, in
 * that order. The level methods all end in Write, which filters by the settings held in one shared
 * state. A capture registers itself as a sink and gathers lines in its own state, under a second
 * mutex, so reading it back never takes the log's lock.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Every field is read and changed with mutex held. Sink ids count up from 1 and are not reused, so
// an old id cannot remove a newer sink.
struct LogState {
  std::mutex mutex;
  std::ofstream file;
  LogLevel consoleLevel = LogLevel::Info;
  bool debug = false;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextSinkId = 1;
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging stays valid during static teardown
  return *state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "[debug] ";
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warn] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // This gate covers stderr and the file but not the sinks, which also get debug lines while debug
  // is off. Stderr has the level check on top: at the default Info, switching debug on sends debug
  // lines to the file alone.
  const bool written = level != LogLevel::Debug || s.debug;
  if (written && level >= s.consoleLevel) {
    // The view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  }
  if (written && s.file.is_open()) {
    s.file << Prefix(level) << message << '\n';
    // Flushed line by line, so the lines before a crash are already out of the process.
    s.file.flush();
  }
  for (auto& [id, sink] : s.sinks) sink(level, message);
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::SetDebug(bool on) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.debug = on;
}

bool Log::debug() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return s.debug;
}

void Log::SetConsoleLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleLevel = level;
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextSinkId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

struct LogCapture::State {
  mutable std::mutex mutex;
  std::string text;
  int errors = 0;
};

LogCapture::LogCapture() : state_(new State()) {
  // The sink holds the state pointer, not the capture. It gets the message without its level
  // prefix, so Text and Contains see bare lines, each ended by a newline.
  sinkId_ = Log::AddSink([s = state_](LogLevel level, std::string_view message) {
    std::lock_guard lock(s->mutex);
    s->text.append(message).push_back('\n');
    if (level == LogLevel::Error) ++s->errors;
  });
}

LogCapture::~LogCapture() {
  // Must come before the delete: RemoveSink waits for the log's lock, so afterwards no Write can
  // still be using the state.
  Log::RemoveSink(sinkId_);
  delete state_;
}

std::string LogCapture::Text() const {
  std::lock_guard lock(state_->mutex);
  return state_->text;
}

int LogCapture::ErrorCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->errors;
}

bool LogCapture::Contains(std::string_view part) const { return Text().find(part) != std::string::npos; }

void LogCapture::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->text.clear();
  state_->errors = 0;
}

}  // namespace engine
