// The JSON reader and writer. Heavy: include it only in the .cpp files that read or write JSON.
// Objects keep their keys in insertion order, so a record serialises its fields in declaration order.
#pragma once
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}  // namespace engine
