#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/math/Mathf.h"
#include "engine/render/internal/RenderState.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin());
  float y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax());
  float y1 = std::min(a.yMax(), b.yMax());
  if (x1 < x0) x1 = x0;
  if (y1 < y0) y1 = y0;
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

SDL_Vertex V(Vector2 p, SDL_Color c, float u = 0.0f, float v = 0.0f) {
  return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{u, v}};
}

int32_t CircleSegments(float radius) {
  return static_cast<int32_t>(std::clamp(kTwoPi * radius / 4.0f, 12.0f, 160.0f));
}

// Clips a convex polygon to a rectangle (one half-plane at a time).
std::vector<Vector2> ClipToRect(std::vector<Vector2> poly, const Rect& r) {
  auto clipEdge = [&](auto inside, auto cross) {
    std::vector<Vector2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      Vector2 a = poly[i];
      Vector2 b = poly[(i + 1) % poly.size()];
      bool ia = inside(a), ib = inside(b);
      if (ia) out.push_back(a);
      if (ia != ib) out.push_back(cross(a, b));
    }
    poly = std::move(out);
  };
  auto atX = [](Vector2 a, Vector2 b, float x) { return Vector2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
  auto atY = [](Vector2 a, Vector2 b, float y) { return Vector2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
  float x0 = r.xMin(), x1 = r.xMax(), y0 = r.yMin(), y1 = r.yMax();
  clipEdge([&](Vector2 p) { return p.x >= x0; }, [&](Vector2 a, Vector2 b) { return atX(a, b, x0); });
  if (poly.empty()) return poly;
  clipEdge([&](Vector2 p) { return p.x <= x1; }, [&](Vector2 a, Vector2 b) { return atX(a, b, x1); });
  if (poly.empty()) return poly;
  clipEdge([&](Vector2 p) { return p.y >= y0; }, [&](Vector2 a, Vector2 b) { return atY(a, b, y0); });
  if (poly.empty()) return poly;
  clipEdge([&](Vector2 p) { return p.y <= y1; }, [&](Vector2 a, Vector2 b) { return atY(a, b, y1); });
  return poly;
}

Rect SourceOf(const Texture& texture, const TextureDraw& draw) {
  if (draw.source.width == 0.0f || draw.source.height == 0.0f) {
    return Rect(0.0f, 0.0f, static_cast<float>(texture.width()), static_cast<float>(texture.height()));
  }
  return draw.source;
}

SDL_Rect ToSdlRect(const Rect& r) {
  auto pixel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e6f, 1.0e6f))); };
  int x0 = pixel(r.xMin()), y0 = pixel(r.yMin()), x1 = pixel(r.xMax()), y1 = pixel(r.yMax());
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void Painter::State::ApplyClip() {
  SDL_Rect whole{0, 0, surface ? surface->w : 0, surface ? surface->h : 0};
  if (clips.empty()) {
    clipEmpty = false;
    clipPixels = whole;
    SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  SDL_Rect r = ToSdlRect(clips.back());
  clipEmpty = r.w <= 0 || r.h <= 0;
  clipPixels = clipEmpty ? SDL_Rect{0, 0, 0, 0} : Intersect(r, whole);
  if (!clipEmpty) SDL_RenderSetClipRect(renderer, &r);
}

bool Painter::State::ClippedBlock(const SDL_Rect& r, pixels::Block* block, SDL_Point* moved) {
  if (!surface) return false;
  SDL_Rect c = Intersect(r, clipPixels);
  if (c.w <= 0 || c.h <= 0) return false;
  SDL_RenderFlush(renderer);  // anything SDL still holds goes first
  auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(c.y) * surface->pitch;
  *block = pixels::Block{reinterpret_cast<uint32_t*>(row) + c.x, surface->pitch, c.w, c.h};
  *moved = SDL_Point{c.x - r.x, c.y - r.y};
  return true;
}

void Painter::State::CopyPixels(const Texture::Data& image, bool gray, const SDL_Rect& from, const SDL_Rect& to,
                                SDL_Color mod) {
  const SDL_Surface* source = gray ? image.Gray() : image.surface;
  pixels::Block block;
  SDL_Point moved;
  if (!source || !ClippedBlock(to, &block, &moved)) return;
  pixels::ConstBlock src{static_cast<const uint32_t*>(source->pixels), source->pitch};
  int x = from.x + moved.x, y = from.y + moved.y;
  pixels::Tint tint{mod.r, mod.g, mod.b, mod.a};
  if (tint.plain() && image.opaque) pixels::Copy(block, src, x, y);
  else if (tint.plain()) pixels::BlendCopy(block, src, image.Spans(), x, y);
  else pixels::ModulatedBlendCopy(block, src, image.Spans(), x, y, tint);
}

bool Painter::State::StretchPixels(const Texture::Data& image, bool gray, const SDL_Rect& from, const SDL_Rect& to,
                                   SDL_Color mod) {
  constexpr int kLargest = 32767;
  if (from.w > kLargest || from.h > kLargest || to.w > kLargest || to.h > kLargest) return false;
  const SDL_Surface* source = gray ? image.Gray() : image.surface;
  if (!source || !surface || from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return true;
  pixels::Stretch stretch{pixels::ConstBlock{static_cast<const uint32_t*>(source->pixels), source->pitch}, from.x,
                          from.y, from.w, from.h, to.w, to.h};
  SDL_Rect placed = to;  // where the stretched picture's top left lands
  bool inside = to.x >= 0 && to.y >= 0 && to.x + to.w <= surface->w && to.y + to.h <= surface->h;
  if (inside) {
    // SDL cuts a clipped stretch down to the visible part first, source and destination alike, in
    // floating point, and stretches that part on its own.
    // Along one axis: source from s0 to s1, destination from d0 to d1 relative to the clip, which
    // is size long.
    auto cut = [](double& s0, double& s1, double& d0, double& d1, double scale, int size) {
      if (d0 < 0) {
        s0 -= d0 / scale;
        d0 = 0;
      }
      if (d1 > size) {
        s1 -= (d1 - size) / scale;
        d1 = size;
      }
    };
    double sx0 = from.x, sy0 = from.y, sx1 = sx0 + from.w, sy1 = sy0 + from.h;
    double dx0 = to.x - clipPixels.x, dy0 = to.y - clipPixels.y;
    double dx1 = dx0 + to.w, dy1 = dy0 + to.h;
    cut(sx0, sx1, dx0, dx1, static_cast<double>(to.w) / from.w, clipPixels.w);
    cut(sy0, sy1, dy0, dy1, static_cast<double>(to.h) / from.h, clipPixels.h);
    auto whole = [](double v) { return static_cast<int>(std::round(v)); };
    SDL_Rect part{whole(sx0), whole(sy0), whole(sx1 - sx0), whole(sy1 - sy0)};
    SDL_Rect shown{whole(dx0 + clipPixels.x), whole(dy0 + clipPixels.y), whole(dx1 - dx0), whole(dy1 - dy0)};
    part = Intersect(part, SDL_Rect{0, 0, source->w, source->h});
    shown = Intersect(shown, clipPixels);
    if (shown.w <= 0 || shown.h <= 0 || part.w <= 0 || part.h <= 0) return true;
    stretch = pixels::Stretch{stretch.image, part.x, part.y, part.w, part.h, shown.w, shown.h};
    placed = shown;
  }
  pixels::Block block;
  SDL_Point moved;
  if (!ClippedBlock(placed, &block, &moved)) return true;
  pixels::StretchCopy(block, stretch, moved.x, moved.y, image.opaque, pixels::Tint{mod.r, mod.g, mod.b, mod.a},
                      &stretchScratch);
  return true;
}

void Painter::State::ResetStacks() {
  clips.clear();
  alphas.clear();
  ApplyClip();
}

Painter::Painter(std::unique_ptr<State> state) : state_(std::move(state)) {}
Painter::~Painter() = default;

int32_t Painter::width() const { return state_->width; }
int32_t Painter::height() const { return state_->height; }

void Painter::FillRect(const Rect& rect, Color color) {
  State& s = *state_;
  SDL_Color c = ToSdl(color, s.Alpha());
  if (s.clipEmpty || c.a == 0 || rect.width == 0.0f || rect.height == 0.0f) return;
  SDL_Rect r = Truncated(rect.xMin(), rect.yMin(), std::fabs(rect.width), std::fabs(rect.height), 1);
  pixels::Block block;
  SDL_Point moved;
  if (!s.ClippedBlock(r, &block, &moved)) return;
  if (c.a == 255) {
    pixels::Fill(block, (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b);
  } else {
    pixels::BlendFill(block, c.r, c.g, c.b, c.a);
  }
}

void Painter::DrawRectOutline(const Rect& rect, Color color, float width) {
  float w = std::min({width, std::fabs(rect.width) * 0.5f, std::fabs(rect.height) * 0.5f});
  if (w <= 0.0f) return;
  float x0 = rect.xMin(), y0 = rect.yMin(), x1 = rect.xMax(), y1 = rect.yMax();
  FillRect(Rect::MinMaxRect(x0, y0, x1, y0 + w), color);
  FillRect(Rect::MinMaxRect(x0, y1 - w, x1, y1), color);
  FillRect(Rect::MinMaxRect(x0, y0 + w, x0 + w, y1 - w), color);
  FillRect(Rect::MinMaxRect(x1 - w, y0 + w, x1, y1 - w), color);
}

void Painter::FillRoundedRect(const Rect& rect, float radius, Color color) {
  float x0 = rect.xMin(), y0 = rect.yMin(), x1 = rect.xMax(), y1 = rect.yMax();
  radius = std::min({radius, (x1 - x0) * 0.5f, (y1 - y0) * 0.5f});
  if (radius <= 0.5f) {
    FillRect(rect, color);
    return;
  }
  int32_t steps = static_cast<int32_t>(std::clamp(radius / 2.0f, 3.0f, 16.0f));
  std::vector<Vector2> points;
  points.reserve(static_cast<size_t>(steps + 1) * 4);
  // Corner centres clockwise on screen from the top left, each arc a quarter turn.
  const Vector2 centres[4] = {{x0 + radius, y0 + radius}, {x1 - radius, y0 + radius},
                              {x1 - radius, y1 - radius}, {x0 + radius, y1 - radius}};
  for (int32_t corner = 0; corner < 4; ++corner) {
    float start = Mathf::PI + corner * Mathf::PI * 0.5f;
    for (int32_t i = 0; i <= steps; ++i) {
      float a = start + (Mathf::PI * 0.5f) * i / steps;
      points.push_back(centres[corner] + Vector2(std::cos(a), std::sin(a)) * radius);
    }
  }
  FillConvexPolygon(points, color);
}

void Painter::DrawLine(Vector2 from, Vector2 to, Color color, float width) {
  Vector2 d = to - from;
  float length = d.magnitude();
  if (length < 1e-4f || width <= 0.0f) return;
  Vector2 n = Vector2(-d.y, d.x) * (width * 0.5f / length);
  Vector2 quad[4] = {from + n, to + n, to - n, from - n};
  FillConvexPolygon(quad, color);
}

void Painter::DrawPolyline(std::span<const Vector2> points, Color color, float width) {
  for (size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i], color, width);
}

void Painter::FillCircle(Vector2 center, float radius, Color color) {
  if (radius <= 0.0f) return;
  int32_t n = CircleSegments(radius);
  std::vector<Vector2> points(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    float a = kTwoPi * i / n;
    points[static_cast<size_t>(i)] = center + Vector2(std::cos(a), std::sin(a)) * radius;
  }
  FillConvexPolygon(points, color);
}

void Painter::FillEllipse(const Rect& box, Color color) {
  float rx = std::fabs(box.width) * 0.5f, ry = std::fabs(box.height) * 0.5f;
  if (rx <= 0.0f || ry <= 0.0f) return;
  Vector2 center((box.xMin() + box.xMax()) * 0.5f, (box.yMin() + box.yMax()) * 0.5f);
  int32_t n = CircleSegments(std::max(rx, ry));
  std::vector<Vector2> points(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    float a = kTwoPi * i / n;
    points[static_cast<size_t>(i)] = center + Vector2(std::cos(a) * rx, std::sin(a) * ry);
  }
  FillConvexPolygon(points, color);
}

void Painter::DrawRing(Vector2 center, float radius, float thickness, Color color) {
  State& s = *state_;
  SDL_Color c = ToSdl(color, s.Alpha());
  if (s.clipEmpty || c.a == 0 || radius <= 0.0f || thickness <= 0.0f) return;
  float inner = std::max(0.0f, radius - thickness);
  int32_t n = CircleSegments(radius);
  s.scratch.clear();
  for (int32_t i = 0; i < n; ++i) {
    float a0 = kTwoPi * i / n, a1 = kTwoPi * (i + 1) / n;
    Vector2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
    SDL_Vertex o0 = V(center + d0 * radius, c), o1 = V(center + d1 * radius, c);
    SDL_Vertex i0 = V(center + d0 * inner, c), i1 = V(center + d1 * inner, c);
    s.scratch.insert(s.scratch.end(), {o0, o1, i1, o0, i1, i0});
  }
  SDL_RenderGeometry(s.renderer, nullptr, s.scratch.data(), static_cast<int>(s.scratch.size()), nullptr, 0);
}

void Painter::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
  Vector2 points[3] = {a, b, c};
  FillConvexPolygon(points, color);
}

void Painter::FillConvexPolygon(std::span<const Vector2> points, Color color) {
  State& s = *state_;
  SDL_Color c = ToSdl(color, s.Alpha());
  if (s.clipEmpty || c.a == 0 || points.size() < 3) return;
  s.scratch.clear();
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    s.scratch.push_back(V(points[0], c));
    s.scratch.push_back(V(points[i], c));
    s.scratch.push_back(V(points[i + 1], c));
  }
  SDL_RenderGeometry(s.renderer, nullptr, s.scratch.data(), static_cast<int>(s.scratch.size()), nullptr, 0);
}

