// Inside of the UI's drawing: pictures that look the same frame after frame (an image's sprite, size,
// kind and colour; a text with its style) are drawn once into a texture of their exact pixel size
// and then copied, which the software renderer does several times faster than stretching, slicing,
// tinting and colouring glyphs each frame. Owned by the UI; bounded by a pixel budget, least
// recently used first out.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class Painter;

class ImageBakery {
 public:
  // The picture under key (which must name everything the drawing depends on), drawn by draw into
  // a transparent width x height target the first time and kept; keep is held while it is cached
  // (so that an address inside the key is not reused). Empty when the picture is too big for the budget.
  static Texture Get(const std::string& key, int32_t width, int32_t height, const std::function<void(Painter&)>& draw,
                     std::shared_ptr<const void> keep = nullptr);
  // Drops everything (assets unloaded, tests).
  static void Clear();
  static int64_t cachedPixels();
  // Pixels kept at most (default 8 M, 32 MB).
  static void SetBudget(int64_t pixels);
};

// Counts the frames a graphic's look has stayed the same; a look is drawn from the cache once it has
// settled, so tweens that fade or grow a graphic every frame do not fill the cache.
class SettledLook {
 public:
  static constexpr int32_t kSettledFrames = 2;
  // Records this frame's key; true when it is settled.
  bool Observe(const std::string& key);

 private:
  std::string key_;
  int32_t frames_ = 0;
};

// The painter rectangle rounded to whole pixels (where a cached picture is copied).
Rect PixelRect(const Rect& dest);

}  // namespace engine
