// JSON text read and written by code compiled once here: the parser and the writer, instantiated in a
// file of their own, are most of that file's compile time.
#pragma once
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine {
// What Json::parse(text, nullptr, false) gives (a discarded value when the text is not JSON, never an
// exception), read faster where the text is plain JSON.
Json ParseJson(std::string_view text);
// value.dump(indent).
std::string DumpJson(const Json& value, int indent = -1);
// value.dump() on one line, text that is not UTF-8 written with replacement characters (never a throw).
std::string DumpJsonReplacingInvalid(const Json& value);
}  // namespace engine
