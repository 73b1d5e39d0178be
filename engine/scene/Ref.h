// A weak handle to a game object or component: reads as empty once its object has been destroyed (after
// the deferred destroy ran). This is how game code asks "is this object still alive". Copying a Ref is
// cheap (one shared life block per object). Ref fields of a component are redirected to the clones when
// its object is cloned with Instantiate.
#pragma once
#include <cstddef>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

namespace detail {

// The untyped part of every Ref; also what Instantiate redirects.
class RefBase {
 public:
  // The object, or nullptr once it is destroyed.
  Object* object() const { return life_ != nullptr && life_->alive ? object_ : nullptr; }

 protected:
  RefBase() = default;
  explicit RefBase(Object* object);
  RefBase(const RefBase& other);
  RefBase(RefBase&& other) noexcept;
  RefBase& operator=(const RefBase& other);
  RefBase& operator=(RefBase&& other) noexcept;
  ~RefBase();
  void Assign(Object* object);

 private:
  friend class SceneInternals;
  void Release();
  void Track();
  void Untrack();

  Object* object_ = nullptr;
  Life* life_ = nullptr;
};

}  // namespace detail

// T may be only declared where a Ref of it is a field: it is checked where the Ref is read.
template <typename T>
class Ref : public detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                              // NOLINT(google-explicit-constructor)
  Ref(T* object) : RefBase(static_cast<Object*>(const_cast<std::remove_const_t<T>*>(object))) {}  // NOLINT
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : RefBase(static_cast<Object*>(const_cast<std::remove_const_t<T>*>(static_cast<T*>(other.get())))) {}  // NOLINT

  Ref& operator=(T* object) {
    Assign(static_cast<Object*>(const_cast<std::remove_const_t<T>*>(object)));
    return *this;
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref& operator=(const Ref<U>& other) {
    Assign(static_cast<Object*>(const_cast<std::remove_const_t<T>*>(static_cast<T*>(other.get()))));
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Assign(nullptr);
    return *this;
  }

  // nullptr once the object is destroyed.
  T* get() const {
    static_assert(std::is_base_of_v<Object, T>, "Ref holds game objects and components");
    return static_cast<T*>(object());
  }
  operator T*() const { return get(); }  // NOLINT(google-explicit-constructor)
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void Reset() { Assign(nullptr); }
};

// Game objects are held by Ref in many headers that only declare the class: their Ref reads the object
// out of line, so that a Ref<GameObject> field or accessor needs no more than the name.
template <>
GameObject* Ref<GameObject>::get() const;

}  // namespace engine
