#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Shapes are drawn as rows of spans: a pixel belongs to a shape when its centre lies inside it.
// The first pixel whose centre is right of (or on) x, and the first whose centre is at or right of x
// when it ends a span, are both ceil(x - 0.5).
int32_t FirstCentreFrom(float x) {
  // ceil without a library call (shapes ask for it on every row).
  float v = std::clamp(x, -1.0e7f, 1.0e7f) - 0.5f;
  int32_t i = static_cast<int32_t>(v);
  return i + (v > static_cast<float>(i) ? 1 : 0);
}

// The rows of the ellipse (centre c, radii rx and ry) within rows [yBegin, yEnd), less the inner
// ellipse of radii irx and iry when they are above 0 (a ring), in surface pixels.
void EllipseRows(Vector2 c, float rx, float ry, float irx, float iry, int32_t yBegin, int32_t yEnd,
                 pixels::RowList& rows) {
  rows.clear();
  int32_t y0 = std::max(yBegin, FirstCentreFrom(c.y - ry));
  int32_t y1 = std::min(yEnd, FirstCentreFrom(c.y + ry) + 1);
  for (int32_t y = y0; y < y1; ++y) {
    float dy = static_cast<float>(y) + 0.5f - c.y;
    float t = 1.0f - (dy / ry) * (dy / ry);
    if (t <= 0.0f) continue;
    float half = rx * std::sqrt(t);
    int32_t x0 = FirstCentreFrom(c.x - half), x1 = FirstCentreFrom(c.x + half);
    if (x1 <= x0) continue;
    float it = irx > 0.0f && iry > 0.0f ? 1.0f - (dy / iry) * (dy / iry) : 0.0f;
    if (it <= 0.0f) {
      rows.push_back({y, x0, x1});
      continue;
    }
    float ihalf = irx * std::sqrt(it);
    int32_t i0 = std::max(x0, FirstCentreFrom(c.x - ihalf)), i1 = std::min(x1, FirstCentreFrom(c.x + ihalf));
    if (i1 <= i0) {
      rows.push_back({y, x0, x1});
      continue;
    }
    if (i0 > x0) rows.push_back({y, x0, i0});
    if (x1 > i1) rows.push_back({y, i1, x1});
  }
}

#if defined(__SSE2__)
// FirstCentreFrom for four values, lane by lane the same results (a NaN too).
__m128i FirstCentresFrom4(__m128 x) {
  // max(lo, x) then min(hi, .) keep a NaN as std::clamp does.
  const __m128 clamped = _mm_min_ps(_mm_set1_ps(1.0e7f), _mm_max_ps(_mm_set1_ps(-1.0e7f), x));
  const __m128 v = _mm_sub_ps(clamped, _mm_set1_ps(0.5f));
  const __m128i i = _mm_cvttps_epi32(v);
  // A lane whose value lies above its truncation moves up one (the mask is -1 there).
  return _mm_sub_epi32(i, _mm_castps_si128(_mm_cmpgt_ps(v, _mm_cvtepi32_ps(i))));
}

__m128i MaxOf4(__m128i a, __m128i b) {
  const __m128i aAbove = _mm_cmpgt_epi32(a, b);
  return _mm_or_si128(_mm_and_si128(aAbove, a), _mm_andnot_si128(aAbove, b));
}

__m128i MinOf4(__m128i a, __m128i b) {
  const __m128i aAbove = _mm_cmpgt_epi32(a, b);
  return _mm_or_si128(_mm_and_si128(aAbove, b), _mm_andnot_si128(aAbove, a));
}
#endif

// The rows of the convex polygon within rows [yBegin, yEnd): on each row the pixels whose centres
// are at or right of its left edge and left of its right one, each edge's rows half-open (top row
// in, bottom row out), in surface pixels. Each edge's slope is found once.
// The rows of any outline: on each row, between the leftmost and the rightmost edge crossing it.
void AnyRows(std::span<const Vector2> points, float top, float bottom, int32_t yBegin, int32_t yEnd, int32_t xBegin,
             int32_t xEnd, std::vector<Painter::State::Edge>& edges, pixels::RowList& rows) {
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = points[i], b = points[(i + 1) % n];
    if (a.y == b.y) continue;  // flat edges bound no row
    if (a.y > b.y) std::swap(a, b);
    edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), 0, 0});
  }
  const int32_t y0 = std::max(yBegin, FirstCentreFrom(top)), y1 = std::min(yEnd, FirstCentreFrom(bottom));
  for (int32_t y = y0; y < y1; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    float left = 1e9f, right = -1e9f;
    for (const Painter::State::Edge& e : edges) {
      if (cy < e.y0 || cy >= e.y1) continue;
      const float x = e.x0 + (cy - e.y0) * e.slope;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (right < left) continue;
    const int32_t x0 = std::max(xBegin, FirstCentreFrom(left)), x1 = std::min(xEnd, FirstCentreFrom(right));
    if (x1 > x0) rows.push_back({y, x0, x1});
  }
}

