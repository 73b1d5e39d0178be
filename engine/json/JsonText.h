// JSON text read and written by code compiled once here: the parser and the writer, instantiated in a
// file of their own, are most of that file's compile time.
#pragma once
#include <string>

#include "engine/json/Json.h"

namespace engine {
// Json::parse(text, nullptr, false): a discarded value when the text is not JSON, never an exception.
Json ParseJson(const std::string& text);
// value.dump(indent).
std::string DumpJson(const Json& value, int indent = -1);
}  // namespace engine
