// Equality of short texts (names in a tree, keys of a JSON object) a word at a time, without the
// library's call: most such texts are a few bytes long, so the call would cost more than the compare.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

namespace short_text {
inline uint64_t Load8(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}
inline uint32_t Load4(const char* p) {
  uint32_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}
}  // namespace short_text

// The last word of a text of 8 bytes or more, and both halves of one of 4 to 7, may overlap what was
// compared before: a byte compared twice changes nothing.
inline bool SameShortText(std::string_view a, std::string_view b) {
  using short_text::Load4;
  using short_text::Load8;
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8) {
      if (Load8(x + i) != Load8(y + i)) return false;
    }
    return Load8(x + n - 8) == Load8(y + n - 8);
  }
  if (n >= 4) return Load4(x) == Load4(y) && Load4(x + n - 4) == Load4(y + n - 4);
  for (size_t i = 0; i < n; ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

}  // namespace engine
