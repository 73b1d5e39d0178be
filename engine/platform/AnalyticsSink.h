// The phone's analytics service, as this machine can give it: events and user properties written as
// JSON lines to "analytics.jsonl" in the data folder, the file set aside as "analytics.1.jsonl" once it
// passes its size cap (one older file is kept). The dependency check answers "available" when the data
// folder takes the file. Safe from any thread; a line that cannot be written is dropped, never retried.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class AnalyticsSink {
 public:
  static constexpr const char* kFile = "analytics.jsonl";
  static constexpr const char* kOlderFile = "analytics.1.jsonl";
  static constexpr size_t kMaxFileBytes = 1024 * 1024;

  using Value = std::variant<std::string, int64_t, double>;
  struct Parameter {
    std::string name;
    Value value;
  };

  // "available" when the data folder takes the file, else the reason.
  static std::string CheckDependencies();
  // One line {"event": name, "params": {...}, "time": Unix ms}.
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
  // One line {"userProperty": name, "value": value, "time": Unix ms}.
  static void SetUserProperty(const std::string& name, const std::string& value);
  // Tests: the cap (back to kMaxFileBytes with 0).
  static void SetMaxFileBytesForTest(size_t bytes);
};

}  // namespace engine
