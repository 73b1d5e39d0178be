/*
 * Writes each curve of a parsed clip as one text line, with its keys sorted by time and padded to
 * four numbers. A value of a kind the library refuses throws out to the caller.
 */
#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "engine/json/Json.h"
#include "tests/engine/anim/LibraryParse.h"

using engine::Json;

std::string CurvesByLibrary(const nlohmann::ordered_json& root) {
  std::ostringstream out;
  for (const Json& c : root.value("curves", Json::array())) {
    out << "curve " << c.value("path", std::string()) << " " << c.value("property", std::string());
    std::vector<std::array<float, 4>> keys;
    for (const Json& k : c.value("keys", Json::array())) {
      // A time and a value are the least a key needs, so [9] or "x" is passed over without a
      // fault.
      if (!k.is_array() || k.size() < 2) continue;
      // Starts as zeros, so [0.5, -1, 0.25] is written with an out tangent of 0.
      std::array<float, 4> key{};
      for (size_t i = 0; i < std::min<size_t>(4, k.size()); ++i) key[i] = k[i].get<float>();
      keys.push_back(key);
    }
    // Stable, so keys of equal time stay in file order.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });
    for (const auto& k : keys) out << " (" << k[0] << "," << k[1] << "," << k[2] << "," << k[3] << ")";
    out << "\n";
  }
  return out.str();
}
