#include "engine/platform/AppHost.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/internal/QuitSignals.h"
#include "engine/platform/internal/StartChecks.h"
#include "engine/platform/internal/WindowDriver.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/sprite/SpriteAtlas.h"

namespace engine {
namespace {

struct HostState {
  AppOptions options;
  bool headless = true;
  int64_t frames = 0;
  std::string defaultContentDir;
  Event<> onStart;
  Event<> onQuit;
  std::string startFailure;  // set by FailStart: the line that says why the game cannot start
};

HostState& H() {
  static HostState state;
  return state;
}

// Keeps a headless run's frames to the wall clock: each frame is due one fixed delta after the one before.
// A run that fell behind (a slow frame, a stopped process) starts counting again instead of racing.
class HeadlessPacer {
 public:
  void Pace(float deltaSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(deltaSeconds));
    const Clock::time_point now = Clock::now();
    if (!started_ || now > due_ + std::chrono::seconds(1)) {
      due_ = now;
      started_ = true;
    }
    due_ += step;
    if (due_ > now) std::this_thread::sleep_until(due_);
  }

 private:
  bool started_ = false;
  std::chrono::steady_clock::time_point due_;
};

// How long after a change of the preferences they are written: changes made together cost one write.
constexpr int32_t kPreferencesDelayMs = 200;
// How far the allocator grows a heap beyond what an allocation needs. Its default grows a thread's
// heap by only what each allocation asks, one system call per few pages: the start's table load, on a
// thread of its own, paid hundreds of them.
constexpr int kHeapGrowthBytes = 8 << 20;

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

void AppHost::FailStart(const std::string& line) {
  if (H().startFailure.empty()) H().startFailure = line.empty() ? "the game cannot start" : line;
}

int AppHost::Main(int argc, char** argv) {
  // Before any thread has a heap of its own: a heap made later starts with this much room too.
  mallopt(M_TOP_PAD, kHeapGrowthBytes);
  AppOptions options;
  std::string error;
  if (!AppOptions::Parse(argc, argv, &options, &error)) {
    std::fprintf(stderr, "dorvelin: %s\n%s\n", error.c_str(), AppOptions::Usage());
    return 2;
  }
  if (options.help) {
    std::printf("%s\n", AppOptions::Usage());
    return 0;
  }
  return Run(options);
}

int AppHost::Run(const AppOptions& options, StepFunction step) {
  const auto runStart = std::chrono::steady_clock::now();
  HostState& h = H();
  h.options = options;
  h.frames = 0;
  FrameLoop::BeginRun();
  if (!step) step = [](float delta) { FrameLoop::Step(delta); };

  h.startFailure.clear();
  if (!options.contentDir.empty()) {
    Paths::SetContentDir(options.contentDir);
  } else if (!h.defaultContentDir.empty()) {
    Paths::SetContentDir(h.defaultContentDir);
  }
  if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
  Log::SetDebug(options.debugLog);
  // A run that cannot work stops before its first frame, with one line saying why and what to do.
  if (std::string problem = StartChecks::DataFolder(Paths::DataDir()); !problem.empty()) {
    Log::Error("AppHost: " + problem);
    return 2;
  }
  // Checked once the data folder exists, so that a screenshot may go into it.
  if (std::string problem = StartChecks::ScreenshotFolder(options.screenshot); !problem.empty()) {
    Log::Error("AppHost: " + problem);
    return 2;
  }
  // One run per log file; the run before stays beside it for a look after a crash.
  const std::string logFile = Files::Join(Paths::DataDir(), "log.txt");
  if (Files::Exists(logFile)) {
    // The older log goes first: a file renamed over another has its data sent to the disk then and
    // there (the file system's guard for replace-by-rename), and the start waited for that.
    const std::string previous = Files::Join(Paths::DataDir(), "log-previous.txt");
    Files::Remove(previous);
    Files::Move(logFile, previous);
  }
  Log::SetFile(logFile);
  if (int removed = Files::RemoveLeftoverTemporaries(Paths::DataDir())) {
    Log::Info("AppHost: removed " + std::to_string(removed) +
              " temporary file(s) left by writes cut off in an earlier run");
  }
  if (std::string problem = StartChecks::ContentFolder(Paths::ContentDir()); !problem.empty()) {
    Log::Error("AppHost: " + problem);
    return 2;
  }
  uint64_t seed = options.seed ? *options.seed : static_cast<uint64_t>(WallClock::UtcNowMs());
  Random::InitState(seed);
  Screen::SetSize(options.screenWidth, options.screenHeight);
  const int32_t designWidth = Screen::designWidth();
  const int32_t designHeight = Screen::designHeight();

  QuitSignals signals;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A headless run never makes a sound, even on a desktop with speakers, so it opens no device at all.
  if (options.headless) {
    Audio::InitSilent();
  } else {
    Audio::Init();
  }

  WindowDriver window;
  std::string noWindow;
  const int32_t askedWidth = options.sizeGiven ? options.screenWidth : 0;
  const int32_t askedHeight = options.sizeGiven ? options.screenHeight : 0;
  bool windowed = !options.headless && window.Open(designWidth, designHeight, askedWidth, askedHeight,
                                                      !options.softwareRender, &noWindow);
  // Headless frames are drawn at the size the screen was given as (at the design size without one).
  if (!windowed) {
    Renderer::SetPixelScale(options.sizeGiven ? static_cast<float>(options.screenWidth) / static_cast<float>(designWidth)
                                              : 1.0f);
  }
  // A dense screen draws the pictures from twice their size, so they stay sharp where they are enlarged.
  SpriteAtlases::SetPictureScale(Renderer::pixelScale());
  // A window shows every frame: its atlases' pictures are made as they load, not in the frame that first shows them.
  SpriteAtlases::SetPicturesAtLoad(windowed);
  if (!options.headless && !windowed) Log::Warning("AppHost: no display answers (" + noWindow + "), running headless");
  h.headless = !windowed;
  if (windowed) Renderer::SetPresenter([&window](const RenderTarget& frame) { window.Present(frame); });

  if (options.dataDir.empty() && !Paths::DataDirFromEnvironment()) {
    // No environment names a home: the data went to the current folder, where a player would not look.
    std::error_code ec;
    const std::filesystem::path where = std::filesystem::absolute(Paths::DataDir(), ec);
    Log::Warning("AppHost: neither XDG_DATA_HOME nor HOME is set, so the data folder is " +
                 (ec ? Paths::DataDir() : where.string()) + " in the current folder; name one with --data-dir");
  }
  Log::Info(std::string("AppHost: started ") + (windowed ? "in a window" : "headless") + ", seed " +
            std::to_string(seed) + ", screen " + std::to_string(options.screenWidth) + "x" +
            std::to_string(options.screenHeight) + ", content " + Paths::ContentDir() + ", data " + Paths::DataDir());
  h.onStart.Invoke();
  if (!h.startFailure.empty()) {
    // Nothing was played, so nothing is saved: no frames and no quit path.
    Log::Error("AppHost: " + h.startFailure + "; the game does not start");
    Renderer::Shutdown();
    Audio::Shutdown();
    window.Close();
    SDL_Quit();
    return 2;
  }

  // From here preferences reach the disk soon after each change, off the frame: a run killed (as a
  // phone ends a background app) keeps what its player set.
  Preferences::StartWriter(kPreferencesDelayMs);

  // A phone tells a starting app that it is not paused before its first frame; the game's pause
  // handling counts on that call (the window driver itself reports only minimise and restore).
  FrameLoop::SendApplicationPause(false);

  // Headless with no frame limit is someone watching a run, not a test: it keeps to real time (the delta
  // stays fixed, so a run plays as it would with --frames) and says once how it ends.
  const bool paceHeadless = !windowed && options.frames < 0;
  HeadlessPacer pacer;
  if (paceHeadless) {
    Log::Info("AppHost: running headless with no frame limit, in real time; Ctrl+C (or SIGTERM) quits and saves");
  }

  while (options.frames < 0 || h.frames < options.frames) {
    if (int signal = QuitSignals::Take()) {
      Log::Info(std::string("AppHost: ") + QuitSignals::Name(signal) + " received, quitting");
      FrameLoop::RequestQuit();
    }
    if (windowed) window.PumpEvents();
    if (FrameLoop::QuitRequested()) break;
    if (windowed && window.paused() && !Application::runInBackground()) {
      window.Idle();
      // Minimised, the game is in the background: its local notifications come due now.
      LocalNotifications::ShowDue();
      continue;
    }
    Input::BeginFrame();
    step(windowed ? window.NextDelta(Application::targetFrameRate()) : FixedDelta());
    // Headless, nobody looks at a frame: it is drawn only when a picture is asked for (the screenshot
    // below, a test's capture), and otherwise only settles what its drawing would settle for the game.
    if (windowed) {
      Renderer::RenderFrame(designWidth, designHeight, Color::black());
    } else {
      Renderer::SettleFrame();
    }
    ++h.frames;
    if (h.frames == 1) {
      // How long a start takes is what a player waits for: the line tells it, and start timings wait for it.
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - runStart);
      Log::Info(std::string("AppHost: first frame ") + (windowed ? "drawn " : "stepped ") + std::to_string(ms.count()) +
                " ms after start");
    }
    if (windowed) window.Pace(Application::targetFrameRate());
    if (paceHeadless) pacer.Pace(FixedDelta());
  }

  int code = 0;
  if (!options.screenshot.empty()) {
    // Its folder was there at start; one removed since is not made again.
    if (std::string problem = StartChecks::ScreenshotFolder(options.screenshot); !problem.empty()) {
      Log::Error("AppHost: " + problem);
      code = 1;
    } else {
      // Headless, the last frame is drawn only now: nothing has run since its step.
      if (!windowed && h.frames > 0) Renderer::RenderFrame(designWidth, designHeight, Color::black());
      if (Renderer::SavePNG(options.screenshot)) {
        Log::Info("AppHost: saved the last frame to " + options.screenshot);
      } else {
        code = 1;
      }
    }
  }
  // The quit path: behaviours first (they may still write), then the quit hooks, then preferences.
  FrameLoop::RunQuit();
  h.onQuit.Invoke();
  if (!Preferences::Save()) Log::Error("AppHost: the preferences could not be saved at quit");
  Preferences::StopWriter();
  Log::Info("AppHost: stopped after " + std::to_string(h.frames) + " frames");

  Renderer::Shutdown();
  Audio::Shutdown();
  window.Close();
  SDL_Quit();
  return code;
}

}  // namespace engine
