// The handler walks behind ExecuteEvents: every enabled component of an object that implements a
// handler interface, and the nearest object up the tree that has one.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/internal/CastMemo.h"
#include "engine/ui/EventSystem.h"

namespace engine::detail {

bool ExecuteOnHandlers(GameObject* target, ComponentCast cast, HandlerInvoke invoke, void* call) {
  if (target == nullptr) return false;
  bool handled = false;
  // Copy: a handler may add or remove components.
  std::vector<Component*> components = target->components();
  Ref<GameObject> alive(target);
  for (Component* c : components) {
    if (alive.get() == nullptr) break;
    void* handler = RememberedCast(cast, c);
    if (handler == nullptr) continue;
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b && !b->isActiveAndEnabled()) continue;
    handled = true;
    GuardedCall(c, "event", [&] { invoke(handler, call); });
  }
  return handled;
}

GameObject* FindEventHandler(GameObject* start, ComponentCast cast) {
  for (Transform* t = start ? start->transform() : nullptr; t != nullptr; t = t->parent()) {
    for (Component* c : t->gameObject()->components()) {
      if (RememberedCast(cast, c) == nullptr) continue;
      auto* b = dynamic_cast<Behaviour*>(c);
      if (b && !b->isActiveAndEnabled()) continue;
      return t->gameObject();
    }
  }
  return nullptr;
}

}  // namespace engine::detail
