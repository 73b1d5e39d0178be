/*
 * Parses a clip's JSON text with the library and writes its content out as plain text.
 * ClipByLibrary gives nothing for text that is not a clip; otherwise ByLibrary writes a line with
 * name, length and wrap mode, then the events by time, then what CurvesByLibrary returns.
 */
#include "tests/engine/anim/ClipByLibrary.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "tests/engine/anim/LibraryParse.h"

using engine::Json;

namespace {

std::string ByLibrary(const Json& root, const std::string& fallbackName) {
  std::ostringstream out;
  out << root.value("name", fallbackName) << " " << root.value("length", 0.0f) << " "
      << root.value("wrapMode", std::string("Once")) << "\n";
  std::vector<std::pair<float, std::string>> events;
  for (const Json& e : root.value("events", Json::array())) {
    std::ostringstream line;
    line << e.value("time", 0.0f) << " " << e.value("function", std::string()) << " " << e.value("string", std::string())
         << " " << e.value("float", 0.0f) << " " << e.value("int", 0);
    events.emplace_back(e.value("time", 0.0f), line.str());
  }
  // Stable, so events at the same time keep the order they have in the document.
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [time, line] : events) out << "event " << line << "\n";
  out << CurvesByLibrary(root);
  return out.str();
}

}  // namespace

std::optional<std::string> ClipByLibrary(const std::string& text, const std::string& fallbackName) {
  const Json root = ParseByLibrary(text);
  // The object check also protects ByLibrary, since value() throws on anything else. A document
  // with layers is turned away even if it has a wrapMode.
  if (root.is_discarded() || !root.is_object() || !root.contains("wrapMode") || root.contains("layers")) {
    return std::nullopt;
  }
  return ByLibrary(root, fallbackName);
}

