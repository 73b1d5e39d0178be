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
  Renderer::Settle settle;
  bool removed = false;
};

struct FrameState {
  std::unique_ptr<RenderTarget> target;
  std::unique_ptr<RenderTarget> world;  // the world view at the render size
  // Sorted by order, then by token (the order added). Shared so that a layer being drawn outlives
  // its removal from the list, and the list can change under the frame's drawing.
  std::vector<std::shared_ptr<LayerEntry>> layers;
  // The layers of the frame being drawn, kept from frame to frame so that drawing allocates nothing.
  std::vector<std::shared_ptr<LayerEntry>> drawing;
  bool inDraw = false;
  Renderer::LayerToken lastToken = 0;
  std::function<void(const RenderTarget&)> presenter;
  float pixelScale = 1.0f;  // frame pixels per design pixel
};

FrameState& F() {
  static FrameState state;
  return state;
}

}  // namespace

Renderer::LayerToken Renderer::AddLayer(int32_t order, Layer draw, Settle settle) {
  FrameState& f = F();
  auto entry = std::make_shared<LayerEntry>(LayerEntry{++f.lastToken, order, std::move(draw), std::move(settle)});
  auto at = std::upper_bound(f.layers.begin(), f.layers.end(), order,
                             [](int32_t o, const std::shared_ptr<LayerEntry>& e) { return o < e->order; });
  f.layers.insert(at, std::move(entry));
  return f.lastToken;
}

void Renderer::RemoveLayer(LayerToken token) {
  auto& layers = F().layers;
  auto gone = std::remove_if(layers.begin(), layers.end(), [token](const std::shared_ptr<LayerEntry>& e) {
    if (e->token != token) return false;
    e->removed = true;
    return true;
  });
  layers.erase(gone, layers.end());
}

size_t Renderer::LayerCount() { return F().layers.size(); }

void Renderer::BeginFrame(int32_t width, int32_t height, Color clear) {
  FrameState& f = F();
  const float k = f.pixelScale;
  const int32_t w = std::max(1, static_cast<int32_t>(std::lround(std::max(1, width) * k)));
  const int32_t h = std::max(1, static_cast<int32_t>(std::lround(std::max(1, height) * k)));
  if (!f.target || f.target->width() != w || f.target->height() != h) f.target = std::make_unique<RenderTarget>(w, h);
  f.target->painter().SetPixelScale(k);
  f.target->Clear(clear);
}

void Renderer::SetPixelScale(float pixelsPerDesignPixel) {
  F().pixelScale = pixelsPerDesignPixel > 0.0f ? pixelsPerDesignPixel : 1.0f;
}

float Renderer::pixelScale() { return F().pixelScale; }

void Renderer::DrawLayers() {
  FrameState& f = F();
  if (!f.target) return;
  Painter& painter = f.target->painter();
  // The frame's layers as they stand now: layers may add or remove layers while drawing. A layer
  // that draws the frame again inside its drawing gets a list of its own.
  std::vector<std::shared_ptr<LayerEntry>> nested;
  std::vector<std::shared_ptr<LayerEntry>>& layers = f.inDraw ? nested : f.drawing;
  struct Done {  // also when a layer throws
    std::vector<std::shared_ptr<LayerEntry>>& layers;
    bool& inDraw;
    bool outer;
    ~Done() {
      layers.clear();
      if (outer) inDraw = false;
    }
  } done{layers, f.inDraw, !f.inDraw};
  f.inDraw = true;
  layers.assign(f.layers.begin(), f.layers.end());
  for (const std::shared_ptr<LayerEntry>& layer : layers) {
    if (!layer->draw || layer->removed) continue;
    layer->draw(painter);
    // A layer that forgot a pop must not clip or fade the next one.
    painter.state().ResetStacks();
  }
}

void Renderer::RenderFrame(int32_t width, int32_t height, Color clear) {
  BeginFrame(width, height, clear);
  DrawLayers();
  Present();
}

void Renderer::SettleFrame() {
  FrameState& f = F();
  if (f.inDraw) return;
  // As DrawLayers: a layer may add or remove layers meanwhile.
  struct Done {
    std::vector<std::shared_ptr<LayerEntry>>& layers;
    ~Done() { layers.clear(); }
  } done{f.drawing};
  f.drawing.assign(f.layers.begin(), f.layers.end());
  for (const std::shared_ptr<LayerEntry>& layer : f.drawing) {
    if (layer->settle && !layer->removed) layer->settle();
  }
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
  for (const std::shared_ptr<LayerEntry>& layer : f.layers) layer->removed = true;
  f.layers.clear();
  f.presenter = nullptr;
  f.pixelScale = 1.0f;
  f.target.reset();
  f.world.reset();
}

}  // namespace engine