// The spans are cut to columns [xBegin, xEnd) and added to rows.
void ConvexRows(std::span<const Vector2> points, int32_t yBegin, int32_t yEnd, int32_t xBegin, int32_t xEnd,
                std::vector<Painter::State::Edge>& edges, pixels::RowList& rows) {
  edges.clear();
  const size_t n = points.size();
  // The top point, the bottom, and whether the outline goes down once and up once (every convex
  // polygon): then it is walked as two chains; any other (a shape given out of order) is filled
  // between its leftmost and rightmost edge on each row.
  size_t topAt = 0;
  float top = points[0].y, bottom = points[0].y;
  int32_t turns = 0, first = 0, previous = 0;
  for (size_t i = 0; i < n; ++i) {
    const float y = points[i].y;
    if (y < top) {
      top = y;
      topAt = i;
    }
    bottom = std::max(bottom, y);
    const float dy = points[i + 1 == n ? 0 : i + 1].y - y;
    const int32_t sign = dy > 0.0f ? 1 : dy < 0.0f ? -1 : 0;
    if (sign == 0) continue;
    if (first == 0) first = sign;
    else if (sign != previous) ++turns;
    previous = sign;
  }
  if (previous != first) ++turns;  // round from the last edge to the first
  if (turns != 2) {
    AnyRows(points, top, bottom, yBegin, yEnd, xBegin, xEnd, edges, rows);
    return;
  }
  const int32_t y0 = std::max(yBegin, FirstCentreFrom(top)), y1 = std::min(yEnd, FirstCentreFrom(bottom));
  if (y1 <= y0) return;
  // The two chains from the top point down to the bottom one, one each way round, each edge going
  // down with the rows it holds (flat edges bound no row and are left out). edges holds the first
  // chain, then the second from chainB.
  // An edge from y0 to y1 holds the rows [FirstCentreFrom(y0), FirstCentreFrom(y1)): those whose
  // centres it holds (v - 0.5 is exact from a quarter up to far below any target's height, so for
  // every row that can be drawn), and each edge begins on the row where the one before it ended.
  const int32_t topRow = FirstCentreFrom(top);
  // Each chain holds each edge at most once: the few edges of a trail's piece or a bullet's shape
  // stay on the stack.
  constexpr size_t kOnStack = 16;
  Painter::State::Edge stack[kOnStack];
  Painter::State::Edge* chains = stack;
  if (2 * n > kOnStack) {
    edges.resize(2 * n);
    chains = edges.data();
  }
  size_t made = 0;
  auto chain = [&](bool forward) {
    size_t i = topAt;
    int32_t row = topRow;
    for (size_t k = 0; k < n; ++k) {
      const size_t j = forward ? (i + 1 == n ? 0 : i + 1) : (i == 0 ? n - 1 : i - 1);
      const Vector2 a = points[i], b = points[j];
      if (b.y < a.y) break;  // past the bottom
      if (a.y != b.y) {
        const int32_t end = FirstCentreFrom(b.y);
        chains[made++] = Painter::State::Edge{a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), row, end};
        row = end;
      }
      i = j;
    }
  };
  chain(true);
  const size_t chainB = made;
  chain(false);
  const size_t chainEnd = made;
  // Room for every row and three more (the last four rows are written as four), cut back to the rows
  // made at the end.
  const size_t start = rows.size();
  rows.resize(start + static_cast<size_t>(y1 - y0) + 3);
  pixels::RowSpan* out = rows.data() + start;
  size_t ea = 0, eb = chainB;
  for (int32_t y = y0; y < y1;) {
    // Each chain's edge holding the row (rows go down, so each chain only moves on), then the rows
    // both hold, to where the first of them ends.
    while (ea < chainB && chains[ea].r1 <= y) ++ea;
    while (eb < chainEnd && chains[eb].r1 <= y) ++eb;
    if (ea == chainB || eb == chainEnd) break;
    const Painter::State::Edge& a = chains[ea];
    const Painter::State::Edge& b = chains[eb];
    const int32_t upto = std::min({y1, a.r1, b.r1});
    int32_t r = std::max({y, a.r0, b.r0});
#if defined(__SSE2__)
    // Four rows at a time (tall pieces of trails and lines have many): each lane takes the same steps
    // as the row-by-row loop below, in the same order, so the spans are the same. The last four may
    // reach past the rows: those lanes are worked out and left out.
    if (r < upto) {
      const __m128 ax = _mm_set1_ps(a.x0), ay = _mm_set1_ps(a.y0), as = _mm_set1_ps(a.slope);
      const __m128 bx = _mm_set1_ps(b.x0), by = _mm_set1_ps(b.y0), bs = _mm_set1_ps(b.slope);
      const __m128 half = _mm_set1_ps(0.5f);
      const __m128i from = _mm_set1_epi32(xBegin), upTo = _mm_set1_epi32(xEnd);
      const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
      alignas(16) int32_t x0s[4], x1s[4];
      for (; r < upto; r += 4) {
        const __m128i ys = _mm_add_epi32(_mm_set1_epi32(r), lanes);
        const __m128 c = _mm_add_ps(_mm_cvtepi32_ps(ys), half);
        const __m128 xa = _mm_add_ps(ax, _mm_mul_ps(_mm_sub_ps(c, ay), as));
        const __m128 xb = _mm_add_ps(bx, _mm_mul_ps(_mm_sub_ps(c, by), bs));
        // (xb, xa) in this order: std::min and std::max of (xa, xb), even for a NaN.
        const __m128i x0 = MaxOf4(from, FirstCentresFrom4(_mm_min_ps(xb, xa)));
        const __m128i x1 = MinOf4(upTo, FirstCentresFrom4(_mm_max_ps(xb, xa)));
        // The rows left of these four, none empty: (y, x0, x1) four times over, interleaved in three
        // stores (lanes past the rows land in the room past them, written over next or cut at the end).
        const int32_t used = std::min(4, upto - r);
        const int wanted = (1 << used) - 1;
        if ((_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(x1, x0))) & wanted) == wanted) {
          static_assert(sizeof(pixels::RowSpan) == 12 && offsetof(pixels::RowSpan, x1) == 8);
          const __m128 yv = _mm_castsi128_ps(ys), av = _mm_castsi128_ps(x0), bv = _mm_castsi128_ps(x1);
          const __m128 ya = _mm_unpacklo_ps(yv, av);  // y0 a0 y1 a1
          const __m128 out0 = _mm_shuffle_ps(ya, _mm_unpacklo_ps(bv, yv), _MM_SHUFFLE(3, 0, 1, 0));
          const __m128 out1 = _mm_shuffle_ps(_mm_unpacklo_ps(av, bv), _mm_unpackhi_ps(yv, av), _MM_SHUFFLE(1, 0, 3, 2));
          const __m128 out2 = _mm_shuffle_ps(_mm_unpackhi_ps(bv, yv), _mm_unpackhi_ps(av, bv), _MM_SHUFFLE(3, 2, 3, 0));
          float* to = reinterpret_cast<float*>(out);
          _mm_storeu_ps(to, out0);
          _mm_storeu_ps(to + 4, out1);
          _mm_storeu_ps(to + 8, out2);
          out += used;
          continue;
        }
        _mm_store_si128(reinterpret_cast<__m128i*>(x0s), x0);
        _mm_store_si128(reinterpret_cast<__m128i*>(x1s), x1);
        for (int32_t k = 0; k < used; ++k) {
          *out = pixels::RowSpan{r + k, x0s[k], x1s[k]};
          out += x1s[k] > x0s[k] ? 1 : 0;
        }
      }
    }
#endif
    for (; r < upto; ++r) {
      const float c = static_cast<float>(r) + 0.5f;
      const float xa = a.x0 + (c - a.y0) * a.slope, xb = b.x0 + (c - b.y0) * b.slope;
      const int32_t x0 = std::max(xBegin, FirstCentreFrom(std::min(xa, xb)));
      const int32_t x1 = std::min(xEnd, FirstCentreFrom(std::max(xa, xb)));
      *out = pixels::RowSpan{r, x0, x1};
      out += x1 > x0 ? 1 : 0;
    }
    y = upto;
  }
  rows.resize(static_cast<size_t>(out - rows.data()));
}

// The pixels of row centre yc whose centres lie in the wedge at pivot p from direction a to b (at
// most half a turn, turning as the angle grows), within [xMin, xMax): false when none.
bool WedgeOnRow(Vector2 p, Vector2 a, Vector2 b, float yc, float xMin, float xMax, float* from, float* to) {
  float lo = xMin, hi = xMax;
  // Inside: cross(a, q - p) >= 0 and cross(q - p, b) >= 0, each linear in x along the row.
  auto limit = [&](float slope, float at0) {  // slope * (x - p.x) + at0 >= 0
    if (std::fabs(slope) < 1e-9f) return at0 >= -1e-6f;
    float x = p.x - at0 / slope;
    if (slope > 0.0f) lo = std::max(lo, x);
    else hi = std::min(hi, x);
    return true;
  };
  float dy = yc - p.y;
  if (!limit(-a.y, a.x * dy) || !limit(b.y, -dy * b.x)) return false;
  *from = lo;
  *to = hi;
  return hi > lo;
}

// The sector a radial fill shows: turning about pivot from angle a0 to a1 (screen angles: y down, so
// a growing angle turns clockwise on screen), a1 - a0 at most a whole turn.
struct Sector {
  Vector2 pivot;
  float a0 = 0.0f;
  float a1 = 0.0f;
};

Sector RadialSector(const Rect& dest, const ImageFill& fill, float amount) {
  float x0 = dest.xMin(), y0 = dest.yMin(), x1 = dest.xMax(), y1 = dest.yMax();
  float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  int32_t origin = ((fill.origin % 4) + 4) % 4;
  Vector2 pivot;
  float startAngle = 0.0f;  // where a clockwise fill begins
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
  if (fill.clockwise) return Sector{pivot, startAngle, startAngle + sweep * amount};
  return Sector{pivot, startAngle + sweep * (1.0f - amount), startAngle + sweep};
}

