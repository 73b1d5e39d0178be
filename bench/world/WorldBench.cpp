// One battle frame drawn at 720 x 1280 over the empty test arena (floor cells, walls, stones,
// water): with 60 walking bodies (outlined, with shadows), with 600 bullet sprites with trails, and
// with both. Reports the cost of one body and of one bullet over the empty arena, their ratio, and
// the heap allocations of a steady frame (the goal is none).
#include <benchmark/benchmark.h>

#include <time.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "bench/common/TrailedBullet.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/WorldSettings.h"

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

using engine::Vector2;
using engine::Vector3;

// A body walking a circle around its own centre.
struct Walker : engine::Behaviour {
  Vector3 centre;
  float phase = 0.0f;
  void Update() override {
    phase += engine::Time::deltaTime() * 1.5f;
    transform()->SetPosition(centre + Vector3(std::cos(phase), 0.0f, std::sin(phase)) * 0.8f);
    transform()->SetLocalEulerAngles(Vector3(0.0f, phase * 57.3f, 0.0f));
  }
};

// A bullet flying straight and coming back in at the far side of the room.
struct Flyer : engine::Behaviour {
  Vector3 velocity;
  void Update() override {
    Vector3 p = transform()->position() + velocity * engine::Time::deltaTime();
    if (p.x > 3.9f) p.x -= 7.8f;
    if (p.x < -3.9f) p.x += 7.8f;
    if (p.z > 6.0f) p.z -= 12.0f;
    if (p.z < -6.0f) p.z += 12.0f;
    transform()->SetPosition(p);
  }
};

void Frame();

void SetUpArena(int bodies, int bullets) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::FrameLoop::ResetForTest();
  engine::Screen::SetSize(1080, 1920);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::WorldSettings::Reload();
  engine::RegisterSceneComponents();
  engine::RegisterUiComponents();
  engine::RegisterWorldComponents();
  engine::SpritePtr bulletSprite = engine::SpriteAtlases::GetSprite("uicommon", "UICommon_RedNode");
  engine::Paths::SetContentDir(DORVELIN_FIXTURES_DIR);
  engine::GameObject* arena = engine::Resources::Instantiate("world/Arena");
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  // The empty arena: the room without its bodies, bullets, effects and pick-ups.
  for (const char* group : {"Bodies", "Bullets", "Lines", "Effects", "Pickups"}) {
    if (engine::Transform* t = arena ? arena->transform()->Find(group) : nullptr) t->gameObject()->SetActive(false);
  }
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(8.0f);

  auto outline = std::make_shared<engine::Material>("Custom/Outline");
  outline->SetColor("_OutLineColor", engine::Color(0.1f, 0.1f, 0.2f, 1.0f));
  outline->SetFloat("_Factor", 0.05f);
  for (int i = 0; i < bodies; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Monster");
    auto* body = go->AddComponent<engine::SkinnedMeshRenderer>();
    body->body.shape = i % 2 == 0 ? engine::DrawnBody::Shape::Circle : engine::DrawnBody::Shape::Capsule;
    body->body.size = i % 2 == 0 ? Vector2(0.8f, 0.8f) : Vector2(0.6f, 1.1f);
    body->body.color = engine::Color(0.8f, 0.3f, 0.25f, 1.0f);
    body->SetSortingLayerName("Player");
    body->SetCastShadows(true);
    body->SetSharedMaterial(outline);
    auto* walker = go->AddComponent<Walker>();
    walker->centre = Vector3(-3.0f + static_cast<float>(i % 6) * 1.2f, 0.0f, -5.0f + static_cast<float>(i / 6) * 1.1f);
    walker->phase = static_cast<float>(i);
  }
  for (int i = 0; i < bullets; ++i) {
    engine::GameObject* go = bench::TrailedBullet(bulletSprite);
    go->transform()->SetPosition(Vector3(-3.8f + static_cast<float>(i % 30) * 0.26f, 0.0f,
                                         -5.8f + static_cast<float>(i / 30) * 0.58f));
    float a = static_cast<float>(i) * 2.399f;
    go->AddComponent<Flyer>()->velocity = Vector3(std::cos(a), 0.0f, std::sin(a)) * 6.0f;
  }
  // Warm-up: trails fill, scratch buffers and sort lists reach their size, pictures are uploaded.
  for (int i = 0; i < 60; ++i) Frame();
}

// A frame as the app runs it: the world drawn into a 720 x 1280 target by the layer its camera adds for
// itself (a layer of our own would draw the whole world a second time over it).
void Frame() {
  engine::FrameLoop::Step(1.0f / 60.0f);
  engine::Renderer::BeginFrame(720, 1280, engine::Color::black());
  engine::Renderer::DrawLayers();
}

// Seconds of CPU time the calling thread has used: a loaded machine's waits for a core are not counted.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Microseconds of CPU time a frame over n frames.
double TimeFrames(int n) {
  const double start = ThreadSeconds();
  for (int i = 0; i < n; ++i) Frame();
  return 1e6 * (ThreadSeconds() - start) / n;
}

void BM_WorldFrame(benchmark::State& state) {
  const int bodies = static_cast<int>(state.range(0));
  const int bullets = static_cast<int>(state.range(1));
  SetUpArena(bodies, bullets);
  long long before = g_allocations.load();
  int64_t frames = 0;
  for (auto _ : state) {
    Frame();
    ++frames;
  }
  long long allocations = g_allocations.load() - before;
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
  engine::FrameLoop::ResetForTest();
}
BENCHMARK(BM_WorldFrame)->Args({0, 0})->Args({60, 0})->Args({0, 600})->Args({60, 600})->Unit(benchmark::kMicrosecond);

// The cost of one body and of one bullet over the empty arena, measured in one run.
void BM_PerItemCost(benchmark::State& state) {
  const int kFrames = 120;
  double empty = 0, withBodies = 0, withBullets = 0;
  for (auto _ : state) {
    SetUpArena(0, 0);
    empty = TimeFrames(kFrames);
    SetUpArena(60, 0);
    withBodies = TimeFrames(kFrames);
    SetUpArena(0, 600);
    withBullets = TimeFrames(kFrames);
  }
  double perBody = (withBodies - empty) / 60.0, perBullet = (withBullets - empty) / 600.0;
  state.counters["empty_arena_us"] = empty;
  state.counters["us_per_body"] = perBody;
  state.counters["us_per_bullet"] = perBullet;
  state.counters["body_to_bullet"] = perBullet > 0 ? perBody / perBullet : 0.0;
  engine::FrameLoop::ResetForTest();
}
BENCHMARK(BM_PerItemCost)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
