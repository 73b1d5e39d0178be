#include "engine/json/JsonTree.h"

#include <array>
#include <utility>

#include "engine/base/ShortText.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "engine/json/internal/PlainScan.h"

namespace engine {

// Reads plain JSON in one pass. A composite's members are read onto a scratch list shared by every depth
// and moved to the tree's list in one piece when the composite closes, so that they lie side by side.
// Whatever the reader is not sure of (escapes of code points, a byte order mark, depth, anything not
// JSON) makes it give up; then the library's parser reads the text and its values are copied over.
class JsonTreeBuilder : json_scan::PlainScan {
 public:
  using Value = JsonTree::Value;
  using Kind = JsonTree::Kind;

  JsonTreeBuilder(JsonTree& tree, std::string_view text) : PlainScan(text), tree_(tree) {}

  bool Read() {
    Value root;
    if (!ReadValue(root, 0)) return false;
    SkipSpace();
    if (p_ != end_) return false;
    tree_.root_ = static_cast<uint32_t>(tree_.values_.size());
    tree_.values_.push_back(root);
    return true;
  }

  // The library's values, copied without recursion (a document it reads may be nested thousands deep).
  static void Copy(JsonTree& tree, const Json& json) {
    struct Pending {
      uint32_t at;
      const Json* json;
    };
    std::vector<Pending> pending;
    tree.values_.clear();
    tree.values_.emplace_back();
    tree.root_ = 0;
    const auto scalar = [&tree](Value& out, const Json& j) {
      switch (j.type()) {
        case Json::value_t::boolean: out.kind = Kind::kBool; out.flag = j.get<bool>(); break;
        case Json::value_t::number_unsigned: out.kind = Kind::kUnsigned; out.number.u = j.get<uint64_t>(); break;
        case Json::value_t::number_integer: out.kind = Kind::kInteger; out.number.i = j.get<int64_t>(); break;
        case Json::value_t::number_float: out.kind = Kind::kFloat; out.number.d = j.get<double>(); break;
        case Json::value_t::string: out.kind = Kind::kString; out.text = tree.owned_.emplace_back(j.get_ref<const std::string&>()); break;
        case Json::value_t::array: out.kind = Kind::kArray; break;
        case Json::value_t::object: out.kind = Kind::kObject; break;
        default: out.kind = Kind::kNull; break;
      }
    };
    scalar(tree.values_[0], json);
    pending.push_back({0, &json});
    while (!pending.empty()) {
      const Pending item = pending.back();
      pending.pop_back();
      const Json& j = *item.json;
      if (!j.is_array() && !j.is_object()) continue;
      const auto first = static_cast<uint32_t>(tree.values_.size());
      tree.values_.resize(first + j.size());
      uint32_t k = first;
      uint32_t keyBits = 0;
      for (auto it = j.begin(); it != j.end(); ++it, ++k) {
        Value& member = tree.values_[k];
        if (j.is_object()) {
          member.key = tree.owned_.emplace_back(it.key());
          keyBits |= JsonTree::KeyBit(member.key);
        }
        scalar(member, *it);
        if (it->is_array() || it->is_object()) pending.push_back({k, &*it});
      }
      tree.values_[item.at].first = first;
      tree.values_[item.at].count = static_cast<uint32_t>(j.size());
      tree.values_[item.at].keyBits = keyBits;
    }
  }

 private:
  static constexpr int kMaxDepth = 256;

  bool ReadValue(Value& out, int depth) {
    SkipSpace();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return ReadComposite(out, depth, true);
      case '[': return ReadComposite(out, depth, false);
      case '"': out.kind = Kind::kString; return ReadString(out.text);
      case 't': out.kind = Kind::kBool; out.flag = true; return Word("true", 4);
      case 'f': out.kind = Kind::kBool; out.flag = false; return Word("false", 5);
      case 'n': out.kind = Kind::kNull; return Word("null", 4);
      default: return ReadNumber(out);
    }
  }

