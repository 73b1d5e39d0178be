/*
 * Keeps a tree of game objects and drives the behaviours on them through their life: Awake,
 * OnEnable, Start, the per-frame calls, OnDisable, OnDestroy. Objects enter through NewObject or
 * Instantiate, are linked by Place, and become live when ActivateTree or AttachComponent reaches
 * Enable, which puts the behaviour in the call lists and the start queue. User callbacks may
 * change the same tree and lists while they are being walked, so loops go by index, flags are set
 * before the call and read again after it, and removed entries leave holes that are closed later.
 * Destroy requests wait in a queue until DestroyQueued, which sends the callbacks first and frees
 * memory last.
 */
#include "engine/scene/internal/SceneInternals.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"

namespace engine::detail {

// The answer is kept in the class record, where a negative value means not asked yet, so the
// dynamic_cast is paid once for a class and later calls need only a static_cast.
Behaviour* AsBehaviour(Component* component) {
  if (component == nullptr) return nullptr;
  const ComponentType* type = component->type_;
  // A component not attached through the scene has no class record: asked the slow way.
  if (type == nullptr) return dynamic_cast<Behaviour*>(component);
  if (type->behaviour < 0) type->behaviour = dynamic_cast<Behaviour*>(component) != nullptr ? 1 : 0;
  return type->behaviour != 0 ? static_cast<Behaviour*>(component) : nullptr;
}

namespace {


// Indexed by the List value, as are kListSkipFlags, lists_, where_, freeTickets_ and holes_. A
// change to the order of one has to be made in the others too.
const char* const kListCallbacks[3] = {"Update", "LateUpdate", "FixedUpdate"};
constexpr uint8_t kListSkipFlags[3] = {1, 2, 4};  // Behaviour::kNoUpdate, kNoLateUpdate, kNoFixedUpdate

// A root counts as having an active parent, so its state in the hierarchy depends on its own
// activeSelf_ alone.
bool ParentActive(const GameObject* object) {
  const Transform* parent = object->transform()->parent();
  return parent == nullptr ? true : parent->gameObject()->activeInHierarchy();
}

}  // namespace

std::string DemangledTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns a buffer from malloc, which is why it is released with free. On failure
  // the raw name is used, and free accepts the null pointer.
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name != nullptr ? name : type.name();
  std::free(name);
  return result;
}

void WarnNotCopyable(const std::type_info& type) {
  // Keeping plain pointers is fine because type_info objects last until the program ends. They are
  // compared by value, since one type may have more than one type_info object when shared
  // libraries are in play.
  static std::vector<const std::type_info*> warned;
  for (const std::type_info* t : warned) {
    if (*t == type) return;
  }
  warned.push_back(&type);
  Log::Warning("Instantiate: " + DemangledTypeName(type) +
               " has no copy constructor; its clones start with default fields");
}

void LogCallbackException(const Object* who, const char* callback, std::exception_ptr error) {
  std::string what;
  try {
    // Throwing the stored exception again is the way to reach its message. The pointer must hold
    // an exception, as rethrowing a null one is undefined.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown exception";
  }
  std::string where = who != nullptr ? DemangledTypeName(typeid(*who)) : std::string("?");
  where += '.';
  where += callback;
  // Finds the game object to name, either who itself or the owner of the component. A dynamic_cast
  // of null gives null, so a missing who ends up as "?.Start: message", while a Door component
  // gives something like "Door.Start on 'Gate': message".
  const GameObject* object = dynamic_cast<const GameObject*>(who);
  if (object == nullptr) {
    if (const Component* component = dynamic_cast<const Component*>(who)) object = component->gameObject();
  }
  if (object != nullptr) where += " on '" + object->name() + "'";
  Log::Error(where + ": " + what);
}

SceneInternals& SceneInternals::Get() {
  // Never destroyed: objects left at exit stay reachable instead of being torn down after the
  // systems they use.
  static SceneInternals* instance = new SceneInternals();
  return *instance;
}

// ---------------------------------------------------------------------------------------------
// Objects and the tree

GameObject* SceneInternals::NewObject(std::string name, Transform* parent, bool asTemplate) {
  // The order matters: the transform must exist before Place links it, and ParentActive reads the
  // parent link that Place sets. The active flag can be written directly, without ActivateTree,
  // because a new object has no behaviours to wake.
  auto* object = new GameObject(std::move(name));
  object->template_ = asTemplate || (parent != nullptr && parent->gameObject()->template_);
  // Room for the transform and the two components most objects get: the heap hands out as much for
  // one pointer, and the list then grows once where it grew twice.
  object->components_.reserve(3);
  AttachComponent(object, new Transform(), ComponentTypeOf<Transform>(), true);
  Place(object, parent);
  object->activeInHierarchy_ = !object->template_ && ParentActive(object);
  if (!object->template_) ++objectCount;
  if (parent != nullptr) NotifyChildrenChanged(parent->gameObject());
  return object;
}

