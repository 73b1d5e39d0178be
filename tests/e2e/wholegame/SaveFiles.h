// The save files of the data folder as a test reads them: parsed as the game deciphers them, and the
// few ways the checks look into them. JSON is heavy to compile: only the tests that read files include it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/json/Json.h"

namespace wholegame {

// A save file of the data folder as the game deciphers it, parsed (null when missing or unreadable).
engine::Json SaveFile(const std::string& name);

// The integer (a flag reads 0 or 1) at a path of keys; -1 where the path or the number is missing.
int64_t IntAt(const engine::Json& j, std::initializer_list<const char*> path);

// The bag file's entries: summed counts by equipment id (a piece counts 1, a stack its count).
std::map<int64_t, int64_t> BagCounts(const engine::Json& bag);
int64_t BagTotal(const engine::Json& bag);

}  // namespace wholegame
