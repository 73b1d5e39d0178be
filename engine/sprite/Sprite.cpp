/*
 * Settles a sprite's rect and scale at construction, and turns a SpriteShape into a texture.
 * Drawing goes in layers onto a temporary render target, the shape with its outline first and the
 * glyph over it, and the pixels are then copied into the returned texture.
 */
#include "engine/sprite/Sprite.h"

#include <algorithm>
#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/render/TextLayout.h"

namespace engine {

// size() divides by pixelsPerUnit_, so zero or a negative value becomes 1.
Sprite::Sprite(std::string name, Texture texture, Rect rect, SliceBorder border, Vector2 pivot, float pixelsPerUnit)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      border_(border),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f) {
  if (rect_.width <= 0.0f || rect_.height <= 0.0f) {
    rect_ = Rect(0.0f, 0.0f, static_cast<float>(texture_.width()), static_cast<float>(texture_.height()));
  }
}

Texture RasterizeShape(const SpriteShape& shape) {
  // Rounds to the nearest pixel, at least 1: 64.5 gives 65, 0.2 gives 1. ShapeTexture in
  // SpriteAtlas.cpp declares its deferred texture with the same rounding, so change both together.
  int32_t w = std::max(1, static_cast<int32_t>(shape.size.x + 0.5f));
  int32_t h = std::max(1, static_cast<int32_t>(shape.size.y + 0.5f));
  RenderTarget target(w, h);
  target.Clear(Color::clear());
  Painter& p = target.painter();
  Rect box(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
  Vector2 center(w * 0.5f, h * 0.5f);
  float radius = std::min(w, h) * 0.5f;
  bool outline = shape.outlineWidth > 0.0f && shape.outlineColor.a > 0.0f;
  switch (shape.kind) {
    case SpriteShape::Kind::Rect:
      p.FillRect(box, shape.color);
      if (outline) p.DrawRectOutline(box, shape.outlineColor, shape.outlineWidth);
      break;
    case SpriteShape::Kind::RoundedRect:
      // The outline is a full-size fill with a smaller fill on top. Radius 8 and width 2 leave an
      // inner radius of 6, which keeps the corners concentric.
      if (outline) {
        p.FillRoundedRect(box, shape.radius, shape.outlineColor);
        float o = shape.outlineWidth;
        p.FillRoundedRect(Rect(o, o, w - 2 * o, h - 2 * o), std::max(0.0f, shape.radius - o), shape.color);
      } else {
        p.FillRoundedRect(box, shape.radius, shape.color);
      }
      break;
    case SpriteShape::Kind::Circle:
      if (outline) {
        p.FillCircle(center, radius, shape.outlineColor);
        p.FillCircle(center, std::max(0.0f, radius - shape.outlineWidth), shape.color);
      } else {
        p.FillCircle(center, radius, shape.color);
      }
      break;
    case SpriteShape::Kind::Ring:
      // A ring ignores the outline fields, and its thickness is at least 1.
      p.DrawRing(center, radius, std::max(1.0f, shape.radius), shape.color);
      break;
  }
  if (!shape.glyph.empty()) {
    TextSettings settings;
    // Without a glyphSize, a height of 64 gives 38 (38.4 truncated) and a height of 10 gives the
    // minimum, 8.
    settings.fontSize = shape.glyphSize > 0 ? shape.glyphSize : std::max(8, static_cast<int32_t>(h * 0.6f));
    settings.alignment = TextAnchor::MiddleCenter;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.richText = false;
    TextStyle style;
    style.color = shape.glyphColor;
    p.DrawText(shape.glyph, settings, box, style);
  }
  // The cast comes before the multiplication, so the product is not computed in int32_t.
  std::vector<Color32> pixels(static_cast<size_t>(w) * h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = target.GetPixel(x, y);
  }
  return Texture::FromPixels(w, h, pixels);
}

}  // namespace engine
