/*
 * Fills convex polygons and ellipses by writing rows of pixels straight into the target's surface,
 * either blended or added. Each entry point turns the colour and the painter's alpha into an SDL
 * colour; the shape is then cut into one span per row, clipped, and handed to a RowFiller that
 * writes it. Polygons take their spans from ScanConvex and ellipses from the circle equation.
 * SDL's queued drawing is flushed before the first span, so the order of drawing holds.
 */
#include "engine/render/PainterFill.h"

#include <algorithm>
#include <cmath>

#include "engine/render/internal/RenderState.h"

namespace engine {
namespace {

enum class Mode { Blend, Add };

// Calls row(y, x0, x1) for each pixel row of the polygon inside the clip: the pixels whose centres
// are at or right of the left edge and left of the right one. Each edge's slope is found once.
template <typename Row>
void ScanConvex(const Painter::State& s, std::span<const Vector2> points, Row row) {
  struct Edge {
    float y0, y1, x0, slope;  // y0 < y1; x at y0; dx per dy
  };
  // Room for the edges on the stack. Points past this number would be ignored, so FillConvex
  // splits larger polygons before calling.
  constexpr size_t kMaxEdges = 64;
  Edge edges[kMaxEdges];
  size_t count = 0;
  const size_t n = std::min(points.size(), kMaxEdges);
  float top = points[0].y, bottom = points[0].y;
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = points[i], b = points[(i + 1) % n];
    top = std::min(top, a.y);
    bottom = std::max(bottom, a.y);
    if (a.y == b.y) continue;  // flat edges bound no row
    if (a.y > b.y) std::swap(a, b);
    // From (2, 1) to (8, 4) the slope is 2, so the row centred at y 1.5 meets the edge at x = 2 +
    // 0.5 * 2 = 3.
    edges[count++] = Edge{a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)};
  }
  const SDL_Rect& clip = s.clipPixels;
  int y0 = std::max(clip.y, static_cast<int>(std::ceil(top - 0.5f)));
  int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(bottom - 0.5f)));
  for (int y = y0; y < y1; ++y) {
    float cy = static_cast<float>(y) + 0.5f;
    float left = 1e9f, right = -1e9f;
    for (size_t i = 0; i < count; ++i) {
      const Edge& e = edges[i];
      // The upper end belongs to the edge and the lower end does not, matching the row range
      // above.
      if (cy < e.y0 || cy >= e.y1) continue;
      float x = e.x0 + (cy - e.y0) * e.slope;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    // No edge crossed this row, so left and right still hold their starting values.
    if (right < left) continue;
    int x0 = std::max(clip.x, static_cast<int>(std::ceil(left - 0.5f)));
    // One past the last pixel. With a shared edge at x 10.5, the shape on its left ends at
    // ceil(10.0) = 10 and the one on its right starts at 10, so pixel 10 is filled once.
    int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(right - 0.5f)));
    if (x1 > x0) row(y, x0, x1);
  }
}

// Fills pixel runs of one row in one colour, blended or added.
struct RowFiller {
  Painter::State& s;
  SDL_Color c;
  Mode mode;
  uint8_t* base;
  int pitch;
  // The packed colour serves opaque fills; the other three are the channels already scaled by
  // alpha, for adding.
  uint32_t argb, ar, ag, ab;

  // Reads the surface at once, so callers must have checked that there is one.
  RowFiller(Painter::State& state, SDL_Color color, Mode m)
      : s(state), c(color), mode(m), base(static_cast<uint8_t*>(state.surface->pixels)), pitch(state.surface->pitch),
        argb((uint32_t{color.a} << 24) | (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b),
        ar(color.r * color.a / 255u), ag(color.g * color.a / 255u), ab(color.b * color.a / 255u) {
    SDL_RenderFlush(state.renderer);  // what SDL still holds goes first
  }
  void operator()(int y, int x0, int x1) const {
    auto* row = reinterpret_cast<uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * pitch);
    if (mode == Mode::Add) {
      for (int x = x0; x < x1; ++x) {
        uint32_t p = row[x];
        uint32_t r = std::min(255u, ((p >> 16) & 0xFFu) + ar);
        uint32_t g = std::min(255u, ((p >> 8) & 0xFFu) + ag);
        uint32_t b = std::min(255u, (p & 0xFFu) + ab);
        row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
      }
      return;
    }
    // A block one row high that starts at the span's first pixel. Full alpha overwrites the pixels
    // without reading them.
    pixels::Block block{row + x0, pitch, x1 - x0, 1};
    if (c.a == 255) pixels::Fill(block, argb);
    else pixels::BlendFill(block, c.r, c.g, c.b, c.a);
  }
};

