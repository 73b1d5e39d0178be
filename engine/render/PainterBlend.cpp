/*
 * Adds a colour onto the target's pixels directly, for shapes that brighten what is already there.
 * Both entry points leave early on an empty clip, then turn the colour and the painter's current
 * alpha into an SDL colour for AddConvex, which scans the polygon row by row. Triangle lists
 * become one flat polygon per triangle, while textured ones go back to the painter.
 */
#include "engine/render/PainterBlend.h"

#include <algorithm>
#include <cmath>

#include "engine/render/internal/RenderState.h"

namespace engine {
namespace {

// Adds the colour onto every pixel whose centre lies inside the convex polygon and the clip. Our
// own loop: the software renderer's additive triangles replace instead of add on this target.
void AddConvex(Painter::State& s, std::span<const Vector2> points, SDL_Color c) {
  if (!s.surface || points.size() < 3 || c.a == 0) return;
  float top = points[0].y, bottom = points[0].y;
  for (Vector2 p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const SDL_Rect& clip = s.clipPixels;
  int y0 = std::max(clip.y, static_cast<int>(std::ceil(top - 0.5f)));
  int y1 = std::min(clip.y + clip.h - 1, static_cast<int>(std::floor(bottom - 0.5f)));
  if (y0 > y1) return;
  // SDL queues its draw calls, so without this flush shapes drawn earlier would land on top of the
  // pixels written below.
  SDL_RenderFlush(s.renderer);  // what SDL still holds goes first
  // The light is scaled by alpha once for the whole shape: red 200 at alpha 128 adds 200 * 128 /
  // 255 = 100.
  const uint32_t ar = c.r * c.a / 255u, ag = c.g * c.a / 255u, ab = c.b * c.a / 255u;
  const size_t n = points.size();
  for (int y = y0; y <= y1; ++y) {
    float cy = static_cast<float>(y) + 0.5f;
    float left = 1e9f, right = -1e9f;
    for (size_t i = 0; i < n; ++i) {
      Vector2 a = points[i], b = points[(i + 1) % n];
      // A flat edge fails both tests, so the division below never meets a zero height. A row that
      // no edge crosses keeps left above right and draws nothing.
      if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
        float x = a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    int x0 = std::max(clip.x, static_cast<int>(std::ceil(left - 0.5f)));
    int x1 = std::min(clip.x + clip.w - 1, static_cast<int>(std::floor(right - 0.5f)));
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s.surface->pitch);
    for (int x = x0; x <= x1; ++x) {
      uint32_t p = row[x];
      uint32_t r = std::min(255u, ((p >> 16) & 0xFFu) + ar);
      uint32_t g = std::min(255u, ((p >> 8) & 0xFFu) + ag);
      uint32_t b = std::min(255u, (p & 0xFFu) + ab);
      // Each channel was capped at 255, so none carries into its neighbour; the target's own alpha
      // byte stays.
      row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
  }
}

}  // namespace

void FillConvexPolygonAdditive(Painter& painter, std::span<const Vector2> points, Color color) {
  Painter::State& s = painter.state();
  if (s.clipEmpty) return;
  AddConvex(s, points, ToSdl(color, s.Alpha()));
}

void DrawGeometryAdditive(Painter& painter, const Texture& texture, std::span<const Vertex> vertices) {
  Painter::State& s = painter.state();
  if (s.clipEmpty || vertices.size() < 3) return;
  if (!texture.empty()) {
    // Textured glows blend normally: the picture's own alpha shapes them.
    painter.DrawGeometry(texture, vertices);
    return;
  }
  float alpha = s.Alpha();
  // One or two vertices left over at the end are ignored.
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const Vector2 tri[3] = {vertices[i].position, vertices[i + 1].position, vertices[i + 2].position};
    Color mean = (vertices[i].color + vertices[i + 1].color + vertices[i + 2].color) / 3.0f;
    AddConvex(s, tri, ToSdl(mean, alpha));
  }
}

}  // namespace engine
