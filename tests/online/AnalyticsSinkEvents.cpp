/*
 * Reads the analytics sink's file back as one JSON event per line and turns events and log lines
 * into plain text that tests can compare.
 */
#include "tests/online/AnalyticsSinkEvents.h"

#include <filesystem>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/platform/AnalyticsSink.h"

namespace analytics_sink {

using json = test_json::Json;

std::vector<json> TakeSink() {
  const std::string path = engine::Files::Join(engine::Paths::DataDir(), engine::AnalyticsSink::kFile);
  std::vector<json> events;
  std::istringstream in(engine::Files::ReadAll(path).value_or(""));
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) events.push_back(json::parse(line));
  // With the file gone, the next call does not return these events again; a missing file is no
  // error here.
  std::filesystem::remove(path);
  return events;
}

std::string Marked(const json& event, const std::vector<std::string>& order) {
  std::string out = event.value("event", std::string());
  for (const std::string& name : order) {
    const json v = event["params"][name];
    // An integer 3 gives "#3" and 2.5 gives "~2.5"; "~" also marks whatever is neither text nor
    // integer, so true gives "~true".
    out += " " + name + "=" + (v.is_string() ? v.get<std::string>() : v.is_number_integer() ? "#" + v.dump() : "~" + v.dump());
  }
  return out;
}

std::vector<std::string> Names(const std::string& line) {
  std::vector<std::string> names;
  std::istringstream in(line);
  std::string word;
  in >> word;  // the event
  while (in >> word) names.push_back(word.substr(0, word.find('=')));
  return names;
}

}  // namespace analytics_sink
