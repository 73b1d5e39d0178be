/*
 * Picks one value out of JSON text by its JSON pointer; both lookups parse without exceptions and
 * share Find.
 */
#include "tests/engine/platform/JsonProbe.h"

#include <nlohmann/json.hpp>

namespace platform_test {
namespace {

// The result points into doc and is valid only while doc lives.
const nlohmann::json* Find(const nlohmann::json& doc, const std::string& pointer) {
  const nlohmann::json::json_pointer at(pointer);
  return doc.contains(at) ? &doc.at(at) : nullptr;
}

}  // namespace

// The value comes back as JSON text, so a string keeps its quotes.
std::string JsonAt(std::string_view text, const std::string& pointer) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return "<unreadable>";
  const nlohmann::json* value = Find(doc, pointer);
  return value != nullptr ? value->dump() : "<missing>";
}

// Unreadable text, a missing value and a non-string all give nullopt.
std::optional<std::string> JsonString(std::string_view text, const std::string& pointer) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  const nlohmann::json* value = Find(doc, pointer);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

}  // namespace platform_test
