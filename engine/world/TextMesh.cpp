/*
 * Finds the object's point on the view and has the painter draw the text in a box laid around it
 * by the anchor.
 */
#include "engine/world/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Transform.h"
#include "engine/world/WorldView.h"

namespace engine {

TextMesh::TextMesh() : anchor(TextAnchor::MiddleCenter) {}

void TextMesh::Draw(WorldView& view) {
  if (text.empty()) return;
  float lineHeight = characterSize * static_cast<float>(fontSize) * view.pixelsPerUnit();
  int32_t pixels = std::clamp(static_cast<int32_t>(std::lround(lineHeight * 0.8f)), 4, 200);
  Vector2 at = view.ToDesign(transform()->position());
  // A box wide enough for any label, placed so the anchor point of the box is the object's point.
  float w = 2000.0f, h = lineHeight * 4.0f;
  int a = static_cast<int>(anchor);
  // Reads the anchor as row times 3 plus column: 5 is row 1, column 2, so fx is 1 and fy 0.5.
  float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  Rect box(at.x - w * fx, at.y - h * fy, w, h);
  TextSettings settings;
  settings.fontSize = pixels;
  settings.alignment = anchor;
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  TextStyle style;
  style.color = WorldView::Tinted(color, look());
  style.outline = outline;
  style.outlineColor = Color(0.0f, 0.0f, 0.0f, color.a * 0.8f);
  view.painter().DrawText(text, settings, box, style);
}

}  // namespace engine