// The spans of a filled image (all but full) in the coordinates of to, where the picture lands; dest
// is the picture's rectangle in surface pixels.
void FilledRows(const Rect& dest, const ImageFill& fill, float amount, const SDL_Rect& to,
                pixels::RowList& rows) {
  rows.clear();
  auto column = [&](float x) { return std::clamp(FirstCentreFrom(x) - to.x, 0, to.w); };
  if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
    bool horizontal = fill.method == FillMethod::Horizontal;
    // Horizontal origin 0 is the left edge; vertical origin 0 is the bottom edge (screen y grows down).
    bool fromFar = horizontal ? fill.origin == 1 : fill.origin != 1;
    float f0 = fromFar ? 1.0f - amount : 0.0f, f1 = fromFar ? 1.0f : amount;
    float x0 = dest.xMin(), x1 = dest.xMax(), y0 = dest.yMin(), y1 = dest.yMax();
    if (horizontal) {
      x0 = dest.xMin() + dest.width * f0;
      x1 = dest.xMin() + dest.width * f1;
    } else {
      y0 = dest.yMin() + dest.height * f0;
      y1 = dest.yMin() + dest.height * f1;
    }
    int32_t c0 = column(x0), c1 = column(x1);
    int32_t r0 = std::clamp(FirstCentreFrom(y0) - to.y, 0, to.h), r1 = std::clamp(FirstCentreFrom(y1) - to.y, 0, to.h);
    if (c1 <= c0) return;
    for (int32_t y = r0; y < r1; ++y) rows.push_back({y, c0, c1});
    return;
  }
  // A sector cut into wedges of at most a quarter turn: on each row a wedge is one run, and the runs
  // of neighbouring wedges meet, so a row has at most two runs once joined.
  const Sector sector = RadialSector(dest, fill, amount);
  struct Wedge {
    Vector2 a, b;
  };
  Wedge wedges[5];
  int32_t count = 0;
  for (float a = sector.a0; a < sector.a1 - 1e-5f && count < 5;) {
    float b = std::min(sector.a1, a + Mathf::PI * 0.5f);
    wedges[count++] = Wedge{Vector2(std::cos(a), std::sin(a)), Vector2(std::cos(b), std::sin(b))};
    a = b;
  }
  for (int32_t y = 0; y < to.h; ++y) {
    float yc = static_cast<float>(to.y + y) + 0.5f;
    struct Run {
      float from, upto;
    } runs[5];
    int32_t n = 0;
    for (int32_t w = 0; w < count; ++w) {
      float from = 0.0f, upto = 0.0f;
      if (WedgeOnRow(sector.pivot, wedges[w].a, wedges[w].b, yc, dest.xMin(), dest.xMax(), &from, &upto)) {
        runs[n++] = Run{from, upto};
      }
    }
    for (int32_t i = 1; i < n; ++i) {  // a handful of runs: sorted in place
      for (int32_t j = i; j > 0 && runs[j].from < runs[j - 1].from; --j) std::swap(runs[j], runs[j - 1]);
    }
    for (int32_t i = 0; i < n;) {
      float from = runs[i].from, upto = runs[i].upto;
      for (++i; i < n && runs[i].from <= upto + 1e-3f; ++i) upto = std::max(upto, runs[i].upto);
      int32_t c0 = column(from), c1 = column(upto);
      if (c1 > c0) rows.push_back({y, c0, c1});
    }
  }
}

}  // namespace

void Painter::State::ClipRows(pixels::RowList& spans, int32_t dx, int32_t dy) const {
  const int32_t cx0 = clipPixels.x - dx, cx1 = clipPixels.x + clipPixels.w - dx;
  const int32_t cy0 = clipPixels.y - dy, cy1 = clipPixels.y + clipPixels.h - dy;
  size_t kept = 0;
  for (pixels::RowSpan r : spans) {
    if (r.y < cy0 || r.y >= cy1) continue;
    r.x0 = std::max(r.x0, cx0);
    r.x1 = std::min(r.x1, cx1);
    if (r.x1 > r.x0) spans[kept++] = r;
  }
  spans.resize(kept);
}

