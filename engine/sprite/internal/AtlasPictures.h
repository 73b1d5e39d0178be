// The pictures of one atlas: SVG files drawn at their entries' sizes, packed into one image, and kept
// in the data folder so that a later start reads the packed image instead of drawing again. Each
// picture is keyed by the hash of its SVG bytes and its size: a changed file is drawn anew, the rest
// come from the cache. The cache also keeps each file's size and change time with its hash, so that a
// start reads only the files changed since. Where each picture goes in the packed image is known at
// load, from the sizes and keys; the pixels are made (read from the cache, drawn, the cache written)
// when the image is first drawn or read, so a run that never draws never draws a picture. Used by
// SpriteAtlas only.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/sprite/Sprite.h"

namespace engine::atlas_pictures {

struct Request {
  std::string spriteName;
  std::string svgPath;  // resource path below the content root ("Art/ui/currency_gold.svg")
  int32_t width = 0;    // texture pixels: the entry's size times the picture scale
  int32_t height = 0;
  SpriteShape fallback;  // drawn in the picture's place when its file turns out not to draw
};

// What making the pixels found, counted when they are made.
struct Counts {
  std::atomic<int32_t> drawn{0};      // pictures drawn
  std::atomic<int32_t> fallbacks{0};  // requests whose file did not draw: their fallback shape is in its place
};

struct Result {
  Texture texture;             // every picture found, packed (pixels made when first needed)
  std::vector<bool> ok;        // by request: false when the file is missing, unsafe or unreadable (reported)
  std::vector<Rect> rects;     // by request: the picture's part of texture
  int32_t fromCache = 0;       // pictures whose pixels are in the cache
  std::shared_ptr<Counts> counts;
};

// cacheName: the file name stem of the cache in "<data>/atlas-cache/" (made safe here).
Result Load(const std::string& atlasName, const std::string& cacheName, const std::vector<Request>& requests);

}  // namespace engine::atlas_pictures