// Hands the component over to the object, which deletes it in the end through FreeComponent. A
// transform goes to index 0 and may replace the present one; other components go to the back and
// are woken at once if the object is already active. On an inactive object, Awake is left to
// ActivateTree.
void SceneInternals::AttachComponent(GameObject* object, Component* component, const ComponentType& type,
                                     bool isTransform) {
  component->type_ = &type;
  component->gameObject_ = object;
  object->ComponentsChanged();
  if (isTransform) {
    auto* fresh = static_cast<Transform*>(component);
    Transform* old = object->transform_;
    if (old == nullptr) {
      // The transform stays at index 0: CloneTree takes the front component as the transform, and
      // FreeTree keeps that one until the end.
      object->components_.insert(object->components_.begin(), fresh);
    } else {
      // A RectTransform taking over from the plain Transform keeps the place in the tree.
      fresh->localPosition_ = old->localPosition_;
      fresh->localRotation_ = old->localRotation_;
      fresh->localScale_ = old->localScale_;
      fresh->eulerHint_ = old->eulerHint_;
      fresh->eulerHintValid_ = old->eulerHintValid_;
      fresh->watchers_ = old->watchers_;
      old->LeaveCleanList();
      fresh->parent_ = old->parent_;
      // The address of this child list may be waiting in holed_. It is compacted and struck off
      // there before its contents move and the old transform is deleted.
      ForgetHoles(&old->children_);
      fresh->children_.TakeFrom(old->children_);
      fresh->cleanChildren_ = std::move(old->cleanChildren_);  // their slots stay as they were
      old->cleanChildren_.clear();
      for (Transform* child : fresh->children_.items()) child->parent_ = fresh;
      // Siblings finds the list through the old transform's parent and object, so this has to come
      // before the delete. A template root is in no list and has nothing to replace.
      if (!object->template_ || old->parent_ != nullptr) Siblings(old).Replace(old, fresh);
      object->components_[0] = fresh;
      delete old;
    }
    object->transform_ = fresh;
    fresh->worldDirty_ = false;  // so that InvalidateWorld reaches the children
    fresh->InvalidateWorld();
    // Only a replacement is reported here; a new object is reported by Place when it is linked.
    if (old != nullptr) Grew(object);
    return;
  }
  object->components_.push_back(component);
  Grew(object);
  if (!object->activeInHierarchy_ || object->building_) return;
  Behaviour* behaviour = AsBehaviour(component);
  if (behaviour == nullptr) return;
  // Set before the call, so that an activation started from inside Awake does not run Awake a
  // second time.
  behaviour->awoken_ = true;
  Call(behaviour, "Awake", [&] { behaviour->Awake(); });
  auto& list = object->components_;
  if (std::find(list.begin(), list.end(), component) == list.end()) return;  // destroyed in Awake
  // Awake may have switched the behaviour off and on again. SetEnabled then already called Enable,
  // and the live_ test keeps OnEnable from running twice.
  if (behaviour->enabled_ && !behaviour->live_ && object->activeInHierarchy_) Enable(behaviour);
}

// Gives the list that holds the transform: the parent's children, or the scene roots. A template
// root belongs to neither and gets a shared scratch list, emptied on each request, so nothing put
// there lasts.
SiblingList& SceneInternals::Siblings(const Transform* transform) {
  static SiblingList none;
  if (transform->parent_ != nullptr) return transform->parent_->children_;
  if (transform->gameObject()->template_) {
    while (none.PopBack() != nullptr) {
    }
    return none;
  }
  return roots;
}

// Links the object under the parent but does not take it out of an earlier sibling list, which is
// Unplace's work. A negative index or one past the size appends: with three siblings, 3 is
// inserted at the end, while -1 and 4 are appended.
void SceneInternals::Place(GameObject* object, Transform* parent, int32_t index) {
  Transform* transform = object->transform_;
  transform->LeaveCleanList();
  transform->parent_ = parent;
  // A clean cache stays what it was until the transform is invalidated, as a change of the new
  // parent does.
  transform->JoinCleanList();
  if (parent == nullptr && object->template_) return;  // a template root lives outside the scene
  SiblingList& siblings = Siblings(transform);
  if (index < 0 || index > static_cast<int32_t>(siblings.size())) {
    siblings.Append(transform);
  } else {
    siblings.Insert(transform, index);
  }
  Grew(object);
}

// Takes the object out of its sibling list and clears its parent. With punch the entry becomes a
// hole, so that destroying many siblings in one go costs one compaction in CloseHoles rather than
// a shift for each.
void SceneInternals::Unplace(GameObject* object, bool punch) {
  Transform* transform = object->transform_;
  if (transform->parent_ != nullptr || !object->template_) {
    SiblingList& siblings = Siblings(transform);
    if (!punch) {
      siblings.Erase(transform);
    } else {
      bool wasHoled = siblings.holed();
      siblings.Punch(transform);
      // Recorded only when this punch turned a list without holes into one with holes, so further
      // punches do not add it again.
      if (!wasHoled && siblings.holed()) holed_.push_back(&siblings);
    }
  }
  transform->LeaveCleanList();
  transform->parent_ = nullptr;
}

void SceneInternals::CloseHoles() {
  for (SiblingList* list : holed_) list->Compact();
  holed_.clear();
}

// To be called before a child list is freed or emptied into another, since holed_ keeps plain
// pointers and CloseHoles would otherwise compact a list that is gone.
void SceneInternals::ForgetHoles(SiblingList* list) {
  if (holed_.empty()) return;
  list->Compact();
  holed_.erase(std::remove(holed_.begin(), holed_.end(), list), holed_.end());
}

