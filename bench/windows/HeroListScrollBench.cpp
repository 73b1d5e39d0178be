// One frame of the hero list (77) scrolling through a roster of 200 heroes: the grid reuses its cells
// as the content moves, so a frame fills only the cells that came into sight. The frame time is the
// goal's measure (under 16.7 ms); the roster of 12 shows what the size adds.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/core/Registries.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Hero.h"
#include "src/screens/hero/HeroListUICtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/tables/LocalModelManager.h"
#include "src/ui/RegisterUi.h"
#include "bench/windows/ScreensBenchSetup.h"

using namespace engine;

namespace {

void BM_HeroListScrollFrame(benchmark::State& state) {
  ReadyHeroScreens();
  FrameLoop::ResetForTest();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  LocalSave::HeroData* roster = save->mHero();
  // The roster grown to the asked size from the shipped heroes, levels spread.
  const std::vector<LocalSave::HeroOne> shipped = roster->heros;
  roster->heros.clear();
  for (int64_t i = 0; i < state.range(0); ++i) {
    LocalSave::HeroOne one = shipped[static_cast<size_t>(i) % shipped.size()];
    one.Level = 1 + static_cast<int32_t>(i % 20);
    roster->heros.push_back(one);
  }
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>()->SetSizeDelta({720, 1280});
  canvas->AddComponent<Canvas>();
  GameObject* view = Resources::Instantiate("UIPanel/charui/HeroListUIPanel", canvas->transform());
  auto* list = view != nullptr ? view->GetComponentInChildren<HeroListUICtrl>(true) : nullptr;
  if (list == nullptr) {
    state.SkipWithError("the hero list template does not load");
    return;
  }
  list->Init();
  list->Open();
  FrameLoop::Step(1.0f / 60.0f);
  ScrollRect* scroll = list->HeroLoopGridView->GetComponent<ScrollRect>();
  int64_t frame = 0;
  for (auto _ : state) {
    // Top to bottom and back over four seconds.
    const float t = static_cast<float>(frame++ % 240) / 240.0f;
    scroll->SetVerticalNormalizedPosition(0.5f + 0.5f * std::cos(t * 6.2831853f));
    FrameLoop::Step(1.0f / 60.0f);
  }
  state.counters["heroes"] = static_cast<double>(list->listData.size());
  state.counters["views"] = static_cast<double>(list->HeroLoopGridView->viewCount());
  FrameLoop::ResetForTest();
}
BENCHMARK(BM_HeroListScrollFrame)->Arg(12)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
