/*
 * Turns a Build tree into JSON text. Object and Array copy their arguments into one member list,
 * the kind telling them apart, and dump() hands the root to BuildWriter, which walks the tree
 * depth first and appends everything to a single string.
 */
#include <cstdio>

#include "tests/JsonForTest.h"

namespace test_json {

// Writes what the JSON library's dump() writes for the same value: no spaces, members in the order
// given, texts escaped as it escapes them (UTF-8 kept as it is).
struct BuildWriter {
  static void Text(const std::string& text, std::string& out) {
    out += '"';
    for (const char c : text) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += code;
          } else {
            out += c;
          }
      }
    }
    out += '"';
  }

  static void Value(const Build& b, std::string& out) {
    switch (b.kind_) {
      case Build::Kind::kText: Text(b.text_, out); return;
      case Build::Kind::kInteger: out += std::to_string(b.number_); return;
      case Build::Kind::kBool: out += b.number_ != 0 ? "true" : "false"; return;
      case Build::Kind::kArray:
      case Build::Kind::kObject: break;
    }
    // An object with b = 1 and then a = true comes out as {"b":1,"a":true}: no sorting, and a key
    // given twice is written twice. An empty list gives {} or [].
    const bool object = b.kind_ == Build::Kind::kObject;
    out += object ? '{' : '[';
    for (size_t i = 0; i < b.members_.size(); ++i) {
      if (i > 0) out += ',';
      if (object) {
        Text(b.members_[i].first, out);
        out += ':';
      }
      Value(b.members_[i].second, out);
    }
    out += object ? '}' : ']';
  }
};

Build Build::Object(std::initializer_list<std::pair<std::string, Build>> members) {
  Build b;
  b.kind_ = Kind::kObject;
  b.members_.assign(members.begin(), members.end());
  return b;
}

Build Build::Array(std::initializer_list<Build> elements) {
  Build b;
  b.kind_ = Kind::kArray;
  // Elements take an empty key, which the writer never prints for an array.
  for (const Build& e : elements) b.members_.emplace_back(std::string(), e);
  return b;
}

std::string Build::dump() const {
  std::string out;
  BuildWriter::Value(*this, out);
  return out;
}

}  // namespace test_json
