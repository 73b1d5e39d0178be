// The painter fills rectangles and copies and stretches unturned images with its own pixel loops,
// and leaves the rest to SDL's software renderer; both must give the same pixels, so every case
// here is drawn twice, by the painter and by SDL directly, and compared pixel for pixel. Circles,
// rings, ellipses, convex polygons and filled images are rows of spans (a pixel is in when its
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

constexpr int kW = 48;
constexpr int kH = 32;

struct Image {
  int w = 0;
  int h = 0;
  std::vector<Color32> pixels;
};

// Random colours; alpha by column bands (clear, opaque, soft edges, single odd pixels) so that
// every kind of span of a copy is met, or all opaque.
Image MakeImage(int w, int h, bool opaque, uint32_t seed) {
  std::mt19937 rng(seed);
  Image image{w, h, std::vector<Color32>(static_cast<size_t>(w) * h)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t v = rng();
      int band = (x / 9 + y / 5) % 4;
      uint8_t a = band == 0 ? 0 : band == 1 ? 255 : static_cast<uint8_t>(v >> 24);
      if (band == 1 && rng() % 13 == 0) a = static_cast<uint8_t>(rng());
      image.pixels[static_cast<size_t>(y) * w + x] =
          Color32(static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), opaque ? 255 : a);
    }
  }
  return image;
}

// Random colours in runs of one to seven pixels each clear, opaque or soft: every run too short to be
// skipped or copied on its own, so that tinted copies blend clear fours and odd ends pixel for pixel.
Image MakeSpeckled(int w, int h, uint32_t seed) {
  std::mt19937 rng(seed);
  Image image{w, h, std::vector<Color32>(static_cast<size_t>(w) * h)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w;) {
      const int kind = static_cast<int>(rng() % 3), run = 1 + static_cast<int>(rng() % 7);
      for (int end = std::min(w, x + run); x < end; ++x) {
        const uint32_t v = rng();
        const uint8_t a = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint8_t>(1 + (v >> 24) % 254);
        image.pixels[static_cast<size_t>(y) * w + x] =
            Color32(static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), a);
      }
    }
  }
  return image;
}

// SDL's software renderer set up as the painter sets its own up.
class Reference {
 public:
  explicit Reference(int w = kW, int h = kH) : w_(w), h_(h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  ~Reference() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Texture* Upload(const Image& image) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.w, image.h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < image.h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < image.w; ++x) {
        const Color32& c = image.pixels[static_cast<size_t>(y) * image.w + x];
        row[x] = (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
      }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures_.push_back(t);
    return t;
  }
  SDL_Renderer* renderer() { return renderer_; }
  std::vector<uint32_t> Snapshot() {
    SDL_RenderFlush(renderer_);
    std::vector<uint32_t> pixels(static_cast<size_t>(w_) * h_);
    for (int y = 0; y < h_; ++y) std::memcpy(&pixels[static_cast<size_t>(y) * w_], Row(y), static_cast<size_t>(w_) * 4);
    return pixels;
  }
  // Puts back what was there (the snapshot) outside the clip.
  void RestoreOutside(const std::vector<uint32_t>& before, const SDL_Rect& clip) {
    SDL_RenderFlush(renderer_);
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
        if (!inside) Row(y)[x] = before[static_cast<size_t>(y) * w_ + x];
      }
    }
  }
  Color32 Pixel(int x, int y) const {
    uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch)[x];
    return Color32(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                   static_cast<uint8_t>(p >> 24));
  }

 private:
  int w_ = kW;
  int h_ = kH;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Texture*> textures_;
  uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch); }
};

SDL_Color Sdl(Color c, float alpha) {
  Color32 c32(Color(c.r, c.g, c.b, c.a * alpha));
  return SDL_Color{c32.r, c32.g, c32.b, c32.a};
}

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

// ---- Shapes and filled images by spans ----

constexpr float kPi = 3.14159265358979f;

int CountDiffering(const std::string& name, const RenderTarget& target, const std::function<Color32(int, int)>& expected) {
  int differing = 0;
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      Color32 a = target.GetPixel(x, y), b = expected(x, y);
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
  std::function<void(Painter&, Color)> draw;
  std::function<bool(float, float)> holds;  // pixel centre x, y
  Color color;
  float alpha = 1.0f;
  std::optional<SDL_Rect> clip;
  bool additive = false;
};

std::function<bool(float, float)> InEllipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) < 1.0f; };
}

