/*
 * Reads one text with both JsonTree and the library's parser and walks the two results together,
 * stopping at the first difference. Refusal is settled first: either both refuse the text or both
 * have a root to compare. The walk is led by the library's type at each node, and the tree must
 * show the matching kind and value. A failure carries the path of keys and indexes that leads to
 * it.
 */
#include "tests/engine/json/TreeByLibrary.h"

#include <cmath>

#include "engine/json/Json.h"
#include "engine/json/JsonTree.h"
#include "tests/engine/anim/LibraryParse.h"

using engine::Json;
using engine::JsonTree;

namespace {

// Below this depth a tree is only read, not compared (the comparison would run out of stack).
constexpr int kComparedDepth = 2000;

::testing::AssertionResult Same(const JsonTree& tree, const JsonTree::Value& v, const Json& j, const std::string& where,
                                int depth = 0) {
  using Kind = JsonTree::Kind;
  if (depth > kComparedDepth) return ::testing::AssertionSuccess();
  const auto fail = [&](const std::string& what) { return ::testing::AssertionFailure() << where << ": " << what; };
  switch (j.type()) {
    case Json::value_t::null:
      return v.kind == Kind::kNull ? ::testing::AssertionSuccess() : fail("not null");
    case Json::value_t::boolean:
      return v.kind == Kind::kBool && v.flag == j.get<bool>() ? ::testing::AssertionSuccess() : fail("boolean");
    case Json::value_t::number_unsigned:
      return v.kind == Kind::kUnsigned && v.number.u == j.get<uint64_t>() ? ::testing::AssertionSuccess() : fail("unsigned");
    case Json::value_t::number_integer:
      return v.kind == Kind::kInteger && v.number.i == j.get<int64_t>() ? ::testing::AssertionSuccess() : fail("integer");
    case Json::value_t::number_float:
      // 0.0 == -0.0 is true, so the sign bit is compared as well.
      return v.kind == Kind::kFloat && v.number.d == j.get<double>() && std::signbit(v.number.d) == std::signbit(j.get<double>())
                 ? ::testing::AssertionSuccess()
                 : fail("float " + j.dump());
    case Json::value_t::string:
      return v.kind == Kind::kString && v.text == j.get<std::string>() ? ::testing::AssertionSuccess() : fail("text " + j.dump());
    case Json::value_t::array:
    case Json::value_t::object: {
      const bool object = j.is_object();
      // The sizes must match before the walk, because the loop below ends on the library's
      // iterator alone and would run the member pointer past the tree's children.
      if (v.kind != (object ? Kind::kObject : Kind::kArray) || v.count != j.size()) return fail("composite or size");
      const JsonTree::Value* member = tree.begin(v);
      for (auto it = j.begin(); it != j.end(); ++it, ++member) {
        // The library's iterator has a key only in an object; in an array the distance from the
        // first child serves as the name.
        const std::string key = object ? it.key() : std::to_string(member - tree.begin(v));
        if (object && member->key != it.key()) return fail("key " + std::string(member->key) + " / " + it.key());
        // The path stops growing after 50 levels, so a deep tree does not copy an ever longer
        // string at each step.
        if (auto r = Same(tree, *member, *it, depth < 50 ? where + "/" + key : where, depth + 1); !r) return r;
        // Lookup is compared by address, so an equal value held by a different member does not
        // pass.
        if (object && tree.Find(v, it.key()) != member) return fail("found another member for " + it.key());
      }
      return ::testing::AssertionSuccess();
    }
    default:
      return fail("an unexpected kind");
  }
}

}  // namespace

::testing::AssertionResult ReadsAsTheLibrary(const std::string& text) {
  const JsonTree tree = JsonTree::Read(text);
  const Json library = ParseByLibrary(text);
  if (library.is_discarded()) {
    return tree.Root() == nullptr ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "read what is not JSON";
  }
  if (tree.Root() == nullptr) return ::testing::AssertionFailure() << "did not read it";
  return Same(tree, *tree.Root(), library, "");
}
