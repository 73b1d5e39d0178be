// A battle's physics per frame: 60 bodies walking by MoveBy among walls, stones and water, and 600
// bullets each sweeping its path once per frame as the game's bullets do (they are not in the physics
// world: each sweep syncs what moved, then casts its shape), stepped with the bodies' contacts, measured
// against the empty arena in one run: microseconds of the thread's CPU time per body and per bullet, and
// the heap allocations of a steady frame (the goal is none).
#include <benchmark/benchmark.h>

#include <time.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// Counts every allocation of the program; the pair below replaces the global allocator.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::Vector3;

// The game's layers, as content/settings/physics.json numbers them.
constexpr int32_t kPlayer = 8, kMapOutWall = 12, kBullet = 13, kBullet2Map = 14, kEntity2MapOutWall = 17,
                  kEntity2Stone = 18, kEntity2Water = 19, kStone = 20, kWaters = 21, kBulletResist = 23;
constexpr int32_t kBulletMask = (1 << kPlayer) | (1 << kMapOutWall) | (1 << kBullet2Map) | (1 << kBulletResist);
constexpr float kHalfWidth = 5.5f, kHalfDepth = 9.0f;  // the room inside its outer walls
constexpr float kFrame = 1.0f / 60.0f;

engine::GameObject* Put(const char* name, Vector3 at, int32_t layer, engine::Transform* parent = nullptr) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  o->SetLayer(layer);
  o->transform()->SetPosition(at);
  return o;
}

void Arena() {
  engine::GameObject* room = Put("Room", {0, 0, 0}, 0);
  auto wall = [&](Vector3 at, Vector3 size) {
    Put("Wall", at, kMapOutWall, room->transform())->AddComponent<engine::BoxCollider>()->SetSize(size);
  };
  wall({0, 0, kHalfDepth + 0.5f}, {2 * kHalfWidth + 2, 1, 1});
  wall({0, 0, -kHalfDepth - 0.5f}, {2 * kHalfWidth + 2, 1, 1});
  wall({kHalfWidth + 0.5f, 0, 0}, {1, 1, 2 * kHalfDepth});
  wall({-kHalfWidth - 0.5f, 0, 0}, {1, 1, 2 * kHalfDepth});
  // Stones and water cells on a grid, as a room map lays them.
  for (int i = 0; i < 24; ++i) {
    float x = -4.0f + (i % 6) * 1.6f, z = -6.0f + (i / 6) * 4.0f;
    engine::GameObject* cell = Put(i % 3 == 0 ? "Water" : "Stone", {x, 0, z}, i % 3 == 0 ? kWaters : kStone,
                                   room->transform());
    cell->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1.23f});
  }
}

// An entity that walks its heading and picks a new one when something stops it.
class Walker : public engine::Behaviour {
 public:
  engine::Rigidbody* body = nullptr;
  float heading = 0.0f;  // radians
  void Update() override {
    const float speed = 3.0f * engine::Time::deltaTime();
    Vector3 wish(std::sin(heading) * speed, 0.0f, std::cos(heading) * speed);
    Vector3 applied = body->MoveBy(wish);
    if (applied.sqrMagnitude() < 0.25f * wish.sqrMagnitude()) heading += 2.1f;
  }
};

void Walkers(int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = Put("Monster", {-5.0f + (i % 10) * 1.1f, 0, -8.0f + (i / 10) * 3.0f}, kPlayer);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetFreezeRotation(true);
    o->AddComponent<engine::CapsuleCollider>()->SetRadius(0.3f);
    for (int32_t layer : {kEntity2MapOutWall, kEntity2Stone, kEntity2Water}) {
      Put("Obstacle", o->transform()->position(), layer, o->transform())
          ->AddComponent<engine::SphereCollider>()
          ->SetRadius(0.3f);
    }
    auto* walker = o->AddComponent<Walker>();
    walker->body = body;
    walker->heading = static_cast<float>(i) * 0.7f;
  }
}

