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
  SDL_Renderer* device = nullptr;
  // The target the layers are drawing into now (the frame, or its copy in memory for a PNG).
  RenderTarget* drawingInto = nullptr;
  Color clear = Color::black();  // the last frame's
};

// A target of the size on the device, or in memory without one.
std::unique_ptr<RenderTarget> MakeTarget(SDL_Renderer* device, int32_t w, int32_t h) {
  return device ? std::make_unique<RenderTarget>(device, w, h) : std::make_unique<RenderTarget>(w, h);
}

bool Fits(const std::unique_ptr<RenderTarget>& t, SDL_Renderer* device, int32_t w, int32_t h) {
  return t && t->width() == w && t->height() == h && t->device() == device;
}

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
  if (!Fits(f.target, f.device, w, h)) f.target = MakeTarget(f.device, w, h);
  f.target->painter().SetPixelScale(k);
  f.target->Clear(clear);
  f.clear = clear;
}

namespace {

// Calls every layer into the target's painter; its clip and alpha stacks are reset around each one.
void DrawLayersInto(RenderTarget& target) {
  FrameState& f = F();
  Painter& painter = target.painter();
  // The frame's layers as they stand now: layers may add or remove layers while drawing. A layer
  // that draws the frame again inside its drawing gets a list of its own.
  std::vector<std::shared_ptr<LayerEntry>> nested;
  std::vector<std::shared_ptr<LayerEntry>>& layers = f.inDraw ? nested : f.drawing;
  struct Done {  // also when a layer throws
    std::vector<std::shared_ptr<LayerEntry>>& layers;
    bool& inDraw;
    bool outer;
    RenderTarget*& drawingInto;
    RenderTarget* before;
    ~Done() {
      layers.clear();
      if (outer) inDraw = false;
      drawingInto = before;
    }
  } done{layers, f.inDraw, !f.inDraw, f.drawingInto, f.drawingInto};
  f.inDraw = true;
  f.drawingInto = &target;
  layers.assign(f.layers.begin(), f.layers.end());
  for (const std::shared_ptr<LayerEntry>& layer : layers) {
    if (!layer->draw || layer->removed) continue;
    layer->draw(painter);
    // A layer that forgot a pop must not clip or fade the next one.
    painter.state().ResetStacks();
  }
  // The frame complete in its pixels: the painter holds work back across layers.
  painter.state().DrawDeferred();
}

}  // namespace

void Renderer::SetPixelScale(float pixelsPerDesignPixel) {
  F().pixelScale = pixelsPerDesignPixel > 0.0f ? pixelsPerDesignPixel : 1.0f;
}

float Renderer::pixelScale() { return F().pixelScale; }

void Renderer::DrawLayers() {
  FrameState& f = F();
  if (f.target) DrawLayersInto(*f.target);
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
  const RenderTarget* frame = f.drawingInto ? f.drawingInto : f.target.get();
  const int32_t w = frame ? frame->width() : Screen::designWidth();
  return std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(w) * Screen::renderScale())));
}

int32_t Renderer::worldHeight() {
  const FrameState& f = F();
  const RenderTarget* frame = f.drawingInto ? f.drawingInto : f.target.get();
  const int32_t h = frame ? frame->height() : Screen::designHeight();
  return std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(h) * Screen::renderScale())));
}

RenderTarget* Renderer::BeginWorld(Color clear) {
  FrameState& f = F();
  if (!f.target) {
    Log::Error("Renderer: BeginWorld before BeginFrame");
    return nullptr;
  }
  // Of the kind of the frame being drawn: on its device, or in memory for a PNG.
  RenderTarget* frame = f.drawingInto ? f.drawingInto : f.target.get();
  const int32_t w = worldWidth(), h = worldHeight();
  if (!Fits(f.world, frame->device(), w, h)) f.world = MakeTarget(frame->device(), w, h);
  f.world->Clear(clear);
  return f.world.get();
}

void Renderer::EndWorld() {
  FrameState& f = F();
  RenderTarget* frame = f.drawingInto ? f.drawingInto : f.target.get();
  if (f.world && frame) f.world->StretchOnto(*frame);
}

void Renderer::SetDevice(SDL_Renderer* device) {
  FrameState& f = F();
  if (f.device == device) return;
  f.device = device;
  f.target.reset();
  f.world.reset();
}

SDL_Renderer* Renderer::device() { return F().device; }

RenderTarget* Renderer::target() { return F().target.get(); }

bool Renderer::SavePNG(const std::string& path) {
  if (!F().target) {
    Log::Error("Renderer: no frame was drawn, nothing to save to " + path);
    return false;
  }
  FrameState& f = F();
  if (!f.target->device() || f.inDraw) return f.target->SavePNG(path);
  RenderTarget copy(f.target->width(), f.target->height());
  copy.painter().SetPixelScale(f.target->painter().pixelScale());
  copy.Clear(f.clear);
  DrawLayersInto(copy);
  // The world view goes back to the device for the next frame.
  f.world.reset();
  return copy.SavePNG(path);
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
  f.device = nullptr;
  f.drawingInto = nullptr;
}

}  // namespace engine