void Painter::State::FillRows(pixels::RowList& spans, SDL_Color c, Blend blend) {
  if (!drawable() || clipEmpty) return;
  ClipRows(spans, 0, 0);
  if (spans.empty()) return;
  if (device()) {
    // The same pixels as in memory: one rectangle per run, runs of one width under each other joined.
    spanRects.clear();
    for (const pixels::RowSpan& r : spans) {
      if (!spanRects.empty()) {
        SDL_Rect& last = spanRects.back();
        if (last.x == r.x0 && last.w == r.x1 - r.x0 && last.y + last.h == r.y) {
          ++last.h;
          continue;
        }
      }
      spanRects.push_back(SDL_Rect{r.x0, r.y, r.x1 - r.x0, 1});
    }
    Bind();
    SDL_SetRenderDrawBlendMode(renderer, blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(renderer, spanRects.data(), static_cast<int>(spanRects.size()));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_RenderFlush(renderer);  // anything SDL still holds goes first
  using Kind = pixels::Deferred::Kind;
  const Kind kind = blend == Blend::Additive ? Kind::AddFill : c.a != 255 ? Kind::BlendFill : Kind::Fill;
  deferred.Rows(kind, spans.data(), spans.size(), c.r, c.g, c.b, c.a);
  if (deferred.full()) DrawDeferred();
}

void Painter::State::DrawDeferred() {
  if (deferred.empty() || !surface) return;
  deferred.Draw(pixels::Block{static_cast<uint32_t*>(surface->pixels), surface->pitch, surface->w, surface->h});
  deferredImages.clear();
}

bool Painter::State::CopyRows(const Texture::Data& image, bool gray, const SDL_Rect& from, const SDL_Rect& to,
                              SDL_Color mod, pixels::RowList& spans) {
  constexpr int kLargest = 32767;
  const bool same = from.w == to.w && from.h == to.h;
  if (!same && (from.w > kLargest || from.h > kLargest || to.w > kLargest || to.h > kLargest)) return false;
  const SDL_Surface* source = gray ? image.Gray(from) : image.surface();
  if (!source || !surface || clipEmpty || from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return true;
  ClipRows(spans, to.x, to.y);
  if (spans.empty()) return true;
  DrawDeferred();
  SDL_RenderFlush(renderer);  // anything SDL still holds goes first
  pixels::ConstBlock src{static_cast<const uint32_t*>(source->pixels), source->pitch};
  pixels::Tint tint{mod.r, mod.g, mod.b, mod.a};
  pixels::Block whole{static_cast<uint32_t*>(surface->pixels), surface->pitch, surface->w, surface->h};
  if (!same) {
    pixels::Stretch stretch{src, from.x, from.y, from.w, from.h, to.w, to.h};
    pixels::StretchRows(whole, to.x, to.y, stretch, spans.data(), spans.size(), image.opaque(), tint, &stretchScratch);
    return true;
  }
  auto* base = static_cast<uint8_t*>(surface->pixels);
  for (const pixels::RowSpan& r : spans) {
    auto* row = reinterpret_cast<uint32_t*>(base + static_cast<std::ptrdiff_t>(to.y + r.y) * surface->pitch) + to.x + r.x0;
    pixels::Block block{row, surface->pitch, r.x1 - r.x0, 1};
    int32_t x = from.x + r.x0, y = from.y + r.y;
    if (tint.plain() && image.opaque()) pixels::Copy(block, src, x, y);
    else if (tint.plain()) pixels::BlendCopy(block, src, image.Spans(), x, y);
    else pixels::ModulatedBlendCopy(block, src, image.Spans(), x, y, tint);
  }
  return true;
}

namespace {

// The corners of the rectangle turned clockwise on screen (y down) by the angle about its pivot,
// in order around it.
void TurnedCorners(const SDL_FRect& dst, float cs, float sn, Vector2 pivot, Vector2 out[4]) {
  const Vector2 c(dst.x + pivot.x * dst.w, dst.y + pivot.y * dst.h);
  auto turned = [&](float x, float y) {
    const float dx = x - c.x, dy = y - c.y;
    return Vector2(c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs);
  };
  out[0] = turned(dst.x, dst.y);
  out[1] = turned(dst.x + dst.w, dst.y);
  out[2] = turned(dst.x + dst.w, dst.y + dst.h);
  out[3] = turned(dst.x, dst.y + dst.h);
}

// Where each surface point of the turned rectangle comes from in the picture: turned back about the
// pivot, into the rectangle, then into the src part (mirrored where asked).
pixels::Affine TurnedMap(const SDL_Rect& src, const SDL_FRect& dst, float cs, float sn, Vector2 pivot, bool flipX,
                         bool flipY) {
  const Vector2 c(dst.x + pivot.x * dst.w, dst.y + pivot.y * dst.h);
  const float kx = static_cast<float>(src.w) / dst.w, ky = static_cast<float>(src.h) / dst.h;
  // In the rectangle: lx = c.x - dst.x + (x - c.x) cs + (y - c.y) sn, ly = c.y - dst.y - (x - c.x) sn + (y - c.y) cs.
  const float lx0 = c.x - dst.x - c.x * cs - c.y * sn, ly0 = c.y - dst.y + c.x * sn - c.y * cs;
  const float ux = flipX ? -kx : kx, vy = flipY ? -ky : ky;
  const float ub = flipX ? static_cast<float>(src.x + src.w) : static_cast<float>(src.x);
  const float vb = flipY ? static_cast<float>(src.y + src.h) : static_cast<float>(src.y);
  pixels::Affine map;
  map.u0 = ub + lx0 * ux;
  map.dux = cs * ux;
  map.duy = sn * ux;
  map.v0 = vb + ly0 * vy;
  map.dvx = -sn * vy;
  map.dvy = cs * vy;
  return map;
}

// std::lround of a float well inside int32_t's range (half away from zero) without the library call:
// every small turned picture's key takes several. The sum is made in double, where it is exact.
int32_t RoundToInt(float v) {
  const double d = static_cast<double>(v);
  return d >= 0.0 ? static_cast<int32_t>(d + 0.5) : -static_cast<int32_t>(0.5 - d);
}

// Turned pictures up to this size are made once per turn and copied after.
constexpr float kTurnedMost = 96.0f;
constexpr int32_t kTurnSteps = 512;  // a turn's steps for the pictures made once (0.7 degrees)
constexpr size_t kTurnedBytes = size_t{16} << 20;

}  // namespace

void Painter::State::TransformedCopy(const std::shared_ptr<Texture::Data>& image, bool gray, const SDL_Rect& src,
                                     const SDL_FRect& dst, float degrees, Vector2 pivot, bool flipX, bool flipY,
                                     SDL_Color mod) {
  const SDL_Surface* source = gray ? image->Gray(src) : image->surface();
  if (!source || clipEmpty || !(dst.w > 0.0f) || !(dst.h > 0.0f)) return;
  const SDL_Rect from = Intersect(src, SDL_Rect{0, 0, source->w, source->h});
  if (from.w <= 0 || from.h <= 0 || src.w <= 0 || src.h <= 0) return;
  const pixels::ConstBlock pixelsOf{static_cast<const uint32_t*>(source->pixels), source->pitch};
  if (dst.w <= kTurnedMost && dst.h <= kTurnedMost) {
    // Small pictures (bullets, bodies, icons) turn to a heading every frame: each is made once per
    // step of the turn, quarter pixel of placement and mirroring, and copied as an unturned picture.
    const float left = std::floor(dst.x), top = std::floor(dst.y);
    const int32_t qx = RoundToInt((dst.x - left) * 4.0f);
    const int32_t qy = RoundToInt((dst.y - top) * 4.0f);
    int32_t step = RoundToInt(degrees / 360.0f * kTurnSteps) % kTurnSteps;
    if (step < 0) step += kTurnSteps;
    const decltype(turned)::Key key{image.get(), {gray ? 1 : 0, src.x, src.y, src.w, src.h, RoundToInt(dst.w * 4.0f),
                                RoundToInt(dst.h * 4.0f), step, (flipX ? 1 : 0) | (flipY ? 2 : 0), qx,
                                qy, RoundToInt(pivot.x * 256.0f),
                                RoundToInt(pivot.y * 256.0f)}};
    const Turned* found = turned.Find(key, image);
    if (found == nullptr) {
      const float radians = static_cast<float>(step) * (2.0f * Mathf::PI / kTurnSteps);
      const float cs = std::cos(radians), sn = std::sin(radians);
      const SDL_FRect at{static_cast<float>(qx) * 0.25f, static_cast<float>(qy) * 0.25f, dst.w, dst.h};
      Vector2 corners[4];
      TurnedCorners(at, cs, sn, pivot, corners);
      float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
      for (const Vector2& p : corners) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
      }
      const int32_t bx = static_cast<int32_t>(std::floor(x0)), by = static_cast<int32_t>(std::floor(y0));
      const int32_t bw = static_cast<int32_t>(std::ceil(x1)) - bx, bh = static_cast<int32_t>(std::ceil(y1)) - by;
      // Padded with clear columns to a multiple of four, so that each row blends in fours.
      const int32_t paddedW = (bw + 3) & ~3;
      SDL_Surface* made =
          bw > 0 && bh > 0 ? SDL_CreateRGBSurfaceWithFormat(0, paddedW, bh, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
      if (!made) return;
      const SDL_FRect inside{at.x - static_cast<float>(bx), at.y - static_cast<float>(by), dst.w, dst.h};
      TurnedCorners(inside, cs, sn, pivot, corners);
      rows.clear();
      ConvexRows(corners, 0, bh, 0, bw, edges, rows);
      pixels::TransformedRows(pixels::Block{static_cast<uint32_t*>(made->pixels), made->pitch, bw, bh}, rows.data(),
                              rows.size(), pixelsOf, from.x, from.y, from.x + from.w, from.y + from.h,
                              TurnedMap(src, inside, cs, sn, pivot, flipX, flipY), pixels::Tint{}, true);
      std::shared_ptr<Texture::Data> picture = Texture::Data::Adopt(made);
      picture->reach.resize(static_cast<size_t>(bh) * 2);
      for (int32_t y = 0; y < bh; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(made->pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * made->pitch);
        int32_t first = 0, last = bw;
        while (first < bw && (row[first] >> 24) == 0) ++first;
        while (last > first && (row[last - 1] >> 24) == 0) --last;
        picture->reach[static_cast<size_t>(y) * 2] = static_cast<uint16_t>(first);
        picture->reach[static_cast<size_t>(y) * 2 + 1] = static_cast<uint16_t>(last);
      }
      const size_t bytes = static_cast<size_t>(paddedW) * static_cast<size_t>(bh) * 4 + picture->reach.size() * 2;
      found = &turned.Put(key, Turned{image, std::move(picture), bx, by}, bytes, kTurnedBytes);
    }
    const Turned& t = *found;
    const SDL_Surface* picture = t.picture->surface();
    CopyPixels(t.picture, false, SDL_Rect{0, 0, picture->w, picture->h},
               SDL_Rect{static_cast<int32_t>(left) + t.dx, static_cast<int32_t>(top) + t.dy, picture->w, picture->h}, mod);
    return;
  }
  const float radians = degrees * Mathf::Deg2Rad;
  const float cs = std::cos(radians), sn = std::sin(radians);
  Vector2 corners[4];
  TurnedCorners(dst, cs, sn, pivot, corners);
  rows.clear();
  ConvexRows(corners, clipPixels.y, clipPixels.y + clipPixels.h, clipPixels.x, clipPixels.x + clipPixels.w, edges, rows);
  if (rows.empty()) return;
  DrawDeferred();
  SDL_RenderFlush(renderer);  // anything SDL still holds goes first
  pixels::Block whole{static_cast<uint32_t*>(surface->pixels), surface->pitch, surface->w, surface->h};
  pixels::TransformedRows(whole, rows.data(), rows.size(), pixelsOf, from.x, from.y, from.x + from.w, from.y + from.h,
                          TurnedMap(src, dst, cs, sn, pivot, flipX, flipY), pixels::Tint{mod.r, mod.g, mod.b, mod.a});
}

void Painter::State::ApplyClip() {
  SDL_Rect whole{0, 0, drawable() ? width : 0, drawable() ? height : 0};
  if (clips.empty()) {
    clipEmpty = false;
    clipPixels = whole;
  } else {
    SDL_Rect r = ToSdlRect(clips.back());
    clipEmpty = r.w <= 0 || r.h <= 0;
    clipPixels = clipEmpty ? SDL_Rect{0, 0, 0, 0} : Intersect(r, whole);
  }
  if (canvas && SDL_GetRenderTarget(renderer) != canvas) SDL_SetRenderTarget(renderer, canvas);
  SetDeviceClip();
}

void Painter::State::SetDeviceClip() {
  if (clips.empty()) {
    SDL_RenderSetClipRect(renderer, nullptr);
  } else if (!clipEmpty) {
    SDL_Rect r = ToSdlRect(clips.back());
    SDL_RenderSetClipRect(renderer, &r);
  }
}

void Painter::State::Bind() {
  if (!canvas) {
    DrawDeferred();
    return;
  }
  if (SDL_GetRenderTarget(renderer) == canvas) return;
  // A device resets its clip when its target changes.
  SDL_SetRenderTarget(renderer, canvas);
  SetDeviceClip();
}

void Painter::State::DeviceCopy(const std::shared_ptr<Texture::Data>& image, bool gray, const SDL_Rect& from,
                                const SDL_Rect& to, SDL_Color mod) {
  SDL_Texture* t = caches.TextureFor(image, gray);
  if (!t) return;
  Bind();
  SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(t, mod.a);
  SDL_RenderCopy(renderer, t, &from, &to);
}

void Painter::State::CopyPixels(const std::shared_ptr<Texture::Data>& image, bool gray, const SDL_Rect& from,
                                const SDL_Rect& to, SDL_Color mod) {
  const SDL_Surface* source = gray ? image->Gray(from) : image->surface();
  if (!source || !surface) return;
  const SDL_Rect c = Intersect(to, clipPixels);
  if (c.w <= 0 || c.h <= 0) return;
  SDL_RenderFlush(renderer);  // anything SDL still holds goes first
  pixels::ConstBlock src{static_cast<const uint32_t*>(source->pixels), source->pitch};
  const int x = from.x + c.x - to.x, y = from.y + c.y - to.y;
  const pixels::Tint tint{mod.r, mod.g, mod.b, mod.a};
  using Kind = pixels::Deferred::Kind;
  const Kind kind = !tint.plain() ? Kind::ModulatedCopy : image->opaque() ? Kind::Copy : Kind::BlendCopy;
  if (kind == Kind::Copy) CoverPixels(c);
  if (kind == Kind::BlendCopy && !gray && !image->reach.empty()) {
    deferred.Picture(kind, c.x, c.y, c.w, c.h, src, x, y, nullptr, tint, image->reach.data(), source->w);
  } else {
    deferred.Picture(kind, c.x, c.y, c.w, c.h, src, x, y, kind == Kind::Copy ? nullptr : &image->Spans(), tint);
  }
  if (deferredImages.empty() || deferredImages.back() != image) deferredImages.push_back(image);
  if (deferred.full()) DrawDeferred();
}

namespace {
// Stretched pictures up to this many pixels are made once (a floor cell is a few thousand); the bound
// on all of them together keeps a screen's worth with room to spare.
constexpr int64_t kStretchedMost = 128 * 128;
constexpr size_t kStretchedBytes = size_t{16} << 20;
}  // namespace

bool Painter::State::StretchPixels(const std::shared_ptr<Texture::Data>& image, bool gray, const SDL_Rect& from,
                                   const SDL_Rect& to, SDL_Color mod) {
  constexpr int kLargest = 32767;
  if (from.w > kLargest || from.h > kLargest || to.w > kLargest || to.h > kLargest) return false;
  const SDL_Surface* source = gray ? image->Gray(from) : image->surface();
  if (!source || !surface || from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return true;
  pixels::Stretch stretch{pixels::ConstBlock{static_cast<const uint32_t*>(source->pixels), source->pitch}, from.x,
                          from.y, from.w, from.h, to.w, to.h};
  // A clip shows the part of the whole stretched picture inside it, sampled as if nothing were cut:
  // cutting the source down to the shown part first (rounded to whole source pixels) moves the
  // picture under the cut, and a cut through a cell stretched from a pixel or two leaves that cell
  // empty, a seam through a panel where a scroll view or a mask cuts it.
  const SDL_Rect c = Intersect(to, clipPixels);
  if (c.w <= 0 || c.h <= 0) return true;
  if (static_cast<int64_t>(to.w) * to.h <= kStretchedMost) {
    // Small pictures are stretched to the same size again and again (a room's floor and wall cells, an
    // icon in each slot of a list, every frame): each is stretched once into a picture of its own and
    // copied from it, the same pixels as stretched in place (every stretched pixel depends only on
    // where it lies in the whole stretched picture).
    const decltype(stretched)::Key key{image.get(), {gray ? 1 : 0, from.x, from.y, from.w, from.h, to.w, to.h}};
    const Stretched* found = stretched.Find(key, image);
    if (found == nullptr) {
      SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, to.w, to.h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!made) return true;
      // Opaque and untinted, the stretch writes its samples as they are.
      pixels::StretchCopy(pixels::Block{static_cast<uint32_t*>(made->pixels), made->pitch, to.w, to.h}, stretch, 0, 0,
                          true, pixels::Tint{}, &stretchScratch);
      const size_t bytes = static_cast<size_t>(made->pitch) * static_cast<size_t>(to.h);
      found = &stretched.Put(key, Stretched{image, Texture::Data::Adopt(made)}, bytes, kStretchedBytes);
    }
    const std::shared_ptr<Texture::Data> picture = found->picture;
    CopyPixels(picture, false, SDL_Rect{0, 0, to.w, to.h}, to, mod);
    return true;
  }
  SDL_RenderFlush(renderer);  // anything SDL still holds goes first
  // Held back with the other copies: a stretched panel under a picture that covers the frame later
  // is then never drawn.
  deferred.Stretched(c.x, c.y, c.w, c.h, stretch, c.x - to.x, c.y - to.y, image->opaque(),
                     pixels::Tint{mod.r, mod.g, mod.b, mod.a});
  if (deferredImages.empty() || deferredImages.back() != image) deferredImages.push_back(image);
  if (deferred.full()) DrawDeferred();
  return true;
}

void Painter::State::FillPixels(const SDL_Rect& r, SDL_Color c) {
  const SDL_Rect cut = Intersect(r, clipPixels);
  if (cut.w <= 0 || cut.h <= 0 || c.a == 0) return;
  SDL_RenderFlush(renderer);  // anything SDL still holds goes first
  if (c.a == 255) CoverPixels(cut);
  deferred.Rect(c.a == 255 ? pixels::Deferred::Kind::Fill : pixels::Deferred::Kind::BlendFill, cut.x, cut.y, cut.w,
                cut.h, c.r, c.g, c.b, c.a);
  if (deferred.full()) DrawDeferred();
}

void Painter::State::CoverPixels(const SDL_Rect& cut) {
  if (cut.x == 0 && cut.y == 0 && cut.w == surface->w && cut.h == surface->h) {
    // The whole frame covered (a camera's background over the frame's clear, a loading screen over
    // the windows opening under it): nothing held back would show.
    deferred.Discard();
    deferredImages.clear();
  }
}

namespace {

// The one pixel every pixel of the part of the image is, when they are all the same (the plain
// white or coloured cells panels and backdrops are tinted from). Only small parts are looked at.
bool UniformPart(const SDL_Surface* image, const SDL_Rect& part, uint32_t* pixel) {
  constexpr int32_t kMostPixels = 1024;
  if (part.w <= 0 || part.h <= 0 || part.w * part.h > kMostPixels) return false;
  const auto* base = static_cast<const uint8_t*>(image->pixels);
  const uint32_t first = *(reinterpret_cast<const uint32_t*>(base + static_cast<std::ptrdiff_t>(part.y) * image->pitch) +
                           part.x);
  for (int32_t y = part.y; y < part.y + part.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * image->pitch);
    for (int32_t x = part.x; x < part.x + part.w; ++x) {
      if (row[x] != first) return false;
    }
  }
  *pixel = first;
  return true;
}

uint8_t TimesOver255(uint32_t a, uint32_t b) { return static_cast<uint8_t>(a * b / 255u); }

}  // namespace

bool Painter::State::UniformCopy(const Texture::Data& image, bool gray, const SDL_Rect& from, const SDL_Rect& to,
                                 SDL_Color mod) {
  if (!surface || device()) return false;
  const SDL_Surface* source = gray ? image.Gray(from) : image.surface();
  uint32_t p = 0;
  if (!source || !UniformPart(source, from, &p)) return false;
  // Stretched or not, every pixel of the picture is p (the filter mixes equal pixels into the same
  // one), tinted and faded as the copies tint: each channel times the tint's over 255, rounded down.
  // That over the frame is a fill of that colour: the same pixels, blended by the same formula.
  const uint32_t pa = p >> 24, pr = (p >> 16) & 0xFFu, pg = (p >> 8) & 0xFFu, pb = p & 0xFFu;
  const bool plain = (mod.r & mod.g & mod.b & mod.a) == 255;
  if (plain) {
    if (pa == 0) return true;
    // A plain copy of a half-clear pixel blends by SDL's own rounding, not a fill's.
    if (pa != 255) return false;
    FillPixels(to, SDL_Color{static_cast<uint8_t>(pr), static_cast<uint8_t>(pg), static_cast<uint8_t>(pb), 255});
    return true;
  }
  FillPixels(to, SDL_Color{TimesOver255(pr, mod.r), TimesOver255(pg, mod.g), TimesOver255(pb, mod.b),
                           TimesOver255(pa, mod.a)});
  return true;
}

void Painter::State::ResetStacks() {
  // What is held back stays held back: it is cut to the clip it was drawn under already, and a
  // layer drawn later that covers the frame (a loading screen over the windows) saves drawing it.
  clips.clear();
  alphas.clear();
  ApplyClip();
}

Painter::Painter(std::unique_ptr<State> state) : state_(std::move(state)) {}
Painter::~Painter() = default;

namespace {
Rect Scaled(const Rect& r, float k) { return k == 1.0f ? r : Rect(r.x * k, r.y * k, r.width * k, r.height * k); }
int32_t DesignSide(int32_t pixels, float k) {
  return k == 1.0f ? pixels : std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(pixels) / k)));
}
}  // namespace

