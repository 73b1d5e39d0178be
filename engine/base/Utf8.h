// UTF-8 text, one code point at a time: every text of the game is UTF-8, and the text layout, the
// input field and the text helpers walk it by character.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The code point that starts at byte i, advancing i past it; nullopt for a malformed or cut-off
// sequence, after which i has moved on by one byte.
std::optional<char32_t> NextCodepoint(std::string_view text, size_t& i);
void AppendUtf8(std::string& out, char32_t codepoint);
// Malformed bytes are left out.
std::vector<char32_t> Utf8ToCodepoints(std::string_view text);
std::string CodepointsToUtf8(const std::vector<char32_t>& codepoints);

}  // namespace engine
