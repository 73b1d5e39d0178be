#include "engine/world/Camera.h"

#include <algorithm>
#include <climits>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/WorldRenderer.h"
#include "engine/world/WorldSettings.h"
#include "engine/world/WorldView.h"
#include "engine/world/internal/WorldLists.h"

namespace engine {
namespace {

// What decides the drawing order, packed for a quick sort: the sorting layer's rank and the order in
// it as one key (ranks above orders, each signed), then the height on screen, then the serial.
struct DrawItem {
  uint64_t key;
  float screenY;
  bool shadow;
  uint64_t serial;
  WorldRenderer* renderer;
};

uint64_t OrderKey(int32_t rank, int32_t order) {
  const auto biased = [](int32_t v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) ^ 0x80000000u); };
  return (biased(rank) << 32) | biased(order);
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.key != b.key) return a.key < b.key;
  if (a.screenY != b.screenY) return a.screenY < b.screenY;  // higher on screen first: lower ones cover them
  return a.serial < b.serial;
}

struct Cameras {
  std::vector<Camera*> enabled;  // by depth, then the order enabled
  Renderer::LayerToken layer = 0;
  std::vector<DrawItem> items;
};
Cameras& C() {
  static Cameras cameras;
  return cameras;
}

void DrawWorld(Painter& painter) {
  for (WorldRenderer* r : detail::EnabledRenderers()) r->SetVisible(false);
  // A camera's render runs no game code, so the list cannot change under the loop.
  for (Camera* camera : C().enabled) camera->Render(painter);
}

// A frame not drawn: the renderers a camera would draw are marked as drawn all the same, in one pass
// over them for all the cameras' layers.
void SettleWorld() {
  uint32_t seen = 0;
  for (const Camera* camera : C().enabled) seen |= camera->cullingMask();
  if (seen == 0xFFFFFFFFu) {
    // Every layer is seen (the usual case): one stamp marks every enabled renderer (see VisibleClock).
    detail::VisibleClock& clock = detail::Visibility();
    clock.allSeenAt = ++clock.now;
    return;
  }
  for (WorldRenderer* r : detail::EnabledRenderers()) {
    const int32_t layer = r->gameObject()->layer();
    r->SetVisible((seen & (1u << static_cast<uint32_t>(layer))) != 0);
  }
}

void SortCameras() {
  auto& list = C().enabled;
  std::stable_sort(list.begin(), list.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
}

// Where the ground shadow of a renderer lies: under it, a little toward the viewer, so that a body
// standing on the ground still shows the shadow's lower rim.
void DrawShadow(WorldView& view, WorldRenderer& r) {
  const WorldSettings& settings = WorldSettings::Get();
  Vector3 p = r.sortPoint();
  float fade = settings.shadowFadeHeight() > 0.0f ? Mathf::Clamp01(1.0f - p.y / settings.shadowFadeHeight()) : 1.0f;
  Color color = settings.shadowColor();
  color.a *= fade;
  if (color.a <= 0.0f) return;
  Vector2 size = r.shadowSize();
  if (size.x <= 0.0f || size.y <= 0.0f) {
    Vector2 footprint = r.footprint();
    size = {footprint.x * 1.1f, footprint.y * 0.6f};
  }
  Vector3 ground(p.x, 0.0f, p.z - size.y * 0.6f);
  float ppu = view.pixelsPerUnit();
  view.FillEllipsePlain(view.ToDesign(ground), {size.x * 0.5f * ppu, size.y * 0.5f * ppu}, color);
}

}  // namespace

Camera::Camera() : heightLean_(WorldSettings::Get().heightLean()) {}

Camera* Camera::main() {
  // Asked often (every health bar, every frame): the tag is read here, inline, rather than through
  // the component's out-of-line CompareTag.
  const auto tagged = [](const Camera* c) {
    const GameObject* owner = c->gameObject();
    return owner != nullptr && std::string_view(owner->tag()) == std::string_view("MainCamera");
  };
  const auto& enabled = C().enabled;
  if (enabled.empty()) return nullptr;
  for (Camera* c : enabled) {
    if (tagged(c)) return c;
  }
  return enabled.front();
}

