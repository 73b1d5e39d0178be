#include "engine/render/RenderTarget.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/internal/RenderState.h"

namespace engine {

struct RenderTarget::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  void* pixels = nullptr;  // the surface's, owned here
  size_t mapped = 0;       // its size when it is a mapping of its own, else 0 (from the heap)
  ~Impl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (mapped > 0) {
      ::munmap(pixels, mapped);
    } else {
      std::free(pixels);
    }
  }
  void Flush() const {
    if (renderer) SDL_RenderFlush(renderer);
  }
};

RenderTarget::RenderTarget(int32_t width, int32_t height) : impl_(std::make_unique<Impl>()) {
  width = std::max(1, width);
  height = std::max(1, height);
  // The pixels come zeroed from the system rather than being zeroed a second time by SDL (each frame
  // clears its target anyway). A large target (the frame is megabytes) is mapped with all its pages at
  // once: faulting them in one by one at the first clear costs several milliseconds of the first frame.
  const size_t pitch = static_cast<size_t>(width) * 4;
  const size_t bytes = pitch * static_cast<size_t>(height);
  constexpr size_t kMapFrom = size_t{4} << 20;  // frame-sized targets; smaller ones stay on the checked heap
  if (bytes >= kMapFrom) {
    void* map = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (map != MAP_FAILED) {
      impl_->pixels = map;
      impl_->mapped = bytes;
    }
  }
  if (!impl_->pixels) impl_->pixels = std::calloc(pitch, static_cast<size_t>(height));
  if (impl_->pixels) {
    impl_->surface = SDL_CreateRGBSurfaceWithFormatFrom(impl_->pixels, width, height, 32, static_cast<int>(pitch),
                                                        SDL_PIXELFORMAT_ARGB8888);
  }
  if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) Log::Error(std::string("RenderTarget: cannot make a drawing surface: ") + SDL_GetError());
  if (impl_->renderer) SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  SDL_Surface* drawn = impl_->renderer ? impl_->surface : nullptr;
  painter_.reset(new Painter(std::make_unique<Painter::State>(impl_->renderer, drawn, width, height)));
}

RenderTarget::~RenderTarget() {
  painter_.reset();  // its textures belong to the renderer, which goes next
}

int32_t RenderTarget::width() const { return painter_->state().width; }
int32_t RenderTarget::height() const { return painter_->state().height; }
Painter& RenderTarget::painter() { return *painter_; }

void RenderTarget::Clear(Color color) {
  Painter::State& s = painter_->state();
  s.ResetStacks();
  s.caches.Sweep();
  if (!impl_->renderer) return;
  SDL_Color c = ToSdl(color, 1.0f);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(impl_->renderer);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

void RenderTarget::ClearRect(const Rect& area, Color color) {
  Painter::State& s = painter_->state();
  s.ResetStacks();
  s.caches.Sweep();
  if (!impl_->surface) return;
  impl_->Flush();
  SDL_Surface* surface = impl_->surface;
  SDL_Rect r = Truncated(area.xMin(), area.yMin(), std::fabs(area.width), std::fabs(area.height), 0);
  int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  int x1 = std::min(r.x + r.w, surface->w), y1 = std::min(r.y + r.h, surface->h);
  if (x1 <= x0 || y1 <= y0) return;
  SDL_Color c = ToSdl(color, 1.0f);
  const uint32_t argb = (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
  // Written directly (SDL's own fill would go by the surface's clip, which its renderer manages).
  for (int y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
    std::fill(row + x0, row + x1, argb);
  }
}

bool RenderTarget::SavePNG(const std::string& path) const {
  if (!impl_->surface) {
    Log::Error("RenderTarget: nothing to save to " + path);
    return false;
  }
  impl_->Flush();
  std::string bytes;
  const SDL_Surface* s = impl_->surface;
  if (!PngWriter::EncodeArgb(s->pixels, s->w, s->h, s->pitch, bytes)) {
    Log::Error("RenderTarget: cannot encode PNG for " + path);
    return false;
  }
  return Files::WriteAtomic(path, bytes);
}

Color32 RenderTarget::GetPixel(int32_t x, int32_t y) const {
  const SDL_Surface* s = impl_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  impl_->Flush();
  uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
  return Color32(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                 static_cast<uint8_t>(p >> 24));
}

const void* RenderTarget::pixels() const {
  impl_->Flush();
  return impl_->surface ? impl_->surface->pixels : nullptr;
}

int32_t RenderTarget::pitch() const { return impl_->surface ? impl_->surface->pitch : 0; }

void RenderTarget::StretchOnto(RenderTarget& dest) const {
  if (!impl_->surface || !dest.impl_->surface || &dest == this) return;
  impl_->Flush();
  dest.impl_->Flush();
  SDL_SetSurfaceBlendMode(impl_->surface, SDL_BLENDMODE_BLEND);
  SDL_BlitScaled(impl_->surface, nullptr, dest.impl_->surface, nullptr);
}

}  // namespace engine
