/*
 * Draws flat ground shapes and sprites from a body description, its transform and its material's
 * look. Draw picks a path by shape: outlines are built in local x and z, carried through the
 * transform to design pixels and filled by the view, while sprites go on to DrawWorldSprite. Boxes
 * first try a whole-pixel rectangle and fall back to a polygon when turned or when their look
 * needs it. Shapes made of points share the view's point buffer, so each path fills it afresh.
 * Footprint and outline queries use the same body data without drawing.
 */
#include "engine/world/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"
#include "engine/world/WorldView.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// Gives a sprite its world size when the body sets none: 64 pixels become 0.64 units.
constexpr float kSpritePixelsPerUnit = 100.0f;

// Capsule outline in local x, z: two half circles joined, along z.
void CapsulePoints(Vector2 size, Vector2 offset, int32_t perHalf, std::vector<Vector2>& out) {
  // size.x is the full width and size.y the full length: 1 by 3 gives r 0.5 and half 1, so the
  // ends lie at 1.5 either way. A length no greater than the width leaves half at 0, which is a
  // circle.
  float r = size.x * 0.5f;
  float half = Mathf::Max(0.0f, size.y * 0.5f - r);
  out.clear();
  for (int32_t i = 0; i <= perHalf; ++i) {  // top half: angles 0..pi
    float a = kTwoPi * 0.5f * static_cast<float>(i) / static_cast<float>(perHalf);
    out.push_back({offset.x + std::cos(a) * r, offset.y + half + std::sin(a) * r});
  }
  // Starts below the point where the top half ended; the step between them is one straight side,
  // and closing the polygon makes the other.
  for (int32_t i = 0; i <= perHalf; ++i) {  // bottom half: angles pi..2pi
    float a = kTwoPi * 0.5f + kTwoPi * 0.5f * static_cast<float>(i) / static_cast<float>(perHalf);
    out.push_back({offset.x + std::cos(a) * r, offset.y - half + std::sin(a) * r});
  }
}

}  // namespace

// True means the box is dealt with, even if nothing was drawn; false tells Draw to fill it as a
// polygon.
bool BodyRenderer::DrawStraightBox(WorldView& view, const Transform& t, const MaterialLook& look) const {
  // Unturned boxes (floor cells, walls, water) fill whole pixels, snapped at their edges, so that
  // cells side by side meet without a seam; only the plain, tint and outline looks take this path.
  if (look.mode != DrawMode::Plain && look.mode != DrawMode::Tint && look.mode != DrawMode::Outline) return false;
  Vector3 e = t.eulerAngles();
  // An angle just under a full turn, such as 359.9999, counts as straight too.
  auto straight = [](float a) { return std::fabs(a) < 1e-3f || std::fabs(a - 360.0f) < 1e-3f; };
  if (!straight(e.x) || !straight(e.y) || !straight(e.z)) return false;
  float hx = body.size.x * 0.5f, hz = body.size.y * 0.5f;
  // Two opposite corners are enough for an unturned box. Min and max below put them in order,
  // since a negative scale can swap them.
  Vector2 a = view.ToDesign(t.TransformPoint(Vector3(body.offset.x - hx, 0.0f, body.offset.y + hz)));
  Vector2 b = view.ToDesign(t.TransformPoint(Vector3(body.offset.x + hx, 0.0f, body.offset.y - hz)));
  float x0 = std::round(Mathf::Min(a.x, b.x)), x1 = std::round(Mathf::Max(a.x, b.x));
  float y0 = std::round(Mathf::Min(a.y, b.y)), y1 = std::round(Mathf::Max(a.y, b.y));
  // A box that rounds away to nothing still returns true, or the polygon path would draw it after
  // all.
  if (x1 <= x0 || y1 <= y0) return true;
  Painter& painter = view.painter();
  if (look.mode == DrawMode::Outline) {
    Color edge = look.edge;
    // The outline fades along with the body's own alpha.
    edge.a *= body.color.a;
    painter.FillRect(Rect(x0, y0, x1 - x0, y1 - y0), edge);
    // The edge is at least 2 pixels (1.5 rounded) but at most 40% of the shorter side: a 10-pixel
    // box allows 4, leaving 2 for the body. A 2-pixel box gets 0, and the body then fills all of
    // it.
    float w = std::round(Mathf::Max(1.5f, look.outlineWidth * view.pixelsPerUnit()));
    w = Mathf::Min(w, std::floor(Mathf::Min(x1 - x0, y1 - y0) * 0.4f));
    if (x1 - x0 > 2.0f * w && y1 - y0 > 2.0f * w) painter.FillRect(Rect(x0 + w, y0 + w, x1 - x0 - 2.0f * w, y1 - y0 - 2.0f * w), body.color);
    return true;
  }
  painter.FillRect(Rect(x0, y0, x1 - x0, y1 - y0), WorldView::Tinted(body.color, look));
  return true;
}

