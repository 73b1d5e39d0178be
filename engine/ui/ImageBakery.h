// Inside of the UI's drawing: images that look the same frame after frame (same sprite, size, kind
// and colour) are drawn once into a texture of their exact pixel size and then copied, which the
// software renderer does several times faster than stretching, slicing and tinting each frame.
// Owned by the UI; bounded by a pixel budget, least recently used first out.
#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/sprite/Sprite.h"

namespace engine {

struct ImageLook {
  const Sprite* sprite = nullptr;  // nullptr: a plain colour
  bool sliced = false;
  bool fillCenter = true;
  bool gray = false;
  Color32 color;
  int32_t width = 0;
  int32_t height = 0;

  uint64_t Hash() const;
  friend bool operator==(const ImageLook& a, const ImageLook& b) {
    return a.sprite == b.sprite && a.sliced == b.sliced && a.fillCenter == b.fillCenter && a.gray == b.gray &&
           a.color == b.color && a.width == b.width && a.height == b.height;
  }
};

class ImageBakery {
 public:
  // The look drawn into a texture of width x height pixels (made on first request and kept);
  // empty when the look is too big for the budget.
  // sprite is the look's sprite (kept alive while its picture is cached).
  static Texture Get(const ImageLook& look, const SpritePtr& sprite);
  // Drops everything (sprites unloaded, tests).
  static void Clear();
  static int64_t cachedPixels();
  // Pixels kept at most (default 8 M, 32 MB).
  static void SetBudget(int64_t pixels);
};

}  // namespace engine
