// What the shipped-content tests read from the content folder's JSON files, compiled once in
// ShippedContentSupport.cpp and ShippedContentPattern.cpp: the JSON reader and the patterns take long to
// compile in every test file.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace tables_test {

// Whether the atlas content/Atlas/<atlas>.json lists the sprite.
bool AtlasHas(const std::string& atlas, const std::string& sprite);

// Walks a JSON text and calls `each` for every integer whose key (the nearest object key above it, arrays
// passed through) the regular expression finds: with the key, the value and the value as JSON writes it.
void ForEachKeyedInteger(const std::string& text, const std::string& keyPattern,
                         const std::function<void(const std::string& key, int32_t value, const std::string& written)>& each);

// Whether the regular expression finds the key (ShippedContentPattern.cpp: the patterns took long to
// compile beside the JSON reader).
bool KeyFound(const std::string& key, const std::string& pattern);

}  // namespace tables_test
