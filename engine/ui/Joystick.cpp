/*
 * Turns one touch, the keys or a script call into begin, drag and end events for a stick. owner_
 * decides who is listened to: Update leaves a script's hold alone, follows an owning finger by its
 * id, and otherwise looks for a new finger before it reads the keys. All three sources go through
 * Begin, Drag and End, which keep data_ and the knob in step with the events.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Vector2 KeyDirection() {
  Vector2 d;
  if (Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A)) d.x -= 1.0f;
  if (Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D)) d.x += 1.0f;
  if (Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W)) d.y += 1.0f;
  if (Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S)) d.y -= 1.0f;
  return d;
}

}  // namespace

bool Joystick::InArea(Vector2 p) const {
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (rect == nullptr) return true;  // without a rectangle the whole screen is the area
  // Touches count y downwards and world rectangles upwards, so y is flipped: with a design height
  // of 1000, 200 becomes 800.
  Vector2 world(p.x, static_cast<float>(Screen::designHeight()) - p.y);
  return rect->worldRect().Contains(world);
}

bool Joystick::TakenByOther(Vector2 p) const {
  GameObject* hit = EventSystem::RaycastAtDesignPoint(p);
  // The stick's own pictures (its base and knob) take no finger from it.
  return hit != nullptr && !hit->transform()->IsChildOf(transform());
}

void Joystick::Begin(int32_t owner) {
  owner_ = owner;
  data_ = JoystickData();
  data_.fingerId = owner;
  if (RectTransform* k = knob.get()) k->SetAnchoredPosition(Vector2());
  onBegin(data_);
}

void Joystick::Drag(Vector2 offset) {
  float length = offset.magnitude();
  Vector2 unit = length > 1e-5f ? offset / length : Vector2();
  data_.direction = unit;
  data_.length = Mathf::Min(length, radius);
  // The swapped atan2 arguments measure clockwise from up: (1, 0) gives 90, and (-1, 0) gives -90,
  // which becomes 270 below.
  float angle = length > 1e-5f ? std::atan2(unit.x, unit.y) * Mathf::Rad2Deg : 0.0f;
  data_.angle = angle < 0.0f ? angle + 360.0f : angle;
  if (RectTransform* k = knob.get()) k->SetAnchoredPosition(unit * data_.length);
  onDrag(data_);
}

void Joystick::End() {
  if (owner_ == kNone) return;
  // Cleared before onEnd, so a listener sees held() false; data_ still carries the last drag.
  owner_ = kNone;
  if (RectTransform* k = knob.get()) k->SetAnchoredPosition(Vector2());
  onEnd(data_);
}

void Joystick::Hold(float angleDegrees, float length) {
  if (owner_ != kScript) {
    // Ends a finger's or the keys' hold first, so listeners get its onEnd before the new onBegin.
    End();
    Begin(kScript);
  }
  float rad = angleDegrees * Mathf::Deg2Rad;
  Drag(Vector2(std::sin(rad), std::cos(rad)) * Mathf::Clamp(length, 0.0f, radius));
}

void Joystick::Release() {
  if (owner_ == kScript) End();
}

void Joystick::Update() {
  if (owner_ == kScript) return;
  if (owner_ >= 0) {
    const Touch* t = Input::FindTouch(owner_);
    // A touch that is no longer listed counts as lifted.
    if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
      End();
    } else if (t->phase == TouchPhase::Moved) {
      Vector2 d = t->position - origin_;
      Drag(Vector2(d.x, -d.y));
    }
    return;
  }
  for (const Touch& t : Input::touches()) {
    if (t.phase != TouchPhase::Began || !InArea(t.position) || TakenByOther(t.position)) continue;
    if (owner_ == kKeys) End();
    float now = Time::unscaledTime();
    bool doubleTap = now - lastDown_ < doubleTapTime;
    // With a limit of 0.3, downs at 1.0, 1.2 and 1.4 give one double tap, at 1.2.
    lastDown_ = doubleTap ? -1.0e9f : now;  // a double tap is not the first tap of the next
    origin_ = t.position;
    Begin(t.fingerId);
    if (doubleTap) onDoubleTap();
    return;
  }
  if (!keyboard) return;
  Vector2 keys = KeyDirection();
  if (keys.sqrMagnitude() > 0.0f) {
    if (owner_ != kKeys) Begin(kKeys);
    // Runs on each frame a direction is held, so onDrag repeats even when nothing changed, unlike
    // for a resting finger.
    Drag(keys.normalized() * radius);
  } else if (owner_ == kKeys) {
    End();
  }
}

void Joystick::OnDisable() {
  // Hidden: it lets go without an end, as a stick taken off the screen does.
  owner_ = kNone;
  if (RectTransform* k = knob.get()) k->SetAnchoredPosition(Vector2());
}

void Joystick::ReadFields(Joystick& j, const FieldReader& f) {
  j.radius = f.Float("radius", j.radius);
  j.doubleTapTime = f.Float("doubleTapTime", j.doubleTapTime);
  j.keyboard = f.Bool("keyboard", j.keyboard);
  f.Ref("knob", j.knob);
}

}  // namespace engine
