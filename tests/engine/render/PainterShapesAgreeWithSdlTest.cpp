// Circles, rings, ellipses, convex polygons and filled images are rows of spans (a pixel is in when its
// centre is): SDL draws the same pixels one by one (blended, or added for additive fills), or the
// whole image with only the shown pixels kept. Textured triangles of one colour (turned and slanted
// pictures) are the painter's own loop as well, and must come out as SDL's triangles do.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/PainterSdlReference.h"

using engine::Color;
using engine::Color32;
using engine::FillMethod;
using engine::ImageFill;
using engine::Painter;
using engine::Rect;
using engine::RenderTarget;
using engine::Texture;
using engine::TextureDraw;
using engine::Vector2;
using engine::Vertex;

namespace {

using namespace painter_sdl;

// ---- Shapes and filled images by spans ----

constexpr float kPi = 3.14159265358979f;

// Compares the whole target with what expected gives for each pixel and returns how many differ.
// The messages are non-fatal failures, so the scan goes on to the end and the caller can check the
// full count against zero.
int CountDiffering(const std::string& name, const RenderTarget& target, const std::function<Color32(int, int)>& expected) {
  int differing = 0;
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      Color32 a = target.GetPixel(x, y), b = expected(x, y);
      // The counter moves on only when the pixels differ, because the left side is tested first.
      // The first three differences are printed; the fourth and later ones are still counted but
      // add no message.
      if (a != b && differing++ < 3) {
        ADD_FAILURE() << name << ": pixel " << x << "," << y << " painter " << int(a.r) << "," << int(a.g) << ","
                      << int(a.b) << "," << int(a.a) << " SDL " << int(b.r) << "," << int(b.g) << "," << int(b.b) << ","
                      << int(b.a);
      }
    }
  }
  return differing;
}

// A shape given by which pixel centres it holds.
struct ShapeCase {
  std::string name;
  // Makes the painter's call with the case's own colour. The fade is not in that colour: it
  // reaches the painter through PushAlpha.
  std::function<void(Painter&, Color)> draw;
  std::function<bool(float, float)> holds;  // pixel centre x, y
  Color color;
  // Pushed on the painter and multiplied into SDL's draw colour, so both sides fade alike.
  float alpha = 1.0f;
  std::optional<SDL_Rect> clip;
  // Sets the blend mode on SDL's side alone. The draw function has to ask the painter for additive
  // blending itself, so the two must be set together in a case.
  bool additive = false;
};

// Circles pass the same radius twice. For the circle at 20.3, 14.6 with radius 9.7, pixel 29,14
// has its centre 9.2 across and 0.1 up, which gives about 0.90 and is in; its right neighbour is
// 10.2 across, gives about 1.11 and is out.
std::function<bool(float, float)> InEllipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) < 1.0f; };
}

// Inside a convex polygon given in either direction (no centre of these cases lies on an edge).
std::function<bool(float, float)> InPolygon(std::vector<Vector2> points) {
  // The sign of the cross product tells on which side of an edge the point lies. Only a point on
  // the same side of every edge reaches the full count: for a triangle 3 or -3 by direction, while
  // signs of 1, 1 and -1 add up to 1 and are out. The points are copied into the function, which
  // outlives this call.
  return [points](float x, float y) {
    int sides = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      Vector2 a = points[i], b = points[(i + 1) % points.size()];
      float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
      // A point exactly on an edge adds nothing, so the count falls short and the point is taken
      // as outside.
      sides += cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
    }
    return std::abs(sides) == static_cast<int>(points.size());
  };
}

// Draws each case through the painter and SDL's pixels one by one over the same backdrop.
void ExpectShapes(const std::vector<ShapeCase>& cases, const Image& backdrop) {
  for (const ShapeCase& c : cases) {
    const int w = backdrop.w, h = backdrop.h;
    // Each case gets a fresh target and a fresh Reference, so no clip, alpha or pixel of one case
    // reaches the next.
    RenderTarget target(w, h);
    target.Clear(Color::clear());
    Reference ref(w, h);
    Texture ground = Texture::FromPixels(w, h, backdrop.pixels);
    SDL_Texture* groundUpload = ref.Upload(backdrop);
    // The backdrop goes down on both sides before the clip and the alpha are set, so that it is
    // whole and unfaded under the shape. Its varied alpha also makes the shape blend over clear,
    // soft and opaque pixels.
    target.painter().DrawTexture(ground, Rect(0, 0, w, h));
    SDL_RenderCopy(ref.renderer(), groundUpload, nullptr, nullptr);
    if (c.clip) target.painter().PushClip(Rect(c.clip->x, c.clip->y, c.clip->w, c.clip->h));
    target.painter().PushAlpha(c.alpha);
    c.draw(target.painter(), c.color);
    // A null rectangle turns SDL's clipping off.
    SDL_RenderSetClipRect(ref.renderer(), c.clip ? &*c.clip : nullptr);
    // SDL's draw colour has one alpha, so the case's fade is multiplied into it here. A colour
    // alpha of 0.8 faded by 0.6 draws with 0.48.
    SDL_Color sc = Sdl(c.color, c.alpha);
    SDL_SetRenderDrawColor(ref.renderer(), sc.r, sc.g, sc.b, sc.a);
    SDL_SetRenderDrawBlendMode(ref.renderer(), c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // The centre of pixel x,y lies half a pixel further in both directions.
        if (!c.holds(x + 0.5f, y + 0.5f)) continue;
        // One-pixel rectangles make SDL blend every held pixel exactly once. An overlap would
        // darken translucent colours or add light twice.
        SDL_Rect pixel{x, y, 1, 1};
        SDL_RenderFillRect(ref.renderer(), &pixel);
      }
    }
    // Pixel reads the surface directly, so the queued rectangles have to be drawn before the
    // comparison.
    SDL_RenderFlush(ref.renderer());
    EXPECT_EQ(CountDiffering(c.name, target, [&](int x, int y) { return ref.Pixel(x, y); }), 0) << c.name;
  }
}

