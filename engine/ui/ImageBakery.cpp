#include "engine/ui/ImageBakery.h"

#include <algorithm>
#include <cmath>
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
  // The running draw pass.
  bool inPass = false;
  int64_t passBudget = 256 * 1024;
  int64_t passPixels = 0;
  int32_t passBaked = 0;
  int32_t passDeferred = 0;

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

// One target for every picture, grown to the largest drawn so far and kept: its painter's caches (the
// text runs above all) stay warm from picture to picture, and no surface is made and zeroed per picture.
// Never destroyed: it must not outlive SDL at exit, and stays reachable.
RenderTarget& Scratch(int32_t width, int32_t height) {
  static RenderTarget* scratch = nullptr;
  if (scratch == nullptr || scratch->width() < width || scratch->height() < height) {
    int32_t w = scratch ? std::max(width, scratch->width()) : width;
    int32_t h = scratch ? std::max(height, scratch->height()) : height;
    delete scratch;
    scratch = new RenderTarget(w, h);
  }
  return *scratch;
}

// width x height target pixels, drawn at scale target pixels per design pixel.
Texture Bake(int32_t width, int32_t height, float scale, const std::function<void(Painter&)>& draw) {
  RenderTarget& target = Scratch(width, height);
  target.ClearRect(Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), Color::clear());
  target.painter().SetPixelScale(scale);
  target.painter().PushClip(Rect(0.0f, 0.0f, width / scale, height / scale));
  draw(target.painter());
  // Blending onto transparent black leaves colours multiplied by their alpha: undo that, so the
  // copy blends like the original drawing. The target is read back once (its pending drawing flushed
  // once), straight into the texture.
  return Texture::FromArgb(width, height, target.pixels(), target.pitch(), true);
}

}  // namespace

Texture ImageBakery::Get(const std::string& key, int32_t width, int32_t height,
                         const std::function<void(Painter&)>& draw, std::shared_ptr<const void> keep,
                         float pixelScale) {
  Cache& c = TheCache();
  if (!(pixelScale > 0.0f)) pixelScale = 1.0f;
  if (pixelScale != 1.0f) {
    width = static_cast<int32_t>(std::lround(width * pixelScale));
    height = static_cast<int32_t>(std::lround(height * pixelScale));
  }
  int64_t size = static_cast<int64_t>(width) * height;
  if (width <= 0 || height <= 0 || size > c.budget / 4) return Texture();
  // The same look at another scale is another picture.
  std::string scaledKey;
  if (pixelScale != 1.0f) scaledKey = key + "@" + std::to_string(pixelScale);
  const std::string& k = pixelScale != 1.0f ? scaledKey : key;
  auto found = c.index.find(k);
  if (found != c.index.end()) {
    c.entries.splice(c.entries.begin(), c.entries, found->second);
    return found->second->texture;
  }
  if (c.inPass && c.passBaked > 0 && c.passPixels + size > c.passBudget) {
    ++c.passDeferred;
    return Texture();
  }
  Texture baked = Bake(width, height, pixelScale, draw);
  if (baked.empty()) return baked;
  c.passPixels += size;
  ++c.passBaked;
  c.EvictTo(c.budget - size);
  c.entries.push_front(Entry{k, baked, size, std::move(keep)});
  c.index.emplace(k, c.entries.begin());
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

void ImageBakery::BeginPass() {
  Cache& c = TheCache();
  c.inPass = true;
  c.passPixels = 0;
  c.passBaked = 0;
  c.passDeferred = 0;
}

void ImageBakery::EndPass() { TheCache().inPass = false; }

void ImageBakery::SetPassBudget(int64_t pixels) { TheCache().passBudget = pixels < 0 ? 0 : pixels; }

int32_t ImageBakery::bakedInPass() { return TheCache().passBaked; }

int32_t ImageBakery::deferredInPass() { return TheCache().passDeferred; }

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