int32_t Painter::width() const { return DesignSide(state_->width, state_->scale); }
int32_t Painter::height() const { return DesignSide(state_->height, state_->scale); }
float Painter::pixelScale() const { return state_->scale; }

void Painter::SetPixelScale(float pixelsPerDesignPixel) {
  state_->scale = pixelsPerDesignPixel > 0.0f ? pixelsPerDesignPixel : 1.0f;
  state_->ResetStacks();
}

void Painter::FillRect(const Rect& designRect, Color color) {
  State& s = *state_;
  SDL_Color c = ToSdl(color, s.Alpha());
  if (s.clipEmpty || c.a == 0 || designRect.width == 0.0f || designRect.height == 0.0f) return;
  const Rect rect = Scaled(designRect, s.scale);
  SDL_Rect r = Truncated(rect.xMin(), rect.yMin(), std::fabs(rect.width), std::fabs(rect.height), 1);
  if (s.device()) {
    s.Bind();
    SDL_SetRenderDrawColor(s.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(s.renderer, &r);
    return;
  }
  if (!s.surface) return;
  s.FillPixels(r, c);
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
  constexpr int32_t kMostSteps = 16;
  int32_t steps = static_cast<int32_t>(std::clamp(radius / 2.0f, 3.0f, static_cast<float>(kMostSteps)));
  Vector2 points[(kMostSteps + 1) * 4];
  size_t count = 0;
  // Corner centres clockwise on screen from the top left, each arc a quarter turn.
  const Vector2 centres[4] = {{x0 + radius, y0 + radius}, {x1 - radius, y0 + radius},
                              {x1 - radius, y1 - radius}, {x0 + radius, y1 - radius}};
  for (int32_t corner = 0; corner < 4; ++corner) {
    float start = Mathf::PI + corner * Mathf::PI * 0.5f;
    for (int32_t i = 0; i <= steps; ++i) {
      float a = start + (Mathf::PI * 0.5f) * i / steps;
      points[count++] = centres[corner] + Vector2(std::cos(a), std::sin(a)) * radius;
    }
  }
  FillConvexPolygon(std::span<const Vector2>(points, count), color);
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
  FillEllipse(center, Vector2(radius, radius), color);
}

void Painter::FillEllipse(const Rect& box, Color color) {
  Vector2 center((box.xMin() + box.xMax()) * 0.5f, (box.yMin() + box.yMax()) * 0.5f);
  FillEllipse(center, Vector2(box.width * 0.5f, box.height * 0.5f), color);
}

void Painter::FillEllipse(Vector2 center, Vector2 radii, Color color, Blend blend) {
  State& s = *state_;
  SDL_Color c = ToSdl(color, s.Alpha());
  float rx = std::fabs(radii.x) * s.scale, ry = std::fabs(radii.y) * s.scale;
  if (s.clipEmpty || c.a == 0 || !(rx > 0.0f) || !(ry > 0.0f)) return;
  EllipseRows(center * s.scale, rx, ry, 0.0f, 0.0f, s.clipPixels.y, s.clipPixels.y + s.clipPixels.h, s.rows);
  s.FillRows(s.rows, c, blend);
}

void Painter::DrawRing(Vector2 center, float radius, float thickness, Color color) {
  State& s = *state_;
  SDL_Color c = ToSdl(color, s.Alpha());
  if (s.clipEmpty || c.a == 0 || !(radius > 0.0f) || !(thickness > 0.0f)) return;
  const float outer = radius * s.scale;
  float inner = std::max(0.0f, radius - thickness) * s.scale;
  EllipseRows(center * s.scale, outer, outer, inner, inner, s.clipPixels.y, s.clipPixels.y + s.clipPixels.h, s.rows);
  s.FillRows(s.rows, c);
}

void Painter::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
  Vector2 points[3] = {a, b, c};
  FillConvexPolygon(points, color);
}