// Each outline is given both to the painter and to InPolygon, so the expected pixels follow the
// same points. The cases cover both directions, fades, clips, additive blending and short spans at
// the ends of rows.
TEST(PainterAgreesWithSdl, ConvexPolygonsArePixelsWhoseCentresTheyHold) {
  const Image backdrop = MakeImage(kW, kH, false, 12);
  const std::vector<Vector2> triangle = {{3.3f, 2.1f}, {41.7f, 9.6f}, {12.2f, 29.4f}};
  const std::vector<Vector2> line = {{2.2f, 4.1f}, {44.9f, 23.3f}, {43.4f, 26.6f}, {0.7f, 7.4f}};  // a thick line
  // These corners run the other way round from the triangle's, so InPolygon counts -5 instead of 5
  // for a centre inside.
  const std::vector<Vector2> backwards = {{30.6f, 3.3f}, {18.1f, 10.2f}, {20.4f, 27.7f}, {37.3f, 30.1f}, {46.2f, 14.9f}};
  // Slivers one to three pixels across, against the left and right ends of the rows (short spans
  // are blended four pixels at a time, the others written back as they were).
  const std::vector<Vector2> rightSliver = {{46.6f, 1.2f}, {48.0f, 1.9f}, {48.0f, 30.8f}, {45.2f, 29.7f}};
  const std::vector<Vector2> leftSliver = {{0.0f, 2.4f}, {2.9f, 3.1f}, {1.1f, 30.2f}, {0.0f, 30.6f}};
  const std::vector<Vector2> thinSlant = {{5.1f, 0.6f}, {7.4f, 0.9f}, {41.8f, 31.4f}, {39.9f, 31.2f}};
  std::vector<Vector2> manyCorners;  // more corners than a rounded rectangle has
  for (int i = 0; i < 80; ++i) {
    // The corners are 4.5 degrees apart, and the small added turn keeps them off the exact axis
    // directions. They span about 4.8 to 43.4 across and 2.1 to 29.5 down, so the shape stays
    // inside the 48 by 32 target.
    float a = 2.0f * kPi * static_cast<float>(i) / 80.0f + 0.013f;
    manyCorners.push_back(Vector2(24.1f + 19.3f * std::cos(a), 15.8f + 13.7f * std::sin(a)));
  }
  // Makes a case's draw function. Points and blend are captured by value because the function is
  // called after this helper has returned.
  auto polygon = [](std::vector<Vector2> points, engine::Blend blend = engine::Blend::Normal) {
    return [points, blend](Painter& p, Color c) { p.FillConvexPolygon(points, c, blend); };
  };
  // The fields after the colour are alpha, clip and additive, in that order. An additive case must
  // therefore write out its alpha and clip as well, with nullopt where it has no clip.
  const std::vector<ShapeCase> cases = {
      {"opaque triangle", polygon(triangle), InPolygon(triangle), Color(0.9f, 0.3f, 0.1f)},
      {"translucent line quad", polygon(line), InPolygon(line), Color(0.2f, 0.7f, 0.9f, 0.55f)},
      {"pentagon the other way round, faded inside a clip", polygon(backwards), InPolygon(backwards),
       Color(0.1f, 0.9f, 0.4f, 0.8f), 0.6f, SDL_Rect{19, 5, 22, 20}},
      {"eighty corners", polygon(manyCorners), InPolygon(manyCorners), Color(0.5f, 0.5f, 0.1f, 0.9f)},
      {"translucent sliver at the rows' right end", polygon(rightSliver), InPolygon(rightSliver),
       Color(0.9f, 0.2f, 0.6f, 0.45f)},
      {"translucent sliver at the rows' left end", polygon(leftSliver), InPolygon(leftSliver),
       Color(0.3f, 0.8f, 0.2f, 0.7f)},
      {"thin translucent slant", polygon(thinSlant), InPolygon(thinSlant), Color(1.0f, 0.8f, 0.3f, 0.6f)},
      {"thin slant cut by a clip", polygon(thinSlant), InPolygon(thinSlant), Color(1.0f, 0.8f, 0.3f, 0.6f), 1.0f,
       SDL_Rect{21, 9, 3, 14}},
      {"additive triangle", polygon(triangle, engine::Blend::Additive), InPolygon(triangle), Color(0.8f, 0.5f, 0.2f, 0.7f),
       1.0f, std::nullopt, true},
      {"additive pentagon faded inside a clip", polygon(backwards, engine::Blend::Additive), InPolygon(backwards),
       Color(1.0f, 0.9f, 0.6f), 0.5f, SDL_Rect{19, 5, 22, 20}, true},
      {"additive ellipse",
       [](Painter& p, Color c) { p.FillEllipse(Vector2(22.6f, 15.3f), Vector2(17.2f, 9.1f), c, engine::Blend::Additive); },
       InEllipse(22.6f, 15.3f, 17.2f, 9.1f), Color(0.3f, 0.6f, 1.0f, 0.6f), 1.0f, std::nullopt, true},
  };
  ExpectShapes(cases, backdrop);
}

