// The painter fills rectangles and copies and stretches unturned images with its own pixel loops,
// and leaves the rest to SDL's software renderer; both must give the same pixels, so every case
// here is drawn twice, by the painter and by SDL directly, and compared pixel for pixel. The shapes,
// filled images and textured triangles are in PainterShapesAgreeWithSdlTest.cpp.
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


// One drawing call, made through the painter or through SDL.
struct Draw {
  enum class Kind { Fill, Copy };
  Kind kind = Kind::Fill;
  Rect rect;                  // destination
  Color color = Color::white();  // fill colour or tint
  float alpha = 1.0f;         // the painter's global alpha
  int image = -1;             // index into the case's images
  Rect source;                // empty: the whole image
  std::optional<SDL_Rect> clip;
};

// The same image with runs of equal rows (as a panel's middle and side edges have), the row of each
// run's start repeated over the run.
Image RepeatRows(Image image, int run) {
  for (int y = 0; y < image.h; ++y) {
    for (int x = 0; x < image.w; ++x) {
      image.pixels[static_cast<size_t>(y) * image.w + x] = image.pixels[static_cast<size_t>(y - y % run) * image.w + x];
    }
  }
  return image;
}

struct Case {
  std::string name;
  std::vector<Image> images;
  std::vector<Draw> draws;
};

void ThroughPainter(Painter& p, const std::vector<Texture>& textures, const Draw& d) {
  if (d.clip) p.PushClip(Rect(d.clip->x, d.clip->y, d.clip->w, d.clip->h));
  p.PushAlpha(d.alpha);
  if (d.kind == Draw::Kind::Fill) {
    p.FillRect(d.rect, d.color);
  } else {
    TextureDraw draw;
    draw.tint = d.color;
    draw.source = d.source;
    p.DrawTexture(textures[static_cast<size_t>(d.image)], d.rect, draw);
  }
  p.PopAlpha();
  if (d.clip) p.PopClip();
}

// SDL draws the call whole, and the clip keeps what lies inside it: a clip shows its part of the
// unclipped picture (SDL's own clip would first cut a stretch's source to the shown part, rounded to
// whole source pixels, moving the picture under the cut and dropping thin cut cells altogether).
void ThroughSdl(Reference& ref, const std::vector<SDL_Texture*>& textures, const std::vector<Image>& images,
                const Draw& d) {
  SDL_Renderer* r = ref.renderer();
  const std::vector<uint32_t> before = d.clip ? ref.Snapshot() : std::vector<uint32_t>();
  SDL_Color c = Sdl(d.color, d.alpha);
  SDL_FRect dst{d.rect.x, d.rect.y, d.rect.width, d.rect.height};
  if (d.kind == Draw::Kind::Fill) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r, &dst);
  } else {
    SDL_Texture* t = textures[static_cast<size_t>(d.image)];
    const Image& image = images[static_cast<size_t>(d.image)];
    SDL_Rect src = d.source.width > 0.0f ? SDL_Rect{static_cast<int>(d.source.x), static_cast<int>(d.source.y),
                                                     static_cast<int>(d.source.width), static_cast<int>(d.source.height)}
                                          : SDL_Rect{0, 0, image.w, image.h};
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_RenderCopyF(r, t, &src, &dst);
  }
  if (d.clip) ref.RestoreOutside(before, *d.clip);
}

Draw Fill(Rect rect, Color color, float alpha = 1.0f) {
  Draw d;
  d.rect = rect;
  d.color = color;
  d.alpha = alpha;
  return d;
}

Draw Copy(int image, Rect rect, Color tint = Color::white(), float alpha = 1.0f) {
  Draw d;
  d.kind = Draw::Kind::Copy;
  d.image = image;
  d.rect = rect;
  d.color = tint;
  d.alpha = alpha;
  return d;
}

Draw Clipped(Draw d, SDL_Rect clip) {
  d.clip = clip;
  return d;
}

Draw FromPart(Draw d, Rect source) {
  d.source = source;
  return d;
}