void Painter::FillConvexPolygon(std::span<const Vector2> points, Color color, Blend blend) {
  State& s = *state_;
  SDL_Color c = ToSdl(color, s.Alpha());
  if (s.clipEmpty || c.a == 0 || points.size() < 3) return;
  if (s.scale != 1.0f) {
    s.scaledPoints.assign(points.begin(), points.end());
    for (Vector2& p : s.scaledPoints) p = p * s.scale;
    points = s.scaledPoints;
  }
  const int32_t x0 = s.clipPixels.x, x1 = s.clipPixels.x + s.clipPixels.w;
  const int32_t y0 = s.clipPixels.y, y1 = s.clipPixels.y + s.clipPixels.h;
  if (s.surface && !s.device()) {
    // In memory the spans, already cut to the clip, go straight to the work held back.
    SDL_RenderFlush(s.renderer);  // anything SDL still holds goes first
    pixels::RowList& rows = s.deferred.OpenRows();
    const size_t first = rows.size();
    ConvexRows(points, y0, y1, x0, x1, s.edges, rows);
    using Kind = pixels::Deferred::Kind;
    s.deferred.CloseRows(blend == Blend::Additive ? Kind::AddFill : c.a != 255 ? Kind::BlendFill : Kind::Fill, first,
                         c.r, c.g, c.b, c.a);
    if (s.deferred.full()) s.DrawDeferred();
    return;
  }
  s.rows.clear();
  ConvexRows(points, y0, y1, x0, x1, s.edges, s.rows);
  s.FillRows(s.rows, c, blend);
}

void Painter::FillQuads(std::span<const Vector2> corners, std::span<const Color> colors, Blend blend) {
  State& s = *state_;
  const size_t count = std::min(corners.size() / 4, colors.size());
  if (s.clipEmpty || count == 0) return;
  if (!s.surface || s.device()) {
    for (size_t i = 0; i < count; ++i) FillConvexPolygon(corners.subspan(i * 4, 4), colors[i], blend);
    return;
  }
  // In memory: the flush, the alpha and the clip once for all the pieces, each piece's spans straight
  // to the work held back.
  const float alpha = s.Alpha();
  const int32_t x0 = s.clipPixels.x, x1 = s.clipPixels.x + s.clipPixels.w;
  const int32_t y0 = s.clipPixels.y, y1 = s.clipPixels.y + s.clipPixels.h;
  using Kind = pixels::Deferred::Kind;
  SDL_RenderFlush(s.renderer);  // anything SDL still holds goes first
  for (size_t i = 0; i < count; ++i) {
    const SDL_Color c = ToSdl(colors[i], alpha);
    if (c.a == 0) continue;
    Vector2 quad[4];
    for (size_t k = 0; k < 4; ++k) quad[k] = s.scale != 1.0f ? corners[i * 4 + k] * s.scale : corners[i * 4 + k];
    pixels::RowList& rows = s.deferred.OpenRows();
    const size_t first = rows.size();
    ConvexRows(quad, y0, y1, x0, x1, s.edges, rows);
    s.deferred.CloseRows(blend == Blend::Additive ? Kind::AddFill : c.a != 255 ? Kind::BlendFill : Kind::Fill, first,
                         c.r, c.g, c.b, c.a);
    if (s.deferred.full()) s.DrawDeferred();
  }
}

