// A read-only JSON document for loaders that walk a file once and keep nothing of it (prefabs): every
// value is one entry of a flat list, the members of an object or array lie side by side, and texts
// without escapes are views into the file's own text. Reading one costs a fraction of building the
// library's values and freeing them again. What it holds is what the library's parser reads from the
// same text: the same kinds of numbers, the same order of keys (a key given twice keeps its first place
// and its last value), the same answer for text that is not JSON.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonTree {
 public:
  enum class Kind : uint8_t { kNull, kBool, kUnsigned, kInteger, kFloat, kString, kArray, kObject };

  struct Value {
    Kind kind = Kind::kNull;
    bool flag = false;     // kBool
    uint32_t first = 0;    // kArray, kObject: where the members begin in the tree's list
    uint32_t count = 0;    // kArray, kObject: how many
    // kObject: KeyBit of each of its keys, so that most asks for a key that is not there (a field left
    // at its default) are answered without looking at the members.
    uint32_t keyBits = 0;
    std::string_view key;  // a member of an object: its key
    std::string_view text; // kString
    union {
      uint64_t u;
      int64_t i;
      double d;
    } number{0};

    bool IsNumber() const { return kind == Kind::kUnsigned || kind == Kind::kInteger || kind == Kind::kFloat; }
    bool IsWhole() const { return kind == Kind::kUnsigned || kind == Kind::kInteger; }
    // The library's conversions: a cast from the kind the number was read as.
    template <typename T>
    T As() const {
      switch (kind) {
        case Kind::kUnsigned: return static_cast<T>(number.u);
        case Kind::kInteger: return static_cast<T>(number.i);
        case Kind::kFloat: return static_cast<T>(number.d);
        case Kind::kBool: return static_cast<T>(flag);
        default: return T{};
      }
    }
  };

  // The document read from text; its views point into text, which must outlive it. Empty (Root() is
  // nullptr) when the text is not JSON.
  static JsonTree Read(std::string_view text);

  const Value* Root() const { return root_ == kNone ? nullptr : &values_[root_]; }
  // The members of an array or object (an empty range for any other value).
  const Value* begin(const Value& v) const { return Composite(v) ? values_.data() + v.first : nullptr; }
  const Value* end(const Value& v) const { return Composite(v) ? values_.data() + v.first + v.count : nullptr; }
  // The member of an object under key, or nullptr (also when v is no object).
  const Value* Find(const Value& v, std::string_view key) const {
    if (v.kind != Kind::kObject || (v.keyBits & KeyBit(key)) == 0) return nullptr;
    return FindMember(v, key);
  }
  // One of 32 bits for a key, from its length and its first and last bytes: the keys of one object
  // mostly differ in one of those ("size" and "type", "color" and "atlas"), even where they are as long.
  static uint32_t KeyBit(std::string_view key) {
    const size_t n = key.size();
    if (n == 0) return 1u;
    const auto first = static_cast<unsigned char>(key[0]);
    const auto last = static_cast<unsigned char>(key[n - 1]);
    return 1u << ((n + first * 3u + last * 5u) % 32);
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  static bool Composite(const Value& v) { return v.kind == Kind::kArray || v.kind == Kind::kObject; }
  const Value* FindMember(const Value& v, std::string_view key) const;

  friend class JsonTreeBuilder;
  std::vector<Value> values_;
  std::deque<std::string> owned_;  // texts that had escapes, and everything read by the library's parser
  uint32_t root_ = kNone;
};

}  // namespace engine