// Shapes sharing an edge (a fan of triangles, neighbouring trail pieces) cover every pixel once.
TEST(PainterAgreesWithSdl, NeighbouringPolygonsMeetWithoutSeamOrOverlap) {
  RenderTarget target(kW, kH);
  target.Clear(Color::black());
  const Vector2 a(2.3f, 1.7f), b(45.1f, 4.2f), c(40.6f, 30.2f), d(5.4f, 27.9f);
  // The two triangles share the diagonal from a to c, and together they are the quad a, b, c, d.
  const Vector2 first[3] = {a, b, c}, second[3] = {a, c, d}, whole[4] = {a, b, c, d};
  Painter& p = target.painter();
  // Additive fills over black show both kinds of mistake: a pixel in both triangles would be twice
  // as bright as the quad's, and one left out along the diagonal would stay black.
  p.FillConvexPolygon(first, Color(0.2f, 0.2f, 0.2f), engine::Blend::Additive);
  p.FillConvexPolygon(second, Color(0.2f, 0.2f, 0.2f), engine::Blend::Additive);
  RenderTarget once(kW, kH);
  once.Clear(Color::black());
  once.painter().FillConvexPolygon(whole, Color(0.2f, 0.2f, 0.2f), engine::Blend::Additive);
  // The expected side here is the painter's own fill of the quad, not SDL, although a mismatch
  // message from CountDiffering still labels that value SDL.
  EXPECT_EQ(CountDiffering("two triangles against their quad", target, [&](int x, int y) { return once.GetPixel(x, y); }), 0);
}

