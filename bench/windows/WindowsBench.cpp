// The window system's costs: one notification delivered to 20 open windows (reported per listener), and
// a window's reopening from the view cache against its first opening, which loads and builds the view
// (the ratio of the two is what the cache buys).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiComponents.h"
#include "src/ui/Facade.h"
#include "src/core/Registries.h"
#include "src/ui/RegisterUi.h"
#include "src/ui/WindowMediator.h"

namespace {

int64_t g_heard = 0;

class BenchWindow : public WindowMediator {
 public:
  BenchWindow(std::string name, std::string path) : WindowMediator(std::move(name), std::move(path)) {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {"Bench_Update"}; }
  void OnHandleNotification(const Notification&) override { ++g_heard; }
  void OnLanguageChange() override {}
};

void SetUpEngine() {
  static bool done = [] {
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    Registries::Game().Fill({RegisterUi});
    return true;
  }();
  (void)done;
}

void BM_NotifyTwentyOpenWindows(benchmark::State& state) {
  SetUpEngine();
  constexpr int kWindows = 20;
  std::vector<std::string> names;
  for (int i = 0; i < kWindows; ++i) {
    names.push_back("BenchWindow" + std::to_string(i));
    Facade::Instance().RegisterMediator(std::make_shared<BenchWindow>(names.back(), "MaskUIPanel"));
  }
  for (auto _ : state) Facade::Instance().SendNotification("Bench_Update");
  state.SetItemsProcessed(state.iterations() * kWindows);  // items = listeners reached
  for (const std::string& name : names) Facade::Instance().RemoveMediator(name);
  if (g_heard != static_cast<int64_t>(state.iterations()) * kWindows) state.SkipWithError("a listener was missed");
  g_heard = 0;
}
BENCHMARK(BM_NotifyTwentyOpenWindows);

// Opening and closing the one-button message window's view: built from its template every time (the
// cache entry dropped after each closing) or reused from the cache.
void OpenClose(benchmark::State& state, bool cached) {
  SetUpEngine();
  const std::string name = "BenchPopWindow";
  for (auto _ : state) {
    Facade::Instance().RegisterMediator(std::make_shared<BenchWindow>(name, "PopWindowOneUIPanel"));
    Facade::Instance().RemoveMediator(name);
    if (!cached) {
      state.PauseTiming();
      WindowMediator::RemoveCache(name);
      engine::FrameLoop::Step(0.0f);  // the destroyed view goes at the end of the frame
      state.ResumeTiming();
    }
  }
  WindowMediator::RemoveCache(name);
  engine::FrameLoop::Step(0.0f);
}
void BM_OpenWindowFirstTime(benchmark::State& state) { OpenClose(state, false); }
void BM_ReopenCachedWindow(benchmark::State& state) { OpenClose(state, true); }
BENCHMARK(BM_OpenWindowFirstTime);
BENCHMARK(BM_ReopenCachedWindow);

}  // namespace

BENCHMARK_MAIN();
