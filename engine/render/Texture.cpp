/*
 * Makes images for drawing from files, colour arrays, raw pixel rows or a source run later, and
 * holds all of them as 32-bit ARGB SDL surfaces behind a shared Data. The eager ways in end at
 * Data::Adopt, which takes over the surface and scans it for opacity; Deferred goes through
 * Data::Later, and Make fills in the surface on first need. Loaded images, failed ones included,
 * stay in one process-wide cache by path until ClearCache. Alpha spans and grey copies are derived
 * lazily from the surface, so it must exist before either.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/internal/RenderState.h"

namespace engine {
namespace {

struct TextureCache {
  // Keyed by the path as the caller wrote it, so "star" and "star.png" are two entries with two
  // images. A failed load is kept as an empty Texture, which stops later calls from going to disk
  // again.
  std::unordered_map<std::string, Texture> byPath;
  std::unordered_set<std::string> reported;
};

TextureCache& Cache() {
  static TextureCache cache;
  return cache;
}

// A dot counts only after the last slash: "icons.v2/star" has none there and gets ".png" added,
// while "icons/star.jpg" stays as it is.
bool HasExtension(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

void ReportOnce(const std::string& path, const std::string& message) {
  // The insert succeeds only the first time a path is seen, so one path logs one line even if a
  // later failure has another message.
  if (Cache().reported.insert(path).second) Log::Error(message);
}

}  // namespace

// Takes ownership of argb: the destructor frees it, so a caller must not. The pixels must already
// be ARGB8888, since the opacity scan reads each as a 32-bit value with alpha on top.
std::shared_ptr<Texture::Data> Texture::Data::Adopt(SDL_Surface* argb, std::string path) {
  if (!argb) return nullptr;
  auto data = std::make_shared<Data>();
  data->surface_ = argb;
  data->width = argb->w;
  data->height = argb->h;
  data->path = std::move(path);
  data->opaque_ = pixels::IsOpaque(pixels::ConstBlock{static_cast<const uint32_t*>(argb->pixels), argb->pitch}, argb->w,
                                   argb->h);
  return data;
}

std::shared_ptr<Texture::Data> Texture::Data::Later(int32_t width, int32_t height, std::unique_ptr<Texture::Source> source) {
  auto data = std::make_shared<Data>();
  data->width = width;
  data->height = height;
  data->source_ = std::move(source);
  data->made_.store(false, std::memory_order_release);
  return data;
}

void Texture::Data::Make() const {
  // Threads that arrive while the pixels are being made wait here until they are ready; later
  // callers pass straight through.
  std::call_once(makeOnce_, [this] {
    // Moved into a local so that the source, and whatever it holds, is released as soon as the
    // pixels are made.
    std::unique_ptr<Texture::Source> source = std::move(source_);
    Texture made = source ? source->Make() : Texture();
    Data* from = made.data_.get();
    // The test against this comes before surface(), because asking this same image for its surface
    // from inside its own call_once would wait on itself. If the source returned another deferred
    // image, surface() is where that one's pixels are needed.
    if (from && from != this && from->width == width && from->height == height && from->surface()) {
      // The made image's pixels become this one's; it keeps nothing of them.
      surface_ = from->surface_;
      opaque_ = from->opaque_;
      // Needed when the made image lies over borrowed rows: the owner must now live as long as
      // this image.
      pixelOwner = from->pixelOwner;
      // Without this both Data objects would free the same surface. Any other handle to the made
      // image is left without its pixels.
      from->surface_ = nullptr;
    } else {
      if (from) Log::Error("Texture: a deferred image's pixels came at another size; it stays clear");
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);  // zero-filled
      opaque_ = false;
    }
    // Stored last, with release order, so that a thread which acquires true also sees the surface
    // and opacity written above.
    made_.store(true, std::memory_order_release);
  });
}

const pixels::AlphaSpans& Texture::Data::Spans() const {
  const SDL_Surface* s = surface();
  if (spans_.empty() && s) {
    // Of only notes the pixel block and sizes its bands; the runs themselves are found later, band
    // by band. The spans point into the surface, so they are valid only while it lives.
    spans_ = pixels::AlphaSpans::Of(pixels::ConstBlock{static_cast<const uint32_t*>(s->pixels), s->pitch}, s->w, s->h);
  }
  return spans_;
}

Texture::Data::~Data() {
  if (surface_) SDL_FreeSurface(surface_);
  if (graySurface_) SDL_FreeSurface(graySurface_);  // its pixels are grayPixels_'s
}

// Returns a grey copy of the whole image's size in which only the tiles touching part are sure to
// be filled. Pixels elsewhere may be uninitialised, so a caller must read inside the part it asked
// for. The result stays owned by this Data.
SDL_Surface* Texture::Data::Gray(const SDL_Rect& part) const {
  const SDL_Surface* surface = this->surface();
  if (!surface) return nullptr;
  const int32_t w = surface->w, h = surface->h;
  // Rounded up so that a partial tile at the right or bottom edge counts: with tiles of 64, a
  // width of 100 gives (100 + 63) / 64 = 2.
  const int32_t tilesX = (w + kGrayTile - 1) / kGrayTile, tilesY = (h + kGrayTile - 1) / kGrayTile;
  if (!graySurface_) {
    // Left unwritten until a tile is made, so the pages behind the untouched tiles are never mapped.
    grayPixels_.reset(new (std::nothrow) uint32_t[static_cast<size_t>(w) * static_cast<size_t>(h)]);
    if (!grayPixels_) return nullptr;
    graySurface_ = SDL_CreateRGBSurfaceWithFormatFrom(grayPixels_.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!graySurface_) {
      grayPixels_.reset();
      return nullptr;
    }
    grayMade_.assign(static_cast<size_t>(tilesX) * static_cast<size_t>(tilesY), 0);
  }
  const int32_t x0 = std::max(0, part.x), y0 = std::max(0, part.y);
  const int32_t x1 = std::min(w, part.x + part.w), y1 = std::min(h, part.y + part.h);
  if (x1 <= x0 || y1 <= y0) return graySurface_;
  // The end is exclusive, hence y1 - 1: with tiles of 64, a part ending at y1 = 64 touches row 63
  // / 64 = 0 only.
  for (int32_t ty = y0 / kGrayTile; ty <= (y1 - 1) / kGrayTile; ++ty) {
    for (int32_t tx = x0 / kGrayTile; tx <= (x1 - 1) / kGrayTile; ++tx) {
      uint8_t& made = grayMade_[static_cast<size_t>(ty) * static_cast<size_t>(tilesX) + static_cast<size_t>(tx)];
      if (made) continue;
      // A tile is always converted whole, even when part covers just a corner, so one flag per
      // tile is enough.
      made = 1;
      const int32_t bx = tx * kGrayTile, bw = std::min(kGrayTile, w - bx);
      for (int32_t y = ty * kGrayTile, yEnd = std::min(h, y + kGrayTile); y < yEnd; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * surface->pitch) + bx;
        uint32_t* to = grayPixels_.get() + static_cast<std::ptrdiff_t>(y) * w + bx;
        for (int32_t x = 0; x < bw; ++x) {
          const uint32_t p = from[x];
          const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
          // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (299 * 255 +
          // 500) / 1000 = 76, and white stays 255, so the result fits its byte.
          const uint32_t l = (299 * r + 587 * g + 114 * b + 500) / 1000;
          to[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
      }
    }
  }
  return graySurface_;
}

SDL_Surface* Texture::Data::Gray() const {
  return surface() ? Gray(SDL_Rect{0, 0, width, height}) : nullptr;
}

Texture Texture::Load(const std::string& resourcePath) {
  TextureCache& cache = Cache();
  auto cached = cache.byPath.find(resourcePath);
  if (cached != cache.byPath.end()) return cached->second;
  // Checked before the path is joined to the content root. A refused path is not cached, so it is
  // checked again on each call but logged once.
  if (!Paths::IsSafeRelative(resourcePath)) {
    ReportOnce(resourcePath, "Texture: refused unsafe resource path \"" + resourcePath + "\"");
    return Texture();
  }
  std::string file = Files::Join(Paths::ContentDir(), resourcePath);
  if (!HasExtension(resourcePath)) file += ".png";
  if (!Files::Exists(file)) {
    ReportOnce(resourcePath, "Texture: missing image \"" + resourcePath + "\"");
    // Remembered as empty: a file that appears later is not seen until ClearCache.
    cache.byPath.emplace(resourcePath, Texture());
    return Texture();
  }
  SDL_Surface* loaded = IMG_Load(file.c_str());
  SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!converted) {
    ReportOnce(resourcePath, "Texture: cannot read image \"" + resourcePath + "\": " + IMG_GetError());
    cache.byPath.emplace(resourcePath, Texture());
    return Texture();
  }
  Texture texture(Data::Adopt(converted, resourcePath));
  cache.byPath.emplace(resourcePath, texture);
  return texture;
}

Texture Texture::FromPixels(int32_t width, int32_t height, const std::vector<Color32>& pixels) {
  // The product is taken in size_t, since two large int32_t sizes could overflow before the
  // comparison.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Log::Error("Texture: pixel count does not match the size " + std::to_string(width) + "x" + std::to_string(height));
    return Texture();
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return Texture();
  for (int32_t y = 0; y < height; ++y) {
    // Rows are found by pitch, as SDL may pad them beyond width * 4 bytes.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int32_t x = 0; x < width; ++x) {
      const Color32& c = pixels[static_cast<size_t>(y) * width + x];
      row[x] = (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    }
  }
  return Texture(Data::Adopt(surface));
}

Texture Texture::OverArgb(int32_t width, int32_t height, const void* rows, int32_t pitch,
                          std::shared_ptr<const void> owner) {
  // A pitch that is a multiple of four keeps every row aligned once the first one is.
  if (width <= 0 || height <= 0 || rows == nullptr || pitch < width * 4 || pitch % 4 != 0 ||
      reinterpret_cast<uintptr_t>(rows) % alignof(uint32_t) != 0) {
    Log::Error("Texture: no pixel rows of the size " + std::to_string(width) + "x" + std::to_string(height));
    return Texture();
  }
  // The surface only points at the rows (SDL never frees pixels it was given); nothing writes them.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(rows), width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return Texture();
  std::shared_ptr<Data> data = Data::Adopt(surface);
  // Set after Adopt, whose opacity scan already reads the rows; the caller's owner argument keeps
  // them alive until then.
  data->pixelOwner = std::move(owner);
  return Texture(std::move(data));
}

Texture Texture::FromArgb(int32_t width, int32_t height, const void* rows, int32_t pitch, bool unpremultiply) {
  if (width <= 0 || height <= 0 || rows == nullptr || pitch < width * 4) {
    Log::Error("Texture: no pixel rows of the size " + std::to_string(width) + "x" + std::to_string(height));
    return Texture();
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return Texture();
  // c * 255 / a, at most 255, for every alpha and channel: no division per pixel.
  static const std::vector<uint8_t> divided = [] {
    std::vector<uint8_t> table(256 * 256);
    for (int a = 1; a < 256; ++a) {
      // For a = 128, c = 64 gives 127, and c = 200 would give 398 and is held at 255. Row a = 0
      // stays zero and is not read, because clear pixels are passed through below.
      for (int c = 0; c < 256; ++c) table[static_cast<size_t>(a) * 256 + c] = static_cast<uint8_t>(std::min(255, c * 255 / a));
    }
    return table;
  }();
  for (int32_t y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rows) + static_cast<std::ptrdiff_t>(y) * pitch);
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    if (!unpremultiply) {
      std::memcpy(out, in, static_cast<size_t>(width) * 4);
      continue;
    }
    auto one = [&](int32_t x) {
      const uint32_t p = in[x], a = p >> 24;
      if (a == 0 || a == 255) {
        out[x] = p;
        return;
      }
      const uint8_t* d = divided.data() + static_cast<size_t>(a) * 256;
      out[x] = (a << 24) | (uint32_t{d[(p >> 16) & 0xFF]} << 16) | (uint32_t{d[(p >> 8) & 0xFF]} << 8) | d[p & 0xFF];
    };
    int32_t x = 0;
#if defined(__SSE2__)
    // Four at a time where every alpha is 0 or 255 (most of a UI picture): those keep their colours.
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int32_t>(0xFF000000u));
    for (; x + 4 <= width; x += 4) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
      const __m128i alpha = _mm_and_si128(v, alphaBits);
      const __m128i kept = _mm_or_si128(_mm_cmpeq_epi32(alpha, alphaBits), _mm_cmpeq_epi32(alpha, _mm_setzero_si128()));
      // Each lane of kept is all ones when its alpha is 0 or 255, so 0xFFFF means all four pixels
      // can be copied unchanged.
      if (_mm_movemask_epi8(kept) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), v);
      } else {
        for (int32_t i = 0; i < 4; ++i) one(x + i);
      }
    }
#endif
    // Continues from where the vector loop stopped: the last one to three pixels, or the whole row
    // without SSE2.
    for (; x < width; ++x) one(x);
  }
  return Texture(Data::Adopt(surface));
}

Texture Texture::Deferred(int32_t width, int32_t height, std::unique_ptr<Source> source) {
  // Only the size is checked here; a null source is accepted and gives a clear image when the
  // pixels are made.
  if (width <= 0 || height <= 0) return Texture();
  return Texture(Data::Later(width, height, std::move(source)));
}

Texture Texture::White() {
  // Held by this static and not by the path cache, so ClearCache leaves it alone and every call
  // returns the same image.
  static Texture white = FromPixels(1, 1, {Color32(255, 255, 255, 255)});
  return white;
}

void Texture::ClearCache() {
  // Handles still in use keep their images alive. Loading such a path again makes a new image that
  // does not compare equal to the old one.
  Cache().byPath.clear();
  // Lets a path that still fails log its error again.
  Cache().reported.clear();
}

int32_t Texture::width() const { return data_ ? data_->width : 0; }
int32_t Texture::height() const { return data_ ? data_->height : 0; }

const std::string& Texture::path() const {
  // A static, so that the reference returned for an empty texture stays valid after the call.
  static const std::string none;
  return data_ ? data_->path : none;
}

Color32 Texture::GetPixel(int32_t x, int32_t y) const {
  // Tested against the stored size before surface() is asked for, so a read outside a deferred
  // image does not make its pixels.
  if (!data_ || x < 0 || y < 0 || x >= data_->width || y >= data_->height) return {};
  const SDL_Surface* s = data_->surface();
  if (!s) return {};
  uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
  return Color32(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                 static_cast<uint8_t>(p >> 24));
}

void Texture::Prepare() const {
  // Called for its effect alone; the returned surface is not needed.
  if (data_) data_->surface();
}

}  // namespace engine
