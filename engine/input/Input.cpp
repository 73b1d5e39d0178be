/*
 * Collects input events in a queue and turns them into a per-frame picture that game code can
 * poll. The feeding calls only append; BeginFrame clears the last frame's transitions and then
 * applies queued events in order, so nothing fed in shows up before the next BeginFrame. The
 * queries read the result, which stays the same until BeginFrame or Reset runs again. All of it
 * lives in one shared state without a lock, so feeding, BeginFrame and queries belong on one
 * thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {

enum class EventKind { PointerDown, PointerMove, PointerUp, PointerCancel, MouseMove, ButtonDown, ButtonUp, Scroll,
                       KeyDown, KeyUp, Text };

// One shape serves every kind: position carries the delta for Scroll, and text is filled only for
// Text.
struct QueuedEvent {
  EventKind kind;
  int32_t id = 0;  // pointer, button or key
  Vector2 position;
  std::string text;
};

constexpr int32_t kButtons = 3;

// held lasts from press to release, while down and up last a single frame; the three key sets
// follow the same scheme.
struct InputState {
  std::vector<QueuedEvent> queue;
  Vector2 mousePosition;
  Vector2 scroll;
  bool held[kButtons] = {};
  bool down[kButtons] = {};
  bool up[kButtons] = {};
  std::unordered_set<int32_t> keysHeld;
  std::unordered_set<int32_t> keysDown;
  std::unordered_set<int32_t> keysUp;
  std::vector<Touch> touches;
  std::string text;
};

InputState& S() {
  static InputState state;
  return state;
}

bool ValidButton(int32_t button) { return button >= 0 && button < kButtons; }

// A touch that ended this frame is still listed but no longer counts as held, so a repeated
// release finds nothing. FindTouch does return such a touch.
Touch* HeldTouch(int32_t id) {
  for (Touch& t : S().touches) {
    if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  }
  return nullptr;
}

void Queue(EventKind kind, int32_t id, Vector2 position = {}, std::string text = {}) {
  S().queue.push_back(QueuedEvent{kind, id, position, std::move(text)});
}

void SetButton(int32_t button, bool pressed) {
  InputState& s = S();
  // No change means no transition, so down and up are set only when held really flips. The index
  // must already be valid.
  if (s.held[button] == pressed) return;
  s.held[button] = pressed;
  (pressed ? s.down : s.up)[button] = true;
}

}  // namespace

Vector2 Input::mousePosition() { return S().mousePosition; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::GetMouseButton(int32_t b) { return ValidButton(b) && S().held[b]; }
bool Input::GetMouseButtonDown(int32_t b) { return ValidButton(b) && S().down[b]; }
bool Input::GetMouseButtonUp(int32_t b) { return ValidButton(b) && S().up[b]; }
bool Input::GetKey(KeyCode key) { return S().keysHeld.count(static_cast<int32_t>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(static_cast<int32_t>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(static_cast<int32_t>(key)) > 0; }

bool Input::anyKey() {
  const InputState& s = S();
  // A touch counts through button 0, which pointer 0 drives; other pointers do not count. The
  // buttons are spelled out here and in anyKeyDown, so both must follow a change to kButtons.
  return !s.keysHeld.empty() || s.held[0] || s.held[1] || s.held[2];
}

bool Input::anyKeyDown() {
  const InputState& s = S();
  return !s.keysDown.empty() || s.down[0] || s.down[1] || s.down[2];
}

int32_t Input::touchCount() { return static_cast<int32_t>(S().touches.size()); }

Touch Input::GetTouch(int32_t index) {
  const auto& touches = S().touches;
  if (index < 0 || index >= static_cast<int32_t>(touches.size())) return Touch();
  return touches[static_cast<size_t>(index)];
}

// The reference shows the live list, and BeginFrame changes it; a pointer from FindTouch must not
// be kept past that call.
const std::vector<Touch>& Input::touches() { return S().touches; }
const Touch* Input::FindTouch(int32_t fingerId) {
  for (const Touch& t : S().touches) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

const std::string& Input::inputString() { return S().text; }

void Input::PointerDown(int32_t id, Vector2 p) { Queue(EventKind::PointerDown, id, p); }
void Input::PointerMove(int32_t id, Vector2 p) { Queue(EventKind::PointerMove, id, p); }
void Input::PointerUp(int32_t id, Vector2 p) { Queue(EventKind::PointerUp, id, p); }
void Input::PointerCancel(int32_t id) { Queue(EventKind::PointerCancel, id); }
void Input::MouseMove(Vector2 p) { Queue(EventKind::MouseMove, 0, p); }
void Input::MouseButtonDown(int32_t b, Vector2 p) { Queue(EventKind::ButtonDown, b, p); }
void Input::MouseButtonUp(int32_t b, Vector2 p) { Queue(EventKind::ButtonUp, b, p); }
void Input::Scroll(Vector2 delta) { Queue(EventKind::Scroll, 0, delta); }
void Input::KeyDown(KeyCode key) { Queue(EventKind::KeyDown, static_cast<int32_t>(key)); }
void Input::KeyUp(KeyCode key) { Queue(EventKind::KeyUp, static_cast<int32_t>(key)); }
// Copies the text, because the event outlives the call and the caller's buffer may not.
void Input::TextInput(std::string_view utf8) { Queue(EventKind::Text, 0, {}, std::string(utf8)); }

// The two events land in different frames: the release would change pointer 0 a second time, so
// BeginFrame holds it back and button 0 is seen held for one frame in between.
void Input::InjectTap(Vector2 position) {
  PointerDown(0, position);
  PointerUp(0, position);
}

void Input::InjectKeyPress(KeyCode key) {
  KeyDown(key);
  KeyUp(key);
}

void Input::BeginFrame() {
  InputState& s = S();
  std::fill(std::begin(s.down), std::end(s.down), false);
  std::fill(std::begin(s.up), std::end(s.up), false);
  s.keysDown.clear();
  s.keysUp.clear();
  s.scroll = Vector2();
  s.text.clear();
  // Ended touches were kept for one frame so that queries could see them. They go before new
  // events are applied, so an id can begin again without appearing twice.
  s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                 [](const Touch& t) {
                                   return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                 }),
                  s.touches.end());
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2();
  }

  // Each pointer, button and key changes at most once per frame; the first event that would change
  // one a second time waits, with everything after it, for the next frame.
  std::unordered_set<int32_t> pointersChanged, buttonsChanged, keysChanged;
  size_t used = 0;
  for (; used < s.queue.size(); ++used) {
    const QueuedEvent& e = s.queue[used];
    // A break inside the switch leaves only the switch, so this flag carries the decision out to
    // the loop. The change sets start empty, so the first queued event is never held back and the
    // queue always moves on.
    bool stop = false;
    switch (e.kind) {
      case EventKind::PointerDown: {
        // Pointer 0 doubles as button 0, so a change to either one blocks the other for this
        // frame.
        if (pointersChanged.count(e.id) || (e.id == 0 && buttonsChanged.count(0))) {
          stop = true;
          break;
        }
        if (HeldTouch(e.id)) break;  // already down
        s.touches.push_back(Touch{e.id, e.position, Vector2(), TouchPhase::Began, 1});
        pointersChanged.insert(e.id);
        if (e.id == 0) {
          s.mousePosition = e.position;
          SetButton(0, true);
          buttonsChanged.insert(0);
        }
        break;
      }
      case EventKind::PointerMove: {
        if (Touch* t = HeldTouch(e.id)) {
          // Moves within a frame add up: from x 0 to 3 and then to 5 adds 3 and then 2. A touch
          // that began this frame keeps Began, so its start is not hidden by a move.
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        }
        if (e.id == 0) s.mousePosition = e.position;
        break;
      }
      case EventKind::PointerUp:
      case EventKind::PointerCancel: {
        if (pointersChanged.count(e.id) || (e.id == 0 && buttonsChanged.count(0))) {
          stop = true;
          break;
        }
        Touch* t = HeldTouch(e.id);
        if (!t) break;
        // A cancel carries no position, so the touch and the mouse stay where they were. It still
        // releases button 0, and GetMouseButtonUp reports that.
        if (e.kind == EventKind::PointerUp) {
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
        }
        t->phase = e.kind == EventKind::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
        pointersChanged.insert(e.id);
        if (e.id == 0) {
          if (e.kind == EventKind::PointerUp) s.mousePosition = e.position;
          SetButton(0, false);
          buttonsChanged.insert(0);
        }
        break;
      }
      case EventKind::MouseMove:
        s.mousePosition = e.position;
        break;
      case EventKind::ButtonDown:
      case EventKind::ButtonUp: {
        if (!ValidButton(e.id)) break;
        if (buttonsChanged.count(e.id)) {
          stop = true;
          break;
        }
        s.mousePosition = e.position;
        bool pressed = e.kind == EventKind::ButtonDown;
        // A press of a held button, or a release of a free one, moves the mouse but does not use
        // up the button's change for this frame.
        if (s.held[e.id] != pressed) {
          SetButton(e.id, pressed);
          buttonsChanged.insert(e.id);
        }
        break;
      }
      case EventKind::Scroll:
        s.scroll += e.position;
        break;
      case EventKind::KeyDown:
      case EventKind::KeyUp: {
        if (keysChanged.count(e.id)) {
          stop = true;
          break;
        }
        bool pressed = e.kind == EventKind::KeyDown;
        bool wasHeld = s.keysHeld.count(e.id) > 0;
        if (pressed == wasHeld) break;  // key repeat, or a release of a key never pressed
        if (pressed) {
          s.keysHeld.insert(e.id);
          s.keysDown.insert(e.id);
        } else {
          s.keysHeld.erase(e.id);
          s.keysUp.insert(e.id);
        }
        keysChanged.insert(e.id);
        break;
      }
      case EventKind::Text:
        s.text += e.text;
        break;
    }
    if (stop) break;
  }
  // A held-back event was not counted in used, so it stays at the front for the next frame.
  s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(used));
}

// Drops queued events too, and lets go of held keys and buttons without reporting a release.
void Input::Reset() {
  InputState& s = S();
  s = InputState();
}

}  // namespace engine
