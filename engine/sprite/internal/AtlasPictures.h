// The pictures of one atlas: SVG files drawn at their entries' sizes, packed into one image, and kept
// in the data folder so that a later start reads the packed image instead of drawing again. Each
// picture is keyed by the hash of its SVG bytes and its size: a changed file is drawn anew, the rest
// come from the cache. The cache also keeps each file's size and change time with its hash, so that a
// start reads only the files changed since. Used by SpriteAtlas only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine::atlas_pictures {

struct Request {
  std::string spriteName;
  std::string svgPath;  // resource path below the content root ("Art/ui/currency_gold.svg")
  int32_t width = 0;    // texture pixels: the entry's size times the picture scale
  int32_t height = 0;
};

struct Result {
  Texture texture;             // every picture that could be made, packed
  std::vector<bool> ok;        // by request: false when the file is missing, unsafe or does not draw (reported)
  std::vector<Rect> rects;     // by request: the picture's part of texture
  int32_t drawn = 0;           // pictures drawn in this call
  int32_t fromCache = 0;       // pictures read from the cache
};

// cacheName: the file name stem of the cache in "<data>/atlas-cache/" (made safe here).
Result Load(const std::string& atlasName, const std::string& cacheName, const std::vector<Request>& requests);

}  // namespace engine::atlas_pictures
