#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

using engine::Color;
using engine::Color32;
using engine::Painter;
using engine::Rect;
using engine::RenderTarget;
using engine::Texture;
using engine::TextureDraw;
using engine::Vector2;
using rendertest::Near;

namespace {

const Color32 kBlack(0, 0, 0, 255);
const Color32 kRed(255, 0, 0, 255);
const Color32 kGreen(0, 255, 0, 255);
const Color32 kBlue(0, 0, 255, 255);
const Color32 kWhite(255, 255, 255, 255);

// A 2 x 2 image: red, green on top; blue, white below.
Texture Quadrants() { return Texture::FromPixels(2, 2, {kRed, kGreen, kBlue, kWhite}); }

TEST(Painter, ShapesLandWhereTheyAreDrawn) {
  RenderTarget target(100, 100);
  target.Clear(Color::black());
  Painter& p = target.painter();
  p.FillRect(Rect(10, 10, 20, 20), Color::red());
  p.FillCircle(Vector2(70, 30), 10, Color::green());
  p.DrawLine(Vector2(10, 60), Vector2(90, 60), Color::blue(), 4);
  p.FillTriangle(Vector2(10, 80), Vector2(30, 80), Vector2(10, 99), Color::white());
  p.DrawRing(Vector2(70, 85), 10, 3, Color::red());

  EXPECT_TRUE(Near(target.GetPixel(15, 15), kRed));
  EXPECT_TRUE(Near(target.GetPixel(29, 29), kRed));
  EXPECT_TRUE(Near(target.GetPixel(31, 31), kBlack));
  EXPECT_TRUE(Near(target.GetPixel(70, 30), kGreen));
  EXPECT_TRUE(Near(target.GetPixel(61, 21), kBlack));  // outside the circle, inside its square
  EXPECT_TRUE(Near(target.GetPixel(50, 59), kBlue));
  EXPECT_TRUE(Near(target.GetPixel(50, 56), kBlack));
  EXPECT_TRUE(Near(target.GetPixel(12, 82), kWhite));
  EXPECT_TRUE(Near(target.GetPixel(28, 97), kBlack));
  EXPECT_TRUE(Near(target.GetPixel(70, 85), kBlack));  // the ring's hole
  EXPECT_TRUE(Near(target.GetPixel(78, 85), kRed));
}

TEST(Painter, AlphaBlendsAndGlobalAlphaMultiplies) {
  RenderTarget target(20, 20);
  target.Clear(Color::black());
  Painter& p = target.painter();
  p.FillRect(Rect(0, 0, 10, 10), Color(1, 1, 1, 0.5f));
  p.PushAlpha(0.5f);
  p.PushAlpha(0.5f);
  EXPECT_FLOAT_EQ(p.alpha(), 0.25f);
  p.FillRect(Rect(10, 0, 10, 10), Color::white());
  p.PopAlpha();
  p.PopAlpha();
  p.PopAlpha();  // one pop too many is harmless
  EXPECT_FLOAT_EQ(p.alpha(), 1.0f);
  EXPECT_NEAR(target.GetPixel(5, 5).r, 128, 2);
  EXPECT_NEAR(target.GetPixel(15, 5).r, 64, 2);
}

TEST(Painter, NestedClipsIntersectAndPopBack) {
  RenderTarget target(40, 40);
  target.Clear(Color::black());
  Painter& p = target.painter();
  p.PushClip(Rect(0, 0, 20, 40));
  p.PushClip(Rect(10, 0, 30, 20));
  EXPECT_EQ(p.clip(), Rect(10, 0, 10, 20));
  p.FillRect(Rect(0, 0, 40, 40), Color::red());
  p.PopClip();
  p.FillCircle(Vector2(30, 30), 5, Color::green());  // outside the outer clip
  p.PopClip();
  p.FillRect(Rect(35, 0, 5, 5), Color::blue());

  EXPECT_TRUE(Near(target.GetPixel(15, 10), kRed));
  EXPECT_TRUE(Near(target.GetPixel(5, 10), kBlack));
  EXPECT_TRUE(Near(target.GetPixel(15, 30), kBlack));
  EXPECT_TRUE(Near(target.GetPixel(30, 30), kBlack));
  EXPECT_TRUE(Near(target.GetPixel(37, 2), kBlue));
}

TEST(Painter, EmptyClipDrawsNothing) {
  RenderTarget target(20, 20);
  target.Clear(Color::black());
  Painter& p = target.painter();
  p.PushClip(Rect(0, 0, 5, 5));
  p.PushClip(Rect(10, 10, 5, 5));
  p.FillRect(Rect(0, 0, 20, 20), Color::red());
  p.DrawTexture(Quadrants(), Rect(0, 0, 20, 20));
  EXPECT_EQ(rendertest::CountInk(target, Rect(0, 0, 20, 20), kBlack), 0);
}

TEST(Painter, TextureDrawsTintedFlippedAndGray) {
  RenderTarget target(40, 20);
  target.Clear(Color::black());
  Painter& p = target.painter();
  Texture t = Quadrants();
  TextureDraw flipped;
  flipped.flipX = true;
  p.DrawTexture(t, Rect(0, 0, 10, 10), flipped);
  TextureDraw gray;
  gray.gray = true;
  p.DrawTexture(t, Rect(10, 0, 10, 10), gray);
  TextureDraw tinted;
  tinted.tint = Color(1, 1, 1, 0.5f);
  tinted.source = Rect(0, 0, 1, 1);  // the red texel only
  p.DrawTexture(t, Rect(20, 0, 10, 10), tinted);
  TextureDraw turned;
  turned.rotation = 180.0f;
  p.DrawTexture(t, Rect(30, 0, 10, 10), turned);

  EXPECT_TRUE(Near(target.GetPixel(1, 1), kGreen, 40));  // flipped: green now top left
  EXPECT_TRUE(Near(target.GetPixel(8, 1), kRed, 40));
  Color32 g = target.GetPixel(11, 1);  // red desaturated
  EXPECT_EQ(g.r, g.g);
  EXPECT_EQ(g.g, g.b);
  EXPECT_NEAR(g.r, 76, 25);
  EXPECT_NEAR(target.GetPixel(25, 5).r, 128, 3);
  EXPECT_EQ(target.GetPixel(25, 5).g, 0);
  EXPECT_TRUE(Near(target.GetPixel(38, 8), kRed, 40));  // half a turn: red bottom right
}

TEST(Painter, NineSliceKeepsCornersAndStretchesCentre) {
  // 3 x 3: red corners, green edges, blue centre; borders of one texel.
  std::vector<Color32> px = {kRed, kGreen, kRed, kGreen, kBlue, kGreen, kRed, kGreen, kRed};
  Texture t = Texture::FromPixels(3, 3, px);
  RenderTarget target(60, 60);
  target.Clear(Color::black());
  Painter& p = target.painter();
  p.DrawNineSlice(t, Rect(0, 0, 60, 30), {1, 1, 1, 1}, {}, true, 10.0f);
  p.DrawNineSlice(t, Rect(0, 30, 60, 30), {1, 1, 1, 1}, {}, false, 10.0f);

  EXPECT_TRUE(Near(target.GetPixel(2, 2), kRed, 10));
  EXPECT_TRUE(Near(target.GetPixel(57, 27), kRed, 10));
  EXPECT_TRUE(Near(target.GetPixel(30, 2), kGreen, 10));
  EXPECT_TRUE(Near(target.GetPixel(30, 15), kBlue, 10));
  EXPECT_TRUE(Near(target.GetPixel(30, 45), kBlack));  // centre left out
  EXPECT_TRUE(Near(target.GetPixel(2, 57), kRed, 10));
}

// A sliced picture placed and bordered at fractions of a pixel, at the design size and on a dense
// frame, is whole: no column or row of what lies below shows between its cells.
TEST(Painter, NineSliceCellsMeetWithoutAGapAtFractionalPlaces) {
  Texture white = Texture::FromPixels(3, 3, std::vector<Color32>(9, kWhite));
  for (float scale : {1.0f, 1.5f, 1.6f, 2.0f}) {
    SCOPED_TRACE(scale);
    RenderTarget target(static_cast<int32_t>(120 * scale), static_cast<int32_t>(60 * scale));
    target.painter().SetPixelScale(scale);
    target.Clear(Color::black());
    const Rect box(10.7f, 10.3f, 90.35f, 37.9f);
    target.painter().DrawNineSlice(white, box, {1, 1, 1, 1}, {}, true, 11.3f);
    // Every pixel well inside the box is the picture's.
    const Rect inside(std::ceil((box.xMin() + 1) * scale), std::ceil((box.yMin() + 1) * scale),
                      std::floor((box.width - 2) * scale), std::floor((box.height - 2) * scale));
    EXPECT_EQ(rendertest::CountInk(target, inside, kWhite), 0);
  }
}

// A panel cut by a clip (a scroll view, a mask) on a dense frame shows every pixel of its part inside
// the clip: neighbouring pictures stretched from a pixel or two each, and a sliced frame's cells,
// meet without a column of what lies below wherever the cut falls.
TEST(Painter, PicturesCutByAClipAtFractionalPlacesLeaveNoGap) {
  Texture strip = Texture::FromPixels(1, 3, std::vector<Color32>(3, kWhite));
  Texture white = Texture::FromPixels(3, 3, std::vector<Color32>(9, kWhite));
  for (float scale : {1.5f, 1.6f, 2.5f}) {
    for (float cut : {23.3f, 47.9f, 58.2f, 61.7f, 100.45f, 140.7f}) {
      for (bool sliced : {false, true}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale << " cut at " << cut << (sliced ? " sliced" : " two pictures"));
        RenderTarget target(static_cast<int32_t>(170 * scale), static_cast<int32_t>(50 * scale));
        Painter& p = target.painter();
        p.SetPixelScale(scale);
        target.Clear(Color::black());
        p.PushClip(Rect(cut, 0, 170 - cut, 50));
        // Two neighbours meeting on a whole pixel at every scale, or one frame of fractional borders.
        if (sliced) {
          p.DrawNineSlice(white, Rect(10, 10, 140, 30), {1, 1, 1, 1}, {}, true, 11.3f);
        } else {
          p.DrawTexture(strip, Rect(10, 10, 50, 30));
          p.DrawTexture(strip, Rect(60, 10, 90, 30));
        }
        p.PopClip();
        // Every pixel inside both the panel and the clip, a pixel clear of their edges, is the picture's.
        const float left = std::max(10.0f, cut) * scale + 1, right = 150 * scale - 1;
        const Rect inside(std::ceil(left), 10 * scale + 1, std::floor(right - std::ceil(left)), 30 * scale - 2);
        EXPECT_EQ(rendertest::CountInk(target, inside, kWhite), 0);
      }
    }
  }
}

