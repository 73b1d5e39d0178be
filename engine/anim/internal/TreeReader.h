// The JSON library's conversions, over a JsonTree, for the animation files (clips and controllers): a
// missing field gives the default, a field of another kind is a fault. True and false read as numbers,
// numbers never as true or false, and a value's members are what iterating the library's value gives.
// Used by the animation readers only.
#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/json/JsonTree.h"

namespace engine::anim_files {

// A file that cannot be read as what it should be: what is wrong with it.
struct BadFile {
  std::string what;
};

class TreeReader {
 public:
  using Value = JsonTree::Value;
  using Kind = JsonTree::Kind;

  explicit TreeReader(const JsonTree& tree) : tree_(tree) {}

  const JsonTree& tree() const { return tree_; }
  const Value* Find(const Value& object, std::string_view key) const { return tree_.Find(object, key); }
  // The members of an array or the values of an object; nothing for null; any other value is its
  // own one member.
  std::pair<const Value*, const Value*> Members(const Value& v) const {
    if (v.kind == Kind::kArray || v.kind == Kind::kObject) return {tree_.begin(v), tree_.end(v)};
    if (v.kind == Kind::kNull) return {nullptr, nullptr};
    return {&v, &v + 1};
  }
  template <typename T = float>
  static T Number(const Value& v, std::string_view what) {
    if (!v.IsNumber() && v.kind != Kind::kBool) throw BadFile{std::string(what) + " is not a number"};
    return v.As<T>();
  }
  template <typename T>
  T NumberOr(const Value& object, std::string_view key, T fallback) const {
    const Value* v = Field(object, key);
    if (v == nullptr) return fallback;
    if (!v->IsNumber() && v->kind != Kind::kBool) throw BadFile{Quoted(key) + " is not a number"};
    return v->As<T>();
  }
  bool FlagOr(const Value& object, std::string_view key, bool fallback) const {
    const Value* v = Field(object, key);
    if (v == nullptr) return fallback;
    if (v->kind != Kind::kBool) throw BadFile{Quoted(key) + " is not true or false"};
    return v->flag;
  }
  std::string TextOr(const Value& object, std::string_view key, const std::string& fallback) const {
    const Value* v = Field(object, key);
    if (v == nullptr) return fallback;
    if (v->kind != Kind::kString) throw BadFile{Quoted(key) + " is not a text"};
    return std::string(v->text);
  }

 private:
  static std::string Quoted(std::string_view key) {
    std::string out;
    out.reserve(key.size() + 2);
    out += '"';
    out += key;
    out += '"';
    return out;
  }
  const Value* Field(const Value& object, std::string_view key) const {
    if (object.kind != Kind::kObject) throw BadFile{"a field " + Quoted(key) + " asked of a value that is no object"};
    return tree_.Find(object, key);
  }
  const JsonTree& tree_;
};

}  // namespace engine::anim_files