Vector2 BodyRenderer::footprint() const {
  const Transform* t = transform();
  Vector3 s = t->lossyScale();
  Vector2 size = body.size;
  if (body.shape == DrawnBody::Shape::Sprite && body.sprite && (size.x <= 0.0f || size.y <= 0.0f)) {
    // One missing side is enough to replace both with the picture's own size.
    size = body.sprite->size() / kSpritePixelsPerUnit;
  }
  if (body.shape == DrawnBody::Shape::Polygon && !body.points.empty()) {
    // A polygon has no use for body.size here: its extent is the bounding box of its points.
    Vector2 lo = body.points[0], hi = body.points[0];
    for (Vector2 p : body.points) {
      lo = Vector2(Mathf::Min(lo.x, p.x), Mathf::Min(lo.y, p.y));
      hi = Vector2(Mathf::Max(hi.x, p.x), Mathf::Max(hi.y, p.y));
    }
    size = hi - lo;
  }
  bool standing = body.shape == DrawnBody::Shape::Sprite && body.standing;
  float w = std::fabs(size.x * s.x), d = std::fabs(size.y * (standing ? s.x : s.z));
  if (standing || body.shape == DrawnBody::Shape::Circle) return {w, d};
  // A turned body's extent across and deep on the ground.
  float yaw = t->eulerAngles().y * Mathf::Deg2Rad;
  // The box around the turned rectangle: 2 by 1 turned by 90 degrees gives 1 by 2, and by 45
  // degrees about 2.12 both ways. Absolute values make the direction of the turn irrelevant.
  float c = std::fabs(std::cos(yaw)), n = std::fabs(std::sin(yaw));
  return {w * c + d * n, w * n + d * c};
}