// Draws the case through the painter and through SDL and expects every pixel equal.
void ExpectSamePixels(const Case& c) {
  RenderTarget target(kW, kH);
  target.Clear(Color::clear());
  Reference ref;
  std::vector<Texture> textures;
  std::vector<SDL_Texture*> uploads;
  for (const Image& image : c.images) {
    textures.push_back(Texture::FromPixels(image.w, image.h, image.pixels));
    uploads.push_back(ref.Upload(image));
  }
  for (const Draw& d : c.draws) {
    ThroughPainter(target.painter(), textures, d);
    ThroughSdl(ref, uploads, c.images, d);
  }
  int differing = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      Color32 a = target.GetPixel(x, y), b = ref.Pixel(x, y);
      if (a != b && differing++ < 3) {
        ADD_FAILURE() << c.name << ": pixel " << x << "," << y << " painter " << int(a.r) << "," << int(a.g) << ","
                      << int(a.b) << "," << int(a.a) << " SDL " << int(b.r) << "," << int(b.g) << "," << int(b.b) << ","
                      << int(b.a);
      }
    }
  }
  EXPECT_EQ(differing, 0) << c.name;
}

TEST(PainterAgreesWithSdl, FillsCopiesAndStretches) {
  // Every case starts from a backdrop with every alpha, drawn the same way on both sides.
  const Image backdrop = MakeImage(kW, kH, false, 1);
  const Image soft = MakeImage(30, 20, false, 2);
  const Image opaque = MakeImage(24, 16, true, 3);
  Image nearlyOpaque = MakeImage(24, 16, true, 4);
  nearlyOpaque.pixels[37].a = 254;  // one pixel keeps the image from being copied without blending
  const Image banded = RepeatRows(MakeImage(30, 20, false, 5), 4);
  const Image bandedOpaque = RepeatRows(MakeImage(24, 16, true, 6), 3);
  const Image speckled = MakeSpeckled(37, 21, 7);
  const Draw ground = Copy(0, Rect(0, 0, kW, kH));
  const std::vector<Case> cases = {
      {"opaque fill at fractions", {backdrop}, {ground, Fill(Rect(3.7f, 2.2f, 10.6f, 5.9f), Color(0.9f, 0.2f, 0.4f))}},
      {"translucent fill", {backdrop}, {ground, Fill(Rect(-2.5f, 4.5f, 30.3f, 12.4f), Color(0.1f, 0.8f, 0.3f, 0.45f))}},
      {"hairline fill is one pixel", {backdrop}, {ground, Fill(Rect(5.5f, 7.9f, 20.0f, 0.4f), Color(1, 1, 1, 0.7f))}},
      {"fill faded by global alpha", {backdrop}, {ground, Fill(Rect(0, 0, kW, kH), Color(0.3f, 0.6f, 0.9f), 0.35f)}},
      {"fill inside a clip",
       {backdrop},
       {ground, Clipped(Fill(Rect(0, 0, kW, kH), Color(0.7f, 0.1f, 0.1f, 0.6f)), SDL_Rect{7, 3, 20, 11})}},
      {"opaque copy", {backdrop, opaque}, {ground, Copy(1, Rect(4.6f, 3.3f, 24, 16))}},
      {"nearly opaque copy blends", {backdrop, nearlyOpaque}, {ground, Copy(1, Rect(10, 9, 24, 16))}},
      {"soft copy partly off the target", {backdrop, soft}, {ground, Copy(1, Rect(-7.2f, 20.0f, 30, 20))}},
      {"soft copy tinted", {backdrop, soft}, {ground, Copy(1, Rect(9, 5, 30, 20), Color(1.0f, 0.5f, 0.25f))}},
      {"soft copy faded", {backdrop, soft}, {ground, Copy(1, Rect(9, 5, 30, 20), Color::white(), 0.6f)}},
      {"opaque copy faded by its tint", {backdrop, opaque}, {ground, Copy(1, Rect(2, 2, 24, 16), Color(1, 1, 1, 0.5f))}},
      {"part of an image", {backdrop, soft}, {ground, FromPart(Copy(1, Rect(11, 13, 17, 9)), Rect(6, 4, 17, 9))}},
      {"copy inside a clip", {backdrop, soft}, {ground, Clipped(Copy(1, Rect(3, 3, 30, 20)), SDL_Rect{12, 0, 9, 30})}},
      {"part reaching outside the image", {backdrop, soft}, {ground, FromPart(Copy(1, Rect(0, 0, 20, 20)), Rect(20, 5, 20, 20))}},
      {"stretched up", {backdrop, soft}, {ground, Copy(1, Rect(1.5f, 2.2f, 41.9f, 27))}},
      {"squeezed", {backdrop, soft}, {ground, Copy(1, Rect(6, 4, 13, 7))}},
      {"stretched opaque", {backdrop, opaque}, {ground, Copy(1, Rect(0, 0, 47, 31))}},
      {"stretched, tinted and faded", {backdrop, soft}, {ground, Copy(1, Rect(3, 1, 40, 29), Color(0.2f, 1, 0.6f), 0.7f)}},
      {"stretched inside a clip (the whole picture's part)",
       {backdrop, soft},
       {ground, Clipped(Copy(1, Rect(2, 3, 43, 26)), SDL_Rect{9, 5, 17, 13})}},
      {"stretched across the target's edge", {backdrop, soft}, {ground, Copy(1, Rect(-9, 12, 45, 33))}},
      {"stretched across the edge inside a clip",
       {backdrop, soft},
       {ground, Clipped(Copy(1, Rect(20, -6, 37, 21)), SDL_Rect{25, 0, 23, 9})}},
      {"a strip of one pixel stretched", {backdrop, soft}, {ground, FromPart(Copy(1, Rect(4, 4, 35, 20)), Rect(12, 3, 1, 9))}},
      {"stretched part of an image", {backdrop, soft}, {ground, FromPart(Copy(1, Rect(5, 6, 33, 19)), Rect(4, 2, 11, 15))}},
      // A small stretch is made once and copied from then on: the copies match stretching in place.
      {"the same stretch again, tinted, faded and clipped",
       {backdrop, soft},
       {ground, Copy(1, Rect(2, 3, 31, 21)), Clipped(Copy(1, Rect(15.5f, 9, 31, 21.5f), Color(0.6f, 1, 0.8f), 0.8f), SDL_Rect{18, 4, 21, 20}),
        Copy(1, Rect(-4, 14, 31, 21), Color::white(), 0.5f)}},
      {"the same part stretched to two sizes",
       {backdrop, soft},
       {ground, FromPart(Copy(1, Rect(1, 1, 20, 14)), Rect(3, 2, 12, 9)), FromPart(Copy(1, Rect(12, 8, 21, 14)), Rect(3, 2, 12, 9))}},
      {"a large stretch mostly off the target", {backdrop, soft}, {ground, Copy(1, Rect(-150, -110, 260, 190))}},
      {"a large stretch tinted inside a clip",
       {backdrop, soft},
       {ground, Clipped(Copy(1, Rect(-120, -90, 230, 170), Color(1, 0.4f, 0.7f, 0.9f)), SDL_Rect{4, 3, 30, 20})}},
      // Rows that come out as the row before are copied, not sampled again.
      {"stretched tall over repeated rows", {backdrop, banded}, {ground, FromPart(Copy(1, Rect(2, 1, 45, 30)), Rect(0, 2, 30, 9))}},
      {"opaque stretched tall over repeated rows",
       {backdrop, bandedOpaque},
       {ground, FromPart(Copy(1, Rect(1, 0, 40, 31)), Rect(3, 1, 20, 7))}},
      {"repeated rows tinted and faded",
       {backdrop, banded},
       {ground, FromPart(Copy(1, Rect(0, 2, 47, 29), Color(0.4f, 0.9f, 1.0f), 0.8f), Rect(0, 0, 30, 12))}},
      {"repeated rows faded", {backdrop, banded}, {ground, FromPart(Copy(1, Rect(3, 0, 44, 32), Color::white(), 0.55f), Rect(2, 4, 27, 8))}},
      {"a strip of one pixel over repeated rows",
       {backdrop, banded},
       {ground, FromPart(Copy(1, Rect(6, 1, 30, 29)), Rect(20, 0, 1, 10))}},
      // Tinted: clear fours keep what is there, and the last one to three pixels of a run blend as the rest.
      {"short runs tinted", {backdrop, speckled}, {ground, Copy(1, Rect(3, 4, 37, 21), Color(0.9f, 0.3f, 0.5f, 0.85f))}},
      {"short runs tinted, cut at every column",
       {backdrop, speckled},
       {ground, Clipped(Copy(1, Rect(2, 5, 37, 21), Color(0.4f, 1.0f, 0.7f)), SDL_Rect{5, 0, 3, 32}),
        Clipped(Copy(1, Rect(6, 5, 37, 21), Color(0.4f, 1.0f, 0.7f)), SDL_Rect{14, 0, 1, 32}),
        Clipped(Copy(1, Rect(9, 2, 37, 21), Color(1.0f, 0.2f, 0.2f, 0.5f)), SDL_Rect{21, 0, 2, 32})}},
      {"short runs stretched and tinted", {backdrop, speckled}, {ground, Copy(1, Rect(1, 2, 45, 27), Color(0.2f, 0.5f, 1.0f, 0.9f))}},
      {"short runs faded", {backdrop, speckled}, {ground, Copy(1, Rect(5, 6, 37, 21), Color::white(), 0.45f)}},
  };
  for (const Case& c : cases) ExpectSamePixels(c);
}

