/*
 * Writes one line per layer: its states, its default state, then the transitions that can be used.
 * States are gathered first, because both the default and the check of each transition's ends
 * depend on their names. A value of the wrong kind throws out to the caller.
 */
#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/json/Json.h"
#include "tests/engine/anim/ControllerByLibrary.h"
#include "tests/engine/anim/LibraryParse.h"

using engine::Json;

namespace {

bool Known(const std::string& name, const auto& names) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

std::string LayersByLibrary(const nlohmann::ordered_json& root) {
  std::ostringstream out;
  for (const Json& l : root.value("layers", Json::array())) {
    out << "layer " << l.value("name", std::string("Base Layer"));
    std::vector<std::string> states;
    for (const Json& s : l.value("states", Json::array())) {
      const std::string name = s.value("name", std::string());
      const std::string clip = s.value("clip", name);
      const float speed = s.value("speed", 1.0f);
      const std::string speedParameter = s.value("speedParameter", std::string());
      // The skip comes after the reads, so a wrong kind in a nameless state still counts as a
      // fault.
      if (name.empty()) continue;
      states.push_back(name);
      out << " | state " << name << " " << clip << " " << speed << " " << speedParameter;
    }
    // Without a default the first named state is taken, or an empty name when there is none.
    out << " | default " << l.value("default", states.empty() ? std::string() : states.front());
    const auto has = [&](const std::string& s) { return std::find(states.begin(), states.end(), s) != states.end(); };
    for (const Json& t : l.value("transitions", Json::array())) {
      std::string from = t.value("from", std::string());
      // "Any" becomes an empty name, which passes the check below without being a state.
      if (from == "Any") from.clear();
      const std::string to = t.value("to", std::string());
      const bool exit = t.value("hasExitTime", false);
      const float exitTime = t.value("exitTime", 1.0f);
      const float offset = t.value("offset", 0.0f);
      bool ok = has(to) && (from.empty() || has(from));
      std::ostringstream conditions;
      int count = 0;
      for (const Json& cj : t.value("conditions", Json::array())) {
        const std::string parameter = cj.value("parameter", std::string());
        const float threshold = cj.value("threshold", 0.0f);
        const std::string mode = cj.value("mode", std::string("If"));
        // No early exit on an unknown mode: later conditions are still read, and a wrong kind
        // among them must throw.
        ok = ok && Known(mode, kModes);
        conditions << " " << parameter << " " << mode << " " << threshold;
        ++count;
      }
      // With no condition and no exit time nothing could set the transition off, so it is dropped
      // like one with an unknown end or mode.
      if (!ok || (count == 0 && !exit)) continue;
      out << " | " << from << "->" << to << " " << exit << " " << exitTime << " " << offset << conditions.str();
    }
    out << "\n";
  }
  return out.str();
}