// Shapes taller than a band of the rows drawn held back (each band's spans made as the band is
// drawn): every row of every band, under clips that cut bands in two, slivers of every width, pieces of
// a trail in one call, outlines given out of order, and outlines of many corners.
TEST(PainterAgreesWithSdl, ShapesOverManyBandsArePixelsWhoseCentresTheyHold) {
  constexpr int kTallW = 56, kTallH = 150;
  const Image backdrop = MakeImage(kTallW, kTallH, false, 31);
  const std::vector<Vector2> tall = {{6.3f, 1.7f}, {49.2f, 20.4f}, {44.6f, 147.1f}, {3.1f, 118.3f}};
  const std::vector<Vector2> slant = {{2.4f, 3.3f}, {5.9f, 2.6f}, {53.7f, 146.2f}, {50.1f, 147.4f}};
  // The corners are listed so that two sides cross. InPolygon cannot judge such an outline,
  // because the side signs differ even for centres that are filled; inBowTie below does it
  // instead.
  const std::vector<Vector2> bowTie = {{4.2f, 10.1f}, {50.3f, 120.4f}, {49.6f, 11.7f}, {5.5f, 131.2f}};
  std::vector<Vector2> manyCorners;
  for (int i = 0; i < 40; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / 40.0f + 0.021f;
    manyCorners.push_back(Vector2(28.2f + 25.1f * std::cos(a), 74.6f + 70.3f * std::sin(a)));
  }
  // Opaque slivers one to eight pixels across, each down several bands.
  std::vector<std::vector<Vector2>> slivers;
  // Sliver k is k - 0.1 wide and leans 0.6 to the right. The starts grow by 1.25 times the next k,
  // so a gap of 0.75 + 0.25k stays between neighbours: the first starts at 2.55, the second at
  // 5.05, and the eighth ends at 54.8, inside the width of 56. Overlapping slivers would be
  // blended twice by the painter but once by the SDL side.
  for (int k = 1; k <= 8; ++k) {
    const float x = 1.3f + static_cast<float>(k * (k + 1) / 2) * 1.25f;
    const float width = static_cast<float>(k) - 0.1f;
    slivers.push_back({{x, 5.2f + k}, {x + width, 5.2f + k}, {x + width + 0.6f, 140.7f - k}, {x + 0.6f, 140.7f - k}});
  }
  // A bending trail: pieces meeting edge to edge, so that each pixel is in one piece at most.
  std::vector<Vector2> trail;
  Vector2 left(8.1f, 2.3f), right(17.6f, 4.9f);
  for (int i = 0; i < 9; ++i) {
    const float t = static_cast<float>(i + 1);
    // The left edge swings as a sine while the piece moves down 16.2 a step. The trail narrows as
    // it goes: the far end of the first piece is 8.9 across, that of the ninth 4.1.
    const Vector2 nextLeft(8.1f + 14.0f * std::sin(t * 0.45f), 2.3f + t * 16.2f);
    const Vector2 nextRight(nextLeft.x + 9.5f - 0.6f * t, nextLeft.y + 2.1f);
    // Four corners a piece, in order round its outline. The far edge of one piece becomes the near
    // edge of the next with the very same coordinates, so the pieces join without a gap.
    trail.insert(trail.end(), {left, right, nextRight, nextLeft});
    left = nextLeft;
    right = nextRight;
  }
  auto polygon = [](std::vector<Vector2> points, engine::Blend blend = engine::Blend::Normal) {
    return [points, blend](Painter& p, Color c) { p.FillConvexPolygon(points, c, blend); };
  };
  // Holds a centre that lies in at least one shape. The SDL side then fills the pixel once, so
  // this fits only shapes that do not overlap.
  auto inAny = [](std::vector<std::vector<Vector2>> shapes) {
    std::vector<std::function<bool(float, float)>> tests;
    for (const auto& s : shapes) tests.push_back(InPolygon(s));
    return [tests](float x, float y) {
      for (const auto& t : tests) {
        if (t(x, y)) return true;
      }
      return false;
    };
  };
  std::vector<std::vector<Vector2>> pieces;
  // Regroups the flat corner list by fours for the expected side. The number of pieces, nine, is
  // also the number of colours handed to FillQuads, one for each four corners.
  for (size_t i = 0; i < trail.size(); i += 4) pieces.push_back({trail[i], trail[i + 1], trail[i + 2], trail[i + 3]});
  // An outline given out of order holds, on each row, the centres between the leftmost and the
  // rightmost of its sides crossing the row.
  auto inBowTie = [&](float x, float y) {
    // The range starts out empty, so a row that no side crosses holds nothing.
    float from = 1e9f, to = -1e9f;
    for (size_t i = 0; i < bowTie.size(); ++i) {
      Vector2 a = bowTie[i], b = bowTie[(i + 1) % bowTie.size()];
      // Puts the upper corner first, so that the row test and the interpolation work for sides
      // going up as well as down.
      if (a.y > b.y) std::swap(a, b);
      // A side owns its upper end but not its lower one, so a corner's row is not counted for both
      // sides that meet end to end. A level side is skipped on every row, which also keeps the
      // division below from dividing by zero.
      if (y < a.y || y >= b.y) continue;
      const float at = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      from = std::min(from, at);
      to = std::max(to, at);
    }
    // At y 70.5 the four sides are crossed near 29.4, 50.0, 27.9 and 4.8. The range runs from the
    // smallest to the largest, so pixels 5 to 49 are in and the two crossings in the middle do not
    // matter.
    return x >= from && x < to;
  };

  // Several cases reach slivers, trail, pieces and bowTie by reference, so they must be run before
  // this test returns.
  const std::vector<ShapeCase> cases = {
      {"translucent quad down five bands", polygon(tall), InPolygon(tall), Color(0.2f, 0.7f, 0.9f, 0.55f)},
      {"opaque quad down five bands", polygon(tall), InPolygon(tall), Color(0.9f, 0.3f, 0.1f)},
      {"quad under a clip cutting bands in two", polygon(tall), InPolygon(tall), Color(0.6f, 0.9f, 0.2f, 0.7f), 0.8f,
       SDL_Rect{9, 21, 37, 77}},
      {"thin slant across every band", polygon(slant), InPolygon(slant), Color(1.0f, 0.8f, 0.3f, 0.6f)},
      {"added light across every band", polygon(slant, engine::Blend::Additive), InPolygon(slant),
       Color(0.7f, 0.4f, 0.2f, 0.8f), 1.0f, std::nullopt, true},
      {"forty corners", polygon(manyCorners), InPolygon(manyCorners), Color(0.5f, 0.5f, 0.1f, 0.9f)},
      {"forty corners under a clip", polygon(manyCorners), InPolygon(manyCorners), Color(0.1f, 0.4f, 0.8f),
       1.0f, SDL_Rect{0, 30, 40, 35}},
      {"an outline out of order", polygon(bowTie), inBowTie, Color(0.8f, 0.2f, 0.7f, 0.5f)},
      {"opaque slivers of every width",
       [&](Painter& p, Color c) {
         // One call for each sliver, in contrast to the trail cases, which hand all their pieces
         // over in a single call.
         for (const auto& s : slivers) p.FillConvexPolygon(s, c);
       },
       inAny(slivers), Color(0.3f, 0.9f, 0.6f)},
      {"translucent slivers of every width",
       [&](Painter& p, Color c) {
         for (const auto& s : slivers) p.FillConvexPolygon(s, c);
       },
       inAny(slivers), Color(0.9f, 0.6f, 0.3f, 0.4f)},
      {"a trail's pieces in one call",
       [&](Painter& p, Color c) { p.FillQuads(trail, std::vector<Color>(pieces.size(), c)); }, inAny(pieces),
       Color(1.0f, 0.8f, 0.3f, 0.7f)},
      {"a trail's pieces in one call under a clip",
       [&](Painter& p, Color c) { p.FillQuads(trail, std::vector<Color>(pieces.size(), c), engine::Blend::Additive); },
       inAny(pieces), Color(0.4f, 0.3f, 0.2f), 0.9f, SDL_Rect{11, 33, 30, 70}, true},
  };
  ExpectShapes(cases, backdrop);
}