// An image of one colour throughout.
Image Plain(int w, int h, Color32 c) { return Image{w, h, std::vector<Color32>(static_cast<size_t>(w) * h, c)}; }

// A picture that is one pixel throughout (a plain cell panels and backdrops are tinted from) is drawn
// as the fill it amounts to; parts of a larger image that are one colour count too, and a part that
// is not stays a copy. A picture covering the whole target opaquely hides what was drawn before it.
TEST(PainterAgreesWithSdl, PlainPicturesAndPicturesCoveringTheTarget) {
  const Image backdrop = MakeImage(kW, kH, false, 11);
  const Image soft = MakeImage(30, 20, false, 12);
  const Image white = Plain(4, 4, Color32(255, 255, 255, 255));
  const Image tealHalf = Plain(3, 5, Color32(20, 200, 180, 140));
  const Image clear = Plain(4, 4, Color32(90, 10, 200, 0));
  const Image onePixel = Plain(1, 1, Color32(250, 120, 30, 255));
  Image cellInAtlas = MakeImage(24, 16, false, 13);  // a plain 4 x 3 cell at (8, 5) of a mixed image
  for (int y = 5; y < 8; ++y) {
    for (int x = 8; x < 12; ++x) cellInAtlas.pixels[static_cast<size_t>(y) * 24 + x] = Color32(200, 40, 90, 255);
  }
  const Image opaqueFrame = MakeImage(kW, kH, true, 14);
  const Draw ground = Copy(0, Rect(0, 0, kW, kH));
  const Rect whole(0, 0, kW, kH);
  const std::vector<Case> cases = {
      {"plain white at its size", {backdrop, white}, {ground, Copy(1, Rect(5, 6, 4, 4))}},
      {"plain white stretched and tinted", {backdrop, white}, {ground, Copy(1, Rect(2.4f, 3.1f, 40.2f, 21.7f), Color(0.3f, 0.7f, 0.2f))}},
      {"plain white faded nearly away", {backdrop, white}, {ground, Copy(1, whole, Color(0, 0, 0, 0.01f))}},
      {"plain white tinted and faded by the group", {backdrop, white}, {ground, Copy(1, Rect(1, 1, 30, 20), Color(0.9f, 0.4f, 0.6f, 0.8f), 0.5f)}},
      {"plain half-clear untinted", {backdrop, tealHalf}, {ground, Copy(1, Rect(4, 2, 33, 25))}},
      {"plain half-clear at its size", {backdrop, tealHalf}, {ground, Copy(1, Rect(7, 8, 3, 5))}},
      {"plain half-clear tinted", {backdrop, tealHalf}, {ground, Copy(1, Rect(4, 2, 33, 25), Color(0.5f, 1.0f, 0.8f, 0.9f))}},
      {"plain clear", {backdrop, clear}, {ground, Copy(1, Rect(3, 3, 40, 20), Color(1, 0.5f, 0.5f))}},
      {"one pixel stretched inside a clip", {backdrop, onePixel}, {ground, Clipped(Copy(1, Rect(-4, 2, 50, 24), Color(1, 1, 1, 0.6f)), SDL_Rect{6, 4, 19, 13})}},
      {"a plain cell of an atlas", {backdrop, cellInAtlas}, {ground, FromPart(Copy(1, Rect(3, 2, 36, 20), Color(0.8f, 0.8f, 1.0f, 0.7f)), Rect(8, 5, 4, 3))}},
      {"a mixed part beside the cell", {backdrop, cellInAtlas}, {ground, FromPart(Copy(1, Rect(3, 2, 36, 20)), Rect(7, 4, 6, 5))}},
      {"a tinted white covering all, then a copy over it",
       {backdrop, white, soft},
       {ground, Copy(2, Rect(3, 4, 40, 25)), Copy(1, whole, Color(0.1f, 0.15f, 0.2f)), Copy(2, Rect(9, 5, 30, 20))}},
      {"an opaque picture covering all, after stretches and fills",
       {backdrop, soft, opaqueFrame},
       {ground, Copy(1, Rect(-3, 2, 41, 27), Color(1, 0.6f, 0.6f)), Fill(Rect(2, 2, 20, 10), Color(0.2f, 0.3f, 0.9f, 0.5f)),
        Copy(2, whole), Copy(1, Rect(9, 5, 25, 17))}},
      {"a cover inside a clip hides only what lies under it",
       {backdrop, soft, white},
       {ground, Copy(1, Rect(0, 0, 45, 30)), Clipped(Copy(2, whole, Color(0.4f, 0.2f, 0.1f)), SDL_Rect{5, 6, 20, 12})}},
  };
  for (const Case& c : cases) ExpectSamePixels(c);
}