  bool ReadComposite(Value& out, int depth, bool object) {
    if (depth >= kMaxDepth) return false;
    ++p_;  // { or [
    out.kind = object ? Kind::kObject : Kind::kArray;
    const char close = object ? '}' : ']';
    const size_t first = used_;
    uint32_t keyBits = 0;
    SkipSpace();
    if (p_ != end_ && *p_ == close) {
      ++p_;
    } else {
      for (;;) {
        Value member;
        if (object) {
          SkipSpace();
          if (p_ == end_ || *p_ != '"' || !ReadString(member.key)) return false;
          SkipSpace();
          if (p_ == end_ || *p_ != ':') return false;
          ++p_;
        }
        if (!ReadValue(member, depth + 1)) return false;
        bool again = false;
        if (object) {
          // A key given twice keeps its first place and takes its last value, as the library does.
          const uint32_t bit = JsonTree::KeyBit(member.key);
          if ((keyBits & bit) != 0) again = TakeAgain(first, member);
          keyBits |= bit;
        }
        if (!again) {
          if (used_ == scratch_.size()) Grow();
          scratch_[used_++] = member;
        }
        SkipSpace();
        if (p_ == end_) return false;
        if (*p_ == ',') {
          ++p_;
          continue;
        }
        if (*p_ != close) return false;
        ++p_;
        break;
      }
    }
    out.first = static_cast<uint32_t>(tree_.values_.size());
    out.count = static_cast<uint32_t>(used_ - first);
    out.keyBits = keyBits;
    tree_.values_.insert(tree_.values_.end(), scratch_.data() + first, scratch_.data() + used_);
    used_ = first;
    return true;
  }

  // The member under a key already read in this object (from first on) takes member's value and keeps
  // its place; false when the key is new.
  [[gnu::noinline]] bool TakeAgain(size_t first, const Value& member) {
    for (size_t i = first; i < used_; ++i) {
      if (SameShortText(scratch_[i].key, member.key)) {
        const std::string_view key = scratch_[i].key;
        scratch_[i] = member;
        scratch_[i].key = key;
        return true;
      }
    }
    return false;
  }

  [[gnu::noinline]] void Grow() { scratch_.resize(scratch_.empty() ? 64 : scratch_.size() * 2); }

  // A text up to its closing quote: a view of the document where it has no escape, else a copy kept by
  // the tree with the escapes undone. Most texts are a short plain run up to the quote, read here without
  // a call; the rest go on in ReadStringOn.
  bool ReadString(std::string_view& out) {
    const char* start = ++p_;  // past "
    const char* stop = SkipPlainText(start);
    if (stop != end_ && *stop == '"') {
      out = std::string_view(start, static_cast<size_t>(stop - start));
      p_ = stop + 1;
      return true;
    }
    p_ = stop;
    return ReadStringOn(start, out);
  }

  // The rest of a text that began at start, from p_ on, where its plain run stopped.
  [[gnu::noinline]] bool ReadStringOn(const char* start, std::string_view& out) {
    std::string* copy = nullptr;
    for (;;) {
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        out = copy != nullptr ? std::string_view(*copy) : std::string_view(start, static_cast<size_t>(p_ - start));
        ++p_;
        return true;
      }
      if (c < 0x20) return false;  // a control character must be escaped
      if (c >= 0x80) {
        const size_t n = Utf8Length(reinterpret_cast<const unsigned char*>(p_));
        if (n == 0) return false;
        if (copy != nullptr) copy->append(p_, n);
        p_ += n;
      } else {
        // A backslash: from here on the text is a copy.
        if (copy == nullptr) copy = &tree_.owned_.emplace_back(start, p_);
        if (!Unescape(*copy)) return false;
      }
      const char* run = p_;
      p_ = SkipPlainText(p_);
      if (copy != nullptr) copy->append(run, p_);
    }
  }

  bool ReadNumber(Value& out) {
    json_scan::Number n;
    if (!PlainScan::ReadNumber(n)) return false;
    switch (n.kind) {
      case json_scan::Number::Kind::kUnsigned: out.kind = Kind::kUnsigned; out.number.u = n.u; break;
      case json_scan::Number::Kind::kInteger: out.kind = Kind::kInteger; out.number.i = n.i; break;
      case json_scan::Number::Kind::kFloat: out.kind = Kind::kFloat; out.number.d = n.d; break;
    }
    return true;
  }

  JsonTree& tree_;
  // The members of the composites being read, innermost last: scratch_[0, used_).
  std::vector<Value> scratch_;
  size_t used_ = 0;
};

JsonTree JsonTree::Read(std::string_view text) {
  JsonTree tree;
  // A room's map is some ten thousand values: room for them at once.
  tree.values_.reserve(text.size() / 8);
  if (JsonTreeBuilder(tree, text).Read()) return tree;
  tree = JsonTree();
  const Json json = ParseJson(text);
  if (!json.is_discarded()) JsonTreeBuilder::Copy(tree, json);
  return tree;
}

const JsonTree::Value* JsonTree::FindMember(const Value& v, std::string_view key) const {
  const Value* member = values_.data() + v.first;
  for (const Value* last = member + v.count; member != last; ++member) {
    if (SameShortText(member->key, key)) return member;
  }
  return nullptr;
}

}  // namespace engine
