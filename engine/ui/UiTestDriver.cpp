#include "engine/ui/UiTestDriver.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The path of an object from its root, as Find takes it.
std::string PathOf(const GameObject* go) {
  std::string path;
  for (const Transform* t = go ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
    path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
  }
  return path;
}

bool IsSelfOrBelow(const GameObject* hit, const GameObject* target) {
  for (const Transform* t = hit ? hit->transform() : nullptr; t != nullptr; t = t->parent()) {
    if (t->gameObject() == target) return true;
  }
  return false;
}

std::string Describe(Vector2 p) {
  return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")";
}

}  // namespace

void UiTestDriver::Frames(int32_t n, float delta) {
  for (int32_t i = 0; i < n; ++i) {
    Input::BeginFrame();
    FrameLoop::Step(delta);
  }
}

GameObject* UiTestDriver::Find(std::string_view path) {
  GameObject* go = GameObject::Find(path);
  if (go == nullptr) Log::Warning("UiTestDriver: no active object at \"" + std::string(path) + "\"");
  return go;
}

std::optional<Vector2> UiTestDriver::PointOf(std::string_view path) {
  GameObject* go = Find(path);
  if (go == nullptr) return std::nullopt;
  auto* rect = dynamic_cast<RectTransform*>(go->transform());
  if (rect == nullptr) {
    Log::Warning("UiTestDriver: \"" + std::string(path) + "\" is not a UI object");
    return std::nullopt;
  }
  Canvas::UpdateLayouts();  // objects made or moved since the last frame are placed first
  return EventSystem::DesignPointOf(rect);
}

bool UiTestDriver::Click(std::string_view path, int32_t framesAfter, int32_t fingerId) {
  std::optional<Vector2> point = PointOf(path);
  if (!point) return false;
  if (EventSystem::current() == nullptr) {
    Log::Warning("UiTestDriver: no event system to tap \"" + std::string(path) + "\"");
    return false;
  }
  GameObject* target = GameObject::Find(path);
  GameObject* hit = EventSystem::RaycastAtDesignPoint(*point);
  bool reached = IsSelfOrBelow(hit, target);
  Ref<GameObject> hitRef(hit);
  Input::PointerDown(fingerId, *point);
  Frames(1);
  Input::PointerUp(fingerId, *point);
  Frames(1 + std::max(0, framesAfter));
  if (!reached) {
    Log::Warning("UiTestDriver: the tap on \"" + std::string(path) + "\" at " + Describe(*point) + " landed on " +
                 (hitRef.get() ? "\"" + PathOf(hitRef.get()) + "\"" : std::string(hit ? "an object destroyed since" : "nothing")));
  }
  return reached;
}

void UiTestDriver::Drag(Vector2 from, Vector2 to, int32_t steps, int32_t fingerId) {
  steps = std::max(1, steps);
  Input::PointerDown(fingerId, from);
  Frames(1);
  for (int32_t i = 1; i <= steps; ++i) {
    Input::PointerMove(fingerId, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  Input::PointerUp(fingerId, to);
  Frames(1);
}

void UiTestDriver::FingerDown(int32_t fingerId, Vector2 point) { Input::PointerDown(fingerId, point); }
void UiTestDriver::FingerMove(int32_t fingerId, Vector2 point) { Input::PointerMove(fingerId, point); }
void UiTestDriver::FingerUp(int32_t fingerId, Vector2 point) { Input::PointerUp(fingerId, point); }

bool UiTestDriver::Drag(std::string_view path, Vector2 delta, int32_t steps) {
  std::optional<Vector2> point = PointOf(path);
  if (!point) return false;
  Drag(*point, *point + delta, steps);
  return true;
}

std::optional<std::string> UiTestDriver::ReadText(std::string_view path) {
  GameObject* go = Find(path);
  if (go == nullptr) return std::nullopt;
  Text* text = go->GetComponent<Text>();
  if (text == nullptr) text = go->GetComponentInChildren<Text>();
  if (text == nullptr) {
    Log::Warning("UiTestDriver: no text at or below \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  return text->text();
}

bool UiTestDriver::SaveScreenshot(const std::string& file) {
  Renderer::RenderFrame(Screen::designWidth(), Screen::designHeight(), Color::black());
  return Renderer::SavePNG(file);
}

}  // namespace engine
