#include "engine/platform/AppHost.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdio>

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/platform/internal/WindowDriver.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

// Set by the signal handler, read by the frame loop: a signal only asks, the main thread quits.
std::atomic<int> g_signal{0};

extern "C" void OnQuitSignal(int signal) { g_signal.store(signal); }

struct HostState {
  AppOptions options;
  bool headless = true;
  int64_t frames = 0;
  std::string defaultContentDir;
  Event<> onStart;
  Event<> onQuit;
};

HostState& H() {
  static HostState state;
  return state;
}

// Installs the quit handlers for the length of a run and puts the old ones back after it.
class SignalScope {
 public:
  SignalScope() {
    g_signal.store(0);
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
  }
  ~SignalScope() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
  }

 private:
  struct sigaction oldInt_ = {};
  struct sigaction oldTerm_ = {};
};

float FixedDelta() {
  int32_t fps = Application::targetFrameRate();
  return 1.0f / static_cast<float>(fps > 0 ? fps : 60);
}

}  // namespace

Event<>& AppHost::OnStart() { return H().onStart; }
Event<>& AppHost::OnQuit() { return H().onQuit; }
const AppOptions& AppHost::options() { return H().options; }
bool AppHost::headless() { return H().headless; }
int64_t AppHost::frameCount() { return H().frames; }
void AppHost::SetDefaultContentDir(const std::string& dir) { H().defaultContentDir = dir; }

int AppHost::Main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!AppOptions::Parse(argc, argv, &options, &error)) {
    std::fprintf(stderr, "dorvelin: %s\n%s\n", error.c_str(), AppOptions::Usage());
    return 2;
  }
  return Run(options);
}

int AppHost::Run(const AppOptions& options, StepFunction step) {
  HostState& h = H();
  h.options = options;
  h.frames = 0;
  if (!step) step = [](float delta) { FrameLoop::Step(delta); };

  if (!options.contentDir.empty()) {
    Paths::SetContentDir(options.contentDir);
  } else if (!h.defaultContentDir.empty()) {
    Paths::SetContentDir(h.defaultContentDir);
  }
  if (!options.dataDir.empty()) {
    Files::CreateDirectories(options.dataDir);
    Paths::SetDataDir(options.dataDir);
  }
  // One run per log file; the run before stays beside it for a look after a crash.
  const std::string logFile = Files::Join(Paths::DataDir(), "log.txt");
  if (Files::Exists(logFile)) Files::Move(logFile, Files::Join(Paths::DataDir(), "log-previous.txt"));
  Log::SetFile(logFile);
  uint64_t seed = options.seed ? *options.seed : static_cast<uint64_t>(WallClock::UtcNowMs());
  Random::InitState(seed);
  Screen::SetSize(options.screenWidth, options.screenHeight);
  const int32_t designWidth = Screen::designWidth();
  const int32_t designHeight = Screen::designHeight();

  SignalScope signals;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A headless run never makes a sound, even on a desktop with speakers, so it opens no device at all.
  if (options.headless) {
    Audio::InitSilent();
  } else {
    Audio::Init();
  }

  WindowDriver window;
  bool windowed = !options.headless && window.Open(designWidth, designHeight);
  if (!options.headless && !windowed) Log::Warning("AppHost: no window could open, running headless");
  h.headless = !windowed;
  if (windowed) Renderer::SetPresenter([&window](const RenderTarget& frame) { window.Present(frame); });

  Log::Info(std::string("AppHost: started ") + (windowed ? "in a window" : "headless") + ", seed " +
            std::to_string(seed) + ", screen " + std::to_string(options.screenWidth) + "x" +
            std::to_string(options.screenHeight) + ", content " + Paths::ContentDir() + ", data " + Paths::DataDir());
  h.onStart.Invoke();

  while (options.frames < 0 || h.frames < options.frames) {
    if (int signal = g_signal.exchange(0)) {
      Log::Info(std::string("AppHost: ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT") + " received, quitting");
      FrameLoop::RequestQuit();
    }
    if (windowed) window.PumpEvents();
    if (FrameLoop::QuitRequested()) break;
    if (windowed && window.paused() && !Application::runInBackground()) {
      window.Idle();
      continue;
    }
    Input::BeginFrame();
    step(windowed ? window.NextDelta(Application::targetFrameRate()) : FixedDelta());
    Renderer::RenderFrame(designWidth, designHeight, Color::black());
    ++h.frames;
    if (windowed) window.Pace(Application::targetFrameRate());
  }

  int code = 0;
  if (!options.screenshot.empty()) {
    if (Renderer::SavePNG(options.screenshot)) {
      Log::Info("AppHost: saved the last frame to " + options.screenshot);
    } else {
      code = 1;
    }
  }
  // The quit path: behaviours first (they may still write), then the quit hooks, then preferences.
  FrameLoop::RunQuit();
  h.onQuit.Invoke();
  if (!Preferences::Save()) Log::Error("AppHost: the preferences could not be saved at quit");
  Log::Info("AppHost: stopped after " + std::to_string(h.frames) + " frames");

  Renderer::Shutdown();
  Audio::Shutdown();
  window.Close();
  SDL_Quit();
  return code;
}

}  // namespace engine
