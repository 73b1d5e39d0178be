/*
 * Parses with exceptions off, so callers must check is_discarded before reading values.
 */
#include "tests/engine/anim/LibraryParse.h"

#include "engine/json/Json.h"

nlohmann::ordered_json ParseByLibrary(const std::string& text) { return engine::Json::parse(text, nullptr, false); }
