// One battle frame with 200 floating combat numbers in flight against one with none: the difference,
// divided by 200, is what one number costs a frame (placing it over its entity, its three curves and
// its drift). Battle time is held still so that the numbers stay in flight for the whole run.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"
#include "src/screens/battle/HPChanger.h"
#include "src/tables/LocalModelManager.h"
#include "src/core/Registries.h"
#include "src/ui/RegisterUi.h"

using namespace engine;

namespace {

void BM_FrameWithNumbers(benchmark::State& state) {
  static const bool ready = [] {
    Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    RegisterSceneComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
    Registries::Game().Fill({RegisterUi});
    LocalModelManager::Instance().Init();
    return true;
  }();
  (void)ready;
  FrameLoop::ResetForTest();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>()->SetSizeDelta({720, 1280});
  canvas->AddComponent<Canvas>();
  GameObject* body = GameObject::Create("Monster");
  body->transform()->SetPosition(Vector3(1, 0, 2));
  EntityBase* entity = body->AddComponent<EntityBase>();
  Updater::GetUpdater();
  const int64_t count = state.range(0);
  std::vector<HPChanger*> numbers;
  for (int64_t i = 0; i < count; ++i) {
    GameObject* o = Resources::Instantiate("Game/UI/HPChanger", canvas->transform());
    HPChanger* number = o->AddComponent<HPChanger>();
    HitStruct hit;
    hit.type = i % 3 == 0 ? HitType::Crit : HitType::Normal;
    hit.real_hit = -(i + 1);
    number->Init(entity, hit);
    numbers.push_back(number);
  }
  Time::SetTimeScale(0.0f);
  for (auto _ : state) FrameLoop::Step(1.0f / 60.0f);
  int64_t flying = 0;
  for (HPChanger* n : numbers) flying += n->Flying() ? 1 : 0;
  state.counters["numbers"] = static_cast<double>(flying);
  Time::SetTimeScale(1.0f);
  FrameLoop::ResetForTest();
}
BENCHMARK(BM_FrameWithNumbers)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
