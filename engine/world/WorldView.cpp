/*
 * Turns fills with a material look into painter calls. Plain, tint and additive looks take one
 * fill; rim and outline take two, the full shape in the edge colour and then a smaller one over it
 * in the inner colour. The scratch vectors are static and shared by all views, so their contents
 * last until the next use by whichever view, and views must not fill from several threads at once.
 */
#include "engine/world/WorldView.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Painter.h"
#include "engine/world/Material.h"

namespace engine {
namespace {

struct Scratch {
  std::vector<Vector2> points, shape, inner;
  std::vector<Vertex> vertices;
};
Scratch& S() {
  static Scratch scratch;
  return scratch;
}

constexpr float kTwoPi = 6.28318530718f;

// Positive when b turns counter-clockwise from a, with y taken as up; its size is the area of the
// parallelogram they span.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Color Clamp(Color c) {
  return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
}

}  // namespace

WorldView::WorldView(Painter& painter, Vector3 center, float pixelsPerUnit, float heightLean)
    : painter_(painter),
      center_(center),
      ppu_(pixelsPerUnit),
      lean_(heightLean),
      halfWidth_(static_cast<float>(painter.width()) * 0.5f),
      halfHeight_(static_cast<float>(painter.height()) * 0.5f),
      points_(S().points),
      shape_(S().shape),
      inner_(S().inner),
      vertices_(S().vertices) {}

Color WorldView::Tinted(Color color, const MaterialLook& look) {
  switch (look.mode) {
    case DrawMode::Plain:
    case DrawMode::Outline:
      return color;
    case DrawMode::Tint:
    case DrawMode::Additive:
      return color * look.tint;
    case DrawMode::Rim: {
      // The body takes a little of the rim light all over; the edge takes it fully (see FillPolygon).
      Color body = color * look.tint;
      // With power 1, an opaque edge, body red 0.2 and edge red 1, the inside gets 0.2 + 0.35 =
      // 0.55, while the edge colour gets 1.2, clamped to 1. Alpha stays the body's.
      float k = 0.35f * Mathf::Max(0.0f, look.power) * look.edge.a;
      return Clamp(Color(body.r + look.edge.r * k, body.g + look.edge.g * k, body.b + look.edge.b * k, body.a));
    }
  }
  return color;
}

void WorldView::FillPolygonPlain(std::span<const Vector2> points, Color color, bool additive) {
  painter_.FillConvexPolygon(points, color, additive ? Blend::Additive : Blend::Normal);
}

std::span<const Vector2> WorldView::EllipsePoints(Vector2 center, Vector2 radii) {
  float r = Mathf::Max(std::fabs(radii.x), std::fabs(radii.y));
  // More points for bigger ellipses: a radius of 10 gives 16 points, and from 50 up the count
  // stays at 48.
  int32_t n = std::clamp(static_cast<int32_t>(r * 0.8f) + 8, 8, 48);
  shape_.resize(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
    shape_[static_cast<size_t>(i)] = {center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y};
  }
  // The span views shape_, so the next call overwrites it.
  return shape_;
}

void WorldView::FillEllipsePlain(Vector2 center, Vector2 radii, Color color, bool additive) {
  painter_.FillEllipse(center, radii, color, additive ? Blend::Additive : Blend::Normal);
}

void WorldView::FillEllipse(Vector2 center, Vector2 radii, Color color, const MaterialLook& look) {
  if (radii.x <= 0.0f || radii.y <= 0.0f) return;
  switch (look.mode) {
    case DrawMode::Plain:
    case DrawMode::Tint:
    case DrawMode::Additive:
      painter_.FillEllipse(center, radii, Tinted(color, look), look.mode == DrawMode::Additive ? Blend::Additive : Blend::Normal);
      return;
    case DrawMode::Rim:
    case DrawMode::Outline: {
      // The band as for polygons: at most 40 % of the smaller radius.
      bool rim = look.mode == DrawMode::Rim;
      // The rim is 0.12 world units wide but at least 2 pixels: 6 pixels at 50 pixels per unit, 2
      // at 10.
      float band = rim ? Mathf::Max(2.0f, 0.12f * ppu_) : Mathf::Max(1.5f, look.outlineWidth * ppu_);
      // Keeps the inner radii positive: radii of 20 and 5 cap the band at 2, leaving 18 and 3.
      band = Mathf::Min(band, Mathf::Min(radii.x, radii.y) * 0.4f);
      Color edge, inner;
      if (rim) {
        Color body = color * look.tint;
        float k = Mathf::Max(0.0f, look.power) * look.edge.a;
        edge = Clamp(Color(body.r + look.edge.r * k, body.g + look.edge.g * k, body.b + look.edge.b * k, body.a));
        inner = Tinted(color, look);
      } else {
        edge = look.edge;
        // Scaling by the body's alpha makes the outline fade together with the body.
        edge.a *= color.a;
        inner = color;
      }
      painter_.FillEllipse(center, radii, edge);
      painter_.FillEllipse(center, Vector2(radii.x - band, radii.y - band), inner);
      return;
    }
  }
}

