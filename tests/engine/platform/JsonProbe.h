// Reads a value out of JSON text for the platform tests, so that the JSON reader is compiled once here and
// not in every test file that looks into a receipt or a log line.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform_test {

// The value at the JSON pointer ("" the whole text, "/params/i" a member's member) written back compactly,
// object keys sorted; "<missing>" when nothing is there, "<unreadable>" when the text is not JSON.
std::string JsonAt(std::string_view text, const std::string& pointer);

// The string at the pointer; none when the text does not read or holds no string there.
std::optional<std::string> JsonString(std::string_view text, const std::string& pointer);

}  // namespace platform_test
