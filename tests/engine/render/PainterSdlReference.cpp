/*
 * Makes the seeded random pictures that both renderers draw, and runs SDL's software renderer on a
 * memory surface whose pixels can be read back. A picture goes through Upload to become a texture,
 * the caller draws with it on renderer(), and the result is read straight from the surface. SDL
 * queues its draws, so they must be flushed before a read: Snapshot and RestoreOutside do so
 * themselves, while Pixel leaves it to the caller. Uploaded textures live as long as the Reference
 * that made them.
 */
#include "tests/engine/render/PainterSdlReference.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace painter_sdl {

// Random colours; alpha by column bands (clear, opaque, soft edges, single odd pixels) so that
// every kind of span of a copy is met, or all opaque.
Image MakeImage(int w, int h, bool opaque, uint32_t seed) {
  std::mt19937 rng(seed);
  Image image{w, h, std::vector<Color32>(static_cast<size_t>(w) * h)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t v = rng();
      // Bands are nine pixels wide and move on by one every five rows: (0,0) is in band 0 and
      // clear, (9,0) and (0,5) are in band 1 and opaque, and bands 2 and 3 take a random alpha.
      int band = (x / 9 + y / 5) % 4;
      uint8_t a = band == 0 ? 0 : band == 1 ? 255 : static_cast<uint8_t>(v >> 24);
      if (band == 1 && rng() % 13 == 0) a = static_cast<uint8_t>(rng());
      // The opaque flag is applied last, so one seed gives the same colours with or without it.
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
        // Soft alpha stays within 1 to 254, so a soft run holds no clear or opaque pixel.
        const uint8_t a = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint8_t>(1 + (v >> 24) % 254);
        image.pixels[static_cast<size_t>(y) * w + x] =
            Color32(static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), a);
      }
    }
  }
  return image;
}

Reference::Reference(int w, int h) : w_(w), h_(h) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Reference::~Reference() {
  // Textures go before their renderer, which would otherwise free them itself; the surface goes
  // last because the renderer draws into it.
  for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

SDL_Texture* Reference::Upload(const Image& image) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.w, image.h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < image.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < image.w; ++x) {
      const Color32& c = image.pixels[static_cast<size_t>(y) * image.w + x];
      // Packed for ARGB8888: red 1, green 2, blue 3 and alpha 4 become 0x04010203.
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

std::vector<uint32_t> Reference::Snapshot() {
  SDL_RenderFlush(renderer_);
  std::vector<uint32_t> pixels(static_cast<size_t>(w_) * h_);
  for (int y = 0; y < h_; ++y) std::memcpy(&pixels[static_cast<size_t>(y) * w_], Row(y), static_cast<size_t>(w_) * 4);
  return pixels;
}

void Reference::RestoreOutside(const std::vector<uint32_t>& before, const SDL_Rect& clip) {
  // Queued draws must land first, or they would later paint over the pixels put back.
  SDL_RenderFlush(renderer_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
      if (!inside) Row(y)[x] = before[static_cast<size_t>(y) * w_ + x];
    }
  }
}

Color32 Reference::Pixel(int x, int y) const {
  uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch)[x];
  return Color32(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                 static_cast<uint8_t>(p >> 24));
}

uint32_t* Reference::Row(int y) const {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch);
}

SDL_Color Sdl(Color c, float alpha) {
  Color32 c32(Color(c.r, c.g, c.b, c.a * alpha));
  return SDL_Color{c32.r, c32.g, c32.b, c32.a};
}

}  // namespace painter_sdl
