/*
 * Converts between UTF-8 bytes and code points. Decoding a whole text repeats NextCodepoint, which
 * moves the index on at every call, even on bad bytes, so the loop always ends.
 */
#include "engine/base/Utf8.h"

namespace engine {

// i must be below text.size(), since the lead byte is read unchecked.
std::optional<char32_t> NextCodepoint(std::string_view text, size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // The lead byte's high bits give the number of bytes that follow; a stray continuation byte
  // gives -1.
  const int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
    ++i;
    return std::nullopt;
  }
  // Keeps the lead's payload bits: 5, 4 or 3 of them for 1, 2 or 3 extra bytes. E2 82 AC starts as
  // 0x2, then becomes 0x82 and 0x20AC.
  char32_t codepoint = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
    if ((next & 0xC0) != 0x80) {
      // Skips only the lead, so the byte that broke the sequence is tried as a start of its own.
      ++i;
      return std::nullopt;
    }
    codepoint = (codepoint << 6) | (next & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return codepoint;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::vector<char32_t> Utf8ToCodepoints(std::string_view text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    if (auto cp = NextCodepoint(text, i)) out.push_back(*cp);
  }
  return out;
}

std::string CodepointsToUtf8(const std::vector<char32_t>& codepoints) {
  std::string out;
  for (char32_t cp : codepoints) AppendUtf8(out, cp);
  return out;
}

}  // namespace engine