// The shapes are placed off whole pixels, and one runs over the top and right edges of the target.
// The expected pixels come from InEllipse throughout, also for the rings and for the ellipse given
// by a rectangle.
TEST(PainterAgreesWithSdl, CirclesRingsAndEllipsesArePixelsWhoseCentresTheyHold) {
  const Image backdrop = MakeImage(kW, kH, false, 11);
  // A ring's expected pixels are those inside the outer radius and not inside the inner one: 14.3
  // less a thickness of 4.6 leaves 9.7. With thickness 9.0 and radius 6.3 nothing is left to cut
  // out, so the whole disc is expected. The circle of radius 0.7 at 7.4, 7.6 holds a single
  // centre, that of pixel 7,7.
  const std::vector<ShapeCase> cases = {
      {"opaque circle", [](Painter& p, Color c) { p.FillCircle(Vector2(20.3f, 14.6f), 9.7f, c); },
       InEllipse(20.3f, 14.6f, 9.7f, 9.7f), Color(0.9f, 0.3f, 0.1f)},
      {"translucent circle over the edge", [](Painter& p, Color c) { p.FillCircle(Vector2(41.2f, 3.3f), 13.1f, c); },
       InEllipse(41.2f, 3.3f, 13.1f, 13.1f), Color(0.2f, 0.7f, 0.9f, 0.55f)},
      {"circle smaller than a pixel", [](Painter& p, Color c) { p.FillCircle(Vector2(7.4f, 7.6f), 0.7f, c); },
       InEllipse(7.4f, 7.6f, 0.7f, 0.7f), Color(1, 1, 1)},
      {"ring faded inside a clip",
       [](Painter& p, Color c) { p.DrawRing(Vector2(23.7f, 16.2f), 14.3f, 4.6f, c); },
       [](float x, float y) { return InEllipse(23.7f, 16.2f, 14.3f, 14.3f)(x, y) && !InEllipse(23.7f, 16.2f, 9.7f, 9.7f)(x, y); },
       Color(0.1f, 0.9f, 0.4f, 0.8f), 0.6f, SDL_Rect{6, 2, 30, 19}},
      {"ring thicker than its radius is a disc", [](Painter& p, Color c) { p.DrawRing(Vector2(12.2f, 20.1f), 6.3f, 9.0f, c); },
       InEllipse(12.2f, 20.1f, 6.3f, 6.3f), Color(0.5f, 0.5f, 0.1f, 0.9f)},
      {"shadow ellipse", [](Painter& p, Color c) { p.FillEllipse(engine::Rect(3.6f, 17.3f, 37.1f, 9.8f), c); },
       InEllipse(3.6f + 37.1f / 2, 17.3f + 9.8f / 2, 37.1f / 2, 9.8f / 2), Color(0, 0, 0, 0.4f)},
  };
  ExpectShapes(cases, backdrop);
}

// A filled image: the image as SDL copies it whole, kept where the fill shows, the backdrop elsewhere.
struct FillCase {
  std::string name;
  int image = 0;        // 1: same size as the destination, 2: stretched
  Rect dest;
  ImageFill fill;
  // Multiplies the image's colours. The tint's alpha and the alpha below are combined into one
  // value for SDL.
  Color tint = Color::white();
  float alpha = 1.0f;
  std::optional<SDL_Rect> clip;
};