// A bullet flying straight, sweeping from where it was to where it is, turned back at the room's edge.
// Like the game's bullets it has no collider in the world: the sweep first syncs the bodies that moved.
class Bullet : public engine::Behaviour {
 public:
  Vector3 velocity;
  int hits = 0;
  void Update() override {
    engine::Transform* t = transform();
    Vector3 step = velocity * engine::Time::deltaTime();
    Vector3 p = t->position() + step;
    if (std::fabs(p.x) > kHalfWidth || std::fabs(p.z) > kHalfDepth) {
      velocity = -velocity;
      p = t->position();
    }
    t->SetPosition(p);
    float d = step.magnitude();
    engine::Physics::SyncTransforms();
    hits += static_cast<int>(engine::Physics::SphereCastAll(p - step, 0.1f, step, d, kBulletMask).size());
  }
};

void Bullets(int count) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = Put("Bullet", {-5.0f + (i % 25) * 0.4f, 0.5f, -8.5f + (i / 25) * 0.7f}, kBullet);
    float angle = static_cast<float>(i) * 2.399f;
    o->AddComponent<Bullet>()->velocity = Vector3(std::sin(angle), 0.0f, std::cos(angle)) * 8.0f;
  }
}

// Seconds of CPU time the calling thread has used: a loaded machine's waits for a core are not counted.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Microseconds of CPU time per frame over a fixed run of frames.
double TimeFrames(int frames) {
  const double start = ThreadSeconds();
  for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(kFrame);
  return 1e6 * (ThreadSeconds() - start) / frames;
}

// The benchmark's own frames: microseconds of CPU time per frame, and how many ran.
double TimedFrames(benchmark::State& state, int64_t& frames) {
  const double start = ThreadSeconds();
  for (auto _ : state) {
    engine::FrameLoop::Step(kFrame);
    ++frames;
  }
  return frames > 0 ? 1e6 * (ThreadSeconds() - start) / frames : 0.0;
}

void SetUpWorld() {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::FrameLoop::ResetForTest();
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::Physics::LoadLayerCollisions("settings/physics");
  engine::Time::SetFixedDeltaTime(kFrame);  // one step per frame
}

void BM_PhysicsBattleFrame(benchmark::State& state) {
  const int bodies = static_cast<int>(state.range(0));
  const int bullets = static_cast<int>(state.range(1));
  const int measured = 300;
  SetUpWorld();
  Arena();
  for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(kFrame);
  const double empty = TimeFrames(measured);
  Walkers(bodies);
  for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(kFrame);
  const double withBodies = TimeFrames(measured);
  Bullets(bullets);
  // Warm up: contact tables and query buffers reach their sizes.
  for (int i = 0; i < 120; ++i) engine::FrameLoop::Step(kFrame);

  long long before = g_allocations.load();
  int64_t frames = 0;
  const double full = TimedFrames(state, frames);
  long long allocations = g_allocations.load() - before;
  state.counters["empty_arena_us"] = empty;
  state.counters["frame_us"] = full;
  state.counters["us_per_body"] = bodies > 0 ? (withBodies - empty) / bodies : 0.0;
  state.counters["us_per_bullet"] = bullets > 0 ? (full - withBodies) / bullets : 0.0;
  state.counters["body_per_bullet"] = bullets > 0 && bodies > 0 && full > withBodies
                                          ? ((withBodies - empty) / bodies) / ((full - withBodies) / bullets)
                                          : 0.0;
  state.counters["frame_per_empty"] = empty > 0.0 ? full / empty : 0.0;
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
  engine::FrameLoop::ResetForTest();
  engine::Time::SetFixedDeltaTime(0.02f);
}
BENCHMARK(BM_PhysicsBattleFrame)->Args({60, 600})->Unit(benchmark::kMicrosecond);

