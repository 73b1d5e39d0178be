// The frames in which the game's busiest windows open, from a cold start of the real game: home, the
// battle window, the skill choice, the revive and the game-over screen, each opened for the first time in
// the process (no view built, no template read), as a returning player meets them. The whole-game tests'
// player plays chapter 1 headless in a child process and, reckless after its first choice, dies, so that
// all five come. A window's opening is the frame it opened in and the 30 after it (its pop-up animation);
// each figure is the longest of those frames in milliseconds: the step alone (what a headless run pays),
// its thread CPU time, and the step with the frame drawn in software at the design size (what a screen
// shows), on the wall clock and in CPU time. Of the frames before home's opening only the start's first is
// drawn, as a window draws its first frame at once: home's opening frame is the first that draws home's
// views, texts and pictures. The goal is every frame under 16.7 ms.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/battle/BenchGame.h"
#include "bench/battle/BenchPlayer.h"
#include "bench/common/AllocationCount.h"
#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/sprite/SpriteAtlas.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/screens/main/GuideManager.h"
#include "src/ui/WindowID.h"
#include "src/ui/WindowUI.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kOpeningFrames = 31;    // the opening frame and the 30 after it
constexpr int64_t kLimit = 60 * 60 * 10;  // ten minutes of play at the most

struct Opening {
  WindowID id;
  const char* name;
  int64_t at = -1;        // the frame it opened in
  double stepMs = 0.0;    // the longest step of its opening frames, wall clock
  double cpuMs = 0.0;     // the longest step in the main thread's CPU time
  double drawnMs = 0.0;   // the longest step with its frame drawn, wall clock
  double drawnCpuMs = 0.0;  // the same in the main thread's CPU time (what a loaded machine does not inflate)
  int64_t drawn = 0;      // its frames drawn and counted: the opening frame and the 30 after it
};
using Openings = std::array<Opening, 5>;

