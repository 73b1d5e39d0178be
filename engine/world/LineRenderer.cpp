/*
 * Turns a list of world points into a flat ribbon on screen, and supplies those points from two
 * sources: a line whose points are set by code, and a trail that samples its object's position
 * into a ring buffer each LateUpdate. Both renderers gather world points in a shared scratch
 * buffer and hand them to DrawWorldStrip. That function measures the strip, converts each segment
 * to design pixels and widens it, then gives all the pieces to the painter in one call. Scratch
 * contents last only until the next strip is drawn.
 */
#include "engine/world/LineRenderer.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/world/Material.h"
#include "engine/world/WorldView.h"

namespace engine {
namespace {

// Buffers reused by every strip drawn (the main thread's), so that a frame of trails allocates nothing.
struct StripScratch {
  // Holds the input of DrawWorldStrip while it runs, so the strip code must not write to it; the
  // other three buffers are its own working space.
  std::vector<Vector3> worldPoints;
  std::vector<float> lengths;
  std::vector<Vector2> flatCorners;
  std::vector<Color> flatColors;
};

// Built on first use and kept from then on, so the vectors keep their capacity from one strip to
// the next.
StripScratch& Scratch() {
  static StripScratch scratch;
  return scratch;
}

// na and nb reach from the centre line to one edge, so the strip is twice as wide as they are
// long. v is 0 on that edge and 1 on the opposite one, and the two triangles share the diagonal a0
// to b1.
void Quad(std::vector<Vertex>& out, Vector2 a, Vector2 b, Vector2 na, Vector2 nb, Color ca, Color cb, float ua, float ub) {
  Vertex a0{a + na, ca, {ua, 0.0f}}, a1{a - na, ca, {ua, 1.0f}};
  Vertex b0{b + nb, cb, {ub, 0.0f}}, b1{b - nb, cb, {ub, 1.0f}};
  out.insert(out.end(), {a0, b0, b1, a0, b1, a1});
}

// An untextured piece filled in one colour, the mean of its ends: the painter's own fill, much
// cheaper than blended triangles, and a trail's pieces are short enough to read as a gradient. The
// pieces are gathered and filled in one call.
void FlatQuad(std::vector<Vector2>& corners, std::vector<Color>& colors, Vector2 a, Vector2 b, Vector2 na, Vector2 nb,
              Color ca, Color cb) {
  // The corners go round the outline, and each group of four belongs to one entry in colors: the
  // two lists must grow together.
  corners.insert(corners.end(), {a + na, b + nb, b - nb, a - na});
  colors.push_back((ca + cb) * 0.5f);
}

}  // namespace

// Width and colour follow the distance along the strip, not the point index: with points at 0, 1
// and 4 units the middle one takes t = 0.25.
void DrawWorldStrip(WorldView& view, std::span<const Vector3> points, const StripStyle& style, const Texture& texture,
                    const MaterialLook& look) {
  if (points.size() < 2) return;
  std::vector<float>& lengths = Scratch().lengths;
  lengths.resize(points.size());
  lengths[0] = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) lengths[i] = lengths[i - 1] + Vector3::Distance(points[i - 1], points[i]);
  float total = lengths.back();
  // A strip whose points all coincide has no direction, and total is a divisor below.
  if (total <= 1e-5f) return;
  const Texture& tex = texture.empty() ? look.texture : texture;
  bool textured = !tex.empty();
  float ppu = view.pixelsPerUnit();
  std::vector<Vertex>& out = view.vertices();
  out.clear();
  std::vector<Vector2>& corners = Scratch().flatCorners;
  std::vector<Color>& colors = Scratch().flatColors;
  corners.clear();
  colors.clear();
  for (size_t i = 1; i < points.size(); ++i) {
    float l0 = lengths[i - 1], l1 = lengths[i];
    if (l1 - l0 <= 1e-6f) continue;
    Vector2 a = view.ToDesign(points[i - 1]), b = view.ToDesign(points[i]);
    Vector2 d = b - a;
    float m = d.magnitude();
    // Points apart in the world can still land on the same design point; dividing by m would then
    // give no usable normal.
    if (m < 1e-4f) continue;
    Vector2 n(-d.y / m, d.x / m);
    // Textured strips split where the texture repeats, so each piece maps inside one copy of it.
    float u0 = l0 * style.textureScale.x + style.textureOffset.x;
    // With a scale of 2 and no offset, a segment from 1 to 1.5 units along the strip runs from u 2
    // to u 3.
    float u1 = l1 * style.textureScale.x + style.textureOffset.x;
    float from = 0.0f;
    // from and to are fractions of this segment. For u 0.5 to 2.25 the whole numbers 1 and 2 are
    // crossed at 0.286 and 0.857, which gives three pieces. An untextured segment stays whole.
    while (from < 1.0f) {
      float to = 1.0f;
      float uf = u0 + (u1 - u0) * from;
      if (textured && u1 != u0) {
        float next = u1 > u0 ? std::floor(uf) + 1.0f : std::ceil(uf) - 1.0f;
        float at = (next - u0) / (u1 - u0);
        // A cut must lie clearly past from, so each turn moves forward and the loop ends even when
        // rounding puts uf just short of a whole number.
        if (at > from + 1e-5f && at < 1.0f) to = at;
      }
      float ut = u0 + (u1 - u0) * to;
      float ta = (l0 + (l1 - l0) * from) / total, tb = (l0 + (l1 - l0) * to) / total;
      // Half the width in design pixels, since the normal is laid off to both sides.
      float wa = Mathf::Lerp(style.startWidth, style.endWidth, ta) * ppu * 0.5f;
      float wb = Mathf::Lerp(style.startWidth, style.endWidth, tb) * ppu * 0.5f;
      Color ca = WorldView::Tinted(Color::Lerp(style.startColor, style.endColor, ta), look);
      Color cb = WorldView::Tinted(Color::Lerp(style.startColor, style.endColor, tb), look);
      if (textured) {
        // Taking off the whole repeats brings u into 0..1. The small addition lets a piece from
        // 1.99999 to 3 count as copy 2 and not copy 1.
        float base = std::floor(Mathf::Min(uf, ut) + 1e-4f);
        Quad(out, a + d * from, a + d * to, n * wa, n * wb, ca, cb, uf - base, ut - base);
      } else {
        FlatQuad(corners, colors, a + d * from, a + d * to, n * wa, n * wb, ca, cb);
      }
      from = to;
    }
  }
  if (!colors.empty()) {
    view.painter().FillQuads(corners, colors, look.mode == DrawMode::Additive ? Blend::Additive : Blend::Normal);
  }
  if (out.empty()) return;
  view.painter().DrawGeometry(tex, out);
}

