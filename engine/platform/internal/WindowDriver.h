// The desktop window of a windowed run: a resizable portrait window that shows each finished frame,
// drawn at its pixel size, letterboxed, turns SDL events into input and application calls, and paces frames
// in real time. Owned by the app host for the length of the run.
#pragma once
#include <cstdint>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class RenderTarget;

class WindowDriver {
 public:
  WindowDriver() = default;
  ~WindowDriver() { Close(); }
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  // Opens a resizable window for a design canvas of this size, pixelWidth x pixelHeight large (shrunk to
  // fit the desktop; 0 x 0: as large as fits it), and draws the frames at its pixel size (the renderer's
  // pixel scale follows the window); false with the reason in *why when no display answers (no video
  // driver, only SDL's offscreen or dummy driver, or no window can be shown). With drawOnDevice the
  // frames are drawn on the window's renderer when it is accelerated (Renderer::SetDevice; an OpenGL
  // driver that draws on the processor does not count), else in memory.
  bool Open(int32_t designWidth, int32_t designHeight, int32_t pixelWidth, int32_t pixelHeight, bool drawOnDevice,
            std::string* why);
  void Close();

  // Feeds input, and turns window close, minimise and focus into the frame loop's calls.
  void PumpEvents();
  // True while minimised: the host then runs no frames (a phone app in the background does not either).
  bool paused() const { return paused_; }
  // Seconds since the last call (the first call, and the first after a pause, give one frame at the cap).
  float NextDelta(int32_t targetFrameRate);
  // Frame pixels per design pixel in the window's letterboxed area (1 before a window is open).
  float pixelScale() const { return pixelScale_; }
  // The frames are drawn on the window's accelerated renderer.
  bool drawsOnDevice() const { return onDevice_; }
  // Sleeps so that frames start no faster than the target rate (<= 0: no cap).
  void Pace(int32_t targetFrameRate);
  // Waits for an event a short while (used while paused).
  void Idle();
  void Present(const RenderTarget& frame);

 private:
  // Reads the window's pixel size and sets the pixel scale the frames are drawn at.
  void MeasureOutput();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  int32_t designWidth_ = 0;
  int32_t designHeight_ = 0;
  int32_t frameWidth_ = 0;  // the frame texture's size
  int32_t frameHeight_ = 0;
  float pixelScale_ = 1.0f;
  uint64_t lastFrame_ = 0;
  bool paused_ = false;
  bool onDevice_ = false;
  bool resetClock_ = true;
  int screenSaver_ = -1;  // -1 unknown, 0 allowed, 1 kept off
  // The SDL finger held in each pointer slot (slot 0 is the primary finger).
  int64_t fingers_[16] = {};
  bool fingerUsed_[16] = {};
};

}  // namespace engine
