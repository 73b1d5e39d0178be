// What the two one-pass JSON readers (into the library's values, and into a flat tree) share: the
// text's plain tokens read exactly as the library's parser reads them. Whatever a reader is not sure of
// makes it give up, and the library's parser reads the text instead.
#pragma once
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::json_scan {

struct Number {
  enum class Kind : uint8_t { kUnsigned, kInteger, kFloat } kind = Kind::kUnsigned;
  uint64_t u = 0;
  int64_t i = 0;
  double d = 0.0;
};

class PlainScan {
 protected:
  explicit PlainScan(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  // Most calls find no space at all; indented files put long runs of spaces after each line break,
  // which are passed many at a time.
  void SkipSpace() {
    while (p_ != end_ && static_cast<unsigned char>(*p_) <= ' ') {
      const char c = *p_;
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
      ++p_;
      SkipSpaces();
    }
  }

  // Past a run of plain spaces (an indent), sixteen or eight at a time.
  [[gnu::noinline]] void SkipSpaces() {
#if defined(__SSE2__)
    const __m128i spaces = _mm_set1_epi8(' ');
    while (end_ - p_ >= 16) {
      const auto same = static_cast<unsigned>(_mm_movemask_epi8(
          _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p_)), spaces)));
      if (same != 0xFFFFu) {
        p_ += std::countr_one(same);
        return;
      }
      p_ += 16;
    }
#endif
    while (end_ - p_ >= 8 && Load8(p_) == kEightSpaces) p_ += 8;
  }

  static uint64_t Load8(const char* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
  }
  static constexpr uint64_t kEightSpaces = 0x2020202020202020ull;

  // Past the bytes a text runs over without a second look (printable ASCII but the quote and the
  // backslash), sixteen or eight at a time: the lowest byte flagged in a word is the first that stops
  // the run (a flag's borrow only runs upwards).
  const char* SkipPlainText(const char* p) const {
#if defined(__SSE2__)
    // Sixteen at a time where the processor has the vector compares: a signed byte below 0x20 is a
    // control character or a byte at or above 0x80.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    while (end_ - p >= 16) {
      const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i stop =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, quote), _mm_cmpeq_epi8(w, backslash)), _mm_cmplt_epi8(w, space));
      const auto mask = static_cast<unsigned>(_mm_movemask_epi8(stop));
      if (mask != 0) return p + std::countr_zero(mask);
      p += 16;
    }
#endif
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    const auto hasZero = [](uint64_t w) { return (w - kOnes) & ~w & kHighs; };
    while (std::endian::native == std::endian::little && end_ - p >= 8) {
      const uint64_t w = Load8(p);
      // A byte below 0x20, at or above 0x80, a quote or a backslash somewhere in the eight.
      const uint64_t stop = ((w - 0x20 * kOnes) & ~w & kHighs) | (w & kHighs) | hasZero(w ^ ('"' * kOnes)) |
                            hasZero(w ^ ('\\' * kOnes));
      if (stop != 0) return p + (std::countr_zero(stop) >> 3);
      p += 8;
    }
    while (p != end_ && kPlainByte[static_cast<unsigned char>(*p)]) ++p;
    return p;
  }

  static constexpr auto kPlainByte = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
  }();

  bool Word(const char* word, size_t n) {
    if (static_cast<size_t>(end_ - p_) < n) return false;
    for (size_t i = 0; i < n; ++i) {
      if (p_[i] != word[i]) return false;
    }
    p_ += n;
    return true;
  }

  // A well-formed UTF-8 sequence starting at p (RFC 3629): its length, or 0.
  size_t Utf8Length(const unsigned char* p) const {
    const auto left = static_cast<size_t>(reinterpret_cast<const unsigned char*>(end_) - p);
    auto cont = [&](size_t i, unsigned char lo, unsigned char hi) { return i < left && p[i] >= lo && p[i] <= hi; };
    const unsigned char c = p[0];
    if (c >= 0xC2 && c <= 0xDF) return cont(1, 0x80, 0xBF) ? 2 : 0;
    if (c == 0xE0) return cont(1, 0xA0, 0xBF) && cont(2, 0x80, 0xBF) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(1, 0x80, 0xBF) && cont(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xED) return cont(1, 0x80, 0x9F) && cont(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xF0) return cont(1, 0x90, 0xBF) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(1, 0x80, 0xBF) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
    if (c == 0xF4) return cont(1, 0x80, 0x8F) && cont(2, 0x80, 0xBF) && cont(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
  }

  // The escape after a backslash at p_, undone onto out; false for \u and anything else (the library's
  // parser reads those).
  bool Unescape(std::string& out) {
    if (++p_ == end_) return false;
    switch (*p_) {
      case '"': out.push_back('"'); break;
      case '\\': out.push_back('\\'); break;
      case '/': out.push_back('/'); break;
      case 'b': out.push_back('\b'); break;
      case 'f': out.push_back('\f'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 't': out.push_back('\t'); break;
      default: return false;
    }
    ++p_;
    return true;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? : a whole number without sign is unsigned, with a
  // minus signed, either as a double when it does not fit; the rest is a double.
  bool ReadNumber(Number& out) {
    const char* start = p_;
    const char* q = p_;
    const bool minus = q != end_ && *q == '-';
    if (minus) ++q;
    if (q == end_) return false;
    // The whole part's value, good when it has few enough digits not to overflow: most numbers in the
    // files are small whole ones, which then need no conversion after the scan.
    const char* digits = q;
    uint64_t value = 0;
    if (*q == '0') {
      ++q;
    } else if (*q >= '1' && *q <= '9') {
      while (q != end_ && *q >= '0' && *q <= '9') {
        value = value * 10 + static_cast<uint64_t>(*q - '0');
        ++q;
      }
    } else {
      return false;
    }
    const bool exact = q - digits <= kExactDigits;
    bool whole = true;
    if (q != end_ && *q == '.') {
      whole = false;
      ++q;
      const char* fraction = q;
      while (q != end_ && *q >= '0' && *q <= '9') ++q;
      if (q == fraction) return false;
    }
    if (q != end_ && (*q == 'e' || *q == 'E')) {
      whole = false;
      ++q;
      if (q != end_ && (*q == '+' || *q == '-')) ++q;
      const char* exponent = q;
      while (q != end_ && *q >= '0' && *q <= '9') ++q;
      if (q == exponent) return false;
    }
    // "01" and the like are not numbers the library reads.
    if (q != end_ && *q >= '0' && *q <= '9') return false;
    p_ = q;
    if (whole && exact) {
      if (minus) {
        out.i = -static_cast<int64_t>(value);
        out.kind = Number::Kind::kInteger;
      } else {
        out.u = value;
        out.kind = Number::Kind::kUnsigned;
      }
      return true;
    }
    if (whole) {
      if (minus) {
        auto [at, ec] = std::from_chars(start, q, out.i);
        if (ec == std::errc() && at == q) {
          out.kind = Number::Kind::kInteger;
          return true;
        }
      } else {
        auto [at, ec] = std::from_chars(start, q, out.u);
        if (ec == std::errc() && at == q) {
          out.kind = Number::Kind::kUnsigned;
          return true;
        }
      }
    }
    auto [at, ec] = std::from_chars(start, q, out.d);
    if (ec != std::errc() || at != q) return false;  // out of range: the library's answer
    out.kind = Number::Kind::kFloat;
    return true;
  }

  // Whole numbers of up to this many digits fit an int64_t with either sign; longer ones are left to the
  // library's conversion.
  static constexpr ptrdiff_t kExactDigits = 18;

  const char* p_;
  const char* end_;
};

}  // namespace engine::json_scan
