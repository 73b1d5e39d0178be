// The game's frame: one render target of the design size, cleared and drawn each frame by the
// layers other subsystems register (battle view, UI canvases, overlays) in order, then shown in the
// window when there is one. Owned by the app host; layers are added and removed by their owners.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Color.h"

struct SDL_Renderer;

namespace engine {

class Painter;
class RenderTarget;

class Renderer {
 public:
  using LayerToken = uint64_t;
  using Layer = std::function<void(Painter&)>;
  // What a layer's drawing settles for the game besides pixels (layouts, what is on screen), done
  // without drawing on a frame nobody looks at.
  using Settle = std::function<void()>;

  // Layers draw from low order to high; equal orders in the order added. A layer may add or remove
  // layers while drawing: one removed is not called after its removal, one added draws from the next frame.
  static LayerToken AddLayer(int32_t order, Layer draw, Settle settle = nullptr);
  static void RemoveLayer(LayerToken token);
  static size_t LayerCount();

  // Starts a frame of this design size: the target (re)made at that size times the pixel scale and
  // cleared; its painter takes design pixels.
  static void BeginFrame(int32_t width, int32_t height, Color clear);
  // Frame pixels per design pixel (default 1): a dense screen's frame, and the PNGs saved of it, are
  // drawn at the screen's own pixel size. Values <= 0 mean 1.
  static void SetPixelScale(float pixelsPerDesignPixel);
  static float pixelScale();
  // Calls every layer; the painter's clip and alpha stacks are reset around each one.
  static void DrawLayers();
  // BeginFrame, DrawLayers and Present.
  static void RenderFrame(int32_t width, int32_t height, Color clear);
  // A frame that is not drawn (headless, no picture asked for): every layer's settle step, in the
  // layers' order, and no pixels. The last frame drawn stays the target.
  static void SettleFrame();

  // The world view at the render resolution: BeginWorld (re)makes and clears a target of the frame's
  // size times Screen::renderScale (at least 1 x 1) and returns it; the world drawer paints into it in
  // its pixels and EndWorld stretches it over the frame, under the layers that draw after. A lower
  // quality setting so draws fewer world pixels. BeginWorld needs a frame (after BeginFrame).
  static RenderTarget* BeginWorld(Color clear);
  static void EndWorld();
  static int32_t worldWidth();
  static int32_t worldHeight();

  // Where frames are drawn: in memory (nullptr, the default: headless runs and tests), or on a drawing
  // device, the window's accelerated renderer, which must outlive its use (set nullptr before it goes).
  // The same picture either way; a change drops the frame and the world view.
  static void SetDevice(SDL_Renderer* device);
  static SDL_Renderer* device();

  // The last frame drawn; nullptr before the first.
  static RenderTarget* target();
  // The last frame as PNG; false with an error line when there is none or the write failed. A frame
  // drawn on a device is drawn again in memory for it, so that a picture is the same wherever it is taken.
  static bool SavePNG(const std::string& path);

  // The window driver shows each finished frame through this; none when headless.
  static void SetPresenter(std::function<void(const RenderTarget&)> presenter);
  static void Present();

  // Drops the target, the layers and the presenter (end of the app, tests).
  static void Shutdown();
};

}  // namespace engine
