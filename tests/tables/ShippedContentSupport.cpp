/*
 * Looks up sprites in atlas files and walks JSON texts depth first, handing the integers under
 * matching keys to a callback.
 */
#include "tests/tables/ShippedContentSupport.h"

#include "engine/base/Files.h"
#include "engine/json/Json.h"

namespace tables_test {

bool AtlasHas(const std::string& atlas, const std::string& sprite) {
  const auto text = engine::Files::ReadAll(std::string(DORVELIN_CONTENT_DIR) + "/Atlas/" + atlas + ".json");
  // An atlas that can't be read counts as not listing the sprite.
  return text.has_value() && engine::Json::parse(*text)["sprites"].contains(sprite);
}

void ForEachKeyedInteger(const std::string& text, const std::string& keyPattern,
                         const std::function<void(const std::string& key, int32_t value, const std::string& written)>& each) {
  std::function<void(const engine::Json&, const std::string&)> walk = [&](const engine::Json& node, const std::string& key) {
    if (node.is_object()) {
      for (const auto& [k, v] : node.items()) walk(v, k);
    } else if (node.is_array()) {
      // Elements inherit the array's key: {"slowBuff":[3,4]} calls back twice with "slowBuff".
      for (const engine::Json& v : node) walk(v, key);
    } else if (node.is_number_integer() && KeyFound(key, keyPattern)) {
      each(key, node.get<int32_t>(), node.dump());
    }
  };
  // The root has no key, so it starts with an empty one.
  walk(engine::Json::parse(text), "");
}

}  // namespace tables_test
