/*
 * Copies an engine atlas into a sorted sprite list and finds sprites through a map from lowercased
 * name to list position.
 */
#include "src/core/QorSpriteAtlas.h"

#include <algorithm>
#include <cctype>

#include "engine/sprite/SpriteAtlas.h"

namespace {
std::string Lower(std::string s) {
  // The unsigned char matters: tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

std::shared_ptr<QorSpriteAtlas> QorSpriteAtlas::FromEngine(const engine::SpriteAtlas& atlas) {
  std::vector<std::string> names = atlas.SpriteNames();
  std::sort(names.begin(), names.end());
  std::vector<engine::SpritePtr> sprites;
  for (const std::string& name : names)
    if (engine::SpritePtr sprite = atlas.GetSprite(name)) sprites.push_back(sprite);
  return std::make_shared<QorSpriteAtlas>(atlas.name(), std::move(sprites));
}

void QorSpriteAtlas::Initialize() {
  // A filled map counts as finished, so sprites added to the list later are not found.
  if (!nameToIndex.empty()) return;
  // Empty entries are skipped. Of names differing only in case, emplace keeps the first.
  for (size_t i = 0; i < sprites.size(); ++i)
    if (sprites[i]) nameToIndex.emplace(Lower(sprites[i]->name()), i);
}

engine::SpritePtr QorSpriteAtlas::GetSprite(const std::string& spriteName) {
  Initialize();
  auto it = nameToIndex.find(Lower(spriteName));
  return it == nameToIndex.end() ? nullptr : sprites[it->second];
}