void BodyRenderer::Draw(WorldView& view) {
  const Transform* t = transform();
  const MaterialLook& look = this->look();
  std::vector<Vector2>& points = view.points();
  switch (body.shape) {
    case DrawnBody::Shape::Circle: {
      Vector3 c = t->TransformPoint(Vector3(body.offset.x, 0.0f, body.offset.y));
      Vector3 s = t->lossyScale();
      float ppu = view.pixelsPerUnit();
      // Kept apart for x and z, so an uneven size or scale gives an ellipse.
      Vector2 radii(std::fabs(body.size.x * s.x) * 0.5f * ppu, std::fabs(body.size.y * s.z) * 0.5f * ppu);
      Vector2 at = view.ToDesign(c);
      if (!view.Visible(at, Mathf::Max(radii.x, radii.y))) return;
      view.FillEllipse(at, radii, body.color, look);
      return;
    }
    case DrawnBody::Shape::Box: {
      float hx = body.size.x * 0.5f, hz = body.size.y * 0.5f;
      if (DrawStraightBox(view, *t, look)) return;
      // Clockwise from the far left corner, seen from above.
      const Vector2 corners[4] = {{-hx, hz}, {hx, hz}, {hx, -hz}, {-hx, -hz}};
      points.clear();
      for (Vector2 k : corners) points.push_back(view.ToDesign(t->TransformPoint(Vector3(body.offset.x + k.x, 0.0f, body.offset.y + k.y))));
      view.FillPolygon(points, body.color, look);
      return;
    }
    case DrawnBody::Shape::Capsule: {
      float r = body.size.x * 0.5f * view.pixelsPerUnit();
      // More points for a larger capsule: a radius of 10 pixels gives 8 steps per half, 100 pixels
      // would give 44 and is held at 24.
      int32_t perHalf = std::clamp(static_cast<int32_t>(r * 0.4f) + 4, 4, 24);
      CapsulePoints(body.size, body.offset, perHalf, points);
      // The buffer holds local points up to here and design points afterwards, overwritten in
      // place.
      for (Vector2& p : points) p = view.ToDesign(t->TransformPoint(Vector3(p.x, 0.0f, p.y)));
      view.FillPolygon(points, body.color, look);
      return;
    }
    case DrawnBody::Shape::Polygon: {
      // Fewer than three points enclose no area.
      if (body.points.size() < 3) return;
      points.clear();
      for (Vector2 p : body.points) points.push_back(view.ToDesign(t->TransformPoint(Vector3(p.x + body.offset.x, 0.0f, p.y + body.offset.y))));
      view.FillPolygon(points, body.color, look);
      return;
    }
    case DrawnBody::Shape::Sprite: {
      if (!body.sprite) return;
      Vector2 size = body.size;
      if (size.x <= 0.0f || size.y <= 0.0f) size = body.sprite->size() / kSpritePixelsPerUnit;
      Vector3 s = t->lossyScale();
      // An upright picture takes its height from the scale's y, one lying on the ground from z.
      // The signs are kept, because DrawWorldSprite reads a negative size as a mirrored picture.
      Vector2 scaled(size.x * s.x, size.y * (body.standing ? s.y : s.z));
      Vector3 at = t->TransformPoint(Vector3(body.offset.x, 0.0f, body.offset.y));
      DrawWorldSprite(view, *body.sprite, at, t->eulerAngles().y, scaled, body.color, look, body.standing);
      return;
    }
  }
}

// Gives n points at even angles from local +x towards +z, in world space. Shapes other than the
// box are all treated as the ellipse that fits body.size. With n of 0 or less, out is left empty.
void BodyRenderer::OutlinePoints(int32_t n, std::vector<Vector3>& out) const {
  out.clear();
  if (n <= 0) return;
  const Transform* t = transform();
  float hx = body.size.x * 0.5f, hz = body.size.y * 0.5f;
  for (int32_t i = 0; i < n; ++i) {
    float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
    Vector2 local(std::cos(a) * hx, std::sin(a) * hz);
    if (body.shape == DrawnBody::Shape::Box) {
      // Onto the box's edge along the same direction.
      float k = 1.0f / Mathf::Max(std::fabs(std::cos(a)), std::fabs(std::sin(a)));
      // Stretching by k brings the larger of cosine and sine to 1: at 45 degrees k is 1.414 and
      // the point is the corner (hx, hz), at 0 degrees it is (hx, 0).
      local = Vector2(std::cos(a) * k * hx, std::sin(a) * k * hz);
    }
    out.push_back(t->TransformPoint(Vector3(body.offset.x + local.x, 0.0f, body.offset.y + local.y)));
  }
}

