/*
 * Resolves a nested prefab object to an atlas sprite; the callback fills a local that is returned
 * after the object is read.
 */
#include "src/ui/SpriteField.h"

#include "engine/assets/FieldReader.h"
#include "engine/sprite/SpriteAtlas.h"

engine::SpritePtr ReadSpriteField(const engine::FieldReader& f, const char* key) {
  if (!f.Has(key)) return nullptr;
  engine::SpritePtr sprite;
  f.Object(key, [&sprite](const engine::FieldReader& s) {
    sprite = engine::SpriteAtlases::GetSprite(s.String("atlas", "uicommon"), s.String("sprite"));
  });
  return sprite;
}
