// A sprite: a part of a texture with its nine-slice borders and pivot, what images, icons and buttons
// show. Made by atlases (pictures drawn from our SVG files and packed, parts of an atlas image, or
// shapes drawn from a description where a picture is missing) or from a whole texture. Shared and
// immutable once made: screens hold SpritePtr.
#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/PaintTypes.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
 public:
  // rect: part of the texture in texture pixels (top-left origin; zero size = the whole texture).
  // pivot: 0..1 from the bottom left, as the UI measures it. border: in texture pixels.
  // pixelsPerUnit: texture pixels per design pixel (2 for pictures drawn at twice the size for a dense screen).
  Sprite(std::string name, Texture texture, Rect rect = {}, SliceBorder border = {}, Vector2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = 1.0f);

  const std::string& name() const { return name_; }
  const Texture& texture() const { return texture_; }
  const Rect& textureRect() const { return rect_; }
  const SliceBorder& border() const { return border_; }
  bool hasBorder() const { return border_.left > 0 || border_.top > 0 || border_.right > 0 || border_.bottom > 0; }
  Vector2 pivot() const { return pivot_; }
  // The native size in design pixels.
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The atlas it came from ("" for loose sprites).
  const std::string& atlas() const { return atlas_; }
  void SetAtlas(std::string atlas) { atlas_ = std::move(atlas); }

 private:
  std::string name_;
  std::string atlas_;
  Texture texture_;
  Rect rect_;
  SliceBorder border_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 1.0f;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A placeholder picture described by data: a filled shape with an optional glyph on it, so that a
// screen whose art is not made yet is readable.
struct SpriteShape {
  enum class Kind { Rect, RoundedRect, Circle, Ring };
  Kind kind = Kind::Rect;
  Vector2 size{64.0f, 64.0f};  // pixels
  Color color = Color::white();
  float radius = 8.0f;          // rounded corners; ring thickness for Ring
  Color outlineColor = Color::clear();
  float outlineWidth = 0.0f;
  std::string glyph;            // UTF-8 text drawn centred, may be empty
  Color glyphColor = Color::black();
  int32_t glyphSize = 0;        // pixels; 0 = 60 % of the shape's height
};

// Draws the shape into a new texture of its size (once; the atlas keeps the result).
Texture RasterizeShape(const SpriteShape& shape);

}  // namespace engine