TEST(Painter, FilledImagesShowOnlyTheirPart) {
  struct Case {
    const char* name;
    engine::ImageFill fill;
    Vector2 shown;
    Vector2 hidden;
  };
  using engine::FillMethod;
  const Case cases[] = {
      {"horizontal from the left", {FillMethod::Horizontal, 0, 0.5f, true}, {10, 20}, {30, 20}},
      {"horizontal from the right", {FillMethod::Horizontal, 1, 0.5f, true}, {30, 20}, {10, 20}},
      {"vertical from the bottom", {FillMethod::Vertical, 0, 0.25f, true}, {20, 36}, {20, 20}},
      {"vertical from the top", {FillMethod::Vertical, 1, 0.25f, true}, {20, 4}, {20, 20}},
      // A quarter turn clockwise from the bottom covers the bottom-left quarter.
      {"radial 360 clockwise", {FillMethod::Radial360, 0, 0.25f, true}, {10, 30}, {30, 30}},
      {"radial 360 counter-clockwise", {FillMethod::Radial360, 0, 0.25f, false}, {30, 30}, {10, 30}},
      {"radial 90 from bottom left", {FillMethod::Radial90, 0, 0.5f, true}, {5, 10}, {35, 35}},
      {"radial 180 from the bottom", {FillMethod::Radial180, 0, 0.5f, true}, {5, 10}, {35, 10}},
  };
  Texture white = Texture::White();
  for (const Case& c : cases) {
    RenderTarget target(40, 40);
    target.Clear(Color::black());
    target.painter().DrawTextureFilled(white, Rect(0, 0, 40, 40), c.fill);
    EXPECT_TRUE(Near(target.GetPixel(static_cast<int>(c.shown.x), static_cast<int>(c.shown.y)), kWhite, 10)) << c.name;
    EXPECT_TRUE(Near(target.GetPixel(static_cast<int>(c.hidden.x), static_cast<int>(c.hidden.y)), kBlack)) << c.name;
  }
}

