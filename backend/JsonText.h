// JSON text read and written by code compiled once here: the parser and the writer, instantiated in a
// file of their own, are most of that file's compile time.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace backend {

// json::parse(text): nlohmann's parse_error on text that is not JSON.
nlohmann::json ParseJson(const std::string& text);
// json::parse(text, nullptr, false): a discarded value on text that is not JSON, never an exception.
nlohmann::json ParseJsonOrDiscarded(const std::string& text);
// value.dump().
std::string DumpJson(const nlohmann::json& value);

}  // namespace backend