// Inside a convex polygon given in either direction (no centre of these cases lies on an edge).
std::function<bool(float, float)> InPolygon(std::vector<Vector2> points) {
  return [points](float x, float y) {
    int sides = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      Vector2 a = points[i], b = points[(i + 1) % points.size()];
      float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
      sides += cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
    }
    return std::abs(sides) == static_cast<int>(points.size());
  };
}

// Draws each case through the painter and SDL's pixels one by one over the same backdrop.
void ExpectShapes(const std::vector<ShapeCase>& cases, const Image& backdrop) {
  for (const ShapeCase& c : cases) {
    const int w = backdrop.w, h = backdrop.h;
    RenderTarget target(w, h);
    target.Clear(Color::clear());
    Reference ref(w, h);
    Texture ground = Texture::FromPixels(w, h, backdrop.pixels);
    SDL_Texture* groundUpload = ref.Upload(backdrop);
    target.painter().DrawTexture(ground, Rect(0, 0, w, h));
    SDL_RenderCopy(ref.renderer(), groundUpload, nullptr, nullptr);
    if (c.clip) target.painter().PushClip(Rect(c.clip->x, c.clip->y, c.clip->w, c.clip->h));
    target.painter().PushAlpha(c.alpha);
    c.draw(target.painter(), c.color);
    SDL_RenderSetClipRect(ref.renderer(), c.clip ? &*c.clip : nullptr);
    SDL_Color sc = Sdl(c.color, c.alpha);
    SDL_SetRenderDrawColor(ref.renderer(), sc.r, sc.g, sc.b, sc.a);
    SDL_SetRenderDrawBlendMode(ref.renderer(), c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (!c.holds(x + 0.5f, y + 0.5f)) continue;
        SDL_Rect pixel{x, y, 1, 1};
        SDL_RenderFillRect(ref.renderer(), &pixel);
      }
    }
    SDL_RenderFlush(ref.renderer());
    EXPECT_EQ(CountDiffering(c.name, target, [&](int x, int y) { return ref.Pixel(x, y); }), 0) << c.name;
  }
}

TEST(PainterAgreesWithSdl, ConvexPolygonsArePixelsWhoseCentresTheyHold) {
  const Image backdrop = MakeImage(kW, kH, false, 12);
  const std::vector<Vector2> triangle = {{3.3f, 2.1f}, {41.7f, 9.6f}, {12.2f, 29.4f}};
  const std::vector<Vector2> line = {{2.2f, 4.1f}, {44.9f, 23.3f}, {43.4f, 26.6f}, {0.7f, 7.4f}};  // a thick line
  const std::vector<Vector2> backwards = {{30.6f, 3.3f}, {18.1f, 10.2f}, {20.4f, 27.7f}, {37.3f, 30.1f}, {46.2f, 14.9f}};
  // Slivers one to three pixels across, against the left and right ends of the rows (short spans
  // are blended four pixels at a time, the others written back as they were).
  const std::vector<Vector2> rightSliver = {{46.6f, 1.2f}, {48.0f, 1.9f}, {48.0f, 30.8f}, {45.2f, 29.7f}};
  const std::vector<Vector2> leftSliver = {{0.0f, 2.4f}, {2.9f, 3.1f}, {1.1f, 30.2f}, {0.0f, 30.6f}};
  const std::vector<Vector2> thinSlant = {{5.1f, 0.6f}, {7.4f, 0.9f}, {41.8f, 31.4f}, {39.9f, 31.2f}};
  std::vector<Vector2> manyCorners;  // more corners than a rounded rectangle has
  for (int i = 0; i < 80; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / 80.0f + 0.013f;
    manyCorners.push_back(Vector2(24.1f + 19.3f * std::cos(a), 15.8f + 13.7f * std::sin(a)));
  }
  auto polygon = [](std::vector<Vector2> points, engine::Blend blend = engine::Blend::Normal) {
    return [points, blend](Painter& p, Color c) { p.FillConvexPolygon(points, c, blend); };
  };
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
  const Vector2 first[3] = {a, b, c}, second[3] = {a, c, d}, whole[4] = {a, b, c, d};
  Painter& p = target.painter();
  p.FillConvexPolygon(first, Color(0.2f, 0.2f, 0.2f), engine::Blend::Additive);
  p.FillConvexPolygon(second, Color(0.2f, 0.2f, 0.2f), engine::Blend::Additive);
  RenderTarget once(kW, kH);
  once.Clear(Color::black());
  once.painter().FillConvexPolygon(whole, Color(0.2f, 0.2f, 0.2f), engine::Blend::Additive);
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
  const std::vector<Vector2> bowTie = {{4.2f, 10.1f}, {50.3f, 120.4f}, {49.6f, 11.7f}, {5.5f, 131.2f}};
  std::vector<Vector2> manyCorners;
  for (int i = 0; i < 40; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / 40.0f + 0.021f;
    manyCorners.push_back(Vector2(28.2f + 25.1f * std::cos(a), 74.6f + 70.3f * std::sin(a)));
  }
  // Opaque slivers one to eight pixels across, each down several bands.
  std::vector<std::vector<Vector2>> slivers;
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
    const Vector2 nextLeft(8.1f + 14.0f * std::sin(t * 0.45f), 2.3f + t * 16.2f);
    const Vector2 nextRight(nextLeft.x + 9.5f - 0.6f * t, nextLeft.y + 2.1f);
    trail.insert(trail.end(), {left, right, nextRight, nextLeft});
    left = nextLeft;
    right = nextRight;
  }
  auto polygon = [](std::vector<Vector2> points, engine::Blend blend = engine::Blend::Normal) {
    return [points, blend](Painter& p, Color c) { p.FillConvexPolygon(points, c, blend); };
  };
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
  for (size_t i = 0; i < trail.size(); i += 4) pieces.push_back({trail[i], trail[i + 1], trail[i + 2], trail[i + 3]});
  // An outline given out of order holds, on each row, the centres between the leftmost and the
  // rightmost of its sides crossing the row.
  auto inBowTie = [&](float x, float y) {
    float from = 1e9f, to = -1e9f;
    for (size_t i = 0; i < bowTie.size(); ++i) {
      Vector2 a = bowTie[i], b = bowTie[(i + 1) % bowTie.size()];
      if (a.y > b.y) std::swap(a, b);
      if (y < a.y || y >= b.y) continue;
      const float at = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
      from = std::min(from, at);
      to = std::max(to, at);
    }
    return x >= from && x < to;
  };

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