// A polygon's rows do not depend on where its outline starts or which way round it goes, whether
// it goes down and up once (a chevron) or more (a star, filled between its outer edges on each row).
TEST(Painter, PolygonsFillTheSamePixelsFromAnyStartAndEitherWayRound) {
  const std::vector<std::vector<Vector2>> shapes = {
      {{2.3f, 1.2f}, {27.6f, 11.5f}, {3.1f, 22.7f}, {12.4f, 11.9f}},                           // chevron
      {{15.2f, 1.3f}, {18.4f, 9.6f}, {28.1f, 10.2f}, {20.3f, 15.8f}, {23.7f, 24.6f}, {15.1f, 19.2f},
       {6.4f, 24.8f}, {9.8f, 15.7f}, {1.9f, 10.1f}, {11.6f, 9.4f}},                            // star
  };
  for (size_t shape = 0; shape < shapes.size(); ++shape) {
    std::vector<Color32> first;
    for (int start = 0; start < static_cast<int>(shapes[shape].size()); ++start) {
      for (bool reversed : {false, true}) {
        std::vector<Vector2> points;
        const int n = static_cast<int>(shapes[shape].size());
        for (int i = 0; i < n; ++i) points.push_back(shapes[shape][(start + (reversed ? n - i : i)) % n]);
        RenderTarget target(30, 26);
        target.Clear(Color::black());
        target.painter().FillConvexPolygon(points, Color::white());
        std::vector<Color32> pixels;
        for (int y = 0; y < 26; ++y) {
          for (int x = 0; x < 30; ++x) pixels.push_back(target.GetPixel(x, y));
        }
        if (first.empty()) first = pixels;
        EXPECT_EQ(pixels, first) << "shape " << shape << " from " << start << (reversed ? " reversed" : "");
      }
    }
    EXPECT_GT(std::count(first.begin(), first.end(), kWhite), 150) << "shape " << shape;
  }
}

