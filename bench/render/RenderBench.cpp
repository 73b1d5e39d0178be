// The painter's primitives on a portrait frame of the design size: cost per pixel filled or copied
// (fills and copies, opaque and blended, tinted and stretched) and per call for the small pieces a
// UI screen is made of (icons, badges, cached texts), so that a slow path shows by its own name.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bench/common/AllocationCount.h"

#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kW = 720;
constexpr int kH = 1280;

// A picture with soft edges: opaque inside, alpha falling off over the outer eighth.
Texture SoftTexture(int w, int h) {
  std::vector<Color32> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      int fade = std::max(1, std::min(w, h) / 8);
      uint8_t a = edge >= fade ? 255 : static_cast<uint8_t>(255 * edge / fade);
      pixels[static_cast<size_t>(y) * w + x] = Color32(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 3), 90, a);
    }
  }
  return Texture::FromPixels(w, h, pixels);
}

Texture OpaqueTexture(int w, int h) {
  std::vector<Color32> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      pixels[static_cast<size_t>(y) * w + x] = Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 40, 255);
    }
  }
  return Texture::FromPixels(w, h, pixels);
}

void PerPixel(benchmark::State& state, double pixelsPerIteration) {
  state.counters["per_pixel"] = benchmark::Counter(pixelsPerIteration * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void PerCall(benchmark::State& state, double callsPerIteration) {
  state.counters["per_call"] = benchmark::Counter(callsPerIteration * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FillOpaque(benchmark::State& state) {
  RenderTarget target(kW, kH);
  for (auto _ : state) target.painter().FillRect(Rect(0, 0, kW, kH), Color(0.2f, 0.3f, 0.4f, 1.0f));
  PerPixel(state, double{kW} * kH);
}
BENCHMARK(BM_FillOpaque)->Unit(benchmark::kMicrosecond);

void BM_FillBlended(benchmark::State& state) {
  RenderTarget target(kW, kH);
  for (auto _ : state) target.painter().FillRect(Rect(0, 0, kW, kH), Color(0.2f, 0.3f, 0.4f, 0.5f));
  PerPixel(state, double{kW} * kH);
}
BENCHMARK(BM_FillBlended)->Unit(benchmark::kMicrosecond);

void BM_Clear(benchmark::State& state) {
  RenderTarget target(kW, kH);
  for (auto _ : state) target.Clear(Color::black());
  PerPixel(state, double{kW} * kH);
}
BENCHMARK(BM_Clear)->Unit(benchmark::kMicrosecond);

// Whole-frame copies at the texture's own size (what cached UI pictures cost).
void BM_CopyOpaque(benchmark::State& state) {
  RenderTarget target(kW, kH);
  Texture t = OpaqueTexture(kW, kH);
  for (auto _ : state) target.painter().DrawTexture(t, Rect(0, 0, kW, kH));
  PerPixel(state, double{kW} * kH);
}
BENCHMARK(BM_CopyOpaque)->Unit(benchmark::kMicrosecond);

void BM_CopyBlended(benchmark::State& state) {
  RenderTarget target(kW, kH);
  Texture t = SoftTexture(kW, kH);
  for (auto _ : state) target.painter().DrawTexture(t, Rect(0, 0, kW, kH));
  PerPixel(state, double{kW} * kH);
}
BENCHMARK(BM_CopyBlended)->Unit(benchmark::kMicrosecond);

void BM_CopyFaded(benchmark::State& state) {
  RenderTarget target(kW, kH);
  Texture t = OpaqueTexture(kW, kH);
  for (auto _ : state) {
    target.painter().PushAlpha(0.5f);
    target.painter().DrawTexture(t, Rect(0, 0, kW, kH));
    target.painter().PopAlpha();
  }
  PerPixel(state, double{kW} * kH);
}
BENCHMARK(BM_CopyFaded)->Unit(benchmark::kMicrosecond);

void BM_CopyTinted(benchmark::State& state) {
  RenderTarget target(kW, kH);
  Texture t = SoftTexture(kW, kH);
  TextureDraw draw;
  draw.tint = Color(1.0f, 0.5f, 0.25f, 1.0f);
  for (auto _ : state) target.painter().DrawTexture(t, Rect(0, 0, kW, kH), draw);
  PerPixel(state, double{kW} * kH);
}
BENCHMARK(BM_CopyTinted)->Unit(benchmark::kMicrosecond);

// A small image stretched over the frame (sprites drawn at another size than their own).
void BM_StretchBlended(benchmark::State& state) {
  RenderTarget target(kW, kH);
  Texture t = SoftTexture(128, 128);
  for (auto _ : state) target.painter().DrawTexture(t, Rect(0, 0, kW, kH));
  PerPixel(state, double{kW} * kH);
}
BENCHMARK(BM_StretchBlended)->Unit(benchmark::kMicrosecond);

void BM_NineSlice(benchmark::State& state) {
  RenderTarget target(kW, kH);
  Texture t = SoftTexture(64, 64);
  for (auto _ : state) target.painter().DrawNineSlice(t, Rect(0, 0, kW, kH), SliceBorder{16, 16, 16, 16});
  PerPixel(state, double{kW} * kH);
}
BENCHMARK(BM_NineSlice)->Unit(benchmark::kMicrosecond);

// Many small pieces: the per-call cost of icons and badges.
void BM_SmallIcons(benchmark::State& state) {
  RenderTarget target(kW, kH);
  Texture t = SoftTexture(32, 32);
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) target.painter().DrawTexture(t, Rect((i % 20) * 36.0f, (i / 20) * 36.0f, 32, 32));
  }
  PerCall(state, 200);
}
BENCHMARK(BM_SmallIcons)->Unit(benchmark::kMicrosecond);

void BM_SmallFills(benchmark::State& state) {
  RenderTarget target(kW, kH);
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) {
      target.painter().FillRect(Rect((i % 20) * 36.0f, (i / 20) * 36.0f, 32, 32), Color(1.0f, 0.2f, 0.2f, 0.8f));
    }
  }
  PerCall(state, 200);
}
BENCHMARK(BM_SmallFills)->Unit(benchmark::kMicrosecond);