TEST(PainterAgreesWithSdl, CirclesRingsAndEllipsesArePixelsWhoseCentresTheyHold) {
  const Image backdrop = MakeImage(kW, kH, false, 11);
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
  Color tint = Color::white();
  float alpha = 1.0f;
  std::optional<SDL_Rect> clip;
};

// Which pixel centres a fill shows, from the fill's own rules: bars by fractions of the rectangle,
// sectors by the angle about their pivot (screen angles, growing clockwise on screen).
bool Shows(const FillCase& c, float x, float y) {
  const Rect& d = c.dest;
  if (x < d.xMin() || x >= d.xMax() || y < d.yMin() || y >= d.yMax()) return false;
  const ImageFill& f = c.fill;
  if (f.method == FillMethod::Horizontal) {
    float u = (x - d.xMin()) / d.width;
    return f.origin == 1 ? u >= 1.0f - f.amount : u < f.amount;
  }
  if (f.method == FillMethod::Vertical) {
    float v = (d.yMax() - y) / d.height;  // from the bottom
    return f.origin == 1 ? v >= 1.0f - f.amount : v < f.amount;
  }
  const float up = -kPi / 2, right = 0, down = kPi / 2, left = kPi;
  Vector2 pivot;
  float start = 0, sweep = 0;
  float cx = (d.xMin() + d.xMax()) / 2, cy = (d.yMin() + d.yMax()) / 2;
  if (f.method == FillMethod::Radial90) {
    const Vector2 pivots[4] = {{d.xMin(), d.yMax()}, {d.xMin(), d.yMin()}, {d.xMax(), d.yMin()}, {d.xMax(), d.yMax()}};
    const float starts[4] = {up, right, down, left};
    pivot = pivots[f.origin], start = starts[f.origin], sweep = kPi / 2;
  } else if (f.method == FillMethod::Radial180) {
    const Vector2 pivots[4] = {{cx, d.yMax()}, {d.xMin(), cy}, {cx, d.yMin()}, {d.xMax(), cy}};
    const float starts[4] = {left, up, right, down};
    pivot = pivots[f.origin], start = starts[f.origin], sweep = kPi;
  } else {
    const float starts[4] = {down, right, up, left};
    pivot = Vector2(cx, cy), start = starts[f.origin], sweep = 2 * kPi;
  }
  float from = f.clockwise ? start : start + sweep * (1.0f - f.amount);
  float rel = std::fmod(std::atan2(y - pivot.y, x - pivot.x) - from + 8 * kPi, 2 * kPi);
  return rel <= sweep * f.amount;
}

