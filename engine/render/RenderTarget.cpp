#include "engine/render/RenderTarget.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/internal/RenderState.h"

namespace engine {

struct RenderTarget::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* canvas = nullptr;  // on a device: the image, owned here (the device is not)
  void* pixels = nullptr;  // the surface's, owned here
  size_t mapped = 0;       // its size when it is a mapping of its own, else 0 (from the heap)
  std::vector<uint32_t> readback;  // a device's image read back
  ~Impl() {
    if (canvas) SDL_DestroyTexture(canvas);
    if (renderer && !canvas) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (mapped > 0) {
      ::munmap(pixels, mapped);
    } else {
      std::free(pixels);
    }
  }
  // Everything drawn so far in the pixels: the painter's held-back work, then SDL's queue.
  void Flush(Painter::State& s) const {
    s.DrawDeferred();
    if (renderer) SDL_RenderFlush(renderer);
  }
  // The device's image read into readback, rows of width pixels; nullptr when it cannot be read.
  const uint32_t* ReadBack(Painter::State& s) {
    if (!canvas) return nullptr;
    readback.assign(static_cast<size_t>(s.width) * static_cast<size_t>(s.height), 0);
    s.Bind();
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, readback.data(), s.width * 4) != 0) {
      Log::Error(std::string("RenderTarget: cannot read the device's image back: ") + SDL_GetError());
      return nullptr;
    }
    return readback.data();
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
  painter_.reset(new Painter(std::make_unique<Painter::State>(impl_->renderer, drawn, nullptr, width, height)));
}

RenderTarget::RenderTarget(SDL_Renderer* device, int32_t width, int32_t height) : impl_(std::make_unique<Impl>()) {
  width = std::max(1, width);
  height = std::max(1, height);
  impl_->renderer = device;
  if (device) {
    impl_->canvas = SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  }
  if (!impl_->canvas) {
    Log::Error(std::string("RenderTarget: the drawing device cannot make a target of ") + std::to_string(width) + "x" +
               std::to_string(height) + ": " + (device ? SDL_GetError() : "no device"));
    impl_->renderer = nullptr;
  } else {
    SDL_SetTextureBlendMode(impl_->canvas, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(impl_->canvas, SDL_ScaleModeLinear);
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
  }
  painter_.reset(new Painter(std::make_unique<Painter::State>(impl_->renderer, nullptr, impl_->canvas, width, height)));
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
  if (impl_->surface && !impl_->canvas) {
    // In memory the clear is held back with the frame's first fills, which mostly cover it again: the
    // frame's pixels are gone through once for all of them, a band at a time, not once more first.
    SDL_RenderFlush(impl_->renderer);
    s.deferred.Discard();  // all of it replaced
    s.deferredImages.clear();
    s.deferred.Rect(pixels::Deferred::Kind::Fill, 0, 0, impl_->surface->w, impl_->surface->h, c.r, c.g, c.b, c.a);
    return;
  }
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(impl_->renderer);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
}

void RenderTarget::ClearRect(const Rect& area, Color color) {
  Painter::State& s = painter_->state();
  s.ResetStacks();
  s.caches.Sweep();
  if (impl_->canvas) {
    SDL_Rect r = Truncated(area.xMin(), area.yMin(), std::fabs(area.width), std::fabs(area.height), 0);
    SDL_Color c = ToSdl(color, 1.0f);
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(impl_->renderer, &r);
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    return;
  }
  if (!impl_->surface) return;
  impl_->Flush(painter_->state());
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
  const void* rows = nullptr;
  int32_t width = 0, height = 0, rowPitch = 0;
  if (impl_->canvas) {  // a device's image, read back
    const Painter::State& s = painter_->state();
    rows = impl_->ReadBack(painter_->state());
    width = s.width;
    height = s.height;
    rowPitch = s.width * 4;
  } else if (const SDL_Surface* s = impl_->surface) {
    impl_->Flush(painter_->state());
    rows = s->pixels;
    width = s->w;
    height = s->h;
    rowPitch = s->pitch;
  }
  if (!rows) {
    Log::Error("RenderTarget: nothing to save to " + path);
    return false;
  }
  std::string bytes;
  if (!PngWriter::EncodeArgb(rows, width, height, rowPitch, bytes)) {
    Log::Error("RenderTarget: cannot encode PNG for " + path);
    return false;
  }
  // Replaced whole (no reader sees half a picture) but not forced to the disk: a picture of a frame is
  // not a record worth a stall for, and a run takes one every few hundred frames.
  std::string error;
  if (Files::WriteAtomicUnflushed(path, bytes, &error)) return true;
  Log::Error("RenderTarget: " + error);
  return false;
}

Color32 RenderTarget::GetPixel(int32_t x, int32_t y) const {
  if (impl_->canvas) {
    const Painter::State& st = painter_->state();
    if (x < 0 || y < 0 || x >= st.width || y >= st.height) return {};
    uint32_t p = 0;
    painter_->state().Bind();
    SDL_Rect one{x, y, 1, 1};
    if (SDL_RenderReadPixels(impl_->renderer, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4) != 0) return {};
    return Color32(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                   static_cast<uint8_t>(p >> 24));
  }
  const SDL_Surface* s = impl_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  impl_->Flush(painter_->state());
  uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
  return Color32(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                 static_cast<uint8_t>(p >> 24));
}

const void* RenderTarget::pixels() const {
  if (impl_->canvas) return impl_->ReadBack(painter_->state());
  impl_->Flush(painter_->state());
  return impl_->surface ? impl_->surface->pixels : nullptr;
}

int32_t RenderTarget::pitch() const {
  if (impl_->canvas) return painter_->state().width * 4;
  return impl_->surface ? impl_->surface->pitch : 0;
}

SDL_Texture* RenderTarget::deviceTexture() const { return impl_->canvas; }
SDL_Renderer* RenderTarget::device() const { return impl_->canvas ? impl_->renderer : nullptr; }

void RenderTarget::StretchOnto(RenderTarget& dest) const {
  if (&dest == this) return;
  if (impl_->canvas && dest.impl_->canvas && impl_->renderer == dest.impl_->renderer) {
    dest.painter_->state().Bind();
    SDL_RenderCopy(dest.impl_->renderer, impl_->canvas, nullptr, nullptr);
    return;
  }
  // Between a device and memory: through this image's pixels.
  SDL_Surface* source = impl_->surface;
  SDL_Surface* read = nullptr;
  if (impl_->canvas) {
    const Painter::State& s = painter_->state();
    if (const uint32_t* rows = impl_->ReadBack(painter_->state())) {
      read = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rows), s.width, s.height, 32, s.width * 4,
                                                SDL_PIXELFORMAT_ARGB8888);
    }
    source = read;
  }
  if (!source) return;
  impl_->Flush(painter_->state());
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
  if (dest.impl_->surface) {
    dest.impl_->Flush(dest.painter_->state());
    SDL_BlitScaled(source, nullptr, dest.impl_->surface, nullptr);
  } else if (dest.impl_->canvas) {
    if (SDL_Texture* t = SDL_CreateTextureFromSurface(dest.impl_->renderer, source)) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      dest.painter_->state().Bind();
      SDL_RenderCopy(dest.impl_->renderer, t, nullptr, nullptr);
      SDL_DestroyTexture(t);
    }
  }
  if (read) SDL_FreeSurface(read);
}

}  // namespace engine