void Painter::DrawGeometry(const Texture& texture, std::span<const Vertex> vertices, std::span<const int32_t> indices,
                           bool gray) {
  State& s = *state_;
  if (s.clipEmpty || vertices.empty()) return;
  float alpha = s.Alpha();
  s.scratch.clear();
  for (const Vertex& v : vertices) s.scratch.push_back(V(v.position * s.scale, ToSdl(v.color, alpha), v.uv.x, v.uv.y));
  s.indices.clear();
  for (int32_t i : indices) {
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return;  // a broken mesh draws nothing
    s.indices.push_back(i);
  }
  if (!texture.empty() &&
      s.TexturedTriangles(*texture.data(), gray, s.scratch.data(), s.indices.empty() ? nullptr : s.indices.data(),
                          s.indices.empty() ? s.scratch.size() : s.indices.size())) {
    return;
  }
  SDL_Texture* t = texture.empty() ? nullptr : s.caches.TextureFor(texture.data(), gray);
  if (!texture.empty() && !t) return;
  if (t) {
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }
  s.Bind();
  SDL_RenderGeometry(s.renderer, t, s.scratch.data(), static_cast<int>(s.scratch.size()),
                     s.indices.empty() ? nullptr : s.indices.data(), static_cast<int>(s.indices.size()));
}

namespace {

struct FixedPoint {
  int32_t x, y;
};

int64_t Cross(FixedPoint a, FixedPoint b, int64_t cx, int64_t cy) {
  return int64_t{b.x - a.x} * (cy - a.y) - int64_t{b.y - a.y} * (cx - a.x);
}

// Whether the edge from a to b is a top or left one, whose pixel centres belong to the triangle.
bool TopLeft(FixedPoint a, FixedPoint b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// n / d rounded down (d > 0), and what is left.
void FloorDivide(int64_t n, int64_t d, int64_t& quotient, int64_t& rest) {
  quotient = n / d;
  rest = n % d;
  if (rest < 0) {
    rest += d;
    --quotient;
  }
}

// A picture's texel position along one axis: the barycentric mix of the corners' positions, rounded
// down, kept as quotient and remainder so that a step along a row or down a column costs no division.
struct Stepper {
  struct Step {
    int64_t dq = 0, dr = 0;
  };
  int64_t q = 0, r = 0, area = 1;
  Step across, down;
  Stepper(int64_t numerator, int64_t acrossStep, int64_t downStep, int64_t a) : area(a) {
    FloorDivide(numerator, a, q, r);
    FloorDivide(acrossStep, a, across.dq, across.dr);
    FloorDivide(downStep, a, down.dq, down.dr);
  }
  void Add(const Step& s) {
    q += s.dq;
    r += s.dr;
    if (r >= area) {
      r -= area;
      ++q;
    }
  }
  void Skip(int64_t pixels) {  // along a row
    if (pixels < 8) {
      for (; pixels > 0; --pixels) Add(across);
      return;
    }
    q += pixels * across.dq;
    r += pixels * across.dr;
    q += r / area;
    r %= area;
  }
};

// One triangle in the fixed point SDL's software renderer uses (half pixels, corners truncated to
// whole pixels first): the pixels whose centres it covers by the top-left rule, each the nearest
// texel of the barycentric mix of the corners' texel positions, tinted by mod and blended over as
// SDL's per-pixel blit does.
void BlitTriangle(const SDL_Surface& source, FixedPoint s0, FixedPoint s1, FixedPoint s2, SDL_Surface& target,
                  const SDL_Rect& clip, FixedPoint d0, FixedPoint d1, FixedPoint d2, SDL_Color mod) {
  int64_t area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  const int32_t minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
  const int32_t minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
  SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
  box = Intersect(box, clip);
  if (box.w <= 0 || box.h <= 0) return;
  const bool clockwise = area > 0;
  area = clockwise ? area : -area;
  const int64_t sign = clockwise ? 1 : -1;
  // The three edge functions' steps along a row and down a column.
  const int64_t step0x = sign * 2 * (d1.y - d2.y), step1x = sign * 2 * (d2.y - d0.y), step2x = sign * 2 * (d0.y - d1.y);
  const int64_t step0y = sign * 2 * (d2.x - d1.x), step1y = sign * 2 * (d0.x - d2.x), step2y = sign * 2 * (d1.x - d0.x);
  const int64_t px = int64_t{box.x} * 2 + 1, py = int64_t{box.y} * 2 + 1;  // the first pixel's centre
  int64_t row0 = sign * Cross(d1, d2, px, py), row1 = sign * Cross(d2, d0, px, py), row2 = sign * Cross(d0, d1, px, py);
  const int64_t bias0 = TopLeft(d1, d2, clockwise) ? 0 : -1, bias1 = TopLeft(d2, d0, clockwise) ? 0 : -1,
                bias2 = TopLeft(d0, d1, clockwise) ? 0 : -1;
  const int64_t u0 = s0.x - s2.x, u1 = s1.x - s2.x, v0 = s0.y - s2.y, v1 = s1.y - s2.y;
  const int64_t uBase = s2.x * area, vBase = s2.y * area;
  const int32_t sourcePitch = source.pitch / 4;
  const auto* texels = static_cast<const uint32_t*>(source.pixels);
  const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;  // c * 255 / 255 is c
  Stepper rowU(row0 * u0 + row1 * u1 + uBase, step0x * u0 + step1x * u1, step0y * u0 + step1y * u1, area);
  Stepper rowV(row0 * v0 + row1 * v1 + vBase, step0x * v0 + step1x * v1, step0y * v0 + step1y * v1, area);
  for (int32_t y = 0; y < box.h; ++y, rowU.Add(rowU.down), rowV.Add(rowV.down)) {
    // A row meets the triangle in one run of pixels: its start is looked for on the edge functions
    // alone, and the row ends where the run does.
    int64_t w0 = row0 + bias0, w1 = row1 + bias1, w2 = row2 + bias2;
    row0 += step0y;
    row1 += step1y;
    row2 += step2y;
    int32_t first = 0;
    while (first < box.w && (w0 < 0 || w1 < 0 || w2 < 0)) {
      w0 += step0x;
      w1 += step1x;
      w2 += step2x;
      ++first;
    }
    if (first == box.w) continue;
    int32_t last = first;
    for (int64_t e0 = w0 + step0x, e1 = w1 + step1x, e2 = w2 + step2x; last + 1 < box.w && e0 >= 0 && e1 >= 0 && e2 >= 0;
         e0 += step0x, e1 += step1x, e2 += step2x) {
      ++last;
    }
    {
      Stepper u = rowU, v = rowV;
      u.Skip(first);
      v.Skip(first);
      auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target.pixels) +
                                              static_cast<ptrdiff_t>(box.y + y) * target.pitch) + box.x;
      for (int64_t x = first; x <= last; ++x) {
        const uint32_t sp = texels[static_cast<ptrdiff_t>(v.q) * sourcePitch + u.q];
        u.Add(u.across);
        v.Add(v.across);
        uint32_t sa = sp >> 24, sr = (sp >> 16) & 0xFFu, sg = (sp >> 8) & 0xFFu, sb = sp & 0xFFu;
        if (!plain) {
          sr = sr * mod.r / 255;
          sg = sg * mod.g / 255;
          sb = sb * mod.b / 255;
          sa = sa * mod.a / 255;
        }
        // The blend leaves a clear texel's pixel as it was and puts an opaque one's colour in its place.
        if (sa == 0) continue;
        if (sa == 255) {
          out[x] = 0xFF000000u | sr << 16 | sg << 8 | sb;
          continue;
        }
        const uint32_t dp = out[x];
        uint32_t da = dp >> 24, dr = (dp >> 16) & 0xFFu, dg = (dp >> 8) & 0xFFu, db = dp & 0xFFu;
        sr = sr * sa / 255;
        sg = sg * sa / 255;
        sb = sb * sa / 255;
        dr = sr + (255 - sa) * dr / 255;
        dg = sg + (255 - sa) * dg / 255;
        db = sb + (255 - sa) * db / 255;
        da = sa + (255 - sa) * da / 255;
        out[x] = da << 24 | dr << 16 | dg << 8 | db;
      }
    }
  }
}

}  // namespace