// LineRenderer

void LineRenderer::SetPositionCount(int32_t count) {
  // Growing from an empty list fills with zero vectors; a negative count empties the list.
  if (count < 0) count = 0;
  Vector3 last = positions_.empty() ? Vector3() : positions_.back();
  positions_.resize(static_cast<size_t>(count), last);
}

// Out of range reads as the zero vector, without the error line that SetPosition writes.
Vector3 LineRenderer::GetPosition(int32_t index) const {
  if (index < 0 || index >= positionCount()) return Vector3();
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int32_t index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " outside " +
               std::to_string(positionCount()) + " points");
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) { positions_.assign(positions.begin(), positions.end()); }

// The first point stands for the whole line, brought into world space if the points are local.
Vector3 LineRenderer::sortPoint() const {
  if (positions_.empty()) return transform()->position();
  return useWorldSpace ? positions_[0] : transform()->TransformPoint(positions_[0]);
}

Vector2 LineRenderer::footprint() const { return {style.startWidth, style.startWidth}; }

void LineRenderer::Draw(WorldView& view) {
  if (positions_.size() < 2) return;
  std::vector<Vector3>& points = Scratch().worldPoints;
  points.clear();
  const Transform* t = transform();
  for (const Vector3& p : positions_) points.push_back(useWorldSpace ? p : t->TransformPoint(p));
  // The closing segment counts towards the length, so the end width and colour are reached back at
  // the first point.
  if (loop) points.push_back(points.front());
  DrawWorldStrip(view, points, style, texture, look());
}

// TrailRenderer

float TrailRenderer::Now() const { return useUnscaledTime ? Time::unscaledTime() : Time::time(); }

// Wraps round the ring: with head_ 62 in 64 slots, i = 5 is slot 3. Needs a filled ring and i
// below count_.
const TrailRenderer::Point& TrailRenderer::At(int32_t i) const {
  return ring_[static_cast<size_t>((head_ + i) % static_cast<int32_t>(ring_.size()))];
}

void TrailRenderer::Clear() {
  head_ = 0;
  count_ = 0;
}

// The ring is sized once, at the first enable, with at least two slots; later changes to maxPoints
// do not resize it.
void TrailRenderer::OnEnable() {
  WorldRenderer::OnEnable();
  if (ring_.empty()) ring_.resize(static_cast<size_t>(Mathf::Max(2, maxPoints)));
}

// Points lie in order of time, so the search stops at the first one still young enough.
void TrailRenderer::DropOld(float now) {
  while (count_ > 0 && now - At(0).time > time) {
    head_ = (head_ + 1) % static_cast<int32_t>(ring_.size());
    --count_;
  }
}

// Old points are dropped before emitting is looked at, so that a trail that stopped recording
// still shortens.
void TrailRenderer::LateUpdate() {
  float now = Now();
  DropOld(now);
  if (!emitting || ring_.empty()) return;
  Vector3 p = transform()->position();
  // Measured from the last recorded point, not the last frame, so slow movement adds up until it
  // counts.
  if (count_ > 0 && Vector3::Distance(At(count_ - 1).position, p) < minVertexDistance) return;
  int32_t capacity = static_cast<int32_t>(ring_.size());
  if (count_ == capacity) {  // full: the oldest goes
    // This frees the very slot written next: with 4 slots and head_ 1, head_ becomes 2, count_ 3,
    // and (2 + 3) % 4 is slot 1.
    head_ = (head_ + 1) % capacity;
    --count_;
  }
  ring_[static_cast<size_t>((head_ + count_) % capacity)] = Point{p, now};
  ++count_;
}

void TrailRenderer::Draw(WorldView& view) {
  if (count_ == 0) return;
  std::vector<Vector3>& points = Scratch().worldPoints;
  points.clear();
  // Newest first: the object itself, then the recorded points back in time.
  Vector3 head = transform()->position();
  // Starting at the live position keeps the trail attached to the object between two recordings.
  points.push_back(head);
  for (int32_t i = count_ - 1; i >= 0; --i) {
    if (Vector3::Distance(At(i).position, points.back()) > 1e-5f) points.push_back(At(i).position);
  }
  DrawWorldStrip(view, points, style, texture, look());
}

}  // namespace engine
