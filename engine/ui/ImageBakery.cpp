#include "engine/ui/ImageBakery.h"

#include <algorithm>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTarget.h"

namespace engine {
namespace {

struct Entry {
  ImageLook look;
  Texture texture;
  SpritePtr sprite;  // holds the sprite so that its address cannot be reused by another
};

struct Cache {
  std::list<Entry> entries;  // most recently used first
  std::unordered_multimap<uint64_t, std::list<Entry>::iterator> index;
  int64_t pixels = 0;
  int64_t budget = 8 * 1024 * 1024;

  void EvictTo(int64_t limit) {
    while (pixels > limit && !entries.empty()) {
      Entry& last = entries.back();
      uint64_t h = last.look.Hash();
      auto range = index.equal_range(h);
      for (auto it = range.first; it != range.second; ++it) {
        if (&*it->second == &last) {
          index.erase(it);
          break;
        }
      }
      pixels -= static_cast<int64_t>(last.look.width) * last.look.height;
      entries.pop_back();
    }
  }
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

Texture Bake(const ImageLook& look, const SpritePtr& sprite) {
  RenderTarget target(look.width, look.height);
  target.Clear(Color::clear());
  Painter& p = target.painter();
  Rect dest(0.0f, 0.0f, static_cast<float>(look.width), static_cast<float>(look.height));
  Color tint(look.color);
  if (!sprite || sprite->texture().empty()) {
    p.FillRect(dest, tint);
  } else {
    TextureDraw draw;
    draw.source = sprite->textureRect();
    draw.tint = tint;
    draw.gray = look.gray;
    if (look.sliced) p.DrawNineSlice(sprite->texture(), dest, sprite->border(), draw, look.fillCenter);
    else p.DrawTexture(sprite->texture(), dest, draw);
  }
  // Blending onto transparent black leaves colours multiplied by their alpha: undo that, so the
  // copy blends like the original drawing.
  std::vector<Color32> pixels(static_cast<size_t>(look.width) * look.height);
  for (int32_t y = 0; y < look.height; ++y) {
    for (int32_t x = 0; x < look.width; ++x) {
      Color32 c = target.GetPixel(x, y);
      if (c.a > 0 && c.a < 255) {
        c.r = static_cast<uint8_t>(std::min(255, c.r * 255 / c.a));
        c.g = static_cast<uint8_t>(std::min(255, c.g * 255 / c.a));
        c.b = static_cast<uint8_t>(std::min(255, c.b * 255 / c.a));
      }
      pixels[static_cast<size_t>(y) * look.width + x] = c;
    }
  }
  return Texture::FromPixels(look.width, look.height, pixels);
}

}  // namespace

uint64_t ImageLook::Hash() const {
  uint64_t h = reinterpret_cast<uintptr_t>(sprite);
  auto mix = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
  mix((static_cast<uint64_t>(width) << 32) | static_cast<uint32_t>(height));
  mix((static_cast<uint64_t>(color.r) << 24) | (color.g << 16) | (color.b << 8) | color.a);
  mix((sliced ? 1u : 0u) | (fillCenter ? 2u : 0u) | (gray ? 4u : 0u));
  return h;
}

Texture ImageBakery::Get(const ImageLook& look, const SpritePtr& sprite) {
  Cache& c = TheCache();
  int64_t size = static_cast<int64_t>(look.width) * look.height;
  if (look.width <= 0 || look.height <= 0 || size > c.budget / 4) return Texture();
  uint64_t h = look.Hash();
  auto range = c.index.equal_range(h);
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second->look == look) {
      c.entries.splice(c.entries.begin(), c.entries, it->second);
      return it->second->texture;
    }
  }
  Texture baked = Bake(look, sprite);
  if (baked.empty()) return baked;
  c.EvictTo(c.budget - size);
  c.entries.push_front(Entry{look, baked, sprite});
  c.index.emplace(h, c.entries.begin());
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

}  // namespace engine