Openings FiveWindows() {
  return {{{WindowID::WindowID_Main, "home"},
           {WindowID::WindowID_Battle, "battle"},
           {WindowID::WindowID_ChooseSkill, "choose_skill"},
           {WindowID::WindowID_BattleReborn, "revive"},
           {WindowID::WindowID_GameOver, "game_over"}}};
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

fs::path g_started;

// One run in a child, from a copy of the started data folder. False when the run failed.
bool PlayUntilGameOver(Openings& openings) {
  const fs::path dir = fs::temp_directory_path() / ("dorvelin-bench-windows-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(g_started, dir / "data", fs::copy_options::recursive);
  int pipe[2];
  if (::pipe(pipe) != 0) return false;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    benchgame::PlayerRun player(dir.string());
    Openings mine = FiveWindows();
    int64_t lastOpened = -1;
    AttachGameStart();
    engine::AppHost::Run(benchgame::Options(dir / "data", kLimit), [&](float delta) {
      const int64_t frame = engine::AppHost::frameCount();
      if (frame == 0) {
        LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
        // These frames stand for a window's: atlases make their pictures as they load, as in a window.
        engine::SpriteAtlases::SetPicturesAtLoad(true);
      }
      player.Tick(frame);
      const double wall0 = WallSeconds();
      const double cpu0 = benchsupport::ThreadSeconds();
      engine::FrameLoop::Step(delta);
      const double step = WallSeconds() - wall0;
      const double cpu = benchsupport::ThreadSeconds() - cpu0;
      bool opening = false;
      for (Opening& o : mine) {
        if (o.at < 0 && WindowUI::IsWindowOpened(o.id)) {
          o.at = frame;
          lastOpened = frame;
        }
        opening = opening || (o.at >= 0 && frame - o.at < kOpeningFrames);
      }
      // A window draws from its first frame on: that one (the start's) makes the frame's images and
      // opens the font library, whatever window comes first. Drawn here too, and not counted.
      if (opening || frame == 0) {
        const double draw0 = WallSeconds();
        const double drawCpu0 = benchsupport::ThreadSeconds();
        engine::Renderer::RenderFrame(engine::Screen::designWidth(), engine::Screen::designHeight(),
                                      engine::Color::black());
        const double drawn = step + WallSeconds() - draw0;
        const double drawnCpu = cpu + benchsupport::ThreadSeconds() - drawCpu0;
        for (Opening& o : mine) {
          if (o.at < 0 || frame - o.at >= kOpeningFrames) continue;
          o.stepMs = std::max(o.stepMs, 1e3 * step);
          o.cpuMs = std::max(o.cpuMs, 1e3 * cpu);
          o.drawnMs = std::max(o.drawnMs, 1e3 * drawn);
          o.drawnCpuMs = std::max(o.drawnCpuMs, 1e3 * drawnCpu);
          ++o.drawn;
        }
      }
      // The player's own pictures are not part of the figures.
      player.AfterFrame(frame);
      const bool allSeen = std::all_of(mine.begin(), mine.end(), [](const Opening& o) { return o.at >= 0; });
      if (player.Done() || (allSeen && frame - lastOpened >= kOpeningFrames)) engine::Application::Quit();
    });
    std::string lines;
    for (const Opening& o : mine) {
      lines += std::to_string(o.at) + " " + std::to_string(o.stepMs) + " " + std::to_string(o.cpuMs) + " " +
               std::to_string(o.drawnMs) + " " + std::to_string(o.drawnCpuMs) + " " + std::to_string(o.drawn) + "\n";
    }
    [[maybe_unused]] const ssize_t written = ::write(pipe[1], lines.data(), lines.size());
    ::close(pipe[1]);
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string got;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  fs::remove_all(dir);
  const char* at = got.c_str();
  for (Opening& o : openings) {
    long long frame = -1;
    long long drawn = 0;
    int used = 0;
    if (std::sscanf(at, "%lld %lf %lf %lf %lf %lld\n%n", &frame, &o.stepMs, &o.cpuMs, &o.drawnMs, &o.drawnCpuMs, &drawn,
                    &used) != 6) {
      return false;
    }
    o.at = frame;
    o.drawn = drawn;
    at += used;
  }
  return true;
}

void BM_OpenFiveWindowsCold(benchmark::State& state) {
  Openings openings = FiveWindows();
  bool ok = false;
  for (auto _ : state) {
    openings = FiveWindows();
    ok = PlayUntilGameOver(openings);
    double worst = 0.0;
    for (const Opening& o : openings) worst = std::max(worst, o.drawnMs);
    state.SetIterationTime(worst / 1e3);
  }
  if (!ok) {
    state.SkipWithError("the run failed");
    return;
  }
  std::string missing;
  std::string short_;
  for (const Opening& o : openings) {
    if (o.at < 0) missing += std::string(missing.empty() ? "" : ", ") + o.name;
    state.counters[std::string(o.name) + "_ms"] = o.stepMs;
    state.counters[std::string(o.name) + "_cpu_ms"] = o.cpuMs;
    state.counters[std::string(o.name) + "_drawn_ms"] = o.drawnMs;
    state.counters[std::string(o.name) + "_drawn_cpu_ms"] = o.drawnCpuMs;
    // Each opening counts all its frames drawn; fewer means the run ended inside one.
    if (o.at >= 0 && o.drawn != kOpeningFrames) short_ += std::string(short_.empty() ? "" : ", ") + o.name;
  }
  if (!missing.empty()) state.SkipWithError(("not opened: " + missing).c_str());
  if (!short_.empty()) state.SkipWithError(("cut short: " + short_).c_str());
}
BENCHMARK(BM_OpenFiveWindowsCold)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  g_started = fs::temp_directory_path() / ("dorvelin-bench-windows-started-" + std::to_string(::getpid()));
  if (!benchgame::StartedDataFolder(g_started)) {
    std::fprintf(stderr, "bench_window_opening: the first start did not run\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(g_started);
  return 0;
}
