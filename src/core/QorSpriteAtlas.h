// A sprite atlas as the game's atlas cache holds it: its sprites in asset order with a lookup by name
// whatever the case, the map of names built on the first lookup.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sprite/Sprite.h"

namespace engine {
class SpriteAtlas;
}

class QorSpriteAtlas {
 public:
  QorSpriteAtlas() = default;
  QorSpriteAtlas(std::string tag_, std::vector<engine::SpritePtr> sprites_)
      : tag(std::move(tag_)), sprites(std::move(sprites_)) {}
  // The atlas's sprites, sorted by name (the engine keeps no asset order).
  static std::shared_ptr<QorSpriteAtlas> FromEngine(const engine::SpriteAtlas& atlas);

  void Initialize();
  // nullptr for a sprite the atlas does not hold.
  engine::SpritePtr GetSprite(const std::string& spriteName);

  std::string tag;
  std::vector<engine::SpritePtr> sprites;

 private:
  std::unordered_map<std::string, size_t> nameToIndex;
};
