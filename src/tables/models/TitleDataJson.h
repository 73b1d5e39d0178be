// Reading the backend's title-data documents (JSON texts) into table models. Included only by the .cpp
// files of the models that read them. A document that is not valid JSON is reported and read as nothing;
// a member that is missing or of another type reads as its neutral value.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Json.h"

namespace title_data {

// The parsed document; nullopt (reported with the key, never the text) when it is not valid JSON.
std::optional<engine::Json> Parse(const std::string& key, const std::string& text);
// A number as a whole number (a fraction truncated); 0 for anything else or a number past 32 bits.
int32_t IntOf(const engine::Json& value);
int32_t Int(const engine::Json& object, const char* member);
std::string String(const engine::Json& object, const char* member);
bool Bool(const engine::Json& object, const char* member);

}  // namespace title_data
