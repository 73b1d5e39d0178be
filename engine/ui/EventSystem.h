// The UI's input router: each frame it reads the pointer and touches, finds the top-most raycast
// target under each pointer and sends it pointer down, up, click, enter, exit and the drag events
// (begin after the drag threshold, drag, end). Components receive events by implementing the handler
// interfaces below; an event goes to the hit object or the nearest parent that handles it. One
// EventSystem component is current (the last enabled); the frame calls it before Update.
#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class FieldReader;

class GameObject;
class Graphic;
class RectTransform;

// One pointer's state as handlers see it. Positions are in design pixels with y up (the UI's world
// space), as the phone engine reports screen positions. Objects are weak: destroyed ones read as null.
struct PointerEventData {
  enum class InputButton { Left, Right, Middle };

  int32_t pointerId = 0;       // finger id, or -1 for the left mouse button
  Vector2 position;
  Vector2 delta;               // since the last frame
  Vector2 pressPosition;
  Vector2 scrollDelta;
  InputButton button = InputButton::Left;
  Ref<GameObject> pointerEnter;     // what the pointer is over (the raycast hit)
  Ref<GameObject> pointerPress;     // the object that took the press
  Ref<GameObject> rawPointerPress;  // the object hit at the press
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  Ref<GameObject> pointerCurrentRaycast;
  Ref<GameObject> pointerPressRaycast;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int32_t clickCount = 0;
  float clickTime = 0.0f;
  bool used = false;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  void Use() { used = true; }
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };

// Sending one event to an object's handlers (every enabled component of the object that implements it).
struct ExecuteEvents {
  // Returns true when some component handled it. Exceptions from handlers are logged and swallowed.
  template <typename Handler, typename Call>
  static bool Execute(GameObject* target, Call call);
  // The object itself or its nearest parent with a handler; nullptr when none.
  template <typename Handler>
  static GameObject* GetEventHandler(GameObject* start);
  // Execute on GetEventHandler(start); returns the object that handled it.
  template <typename Handler, typename Call>
  static GameObject* ExecuteHierarchy(GameObject* start, Call call);
};

class EventSystem : public Behaviour {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(EventSystem& e, const FieldReader& f);
  // The last enabled event system; nullptr when none is enabled.
  static EventSystem* current();
  // Runs the current system's frame (the frame loop calls it before Update).
  static void ProcessCurrent();

  // Pointer movement in design pixels before a press turns into a drag (default 10).
  int32_t pixelDragThreshold() const { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int32_t pixels) { pixelDragThreshold_ = pixels; }
  // The object given keyboard focus (an input field), nullptr for none.
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* selected);
  // Whether a pointer (any when -1 and none is the mouse) is over a raycast target now.
  bool IsPointerOverGameObject(int32_t pointerId = -1) const;
  // Reads the input of this frame and sends the events.
  void Process();

  // The top-most raycast target's object under a point in design pixels (y down, as input and the
  // painter count), nullptr when none.
  static GameObject* RaycastAtDesignPoint(Vector2 designPoint);
  // Where to press a UI element: its centre in design pixels (y down), for injected taps.
  static Vector2 DesignPointOf(const RectTransform* rect);
  // Headless press by path ("Canvas/Panel/Button"): down, up and click sent straight to the object
  // found by GameObject::Find, as a tap at its centre would. False when the path finds nothing.
  static bool ClickPath(std::string_view path);
  static bool Click(GameObject* target);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  PointerEventData& PointerData(int32_t id);
  void ProcessPointer(PointerEventData& data, bool pressed, bool released, bool isTouch);
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
  void ProcessDrag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

  int32_t pixelDragThreshold_ = 10;
  Ref<GameObject> selected_;
  std::map<int32_t, PointerEventData> pointers_;
  Vector2 lastMouse_;
  bool mouseSeen_ = false;
};

namespace detail {
// The handler walks out of line, so that this header needs the game object by name only. cast finds
// the handler interface on a component; invoke sends the event to it through the caller's call.
using HandlerInvoke = void (*)(void* handler, void* call);
bool ExecuteOnHandlers(GameObject* target, ComponentCast cast, HandlerInvoke invoke, void* call);
GameObject* FindEventHandler(GameObject* start, ComponentCast cast);
}  // namespace detail

template <typename Handler, typename Call>
bool ExecuteEvents::Execute(GameObject* target, Call call) {
  return detail::ExecuteOnHandlers(
      target, &detail::CastTo<Handler>,
      [](void* handler, void* c) { (*static_cast<Call*>(c))(*static_cast<Handler*>(handler)); }, &call);
}

template <typename Handler>
GameObject* ExecuteEvents::GetEventHandler(GameObject* start) {
  return detail::FindEventHandler(start, &detail::CastTo<Handler>);
}

template <typename Handler, typename Call>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* start, Call call) {
  GameObject* target = GetEventHandler<Handler>(start);
  if (target != nullptr) Execute<Handler>(target, call);
  return target;
}

}  // namespace engine