// Fills and copies are held back and drawn a band of rows at a time; SDL's own drawing (textured
// geometry), clips and reads come between them. Reading a pixel after every step draws each step at
// once: the frame must be the same either way, pixel for pixel.
TEST(Painter, HeldBackDrawingGivesThePictureOfDrawingEachStepAtOnce) {
  constexpr int kW = 90, kH = 150;  // several bands of rows
  // Clear, opaque and half-seen pixels mixed, so that copies blend, skip and replace.
  std::vector<Color32> pixels(16 * 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const int a = (x + y) % 5 == 0 ? 0 : x < 3 || y > 12 ? 120 : 255;
      pixels[static_cast<size_t>(y * 16 + x)] = Color32(static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 0x40,
                                                        static_cast<uint8_t>(a));
    }
  }
  const Texture picture = Texture::FromPixels(16, 16, pixels);
  auto draw = [&](RenderTarget& target, bool readEachStep) {
    target.Clear(Color(0.1f, 0.2f, 0.3f));
    Painter& p = target.painter();
    const std::vector<std::function<void()>> steps = {
        [&] { p.FillRect(Rect(0, 0, kW, kH), Color(0.3f, 0.5f, 0.2f)); },
        [&] { p.FillRect(Rect(10, 20, 60, 70), Color(0.9f, 0.1f, 0.1f, 0.5f)); },
        [&] {
          const Vector2 quad[4] = {{4.3f, 2.2f}, {85.1f, 60.4f}, {80.2f, 66.9f}, {1.1f, 9.8f}};
          p.FillConvexPolygon(quad, Color(1.0f, 0.8f, 0.3f, 0.6f));
        },
        [&] {
          TextureDraw turned;
          turned.rotation = 37.0f;
          p.DrawTexture(picture, Rect(30.4f, 28.7f, 22.0f, 22.0f), turned);
        },
        [&] {
          const engine::Vertex tri[3] = {{{5, 40}, Color(0.2f, 0.9f, 0.9f, 0.7f), {0, 0}},
                                         {{70, 50}, Color(0.2f, 0.9f, 0.9f, 0.7f), {1, 0}},
                                         {{20, 110}, Color(0.2f, 0.9f, 0.9f, 0.7f), {0, 1}}};
          p.DrawGeometry(picture, tri);
        },
        [&] { p.PushClip(Rect(12.5f, 35.0f, 50.0f, 90.0f)); },
        [&] { p.FillEllipse(Vector2(40.0f, 80.0f), Vector2(35.0f, 50.0f), Color(0.1f, 0.3f, 1.0f, 0.4f)); },
        [&] { p.DrawTexture(picture, Rect(20, 60, 16, 16), TextureDraw{}); },
        [&] {
          const Vector2 tri[3] = {{0.0f, 70.0f}, {90.0f, 95.0f}, {10.0f, 140.0f}};
          p.FillConvexPolygon(tri, Color(0.8f, 0.5f, 0.2f, 0.7f), engine::Blend::Additive);
        },
        [&] { p.PopClip(); },
        [&] { p.DrawTexture(picture, Rect(50, 100, 40, 30), TextureDraw{}); },  // stretched
        [&] { p.FillRect(Rect(60, 120, 30, 30), Color(0.0f, 0.0f, 0.0f)); },
        [&] {
          TextureDraw turned;
          turned.rotation = -71.0f;
          turned.tint = Color(1.0f, 0.6f, 0.6f, 0.8f);
          p.DrawTexture(picture, Rect(62.2f, 118.9f, 20.0f, 14.0f), turned);
        },
    };
    for (const auto& step : steps) {
      step();
      if (readEachStep) target.GetPixel(0, 0);
    }
  };
  RenderTarget held(kW, kH), atOnce(kW, kH);
  draw(held, false);
  draw(atOnce, true);
  int differing = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) differing += held.GetPixel(x, y) != atOnce.GetPixel(x, y) ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
}