// A label drawn again and again (its glyph runs come from the painter's cache).
void BM_CachedText(benchmark::State& state) {
  RenderTarget target(kW, kH);
  TextSettings settings;
  settings.fontSize = 28;
  TextStyle style;
  style.color = Color::white();
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) {
      target.painter().DrawText("Lv.12 Equipment", settings, Rect(10, 20.0f * i, 300, 40), style);
    }
  }
  PerCall(state, 50);
}
BENCHMARK(BM_CachedText)->Unit(benchmark::kMicrosecond);

void BM_FillCircle(benchmark::State& state) {
  RenderTarget target(kW, kH);
  for (auto _ : state) target.painter().FillCircle(Vector2(360, 640), 300, Color(0.2f, 0.8f, 0.2f, 0.7f));
  PerPixel(state, 3.14159 * 300 * 300);
}
BENCHMARK(BM_FillCircle)->Unit(benchmark::kMicrosecond);

// Filled images (bars and cooldown rings) go through textured triangles.
void BM_FilledBar(benchmark::State& state) {
  RenderTarget target(kW, kH);
  Texture t = SoftTexture(64, 16);
  ImageFill fill;
  fill.amount = 0.5f;
  for (auto _ : state) target.painter().DrawTextureFilled(t, Rect(10, 10, 400, 40), fill);
  PerPixel(state, 200.0 * 40);
}
BENCHMARK(BM_FilledBar)->Unit(benchmark::kMicrosecond);

void BM_RadialFill(benchmark::State& state) {
  RenderTarget target(kW, kH);
  Texture t = SoftTexture(64, 64);
  ImageFill fill;
  fill.method = FillMethod::Radial360;
  fill.amount = 0.75f;
  for (auto _ : state) target.painter().DrawTextureFilled(t, Rect(100, 100, 128, 128), fill);
  PerPixel(state, 0.75 * 128 * 128);
}
BENCHMARK(BM_RadialFill)->Unit(benchmark::kMicrosecond);

