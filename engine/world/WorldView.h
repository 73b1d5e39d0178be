// What a world renderer draws through while a camera renders: the camera's projection from world
// points to design pixels, the painter, and shape fills that honour a material's look (tint, rim,
// additive, outline). Scratch buffers are kept across frames so a steady frame allocates nothing.
// Made by the camera for one render; renderers never keep it.
#pragma once
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Painter.h"

namespace engine {

struct MaterialLook;

class WorldView {
 public:
  WorldView(Painter& painter, Vector3 center, float pixelsPerUnit, float heightLean);

  Painter& painter() { return painter_; }
  // A world point in design pixels: x right, y down; height lifts it up the screen.
  Vector2 ToDesign(Vector3 world) const {
    return {halfWidth_ + (world.x - center_.x) * ppu_, halfHeight_ - (world.z + world.y * lean_ - center_.z) * ppu_};
  }
  float pixelsPerUnit() const { return ppu_; }
  float heightLean() const { return lean_; }
  // The target in design pixels.
  Rect bounds() const { return Rect(0.0f, 0.0f, halfWidth_ * 2.0f, halfHeight_ * 2.0f); }
  // Whether a circle of design pixels touches the target.
  bool Visible(Vector2 center, float radius) const {
    return center.x + radius >= 0.0f && center.y + radius >= 0.0f && center.x - radius <= halfWidth_ * 2.0f &&
           center.y - radius <= halfHeight_ * 2.0f;
  }

  // A convex polygon in design pixels, its colour through the look: tint multiplies; rim brightens
  // toward the rim colour at the edge; outline rings it; additive adds its light.
  void FillPolygon(std::span<const Vector2> points, Color color, const MaterialLook& look);
  // An ellipse of design-pixel radii.
  void FillEllipse(Vector2 center, Vector2 radii, Color color, const MaterialLook& look);
  // The plain fills under the looks.
  void FillPolygonPlain(std::span<const Vector2> points, Color color, bool additive = false);
  void FillEllipsePlain(Vector2 center, Vector2 radii, Color color, bool additive = false);
  // Points around an ellipse into the scratch buffer (enough for its size on screen).
  std::span<const Vector2> EllipsePoints(Vector2 center, Vector2 radii);

  // Scratch for renderers (emptied by the one who uses it).
  std::vector<Vector2>& points() { return points_; }
  std::vector<Vertex>& vertices() { return vertices_; }

  // The look's colour for a body of this colour.
  static Color Tinted(Color color, const MaterialLook& look);

 private:
  void ShrunkPolygon(std::span<const Vector2> points, float pixels);

  Painter& painter_;
  Vector3 center_;
  float ppu_;
  float lean_;
  float halfWidth_;
  float halfHeight_;
  std::vector<Vector2>& points_;
  std::vector<Vector2>& shape_;
  std::vector<Vector2>& inner_;
  std::vector<Vertex>& vertices_;
};

}  // namespace engine
