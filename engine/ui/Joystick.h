// An on-screen stick over an area of the UI (its object's rectangle): the first finger that comes
// down in the area on no raycast target (a button there takes its finger instead) owns the stick
// until it lifts, and is followed alone; other fingers meanwhile press buttons as usual. The drag
// from where the finger came down gives a unit direction (design pixels, y up), a knob length
// clamped to the radius and an angle (degrees clockwise from straight up: up 0, right 90, down 180,
// left 270). Two downs within the double-tap time raise onDoubleTap. Arrow keys and WASD drive the
// stick at full length when no finger holds it; Hold and Release drive it from tests and autoplay,
// over any finger or key.
#pragma once
#include <cstdint>

#include "engine/base/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectTransform;

struct JoystickData {
  Vector2 direction;  // unit, design pixels with y up; zero before the first drag
  float length = 0.0f;  // design pixels, at most the radius
  float angle = 0.0f;   // degrees clockwise from up
  int32_t fingerId = -1;  // the finger, or kKeys / kScript
};

class FieldReader;

class Joystick : public Behaviour {
 public:
  // The prefab fields: radius, doubleTapTime, keyboard and the knob by path.
  static void ReadFields(Joystick& j, const FieldReader& f);

  static constexpr int32_t kNone = -1;
  static constexpr int32_t kKeys = -2;
  static constexpr int32_t kScript = -3;

  // Knob travel in design pixels.
  float radius = 100.0f;
  // Seconds (unscaled) between two downs that make a double tap.
  float doubleTapTime = 0.3f;
  // Arrow keys and WASD drive the stick.
  bool keyboard = true;
  // Moved to the drag offset while held (anchored position), back to the centre at the end. Optional.
  Ref<RectTransform> knob;

  Event<const JoystickData&> onBegin;
  Event<const JoystickData&> onDrag;
  Event<const JoystickData&> onEnd;
  Event<> onDoubleTap;

  bool held() const { return owner_ != kNone; }
  // Who holds it: a finger id, kKeys, kScript or kNone.
  int32_t owner() const { return owner_; }
  const JoystickData& data() const { return data_; }

  // Holds the stick at an angle (degrees clockwise from up) and a length (clamped to the radius):
  // a begin when it was not held by the script, then a drag.
  void Hold(float angleDegrees, float length);
  // Lets go of a Hold (an end); nothing when the script does not hold it.
  void Release();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Begin(int32_t owner);
  void Drag(Vector2 offset);
  void End();
  bool InArea(Vector2 designPoint) const;
  bool TakenByOther(Vector2 designPoint) const;

  int32_t owner_ = kNone;
  Vector2 origin_;  // design pixels (y down), where the finger came down
  float lastDown_ = -1.0e9f;
  JoystickData data_;
};

}  // namespace engine
