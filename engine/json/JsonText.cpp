#include "engine/json/JsonText.h"

#include <charconv>
#include <cstdint>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

// A reader for the plain JSON the content is written in (a room's map is a hundred kilobytes of it,
// read while the game runs): one pass over the text, building the same values the library's parser
// builds. Whatever it is not sure of (escapes of code points, a byte order mark, anything not JSON)
// makes it give up, and the library's parser reads the text, with the library's answer for it.
class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Read(Json& out) {
    if (!Value(out, 0)) return false;
    SkipSpace();
    return p_ == end_;
  }

 private:
  // Deeper than any content goes; the library's parser takes the rest.
  static constexpr int kMaxDepth = 256;

  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool Value(Json& out, int depth) {
    SkipSpace();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return Object(out, depth);
      case '[': return Array(out, depth);
      case '"': {
        std::string s;
        if (!String(s)) return false;
        out = Json(std::move(s));
        return true;
      }
      case 't': return Word("true", 4) && (out = Json(true), true);
      case 'f': return Word("false", 5) && (out = Json(false), true);
      case 'n': return Word("null", 4) && (out = Json(nullptr), true);
      default: return Number(out);
    }
  }

  bool Word(const char* word, size_t n) {
    if (static_cast<size_t>(end_ - p_) < n) return false;
    for (size_t i = 0; i < n; ++i) {
      if (p_[i] != word[i]) return false;
    }
    p_ += n;
    return true;
  }

  bool Object(Json& out, int depth) {
    if (depth >= kMaxDepth) return false;
    ++p_;  // {
    // One list for every depth: an object inside this one adds its members after these and takes them
    // away again before this one goes on.
    std::vector<std::pair<std::string, Json>>& members = members_;
    const size_t first = members.size();
    SkipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
    } else {
      for (;;) {
        SkipSpace();
        std::string key;
        if (p_ == end_ || *p_ != '"' || !String(key)) return false;
        SkipSpace();
        if (p_ == end_ || *p_ != ':') return false;
        ++p_;
        Json value;
        if (!Value(value, depth + 1)) return false;
        // A key given twice keeps its first place and takes its last value, as the library does.
        bool again = false;
        for (size_t i = first; i < members.size() && !again; ++i) {
          if (members[i].first == key) {
            members[i].second = std::move(value);
            again = true;
          }
        }
        if (!again) members.emplace_back(std::move(key), std::move(value));
        SkipSpace();
        if (p_ == end_) return false;
        if (*p_ == ',') {
          ++p_;
          continue;
        }
        if (*p_ != '}') return false;
        ++p_;
        break;
      }
    }
    out = Json::object();
    auto& object = out.get_ref<Json::object_t&>();
    object.reserve(members.size() - first);
    for (size_t i = first; i < members.size(); ++i) object.emplace_back(std::move(members[i].first), std::move(members[i].second));
    members.resize(first);
    return true;
  }

  bool Array(Json& out, int depth) {
    if (depth >= kMaxDepth) return false;
    ++p_;  // [
    out = Json::array();
    auto& array = out.get_ref<Json::array_t&>();
    SkipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    for (;;) {
      array.emplace_back();
      if (!Value(array.back(), depth + 1)) return false;
      SkipSpace();
      if (p_ == end_) return false;
      if (*p_ == ',') {
        ++p_;
        continue;
      }
      if (*p_ != ']') return false;
      ++p_;
      return true;
    }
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

  bool String(std::string& out) {
    ++p_;  // "
    for (;;) {
      const char* run = p_;
      while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
             static_cast<unsigned char>(*p_) < 0x80)
        ++p_;
      out.append(run, p_);
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;  // a control character must be escaped
      if (c >= 0x80) {
        const size_t n = Utf8Length(reinterpret_cast<const unsigned char*>(p_));
        if (n == 0) return false;
        out.append(p_, n);
        p_ += n;
        continue;
      }
      // A backslash.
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
        default: return false;  // \u and anything else: the library's parser
      }
      ++p_;
    }
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? : a whole number without sign is unsigned, with a
  // minus signed, either as a double when it does not fit; the rest is a double.
  bool Number(Json& out) {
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
        int64_t v = 0;
        auto [at, ec] = std::from_chars(start, q, v);
        if (ec == std::errc() && at == q) {
          out = Json(static_cast<Json::number_integer_t>(v));
          return true;
        }
      } else {
        uint64_t v = 0;
        auto [at, ec] = std::from_chars(start, q, v);
        if (ec == std::errc() && at == q) {
          out = Json(static_cast<Json::number_unsigned_t>(v));
          return true;
        }
      }
    }
    double v = 0.0;
    auto [at, ec] = std::from_chars(start, q, v);
    if (ec != std::errc() || at != q) return false;  // out of range: the library's answer
    out = Json(v);
    return true;
  }

  const char* p_;
  const char* end_;
  std::vector<std::pair<std::string, Json>> members_;  // of the objects being read
};

}  // namespace

Json ParseJson(std::string_view text) {
  Json out;
  if (PlainReader(text).Read(out)) return out;
  return Json::parse(text.begin(), text.end(), nullptr, false);
}

std::string DumpJson(const Json& value, int indent) { return value.dump(indent); }

std::string DumpJsonReplacingInvalid(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
