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
#include "engine/ui/LookKey.h"

namespace engine {

class Painter;

class ImageBakery {
 public:
  // The picture under key (which must name everything the drawing depends on), drawn by draw into
  // a transparent width x height target the first time and kept; keep is held while it is cached
  // (so that an address inside the key is not reused). Empty when the picture is too big for the budget.
  // At a pixel scale (the frame's pixels per design pixel) the picture is drawn with that many pixels,
  // draw still given design pixels, so that copied into the frame it is as sharp as drawn there.
  static Texture Get(const std::string& key, int32_t width, int32_t height, const std::function<void(Painter&)>& draw,
                     std::shared_ptr<const void> keep = nullptr, float pixelScale = 1.0f);
  // Drops everything (assets unloaded, tests).
  static void Clear();
  static int64_t cachedPixels();
  // Pixels kept at most (default 8 M, 32 MB).
  static void SetBudget(int64_t pixels);

  // A draw pass (the UI's drawing of one frame) draws at most this many new pixels into the cache
  // (default 256 K, a quarter of the design screen), the first picture of a pass whatever its size: a
  // screen that opens, or settles after its opening tween, with hundreds of new looks caches them over
  // a few frames instead of stalling one. A picture over the pass's budget comes back empty and is
  // drawn directly, as an unsettled one is, until a later pass caches it. Outside a pass nothing is
  // held back.
  static void BeginPass();
  static void EndPass();
  static void SetPassBudget(int64_t pixels);
  // Of the last pass (or the running one): pictures drawn into the cache, and pictures held back.
  static int32_t bakedInPass();
  static int32_t deferredInPass();
};

// The painter rectangle rounded to whole pixels (where a cached picture is copied).
Rect PixelRect(const Rect& dest);

}  // namespace engine
