// Start-up to the first window (the scene made, the account flow's offline answer, the launcher's steps,
// the intro window of a first start open) against loading the design tables alone, which is the largest of
// those steps. Each run starts from an empty data folder and unloaded tables. The "ratio" counter of the
// start is its time over the table load's, measured in the same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/FrameLoop.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/hub/GameLinks.h"
#include "src/online/PlayFabManager.h"
#include "src/launch/ApplicationEvent.h"
#include "src/launch/GameLauncher.h"
#include "src/battle/drop/DropRegistration.h"
#include "src/battle/run/RegisterRun.h"
#include "src/core/Registries.h"
#include "src/launch/RegisterLaunch.h"
#include "src/save/LocalSave.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/RegisterUi.h"
#include "src/ui/WindowUI.h"

namespace {

namespace fs = std::filesystem;

double g_tablesSeconds = 0.0;

void Prepare() {
  static bool once = [] {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterUi, RegisterRun, RegisterDrop, RegisterLaunch});
    InstallGameLinks();
    return true;
  }();
  (void)once;
}

// Empty data folder, unloaded tables, no scene, no save, no window.
void Fresh() {
  const fs::path data = fs::temp_directory_path() / "dorvelin-bench-startup";
  fs::remove_all(data);
  fs::create_directories(data);
  engine::Paths::SetDataDir(data.string());
  engine::Preferences::DeleteAll();
  // The intro's story sequence of the run before still targets its view.
  engine::Tweens::KillAll();
  engine::FrameLoop::ResetForTest();
  WindowUI::ResetForTest();
  MediatorBase::ResetCtrlsForTest();
  LocalSave::ResetForTest();
  LocalSave::SetManualWriterForTest(true);
  GameLogic::ResetForTest();
  GameNode::ResetForTest();
  GameLauncher::ResetForTest();
  ApplicationEvent::ResetForTest();
  PlayFabManager::ResetForTest();
  ConfigManager::SetIsLoadedConfigLocal(false);
}

void BM_LoadTablesAlone(benchmark::State& state) {
  Prepare();
  double total = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    Fresh();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    LocalModelManager::Instance().Init();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  g_tablesSeconds = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoadTablesAlone)->Unit(benchmark::kMillisecond);

void BM_StartToFirstWindow(benchmark::State& state) {
  Prepare();
  double total = 0.0;
  int32_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Fresh();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    AddHolders(engine::Resources::Instantiate("Scene/Game"));
    engine::FrameLoop::SendApplicationPause(false);
    frames = 0;
    while (!WindowUI::IsWindowOpened(WindowID::WindowID_VideoPlay) && frames < 10) {
      engine::FrameLoop::Step(1.0f / 60.0f);
      ++frames;
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double start = total / static_cast<double>(state.iterations());
  state.counters["frames"] = frames;
  if (g_tablesSeconds > 0.0) state.counters["ratio"] = start / g_tablesSeconds;
}
BENCHMARK(BM_StartToFirstWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