// Every primitive against the plain blended copy, side by side in one run: each round draws a whole-frame
// blended copy and then each primitive once, timed on its own, and the counters are each primitive's
// cost per pixel over the copy's (the goal for circles, bars and radial fills: at most 4). Pixels are
// those the shape covers; times are the thread's CPU time.
void BM_PrimitivesAgainstBlendedCopy(benchmark::State& state) {
  RenderTarget target(kW, kH);
  Painter& p = target.painter();
  const Texture frame = SoftTexture(kW, kH);
  const Texture opaque = OpaqueTexture(kW, kH);
  const Texture small = SoftTexture(128, 128);
  const Texture bar = SoftTexture(64, 16);
  const Texture dial = SoftTexture(64, 64);
  const Color green(0.2f, 0.8f, 0.2f, 0.7f);
  // Small shapes are drawn several times a sample, so that every sample is about a frame's worth of pixels.
  struct Case {
    const char* name;
    double pixels;
    std::function<void()> draw;
    int repeat = 1;
  };
  TextureDraw tinted;
  tinted.tint = Color(1.0f, 0.5f, 0.25f, 1.0f);
  ImageFill half;
  half.amount = 0.5f;
  Vector2 hexagon[6];  // a convex shape of about three quarters of its 600 x 600 box
  for (int i = 0; i < 6; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / 6.0f;
    hexagon[i] = Vector2(360.0f + 330.0f * std::cos(a), 640.0f + 330.0f * std::sin(a));
  }
  ImageFill radial;
  radial.method = FillMethod::Radial360;
  radial.amount = 0.75f;
  const std::vector<Case> cases = {
      {"copy", double{kW} * kH, [&] { p.DrawTexture(frame, Rect(0, 0, kW, kH)); }},
      {"circle", 3.14159 * 300 * 300, [&] { p.FillCircle(Vector2(360, 640), 300, green); }},
      {"small_circles", 100 * 3.14159 * 12 * 12,
       [&] {
         for (int i = 0; i < 100; ++i) p.FillCircle(Vector2(20.0f + (i % 10) * 70, 40.0f + (i / 10) * 120), 12, green);
       },
       10},
      {"ring", 3.14159 * (300.0 * 300 - 260.0 * 260), [&] { p.DrawRing(Vector2(360, 640), 300, 40, green); }},
      {"ellipse", 3.14159 * 300 * 100, [&] { p.FillEllipse(Rect(60, 540, 600, 200), Color(0, 0, 0, 0.4f)); }},
      {"polygon", 0.75 * 600 * 600, [&] { p.FillConvexPolygon(hexagon, green); }},
      {"lines", 100 * 200.0 * 3,
       [&] {
         for (int i = 0; i < 100; ++i) p.DrawLine(Vector2(10.0f + i * 7, 100), Vector2(210.0f + i * 5, 260), green, 3.0f);
       },
       10},
      {"bar", 200.0 * 40, [&] { p.DrawTextureFilled(bar, Rect(10, 10, 400, 40), half); }, 100},
      {"radial", 0.75 * 128 * 128, [&] { p.DrawTextureFilled(dial, Rect(100, 100, 128, 128), radial); }, 60},
      {"tinted", double{kW} * kH, [&] { p.DrawTexture(frame, Rect(0, 0, kW, kH), tinted); }},
      {"faded",
       double{kW} * kH,
       [&] {
         p.PushAlpha(0.5f);
         p.DrawTexture(opaque, Rect(0, 0, kW, kH));
         p.PopAlpha();
       }},
      {"stretched", double{kW} * kH, [&] { p.DrawTexture(small, Rect(0, 0, kW, kH)); }},
  };
  std::vector<double> spent(cases.size());
  benchsupport::AllocationScope allocations;
  for (auto _ : state) {
    for (size_t i = 0; i < cases.size(); ++i) {
      const double t0 = benchsupport::ThreadSeconds();
      for (int r = 0; r < cases[i].repeat; ++r) cases[i].draw();
      benchmark::DoNotOptimize(target.pixels());  // the drawing is done, not only queued
      spent[i] += benchsupport::ThreadSeconds() - t0;
    }
  }
  const double rounds = static_cast<double>(state.iterations());
  auto perPixel = [&](size_t i) { return spent[i] / rounds / (cases[i].pixels * cases[i].repeat); };
  const double copy = perPixel(0);
  state.counters["copy_ns_per_pixel"] = 1e9 * copy;
  for (size_t i = 1; i < cases.size(); ++i) state.counters[cases[i].name] = perPixel(i) / copy;
  state.counters["allocs_per_round"] = static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PrimitivesAgainstBlendedCopy)->Unit(benchmark::kMicrosecond);

