#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/internal/RenderState.h"

namespace engine {
namespace {

struct LayerEntry {
  Renderer::LayerToken token;
  int32_t order;
  Renderer::Layer draw;
};

struct FrameState {
  std::unique_ptr<RenderTarget> target;
  std::unique_ptr<RenderTarget> world;  // the world view at the render size
  std::vector<LayerEntry> layers;  // sorted by order, then by token (the order added)
  Renderer::LayerToken lastToken = 0;
  std::function<void(const RenderTarget&)> presenter;
};

FrameState& F() {
  static FrameState state;
  return state;
}

}  // namespace

Renderer::LayerToken Renderer::AddLayer(int32_t order, Layer draw) {
  FrameState& f = F();
  LayerEntry entry{++f.lastToken, order, std::move(draw)};
  auto at = std::upper_bound(f.layers.begin(), f.layers.end(), order,
                             [](int32_t o, const LayerEntry& e) { return o < e.order; });
  f.layers.insert(at, std::move(entry));
  return f.lastToken;
}

void Renderer::RemoveLayer(LayerToken token) {
  auto& layers = F().layers;
  layers.erase(std::remove_if(layers.begin(), layers.end(), [token](const LayerEntry& e) { return e.token == token; }),
               layers.end());
}

size_t Renderer::LayerCount() { return F().layers.size(); }

void Renderer::BeginFrame(int32_t width, int32_t height, Color clear) {
  FrameState& f = F();
  if (!f.target || f.target->width() != std::max(1, width) || f.target->height() != std::max(1, height)) {
    f.target = std::make_unique<RenderTarget>(width, height);
  }
  f.target->Clear(clear);
}

void Renderer::DrawLayers() {
  FrameState& f = F();
  if (!f.target) return;
  Painter& painter = f.target->painter();
  // A copy: layers may add or remove layers while drawing.
  std::vector<LayerEntry> layers = f.layers;
  for (const LayerEntry& layer : layers) {
    bool stillThere = std::any_of(f.layers.begin(), f.layers.end(),
                                  [&](const LayerEntry& e) { return e.token == layer.token; });
    if (!layer.draw || !stillThere) continue;
    layer.draw(painter);
    // A layer that forgot a pop must not clip or fade the next one.
    painter.state().ResetStacks();
  }
}

void Renderer::RenderFrame(int32_t width, int32_t height, Color clear) {
  BeginFrame(width, height, clear);
  DrawLayers();
  Present();
}

int32_t Renderer::worldWidth() {
  const FrameState& f = F();
  const int32_t w = f.target ? f.target->width() : Screen::designWidth();
  return std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(w) * Screen::renderScale())));
}

int32_t Renderer::worldHeight() {
  const FrameState& f = F();
  const int32_t h = f.target ? f.target->height() : Screen::designHeight();
  return std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(h) * Screen::renderScale())));
}

RenderTarget* Renderer::BeginWorld(Color clear) {
  FrameState& f = F();
  if (!f.target) {
    Log::Error("Renderer: BeginWorld before BeginFrame");
    return nullptr;
  }
  const int32_t w = worldWidth(), h = worldHeight();
  if (!f.world || f.world->width() != w || f.world->height() != h) f.world = std::make_unique<RenderTarget>(w, h);
  f.world->Clear(clear);
  return f.world.get();
}

void Renderer::EndWorld() {
  FrameState& f = F();
  if (f.world && f.target) f.world->StretchOnto(*f.target);
}

RenderTarget* Renderer::target() { return F().target.get(); }

bool Renderer::SavePNG(const std::string& path) {
  if (!F().target) {
    Log::Error("Renderer: no frame was drawn, nothing to save to " + path);
    return false;
  }
  return F().target->SavePNG(path);
}

void Renderer::SetPresenter(std::function<void(const RenderTarget&)> presenter) { F().presenter = std::move(presenter); }

void Renderer::Present() {
  FrameState& f = F();
  if (f.presenter && f.target) f.presenter(*f.target);
}

void Renderer::Shutdown() {
  FrameState& f = F();
  f.layers.clear();
  f.presenter = nullptr;
  f.target.reset();
  f.world.reset();
}

}  // namespace engine
