// The player's input as the game reads it each frame: pointer, touches, mouse buttons and keys, in
// design pixels (top-left origin, y down, the painter's space). The platform driver (or a test, or
// autoplay) feeds events; Input::BeginFrame, called by the driver at the start of every frame, turns
// them into this frame's state. Main thread only.
//
// Pointer 0 is the primary finger: it is touch 0 and also mouse button 0, as phones report a finger
// to mouse code. Other pointers are further touches only.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int32_t fingerId = 0;
  Vector2 position;        // design pixels
  Vector2 deltaPosition;   // since the last frame
  TouchPhase phase = TouchPhase::Began;
  int32_t tapCount = 1;
};

class Input {
 public:
  // Reading this frame's state.
  static Vector2 mousePosition();
  static Vector2 mouseScrollDelta();
  // Buttons 0 (left / primary finger), 1 (right), 2 (middle). Down and Up are true in the one frame
  // the change happened; GetMouseButton while held.
  static bool GetMouseButton(int32_t button);
  static bool GetMouseButtonDown(int32_t button);
  static bool GetMouseButtonUp(int32_t button);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // Touches this frame: those held plus those ended this frame (phase Ended or Canceled).
  static int32_t touchCount();
  // A default touch for an index out of range.
  static Touch GetTouch(int32_t index);
  static const std::vector<Touch>& touches();
  // This frame's touch of one finger (held, or ended this frame); nullptr when that finger is not down.
  // Valid until the next BeginFrame.
  static const Touch* FindTouch(int32_t fingerId);
  // Text typed this frame (UTF-8), for input fields.
  static const std::string& inputString();

  // Feeding: events queue up and apply at the next BeginFrame, in order. A press and its release
  // queued before the same frame are seen in successive frames, so no click is lost.
  static void PointerDown(int32_t pointerId, Vector2 position);
  static void PointerMove(int32_t pointerId, Vector2 position);
  static void PointerUp(int32_t pointerId, Vector2 position);
  // The pointer was taken away (focus lost): phase Canceled, mouse button up.
  static void PointerCancel(int32_t pointerId);
  // Mouse alone (a desktop mouse: no touch). Buttons 1 and 2 are always mouse only.
  static void MouseMove(Vector2 position);
  static void MouseButtonDown(int32_t button, Vector2 position);
  static void MouseButtonUp(int32_t button, Vector2 position);
  static void Scroll(Vector2 delta);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void TextInput(std::string_view utf8);

  // Test helpers: a whole tap (down now, up the frame after) and a key press (down, then up).
  static void InjectTap(Vector2 position);
  static void InjectKeyPress(KeyCode key);

  // Applies queued events to this frame: clears last frame's down/up flags, drops ended touches,
  // turns moved touches stationary.
  static void BeginFrame();
  // Releases everything and empties the queue (focus lost, tests).
  static void Reset();
};

}  // namespace engine
