// A sprite atlas: the named sprites of one atlas asset ("Atlas/uicommon"), read from its JSON
// description in content/. An entry is a picture ("svg": "Art/ui/x.svg" with its "size" in design
// pixels and, for sliced frames, its "border"), a part of the atlas image ("rect"), or a drawn shape
// ("shape"). Pictures are drawn once, packed into one image and cached in the data folder; a picture
// whose file is missing or broken is reported once and shows the entry's shape instead. The sprites
// and their places are known at load; the packed image's pixels are made when first drawn or read (at
// load in a window), so a headless run that draws nothing draws no picture.
// Sprite names are found whatever their case. The game's resource manager keeps atlases cached;
// SpriteAtlases below is the engine's own cache for code that just wants a sprite.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/NameHash.h"
#include "engine/sprite/Sprite.h"

namespace engine {

class FieldReader;
namespace atlas_pictures {
struct Counts;
}

class SpriteAtlas {
 public:
  // Reads the text asset of that resource path (for example "Atlas/uicommon", the file
  // Atlas/uicommon.json). nullptr with an error line when the path is unsafe or the file is missing or broken; a bad sprite entry is reported
  // and skipped, the rest loads.
  static std::shared_ptr<SpriteAtlas> Load(const std::string& resourcePath);
  // From the JSON text itself (name is the atlas name given to its sprites).
  static std::shared_ptr<SpriteAtlas> Parse(const std::string& name, std::string_view json);

  const std::string& name() const { return name_; }
  // nullptr when the atlas has no sprite of that name (any case).
  SpritePtr GetSprite(std::string_view spriteName) const;
  int32_t spriteCount() const { return static_cast<int32_t>(sprites_.size()); }
  std::vector<std::string> SpriteNames() const;
  // Makes the packed pictures' pixels now (nothing when they are made already).
  void PreparePictures() const;
  // Pictures of this load: drawn from their files, found in the cache of drawn atlases, and shown as
  // their fallback shape because the file was missing or broken. Drawn, and fallbacks for a file that
  // does not draw, count once the pixels are made.
  int32_t picturesDrawn() const;
  int32_t picturesFromCache() const { return picturesFromCache_; }
  int32_t pictureFallbacks() const;

 private:
  int32_t picturesFromCache_ = 0;
  int32_t pictureFallbacks_ = 0;  // files found missing or unreadable at load
  Texture pictures_;              // the packed pictures
  std::shared_ptr<const atlas_pictures::Counts> counts_;
  std::string name_;
  std::unordered_map<std::string, SpritePtr, NameHash, std::equal_to<>> sprites_;  // by lower-cased name
};

class SpriteAtlases {
 public:
  // The atlas "Atlas/<lower-cased name>", loaded on first use and kept (a failed load is retried next time).
  static std::shared_ptr<SpriteAtlas> Get(std::string_view atlasName);
  // A sprite by atlas and sprite name; nullptr with an error line when either is missing.
  static SpritePtr GetSprite(std::string_view atlasName, std::string_view spriteName);
  // A whole image below content/ as one sprite (".png" added when missing); nullptr when missing.
  static SpritePtr LoadImage(const std::string& resourcePath);
  // A prefab's picture fields: "image" (a loose picture by path), else "sprite" in "atlas" (default
  // "uicommon"); neither keeps the fallback.
  static SpritePtr ReadSpriteField(const FieldReader& f, const SpritePtr& fallback);
  // Pictures are drawn at twice their size when the frame has more than one pixel per design pixel
  // (a dense screen drawn at its own resolution), else at their size. Atlases loaded later use it.
  static void SetPictureScale(float framePixelsPerDesignPixel);
  static int32_t PictureScale();
  // Whether atlases loaded later make their pixels at load (a window, which draws every frame) or when a
  // frame first shows them or something reads them (headless, the default: most runs never draw).
  static void SetPicturesAtLoad(bool atLoad);
  static void Drop(std::string_view atlasName);
  static void Clear();
};

}  // namespace engine