// Which pixel centres a fill shows, from the fill's own rules: bars by fractions of the rectangle,
// sectors by the angle about their pivot (screen angles, growing clockwise on screen).
bool Shows(const FillCase& c, float x, float y) {
  const Rect& d = c.dest;
  // Left and top edges belong to the rectangle, right and bottom ones do not. No fill shows
  // anything beyond it.
  if (x < d.xMin() || x >= d.xMax() || y < d.yMin() || y >= d.yMax()) return false;
  const ImageFill& f = c.fill;
  if (f.method == FillMethod::Horizontal) {
    float u = (x - d.xMin()) / d.width;
    // Origin 1 fills from the right. With the rectangle at 9 and 30 wide, 0.43 from the left shows
    // pixels 9 to 21, and 0.61 from the right shows pixels 21 to 38.
    return f.origin == 1 ? u >= 1.0f - f.amount : u < f.amount;
  }
  if (f.method == FillMethod::Vertical) {
    // Origin 0 grows upward from the bottom edge. For a rectangle from 3 to 29 down, an amount of
    // 0.52 shows rows 15 to 28: the centre of row 15 is at 13.5 / 26, about 0.519.
    float v = (d.yMax() - y) / d.height;  // from the bottom
    return f.origin == 1 ? v >= 1.0f - f.amount : v < f.amount;
  }
  // With y growing downward, up is the negative quarter turn and larger angles go clockwise.
  const float up = -kPi / 2, right = 0, down = kPi / 2, left = kPi;
  Vector2 pivot;
  float start = 0, sweep = 0;
  float cx = (d.xMin() + d.xMax()) / 2, cy = (d.yMin() + d.yMax()) / 2;
  if (f.method == FillMethod::Radial90) {
    // The pivot is the corner named by origin, from the bottom left clockwise round to the bottom
    // right. Each start is the direction from which a clockwise quarter turn sweeps the inside of
    // the rectangle: from the bottom left, up round to the right. The origin indexes these tables,
    // so it must be 0 to 3.
    const Vector2 pivots[4] = {{d.xMin(), d.yMax()}, {d.xMin(), d.yMin()}, {d.xMax(), d.yMin()}, {d.xMax(), d.yMax()}};
    const float starts[4] = {up, right, down, left};
    pivot = pivots[f.origin], start = starts[f.origin], sweep = kPi / 2;
  } else if (f.method == FillMethod::Radial180) {
    // The pivot is the middle of a side: bottom, left, top, right. From the bottom the half turn
    // starts at the left and passes over the top to the right.
    const Vector2 pivots[4] = {{cx, d.yMax()}, {d.xMin(), cy}, {cx, d.yMin()}, {d.xMax(), cy}};
    const float starts[4] = {left, up, right, down};
    pivot = pivots[f.origin], start = starts[f.origin], sweep = kPi;
  } else {
    // A full dial turns about the centre, and origin only chooses where it starts: down, right, up
    // or left.
    const float starts[4] = {down, right, up, left};
    pivot = Vector2(cx, cy), start = starts[f.origin], sweep = 2 * kPi;
  }
  // A fill that runs backwards shows the last part of the sweep instead of the first. For a full
  // dial starting at the right with amount 0.58, the shown sector begins at 151.2 degrees and runs
  // clockwise to 360.
  float from = f.clockwise ? start : start + sweep * (1.0f - f.amount);
  // The added four turns keep the value positive, since fmod keeps the sign of its first argument;
  // rel then lies from zero up to one turn. For a dial from the bottom with 0.37, 133.2 degrees
  // are shown: a point straight left of the centre is at 90 and shows, one straight right is at
  // 270 and does not.
  float rel = std::fmod(std::atan2(y - pivot.y, x - pivot.x) - from + 8 * kPi, 2 * kPi);
  return rel <= sweep * f.amount;
}

// The painter draws only the filled part, while SDL draws the whole image and Shows picks the
// pixels from it. This also checks that a partly shown image is sampled and tinted just as if it
// were copied whole.
TEST(PainterAgreesWithSdl, FilledImagesAreTheImageOnTheShownPixels) {
  const Image backdrop = MakeImage(kW, kH, false, 21);
  const Image same = MakeImage(30, 20, false, 22);
  // Smaller than each destination it is used with, so that the copy has to stretch it.
  const Image small = MakeImage(11, 7, false, 23);
  auto fill = [](FillMethod method, int origin, float amount, bool clockwise = true) {
    ImageFill f;
    f.method = method;
    f.origin = origin;
    f.amount = amount;
    f.clockwise = clockwise;
    return f;
  };
  // With 0.91 from the top, the missing 32.4 degrees lie just left of straight up. Rows cut by
  // that gap show one run of pixels on each side of it.
  const std::vector<FillCase> cases = {
      {"bar from the left", 1, Rect(9, 5, 30, 20), fill(FillMethod::Horizontal, 0, 0.43f)},
      {"bar from the right, tinted", 1, Rect(9, 5, 30, 20), fill(FillMethod::Horizontal, 1, 0.61f), Color(1, 0.4f, 0.3f)},
      {"stretched bar from the left", 2, Rect(4, 6, 40, 12), fill(FillMethod::Horizontal, 0, 0.37f)},
      {"stretched bar from the bottom, faded", 2, Rect(6, 3, 21, 26), fill(FillMethod::Vertical, 0, 0.52f), Color::white(), 0.7f},
      {"bar from the top", 1, Rect(9, 5, 30, 20), fill(FillMethod::Vertical, 1, 0.33f)},
      {"dial three eighths", 1, Rect(9, 5, 30, 20), fill(FillMethod::Radial360, 0, 0.37f)},
      {"dial nearly full, two runs a row", 1, Rect(9, 5, 30, 20), fill(FillMethod::Radial360, 2, 0.91f)},
      {"dial backwards inside a clip", 1, Rect(9, 5, 30, 20), fill(FillMethod::Radial360, 1, 0.58f, false), Color::white(), 1.0f,
       SDL_Rect{14, 8, 21, 13}},
      {"stretched quarter dial", 2, Rect(5, 2, 33, 27), fill(FillMethod::Radial90, 2, 0.71f, false)},
      {"stretched half dial, tinted", 2, Rect(3, 4, 41, 23), fill(FillMethod::Radial180, 1, 0.64f), Color(0.3f, 1, 0.8f, 0.9f)},
  };
  for (const FillCase& c : cases) {
    const Image& image = c.image == 1 ? same : small;
    RenderTarget target(kW, kH);
    target.Clear(Color::clear());
    Texture ground = Texture::FromPixels(kW, kH, backdrop.pixels);
    Texture picture = Texture::FromPixels(image.w, image.h, image.pixels);
    Painter& p = target.painter();
    p.DrawTexture(ground, Rect(0, 0, kW, kH));
    if (c.clip) p.PushClip(Rect(c.clip->x, c.clip->y, c.clip->w, c.clip->h));
    p.PushAlpha(c.alpha);
    TextureDraw draw;
    draw.tint = c.tint;
    p.DrawTextureFilled(picture, c.dest, c.fill, draw);
    // SDL: the backdrop alone, and the backdrop with the whole image over it.
    Reference bare, whole;
    // A texture belongs to the renderer that made it, so the backdrop is uploaded to each
    // Reference separately.
    SDL_RenderCopy(bare.renderer(), bare.Upload(backdrop), nullptr, nullptr);
    SDL_RenderCopy(whole.renderer(), whole.Upload(backdrop), nullptr, nullptr);
    SDL_Texture* t = whole.Upload(image);
    // The painter gets tint and fade separately; SDL takes the colour and the combined alpha as
    // two modulations of the texture.
    SDL_Color sc = Sdl(c.tint, c.alpha);
    SDL_SetTextureColorMod(t, sc.r, sc.g, sc.b);
    SDL_SetTextureAlphaMod(t, sc.a);
    SDL_FRect dst{c.dest.x, c.dest.y, c.dest.width, c.dest.height};
    // Copied without a clip: the clip is applied below, when each expected pixel is chosen.
    SDL_RenderCopyF(whole.renderer(), t, nullptr, &dst);
    SDL_RenderFlush(bare.renderer());
    SDL_RenderFlush(whole.renderer());
    auto expected = [&](int x, int y) {
      bool inClip = !c.clip || (x >= c.clip->x && x < c.clip->x + c.clip->w && y >= c.clip->y && y < c.clip->y + c.clip->h);
      // Where the clip or the fill hides the image, the backdrop must be left exactly as it was,
      // so the copy without the image is expected there.
      return inClip && Shows(c, x + 0.5f, y + 0.5f) ? whole.Pixel(x, y) : bare.Pixel(x, y);
    };
    EXPECT_EQ(CountDiffering(c.name, target, expected), 0) << c.name;
  }
}

