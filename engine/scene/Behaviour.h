// A component the frame calls: the base of every behaviour of the game (controllers, windows, the
// updater). The scene calls Awake when the behaviour first lives on an active object, OnEnable / OnDisable
// as it starts and stops taking part, Start before its first Update, and OnDestroy when it goes.
// An exception escaping a callback ends that call only and is logged; the frame goes on.
#pragma once
#include <cstdint>
#include <exception>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

// Defined by the physics layer.
class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  Behaviour() = default;
  // Copies the enabled flag only: the clone starts its own life (Awake, Start, no routines).
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  // OnEnable / OnDisable follow when the object is active in the hierarchy. Routines keep running.
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and Awake has run.
  bool isActiveAndEnabled() const { return live_; }

  // Runs the routine at once up to its first wait. Refused (with an error line) when the object is not
  // active in the hierarchy. Routines stop when the object is deactivated or the behaviour destroyed.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  // Contact calls for the physics layer: call the callback under the exception guard. They reach
  // disabled behaviours too, as contacts do in the engine the game was made for.
  void SendTriggerEnter(Collider* other);
  void SendTriggerStay(Collider* other);
  void SendTriggerExit(Collider* other);
  void SendCollisionEnter(const Collision& collision);
  void SendCollisionStay(const Collision& collision);
  void SendCollisionExit(const Collision& collision);
  // False once the behaviour was seen not to override the stay call: a contact that lasts calls it on
  // every step, so the physics layer leaves out the calls (and the contact data) nobody takes.
  bool takesTriggerStay() const { return (skip_ & kNoTriggerStay) == 0; }
  bool takesCollisionStay() const { return (skip_ & kNoCollisionStay) == 0; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The scene leaves out of its per-frame lists the behaviours that do not override these three, so
  // an override never calls the empty Behaviour:: version (nor that of the two stay calls below).
  virtual void Update();
  virtual void LateUpdate();
  virtual void FixedUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerStay(Collider* other);
  virtual void OnTriggerExit(Collider* other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision);
  virtual void OnCollisionExit(const Collision& collision) {}
  // After this object's transform got a new parent, or a child was added to / removed from it.
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

 private:
  friend class detail::SceneInternals;
  friend struct detail::RoutineTask;

  enum Flags : uint8_t {
    kNoUpdate = 1,  // Update not overridden
    kNoLateUpdate = 2,
    kNoFixedUpdate = 4,
    kNoTriggerStay = 8,  // OnTriggerStay not overridden
    kNoCollisionStay = 16,
  };

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;         // OnEnable ran and OnDisable has not
  bool startQueued_ = false;  // in the scene's start list
  uint8_t skip_ = 0;          // Flags
  int32_t listSlot_[3] = {-1, -1, -1};  // index in the scene's update, late and fixed lists
  detail::RoutineTask* routines_ = nullptr;  // this behaviour's started routines
};

namespace detail {
// The component as a Behaviour, or nullptr: asked once per class, since the scene, the physics
// contacts and the animation events ask it of every component they pass.
Behaviour* AsBehaviour(Component* component);
void LogCallbackException(const Object* who, const char* callback, std::exception_ptr error);
}

// Runs f; an exception escaping it is logged as "<class>.<callback> on '<object>': <what>" and
// swallowed. Returns whether f returned normally. For engine systems that call game code (tween
// callbacks, UI events).
template <typename F>
bool GuardedCall(const Object* who, const char* callback, F&& f) {
  try {
    f();
    return true;
  } catch (...) {
    detail::LogCallbackException(who, callback, std::current_exception());
    return false;
  }
}

}  // namespace engine