// Needs at least one point, which FillPolygon's size check ensures. The input must not be inner_
// itself, since corners are overwritten while later ones still read their neighbours.
void WorldView::ShrunkPolygon(std::span<const Vector2> points, float pixels) {
  // Each edge moved inward by the same distance, corners where the moved edges meet: an even band
  // however long or narrow the shape. The band never eats more than 40 % of the shape's depth.
  const size_t n = points.size();
  Vector2 c;
  for (Vector2 p : points) c += p;
  c = c / static_cast<float>(n);
  float area = 0.0f;
  // The sum is twice the signed area; just its sign is used, to learn the winding and so which
  // side is inward.
  for (size_t i = 0; i < n; ++i) area += Cross(points[i], points[(i + 1) % n]);
  float side = area >= 0.0f ? 1.0f : -1.0f;
  float inradius = 1e9f;
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = points[i], b = points[(i + 1) % n];
    Vector2 e = b - a;
    float m = e.magnitude();
    // A repeated point gives an edge of no length, which would divide by zero below.
    if (m < 1e-4f) continue;
    // Cross product over edge length is the distance from the averaged centre to the edge's line.
    // A square of side 10 gives 5, so the band is capped at 2.
    inradius = Mathf::Min(inradius, std::fabs(Cross(e, c - a)) / m);
  }
  float d = Mathf::Min(pixels, inradius * 0.4f);
  inner_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    Vector2 prev = points[(i + n - 1) % n], p = points[i], next = points[(i + 1) % n];
    Vector2 e1 = (p - prev).normalized(), e2 = (next - p).normalized();
    // The inward normal of an edge: to its left for a counter-clockwise (positive area) polygon.
    Vector2 n1 = Vector2(-e1.y, e1.x) * side, n2 = Vector2(-e2.y, e2.x) * side;
    // A repeated corner has one edge without direction; borrowing the other edge's normal moves
    // the point straight inward by d.
    if (e1.sqrMagnitude() == 0.0f) n1 = n2;
    if (e2.sqrMagnitude() == 0.0f) n2 = n1;
    // At a square corner the dot product is 0 and k is 1, so the point moves d along both normals;
    // on a straight run k is 2 and it moves d once. Where edges double back k nears 0 and the
    // division would throw the corner far away, hence the fallback to one normal.
    float k = 1.0f + Vector2::Dot(n1, n2);
    inner_[i] = k > 1e-3f ? p + (n1 + n2) * (d / k) : p + n1 * d;
  }
}

void WorldView::FillPolygon(std::span<const Vector2> points, Color color, const MaterialLook& look) {
  // Fewer than three points enclose no area.
  if (points.size() < 3) return;
  switch (look.mode) {
    case DrawMode::Plain:
    case DrawMode::Tint:
      painter_.FillConvexPolygon(points, Tinted(color, look));
      return;
    case DrawMode::Additive:
      painter_.FillConvexPolygon(points, Tinted(color, look), Blend::Additive);
      return;
    case DrawMode::Rim: {
      Color inner = Tinted(color, look);
      Color body = color * look.tint;
      float k = Mathf::Max(0.0f, look.power) * look.edge.a;
      Color edge = Clamp(Color(body.r + look.edge.r * k, body.g + look.edge.g * k, body.b + look.edge.b * k, body.a));
      painter_.FillConvexPolygon(points, edge);
      ShrunkPolygon(points, Mathf::Max(2.0f, 0.12f * ppu_));
      painter_.FillConvexPolygon(inner_, inner);
      return;
    }
    case DrawMode::Outline: {
      Color edge = look.edge;
      edge.a *= color.a;
      painter_.FillConvexPolygon(points, edge);
      ShrunkPolygon(points, Mathf::Max(1.5f, look.outlineWidth * ppu_));
      painter_.FillConvexPolygon(inner_, color);
      return;
    }
  }
}

}  // namespace engine