// Heap allocations per call of the primitives a frame calls hundreds of times (the goal is none once
// the painter's scratch buffers have grown), and of drawing a frame's list of layers.
void BM_AllocationsPerCall(benchmark::State& state) {
  RenderTarget target(kW, kH);
  Painter& p = target.painter();
  const Texture picture = SoftTexture(64, 64);
  const Color green(0.2f, 0.8f, 0.2f, 0.7f);
  const Vector2 corners[4] = {{100, 100}, {180, 110}, {170, 190}, {90, 180}};
  const Vertex vertices[4] = {{corners[0], Color::white(), {0, 0}}, {corners[1], Color::white(), {1, 0}},
                              {corners[2], Color::white(), {1, 1}}, {corners[3], Color::white(), {0, 1}}};
  const int32_t indices[6] = {0, 1, 2, 0, 2, 3};
  Renderer::BeginFrame(kW, kH, Color::black());
  for (int i = 0; i < 6; ++i) Renderer::AddLayer(i, [&](Painter& layer) { layer.FillRect(Rect(0, 0, 8, 8), green); });
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  const std::vector<Case> cases = {
      {"circle", [&] { p.FillCircle(Vector2(360, 640), 40, green); }},
      {"ellipse", [&] { p.FillEllipse(Rect(60, 540, 200, 60), green); }},
      {"polygon", [&] { p.FillConvexPolygon(corners, green); }},
      {"line", [&] { p.DrawLine(Vector2(10, 10), Vector2(300, 200), green, 3.0f); }},
      {"rounded_rect", [&] { p.FillRoundedRect(Rect(20, 20, 200, 60), 12, green); }},
      {"texture_quad", [&] { p.DrawTextureQuad(picture, corners); }},
      {"indexed_geometry", [&] { p.DrawGeometry(picture, vertices, indices); }},
      {"layers", [&] { Renderer::DrawLayers(); }},
  };
  for (const Case& c : cases) c.call();  // scratch buffers reach their size
  std::vector<int64_t> counts(cases.size());
  for (auto _ : state) {
    for (size_t i = 0; i < cases.size(); ++i) {
      benchsupport::AllocationScope allocations;
      cases[i].call();
      counts[i] += allocations.count();
    }
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    state.counters[cases[i].name] = static_cast<double>(counts[i]) / static_cast<double>(state.iterations());
  }
  Renderer::Shutdown();
}
BENCHMARK(BM_AllocationsPerCall)->Unit(benchmark::kMicrosecond);

// Small blended quads, the pieces trails and lines are drawn as, per call: arg 0 scattered over the
// frame, arg 1 packed into a corner (the same work with the frame's pixels at hand in the cache).
void BM_TrailQuads(benchmark::State& state) {
  RenderTarget target(kW, kH);
  const bool local = state.range(0) == 1;
  for (auto _ : state) {
    for (int i = 0; i < 6600; ++i) {
      float x = local ? static_cast<float>(i % 7) * 12 : static_cast<float>((i * 7919) % 700);
      float y = local ? static_cast<float>(i % 5) * 12 : static_cast<float>((i * 104729) % 1260);
      const Vector2 quad[4] = {{x, y}, {x + 8, y + 3}, {x + 5, y + 12}, {x - 3, y + 9}};
      target.painter().FillConvexPolygon(quad, Color(1.0f, 0.8f, 0.3f, 0.5f));
    }
  }
  PerCall(state, 6600);
}
BENCHMARK(BM_TrailQuads)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
