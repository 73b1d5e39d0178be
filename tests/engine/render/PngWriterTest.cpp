// The frame PNG writer: what it writes decodes, with a standard decoder, to exactly the pixels given
// (every channel, alpha included, and rows read at their pitch), an opaque frame's as well as a
// translucent one's, whatever runs and repeated rows it is made of; sizes it cannot write are refused.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/PngWriter.h"

namespace {

using engine::PngWriter;

// The file's pixels as ARGB, rows packed; empty when it does not decode.
std::vector<uint32_t> Decoded(const std::string& png, int w, int h) {
  SDL_Surface* decoded = IMG_LoadPNG_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())));
  if (decoded == nullptr) {
    ADD_FAILURE() << IMG_GetError();
    return {};
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  if (argb == nullptr || argb->w != w || argb->h != h) {
    ADD_FAILURE() << "decoded as " << (argb ? argb->w : 0) << "x" << (argb ? argb->h : 0);
    if (argb) SDL_FreeSurface(argb);
    return {};
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + w, pixels.begin() + static_cast<ptrdiff_t>(y) * w);
  }
  SDL_FreeSurface(argb);
  return pixels;
}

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

    const std::vector<uint32_t> back = Decoded(png, w, h);
    ASSERT_EQ(back.size(), static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) EXPECT_EQ(back[y * w + x], pixels[y * pitchPixels + x]) << "at " << x << "," << y;
    }
  }
}

TEST(PngWriter, RunsAndRepeatedRowsDecodeToTheSamePixels) {
  // Frames are mostly runs of one colour and rows that repeat the row above, in part or whole: runs
  // longer than one repeat can carry, a row that starts in the colour the row before ended in (its
  // run must not reach back into that row), a row that differs from the one above only in one channel,
  // in alpha only, or at its last pixel, and rows too wide for the row above to be in reach; a row
  // of pixels each like neither neighbour, longer than the writer takes in one go; and pictures so
  // small that a code of their own would cost more than it saves.
  struct Case {
    const char* name;
    int w, h;
    std::function<uint32_t(int x, int y)> pixel;
  };
  const uint32_t kOpaque = 0xFF000000u;
  // Bytes whose counts double from one to the next (byte v, 0 to 17, 2^v times), shuffled: their best
  // code would be longer than the 15 bits deflate allows.
  std::vector<uint8_t> skewed;
  for (uint32_t v = 0; v <= 17; ++v) skewed.insert(skewed.end(), size_t{1} << v, static_cast<uint8_t>(v));
  for (size_t i = skewed.size() - 1, r = 12345; i > 0; --i) {
    r = r * 6364136223846793005u + 1442695040888963407u;
    std::swap(skewed[i], skewed[(r >> 33) % (i + 1)]);
  }
  const int skewedWidth = static_cast<int>(skewed.size() / 4);
  const Case cases[] = {
      {"one pixel", 1, 1, [&](int, int) { return kOpaque | 0xC0FFEEu; }},
      {"one translucent row", 3, 1, [&](int x, int) { return 0x7F000000u | static_cast<uint32_t>(x); }},
      {"one colour", 300, 4, [&](int, int) { return kOpaque | 0x123456u; }},
      {"bands a row", 301, 6, [&](int, int y) { return kOpaque | (y % 2 ? 0x0000FFu : 0xFF0000u); }},
      {"runs of every length",
       173, 9,
       [&](int x, int y) {
         int run = 1 + y * 19, k = 0;
         while (x >= run) x -= run++, ++k;
         return kOpaque | (static_cast<uint32_t>(k * 0x3F1F0F) & 0xFFFFFFu);
       }},
      {"the row above but one channel", 97, 8,
       [&](int x, int y) { return kOpaque | (static_cast<uint32_t>(x * 0x10203) + (x > 40 && y % 2 ? 1u : 0u)); }},
      {"the row above but the last pixel", 129, 5,
       [&](int x, int y) { return kOpaque | (x == 128 ? static_cast<uint32_t>(y) : 0x808080u + x); }},
      {"the row above but alpha", 90, 6,
       [&](int x, int y) { return ((y % 2 ? 0x80u : 0xFFu) << 24) | static_cast<uint32_t>(x / 7 * 0x050301); }},
      {"translucent runs and repeats", 260, 7,
       [&](int x, int y) { return (static_cast<uint32_t>(x / 65 * 60 + y / 3) << 24) | 0x00A0B0C0u; }},
      {"every pixel new", 64, 64, [&](int x, int y) { return static_cast<uint32_t>((x * 2654435761u) ^ (y * 40503u)); }},
      {"a row of new pixels longer than one stretch of them carries", 17000, 2,
       [&](int x, int y) { return kOpaque | static_cast<uint32_t>(x * 2654435761u + static_cast<uint32_t>(y)); }},
      {"a row that starts as the row before ended", 50, 6,
       [&](int x, int y) { return kOpaque | static_cast<uint32_t>((x < 25 ? y : y + 1) * 0x203040); }},
      {"opaque rows out of reach", 11000, 3,
       [&](int x, int y) { return kOpaque | static_cast<uint32_t>(x / 3000 + (x < 5000 ? 0 : y)); }},
      {"translucent rows out of reach", 8200, 3,
       [&](int x, int y) { return (static_cast<uint32_t>(x / 3000 + 1) << 28) | static_cast<uint32_t>(x < 5000 ? 0 : y); }},
      {"codes longer than deflate allows", skewedWidth, 1,
       [&](int x, int) {
         const uint8_t* rgba = &skewed[static_cast<size_t>(x) * 4];  // the file's byte order
         return static_cast<uint32_t>(rgba[3]) << 24 | static_cast<uint32_t>(rgba[0]) << 16 |
                static_cast<uint32_t>(rgba[1]) << 8 | rgba[2];
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> pixels(static_cast<size_t>(c.w) * c.h);
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) pixels[static_cast<size_t>(y) * c.w + x] = c.pixel(x, y);
    }
    std::string png;
    ASSERT_TRUE(PngWriter::EncodeArgb(pixels.data(), c.w, c.h, c.w * 4, png));
    const std::vector<uint32_t> back = Decoded(png, c.w, c.h);
    ASSERT_EQ(back.size(), pixels.size());
    size_t wrong = 0, first = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
      if (back[i] != pixels[i] && wrong++ == 0) first = i;
    }
    EXPECT_EQ(wrong, 0u) << "first at " << first % c.w << "," << first / c.w;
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
