#include "engine/json/JsonText.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/json/internal/PlainScan.h"

namespace engine {
namespace {

// A reader for the plain JSON the content is written in (a room's map is a hundred kilobytes of it,
// read while the game runs): one pass over the text, building the same values the library's parser
// builds. Whatever it is not sure of (escapes of code points, a byte order mark, anything not JSON)
// makes it give up, and the library's parser reads the text, with the library's answer for it.
class PlainReader : json_scan::PlainScan {
 public:
  explicit PlainReader(std::string_view text) : PlainScan(text) {}

  bool Read(Json& out) {
    if (!Value(out, 0)) return false;
    SkipSpace();
    return p_ == end_;
  }

 private:
  // Deeper than any content goes; the library's parser takes the rest.
  static constexpr int kMaxDepth = 256;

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
      if (!Unescape(out)) return false;
    }
  }

  bool Number(Json& out) {
    json_scan::Number n;
    if (!ReadNumber(n)) return false;
    switch (n.kind) {
      case json_scan::Number::Kind::kUnsigned: out = Json(static_cast<Json::number_unsigned_t>(n.u)); break;
      case json_scan::Number::Kind::kInteger: out = Json(static_cast<Json::number_integer_t>(n.i)); break;
      case json_scan::Number::Kind::kFloat: out = Json(n.d); break;
    }
    return true;
  }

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
