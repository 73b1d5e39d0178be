// The season's lucky wheel as its file gives it, read with the JSON library (kept to this file: the
// library's parser is heavy to compile).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/wholegame/ScreenLookRuns.h"

namespace screen_look {

std::vector<WheelPart> ShippedWheelParts(const std::string& season) {
  const nlohmann::json shipped = nlohmann::json::parse(season);
  std::vector<WheelPart> parts;
  for (const nlohmann::json& part : shipped.at("WheelParts"))
    parts.push_back({part.at("ID").get<int32_t>(), part.at("Reward").get<std::string>(), part.at("Weight").get<int32_t>()});
  return parts;
}

}  // namespace screen_look