// A frame's clear under a floor of cells and walls that replace all of it is left out where they do,
// and drawn wherever they leave a pixel: a gap of one column, rows the cells do not reach, cells that
// blend rather than replace. Held back or drawn step by step, the frame is the same.
TEST(Painter, AClearCoveredByLaterCellsGivesThePictureOfDrawingEachStepAtOnce) {
  constexpr int kW = 100, kH = 140;  // bands of rows, the last a short one
  std::vector<Color32> opaque(12 * 12);
  for (size_t i = 0; i < opaque.size(); ++i) {
    opaque[i] = Color32(static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 3), 0x90, 255);
  }
  const Texture cell = Texture::FromPixels(12, 12, opaque);
  struct Case {
    const char* name;
    std::function<void(Painter&)> floor;
  };
  const Case cases[] = {
      {"cells replace every pixel of the middle bands",
       [](Painter& p) {
         for (int x = 0; x < kW; x += 25) p.FillRect(Rect(x, 10, 25, 120), Color(0.2f, 0.4f + x * 0.002f, 0.3f));
       }},
      {"a gap of one column down some rows",
       [](Painter& p) {
         p.FillRect(Rect(0, 0, 50, kH), Color(0.6f, 0.2f, 0.2f));
         p.FillRect(Rect(51, 0, 49, kH), Color(0.2f, 0.6f, 0.2f));
         p.FillRect(Rect(50, 0, 1, 40), Color(0.2f, 0.2f, 0.6f));
         p.FillRect(Rect(50, 70, 1, 70), Color(0.2f, 0.2f, 0.6f));
       }},
      {"cells that blend, and pictures that replace",
       [&](Painter& p) {
         p.FillRect(Rect(0, 0, 60, kH), Color(0.9f, 0.9f, 0.1f, 0.5f));
         p.FillRect(Rect(40, 0, 60, kH), Color(0.1f, 0.5f, 0.9f));
         p.DrawTexture(cell, Rect(0, 33, 12, 12));
         for (int x = 0; x < 60; x += 12) p.DrawTexture(cell, Rect(x, 64, 12, 12));
       }},
      {"walls over the cells, then shapes over both",
       [](Painter& p) {
         p.FillRect(Rect(0, 0, 20, kH), Color(0.3f, 0.3f, 0.3f));
         p.FillRect(Rect(80, 0, 20, kH), Color(0.3f, 0.3f, 0.3f));
         for (int x = 20; x < 80; x += 20) p.FillRect(Rect(x, 5, 20, 130), Color(0.5f, 0.4f, x * 0.01f));
         const Vector2 quad[4] = {{3.2f, 2.5f}, {97.1f, 50.3f}, {93.4f, 61.8f}, {1.6f, 13.1f}};
         p.FillConvexPolygon(quad, Color(1.0f, 0.8f, 0.3f, 0.6f));
       }},
  };
  for (const Case& c : cases) {
    auto draw = [&](RenderTarget& target, bool readEachStep) {
      target.Clear(Color(0.1f, 0.2f, 0.3f, 0.5f));
      if (readEachStep) target.GetPixel(0, 0);
      Painter& p = target.painter();
      p.FillRect(Rect(0, 0, kW, kH), Color(0.7f, 0.1f, 0.5f));  // a camera's background over the clear
      if (readEachStep) target.GetPixel(0, 0);
      c.floor(p);
    };
    RenderTarget held(kW, kH), atOnce(kW, kH);
    draw(held, false);
    draw(atOnce, true);
    int differing = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) differing += held.GetPixel(x, y) != atOnce.GetPixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << c.name;
  }
}

TEST(Painter, GeometryAndRoundedRect) {
  RenderTarget target(40, 40);
  target.Clear(Color::black());
  Painter& p = target.painter();
  p.FillRoundedRect(Rect(0, 0, 20, 20), 8, Color::red());
  engine::Vertex v[3] = {{{20, 20}, Color::green(), {}}, {{40, 20}, Color::green(), {}}, {{20, 40}, Color::green(), {}}};
  p.DrawGeometry(Texture(), v);
  const int32_t broken[3] = {0, 1, 7};
  p.DrawGeometry(Texture(), v, broken);  // an index out of range draws nothing, and does not crash
  EXPECT_TRUE(Near(target.GetPixel(0, 0), kBlack));  // the rounded corner
  EXPECT_TRUE(Near(target.GetPixel(10, 10), kRed));
  EXPECT_TRUE(Near(target.GetPixel(22, 22), kGreen));
}

TEST(RenderTarget, SavedPngLoadsBackAsTexture) {
  rendertest::TempDir dir;
  RenderTarget target(16, 8);
  target.Clear(Color::blue());
  target.painter().FillRect(Rect(0, 0, 4, 4), Color::red());
  ASSERT_TRUE(target.SavePNG(dir / "shots/frame.png"));

  std::string oldContent = engine::Paths::ContentDir();
  engine::Paths::SetContentDir(dir.str());
  Texture::ClearCache();
  Texture loaded = Texture::Load("shots/frame");  // the extension is optional
  Texture again = Texture::Load("shots/frame.png");
  engine::Paths::SetContentDir(oldContent);
  ASSERT_FALSE(loaded.empty());
  EXPECT_EQ(again.path(), "shots/frame.png");
  EXPECT_EQ(loaded.width(), 16);
  EXPECT_EQ(loaded.height(), 8);
  EXPECT_EQ(loaded.GetPixel(1, 1), kRed);
  EXPECT_EQ(loaded.GetPixel(10, 6), kBlue);
  Texture::ClearCache();
}