// The object's own flag is stored even when nothing follows from it. Templates, clones under
// construction and objects being destroyed stop there, so no callbacks run for them.
void SceneInternals::SetActive(GameObject* object, bool active) {
  if (object->activeSelf_ == active) return;
  object->activeSelf_ = active;
  ++shapeChanges;
  if (active) Grew(object);
  if (object->template_ || object->building_ || object->destroying_) return;
  RefreshHierarchy(object);
}

// Compares the state the object should have with the one stored and walks the tree only on a
// difference. A child switched on under an inactive parent works out as false, equals the stored
// false, and nothing runs.
void SceneInternals::RefreshHierarchy(GameObject* object) {
  bool now = !object->template_ && object->activeSelf_ && ParentActive(object);
  if (now == object->activeInHierarchy_) return;
  if (now) {
    ActivateTree(object);
  } else {
    DeactivateTree(object);
  }
}

namespace {
// A pooled object switched on or off walks its components and children, each somewhere else on the
// heap: they are all asked for first, so that they arrive together instead of one after another.
void AskForTree(const std::vector<Component*>& components,
                const std::vector<Transform*>& children) {
  for (const Component* component : components) __builtin_prefetch(component);
  for (const Transform* child : children) __builtin_prefetch(child);
}
}  // namespace

// Wakes the object's own behaviours first, then its children. The flag is set before the callbacks
// so that changes made in them act on an active object, and it is read again after each one
// because a callback may switch the object off. The sizes are read each time round, as callbacks
// may add components or children.
void SceneInternals::ActivateTree(GameObject* object) {
  object->activeInHierarchy_ = true;
  AskForTree(object->components_, object->transform_->children_.items());
  auto& components = object->components_;
  for (size_t i = 0; i < components.size(); ++i) {
    Behaviour* behaviour = AsBehaviour(components[i]);
    if (behaviour == nullptr) continue;
    if (!behaviour->awoken_) {
      behaviour->awoken_ = true;
      Call(behaviour, "Awake", [&] { behaviour->Awake(); });
      if (!object->activeInHierarchy_) return;                         // deactivated by the callback
      if (i >= components.size() || components[i] != behaviour) continue;  // destroyed by it
    }
    // A behaviour added by an earlier callback was already woken and enabled by AttachComponent,
    // so awoken_ and live_ make this loop pass over it.
    if (behaviour->enabled_ && !behaviour->live_) Enable(behaviour);
    if (!object->activeInHierarchy_) return;
  }
  const auto& children = object->transform_->children_.items();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i]->gameObject();
    if (child->activeSelf_ && !child->activeInHierarchy_ && !child->destroying_) ActivateTree(child);
    if (!object->activeInHierarchy_) return;
  }
}

void SceneInternals::DeactivateTree(GameObject* object) {
  // Cleared before the callbacks, so that SetEnabled called from OnDisable only stores its flag
  // and does not bring a behaviour back to life.
  object->activeInHierarchy_ = false;
  AskForTree(object->components_, object->transform_->children_.items());
  auto& components = object->components_;
  for (size_t i = 0; i < components.size(); ++i) {
    Behaviour* behaviour = AsBehaviour(components[i]);
    if (behaviour == nullptr) continue;
    if (behaviour->live_) Disable(behaviour);
    // Routines stop after OnDisable, which also ends those it started. The slot is compared first
    // because OnDisable may have destroyed the behaviour, and its address must then not be used.
    if (i < components.size() && components[i] == behaviour) RoutineTask::StopAll(behaviour);
  }
  const auto& children = object->transform_->children_.items();
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i]->gameObject();
    if (child->activeInHierarchy_) DeactivateTree(child);
  }
}

// ---------------------------------------------------------------------------------------------
// Behaviours

void SceneInternals::SetEnabled(Behaviour* behaviour, bool enabled) {
  if (behaviour->enabled_ == enabled) return;
  behaviour->enabled_ = enabled;
  ++liveChanges;
  GameObject* object = behaviour->gameObject_;
  if (enabled && object != nullptr) Grew(object);
  if (object == nullptr || !object->activeInHierarchy_ || object->building_ || behaviour->destroying_) return;
  if (enabled) {
    // A behaviour that has not had its Awake yet only keeps the flag; ActivateTree or
    // AttachComponent enables it after Awake. This happens when one component switches on a later
    // one while the object is being activated.
    if (!behaviour->live_ && behaviour->awoken_) Enable(behaviour);
  } else if (behaviour->live_) {
    Disable(behaviour);
  }
}

// Everything is registered before OnEnable runs, so a behaviour that switches itself off in
// OnEnable is seen as live and is taken out again by Disable.
void SceneInternals::Enable(Behaviour* behaviour) {
  behaviour->live_ = true;
  ++liveChanges;
  Grew(behaviour->gameObject_);
  AddToLists(behaviour);
  if (!behaviour->started_ && !behaviour->startQueued_) {
    // Keeps the behaviour in the queue once, however often it is switched off and on before
    // RunStarts.
    behaviour->startQueued_ = true;
    starts_.push_back(behaviour);
  }
  Call(behaviour, "OnEnable", [&] { behaviour->OnEnable(); });
}

