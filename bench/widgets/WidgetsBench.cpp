// One frame of scrolling a recycling list by a row, for a list of 10,000 items against one of 40,
// with the same 12 cells on show and a screen callback that writes each cell's label: the two costs
// should be about equal (the ratio is reported), since scrolling moves and refills existing cells.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Files.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/ui/InfinityScrollGroup.h"

using namespace engine;

namespace {

constexpr int32_t kDisplay = 12;
constexpr float kRow = 60.0f;
int64_t fills = 0;  // cells filled by the screen's callback

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetSizeDelta(size);
  return rt;
}

struct List {
  ScrollRect* scroll;
  RectTransform* content;
  Qor::UI::InfinityScrollGroup* group;
  int32_t rows;
};

List Build(int32_t items) {
  FrameLoop::ResetForTest();
  RectTransform* canvas = Rect("Canvas", nullptr, {0.5f, 0.5f}, {720, 1280});
  canvas->gameObject()->AddComponent<Canvas>();
  RectTransform* view = Rect("List", canvas, {0.5f, 0.5f}, {600, 600});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  scroll->inertia = false;
  RectTransform* content = Rect("Content", view, {0, 1}, {600, 0});
  scroll->SetContent(content);
  RectTransform* cell = Rect("Cell", canvas, {0.5f, 0.5f}, {600, kRow});
  Rect("Label", cell, {0.5f, 0.5f}, {560, 50})->gameObject()->AddComponent<Text>();
  cell->gameObject()->SetActive(false);
  content->gameObject()->SetActive(false);
  auto* group = content->gameObject()->AddComponent<Qor::UI::InfinityScrollGroup>();
  group->scrollRect = scroll;
  group->cellSize = {600, kRow};
  content->gameObject()->SetActive(true);
  group->RegUpdateCallback([](int32_t index, GameObject* o) {
    ++fills;
    o->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->SetText("Item " + std::to_string(index));
  });
  group->Init(kDisplay, items, cell->gameObject());
  FrameLoop::Step(1.0f / 60.0f);
  return {scroll, content, group, items - kDisplay};
}

void BM_ScrollFrame(benchmark::State& state) {
  Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  List list = Build(static_cast<int32_t>(state.range(0)));
  int32_t row = 0;
  fills = 0;
  for (auto _ : state) {
    row = row + 1 > list.rows ? 0 : row + 1;
    list.content->SetAnchoredPosition({0, row * kRow});
    FrameLoop::Step(1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(list.group->LastRowIndex());
  // About one row's cells refilled per frame, whatever the length.
  state.counters["fills/frame"] = static_cast<double>(fills) / static_cast<double>(state.iterations());
  state.SetLabel(std::to_string(state.range(0)) + " items");
  FrameLoop::ResetForTest();
}
BENCHMARK(BM_ScrollFrame)->Arg(40)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