TEST(Texture, MissingOrUnsafePathsGiveEmptyAndOneReport) {
  engine::LogCapture log;
  EXPECT_TRUE(Texture::Load("nowhere/such_image").empty());
  EXPECT_TRUE(Texture::Load("nowhere/such_image").empty());
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(Texture::Load("../outside.png").empty());
  EXPECT_TRUE(Texture::Load("/etc/passwd").empty());
  EXPECT_EQ(log.ErrorCount(), 3);
  EXPECT_TRUE(Texture::FromPixels(2, 2, {kRed}).empty());
  RenderTarget target(4, 4);
  target.painter().DrawTexture(Texture(), Rect(0, 0, 4, 4));  // drawing nothing is fine
  Texture::ClearCache();
}

TEST(Texture, FromArgbRowsDividesColoursByAlphaWhenAsked) {
  // Rows as a render target holds them (pitch wider than the row), one pixel of each kind.
  const uint32_t rows[2][5] = {{0x00000000u, 0xFF102030u, 0x80402010u, 0x0AC8C8C8u, 0},
                               {0x01010101u, 0xFE000000u, 0x80FFFFFFu, 0x40202020u, 0}};
  Texture plain = Texture::FromArgb(4, 2, rows, sizeof(rows[0]));
  Texture divided = Texture::FromArgb(4, 2, rows, sizeof(rows[0]), true);
  EXPECT_EQ(plain.GetPixel(2, 0), Color32(0x40, 0x20, 0x10, 0x80));
  const Color32 expected[2][4] = {{Color32(0, 0, 0, 0), Color32(0x10, 0x20, 0x30, 255), Color32(127, 63, 31, 128),
                                   Color32(255, 255, 255, 10)},
                                  {Color32(255, 255, 255, 1), Color32(0, 0, 0, 254), Color32(255, 255, 255, 128),
                                   Color32(127, 127, 127, 64)}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(divided.GetPixel(x, y), expected[y][x]) << x << "," << y;
  }
  EXPECT_TRUE(Texture::FromArgb(0, 2, rows, sizeof(rows[0])).empty());
}

TEST(RenderTarget, ClearRectReplacesOnlyItsAreaAndEmptiesTheStacks) {
  RenderTarget target(20, 10);
  target.Clear(Color(1, 0, 0, 1));
  target.painter().PushAlpha(0.5f);
  target.painter().PushClip(Rect(0, 0, 2, 2));
  target.ClearRect(Rect(12.6f, -3.0f, 30.0f, 7.9f), Color::clear());  // cut to the image: x 12.., y 0..4
  EXPECT_EQ(target.GetPixel(12, 0), Color32(0, 0, 0, 0));
  EXPECT_EQ(target.GetPixel(19, 3), Color32(0, 0, 0, 0));
  EXPECT_EQ(target.GetPixel(11, 0), Color32(255, 0, 0, 255));
  EXPECT_EQ(target.GetPixel(12, 4), Color32(255, 0, 0, 255));
  EXPECT_EQ(target.painter().alpha(), 1.0f);
  EXPECT_EQ(target.painter().clip().width, 20.0f);
}

