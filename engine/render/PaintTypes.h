// The values a draw call is given besides its texture: how a texture is drawn, filled and sliced,
// how a fill blends, and the corners of a triangle list. Sprites and images keep them as fields;
// only the code that draws needs the Painter.
#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// How a texture is drawn into a destination rectangle.
struct TextureDraw {
  // Part of the texture in texture pixels, top-left origin; a zero width or height means the whole texture.
  Rect source;
  // Multiplies every pixel (alpha included); the painter's global alpha multiplies on top.
  Color tint = Color::white();
  // Degrees, clockwise on screen, around the pivot.
  float rotation = 0.0f;
  // Pivot of the rotation in the destination rectangle: (0, 0) top left, (1, 1) bottom right.
  Vector2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;
  // Draws the texture desaturated (the "gray" material of disabled buttons and locked items).
  bool gray = false;
};

// Which part of an image a filled image shows. Origins are those the UI's filled images name:
//   Horizontal: 0 left, 1 right.         Vertical: 0 bottom, 1 top.
//   Radial90: 0 bottom left, 1 top left, 2 top right, 3 bottom right (the corner the angle turns about).
//   Radial180: 0 bottom, 1 left, 2 top, 3 right.   Radial360: 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
struct ImageFill {
  FillMethod method = FillMethod::Horizontal;
  int32_t origin = 0;
  float amount = 1.0f;     // 0..1, clamped
  bool clockwise = true;   // radial fills only
};

// Nine-slice borders in texture pixels (the corners keep their size, edges and centre stretch).
struct SliceBorder {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

// How a fill meets what is already drawn: blended by its alpha, or its light (colour times alpha)
// added, each channel held at full (glows, sparks, additive particles).
enum class Blend : uint8_t { Normal, Additive };

// One corner of a textured or coloured triangle list. uv in 0..1 of the texture, top-left origin.
struct Vertex {
  Vector2 position;
  Color color = Color::white();
  Vector2 uv;
};

}  // namespace engine