// Copies of every size relation, place and clip the layout of a screen can produce: a clip shows its
// part of the picture drawn whole.
TEST(PainterAgreesWithSdl, RandomCopiesUnderRandomClips) {
  std::mt19937 rng(20240611);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  for (int round = 0; round < 120; ++round) {
    int w = 1 + static_cast<int>(rng() % 24), h = 1 + static_cast<int>(rng() % 24);
    Case c{"random copy " + std::to_string(round), {MakeImage(kW, kH, false, rng()), MakeImage(w, h, rng() % 4 == 0, rng())},
           {Copy(0, Rect(0, 0, kW, kH))}};
    Draw d = Copy(1, Rect(uniform(-12, kW), uniform(-12, kH), uniform(1, 60), uniform(1, 45)));
    if (rng() % 3 == 0) d.rect.width = static_cast<float>(w), d.rect.height = static_cast<float>(h);
    if (rng() % 2 == 0) d.color = Color(uniform(0, 1), uniform(0, 1), uniform(0, 1), uniform(0.2f, 1));
    if (rng() % 2 == 0) {
      int x = static_cast<int>(rng() % kW), y = static_cast<int>(rng() % kH);
      d.clip = SDL_Rect{x, y, 1 + static_cast<int>(rng() % (kW - x)), 1 + static_cast<int>(rng() % (kH - y))};
    }
    if (rng() % 3 == 0 && w > 2 && h > 2) {
      int x = static_cast<int>(rng() % (w - 1)), y = static_cast<int>(rng() % (h - 1));
      d.source = Rect(x, y, 1 + rng() % (w - x), 1 + rng() % (h - y));
    }
    c.draws.push_back(d);
    ExpectSamePixels(c);
  }
}

}  // namespace