// A frame drawn at a dense screen's own pixels is the design-pixel picture at its scale: every shape,
// picture and clip lands at the same place, each covering scale x scale pixels per design pixel.
TEST(Painter, APixelScaleDrawsTheSamePictureWithMorePixels) {
  auto draw = [](RenderTarget& target, float scale) {
    target.painter().SetPixelScale(scale);
    target.Clear(Color::black());
    Painter& p = target.painter();
    p.FillRect(Rect(10, 10, 20, 20), Color::red());
    p.FillCircle(Vector2(70, 30), 10, Color::green());
    TextureDraw whiteTexel;
    whiteTexel.source = Rect(1, 1, 1, 1);
    p.DrawTexture(Quadrants(), Rect(40, 60, 20, 20), whiteTexel);
    p.PushClip(Rect(0, 80, 50, 20));
    p.FillRect(Rect(0, 70, 100, 30), Color::blue());
    p.PopClip();
  };
  RenderTarget once(100, 100), twice(200, 200), denser(150, 150);
  draw(once, 1.0f);
  draw(twice, 2.0f);
  draw(denser, 1.5f);
  EXPECT_EQ(twice.painter().width(), 100);
  EXPECT_EQ(denser.painter().height(), 100);
  EXPECT_EQ(twice.painter().clip(), Rect(0, 0, 100, 100));
  for (const Color32& colour : {kRed, kGreen, kBlue, kWhite}) {
    const int pixels = rendertest::CountColor(once, Rect(0, 0, 100, 100), colour, 3);
    ASSERT_GT(pixels, 50);
    EXPECT_NEAR(rendertest::CountColor(twice, Rect(0, 0, 200, 200), colour, 3), 4 * pixels, 0.05 * 4 * pixels);
    EXPECT_NEAR(rendertest::CountColor(denser, Rect(0, 0, 150, 150), colour, 3), 2.25 * pixels, 0.06 * 2.25 * pixels);
  }
  for (int y = 0; y < 100; y += 3) {
    for (int x = 0; x < 100; x += 3) {
      // Away from the edges, each design pixel's colour fills its block.
      if (!Near(once.GetPixel(x, y), once.GetPixel(x + 1, y + 1), 0) || !Near(once.GetPixel(x, y), once.GetPixel(x - 1, y - 1), 0)) continue;
      EXPECT_TRUE(Near(twice.GetPixel(2 * x, 2 * y), once.GetPixel(x, y), 8)) << x << "," << y;
    }
  }
}

TEST(Renderer, LayersDrawInOrderAndCanBeRemoved) {
  std::vector<int> calls;
  auto top = engine::Renderer::AddLayer(10, [&](Painter& p) {
    calls.push_back(10);
    p.FillRect(Rect(0, 0, 4, 4), Color::green());
  });
  engine::Renderer::AddLayer(-5, [&](Painter& p) {
    calls.push_back(-5);
    p.PushClip(Rect(0, 0, 1, 1));  // left pushed: must not clip the next layer
    p.PushAlpha(0.1f);
    p.FillRect(Rect(0, 0, 4, 4), Color::red());
  });
  engine::Renderer::LayerToken doomed = 0;
  engine::Renderer::AddLayer(0, [&](Painter&) {
    calls.push_back(0);
    engine::Renderer::RemoveLayer(doomed);
  });
  doomed = engine::Renderer::AddLayer(0, [&](Painter&) { calls.push_back(99); });

  engine::Renderer::RenderFrame(8, 8, Color::black());
  EXPECT_EQ(calls, (std::vector<int>{-5, 0, 10}));
  EXPECT_TRUE(Near(engine::Renderer::target()->GetPixel(3, 3), kGreen));
  engine::Renderer::RemoveLayer(top);
  EXPECT_EQ(engine::Renderer::LayerCount(), 2u);
  engine::Renderer::Shutdown();
  EXPECT_EQ(engine::Renderer::target(), nullptr);
  engine::LogCapture log;
  EXPECT_FALSE(engine::Renderer::SavePNG("/tmp/never.png"));
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(Renderer, APixelScaleMakesTheFrameLargerAndItsPainterDrawsInDesignPixels) {
  engine::Renderer::AddLayer(0, [](Painter& p) { p.FillRect(Rect(0, 0, p.width(), p.height()), Color::red()); });
  engine::Renderer::SetPixelScale(1.5f);
  engine::Renderer::RenderFrame(720, 1280, Color::black());
  ASSERT_NE(engine::Renderer::target(), nullptr);
  EXPECT_EQ(engine::Renderer::target()->width(), 1080);
  EXPECT_EQ(engine::Renderer::target()->height(), 1920);
  EXPECT_TRUE(Near(engine::Renderer::target()->GetPixel(1079, 1919), kRed));
  engine::Renderer::Shutdown();
  EXPECT_EQ(engine::Renderer::pixelScale(), 1.0f);
}

// A layer that removes itself and adds others while drawing (a screen closing and opening the next)
// finishes its own drawing with what it holds; the new layers draw from the next frame on.
TEST(Renderer, ALayerRemovingItselfAndAddingOthersFinishesItsDrawing) {
  std::vector<std::string> calls;
  engine::Renderer::LayerToken self = 0;
  self = engine::Renderer::AddLayer(0, [&calls, &self, name = std::string("closing screen, long enough to live on the heap")](Painter&) {
    engine::Renderer::RemoveLayer(self);
    for (int i = 0; i < 40; ++i) engine::Renderer::AddLayer(i % 3, [&calls](Painter&) { calls.push_back("next"); });
    calls.push_back(name);  // still held after the removal
  });
  engine::Renderer::RenderFrame(8, 8, Color::black());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "closing screen, long enough to live on the heap");
  engine::Renderer::RenderFrame(8, 8, Color::black());
  EXPECT_EQ(calls.size(), 41u);
  EXPECT_EQ(engine::Renderer::LayerCount(), 40u);
  engine::Renderer::Shutdown();
}

}  // namespace

