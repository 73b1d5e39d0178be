// Drawing a battle frame in software at 720 x 1280 (as PNGs and machines without an accelerated
// renderer draw it) with 600 bullets in flight, each with its trail, over the test arena (floor cells,
// walls, stones, water): arg 0 bullets drawn as a picture (a sprite of the atlas), arg 1 the hero's
// shipped arrow model (shaft, head and fletching shapes, their shadows). Only the drawing is timed, in
// the thread's CPU time; the frame steps that move the bullets and grow their trails run outside the
// timing. Reported: the drawing of the whole frame in ms (the goal is at most 4), the empty arena's in
// the same run, and the cost of one bullet with its trail. Also the encoding of such a frame as a PNG
// (what a capture costs after the drawing), with the file's size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/common/AllocationCount.h"
#include "bench/common/TrailedBullet.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/anim/AnimComponents.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderTarget.h"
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
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/WorldSettings.h"

namespace {

using engine::Vector3;

constexpr int kBullets = 600;

// A bullet flying straight, turned to its heading, glancing off the room's walls (a wrap to the far
// side would draw a trail across the whole room).
struct Flight : engine::Behaviour {
  Vector3 velocity;
  void Update() override {
    Vector3 p = transform()->position() + velocity * engine::Time::deltaTime();
    if (std::fabs(p.x) > 3.8f) velocity.x = -velocity.x;
    if (std::fabs(p.z) > 5.8f) velocity.z = -velocity.z;
    transform()->SetPosition(p);
    transform()->SetLocalEulerAngles(Vector3(0.0f, std::atan2(velocity.x, velocity.z) * 57.2958f, 0.0f));
  }
};

void SetUpArena(int bullets, bool arrows) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::FrameLoop::ResetForTest();
  engine::Renderer::Shutdown();
  engine::Screen::SetSize(720, 1280);
  engine::WorldSettings::Reload();
  engine::RegisterSceneComponents();
  engine::RegisterUiComponents();
  engine::RegisterWorldComponents();
  engine::RegisterAnimComponents();
  const engine::SpritePtr picture = engine::SpriteAtlases::GetSprite("uicommon", "UICommon_RedNode");
  engine::Paths::SetContentDir(DORVELIN_FIXTURES_DIR);
  engine::GameObject* arena = engine::Resources::Instantiate("world/Arena");
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  for (const char* group : {"Bodies", "Bullets", "Lines", "Effects", "Pickups"}) {
    if (engine::Transform* t = arena ? arena->transform()->Find(group) : nullptr) t->gameObject()->SetActive(false);
  }
  engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->SetOrthographicSize(8.0f);
  for (int i = 0; i < bullets; ++i) {
    engine::GameObject* arrow = arrows ? engine::Resources::Instantiate("Game/BulletModels/Arrow") : bench::TrailedBullet(picture);
    if (!arrow) continue;
    arrow->transform()->SetPosition(Vector3(-3.6f + static_cast<float>(i % 30) * 0.25f, 0.5f,
                                            -5.6f + static_cast<float>(i / 30) * 0.56f));
    const float a = static_cast<float>(i) * 2.399f;  // headings spread evenly round the turn
    arrow->AddComponent<Flight>()->velocity = Vector3(std::cos(a), 0.0f, std::sin(a)) * 8.0f;
  }
  // The camera draws the world through the layer it adds for itself (a layer of our own here would draw
  // the whole world a second time over it each frame).
  // Trails reach their length, scratch buffers and sort lists their size.
  for (int i = 0; i < 60; ++i) engine::FrameLoop::Step(1.0f / 60.0f);
}

// Milliseconds of CPU time one frame's drawing takes, over n frames stepped between them.
double DrawFrames(int n) {
  double spent = 0.0;
  for (int i = 0; i < n; ++i) {
    engine::FrameLoop::Step(1.0f / 60.0f);
    const double t0 = benchsupport::ThreadSeconds();
    engine::Renderer::BeginFrame(720, 1280, engine::Color::black());
    engine::Renderer::DrawLayers();
    spent += benchsupport::ThreadSeconds() - t0;
  }
  return 1e3 * spent / n;
}

void BM_BulletsWithTrailsDrawn(benchmark::State& state) {
  constexpr int kFrames = 60;
  const bool arrows = state.range(0) == 1;
  double empty = 0.0, full = 0.0;
  for (auto _ : state) {
    SetUpArena(0, arrows);
    empty += DrawFrames(kFrames);
    SetUpArena(kBullets, arrows);
    full += DrawFrames(kFrames);
  }
  const double rounds = static_cast<double>(state.iterations());
  empty /= rounds;
  full /= rounds;
  state.counters["frame_ms"] = full;
  state.counters["empty_arena_ms"] = empty;
  state.counters["us_per_bullet"] = 1e3 * (full - empty) / kBullets;
  state.counters["to_empty"] = empty > 0.0 ? full / empty : 0.0;
  engine::FrameLoop::ResetForTest();
  engine::Renderer::Shutdown();
}
BENCHMARK(BM_BulletsWithTrailsDrawn)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

// One drawn frame of the arena with its arrows, encoded again and again.
void BM_FramePngEncoded(benchmark::State& state) {
  SetUpArena(kBullets, true);
  DrawFrames(1);
  const engine::RenderTarget* frame = engine::Renderer::target();
  const void* pixels = frame->pixels();
  std::string png;
  for (auto _ : state) {
    engine::PngWriter::EncodeArgb(pixels, frame->width(), frame->height(), frame->pitch(), png);
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["file_kb"] = static_cast<double>(png.size()) / 1024.0;
  engine::FrameLoop::ResetForTest();
  engine::Renderer::Shutdown();
}
BENCHMARK(BM_FramePngEncoded)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
