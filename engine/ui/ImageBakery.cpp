#include "engine/ui/ImageBakery.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTarget.h"

namespace engine {
namespace {

struct Entry {
  std::string key;
  Texture texture;
  int64_t pixels = 0;
  std::shared_ptr<const void> keep;
};

struct Cache {
  std::list<Entry> entries;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index;
  int64_t pixels = 0;
  int64_t budget = 8 * 1024 * 1024;

  void EvictTo(int64_t limit) {
    while (pixels > limit && !entries.empty()) {
      pixels -= entries.back().pixels;
      index.erase(entries.back().key);
      entries.pop_back();
    }
  }
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

Texture Bake(int32_t width, int32_t height, const std::function<void(Painter&)>& draw) {
  RenderTarget target(width, height);
  target.Clear(Color::clear());
  draw(target.painter());
  // Blending onto transparent black leaves colours multiplied by their alpha: undo that, so the
  // copy blends like the original drawing. The target is read back once (its pending drawing flushed
  // once), then walked row by row.
  const auto* rows = static_cast<const uint8_t*>(target.pixels());
  if (rows == nullptr) return Texture();
  const int32_t pitch = target.pitch();
  std::vector<Color32> pixels(static_cast<size_t>(width) * height);
  for (int32_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * pitch);
    Color32* out = pixels.data() + static_cast<size_t>(y) * width;
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      Color32 c(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                static_cast<uint8_t>(p >> 24));
      if (c.a > 0 && c.a < 255) {
        c.r = static_cast<uint8_t>(std::min(255, c.r * 255 / c.a));
        c.g = static_cast<uint8_t>(std::min(255, c.g * 255 / c.a));
        c.b = static_cast<uint8_t>(std::min(255, c.b * 255 / c.a));
      }
      out[x] = c;
    }
  }
  return Texture::FromPixels(width, height, pixels);
}

}  // namespace

Texture ImageBakery::Get(const std::string& key, int32_t width, int32_t height,
                         const std::function<void(Painter&)>& draw, std::shared_ptr<const void> keep) {
  Cache& c = TheCache();
  int64_t size = static_cast<int64_t>(width) * height;
  if (width <= 0 || height <= 0 || size > c.budget / 4) return Texture();
  auto found = c.index.find(key);
  if (found != c.index.end()) {
    c.entries.splice(c.entries.begin(), c.entries, found->second);
    return found->second->texture;
  }
  Texture baked = Bake(width, height, draw);
  if (baked.empty()) return baked;
  c.EvictTo(c.budget - size);
  c.entries.push_front(Entry{key, baked, size, std::move(keep)});
  c.index.emplace(key, c.entries.begin());
  c.pixels += size;
  return baked;
}

void ImageBakery::Clear() {
  Cache& c = TheCache();
  c.entries.clear();
  c.index.clear();
  c.pixels = 0;
}

int64_t ImageBakery::cachedPixels() { return TheCache().pixels; }

void ImageBakery::SetBudget(int64_t pixels) {
  Cache& c = TheCache();
  c.budget = pixels < 0 ? 0 : pixels;
  c.EvictTo(c.budget);
}

bool SettledLook::Observe(const std::string& key) {
  if (key == key_) {
    if (frames_ < kSettledFrames) ++frames_;
  } else {
    key_ = key;
    frames_ = 0;
  }
  return frames_ >= kSettledFrames;
}

Rect PixelRect(const Rect& dest) {
  float x = std::round(dest.x), y = std::round(dest.y);
  return Rect(x, y, std::round(dest.x + dest.width) - x, std::round(dest.y + dest.height) - y);
}

}  // namespace engine
