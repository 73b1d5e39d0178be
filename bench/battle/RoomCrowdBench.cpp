// One frame of a real chapter-1 room, the game started as a player starts it: the home screen's play
// button, the hero's drop-in, the whole-game player's walk into the second room, then its own monsters
// joined by summoned ones of the same kinds, all acting by their behaviours, and 600 of the hero's kind of
// arrow in flight (fired again as they end, from points clear of the monsters). Figures are the main
// thread's CPU time: the step as the room was built, the step with 15, 60 and 240 monsters without and
// with the arrows, the cost of one arrow (which should not grow with the monsters), and the frame's
// drawing. The hero cannot die and the monsters cannot be killed, so the room stays as it is. Each
// crowd runs a fixed number of frames, so that two builds fill the room with the same hits (the same
// ended_per_frame) and their figures compare.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "bench/battle/BenchGame.h"
#include "bench/battle/BenchPlayer.h"
#include "bench/common/AllocationCount.h"
#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/screens/main/GuideManager.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int32_t kArrow = 1001;
constexpr int kArrows = 600;
constexpr int64_t kUnkillable = 1'000'000'000'000;
constexpr float kClearance = 1.0f;  // how far from every monster an arrow starts where the room allows
constexpr size_t kTries = 32;       // cells tried for each arrow
constexpr int64_t kCrowdFrames = 100;  // timed frames of each crowd with its arrows
constexpr int kSettleFrames = 120;      // untimed frames after a crowd came, before the step without arrows
constexpr int64_t kBuiltFrames = 3000;  // frames of the room as built: a count of its own, not one the timer picks

std::vector<EntityBase*> Monsters() {
  std::vector<EntityBase*> list;
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return list;
  for (const engine::Ref<engine::Behaviour>& ref : release->Entity()->GetEntities()) {
    auto* e = static_cast<EntityBase*>(ref.get());
    if (e != nullptr && !e->IsSelf() && !e->GetIsDead() && e->m_EntityData != nullptr) list.push_back(e);
  }
  return list;
}

// The room's crowd and the arrows kept in flight.
class Crowd {
 public:
  // Summons monsters of the room's own kinds on free cells until n stand; none of them can be killed.
  void Reach(size_t n) {
    Guard();
    MapCreator* creator = MapCreator::Current();
    if (creator == nullptr || kinds_.empty()) return;
    const std::vector<GridCell> cells = creator->GetCreatePositionList();
    for (size_t i = Monsters().size(); i < n && !cells.empty(); ++i) {
      const engine::Vector3 at = creator->GetWorldPosition(cells[(i * 7919) % cells.size()]);
      creator->CreateEntityCall(kinds_[i % kinds_.size()], at.x, at.z);
    }
    Guard();
  }
  // The room's kinds noted; no monster can be killed and the hero cannot die.
  void Guard() {
    for (EntityBase* e : Monsters()) {
      if (std::find(kinds_.begin(), kinds_.end(), e->ClassID) == kinds_.end()) kinds_.push_back(e->ClassID);
      e->m_EntityData->MaxHP = e->m_EntityData->CurrentHP = kUnkillable;
    }
    if (EntityHero* hero = BattleLogic::Self(); hero != nullptr && !hero->m_EntityData->GetInvincible())
      hero->m_EntityData->Modify_Invincible(true);
  }
  size_t Count() const { return Monsters().size(); }
  int64_t Fired() const { return fired_; }

  // Every ended arrow fired again, from spread points of the room in spread headings.
  void Refill(int n) {
    arrows_.resize(static_cast<size_t>(n));
    EntityHero* hero = BattleLogic::Self();
    MapCreator* creator = MapCreator::Current();
    if (hero == nullptr || creator == nullptr) return;
    const std::vector<GridCell> cells = creator->GetCreatePositionList();
    if (cells.empty()) return;
    // Arrows start clear of the monsters, so that they are in flight before they hit: started inside one
    // they would end at once, and the figure would be of hits, not of arrows flying.
    std::vector<engine::Vector3> standing;
    for (EntityBase* e : Monsters()) standing.push_back(e->position());
    auto room = [&standing](const engine::Vector3& at) {  // squared distance to the nearest monster
      float nearest = 1e30f;
      for (const engine::Vector3& m : standing) nearest = std::min(nearest, (m.x - at.x) * (m.x - at.x) + (m.z - at.z) * (m.z - at.z));
      return nearest;
    };
    for (size_t i = 0; i < arrows_.size(); ++i) {
      // A pool destroys what it has no room for: an arrow is held by a handle that reads empty then.
      if (BulletBase* flying = arrows_[i].get(); flying != nullptr && flying->GetInit() && flying->bMoveEnable()) continue;
      engine::GameObject* o = BattleLogic::BulletGet(kArrow);
      BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
      if (b == nullptr) continue;
      arrows_[i] = b;
      // The first clear one of a few spread cells, or the clearest of them in a packed room.
      engine::Vector3 at = creator->GetWorldPosition(cells[(fired_ * 104729) % cells.size()]);
      float best = room(at);
      for (size_t tries = 1; best < kClearance * kClearance && tries < kTries; ++tries) {
        const engine::Vector3 other = creator->GetWorldPosition(cells[(fired_ * 104729 + tries * 7919) % cells.size()]);
        if (const float r = room(other); r > best) best = r, at = other;
      }
      o->transform()->SetParent(GameNode::m_PoolParent(), false);
      o->transform()->SetPosition({at.x, 1.0f, at.z});
      o->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 37.0f * static_cast<float>(fired_), 0.0f));
      o->transform()->SetLocalScale(engine::Vector3::one());
      // No shooter: every monster is an enemy, and the hero's own shots keep their own chain of bullets.
      b->Init(nullptr, kArrow);
      auto payload = std::make_unique<BulletTransmit>(nullptr, kArrow, true, false, false);
      payload->attack = 10;
      b->SetBulletAttribute(std::move(payload));
      ++fired_;
    }
  }
  // The arrows ended and handed back, so that the room runs without them.
  void Retire() {
    for (const engine::Ref<BulletBase>& b : arrows_)
      if (b != nullptr && b->GetInit()) b->DeInit();
    arrows_.clear();
    for (int i = 0; i < 30; ++i) engine::FrameLoop::Step(kFrame);
  }

 private:
  std::vector<int32_t> kinds_;
  std::vector<engine::Ref<BulletBase>> arrows_;
  int64_t fired_ = 0;
};