const std::vector<Camera*>& Camera::allCameras() { return C().enabled; }

void Camera::SetOrthographicSize(float size) {
  if (!(size > 0.0f)) {
    Log::Error("Camera: orthographic size " + std::to_string(size) + " refused (must be above 0)");
    return;
  }
  orthographicSize_ = size;
}

void Camera::SetDepth(float depth) {
  depth_ = depth;
  SortCameras();
}

float Camera::aspect() const {
  return static_cast<float>(Screen::designWidth()) / static_cast<float>(Screen::designHeight());
}

Vector3 Camera::viewCenter() const {
  Vector3 p = transform()->position();
  return {p.x, 0.0f, p.z};
}

float Camera::pixelsPerUnit() const {
  return static_cast<float>(Screen::designHeight()) / (2.0f * orthographicSize_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 eye = transform()->position();
  float height = 2.0f * orthographicSize_;
  float width = height * aspect();
  return {(world.x - eye.x) / width + 0.5f, (world.z + world.y * heightLean_ - eye.z) / height + 0.5f, eye.y - world.y};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector3 eye = transform()->position();
  float height = 2.0f * orthographicSize_;
  float width = height * aspect();
  return {eye.x + (viewport.x - 0.5f) * width, 0.0f, eye.z + (viewport.y - 0.5f) * height};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z};
}

Vector3 Camera::ScreenToGroundPoint(Vector2 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(Vector3(screen.x, screen.y, 0.0f)));
}

Vector2 Camera::WorldToDesignPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::designWidth()), (1.0f - v.y) * static_cast<float>(Screen::designHeight())};
}

Vector3 Camera::DesignToGroundPoint(Vector2 design) const {
  return ViewportToWorldPoint(Vector3(design.x / static_cast<float>(Screen::designWidth()),
                                      1.0f - design.y / static_cast<float>(Screen::designHeight()), 0.0f));
}

void Camera::Render(Painter& painter) {
  if (clearFlags_ == CameraClearFlags::SolidColor) {
    painter.FillRect(Rect(0.0f, 0.0f, static_cast<float>(painter.width()), static_cast<float>(painter.height())),
                     backgroundColor_);
  }
  // The painter's target may differ from the design size (a test's own target): scale to it.
  float ppu = static_cast<float>(painter.height()) / (2.0f * orthographicSize_);
  WorldView view(painter, viewCenter(), ppu, heightLean_);
  auto& items = C().items;
  items.clear();
  for (WorldRenderer* r : detail::EnabledRenderers()) {
    int32_t layer = r->gameObject()->layer();
    if ((cullingMask_ & (1u << static_cast<uint32_t>(layer))) == 0) continue;
    Vector3 p = r->sortPoint();
    float y = view.ToDesign(p).y;
    const int32_t rank = r->sortingLayerRank();
    const uint64_t serial = r->serial();
    items.push_back(DrawItem{OrderKey(rank, r->sortingOrder()), y, false, serial, r});
    if (r->castShadows()) items.push_back(DrawItem{OrderKey(rank, INT_MIN), y, true, serial, r});
  }
  std::sort(items.begin(), items.end(), DrawsBefore);
  for (const DrawItem& item : items) {
    if (item.shadow) {
      DrawShadow(view, *item.renderer);
    } else {
      item.renderer->Draw(view);
      item.renderer->SetVisible(true);
    }
  }
}

void Camera::OnEnable() {
  Cameras& c = C();
  c.enabled.push_back(this);
  SortCameras();
  if (c.layer == 0) c.layer = Renderer::AddLayer(kRenderOrder, [](Painter& p) { DrawWorld(p); }, [] { SettleWorld(); });
}

void Camera::OnDisable() {
  Cameras& c = C();
  c.enabled.erase(std::remove(c.enabled.begin(), c.enabled.end(), this), c.enabled.end());
  if (c.enabled.empty() && c.layer != 0) {
    Renderer::RemoveLayer(c.layer);
    c.layer = 0;
  }
}

}  // namespace engine