void FillConvex(Painter::State& s, std::span<const Vector2> points, SDL_Color c, Mode mode) {
  if (!s.surface || s.clipEmpty || points.size() < 3 || c.a == 0) return;
  // Made once per polygon: ScanConvex receives copies, and copying does not flush again.
  RowFiller fill(s, c, mode);
  if (points.size() <= 64) {
    ScanConvex(s, points, fill);
    return;
  }
  // Many corners: a fan of convex pieces from the first one; the half-open edges fill each pixel of
  // a shared diagonal once.
  Vector2 piece[64];
  // Each piece starts at the last corner of the one before, so no gap opens. With 100 points the
  // first piece takes point 0 and points 1 to 63, the second point 0 and points 63 to 99.
  for (size_t first = 1; first + 1 < points.size(); first += 62) {
    size_t last = std::min(points.size() - 1, first + 62);
    piece[0] = points[0];
    size_t k = 1;
    for (size_t i = first; i <= last; ++i) piece[k++] = points[i];
    ScanConvex(s, std::span<const Vector2>(piece, k), fill);
  }
}

}  // namespace

void FillConvexPolygonDirect(Painter& painter, std::span<const Vector2> points, Color color) {
  Painter::State& s = painter.state();
  FillConvex(s, points, ToSdl(color, s.Alpha()), Mode::Blend);
}

void FillConvexPolygonAdditive(Painter& painter, std::span<const Vector2> points, Color color) {
  Painter::State& s = painter.state();
  FillConvex(s, points, ToSdl(color, s.Alpha()), Mode::Add);
}

void FillEllipseDirect(Painter& painter, Vector2 center, Vector2 radii, Color color, bool additive) {
  Painter::State& s = painter.state();
  SDL_Color c = ToSdl(color, s.Alpha());
  // A negative radius counts as its size; a zero one draws nothing and would divide by zero below.
  float rx = std::fabs(radii.x), ry = std::fabs(radii.y);
  if (!s.surface || s.clipEmpty || c.a == 0 || rx <= 0.0f || ry <= 0.0f) return;
  const SDL_Rect& clip = s.clipPixels;
  int y0 = std::max(clip.y, static_cast<int>(std::ceil(center.y - ry - 0.5f)));
  int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(center.y + ry - 0.5f)));
  // Leaving before the filler is made spares a flush for an ellipse outside the clip.
  if (y0 >= y1) return;
  RowFiller fill(s, c, additive ? Mode::Add : Mode::Blend);
  for (int y = y0; y < y1; ++y) {
    float dy = (static_cast<float>(y) + 0.5f - center.y) / ry;
    float k = 1.0f - dy * dy;
    if (k <= 0.0f) continue;
    // Half the ellipse's width at this row's centre. For centre (10, 10) and radii 5, row 7 gives
    // dy -0.5, k 0.75 and half about 4.33, so pixels 6 to 13 are filled.
    float half = rx * std::sqrt(k);
    int x0 = std::max(clip.x, static_cast<int>(std::ceil(center.x - half - 0.5f)));
    int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(center.x + half - 0.5f)));
    if (x1 > x0) fill(y, x0, x1);
  }
}

void DrawGeometryAdditive(Painter& painter, const Texture& texture, std::span<const Vertex> vertices) {
  Painter::State& s = painter.state();
  if (s.clipEmpty || vertices.size() < 3) return;
  if (!texture.empty()) {
    painter.DrawGeometry(texture, vertices);
    return;
  }
  float alpha = s.Alpha();
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const Vector2 tri[3] = {vertices[i].position, vertices[i + 1].position, vertices[i + 2].position};
    Color mean = (vertices[i].color + vertices[i + 1].color + vertices[i + 2].color) / 3.0f;
    // One flat colour per triangle: corner alphas of 0, 0 and 0.9 add the whole triangle at 0.3.
    // The half-open edges matter here, since a pixel filled twice along a shared edge would show
    // as a brighter line.
    FillConvex(s, tri, ToSdl(mean, alpha), Mode::Add);
  }
}

}  // namespace engine
