// Chapter 1 played headless by the whole-game tests' careful player, in a child process per run: the home
// screen's play button, the rooms fought and walked through, until the chapter ends; a run in which the
// hero fell is reported as an error, not timed as the chapter. The figure
// is how many times faster than real time (60 frames a second) the game ran, in the main thread's CPU
// time per frame from the press of the play button on: once with no frame asked for, once with a PNG of
// the frame every 600 frames (the capture's cost is also given split into drawing the frame and encoding
// the file). The player's own pictures of the run are left out of both.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/battle/BenchGame.h"
#include "bench/battle/BenchPlayer.h"
#include "bench/common/AllocationCount.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/screens/main/GuideManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kPngEvery = 600;
constexpr int64_t kLimit = 60 * 60 * 10;  // ten minutes of play at the most

struct Run {
  double cpu = 0.0;  // seconds
  int64_t frames = 0;
  int64_t pictures = 0;
  double draw = 0.0;    // seconds spent drawing the captured frames
  double encode = 0.0;  // seconds spent encoding and writing them
  int64_t rooms = 0;
  bool cleared = false;  // the last room left without a fall: the whole chapter was played
  bool ok = false;
};

fs::path g_started;

// One run of chapter 1 in a child, from a copy of the started data folder.
Run PlayChapter(bool pictures) {
  const fs::path dir = fs::temp_directory_path() / ("dorvelin-bench-chapter-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(g_started, dir / "data", fs::copy_options::recursive);
  int pipe[2];
  Run run;
  if (::pipe(pipe) != 0) return run;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    benchgame::PlayerRun player(dir.string());
    player.RecklessAfterChoice(false);
    Run mine;
    // The thread's clock is read where the timed stretch begins and ends, and around what is left out
    // of it (a read is a system call: once a frame it would be a good part of a frame's cost).
    double begin = -1.0;   // when the first frame after the press of play began
    int64_t first = 0;     // that frame
    double skipped = 0.0;  // the player's pictures since then
    AttachGameStart();
    engine::AppHost::Run(benchgame::Options(dir / "data", kLimit), [&](float delta) {
      const int64_t frame = engine::AppHost::frameCount();
      if (begin < 0.0 && !player.AtHome()) {
        begin = benchsupport::ThreadSeconds();
        first = frame;
      }
      const bool playing = begin >= 0.0;
      if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
      player.Tick(frame);
      engine::FrameLoop::Step(delta);
      if (pictures && playing && frame % kPngEvery == 0) {
        // What UiTestDriver::SaveScreenshot does, in its two halves.
        const double start = benchsupport::ThreadSeconds();
        engine::Renderer::RenderFrame(engine::Screen::designWidth(), engine::Screen::designHeight(),
                                      engine::Color::black());
        const double drawn = benchsupport::ThreadSeconds();
        engine::Renderer::SavePNG((dir / "frame.png").string());
        mine.draw += drawn - start;
        mine.encode += benchsupport::ThreadSeconds() - drawn;
        ++mine.pictures;
      }
      // The player's own pictures are not part of the run's cost.
      if (playing && player.ShotDue(frame)) {
        const double shots = benchsupport::ThreadSeconds();
        player.AfterFrame(frame);
        skipped += benchsupport::ThreadSeconds() - shots;
      } else {
        player.AfterFrame(frame);
      }
      const bool over = player.Done() || player.OnGameOver();
      if (playing && (over || frame + 1 >= kLimit)) {
        mine.cpu = benchsupport::ThreadSeconds() - begin - skipped;
        mine.frames = frame - first + 1;
      }
      if (over) engine::Application::Quit();
    });
    mine.rooms = player.Room();
    mine.cleared = !player.Saw("revive offered") &&
                   player.Value("run.layer") == LocalModelManager::Instance().ChapterStatModel().GetTotalStageOfChapter(1);
    mine.ok = true;
    const std::string line = std::to_string(mine.cpu) + " " + std::to_string(mine.frames) + " " +
                             std::to_string(mine.pictures) + " " + std::to_string(mine.rooms) + " " +
                             (mine.cleared ? "1" : "0") + " " + std::to_string(mine.draw) + " " +
                             std::to_string(mine.encode) + "\n";
    [[maybe_unused]] const ssize_t written = ::write(pipe[1], line.data(), line.size());
    ::close(pipe[1]);
    ::_exit(0);
  }
  ::close(pipe[1]);
  char buffer[256] = {};
  const ssize_t got = ::read(pipe[0], buffer, sizeof buffer - 1);
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  long long frames = 0, shots = 0, rooms = 0;
  int cleared = 0;
  if (got > 0 && std::sscanf(buffer, "%lf %lld %lld %lld %d %lf %lf", &run.cpu, &frames, &shots, &rooms, &cleared,
                             &run.draw, &run.encode) == 7) {
    run.frames = frames;
    run.pictures = shots;
    run.rooms = rooms;
    run.cleared = cleared == 1;
    run.ok = run.frames > 0 && run.cpu > 0.0;
  }
  fs::remove_all(dir);
  return run;
}

void Report(benchmark::State& state, bool pictures) {
  Run run;
  for (auto _ : state) {
    run = PlayChapter(pictures);
    state.SetIterationTime(run.ok ? run.cpu : 0.0);
  }
  if (!run.ok) {
    state.SkipWithError("the chapter run failed");
    return;
  }
  // A run that ended in a fall timed fewer, easier rooms than the chapter: not the figure asked for.
  if (!run.cleared) {
    state.SkipWithError(("the player did not clear chapter 1 (last room " + std::to_string(run.rooms) + ")").c_str());
    return;
  }
  state.counters["frames"] = static_cast<double>(run.frames);
  state.counters["pngs"] = static_cast<double>(run.pictures);
  state.counters["last_room"] = static_cast<double>(run.rooms);
  state.counters["us_per_frame"] = 1e6 * run.cpu / static_cast<double>(run.frames);
  state.counters["x_real_time"] = static_cast<double>(run.frames) / 60.0 / run.cpu;
  if (run.pictures > 0) {
    state.counters["png_draw_ms"] = 1e3 * run.draw / static_cast<double>(run.pictures);
    state.counters["png_encode_ms"] = 1e3 * run.encode / static_cast<double>(run.pictures);
  }
}

void BM_ChapterNoFrames(benchmark::State& state) { Report(state, false); }
void BM_ChapterPngEvery600(benchmark::State& state) { Report(state, true); }
BENCHMARK(BM_ChapterNoFrames)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChapterPngEvery600)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  g_started = fs::temp_directory_path() / ("dorvelin-bench-chapter-started-" + std::to_string(::getpid()));
  if (!benchgame::StartedDataFolder(g_started)) {
    std::fprintf(stderr, "bench_chapter: the first start did not run\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(g_started);
  return 0;
}