TEST(PainterAgreesWithSdl, FilledImagesAreTheImageOnTheShownPixels) {
  const Image backdrop = MakeImage(kW, kH, false, 21);
  const Image same = MakeImage(30, 20, false, 22);
  const Image small = MakeImage(11, 7, false, 23);
  auto fill = [](FillMethod method, int origin, float amount, bool clockwise = true) {
    ImageFill f;
    f.method = method;
    f.origin = origin;
    f.amount = amount;
    f.clockwise = clockwise;
    return f;
  };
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
    SDL_RenderCopy(bare.renderer(), bare.Upload(backdrop), nullptr, nullptr);
    SDL_RenderCopy(whole.renderer(), whole.Upload(backdrop), nullptr, nullptr);
    SDL_Texture* t = whole.Upload(image);
    SDL_Color sc = Sdl(c.tint, c.alpha);
    SDL_SetTextureColorMod(t, sc.r, sc.g, sc.b);
    SDL_SetTextureAlphaMod(t, sc.a);
    SDL_FRect dst{c.dest.x, c.dest.y, c.dest.width, c.dest.height};
    SDL_RenderCopyF(whole.renderer(), t, nullptr, &dst);
    SDL_RenderFlush(bare.renderer());
    SDL_RenderFlush(whole.renderer());
    auto expected = [&](int x, int y) {
      bool inClip = !c.clip || (x >= c.clip->x && x < c.clip->x + c.clip->w && y >= c.clip->y && y < c.clip->y + c.clip->h);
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
    std::vector<int32_t> indices;
    float alpha = 1.0f;
    std::optional<SDL_Rect> clip;
  };
  const Image backdrop = MakeImage(kW, kH, false, 31);
  const std::vector<Image> images = {MakeImage(23, 17, false, 32), MakeImage(9, 30, true, 33), MakeSpeckled(40, 3, 34)};
  auto quad = [](Vector2 centre, float halfW, float halfH, float turn, Rect uv, Color color) {
    const float c = std::cos(turn), s = std::sin(turn);
    const Vector2 corner[4] = {{-halfW, -halfH}, {halfW, -halfH}, {halfW, halfH}, {-halfW, halfH}};
    const Vector2 texel[4] = {{uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
    std::vector<Vertex> v;
    for (int k = 0; k < 4; ++k) {
      v.push_back({centre + Vector2(corner[k].x * c - corner[k].y * s, corner[k].x * s + corner[k].y * c), color, texel[k]});
    }
    return v;
  };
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
  std::mt19937 rng(20241231);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  for (int round = 0; round < 150; ++round) {
    const float u = uniform(0, 0.9f), v = uniform(0, 0.9f);
    Mesh m{"random quad " + std::to_string(round), static_cast<int>(rng() % images.size()),
           quad({uniform(-10, kW + 10), uniform(-10, kH + 10)}, uniform(0.3f, 40), uniform(0.3f, 30), uniform(0, 2 * kPi),
                rng() % 2 ? whole : Rect(u, v, uniform(0.01f, 1 - u), uniform(0.01f, 1 - v)),
                rng() % 2 ? Color::white() : Color(uniform(0, 1), uniform(0, 1), uniform(0, 1), uniform(0, 1))),
           twoTriangles, rng() % 3 ? 1.0f : uniform(0.1f, 1)};
    if (rng() % 3 == 0) {
      const int x = static_cast<int>(rng() % kW), y = static_cast<int>(rng() % kH);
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
    if (m.clip) p.PushClip(Rect(m.clip->x, m.clip->y, m.clip->w, m.clip->h));
    p.PushAlpha(m.alpha);
    p.DrawGeometry(Texture::FromPixels(image.w, image.h, image.pixels), m.vertices, m.indices);

    Reference ref;
    SDL_RenderCopy(ref.renderer(), ref.Upload(backdrop), nullptr, nullptr);
    SDL_RenderSetClipRect(ref.renderer(), m.clip ? &*m.clip : nullptr);
    std::vector<SDL_Vertex> sdl;
    for (const Vertex& v : m.vertices) sdl.push_back({{v.position.x, v.position.y}, Sdl(v.color, m.alpha), {v.uv.x, v.uv.y}});
    SDL_RenderGeometry(ref.renderer(), ref.Upload(image), sdl.data(), static_cast<int>(sdl.size()),
                       m.indices.empty() ? nullptr : m.indices.data(), static_cast<int>(m.indices.size()));
    SDL_RenderFlush(ref.renderer());
    EXPECT_EQ(CountDiffering(m.name, target, [&](int x, int y) { return ref.Pixel(x, y); }), 0) << m.name;
  }
}

}  // namespace
