/*
 * Passes a behaviour's enabling and routine calls to SceneInternals and RoutineTask, answers a
 * component's name, tag and transform from its game object, and runs contact callbacks under
 * GuardedCall. Overrides are detected by running: the base version of a per-frame or stay callback
 * sets its bit in skip_.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/internal/SceneInternals.h"

namespace engine {

Behaviour::~Behaviour() {
  if (routines_ != nullptr) detail::RoutineTask::StopAll(this);
}

void Behaviour::SetEnabled(bool enabled) { detail::SceneInternals::Get().SetEnabled(this, enabled); }

Coroutine Behaviour::StartCoroutine(Routine routine) { return detail::RoutineTask::Start(this, std::move(routine)); }

// Ignores a handle whose routine is over or belongs to another behaviour. running() is tested
// first because task_ is dereferenced next.
void Behaviour::StopCoroutine(const Coroutine& routine) {
  if (routine.running() && routine.task_->owner == this) detail::RoutineTask::Stop(routine.task_);
}

void Behaviour::StopAllCoroutines() { detail::RoutineTask::StopAll(this); }

// Reached by virtual dispatch when the class has no override. An override that called its base
// version would set the bit too and mark itself as absent.
void Behaviour::Update() { skip_ |= kNoUpdate; }
void Behaviour::LateUpdate() { skip_ |= kNoLateUpdate; }
void Behaviour::FixedUpdate() { skip_ |= kNoFixedUpdate; }
void Behaviour::OnTriggerStay(Collider*) { skip_ |= kNoTriggerStay; }
void Behaviour::OnCollisionStay(const Collision&) { skip_ |= kNoCollisionStay; }

void Behaviour::SendTriggerEnter(Collider* other) {
  GuardedCall(this, "OnTriggerEnter", [&] { OnTriggerEnter(other); });
}
void Behaviour::SendTriggerStay(Collider* other) {
  // The first stay contact on a class without an override sets bit 8; from the second on, this
  // test returns early.
  if (!takesTriggerStay()) return;
  GuardedCall(this, "OnTriggerStay", [&] { OnTriggerStay(other); });
}
void Behaviour::SendTriggerExit(Collider* other) {
  GuardedCall(this, "OnTriggerExit", [&] { OnTriggerExit(other); });
}
void Behaviour::SendCollisionEnter(const Collision& collision) {
  GuardedCall(this, "OnCollisionEnter", [&] { OnCollisionEnter(collision); });
}
void Behaviour::SendCollisionStay(const Collision& collision) {
  if (!takesCollisionStay()) return;
  GuardedCall(this, "OnCollisionStay", [&] { OnCollisionStay(collision); });
}
void Behaviour::SendCollisionExit(const Collision& collision) {
  GuardedCall(this, "OnCollisionExit", [&] { OnCollisionExit(collision); });
}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ != nullptr ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  // The result is a reference, so a component without an object needs an empty string that
  // outlives the call.
  static const std::string none;
  return gameObject_ != nullptr ? gameObject_->name() : none;
}

const std::string& Component::tag() const {
  static const std::string none;
  return gameObject_ != nullptr ? gameObject_->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ != nullptr && gameObject_->CompareTag(tag); }

// typeid of the dereferenced pointer gives the most derived class, since Component is polymorphic.
std::string Component::typeName() const { return detail::DemangledTypeName(typeid(*this)); }

}  // namespace engine