// What the step costs for what did not move: a room's standing walls and stones, and resting entities
// (bodies with their parts, nothing written to their transforms), added to the arena with walkers in
// it. Microseconds of the thread's CPU time per frame for each standing collider and each resting body.
void BM_StepStandingAndResting(benchmark::State& state) {
  const int standing = static_cast<int>(state.range(0));
  const int resting = static_cast<int>(state.range(1));
  const int measured = 1000;  // the figures are differences of frame times: long runs steady them
  SetUpWorld();
  Arena();
  Walkers(20);
  for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(kFrame);
  const double walkers = TimeFrames(measured);
  // Beyond the arena's walls, as far rooms of a map lie: nothing meets them.
  engine::GameObject* far = Put("FarRooms", {0, 0, 40}, 0);
  for (int i = 0; i < standing; ++i) {
    Put("Stone", {-20.0f + (i % 20) * 2.0f, 0, (i / 20) * 2.0f}, kStone, far->transform())
        ->AddComponent<engine::BoxCollider>()
        ->SetSize({1, 1, 1});
  }
  for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(kFrame);
  const double withStanding = TimeFrames(measured);
  for (int i = 0; i < resting; ++i) {
    engine::GameObject* o = Put("Sleeper", {-20.0f + (i % 10) * 4.0f, 0, -40.0f - (i / 10) * 4.0f}, kPlayer);
    o->AddComponent<engine::Rigidbody>()->SetFreezeRotation(true);
    o->AddComponent<engine::CapsuleCollider>()->SetRadius(0.3f);
    for (int32_t layer : {kEntity2MapOutWall, kEntity2Stone, kEntity2Water}) {
      Put("Obstacle", o->transform()->position(), layer, o->transform())
          ->AddComponent<engine::SphereCollider>()
          ->SetRadius(0.3f);
    }
  }
  for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(kFrame);

  int64_t frames = 0;
  const double full = TimedFrames(state, frames);
  state.counters["walkers_us"] = walkers;
  state.counters["frame_us"] = full;
  state.counters["us_per_standing"] = standing > 0 ? (withStanding - walkers) / standing : 0.0;
  state.counters["us_per_resting"] = resting > 0 ? (full - withStanding) / resting : 0.0;
  engine::FrameLoop::ResetForTest();
  engine::Time::SetFixedDeltaTime(0.02f);
}
BENCHMARK(BM_StepStandingAndResting)->Args({400, 40})->Unit(benchmark::kMicrosecond);

// One sweep of a bullet against the arena with the bodies in it, the query alone.
void BM_SphereCastAll(benchmark::State& state) {
  SetUpWorld();
  Arena();
  Walkers(60);
  for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(kFrame);
  long long before = g_allocations.load();
  int64_t casts = 0;
  float x = -5.0f;
  for (auto _ : state) {
    x = x > 5.0f ? -5.0f : x + 0.01f;
    benchmark::DoNotOptimize(engine::Physics::SphereCastAll({x, 0, 0}, 0.1f, {0, 0, 1}, 0.3f, kBulletMask).size());
    ++casts;
  }
  state.counters["allocs_per_cast"] = casts > 0 ? static_cast<double>(g_allocations.load() - before) / casts : 0.0;
  engine::FrameLoop::ResetForTest();
  engine::Time::SetFixedDeltaTime(0.02f);
}
BENCHMARK(BM_SphereCastAll);

// An arrow's hit test of one frame: a ray of its frame's flight and as much again behind it, among the
// arena's walls and bodies, the query alone.
void BM_ArrowRaycastAll(benchmark::State& state) {
  SetUpWorld();
  Arena();
  Walkers(60);
  for (int i = 0; i < 10; ++i) engine::FrameLoop::Step(kFrame);
  long long before = g_allocations.load();
  int64_t casts = 0, met = 0;
  float x = -5.0f, z = -8.0f;  // across the rows of stones and bodies
  for (auto _ : state) {
    x += 0.01f;
    if (x > 5.0f) x = -5.0f, z = z > 8.0f ? -8.0f : z + 0.37f;
    const size_t hits = engine::Physics::RaycastAll({x, 0, z}, {0, 0, 1}, 0.6f, kBulletMask).size();
    benchmark::DoNotOptimize(hits);
    met += hits > 0 ? 1 : 0;
    ++casts;
  }
  state.counters["allocs_per_cast"] = casts > 0 ? static_cast<double>(g_allocations.load() - before) / casts : 0.0;
  state.counters["met_ratio"] = casts > 0 ? static_cast<double>(met) / static_cast<double>(casts) : 0.0;
  engine::FrameLoop::ResetForTest();
  engine::Time::SetFixedDeltaTime(0.02f);
}
BENCHMARK(BM_ArrowRaycastAll);

}  // namespace

BENCHMARK_MAIN();
