// The frame PNG writer: what it writes decodes, with a standard decoder, to exactly the pixels given
// (every channel, alpha included, and rows read at their pitch), an opaque frame's as well as a
// translucent one's; sizes it cannot write are refused.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/PngWriter.h"

namespace {

using engine::PngWriter;

TEST(PngWriter, DecodesToTheSamePixels) {
  // Odd width, a pitch longer than a row (its padding, translucent, must not show nor count), runs of
  // one colour and neighbours that differ in every channel. An opaque frame is written without its
  // alpha channel: one translucent pixel, even the very last one, must keep it.
  constexpr int w = 7, h = 5, pitchPixels = 9;
  struct Case {
    const char* name;
    uint32_t (*alpha)(int x, int y);
  };
  const Case cases[] = {
      {"translucent here and there", [](int x, int y) { return static_cast<uint32_t>(x < 3 ? 255 : 40 * x + y); }},
      {"opaque", [](int, int) { return 255u; }},
      {"opaque but the last pixel", [](int x, int y) { return x == w - 1 && y == h - 1 ? 254u : 255u; }},
      {"opaque but the first pixel", [](int x, int y) { return x == 0 && y == 0 ? 0u : 255u; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> pixels(pitchPixels * h, 0x00ADBEEFu);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const uint32_t r = static_cast<uint32_t>(x < 3 ? 10 : 250 - 31 * x);
        const uint32_t g = static_cast<uint32_t>(y * 60);
        const uint32_t b = static_cast<uint32_t>((x * 37 + y * 91) & 0xFF);
        pixels[y * pitchPixels + x] = (c.alpha(x, y) << 24) | (r << 16) | (g << 8) | b;
      }
    }
    std::string png;
    ASSERT_TRUE(PngWriter::EncodeArgb(pixels.data(), w, h, pitchPixels * 4, png));

    SDL_Surface* decoded = IMG_LoadPNG_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())));
    ASSERT_NE(decoded, nullptr) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(argb, nullptr);
    ASSERT_EQ(argb->w, w);
    ASSERT_EQ(argb->h, h);
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < w; ++x) EXPECT_EQ(row[x], pixels[y * pitchPixels + x]) << "at " << x << "," << y;
    }
    SDL_FreeSurface(argb);
  }
}

TEST(PngWriter, RefusesWhatItCannotWrite) {
  const uint32_t pixels[4] = {};
  struct Case {
    const char* name;
    const void* data;
    int32_t width, height, pitch;
  };
  const Case cases[] = {
      {"no pixels", nullptr, 2, 2, 8},
      {"no width", pixels, 0, 2, 8},
      {"negative height", pixels, 2, -1, 8},
      {"pitch shorter than a row", pixels, 2, 2, 4},
  };
  for (const Case& c : cases) {
    std::string out = "kept";
    EXPECT_FALSE(PngWriter::EncodeArgb(c.data, c.width, c.height, c.pitch, out)) << c.name;
    EXPECT_EQ(out, "kept") << c.name;
  }
}

}  // namespace
