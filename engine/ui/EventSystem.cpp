/*
 * Turns each frame's touches or mouse state into enter, exit, down, up, click, drag, drop and
 * scroll calls on UI objects. Process converts the input to the UI's bottom-up coordinates and
 * fills one PointerEventData per pointer, which carries the press, hover and drag state from frame
 * to frame. ProcessPointer then raycasts the canvases and runs press handling first, followed by
 * hover and drag if the pointer was not released. Enabled systems share one list, and only the
 * last enabled receives input through ProcessCurrent. Click plays a whole press on a given object
 * without a raycast or the stored pointers.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/FieldEnums.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// Input counts design pixels from the top; the UI's world counts them from the bottom.
float DesignHeight() { return static_cast<float>(Screen::designHeight()); }
// With a design height of 1280, input point (100, 200) becomes (100, 1080).
Vector2 DesignToWorld(Vector2 p) { return {p.x, DesignHeight() - p.y}; }
// The height cancels out in a difference, so only the sign of y changes.
Vector2 DesignDeltaToWorld(Vector2 d) { return {d.x, -d.y}; }

// Gives the object holding the top-most graphic, which need not handle events itself; handlers are
// looked up from it afterwards.
GameObject* RaycastWorld(Vector2 world) {
  Graphic* g = Canvas::RaycastTop(world);
  return g ? g->gameObject() : nullptr;
}

// Every object from start up to the root.
std::vector<GameObject*> Chain(GameObject* start) {
  // Child first, root last; a null start gives an empty chain, so loops over it do nothing.
  std::vector<GameObject*> chain;
  for (Transform* t = start ? start->transform() : nullptr; t != nullptr; t = t->parent()) chain.push_back(t->gameObject());
  return chain;
}

}  // namespace

// The most recently enabled system wins; when it is disabled, the one enabled before it takes
// over.
EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::ProcessCurrent() {
  if (EventSystem* system = current()) system->Process();
}

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
  auto& s = Systems();
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Hover, press and drag state is dropped without sending exit, up or end-drag events.
  pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  GameObject* old = selected_.get();
  if (old == selected) return;
  // Stored before the handlers run, so a handler asking for the selection sees the new one, and
  // selecting the same object again from there returns at once.
  selected_ = selected;
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
  for (const auto& [id, data] : pointers_) {
    // An id of -1 matches every pointer, fingers as well as the mouse, whose own record is also
    // kept under -1.
    if ((pointerId == -1 || id == pointerId) && data.pointerEnter.get() != nullptr) return true;
  }
  return false;
}

PointerEventData& EventSystem::PointerData(int32_t id) {
  auto it = pointers_.find(id);
  if (it != pointers_.end()) return it->second;
  PointerEventData& data = pointers_[id];
  data.pointerId = id;
  return data;
}

void EventSystem::Process() {
  const std::vector<Touch>& touches = Input::touches();
  if (!touches.empty()) {
    for (const Touch& t : touches) {
      PointerEventData& data = PointerData(t.fingerId);
      Vector2 world = DesignToWorld(t.position);
      bool pressed = t.phase == TouchPhase::Began;
      bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      data.delta = pressed ? Vector2::zero() : DesignDeltaToWorld(t.deltaPosition);
      data.position = world;
      ProcessPointer(data, pressed, released, true);
      // Erased only after the release is processed; the next touch with this finger id starts from
      // a fresh record.
      if (released) pointers_.erase(t.fingerId);
    }
    // Keeps the mouse baseline current during touches, so the first frame without one does not
    // count the finger's travel as mouse movement.
    lastMouse_ = Input::mousePosition();
    mouseSeen_ = true;
    return;
  }
  // A mouse without touches: hover follows it while it moves; a finger's last place is not hover.
  Vector2 mouse = Input::mousePosition();
  bool pressed = Input::GetMouseButtonDown(0);
  bool released = Input::GetMouseButtonUp(0);
  if (!mouseSeen_) {
    // Where the pointer rests before it ever moved is no hover.
    mouseSeen_ = true;
    lastMouse_ = mouse;
  }
  bool moved = mouse.x != lastMouse_.x || mouse.y != lastMouse_.y;
  // An idle mouse costs no raycast; the hover target stays as last found until the mouse moves or
  // its button is used.
  if (!pressed && !released && !moved && !Input::GetMouseButton(0)) return;
  PointerEventData& data = PointerData(-1);
  Vector2 world = DesignToWorld(mouse);
  data.delta = world - DesignToWorld(lastMouse_);
  data.position = world;
  data.scrollDelta = Input::mouseScrollDelta();
  lastMouse_ = mouse;
  ProcessPointer(data, pressed, released, false);
  if (data.scrollDelta.sqrMagnitude() > 0.0f) {
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
  }
}

void EventSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released, bool isTouch) {
  // Handlers called by ProcessPress may destroy this system, so the reference is tested before
  // more of its methods run. A release stops here too, because ProcessPress has already settled
  // the hover.
  Ref<EventSystem> self(this);
  data.pointerCurrentRaycast = RaycastWorld(data.position);
  ProcessPress(data, pressed, released, isTouch);
  if (self.get() == nullptr || released) return;
  HandleEnterExit(data, data.pointerCurrentRaycast.get());
  ProcessDrag(data);
}

// A mouse can press and release within one frame; both blocks then run, press first, so the click
// still arrives.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
  GameObject* over = data.pointerCurrentRaycast.get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    // Reset on each press, so a handler that turns the threshold off affects only the current
    // gesture.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = over;
    // A press elsewhere takes the keyboard focus away.
    if (selected_.get() != nullptr && ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) {
      SetSelectedGameObject(nullptr);
    }
    // Enter events go out before the down event, which matters for a finger, as it hovers nothing
    // before it lands.
    if (data.pointerEnter.get() != over) HandleEnterExit(data, over);
    GameObject* newPressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler, the click handler becomes the press target, so the release can still
    // match it.
    if (newPressed == nullptr) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    if (newPressed != nullptr && newPressed == data.pointerPress.get() && now - data.clickTime < 0.3f) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag.get() != nullptr) {
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          data.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
  }
  if (released) {
    GameObject* press = data.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Compares handlers, not raw hits: pressing a button's icon and releasing on its label still
    // clicks if both lead to the same click handler. A click excludes a drop.
    if (press != nullptr && press == upHandler && data.eligibleForClick) {
      ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag.get() != nullptr && data.dragging) {
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // The dragging flag and drag target are cleared only after the drop and end-drag calls, so
    // both handlers still see them.
    if (data.pointerDrag.get() != nullptr && data.dragging) {
      ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (isTouch) {
      HandleEnterExit(data, nullptr);  // a lifted finger hovers nothing
    } else if (data.pointerEnter.get() != over) {
      // Going through null exits the whole old chain and enters the whole new one, shared parents
      // included.
      HandleEnterExit(data, nullptr);
      HandleEnterExit(data, over);
    }
  }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  if (!data.IsPointerMoving() || drag == nullptr) return;
  if (!data.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold_);
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 36 + 64
    // = 100 and starts the drag.
    bool start = !data.useDragThreshold ||
                 (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
    if (!start) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  if (data.pointerPress.get() != data.pointerDrag.get()) {
    // The drag takes the gesture from a different press target: it gets its up and no click.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Without this, a release over the old press target could still click; clearing it also lets
    // the release reach the drop branch.
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Read again because the handlers above may have changed or destroyed the target.
  if (GameObject* target = data.pointerDrag.get()) {
    ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

// Moves the hover from one object to another, telling only the objects that differ. Going from
// Panel/Button/Icon to Panel/Label exits Icon and Button, then enters Label; Panel hears nothing.
// A null newEnter exits the whole old chain.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  GameObject* old = data.pointerEnter.get();
  if (newEnter == nullptr || old == nullptr) {
    for (GameObject* go : Chain(old)) {
      ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    if (newEnter == nullptr) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (old == newEnter && newEnter != nullptr) return;
  std::vector<GameObject*> oldChain = Chain(old);
  std::vector<GameObject*> newChain = Chain(newEnter);
  GameObject* common = nullptr;
  for (GameObject* a : oldChain) {
    if (std::find(newChain.begin(), newChain.end(), a) != newChain.end()) {
      common = a;
      break;
    }
  }
  if (old != nullptr) {
    for (GameObject* go : oldChain) {
      if (go == common) break;
      ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
  }
  // Changed between the two loops: exit handlers still see the old target, enter handlers the new
  // one.
  data.pointerEnter = newEnter;
  for (GameObject* go : newChain) {
    if (go == common) break;
    ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

GameObject* EventSystem::RaycastAtDesignPoint(Vector2 designPoint) { return RaycastWorld(DesignToWorld(designPoint)); }

// The inverse of DesignToWorld for a rectangle's centre: with height 1280, a centre at y 1180
// gives 100. A null rectangle gives zero.
Vector2 EventSystem::DesignPointOf(const RectTransform* rect) {
  if (rect == nullptr) return Vector2::zero();
  Rect world = rect->worldRect();
  Vector2 c = world.center();
  return {c.x, DesignHeight() - c.y};
}

// Works on a local record, so real pointers keep their state, and a covered target is still
// clicked. True means a down or click handler was found, not that a click was delivered: a down
// handler on a child of the click handler gets down and up only.
bool EventSystem::Click(GameObject* target) {
  if (target == nullptr || !target->activeInHierarchy()) return false;
  PointerEventData data;
  data.pointerId = 0;
  if (auto* rt = dynamic_cast<RectTransform*>(target->transform())) data.position = rt->worldRect().center();
  data.pressPosition = data.position;
  data.pointerEnter = target;
  data.pointerCurrentRaycast = target;
  data.pointerPressRaycast = target;
  data.eligibleForClick = true;
  data.clickCount = 1;
  for (GameObject* go : Chain(target)) {
    ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
  GameObject* press =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  if (press == nullptr) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  data.pointerPress = press;
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (press != nullptr && press == ExecuteEvents::GetEventHandler<IPointerClickHandler>(target)) {
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  for (GameObject* go : Chain(target)) {
    ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  return press != nullptr;
}

bool EventSystem::ClickPath(std::string_view path) { return Click(GameObject::Find(path)); }

void EventSystem::ReadFields(EventSystem& e, const FieldReader& f) {
  // The current value serves as the fallback, so a prefab without this field leaves it unchanged.
  e.SetPixelDragThreshold(f.Int("pixelDragThreshold", e.pixelDragThreshold()));
}

}  // namespace engine
