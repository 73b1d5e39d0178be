// What the two one-pass JSON readers (into the library's values, and into a flat tree) share: the
// text's plain tokens read exactly as the library's parser reads them. Whatever a reader is not sure of
// makes it give up, and the library's parser reads the text instead.
#pragma once
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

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

  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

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
    if (*q == '0') {
      ++q;
    } else if (*q >= '1' && *q <= '9') {
      while (q != end_ && *q >= '0' && *q <= '9') ++q;
    } else {
      return false;
    }
    bool whole = true;
    if (q != end_ && *q == '.') {
      whole = false;
      ++q;
      const char* digits = q;
      while (q != end_ && *q >= '0' && *q <= '9') ++q;
      if (q == digits) return false;
    }
    if (q != end_ && (*q == 'e' || *q == 'E')) {
      whole = false;
      ++q;
      if (q != end_ && (*q == '+' || *q == '-')) ++q;
      const char* digits = q;
      while (q != end_ && *q >= '0' && *q <= '9') ++q;
      if (q == digits) return false;
    }
    // "01" and the like are not numbers the library reads.
    if (q != end_ && *q >= '0' && *q <= '9') return false;
    p_ = q;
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

  const char* p_;
  const char* end_;
};

}  // namespace engine::json_scan