// size is in world units, and its sign mirrors the picture. heading, in degrees, turns only
// pictures that lie flat.
void DrawWorldSprite(WorldView& view, const Sprite& sprite, Vector3 position, float heading, Vector2 size, Color color,
                     const MaterialLook& look, bool standing, bool flipX, bool flipY) {
  float ppu = view.pixelsPerUnit();
  Vector2 at = view.ToDesign(position);
  float w = std::fabs(size.x) * ppu, h = std::fabs(size.y) * ppu;
  // w + h is a generous radius: no corner lies farther from the point, whatever the heading, or
  // the pivot as long as it is inside the picture.
  if (!view.Visible(at, w + h)) return;
  TextureDraw draw;
  draw.source = sprite.textureRect();
  draw.tint = WorldView::Tinted(color, look);
  // A flip asked for and a negative size cancel each other out.
  draw.flipX = flipX != (size.x < 0.0f);
  draw.flipY = flipY != (size.y < 0.0f);
  Texture texture = look.texture.empty() ? sprite.texture() : look.texture;
  // The sprite's rectangle belongs to its own texture, so with the material's picture the source
  // is emptied, which stands for the whole texture.
  if (look.texture) draw.source = Rect();
  Rect dest;
  if (standing) {
    // The pivot (from the bottom left) sits on the object's point.
    Vector2 pivot = sprite.pivot();
    // The pivot counts up from the bottom while design y runs down, hence 1 - pivot.y: with a
    // pivot y of 0 the bottom edge lies on the point.
    dest = Rect(at.x - w * pivot.x, at.y - h * (1.0f - pivot.y), w, h);
  } else {
    // Flat: the picture's top toward +z, turned clockwise on screen by the heading.
    dest = Rect(at.x - w * 0.5f, at.y - h * 0.5f, w, h);
    draw.rotation = heading;
  }
  // Each edge on its nearest whole pixel: pictures laid edge to edge, as the floor's tiles are, share
  // their edges instead of leaving a pixel of background between them where the scale is fractional.
  dest = Rect::MinMaxRect(std::round(dest.xMin()), std::round(dest.yMin()), std::round(dest.xMax()), std::round(dest.yMax()));
  if (look.mode == DrawMode::Additive) {
    // Added light: the quad's corners turned by hand, as the additive path draws triangles.
    float rad = draw.rotation * Mathf::Deg2Rad, c = std::cos(rad), s = std::sin(rad);
    Vector2 mid = dest.center();
    // With y running down a positive angle turns clockwise: at 90 degrees the offset (1, 0)
    // becomes (0, 1), from right of the centre to below it.
    auto turn = [&](Vector2 p) { Vector2 d = p - mid; return Vector2(mid.x + d.x * c - d.y * s, mid.y + d.x * s + d.y * c); };
    float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    Rect src = draw.source.width > 0.0f ? draw.source : Rect(0.0f, 0.0f, tw, th);
    // Source pixels become fractions of the texture: 32 to 64 in a width of 128 is u 0.25 to 0.5.
    // Swapping the ends mirrors the picture without moving the corners.
    float u0 = src.xMin() / tw, u1 = src.xMax() / tw, v0 = src.yMin() / th, v1 = src.yMax() / th;
    if (draw.flipX) std::swap(u0, u1);
    if (draw.flipY) std::swap(v0, v1);
    Vertex tl{turn({dest.xMin(), dest.yMin()}), draw.tint, {u0, v0}}, tr{turn({dest.xMax(), dest.yMin()}), draw.tint, {u1, v0}};
    Vertex br{turn({dest.xMax(), dest.yMax()}), draw.tint, {u1, v1}}, bl{turn({dest.xMin(), dest.yMax()}), draw.tint, {u0, v1}};
    if (!texture.empty()) {
      const Vertex quad[6] = {tl, tr, br, tl, br, bl};
      view.painter().DrawGeometry(texture, quad);
      return;
    }
    // No picture: the tint's light added over the quad, triangle by triangle.
    const Vector2 first[3] = {tl.position, tr.position, br.position}, second[3] = {tl.position, br.position, bl.position};
    view.painter().FillConvexPolygon(first, draw.tint, Blend::Additive);
    view.painter().FillConvexPolygon(second, draw.tint, Blend::Additive);
    return;
  }
  view.painter().DrawTexture(texture, dest, draw);
}

}  // namespace engine