namespace {

// A strip the way a trail lays it: pieces along a bending path, widening, each in its own colour, the
// pieces overlapping at the bends (so their order shows where they blend) and one piece all but unseen.
struct StripPieces {
  std::vector<Vector2> corners;
  std::vector<Color> colors;
};

StripPieces BendingStrip() {
  StripPieces strip;
  const Vector2 path[] = {{3.2f, 58.7f}, {17.9f, 40.1f}, {21.4f, 22.6f}, {40.3f, 19.8f}, {52.6f, 35.5f},
                          {48.1f, 52.2f}, {62.7f, 61.9f}, {75.4f, 44.3f}};
  const size_t n = std::size(path);
  for (size_t i = 1; i < n; ++i) {
    const Vector2 a = path[i - 1], b = path[i], d = b - a;
    const float m = d.magnitude();
    const Vector2 normal(-d.y / m, d.x / m);
    const float wa = 1.5f + 0.9f * static_cast<float>(i - 1), wb = 1.5f + 0.9f * static_cast<float>(i);
    strip.corners.insert(strip.corners.end(), {a + normal * wa, b + normal * wb, b - normal * wb, a - normal * wa});
    const float t = static_cast<float>(i) / static_cast<float>(n);
    strip.colors.push_back(Color(1.0f - 0.5f * t, 0.3f + 0.6f * t, 0.2f, i == 4 ? 0.001f : 0.9f - 0.6f * t));
  }
  return strip;
}

}  // namespace

// A strip's pieces in one call are the pixels of each piece filled on its own, in order: with blending
// and added light, under a clip and a global alpha, at a dense screen's pixel scale, and at a clip that
// cuts the strip (pieces wholly outside it, pieces half in).
TEST(Painter, QuadsInOneCallArePiecesFilledOneByOne) {
  const StripPieces strip = BendingStrip();
  struct Case {
    const char* name;
    engine::Blend blend;
    float scale;
    bool clipped;
    float alpha;
  };
  const Case cases[] = {
      {"blended", engine::Blend::Normal, 1.0f, false, 1.0f},
      {"added light", engine::Blend::Additive, 1.0f, false, 1.0f},
      {"clipped, faded", engine::Blend::Normal, 1.0f, true, 0.6f},
      {"dense screen", engine::Blend::Normal, 1.5f, false, 1.0f},
      {"dense screen, clipped, added", engine::Blend::Additive, 1.5f, true, 0.8f},
  };
  for (const Case& c : cases) {
    auto draw = [&](RenderTarget& target, bool together) {
      target.Clear(Color(0.1f, 0.2f, 0.4f));
      Painter& p = target.painter();
      p.SetPixelScale(c.scale);
      if (c.clipped) p.PushClip(Rect(12.3f, 15.0f, 41.6f, 33.2f));
      p.PushAlpha(c.alpha);
      if (together) {
        p.FillQuads(strip.corners, strip.colors, c.blend);
      } else {
        for (size_t i = 0; i < strip.colors.size(); ++i) {
          p.FillConvexPolygon(std::span<const Vector2>(strip.corners).subspan(i * 4, 4), strip.colors[i], c.blend);
        }
      }
      p.PopAlpha();
      if (c.clipped) p.PopClip();
    };
    RenderTarget one(120, 100), many(120, 100);
    draw(one, true);
    draw(many, false);
    int differing = 0, changed = 0;
    const Color32 ground = many.GetPixel(119, 0);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 120; ++x) {
        differing += one.GetPixel(x, y) != many.GetPixel(x, y) ? 1 : 0;
        changed += many.GetPixel(x, y) != ground ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0) << c.name;
    EXPECT_GT(changed, 300) << c.name;  // the strip was drawn at all
  }
}

// Corners short of a whole piece, and colours fewer than the pieces, draw the pieces both cover only.
TEST(Painter, QuadsDrawOnlyWholePiecesWithAColour) {
  const Vector2 corners[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}, {20, 2}, {30, 2}, {30, 12}, {20, 12}, {2, 20}, {12, 20}};
  const Color colors[] = {Color::red(), Color::green(), Color::blue()};
  RenderTarget target(40, 30);
  target.Clear(Color::black());
  Painter& p = target.painter();
  p.FillQuads(corners, std::span<const Color>(colors, 1));  // one colour: the first piece only
  p.FillQuads(std::span<const Vector2>(corners).subspan(4), std::span<const Color>(colors).subspan(1));
  EXPECT_TRUE(Near(target.GetPixel(6, 6), kRed));
  EXPECT_TRUE(Near(target.GetPixel(25, 6), kGreen));  // the second call's first piece takes its first colour
  EXPECT_TRUE(Near(target.GetPixel(6, 22), kBlack));   // two corners are no piece
}
