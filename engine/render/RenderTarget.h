// An image the painter draws into: in memory (SDL's software renderer: no display needed), or held
// by a drawing device (the window's accelerated renderer), the same picture either way. The frame of
// the game is one; tests make their own and read pixels back or save a PNG.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class RenderTarget {
 public:
  // In memory. Sizes below 1 become 1.
  RenderTarget(int32_t width, int32_t height);
  // A texture of the device, which must outlive the target (it is not owned). The device must draw
  // into target textures; when it cannot make one, the target draws nothing and says so once.
  RenderTarget(SDL_Renderer* device, int32_t width, int32_t height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int32_t width() const;
  int32_t height() const;
  // Every pixel to this colour, clip and alpha stacks emptied.
  void Clear(Color color);
  // The pixels of the area (cut to the image) to this colour, replaced rather than blended; clip and
  // alpha stacks emptied. A target reused for small drawings clears only what the next one uses.
  void ClearRect(const Rect& area, Color color);
  Painter& painter();

  // Writes the image as PNG (atomically, folders created); false with an error line on failure.
  bool SavePNG(const std::string& path) const;
  // Transparent black outside the image.
  Color32 GetPixel(int32_t x, int32_t y) const;
  // Rows from the top, one uint32_t per pixel holding 0xAARRGGBB (SDL_PIXELFORMAT_ARGB8888: bytes
  // B, G, R, A in memory on little-endian machines); pitch in bytes. The window driver uploads it
  // as is; read single pixels through GetPixel. A device's target is read back for it (slow: for
  // tests and pictures, not for every frame) into a copy that stays valid until the next call.
  const void* pixels() const;
  int32_t pitch() const;
  // The device's texture holding the image; nullptr in memory.
  SDL_Texture* deviceTexture() const;
  SDL_Renderer* device() const;
  // Blends the whole image over the whole of dest, stretched to its size (the world view drawn at the
  // render size onto the frame).
  void StretchOnto(RenderTarget& dest) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace engine