bool Painter::State::TexturedTriangles(const Texture::Data& image, bool gray, const SDL_Vertex* vertices,
                                       const int32_t* indices, size_t count) {
  if (canvas || !surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  if (count < 3 || count % 3 != 0) return false;
  const SDL_Surface* source = gray ? image.Gray() : image.surface();
  if (!source || source->format->format != SDL_PIXELFORMAT_ARGB8888 || source->w <= 0 || source->h <= 0) return false;
  auto at = [&](size_t k) -> const SDL_Vertex& { return vertices[indices ? indices[k] : k]; };
  const SDL_Color c = at(0).color;
  for (size_t k = 0; k < count; ++k) {
    const SDL_Vertex& v = at(k);
    if (v.color.r != c.r || v.color.g != c.g || v.color.b != c.b || v.color.a != c.a) return false;
    if (!(v.tex_coord.x >= 0.0f && v.tex_coord.x <= 1.0f && v.tex_coord.y >= 0.0f && v.tex_coord.y <= 1.0f)) return false;
    // Far corners would overflow SDL's fixed point, which then reads outside the picture.
    if (!(std::fabs(v.position.x) < 16384.0f && std::fabs(v.position.y) < 16384.0f)) return false;
  }
  for (size_t k = 0; k < count; k += 3) {
    // SDL draws two triangles that make an upright rectangle as a copy of it: a triangle that could
    // be half of one (two corners on one row and two on one column) is left to SDL.
    const SDL_FPoint a = at(k).position, b = at(k + 1).position, d = at(k + 2).position;
    if ((a.x == b.x || a.x == d.x || b.x == d.x) && (a.y == b.y || a.y == d.y || b.y == d.y)) return false;
  }
  // Each triangle's texel and target corners, as SDL would hold them.
  std::vector<int32_t>& corners = triangleCorners;
  corners.clear();
  for (size_t k = 0; k < count; k += 3) {
    struct {
      FixedPoint s[3], d[3];
    } t;
    for (int i = 0; i < 3; ++i) {
      const SDL_Vertex& v = at(k + static_cast<size_t>(i));
      t.s[i] = {static_cast<int32_t>(v.tex_coord.x * static_cast<float>(source->w)),
                static_cast<int32_t>(v.tex_coord.y * static_cast<float>(source->h))};
      t.d[i] = {static_cast<int32_t>(v.position.x) * 2, static_cast<int32_t>(v.position.y) * 2};
    }
    // SDL keeps the texel positions inside the picture by taking the largest one back a texel.
    const int32_t minU = std::min({t.s[0].x, t.s[1].x, t.s[2].x}), maxU = std::max({t.s[0].x, t.s[1].x, t.s[2].x});
    const int32_t minV = std::min({t.s[0].y, t.s[1].y, t.s[2].y}), maxV = std::max({t.s[0].y, t.s[1].y, t.s[2].y});
    for (FixedPoint& p : t.s) {
      if (maxU > minU && p.x == maxU) --p.x;
      if (maxV > minV && p.y == maxV) --p.y;
      if (p.x >= source->w || p.y >= source->h) return false;  // SDL would read past a row
    }
    // SDL keeps the first texel position times the area in an int.
    const int64_t area = std::abs(Cross(t.d[0], t.d[1], t.d[2].x, t.d[2].y));
    if (int64_t{std::max(t.s[2].x, t.s[2].y)} * area > INT32_MAX) return false;
    for (int i = 0; i < 3; ++i) corners.insert(corners.end(), {t.s[i].x, t.s[i].y, t.d[i].x, t.d[i].y});
  }
  DrawDeferred();
  SDL_RenderFlush(renderer);  // anything SDL still holds goes first
  for (size_t k = 0; k < corners.size(); k += 12) {
    const int32_t* q = corners.data() + k;
    BlitTriangle(*source, {q[0], q[1]}, {q[4], q[5]}, {q[8], q[9]}, *surface, clipPixels, {q[2], q[3]}, {q[6], q[7]},
                 {q[10], q[11]}, c);
  }
  return true;
}

void Painter::DrawTexture(const Texture& texture, const Rect& designDest, const TextureDraw& draw) {
  State& s = *state_;
  if (s.clipEmpty || texture.empty() || designDest.width == 0.0f || designDest.height == 0.0f) return;
  const Rect dest = Scaled(designDest, s.scale);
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
    if (s.device()) {
      // Placed on whole pixels as in memory: a picture at its own size stays sharp.
      s.DeviceCopy(texture.data(), draw.gray, from, to, c);
      return;
    }
    if (s.UniformCopy(*texture.data(), draw.gray, from, to, c)) return;
    if (from.w == to.w && from.h == to.h) {
      s.CopyPixels(texture.data(), draw.gray, from, to, c);
      return;
    }
    if (s.StretchPixels(texture.data(), draw.gray, from, to, c)) return;
  }
  if (!straight && s.surface) {
    // Turned or mirrored pictures (bullets and bodies facing their heading) are the painter's own
    // loop too: the rectangle's pixels, each sampled back in the picture.
    s.TransformedCopy(texture.data(), draw.gray, src, dst, draw.rotation, draw.pivot, flipX, flipY, c);
    return;
  }
  SDL_Texture* t = s.caches.TextureFor(texture.data(), draw.gray);
  if (!t) return;
  s.Bind();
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
  if (!state_->device() && !draw.flipX && !draw.flipY && dest.width > 0.0f && dest.height > 0.0f) {
    // Unflipped fills are the picture's own pixels, placed as DrawTexture places them, on the spans
    // of the shown part only.
    State& s = *state_;
    SDL_Color c = ToSdl(draw.tint, s.Alpha());
    if (s.clipEmpty || c.a == 0) return;
    const Rect at = Scaled(dest, s.scale);
    SDL_Rect from = Intersect(ToSdlRect(src), SDL_Rect{0, 0, texture.width(), texture.height()});
    SDL_Rect to = Truncated(at.x, at.y, at.width, at.height, 0);
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    FilledRows(at, fill, amount, to, s.rows);
    if (s.CopyRows(*texture.data(), draw.gray, from, to, c, s.rows)) return;
  }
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
  const Sector sector = RadialSector(dest, fill, amount);
  const Vector2 pivot = sector.pivot;
  float a0 = sector.a0, a1 = sector.a1;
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
  // The cells meet on whole target pixels: each cell's corner and size truncated on its own would
  // leave a pixel's gap between neighbours where a border or the picture's size is fractional (thin
  // lines of what lies below across a panel).
  const float k = state_->scale;
  auto snap = [k](float v) { return std::round(v * k) / k; };
  const float dx[4] = {snap(x0), snap(x0 + l), snap(x0 + w - r), snap(x0 + w)};
  const float dy[4] = {snap(y0), snap(y0 + t), snap(y0 + h - b), snap(y0 + h)};
  // A quarter pixel in, so that truncation lands on the pixel the snapped edge names.
  const float nudge = 0.25f / k;
  const float sx[4] = {src.x, src.x + border.left, src.x + src.width - border.right, src.x + src.width};
  const float sy[4] = {src.y, src.y + border.top, src.y + src.height - border.bottom, src.y + src.height};
  TextureDraw cell = draw;
  cell.rotation = 0.0f;
  cell.flipX = cell.flipY = false;
  for (int32_t row = 0; row < 3; ++row) {
    for (int32_t col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      Rect d(dx[col] + nudge, dy[row] + nudge, dx[col + 1] - dx[col] + nudge, dy[row + 1] - dy[row] + nudge);
      Rect sr = Rect::MinMaxRect(sx[col], sy[row], sx[col + 1], sy[row + 1]);
      if (d.width <= nudge || d.height <= nudge || sr.width <= 0.0f || sr.height <= 0.0f) continue;
      cell.source = sr;
      DrawTexture(texture, d, cell);
    }
  }
}

void Painter::PushClip(const Rect& designRect) {
  State& s = *state_;
  Rect whole(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
  const Rect rect = Scaled(designRect, s.scale);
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
  if (s.clips.empty()) return Rect(0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height()));
  return Scaled(s.clips.back(), 1.0f / s.scale);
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