// An entry in the start queue stays where it is; RunStarts drops it if the behaviour is still not
// live by then.
void SceneInternals::Disable(Behaviour* behaviour) {
  behaviour->live_ = false;
  ++liveChanges;
  RemoveFromLists(behaviour);
  Call(behaviour, "OnDisable", [&] { behaviour->OnDisable(); });
}

// The behaviour remembers a ticket rather than its index, and where_ maps the ticket to the index,
// so closing holes need not touch the behaviours. With five entries and no free ticket, the new
// one gets ticket 5 and where_[5] = 5; with ticket 2 free, it gets 2 and where_[2] = 5.
void SceneInternals::AddToLists(Behaviour* behaviour) {
  for (int k = 0; k < 3; ++k) {
    if ((behaviour->skip_ & kListSkipFlags[k]) != 0 || behaviour->listSlot_[k] >= 0) continue;
    int32_t ticket;
    if (!freeTickets_[k].empty()) {
      ticket = freeTickets_[k].back();
      freeTickets_[k].pop_back();
    } else {
      ticket = static_cast<int32_t>(where_[k].size());
      where_[k].push_back(-1);
    }
    where_[k][static_cast<size_t>(ticket)] = static_cast<int32_t>(lists_[k].size());
    lists_[k].push_back(Listed{behaviour, ticket});
    behaviour->listSlot_[k] = ticket;
  }
}

// Leaves a hole instead of erasing, so the indices of a running pass stay valid. The ticket can be
// given out again at once although the hole still carries it, because CloseListHoles skips holes
// and never writes where_ for them.
void SceneInternals::Unlist(int which, Behaviour* behaviour, size_t index) {
  Listed& entry = lists_[which][index];
  freeTickets_[which].push_back(entry.ticket);
  entry.behaviour = nullptr;
  holes_[which] = true;
  behaviour->listSlot_[which] = -1;
}

void SceneInternals::RemoveFromLists(Behaviour* behaviour) {
  for (int k = 0; k < 3; ++k) {
    const int32_t ticket = behaviour->listSlot_[k];
    if (ticket < 0) continue;
    Unlist(k, behaviour, static_cast<size_t>(where_[k][static_cast<size_t>(ticket)]));
  }
}

// Moves the remaining entries forward in order and updates their tickets. For A with ticket 0, a
// hole, and B with ticket 2, where[0] becomes 0, where[2] becomes 1 and the list shrinks to two.
// The write position never passes the read position, so no unread entry is lost.
void SceneInternals::CloseListHoles(int which) {
  if (!holes_[which]) return;
  std::vector<Listed>& list = lists_[which];
  std::vector<int32_t>& where = where_[which];
  size_t kept = 0;
  for (const Listed& entry : list) {
    if (entry.behaviour == nullptr) continue;
    where[static_cast<size_t>(entry.ticket)] = static_cast<int32_t>(kept);
    list[kept++] = entry;
  }
  list.resize(kept);
  holes_[which] = false;
}

void SceneInternals::RunStarts() {
  // Index loop: a Start may enable new behaviours, which start in this same pass.
  for (size_t i = 0; i < starts_.size(); ++i) {
    Behaviour* behaviour = starts_[i];
    if (behaviour == nullptr) continue;
    // The slot and startQueued_ are cleared together before Start: FreeComponent searches the
    // queue only while the flag is set, so a behaviour destroyed in its own Start must not be left
    // here.
    starts_[i] = nullptr;
    behaviour->startQueued_ = false;
    // A behaviour switched off before its Start loses its place without being marked as started,
    // so the next Enable queues it again.
    if (!behaviour->live_ || behaviour->started_) continue;
    behaviour->started_ = true;
    Call(behaviour, "Start", [&] { behaviour->Start(); });
  }
  starts_.clear();
}

void SceneInternals::RunList(List which) {
  // One pass a list, each with its own call and skip flag fixed, so that a behaviour costs its call alone.
  switch (which) {
    case kUpdate:
      RunPass<kUpdate>();
      break;
    case kLate:
      RunPass<kLate>();
      break;
    case kFixed:
      RunPass<kFixed>();
      break;
  }
}

template <SceneInternals::List Which>
void SceneInternals::RunPass() {
  // Holes are closed before and after the pass, not during it, because the loop and where_ both
  // count on entries keeping their index.
  CloseListHoles(Which);
  std::vector<Listed>& list = lists_[Which];
  const char* const callback = kListCallbacks[Which];
  constexpr uint8_t skip = kListSkipFlags[Which];
  // The behaviours lie all over the heap: each is asked for a few calls ahead of its own, so that its
  // memory is on its way while the ones before it run.
  constexpr size_t kAhead = 4;
  // Behaviours enabled during the pass wait for the next frame; removed ones leave a hole.
  const size_t count = list.size();
  auto ask = [&](size_t at) {
    if (const Behaviour* ahead = list[at].behaviour) {
      __builtin_prefetch(ahead);             // its class, for the call
      __builtin_prefetch(&ahead->started_);  // what is read before it
    }
  };
  // The first four are asked for here and the rest from inside the loop. With ten entries, 0 to 3
  // are asked for now, entry 4 at i = 0, and entry 9 at i = 5.
  for (size_t i = 0; i < count && i < kAhead; ++i) ask(i);
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) ask(i + kAhead);
    Behaviour* behaviour = list[i].behaviour;
    // A behaviour that is listed but has not had its Start is passed over until RunStarts has
    // reached it.
    if (behaviour == nullptr || !behaviour->started_) continue;
    if constexpr (Which == kUpdate) {
      Call(behaviour, callback, [&] { behaviour->Update(); });
    } else if constexpr (Which == kLate) {
      Call(behaviour, callback, [&] { behaviour->LateUpdate(); });
    } else {
      Call(behaviour, callback, [&] { behaviour->FixedUpdate(); });
    }
    // The empty base version ran: this class does not use the call, leave it out from now on.
    if (list[i].behaviour == behaviour && (behaviour->skip_ & skip) != 0) Unlist(Which, behaviour, i);
  }
  CloseListHoles(Which);
}

