// The cost of a typical screen of about 200 UI elements (a bag screen: header, a grid of item cells
// with frame, icon, count and badge, a tab bar of buttons): drawing it, laying it out and raycasting
// into it, reported per element so that screens of other sizes can be judged; and the frames of opening
// it (the frame in which its pictures are cached) against its settled frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/common/AllocationCount.h"

#include "engine/base/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageBakery.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 aMin, Vector2 aMax, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors(aMin, aMax);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

Image* Img(RectTransform* rt, const char* sprite, Image::Type type = Image::Type::Simple) {
  auto* i = rt->gameObject()->AddComponent<Image>();
  i->SetSprite(SpriteAtlases::GetSprite("uicommon", sprite));
  i->SetType(type);
  return i;
}

Text* Txt(RectTransform* rt, const std::string& s, int size) {
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->SetText(s);
  t->SetFontSize(size);
  t->SetAlignment(TextAnchor::MiddleCenter);
  return t;
}

// Returns the number of graphics on the screen, drawn once to count them when draw is set.
int BuildBagScreen(bool draw = true) {
  FrameLoop::ResetForTest();
  Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  RectTransform* canvas = dynamic_cast<RectTransform*>(root->transform());
  RectTransform* bg = Rect("Background", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  Img(bg, "Panel_Dark", Image::Type::Sliced);
  RectTransform* header = Rect("Header", canvas, {0, 1}, {1, 1}, {0, -60}, {0, 120});
  Img(header, "Panel_Frame", Image::Type::Sliced);
  Txt(Rect("Title", header, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Equipment / Снаряжение / 装备", 40);
  for (int c = 0; c < 3; ++c) {
    RectTransform* cur = Rect("Currency" + std::to_string(c), header, {0, 0}, {0, 0}, {120.0f + 200 * c, 30}, {180, 40});
    Img(Rect("Icon", cur, {0, 0.5f}, {0, 0.5f}, {20, 0}, {40, 40}), "Currency_Gold");
    Txt(Rect("Amount", cur, {0, 0}, {1, 1}, {20, 0}, {-40, 0}), std::string("x") + std::to_string(12345 * (c + 1)), 28);
  }
  RectTransform* grid = Rect("Grid", canvas, {0, 1}, {1, 1}, {0, -700}, {-40, 1000});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {160, 160};
  g->spacing = {12, 12};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 4;
  for (int i = 0; i < 36; ++i) {
    RectTransform* cell = Rect("Item_" + std::to_string(i), grid, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 160});
    Img(cell, "Button_Blue", Image::Type::Sliced);
    Img(Rect("Icon", cell, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {96, 96}), i % 2 ? "Currency_Diamond" : "Currency_Key");
    Txt(Rect("Count", cell, {0, 0}, {1, 0}, {0, 20}, {0, 36}), "Lv." + std::to_string(i + 1), 26);
    Img(Rect("Badge", cell, {1, 1}, {1, 1}, {-16, -16}, {32, 32}), "UICommon_RedNode");
    cell->gameObject()->AddComponent<Button>();
  }
  RectTransform* tabs = Rect("Tabs", canvas, {0, 0}, {1, 0}, {0, 70}, {0, 140});
  auto* h = tabs->gameObject()->AddComponent<HorizontalLayoutGroup>();
  h->spacing = 8;
  h->padding = RectOffset{8, 8, 8, 8};
  for (int i = 0; i < 5; ++i) {
    RectTransform* tab = Rect("Tab" + std::to_string(i), tabs, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    Img(tab, "Button_Yellow", Image::Type::Sliced);
    tab->gameObject()->AddComponent<Button>();
    Txt(Rect("Label", tab, {0, 0}, {1, 1}, {0, 0}, {0, 0}), "Tab " + std::to_string(i), 30);
  }
  if (!draw) return 0;
  RenderTarget probe(720, 1280);
  return Canvas::DrawAll(probe.painter());
}

void SetPerElement(benchmark::State& state, int elements) {
  state.counters["elements"] = elements;
  // Seconds per element drawn (the benchmark prints it with a unit).
  state.counters["per_element"] = benchmark::Counter(static_cast<double>(elements) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DrawScreen(benchmark::State& state) {
  int elements = BuildBagScreen();
  RenderTarget target(720, 1280);
  for (auto _ : state) {
    target.Clear(Color::black());
    benchmark::DoNotOptimize(Canvas::DrawAll(target.painter()));
  }
  SetPerElement(state, elements);
  state.counters["cached_pixels"] = static_cast<double>(ImageBakery::cachedPixels());
  FrameLoop::ResetForTest();
}
BENCHMARK(BM_DrawScreen)->Unit(benchmark::kMicrosecond);

void BM_LayoutScreen(benchmark::State& state) {
  int elements = BuildBagScreen();
  for (auto _ : state) Canvas::UpdateLayouts();
  SetPerElement(state, elements);
  FrameLoop::ResetForTest();
}
BENCHMARK(BM_LayoutScreen)->Unit(benchmark::kMicrosecond);

void BM_RaycastScreen(benchmark::State& state) {
  int elements = BuildBagScreen();
  float x = 0.0f;
  for (auto _ : state) {
    x = x > 700.0f ? 10.0f : x + 37.0f;
    benchmark::DoNotOptimize(Canvas::RaycastTop(Vector2(x, 640.0f)));
  }
  SetPerElement(state, elements);
  FrameLoop::ResetForTest();
}
BENCHMARK(BM_RaycastScreen)->Unit(benchmark::kMicrosecond);

// A whole frame of the game (behaviours, layouts, drawing every layer), as the app host steps it.
// In the thread's CPU time.
double FrameSeconds() {
  const double t0 = benchsupport::ThreadSeconds();
  FrameLoop::Step(1.0f / 60.0f);
  Renderer::RenderFrame(720, 1280, Color::black());
  return benchsupport::ThreadSeconds() - t0;
}

// The screen opened anew in every iteration with no picture cached: its frames from the first one that
// draws it (the one it was built in) until a frame caches nothing and holds nothing back, against the
// frames after, in the same run. ratio is the slowest opening frame over the mean settled frame;
// worst_open_ms the slowest opening frame seen in the whole run (the first, with cold text caches, among
// them); open_frames how many frames the opening took.
void BM_ScreenOpenAgainstSettled(benchmark::State& state) {
  constexpr int kMaxOpeningFrames = 120;
  constexpr int kSettledFrames = 8;
  double openWorstSum = 0.0, openWorst = 0.0, settled = 0.0, openFrames = 0.0;
  int64_t settledCount = 0, openAllocations = 0, settledAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ImageBakery::Clear();
    BuildBagScreen(false);
    state.ResumeTiming();
    double worst = 0.0;
    benchsupport::AllocationScope opening;
    for (int i = 0; i < kMaxOpeningFrames; ++i) {
      worst = std::max(worst, FrameSeconds());
      openFrames += 1.0;
      if (i >= SettledLook::kSettledFrames && ImageBakery::bakedInPass() == 0 && ImageBakery::deferredInPass() == 0) break;
    }
    openAllocations += opening.count();
    benchsupport::AllocationScope steady;
    for (int i = 0; i < kSettledFrames; ++i) settled += FrameSeconds();
    settledAllocations += steady.count();
    settledCount += kSettledFrames;
    openWorstSum += worst;
    openWorst = std::max(openWorst, worst);
  }
  const double iterations = static_cast<double>(state.iterations());
  const double settledMean = settled / static_cast<double>(settledCount);
  state.counters["open_frame_ms"] = 1e3 * openWorstSum / iterations;
  state.counters["worst_open_ms"] = 1e3 * openWorst;
  state.counters["settled_frame_ms"] = 1e3 * settledMean;
  state.counters["ratio"] = openWorstSum / iterations / settledMean;
  state.counters["open_frames"] = openFrames / iterations;
  state.counters["allocs_opening"] = static_cast<double>(openAllocations) / iterations;
  state.counters["allocs_per_settled_frame"] = static_cast<double>(settledAllocations) / static_cast<double>(settledCount);
  FrameLoop::ResetForTest();
}
BENCHMARK(BM_ScreenOpenAgainstSettled)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
