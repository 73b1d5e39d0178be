/*
 * Wraps nlohmann's parse and dump; the two parsers differ only in how they report bad text.
 */
#include "backend/JsonText.h"

namespace backend {

nlohmann::json ParseJson(const std::string& text) { return nlohmann::json::parse(text); }

nlohmann::json ParseJsonOrDiscarded(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }

std::string DumpJson(const nlohmann::json& value) { return value.dump(); }

}  // namespace backend
