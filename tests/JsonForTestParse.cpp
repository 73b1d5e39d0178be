// Read by the engine's one-pass reader, compiled once in its own library, and copied into the library's
// values: the library's own parser is the heaviest part of it to compile. The reader keeps what the
// library's parser would read, numbers' kinds and a repeated key's last value included.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/json/JsonTree.h"
#include "tests/JsonForTest.h"
#include "tests/JsonForTestDoc.h"

namespace test_json {

namespace {

nlohmann::json Copy(const engine::JsonTree& tree, const engine::JsonTree::Value& v) {
  using Kind = engine::JsonTree::Kind;
  switch (v.kind) {
    case Kind::kNull: return nullptr;
    case Kind::kBool: return v.flag;
    case Kind::kUnsigned: return v.number.u;
    case Kind::kInteger: return v.number.i;
    case Kind::kFloat: return v.number.d;
    case Kind::kString: return std::string(v.text);
    case Kind::kArray: {
      nlohmann::json out = nlohmann::json::array();
      for (const auto* m = tree.begin(v); m != tree.end(v); ++m) out.push_back(Copy(tree, *m));
      return out;
    }
    case Kind::kObject: break;
  }
  nlohmann::json out = nlohmann::json::object();
  for (const auto* m = tree.begin(v); m != tree.end(v); ++m) out[std::string(m->key)] = Copy(tree, *m);
  return out;
}

}  // namespace

Json Json::parse(std::string_view text) {
  const engine::JsonTree tree = engine::JsonTree::Read(text);
  if (tree.Root() == nullptr) throw std::invalid_argument("not JSON: " + std::string(text.substr(0, 80)));
  auto doc = std::make_shared<Doc>();
  doc->root = Copy(tree, *tree.Root());
  const void* root = &doc->root;
  return Json(std::move(doc), root);
}

}  // namespace test_json