void SceneInternals::SendToLive(const char* callback, const std::function<void(Behaviour*)>& send) {
  // Receivers are gathered before the first call, so callbacks can change the tree freely. The
  // second loop checks each one again: those destroyed or switched off meanwhile are left out, and
  // those enabled meanwhile do not get this call.
  std::vector<Ref<Behaviour>> targets;
  for (Transform* root : std::vector<Transform*>(roots.items())) {
    std::vector<void*> found;
    CollectComponents(root->gameObject(), &CastTo<Behaviour>, Reach::Children, false, found);
    for (void* p : found) {
      auto* behaviour = static_cast<Behaviour*>(p);
      if (behaviour->live_) targets.emplace_back(behaviour);
    }
  }
  for (const Ref<Behaviour>& target : targets) {
    Behaviour* behaviour = target.get();
    if (behaviour == nullptr || !behaviour->live_) continue;
    Call(behaviour, callback, [&] { send(behaviour); });
  }
}

namespace {
// A tree-change call to every behaviour of the object that takes part (enabled, active, awoken).
template <typename Call>
void TellLive(GameObject* object, const char* callback, Call call) {
  auto& components = object->components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (Behaviour* behaviour = AsBehaviour(components[i]); behaviour != nullptr && behaviour->isActiveAndEnabled()) {
      GuardedCall(behaviour, callback, [&] { call(behaviour); });
    }
  }
}
}  // namespace

void SceneInternals::NotifyParentChanged(GameObject* object) {
  TellLive(object, "OnTransformParentChanged", [](Behaviour* b) { b->OnTransformParentChanged(); });
}

void SceneInternals::NotifyChildrenChanged(GameObject* object) {
  TellLive(object, "OnTransformChildrenChanged", [](Behaviour* b) { b->OnTransformChildrenChanged(); });
}

// ---------------------------------------------------------------------------------------------
// Destruction

void SceneInternals::QueueDestroy(Object* object, bool isObject, float delaySeconds) {
  // isObject tells which type the pointer really has, since the casts below are unchecked.
  // Requests for templates and for transforms are refused with a log entry.
  if (object == nullptr || object->destroying_) return;
  Pending pending;
  const GameObject* owner = isObject ? static_cast<GameObject*>(object) : static_cast<Component*>(object)->gameObject();
  if (owner != nullptr && owner->template_) {
    // The asset store keeps its templates for the whole run and hands out plain pointers to them.
    Log::Error("Destroy: '" + owner->name_ + "' belongs to a prefab template; destroy its instances instead");
    return;
  }
  if (isObject) {
    pending.object = static_cast<GameObject*>(object);
  } else {
    auto* component = static_cast<Component*>(object);
    if (dynamic_cast<Transform*>(component) != nullptr) {
      Log::Error("Destroy: a transform goes only with its object ('" + component->name() + "')");
      return;
    }
    pending.component = component;
  }
  if (delaySeconds > 0.0f) {
    // At time 10 with a delay of 2.5 the request is due at 12.5. Timed requests do not set
    // destroyPending_, so an immediate destroy can still overtake one.
    pending.at = Clock().time + delaySeconds;
  } else {
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
    // A negative time means due at once; DestroyQueued compares only times from zero up with the
    // clock.
    pending.at = -1.0;
  }
  destroys_.push_back(std::move(pending));
}

void SceneInternals::DestroyQueued() {
  // OnDestroy may ask for more destroys; they go in the same frame, in rounds.
  for (int round = 0; round < 16 && !destroys_.empty(); ++round) {
    // The queue is swapped out before it is walked, so requests made in OnDestroy collect in
    // destroys_ for the next round and do not move the list being read.
    destroysRunning_.clear();
    destroysRunning_.swap(destroys_);
    bool any = false;
    const double now = Clock().time;
    // The objects' component lists and child lists are asked for all at once, so that a long scene
    // does not wait for them one object at a time.
    for (const Pending& pending : destroysRunning_) {
      if (const GameObject* object = pending.object.get()) {
        __builtin_prefetch(object->components_.data());
        __builtin_prefetch(&object->transform_->children_);
      }
    }
    for (Pending& pending : destroysRunning_) {
      if (pending.at >= 0.0 && pending.at > now) {
        // Not due yet, so it goes back to the queue. A round that does nothing but this leaves any
        // false and ends the loop, which would otherwise pass the same requests round again.
        destroys_.push_back(std::move(pending));
        continue;
      }
      any = true;
      // Both references may be empty by now, for example when an earlier request in this round
      // destroyed the parent and its whole tree.
      if (GameObject* object = pending.object.get()) {
        DestroyNow(object, true);
      } else if (Component* component = pending.component.get()) {
        DestroyNow(component);
      }
    }
    destroysRunning_.clear();
    if (!any) break;
  }
  // Child lists punched by the queued destroys are compacted once, after the last round.
  CloseHoles();
}

