#include "engine/platform/internal/WindowDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the phone's back key
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

// An OpenGL renderer may run on a driver that draws on the processor (as under a virtual display):
// SDL calls it accelerated, but the painter's own loops draw the frame faster there. Asked of the
// renderer's context, which SDL leaves current.
bool OnSoftwareGl(const char* rendererName) {
  if (rendererName == nullptr || SDL_strncmp(rendererName, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  const char* text = reinterpret_cast<const char*>(name);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (SDL_strstr(text, soft) != nullptr) return true;
  }
  return false;
}

void SetPaused(bool paused) {
  FrameLoop::SendApplicationPause(paused);
  Audio::PauseAll(paused);
  // A phone app may be killed in the background: what the player set is written now.
  if (paused) Preferences::Save();
}

}  // namespace

bool WindowDriver::Open(int32_t designWidth, int32_t designHeight, int32_t pixelWidth, int32_t pixelHeight,
                        bool drawOnDevice, std::string* why) {
  designWidth_ = designWidth;
  designHeight_ = designHeight;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *why = std::string("no video driver: ") + SDL_GetError();
    return false;
  }
  // With DISPLAY naming a display that is gone, SDL falls through to a driver that shows nothing: a
  // window there would be a game no one can see.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) {
    *why = std::string("SDL found only its ") + (driver ? driver : "unknown") + " video driver";
    Close();
    return false;
  }
  // Fingers are touches and the mouse is the mouse: no mouse events made up from touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  // The pixel size asked for, else the design canvas as large as fits nine tenths of the desktop; a
  // size larger than the desktop is shrunk to fit, its shape kept.
  const bool asked = pixelWidth > 0 && pixelHeight > 0;
  int w = asked ? pixelWidth : designWidth, h = asked ? pixelHeight : designHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    double k = std::min(usable.w * 0.9 / w, usable.h * 0.9 / h);
    if (asked) k = std::min(1.0, std::min(static_cast<double>(usable.w) / w, static_cast<double>(usable.h) / h));
    w = std::max(1, static_cast<int>(std::lround(w * k)));
    h = std::max(1, static_cast<int>(std::lround(h * k)));
  }
  window_ = SDL_CreateWindow("Dorvelin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    *why = std::string("cannot open a window: ") + SDL_GetError();
    Close();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  // Pointer positions come in design pixels; the frame, drawn at the window's own pixel size, fills the
  // letterboxed design area.
  if (renderer_) SDL_RenderSetLogicalSize(renderer_, designWidth, designHeight);
  if (!renderer_) {
    *why = std::string("cannot draw into the window: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // The frames are drawn on the window's renderer where it is accelerated and can draw into textures;
  // else in memory by the painter's own loops, each finished frame uploaded to be shown.
  const bool accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  const bool softwareGl = accelerated && OnSoftwareGl(info.name);
  onDevice_ = drawOnDevice && accelerated && !softwareGl;
  if (onDevice_) Renderer::SetDevice(renderer_);
  const char* how = onDevice_     ? ", frames drawn on it"
                    : softwareGl  ? ", frames drawn in memory (its OpenGL draws on the processor)"
                    : accelerated ? ", frames drawn in memory (asked for)"
                                  : ", frames drawn in memory";
  Log::Info("Window: " + std::to_string(w) + "x" + std::to_string(h) + " showing " + std::to_string(designWidth) + "x" +
            std::to_string(designHeight) + " design pixels through " + (info.name ? info.name : "?") + how);
  MeasureOutput();
  return true;
}

void WindowDriver::MeasureOutput() {
  int ow = 0, oh = 0;
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
  // The design canvas keeps its size; the frame is drawn with as many pixels as its letterboxed area has.
  pixelScale_ = static_cast<float>(std::min(static_cast<double>(ow) / designWidth_, static_cast<double>(oh) / designHeight_));
  Renderer::SetPixelScale(pixelScale_);
}

void WindowDriver::Close() {
  // The frames drawn on the renderer go before it.
  if (renderer_ && Renderer::device() == renderer_) Renderer::SetDevice(nullptr);
  onDevice_ = false;
  if (frame_) SDL_DestroyTexture(frame_);
  frameWidth_ = frameHeight_ = 0;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  bool wasOpen = window_ != nullptr || renderer_ != nullptr;
  frame_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (wasOpen || SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowDriver::PumpEvents() {
  SDL_Event e;
  auto design = [&](float nx, float ny) { return Vector2(nx * designWidth_, ny * designHeight_); };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        FrameLoop::RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !paused_) {
          paused_ = true;
          SetPaused(true);
        } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) && paused_) {
          paused_ = false;
          resetClock_ = true;
          SetPaused(false);
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          MeasureOutput();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          FrameLoop::SendApplicationFocus(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          FrameLoop::SendApplicationFocus(false);
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        if (!paused_) {
          paused_ = true;
          SetPaused(true);
        }
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (paused_) {
          paused_ = false;
          resetClock_ = true;
          SetPaused(false);
        }
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat) Input::KeyDown(ToKeyCode(e.key.keysym.sym));
        break;
      case SDL_KEYUP:
        Input::KeyUp(ToKeyCode(e.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        Input::TextInput(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (e.motion.state & SDL_BUTTON_LMASK) {
          Input::PointerMove(0, Vector2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        } else {
          Input::MouseMove(Vector2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        Vector2 p(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (e.button.button == SDL_BUTTON_LEFT) {
          down ? Input::PointerDown(0, p) : Input::PointerUp(0, p);
        } else {
          int32_t b = e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
          if (b >= 0) down ? Input::MouseButtonDown(b, p) : Input::MouseButtonUp(b, p);
        }
        break;
      }
      case SDL_MOUSEWHEEL:
        Input::Scroll(Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
        break;
      case SDL_FINGERDOWN: {
        for (int slot = 0; slot < 16; ++slot) {
          if (fingerUsed_[slot]) continue;
          fingerUsed_[slot] = true;
          fingers_[slot] = e.tfinger.fingerId;
          Input::PointerDown(slot, design(e.tfinger.x, e.tfinger.y));
          break;
        }
        break;
      }
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        for (int slot = 0; slot < 16; ++slot) {
          if (!fingerUsed_[slot] || fingers_[slot] != e.tfinger.fingerId) continue;
          if (e.type == SDL_FINGERMOTION) {
            Input::PointerMove(slot, design(e.tfinger.x, e.tfinger.y));
          } else {
            Input::PointerUp(slot, design(e.tfinger.x, e.tfinger.y));
            fingerUsed_[slot] = false;
          }
          break;
        }
        break;
      default:
        break;
    }
  }
  int wanted = Application::neverSleep() ? 1 : 0;
  if (wanted != screenSaver_) {
    wanted ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    screenSaver_ = wanted;
  }
}

float WindowDriver::NextDelta(int32_t targetFrameRate) {
  uint64_t now = SDL_GetPerformanceCounter();
  float capped = 1.0f / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : 60);
  float delta = capped;
  if (!resetClock_ && lastFrame_ != 0) {
    delta = static_cast<float>(static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency()));
  }
  resetClock_ = false;
  lastFrame_ = now;
  return delta;
}

void WindowDriver::Pace(int32_t targetFrameRate) {
  if (targetFrameRate <= 0 || lastFrame_ == 0) return;
  double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  double due = static_cast<double>(lastFrame_) + frequency / targetFrameRate;
  double now = static_cast<double>(SDL_GetPerformanceCounter());
  if (now >= due) return;
  double ms = (due - now) * 1000.0 / frequency;
  if (ms >= 1.0) SDL_Delay(static_cast<Uint32>(ms));
  while (static_cast<double>(SDL_GetPerformanceCounter()) < due) {
  }
}

void WindowDriver::Idle() { SDL_WaitEventTimeout(nullptr, 100); }

void WindowDriver::Present(const RenderTarget& frame) {
  if (!renderer_) return;
  if (SDL_Texture* drawn = frame.device() == renderer_ ? frame.deviceTexture() : nullptr) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, drawn, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return;
  }
  if (!frame_ || frame.width() != frameWidth_ || frame.height() != frameHeight_) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                               frame.height());
    frameWidth_ = frame_ ? frame.width() : 0;
    frameHeight_ = frame_ ? frame.height() : 0;
    if (!frame_) {
      Log::Error(std::string("Window: cannot make the frame's texture: ") + SDL_GetError());
      return;
    }
  }
  SDL_UpdateTexture(frame_, nullptr, frame.pixels(), frame.pitch());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace engine