Crowd& TheCrowd() {
  static Crowd crowd;
  return crowd;
}

// Mean CPU seconds of the main thread per step over n steps (with the arrows fired again between steps).
double StepSeconds(int n, int arrows) {
  double spent = 0.0;
  for (int i = 0; i < n; ++i) {
    if (arrows > 0) TheCrowd().Refill(arrows);
    const double t0 = benchsupport::ThreadSeconds();
    engine::FrameLoop::Step(kFrame);
    spent += benchsupport::ThreadSeconds() - t0;
  }
  return spent / n;
}

double DrawSeconds(int n) {
  const double t0 = benchsupport::ThreadSeconds();
  for (int i = 0; i < n; ++i)
    engine::Renderer::RenderFrame(engine::Screen::designWidth(), engine::Screen::designHeight(), engine::Color::black());
  return (benchsupport::ThreadSeconds() - t0) / n;
}

// The room as it was built: its own monsters, no arrows of ours.
void BM_RoomAsBuilt(benchmark::State& state) {
  double step = 0.0;
  int64_t frames = 0;
  for (auto _ : state) {
    const double t0 = benchsupport::ThreadSeconds();
    engine::FrameLoop::Step(kFrame);
    step += benchsupport::ThreadSeconds() - t0;
    ++frames;
  }
  state.counters["step_us"] = 1e6 * step / static_cast<double>(frames);
  state.counters["draw_us"] = 1e6 * DrawSeconds(10);
  state.counters["monsters"] = static_cast<double>(TheCrowd().Count());
}

void BM_RoomCrowdArrows(benchmark::State& state) {
  Crowd& crowd = TheCrowd();
  crowd.Reach(static_cast<size_t>(state.range(0)));
  crowd.Retire();
  // Monsters that just came cost more for a while (their arrival, their first moves): the room settles
  // first, or a big crowd's arrival is counted as the step without arrows.
  StepSeconds(kSettleFrames, 0);
  const double without = StepSeconds(60, 0);
  crowd.Refill(kArrows);
  StepSeconds(30, kArrows);
  double step = 0.0;
  int64_t frames = 0;
  const int64_t firedBefore = crowd.Fired();
  for (auto _ : state) {
    state.PauseTiming();
    crowd.Refill(kArrows);
    state.ResumeTiming();
    const double t0 = benchsupport::ThreadSeconds();
    engine::FrameLoop::Step(kFrame);
    step += benchsupport::ThreadSeconds() - t0;
    ++frames;
  }
  const double with = step / static_cast<double>(frames);
  state.counters["monsters"] = static_cast<double>(crowd.Count());
  state.counters["step_no_arrows_us"] = 1e6 * without;
  state.counters["step_us"] = 1e6 * with;
  state.counters["us_per_arrow"] = 1e6 * (with - without) / kArrows;
  // Arrows that ended (by a hit, a wall or their range) and were fired again, per frame.
  state.counters["ended_per_frame"] = static_cast<double>(crowd.Fired() - firedBefore) / static_cast<double>(frames);
  state.counters["draw_us"] = 1e6 * DrawSeconds(5);
  crowd.Retire();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const fs::path dir = fs::temp_directory_path() / ("dorvelin-bench-room-" + std::to_string(::getpid()));
  if (!benchgame::StartedDataFolder(dir / "data")) {
    std::fprintf(stderr, "bench_room: the first start did not run\n");
    return 1;
  }
  BENCHMARK(BM_RoomAsBuilt)->Iterations(kBuiltFrames)->Unit(benchmark::kMicrosecond);
  BENCHMARK(BM_RoomCrowdArrows)->Arg(15)->Arg(60)->Arg(240)->Iterations(kCrowdFrames)->Unit(benchmark::kMicrosecond);
  // The way into the room, with room to spare.
  const engine::AppOptions options = benchgame::Options(dir / "data", 60 * 300);
  AttachGameStart();
  // The whole-game player walks the hero out of the first room into the next, which has monsters.
  benchgame::PlayerRun player(dir.string());
  player.MaxRooms(1);
  player.RecklessAfterChoice(false);
  int64_t arrived = -1;
  bool ran = false;
  const int code = engine::AppHost::Run(options, [&](float delta) {
    const int64_t frame = engine::AppHost::frameCount();
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    if (arrived < 0) player.Tick(frame);
    if (arrived < 0 && player.Done() && e2e::Rooms() != nullptr) arrived = frame;
    if (arrived >= 0) TheCrowd().Guard();
    // The room is built behind the loading cover: it has lifted by then.
    if (!ran && arrived >= 0 && frame >= arrived + 120) {
      ran = true;
      engine::Log::SetConsoleLevel(engine::LogLevel::Error);
      benchmark::RunSpecifiedBenchmarks();
      engine::Application::Quit();
    }
    engine::FrameLoop::Step(delta);
    if (arrived < 0) player.AfterFrame(frame);
  });
  benchmark::Shutdown();
  fs::remove_all(dir);
  if (!ran) std::fprintf(stderr, "bench_room: the battle's first room was not reached\n");
  return ran ? code : 1;
}