// Sends OnDestroy through the whole tree, parents first, before anything is freed, so callbacks
// can still reach the other objects of the tree. Behaviours that never had Awake get no OnDestroy,
// and destroying_ prevents a second one.
void SceneInternals::SendDestroy(GameObject* object) {
  auto& components = object->components_;
  for (size_t i = 0; i < components.size(); ++i) {
    Behaviour* behaviour = AsBehaviour(components[i]);
    if (behaviour != nullptr && behaviour->awoken_ && !behaviour->destroying_) {
      behaviour->destroying_ = true;
      Call(behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
    }
  }
  const auto& children = object->transform_->children_.items();
  for (size_t i = 0; i < children.size(); ++i) SendDestroy(children[i]->gameObject());
}

// Setting destroying_ first turns a repeated request from a callback into a no-op. Then come
// OnDisable, OnDestroy, unlinking and freeing, in that order. The parent is noted before Unplace
// clears it, and is told only after the child has gone, unless it is being destroyed itself.
void SceneInternals::DestroyNow(GameObject* object, bool fromQueue) {
  if (object->destroying_) return;
  object->destroying_ = true;
  if (object->activeInHierarchy_) DeactivateTree(object);
  SendDestroy(object);
  Transform* parent = object->transform_->parent_;
  Unplace(object, fromQueue);
  FreeTree(object);
  if (parent != nullptr && !parent->gameObject()->destroying_) NotifyChildrenChanged(parent->gameObject());
}

void SceneInternals::DestroyNow(Component* component) {
  if (component->destroying_) return;
  GameObject* object = component->gameObject_;
  if (object == nullptr) return;
  if (dynamic_cast<Transform*>(component) != nullptr) {
    Log::Error("DestroyImmediate: a transform goes only with its object ('" + object->name() + "')");
    return;
  }
  component->destroying_ = true;
  if (Behaviour* behaviour = AsBehaviour(component)) {
    if (behaviour->live_) Disable(behaviour);
    RoutineTask::StopAll(behaviour);
    if (behaviour->awoken_) Call(behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
  }
  auto& list = object->components_;
  // Looked up only now, because the callbacks above may have added or removed components and
  // shifted positions.
  auto it = std::find(list.begin(), list.end(), component);
  if (it != list.end()) list.erase(it);
  object->ComponentsChanged();
  FreeComponent(component);
}

// Last stop before the delete: the call lists and the start queue hold plain pointers, so the
// behaviour is taken out of them here. Its start entry is set to null rather than erased, because
// RunStarts may be walking the queue by index.
void SceneInternals::FreeComponent(Component* component) {
  if (Behaviour* behaviour = AsBehaviour(component)) {
    RoutineTask::StopAll(behaviour);
    RemoveFromLists(behaviour);
    if (behaviour->startQueued_) std::replace(starts_.begin(), starts_.end(), behaviour, static_cast<Behaviour*>(nullptr));
  }
  delete component;
}

// Frees children before the object's own components. Links are cut directly, without Unplace or
// any callbacks, so SendDestroy must have run before if OnDestroy is wanted.
void SceneInternals::FreeTree(GameObject* object) {
  ++shapeChanges;
  object->destroying_ = true;
  ForgetHoles(&object->transform_->children_);
  while (Transform* last = object->transform_->children_.PopBack()) {
    GameObject* child = last->gameObject();
    child->transform_->LeaveCleanList();
    child->transform_->parent_ = nullptr;
    FreeTree(child);
  }
  // The transform goes last: other components may read it while they go.
  auto& components = object->components_;
  while (components.size() > 1) {
    Component* component = components.back();
    components.pop_back();
    FreeComponent(component);
  }
  if (!components.empty()) {
    FreeComponent(components.back());
    components.clear();
  }
  object->transform_ = nullptr;
  // Templates were not counted by NewObject or FinishBuilding, so they are not subtracted either.
  if (!object->template_) --objectCount;
  delete object;
}

void SceneInternals::Clear() {
  // OnDestroy may make new objects; a few rounds catch those, and nothing loops for ever.
  for (int round = 0; round < 8 && !roots.empty(); ++round) {
    // The roots are copied as references because DestroyNow edits the root list, and an OnDestroy
    // may take another root with it.
    std::vector<Ref<GameObject>> all;
    all.reserve(roots.size());
    for (Transform* root : roots.items()) all.emplace_back(root->gameObject());
    for (const Ref<GameObject>& root : all) {
      if (GameObject* object = root.get()) DestroyNow(object);
    }
  }
  destroys_.clear();
  starts_.clear();
}

// ---------------------------------------------------------------------------------------------
// Cloning

struct CloneWork {
  // Every original with its clone, objects and components, in the order they were copied.
  std::vector<std::pair<const Object*, Object*>> pairs;
  // The copied components alone, so that the OnCloned calls need not pick them out of pairs.
  std::vector<Component*> clones;
  // Some clone's class has an OnCloned of its own: the clones then get the whole map.
  bool onCloned = false;
};

namespace {

// The objects and components of a tree, so that the copy sizes its lists once.
void CountTree(const GameObject* object, size_t& objects, size_t& components) {
  ++objects;
  components += object->components().size();
  for (Transform* child : object->transform()->children()) CountTree(child->gameObject(), objects, components);
}

// The clones of a copy found by their originals, for pointing the copied Refs at them: one block of
// slots (open addressing) instead of a node on the heap for each object and component.
class ClonesByOriginal {
 public:
  // The size is a power of two, so mask_ can replace a division, and at least twice the number of
  // pairs. For 20 pairs it goes 16, 32, 64, with mask 63. The pairs must stay unchanged while this
  // index is in use.
  ClonesByOriginal(const std::vector<std::pair<const Object*, Object*>>& pairs, std::vector<uint32_t>& slots)
      : pairs_(pairs), slots_(slots) {
    size_t size = 16;
    while (size < pairs.size() * 2) size *= 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
    for (uint32_t i = 0; i < pairs.size(); ++i) {
      size_t at = Home(pairs[i].first);
      while (slots_[at] != 0) at = (at + 1) & mask_;
      slots_[at] = i + 1;
    }
  }

  // The search ends at the first free slot, and there is one because at most half are filled. Null
  // means the object lies outside the copied tree.
  Object* Find(const Object* original) const {
    for (size_t at = Home(original);; at = (at + 1) & mask_) {
      const uint32_t slot = slots_[at];
      if (slot == 0) return nullptr;
      if (pairs_[slot - 1].first == original) return pairs_[slot - 1].second;
    }
  }

 private:
  // Heap addresses usually share their low bits, so those are dropped. The multiplication then
  // spreads the rest, and the upper half of the product picks the slot.
  size_t Home(const Object* original) const {
    const uint64_t bits = reinterpret_cast<uintptr_t>(original) >> 4;
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
  }

  const std::vector<std::pair<const Object*, Object*>>& pairs_;
  std::vector<uint32_t>& slots_;  // index into pairs_ plus one; 0 is free
  size_t mask_ = 0;
};

// The lists of the last copy, kept for the next: the game copies one tree after another all through a
// room. A copy started while another is under way finds them taken and makes its own.
struct CloneSpares {
  std::vector<std::pair<const Object*, Object*>> pairs;
  std::vector<Component*> clones;
  std::vector<RefBase*> refs;
  std::vector<uint32_t> slots;
};
CloneSpares& Spares() {
  static auto* spares = new CloneSpares();  // never destroyed, like the scene
  return *spares;
}

// Swapping leaves the spare empty while the buffer is in use, so a nested copy cannot share it.
// Clearing drops the old entries but keeps the memory.
template <typename T>
void TakeSpare(std::vector<T>& into, std::vector<T>& spare) {
  into.swap(spare);
  into.clear();
}

}  // namespace

GameObject* SceneInternals::CloneTree(const GameObject* original, CloneWork& work) {
  // Copies the tree with plain links and building_ set, so no callbacks run and nothing enters the
  // scene yet. FinishBuilding and Place do that afterwards.
  auto* object = new GameObject(original->name_);
  object->tag_ = original->tag_;
  object->layer_ = original->layer_;
  object->activeSelf_ = original->activeSelf_;
  object->building_ = true;
  work.pairs.emplace_back(original, object);
  object->components_.reserve(original->components_.size());
  for (Component* component : original->components_) {
    Component* copy = component->type_->clone(*component);
    // A component that cannot be cloned is left out and the rest of the copy goes on.
    if (copy == nullptr) {
      Log::Error("Instantiate: " + component->typeName() + " on '" + original->name_ + "' cannot be cloned");
      continue;
    }
    copy->type_ = component->type_;
    copy->gameObject_ = object;
    object->components_.push_back(copy);
    work.pairs.emplace_back(component, copy);
    work.clones.push_back(copy);
    work.onCloned = work.onCloned || component->type_->ownOnCloned;
  }
  object->transform_ = static_cast<Transform*>(object->components_.front());
  for (Transform* child : original->transform_->children_.items()) {
    GameObject* childClone = CloneTree(child->gameObject(), work);
    childClone->transform_->parent_ = object->transform_;
    object->transform_->children_.Append(childClone->transform_);
  }
  return object;
}

// Counting happens here rather than in CloneTree, once it is known whether the copy is a template.
// The active flag starts as false throughout, so that ActivateTree later wakes each part that
// should be awake.
void SceneInternals::FinishBuilding(GameObject* object, bool asTemplate) {
  object->building_ = false;
  object->template_ = asTemplate;
  object->activeInHierarchy_ = false;
  if (!asTemplate) ++objectCount;
  for (Transform* child : object->transform_->children_.items()) FinishBuilding(child->gameObject(), asTemplate);
}

GameObject* SceneInternals::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                                        const Vector3* position, const Quaternion* rotation) {
  if (original == nullptr) {
    Log::Error("Instantiate: the original is missing");
    return nullptr;
  }
  if (original->destroying_) {
    Log::Error("Instantiate: '" + original->name_ + "' is being destroyed");
    return nullptr;
  }
  const Vector3 worldPosition = position != nullptr ? *position : original->transform_->position();
  const Quaternion worldRotation = rotation != nullptr ? *rotation : original->transform_->rotation();

  CloneSpares& spares = Spares();
  CloneContext context;
  TakeSpare(context.refs, spares.refs);
  CloneContext*& current = CurrentCloneContext();
  // The outer context is remembered because a component's copying may itself start an Instantiate.
  // It is put back right after CloneTree, so references copied later are not recorded here.
  CloneContext* outer = current;
  current = &context;
  size_t objects = 0;
  size_t components = 0;
  CountTree(original, objects, components);
  CloneWork work;
  TakeSpare(work.pairs, spares.pairs);
  TakeSpare(work.clones, spares.clones);
  work.pairs.reserve(objects + components);
  work.clones.reserve(components);
  GameObject* clone = CloneTree(original, work);
  current = outer;

  // Ref fields copied into the clones that point into the original tree now point at the clones.
  if (!context.refs.empty()) {
    std::vector<uint32_t> slots;
    TakeSpare(slots, spares.slots);
    const ClonesByOriginal clones(work.pairs, slots);
    for (RefBase* ref : context.refs) {
      if (ref == nullptr) continue;
      if (Object* target = ref->object()) {
        // A reference from a door to its own handle now leads to the cloned handle. One to an
        // object outside the tree has no entry and keeps its target.
        if (Object* cloned = clones.Find(target)) ref->Assign(cloned);
      }
    }
    spares.slots.swap(slots);
  }
  spares.refs.swap(context.refs);
  if (work.onCloned) {
    // Built only when some class asks for it, and after the references are corrected, so OnCloned
    // sees fields that already point at the clones.
    CloneMap map;
    map.map_.reserve(work.pairs.size());
    for (const auto& [from, to] : work.pairs) map.map_.emplace(const_cast<Object*>(from), to);
    for (Component* component : work.clones) {
      GuardedCall(component, "OnCloned", [&] { component->OnCloned(map); });
    }
  }
  // The lists go back before activation, so an Instantiate called from Awake can use their memory
  // again.
  spares.pairs.swap(work.pairs);
  spares.clones.swap(work.clones);

  const bool asTemplate = parent != nullptr && parent->gameObject()->template_;
  FinishBuilding(clone, asTemplate);
  Transform* transform = clone->transform_;
  transform->parent_ = nullptr;
  Place(clone, parent);
  // A new root, or a clone that keeps its world position, gets the world pose taken at the start.
  // Otherwise the copied local values count under the new parent, and the position and rotation
  // arguments have no effect.
  if (parent == nullptr || worldPositionStays) {
    transform->SetPositionAndRotation(worldPosition, worldRotation);
  } else {
    transform->InvalidateWorld();
  }
  if (parent != nullptr) NotifyChildrenChanged(parent->gameObject());
  // Activation comes last, so Awake finds the clone linked, posed and with its references
  // corrected.
  if (!asTemplate && clone->activeSelf_ && ParentActive(clone)) ActivateTree(clone);
  return clone;
}

// ---------------------------------------------------------------------------------------------
// Hooks

int SceneInternals::AddHook(FramePhase phase, std::function<void()> hook, int order) {
  // The counter gives each hook its own id, which is also the handle for RemoveHook.
  Hook entry{++lastHookId_, order, phase, std::move(hook)};
  if (runningHooks_) {
    hooksToAdd_.push_back(std::move(entry));  // the running pass must not see its vector move
  } else {
    InsertHook(std::move(entry));
  }
  return lastHookId_;
}

void SceneInternals::InsertHook(Hook entry) {
  // Hooks with equal order run in the order they were added: with orders 0 and 10 present, another
  // 0 goes between them.
  auto at = std::upper_bound(hooks_.begin(), hooks_.end(), entry,
                             [](const Hook& a, const Hook& b) { return a.order < b.order; });
  hooks_.insert(at, std::move(entry));
}

void SceneInternals::RemoveHook(int id) {
  // Only the function is cleared, so a running pass keeps its vector intact. The waiting list is
  // searched too, since a hook may be removed before it was ever inserted.
  for (Hook& hook : hooks_) {
    if (hook.id == id) hook.run = nullptr;  // swept after the pass
  }
  for (Hook& hook : hooksToAdd_) {
    if (hook.id == id) hook.run = nullptr;
  }
}

void SceneInternals::RunHooks(FramePhase phase) {
  // While this is set, AddHook puts new hooks aside, so they first run in a later pass. An
  // exception is logged and the remaining hooks still run.
  runningHooks_ = true;
  for (Hook& hook : hooks_) {
    if (hook.phase != phase || !hook.run) continue;
    try {
      hook.run();
    } catch (...) {
      std::string what;
      try {
        throw;
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
        what = "unknown exception";
      }
      Log::Error("frame hook: " + what);
    }
  }
  runningHooks_ = false;
  // Emptied hooks are swept whatever their phase, and those waiting are inserted by order unless
  // they were removed in the meantime.
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.run; }), hooks_.end());
  for (Hook& hook : hooksToAdd_) {
    if (hook.run) InsertHook(std::move(hook));
  }
  hooksToAdd_.clear();
}

}  // namespace engine::detail
