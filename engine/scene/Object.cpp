/*
 * Keeps the count that lets a Ref outlive its object, and forwards the static create, clone and
 * destroy calls to SceneInternals. An object makes its Life block when a Ref is first pointed at
 * it; the object and the Refs to it each hold one count, and the last to let go deletes the block.
 * Refs constructed from an object or from another Ref also enter themselves in the thread's
 * current clone context, if there is one, and leave it when destroyed.
 */
#include "engine/scene/Object.h"

#include "engine/base/Log.h"
#include "engine/scene/internal/SceneInternals.h"

namespace engine {

namespace detail {

CloneContext*& CurrentCloneContext() {
  static thread_local CloneContext* context = nullptr;
  return context;
}

RefBase::RefBase(Object* object) {
  Assign(object);
  Track();
}

RefBase::RefBase(const RefBase& other) : object_(other.object_), life_(other.life_) {
  if (life_ != nullptr) ++life_->refs;
  Track();
}

RefBase::RefBase(RefBase&& other) noexcept : object_(other.object_), life_(other.life_) {
  other.object_ = nullptr;
  other.life_ = nullptr;
  // The context lists Refs by address, so the new Ref needs an entry of its own; the emptied one
  // keeps its entry until it is destroyed.
  Track();
}

RefBase& RefBase::operator=(const RefBase& other) {
  if (this != &other) {
    if (other.life_ != nullptr) ++other.life_->refs;
    Release();
    object_ = other.object_;
    life_ = other.life_;
  }
  return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
  if (this != &other) {
    Release();
    object_ = other.object_;
    life_ = other.life_;
    other.object_ = nullptr;
    other.life_ = nullptr;
  }
  return *this;
}

RefBase::~RefBase() {
  Untrack();
  Release();
}

void RefBase::Assign(Object* object) {
  Life* life = object != nullptr ? object->LifeBlock() : nullptr;
  if (life != nullptr) ++life->refs;
  Release();
  object_ = object;
  life_ = life;
}

void RefBase::Release() {
  if (life_ != nullptr && --life_->refs == 0) delete life_;
  life_ = nullptr;
  object_ = nullptr;
}

void RefBase::Track() {
  if (CloneContext* context = CurrentCloneContext()) context->refs.push_back(this);
}

void RefBase::Untrack() {
  CloneContext* context = CurrentCloneContext();
  if (context == nullptr) return;
  // A Ref gone within the copy is almost always one made a moment before: looked for from the end.
  auto& refs = context->refs;
  for (size_t i = refs.size(); i-- > 0;) {
    if (refs[i] == this) {
      // Blanked rather than erased, so the other entries keep their places; the list can therefore
      // hold nullptr.
      refs[i] = nullptr;
      return;
    }
  }
}

}  // namespace detail

Object::~Object() {
  if (life_ != nullptr) {
    // Refs still hold the object's address, and this flag is what makes them read as empty. With
    // two Refs the count goes from 3 to 2 here, and the second Ref to let go deletes the block.
    life_->alive = false;
    if (--life_->refs == 0) delete life_;
  }
}

detail::Life* Object::LifeBlock() const {
  if (life_ == nullptr) life_ = new detail::Life();
  return life_;
}

void Object::Destroy(GameObject* object, float delaySeconds) {
  // The flag tells a game object (true) from a component (false).
  detail::SceneInternals::Get().QueueDestroy(object, true, delaySeconds);
}

void Object::Destroy(Component* component, float delaySeconds) {
  detail::SceneInternals::Get().QueueDestroy(component, false, delaySeconds);
}

void Object::DestroyImmediate(GameObject* object) {
  if (object != nullptr) detail::SceneInternals::Get().DestroyNow(object);
}

void Object::DestroyImmediate(Component* component) {
  if (component != nullptr) detail::SceneInternals::Get().DestroyNow(component);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  return detail::SceneInternals::Get().Instantiate(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
  return detail::SceneInternals::Get().Instantiate(original, parent, true, &position, &rotation);
}

void Object::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  if (object->transform()->parent() != nullptr) {
    Log::Warning("DontDestroyOnLoad only keeps root objects: '" + object->name() + "' has a parent");
    return;
  }
  detail::SceneInternals::MarkPersistent(object);
}

}  // namespace engine
