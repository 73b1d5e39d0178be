/*
 * Drives the running game from test code: a path is resolved to an object, the object to a design
 * point, and the point to pointer events that take effect as frames are stepped. Click and both
 * forms of Drag are built on PointOf, Frames and the Input calls, so a press passes through the
 * same frame loop as the game's own input. The reading methods send no input; they look at texts
 * and their layout or render a picture. Lookups that fail log a warning and return an empty
 * result.
 */
#include "engine/ui/UiTestDriver.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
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
    // Built from the object upwards, each parent put in front: "Buy", then "Shop/Buy", then
    // "Canvas/Shop/Buy". A null object gives an empty path.
    path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
  }
  return path;
}

// Climbs from the hit object to its root looking for the target, so a hit on a button's label
// counts as the button, but a hit on the button's parent does not. No hit gives false.
bool IsSelfOrBelow(const GameObject* hit, const GameObject* target) {
  for (const Transform* t = hit ? hit->transform() : nullptr; t != nullptr; t = t->parent()) {
    if (t->gameObject() == target) return true;
  }
  return false;
}

// The casts drop the fraction, so (120.9, 45.2) is logged as (120, 45).
std::string Describe(Vector2 p) {
  return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")";
}

}  // namespace

void UiTestDriver::Frames(int32_t n, float delta) {
  for (int32_t i = 0; i < n; ++i) {
    // Pointer events queued before the call must be applied before the step, or the frame would
    // run without them. A count of zero or less runs nothing.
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
  // Checked before any pointer event is sent, so this failure leaves no finger down and steps no
  // frame.
  if (EventSystem::current() == nullptr) {
    Log::Warning("UiTestDriver: no event system to tap \"" + std::string(path) + "\"");
    return false;
  }
  GameObject* target = GameObject::Find(path);
  GameObject* hit = EventSystem::RaycastAtDesignPoint(*point);
  // Decided before the press, because the frames below run the game's handlers, which may destroy
  // or move either object.
  bool reached = IsSelfOrBelow(hit, target);
  // Tells after those frames whether the hit object still exists. The raw pointer is from then on
  // only compared with null, to tell a destroyed object from no hit at all.
  Ref<GameObject> hitRef(hit);
  Input::PointerDown(fingerId, *point);
  Frames(1);
  Input::PointerUp(fingerId, *point);
  // One frame handles the release and the rest follow: the default of 3 steps 4 frames here, 5
  // with the press.
  Frames(1 + std::max(0, framesAfter));
  if (!reached) {
    Log::Warning("UiTestDriver: the tap on \"" + std::string(path) + "\" at " + Describe(*point) + " landed on " +
                 (hitRef.get() ? "\"" + PathOf(hitRef.get()) + "\"" : std::string(hit ? "an object destroyed since" : "nothing")));
  }
  return reached;
}

void UiTestDriver::Drag(Vector2 from, Vector2 to, int32_t steps, int32_t fingerId) {
  // At least one step, which also keeps the division below away from zero. Ten steps move to 0.1,
  // 0.2 and so on up to 1.0 of the way, 12 frames in all with the press and the lift.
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
  // Both points are in design pixels with y down, so a positive delta.y drags towards the bottom
  // of the screen.
  Drag(*point, *point + delta, steps);
  return true;
}

std::optional<std::string> UiTestDriver::ReadText(std::string_view path) {
  GameObject* go = Find(path);
  if (go == nullptr) return std::nullopt;
  Text* text = go->GetComponent<Text>();
  // The object's own Text comes first; children are searched only when it has none.
  if (text == nullptr) text = go->GetComponentInChildren<Text>();
  if (text == nullptr) {
    Log::Warning("UiTestDriver: no text at or below \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  return text->text();
}

std::vector<std::string> UiTestDriver::TextsThatDoNotFit() {
  Canvas::UpdateLayouts();
  std::vector<std::string> problems;
  const Rect screen(0.0f, 0.0f, static_cast<float>(Screen::designWidth()), static_cast<float>(Screen::designHeight()));
  for (Canvas* canvas : Canvas::All()) {
    // Starting from root canvases alone keeps a text under a nested canvas from being listed
    // twice, since the search below goes through all children.
    if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    for (Text* text : canvas->gameObject()->GetComponentsInChildren<Text>()) {
      if (!text->isActiveAndEnabled() || text->text().empty() || text->drawColor().a <= 0.0f) continue;
      bool hidden = false;
      for (const Transform* t = text->transform(); t != nullptr && !hidden; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // Masks count only on the objects above the text, while a canvas group also counts on the
        // text's own object.
        if (t != text->transform() && (go->GetComponent<Mask>() != nullptr || go->GetComponent<RectMask2D>() != nullptr)) hidden = true;
        if (const CanvasGroup* group = go->GetComponent<CanvasGroup>(); group != nullptr && group->isActiveAndEnabled() && group->alpha() <= 0.0f)
          hidden = true;
      }
      RectTransform* rt = text->rectTransform();
      if (hidden || rt == nullptr) continue;
      const std::shared_ptr<const TextLayout> laid = text->layout();
      if (!laid || laid->runs().empty()) continue;
      // The letters' extent: the runs are placed from the box's top left, y down; the world is y up.
      const Rect box = rt->worldRect();
      // Starts inside out, so the first run with a width replaces all four edges.
      float xMin = box.xMax(), xMax = box.xMin(), yMin = box.yMax(), yMax = box.yMin();
      for (const TextRun& run : laid->runs()) {
        if (run.width <= 0.0f) continue;
        xMin = std::min(xMin, box.xMin() + run.x);
        xMax = std::max(xMax, box.xMin() + run.x + run.width);
        // Turns y-down runs into y-up world edges: with the box's top at 300, a run at y 20 and 30
        // high spans 280 down to 250.
        yMax = std::max(yMax, box.yMax() - run.y);
        yMin = std::min(yMin, box.yMax() - run.y - run.height);
      }
      // Overhang of up to one unit is tolerated: on a screen 1000 wide, letters ending at 1000.8
      // pass and at 1001.2 are reported.
      const float slack = 1.0f;
      std::string why;
      if (xMin < screen.xMin() - slack || xMax > screen.xMax() + slack || yMin < screen.yMin() - slack ||
          yMax > screen.yMax() + slack)
        why = "past the screen's edge";
      else if (laid->truncated())
        why = "lines cut off by its box";
      if (!why.empty()) problems.push_back(PathOf(text->gameObject()) + ": " + why + " (\"" + text->text() + "\")");
    }
  }
  return problems;
}

bool UiTestDriver::SaveScreenshot(const std::string& file) {
  // Stepping frames draws nothing, so the picture has to be rendered here before it can be saved.
  Renderer::RenderFrame(Screen::designWidth(), Screen::designHeight(), Color::black());
  return Renderer::SavePNG(file);
}

}  // namespace engine