void Painter::DrawGeometry(const Texture& texture, std::span<const Vertex> vertices, std::span<const int32_t> indices,
                           bool gray) {
  State& s = *state_;
  if (s.clipEmpty || vertices.empty()) return;
  SDL_Texture* t = texture.empty() ? nullptr : s.caches.TextureFor(texture.data(), gray);
  if (!texture.empty() && !t) return;
  if (t) {
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  float alpha = s.Alpha();
  s.scratch.clear();
  for (const Vertex& v : vertices) s.scratch.push_back(V(v.position, ToSdl(v.color, alpha), v.uv.x, v.uv.y));
  std::vector<int> idx;
  if (!indices.empty()) {
    idx.reserve(indices.size());
    for (int32_t i : indices) {
      if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return;  // a broken mesh draws nothing
      idx.push_back(i);
    }
  }
  SDL_RenderGeometry(s.renderer, t, s.scratch.data(), static_cast<int>(s.scratch.size()), idx.empty() ? nullptr : idx.data(),
                     static_cast<int>(idx.size()));
}

void Painter::DrawTexture(const Texture& texture, const Rect& dest, const TextureDraw& draw) {
  State& s = *state_;
  if (s.clipEmpty || texture.empty() || dest.width == 0.0f || dest.height == 0.0f) return;
  SDL_Color c = ToSdl(draw.tint, s.Alpha());
  if (c.a == 0) return;
  bool flipX = draw.flipX != (dest.width < 0.0f);
  bool flipY = draw.flipY != (dest.height < 0.0f);
  bool straight = draw.rotation == 0.0f && !flipX && !flipY;
  SDL_Rect src = ToSdlRect(SourceOf(texture, draw));
  SDL_FRect dst{dest.xMin(), dest.yMin(), std::fabs(dest.width), std::fabs(dest.height)};
  if (straight) {
    // Unturned copies are the painter's own loops, placed and filtered as SDL's renderer would:
    // the source cut to the image, the destination corner and size truncated.
    SDL_Rect from = Intersect(src, SDL_Rect{0, 0, texture.width(), texture.height()});
    SDL_Rect to = Truncated(dst.x, dst.y, dst.w, dst.h, 0);
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    if (from.w == to.w && from.h == to.h) {
      s.CopyPixels(*texture.data(), draw.gray, from, to, c);
      return;
    }
    if (s.StretchPixels(*texture.data(), draw.gray, from, to, c)) return;
  }
  SDL_Texture* t = s.caches.TextureFor(texture.data(), draw.gray);
  if (!t) return;
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  if (straight) {
    SDL_RenderCopyF(s.renderer, t, &src, &dst);
    return;
  }
  SDL_FPoint centre{draw.pivot.x * dst.w, draw.pivot.y * dst.h};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(s.renderer, t, &src, &dst, draw.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

void Painter::DrawTextureQuad(const Texture& texture, const Vector2 corners[4], const TextureDraw& draw) {
  if (texture.empty()) return;
  Rect src = SourceOf(texture, draw);
  float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  float u0 = src.xMin() / tw, u1 = src.xMax() / tw, v0 = src.yMin() / th, v1 = src.yMax() / th;
  if (draw.flipX) std::swap(u0, u1);
  if (draw.flipY) std::swap(v0, v1);
  Vertex v[4] = {{corners[0], draw.tint, {u0, v0}}, {corners[1], draw.tint, {u1, v0}},
                 {corners[2], draw.tint, {u1, v1}}, {corners[3], draw.tint, {u0, v1}}};
  const int32_t idx[6] = {0, 1, 2, 0, 2, 3};
  DrawGeometry(texture, v, idx, draw.gray);
}

void Painter::DrawTextureFilled(const Texture& texture, const Rect& dest, const ImageFill& fill,
                                const TextureDraw& draw) {
  float amount = Mathf::Clamp01(fill.amount);
  if (texture.empty() || amount <= 0.0f) return;
  TextureDraw plain = draw;
  plain.rotation = 0.0f;
  if (amount >= 1.0f) {
    DrawTexture(texture, dest, plain);
    return;
  }
  Rect src = SourceOf(texture, draw);
  if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
    // The shown part as fractions of the destination; the source follows, mirrored by the flips.
    float f0 = 0.0f, f1 = amount;
    bool horizontal = fill.method == FillMethod::Horizontal;
    // Horizontal origin 0 is the left edge; vertical origin 0 is the bottom edge (screen y grows down).
    bool fromFar = horizontal ? fill.origin == 1 : fill.origin != 1;
    if (fromFar) {
      f0 = 1.0f - amount;
      f1 = 1.0f;
    }
    // Through texture coordinates, so that a part of a texel (a small image filled a little) still shows.
    Rect d = horizontal ? Rect(dest.x + dest.width * f0, dest.y, dest.width * (f1 - f0), dest.height)
                        : Rect(dest.x, dest.y + dest.height * f0, dest.width, dest.height * (f1 - f0));
    float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    auto uvAt = [&](float fx, float fy) {
      if (draw.flipX) fx = 1.0f - fx;
      if (draw.flipY) fy = 1.0f - fy;
      return Vector2((src.x + fx * src.width) / tw, (src.y + fy * src.height) / th);
    };
    float u0 = horizontal ? f0 : 0.0f, u1 = horizontal ? f1 : 1.0f;
    float v0 = horizontal ? 0.0f : f0, v1 = horizontal ? 1.0f : f1;
    Vertex quad[4] = {{{d.xMin(), d.yMin()}, draw.tint, uvAt(u0, v0)},
                      {{d.xMax(), d.yMin()}, draw.tint, uvAt(u1, v0)},
                      {{d.xMax(), d.yMax()}, draw.tint, uvAt(u1, v1)},
                      {{d.xMin(), d.yMax()}, draw.tint, uvAt(u0, v1)}};
    const int32_t idx[6] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(texture, quad, idx, draw.gray);
    return;
  }

  // Radial fills: the image inside a sector turning about a pivot, cut into wedges of at most a
  // quarter turn so that each wedge clipped to the rectangle stays convex.
  float x0 = dest.xMin(), y0 = dest.yMin(), x1 = dest.xMax(), y1 = dest.yMax();
  float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  int32_t origin = ((fill.origin % 4) + 4) % 4;
  Vector2 pivot;
  float startAngle = 0.0f;  // screen angle (y down: increasing turns clockwise) where a clockwise fill begins
  float sweep = 0.0f;
  const float up = -Mathf::PI * 0.5f, right = 0.0f, down = Mathf::PI * 0.5f, left = Mathf::PI;
  if (fill.method == FillMethod::Radial90) {
    const Vector2 pivots[4] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
    const float starts[4] = {up, right, down, left};
    pivot = pivots[origin];
    startAngle = starts[origin];
    sweep = Mathf::PI * 0.5f;
  } else if (fill.method == FillMethod::Radial180) {
    const Vector2 pivots[4] = {{cx, y1}, {x0, cy}, {cx, y0}, {x1, cy}};
    const float starts[4] = {left, up, right, down};
    pivot = pivots[origin];
    startAngle = starts[origin];
    sweep = Mathf::PI;
  } else {
    const float starts[4] = {down, right, up, left};
    pivot = Vector2(cx, cy);
    startAngle = starts[origin];
    sweep = kTwoPi;
  }
  float a0 = startAngle, a1 = startAngle + sweep * amount;
  if (!fill.clockwise) {
    a0 = startAngle + sweep * (1.0f - amount);
    a1 = startAngle + sweep;
  }
  float reach = 4.0f * (std::fabs(dest.width) + std::fabs(dest.height));
  float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  auto uvAt = [&](Vector2 p) {
    float fx = (p.x - x0) / (x1 - x0), fy = (p.y - y0) / (y1 - y0);
    if (draw.flipX) fx = 1.0f - fx;
    if (draw.flipY) fy = 1.0f - fy;
    return Vector2((src.x + fx * src.width) / tw, (src.y + fy * src.height) / th);
  };
  std::vector<Vertex> vertices;
  for (float a = a0; a < a1 - 1e-5f;) {
    float b = std::min(a1, a + Mathf::PI * 0.5f);
    std::vector<Vector2> wedge = {pivot, pivot + Vector2(std::cos(a), std::sin(a)) * reach,
                                  pivot + Vector2(std::cos((a + b) * 0.5f), std::sin((a + b) * 0.5f)) * reach,
                                  pivot + Vector2(std::cos(b), std::sin(b)) * reach};
    std::vector<Vector2> part = ClipToRect(std::move(wedge), Rect::MinMaxRect(x0, y0, x1, y1));
    for (size_t i = 1; i + 1 < part.size(); ++i) {
      for (Vector2 p : {part[0], part[i], part[i + 1]}) vertices.push_back({p, draw.tint, uvAt(p)});
    }
    a = b;
  }
  DrawGeometry(texture, vertices, {}, draw.gray);
}

void Painter::DrawNineSlice(const Texture& texture, const Rect& dest, const SliceBorder& border, const TextureDraw& draw,
                            bool fillCenter, float borderScale) {
  if (texture.empty()) return;
  Rect src = SourceOf(texture, draw);
  float x0 = dest.xMin(), y0 = dest.yMin(), w = std::fabs(dest.width), h = std::fabs(dest.height);
  float l = border.left * borderScale, r = border.right * borderScale;
  float t = border.top * borderScale, b = border.bottom * borderScale;
  // A rectangle smaller than its borders shrinks the corners in proportion.
  if (l + r > w && l + r > 0.0f) {
    float k = w / (l + r);
    l *= k;
    r *= k;
  }
  if (t + b > h && t + b > 0.0f) {
    float k = h / (t + b);
    t *= k;
    b *= k;
  }
  const float dx[4] = {x0, x0 + l, x0 + w - r, x0 + w};
  const float dy[4] = {y0, y0 + t, y0 + h - b, y0 + h};
  const float sx[4] = {src.x, src.x + border.left, src.x + src.width - border.right, src.x + src.width};
  const float sy[4] = {src.y, src.y + border.top, src.y + src.height - border.bottom, src.y + src.height};
  TextureDraw cell = draw;
  cell.rotation = 0.0f;
  cell.flipX = cell.flipY = false;
  for (int32_t row = 0; row < 3; ++row) {
    for (int32_t col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      Rect d = Rect::MinMaxRect(dx[col], dy[row], dx[col + 1], dy[row + 1]);
      Rect sr = Rect::MinMaxRect(sx[col], sy[row], sx[col + 1], sy[row + 1]);
      if (d.width <= 0.0f || d.height <= 0.0f || sr.width <= 0.0f || sr.height <= 0.0f) continue;
      cell.source = sr;
      DrawTexture(texture, d, cell);
    }
  }
}

void Painter::PushClip(const Rect& rect) {
  State& s = *state_;
  Rect whole(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
  Rect normalized = Rect::MinMaxRect(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
  s.clips.push_back(Intersect(s.clips.empty() ? whole : s.clips.back(), normalized));
  s.ApplyClip();
}

void Painter::PopClip() {
  State& s = *state_;
  if (s.clips.empty()) return;
  s.clips.pop_back();
  s.ApplyClip();
}

Rect Painter::clip() const {
  const State& s = *state_;
  if (s.clips.empty()) return Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
  return s.clips.back();
}

void Painter::PushAlpha(float alpha) {
  State& s = *state_;
  s.alphas.push_back(s.Alpha() * Mathf::Clamp01(alpha));
}

void Painter::PopAlpha() {
  if (!state_->alphas.empty()) state_->alphas.pop_back();
}

float Painter::alpha() const { return state_->Alpha(); }

size_t Painter::cachedTextCount() const { return state_->caches.runCount(); }

}  // namespace engine