// ---- Textured triangles ----

// Meshes drawn by the painter and by SDL's geometry call over the same backdrop: turned and slanted
// quads of a picture or a part of it, tinted, faded, clipped, partly off the target, wound either
// way, down to slivers; and the meshes SDL draws its own way (upright rectangles, colours that vary
// from corner to corner, texel positions out of range), which must stay as SDL draws them.
TEST(PainterAgreesWithSdl, TexturedTrianglesAreSdlsTriangles) {
  struct Mesh {
    std::string name;
    int image = 0;
    std::vector<Vertex> vertices;
    // May be empty: the vertices are then taken in order, three to a triangle.
    std::vector<int32_t> indices;
    float alpha = 1.0f;
    std::optional<SDL_Rect> clip;
  };
  const Image backdrop = MakeImage(kW, kH, false, 31);
  // One picture with mixed alpha, one fully opaque and one of short runs, so that the triangles
  // meet different kinds of source pixels.
  const std::vector<Image> images = {MakeImage(23, 17, false, 32), MakeImage(9, 30, true, 33), MakeSpeckled(40, 3, 34)};
  // Builds a rectangle turned about its centre, with its texel corners in the same order as its
  // points. The part of the picture is given in fractions of its size.
  auto quad = [](Vector2 centre, float halfW, float halfH, float turn, Rect uv, Color color) {
    const float c = std::cos(turn), s = std::sin(turn);
    const Vector2 corner[4] = {{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH}, {-halfW, halfH}};
    const Vector2 texel[4] = {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    std::vector<Vertex> v;
    for (int k = 0; k < 4; ++k) {
      // A plain rotation; since y grows downward, a positive turn looks clockwise. A quarter turn
      // takes the corner offset (14, 0) to (0, 14), from the right to below.
      v.push_back({centre + Vector2(corner[k].x * c - corner[k].y * s, corner[k].x * s + corner[k].y * c), color, texel[k]});
    }
    return v;
  };
  // Both triangles share the diagonal between corners 0 and 2, so a pixel there that was drawn
  // twice or left out would differ from SDL's.
  const std::vector<int32_t> twoTriangles = {0, 1, 2, 0, 2, 3};
  const Rect whole(0, 0, 1, 1);
  std::vector<Mesh> meshes = {
      {"turned a little", 0, quad({24, 16}, 14, 9, 0.31f, whole, Color::white()), twoTriangles},
      {"turned the other way, wound backwards", 1, quad({20, 14}, 6, 13, -2.2f, whole, Color::white()), {0, 3, 2, 0, 2, 1}},
      {"tinted and faded", 2, quad({25, 15}, 19, 4, 0.9f, whole, Color(0.8f, 0.3f, 1.0f, 0.6f)), twoTriangles, 0.7f},
      {"a part of the picture, clipped", 0, quad({22, 18}, 16, 11, 4.0f, Rect(0.2f, 0.3f, 0.5f, 0.4f), Color::white()),
       twoTriangles, 1.0f, SDL_Rect{9, 5, 23, 17}},
      {"mostly off the target", 1, quad({-3, 30}, 20, 15, 0.7f, whole, Color::white()), twoTriangles},
      {"a sliver", 0, quad({30, 10}, 0.4f, 25, 1.1f, whole, Color::white()), twoTriangles},
      {"one triangle, no indices", 2,
       {{{3.7f, 2.2f}, Color::white(), {0, 0}}, {{44.1f, 9.6f}, Color::white(), {1, 0.5f}}, {{12.5f, 30.3f}, Color::white(), {0.2f, 1}}},
       {}},
      {"upright", 0, quad({24, 16}, 14, 9, 0.0f, whole, Color::white()), twoTriangles},
      {"slanted, top and bottom level", 1,
       {{{5.3f, 4.5f}, Color::white(), {0, 0}}, {{30.8f, 4.5f}, Color::white(), {1, 0}},
        {{41.2f, 27.5f}, Color::white(), {1, 1}}, {{15.7f, 27.5f}, Color::white(), {0, 1}}},
       twoTriangles},
      {"slanted, sides upright", 2,
       {{{6.5f, 3.2f}, Color::white(), {0, 0}}, {{38.5f, 9.9f}, Color::white(), {1, 0}},
        {{38.5f, 29.1f}, Color::white(), {1, 1}}, {{6.5f, 22.4f}, Color::white(), {0, 1}}},
       twoTriangles},
      {"colours that vary", 0,
       {{{3, 2}, Color(1, 0, 0), {0, 0}}, {{44, 9}, Color(0, 1, 0), {1, 0}}, {{12, 30}, Color(0, 0, 1, 0.5f), {0, 1}}},
       {}},
      {"texel positions out of range", 0, quad({24, 16}, 14, 9, 0.5f, Rect(0, 0, 1.5f, 1), Color::white()), twoTriangles},
  };
  // The seed is fixed, so with the same build a failing round comes out the same again and can be
  // found by the number in its name.
  std::mt19937 rng(20241231);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  for (int round = 0; round < 150; ++round) {
    const float u = uniform(0, 0.9f), v = uniform(0, 0.9f);
    // The centre may lie up to ten pixels off the target, and the size runs from slivers to quads
    // larger than it. A part of the picture starts at u, v and is at most 1 - u by 1 - v, so it
    // does not reach past the picture's edge. About half the quads use the whole picture, half are
    // white, and a third are faded.
    Mesh m{"random quad " + std::to_string(round), static_cast<int>(rng() % images.size()),
           quad({uniform(-10, kW + 10), uniform(-10, kH + 10)}, uniform(0.3f, 40), uniform(0.3f, 30), uniform(0, 2 * kPi),
                rng() % 2 ? whole : Rect(u, v, uniform(0.01f, 1 - u), uniform(0.01f, 1 - v)),
                rng() % 2 ? Color::white() : Color(uniform(0, 1), uniform(0, 1), uniform(0, 1), uniform(0, 1))),
           twoTriangles, rng() % 3 ? 1.0f : uniform(0.1f, 1)};
    if (rng() % 3 == 0) {
      const int x = static_cast<int>(rng() % kW), y = static_cast<int>(rng() % kH);
      // The clip is at least one pixel in size and ends within the target: starting at x 40, it is
      // 1 to 8 wide.
      m.clip = SDL_Rect{x, y, 1 + static_cast<int>(rng() % (kW - x)), 1 + static_cast<int>(rng() % (kH - y))};
    }
    meshes.push_back(m);
  }
  for (const Mesh& m : meshes) {
    RenderTarget target(kW, kH);
    target.Clear(Color::clear());
    Painter& p = target.painter();
    p.DrawTexture(Texture::FromPixels(kW, kH, backdrop.pixels), Rect(0, 0, kW, kH));
    const Image& image = images[static_cast<size_t>(m.image)];
    // Clip and alpha come after the backdrop here too, so that they touch the mesh alone.
    if (m.clip) p.PushClip(Rect(m.clip->x, m.clip->y, m.clip->w, m.clip->h));
    p.PushAlpha(m.alpha);
    p.DrawGeometry(Texture::FromPixels(image.w, image.h, image.pixels), m.vertices, m.indices);

    Reference ref;
    SDL_RenderCopy(ref.renderer(), ref.Upload(backdrop), nullptr, nullptr);
    SDL_RenderSetClipRect(ref.renderer(), m.clip ? &*m.clip : nullptr);
    std::vector<SDL_Vertex> sdl;
    // The fade goes into each vertex colour, where the painter has it from PushAlpha. The tinted
    // case's 0.6 faded by 0.7 becomes an alpha of 0.42 at all four corners.
    for (const Vertex& v : m.vertices) sdl.push_back({{v.position.x, v.position.y}, Sdl(v.color, m.alpha), {v.uv.x, v.uv.y}});
    // A null index list makes SDL use the vertices in order, which matches the painter's handling
    // of an empty one in these cases.
    SDL_RenderGeometry(ref.renderer(), ref.Upload(image), sdl.data(), static_cast<int>(sdl.size()),
                       m.indices.empty() ? nullptr : m.indices.data(), static_cast<int>(m.indices.size()));
    SDL_RenderFlush(ref.renderer());
    EXPECT_EQ(CountDiffering(m.name, target, [&](int x, int y) { return ref.Pixel(x, y); }), 0) << m.name;
  }
}

}  // namespace
