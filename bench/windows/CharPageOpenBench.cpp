// The character page opening on a bag of 20 pieces and on one of 1,000: the page lays its cells out a few
// a frame, so the slowest frame of the opening is the measure, and the large bag may cost at most twice
// the small one's. The iteration's time is that slowest frame; "frames" counts the frames the lay-out
// took.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/CharUICtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/RegisterUi.h"
#include "bench/windows/ScreensBenchSetup.h"

using namespace engine;

namespace {

// Bag pieces of every position and quality of the shipped table.
void FillBag(int64_t count) {
  LocalSave* save = LocalSave::Instance();
  LocalSave::EquipData* bag = save->mEquip();
  for (auto it = bag->list.begin(); it != bag->list.end();) {
    const std::string uid = it->first;
    ++it;
    save->Equip_Remove(uid);
  }
  std::vector<int32_t> ids;
  for (const EquipStat& row : LocalModelManager::Instance().EquipStatModel().GetAllBeans())
    if (row.Id > 0 && row.Overlying == 0) ids.push_back(row.Id);
  for (int64_t i = 0; i < count && !ids.empty(); ++i) {
    LocalSave::EquipOne one;
    one.UniqueID = Utils::GenerateUUID();
    one.EquipID = ids[static_cast<size_t>(i) % ids.size()];
    one.Level = 1 + static_cast<int32_t>(i % 10);
    one.bNew = false;
    bag->AddEquipInternal(one);
  }
}

void BM_CharPageOpenSlowestFrame(benchmark::State& state) {
  ReadyHeroScreens();
  FrameLoop::ResetForTest();
  LocalSave::Instance()->InitData();
  FillBag(state.range(0));
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>()->SetSizeDelta({720, 1280});
  canvas->AddComponent<Canvas>();
  GameObject* view = Resources::Instantiate("UIPanel/MainUI/1Char", canvas->transform());
  auto* page = view != nullptr ? view->GetComponent<CharUICtrl>() : nullptr;
  if (page == nullptr) {
    state.SkipWithError("the character page template does not load");
    return;
  }
  page->Init();
  int64_t frames = 0;
  for (auto _ : state) {
    page->Open();
    double slowest = 0.0;
    frames = 0;
    // The lay-out runs its staggered sequence; a few frames more let the last cells settle.
    for (int settle = 0; settle < 10; ++frames) {
      const auto start = std::chrono::steady_clock::now();
      FrameLoop::Step(1.0f / 60.0f);
      slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      if (!page->seq.IsActive()) ++settle;
    }
    state.SetIterationTime(slowest);
    page->Close();
    FrameLoop::Step(1.0f / 60.0f);
  }
  state.counters["pieces"] = static_cast<double>(page->mEquipItemList.size());
  state.counters["frames"] = static_cast<double>(frames);
  Object::Destroy(canvas);
  FrameLoop::Step(1.0f / 60.0f);
  FillBag(0);
  FrameLoop::ResetForTest();
}
BENCHMARK(BM_CharPageOpenSlowestFrame)->Arg(20)->Arg(1000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
