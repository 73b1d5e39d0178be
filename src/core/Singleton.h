// Singleton templates for scene components. Singleton<T> (the design-table registry, the match
// connection): the first T in the scene, else a new object "(singleton) <T>"; none for the rest of the run
// once its component is destroyed. Qor::SingletonMono<T> (the object pools): a new object named after T,
// made again after it was destroyed. The toolkit's kinds: SingletonMono<T> finds or makes "[@<T>]";
// ManualSingletonMono<T> and SingletonMonoDontDestroy<T> register the component when its object wakes.
// A T that overrides Awake or OnDestroy calls the template's own first.
#pragma once
#include <mutex>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace detail_singleton {
// T's class name without namespaces ("GameObjectPool") and with them ("Qor::Foo").
std::string ShortTypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);
// A new active root object (out of line, so that the templates need the game object by name only).
engine::GameObject* NewObject(std::string name);
}  // namespace detail_singleton

template <typename T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (applicationIsQuitting) return nullptr;
    std::lock_guard<std::mutex> guard(_lock);
    engine::Ref<T>& _instance = _instanceRef();
    if (!_instance) {
      _instance = engine::Object::FindObjectOfType<T>();
      if (!_instance && engine::Object::FindObjectsOfType<T>().size() <= 1) {
        engine::GameObject* object =
            detail_singleton::NewObject("(singleton) " + detail_singleton::FullTypeName(typeid(T)));
        _instance = engine::detail::AddComponentTo<T>(object);
        engine::Object::DontDestroyOnLoad(object);
      }
    }
    return _instance.get();
  }
  // Back to a fresh run (tests).
  static void ResetForTest() {
    _instanceRef().Reset();
    applicationIsQuitting = false;
  }

  static inline bool applicationIsQuitting = false;

 protected:
  void OnDestroy() override {
    _instanceRef().Reset();
    applicationIsQuitting = true;
  }

 private:
  // Function-local, so that T is complete when the handle is made.
  static engine::Ref<T>& _instanceRef() {
    static engine::Ref<T> instance;
    return instance;
  }
  static inline std::mutex _lock;
};

namespace Qor {

// A component that caches its own transform.
class QorMono : public engine::Behaviour {
 public:
  engine::Transform* trans() {
    if (m_transform == nullptr) m_transform = transform();
    return m_transform;
  }

 private:
  engine::Transform* m_transform = nullptr;
};

class Singletonable {
 public:
  virtual ~Singletonable() = default;
  virtual void OnInstanceCreate() {}
};

// A plain object made on the first read; OnInstanceCreate runs on every read.
template <typename T>
class Singleton : public Singletonable {
 public:
  static T& Instance() {
    static T instance;
    instance.OnInstanceCreate();
    return instance;
  }
};

class SingletonableMono : public QorMono {
 public:
  virtual void OnInstanceCreate() {}
};

template <typename T>
class SingletonMono : public SingletonableMono {
 public:
  static T* Instance() {
    engine::Ref<T>& _instance = _instanceRef();
    if (!_instance) {
      engine::GameObject* object = detail_singleton::NewObject(detail_singleton::ShortTypeName(typeid(T)));
      _instance = engine::detail::AddComponentTo<T>(object);
      _instance->OnInstanceCreate();
      engine::Object::DontDestroyOnLoad(object);
    }
    return _instance.get();
  }

 private:
  static engine::Ref<T>& _instanceRef() {
    static engine::Ref<T> instance;
    return instance;
  }
};

}  // namespace Qor

namespace com::Kiv::MobileThird {

// A plain object made when the class is first used.
template <typename T>
class Singleton {
 public:
  static T& instance() { return singleton; }

 private:
  static inline T singleton{};
};

template <typename T>
class SingletonMono : public engine::Behaviour {
 public:
  static T* Instance() {
    engine::Ref<T>& singleton = singletonRef();
    if (!singleton) {
      singleton = engine::Object::FindObjectOfType<T>();
      if (!singleton) {
        engine::GameObject* object =
            detail_singleton::NewObject("[@" + detail_singleton::ShortTypeName(typeid(T)) + "]");
        singleton = engine::detail::AddComponentTo<T>(object);
      }
    }
    return singleton.get();
  }
  static bool IsInstanceValid() { return static_cast<bool>(singletonRef().get()); }

 private:
  static engine::Ref<T>& singletonRef() {
    static engine::Ref<T> singleton;
    return singleton;
  }
};

}  // namespace com::Kiv::MobileThird

// A plain object made on the first read.
template <typename T>
class ManualSingleton {
 public:
  static T& instance() {
    static T singleton;
    return singleton;
  }
};

// Registers the first component that wakes; Instance never creates anything.
template <typename T>
class ManualSingletonMono : public engine::Behaviour {
 public:
  static T* Instance() { return Registered().get(); }
  static bool IsInstanceValid() { return static_cast<bool>(Registered().get()); }

 protected:
  virtual void Initialization() = 0;
  void Awake() override {
    if (Registered().get() != nullptr) return;
    Registered() = static_cast<T*>(this);
    Initialization();
  }
  void OnDestroy() override {
    if (Registered().get() == this) Registered().Reset();
  }

 private:
  static engine::Ref<T>& Registered() {
    static engine::Ref<T> instance;
    return instance;
  }
};

// The first component that wakes registers and stays for the run; a later one destroys its own object.
template <typename T>
class SingletonMonoDontDestroy : public engine::Behaviour {
 public:
  static T* Instance() { return Registered().get(); }

 protected:
  virtual void Initialization() = 0;
  void Awake() override {
    if (Registered().get() != nullptr) {
      engine::Object::Destroy(gameObject());
      return;
    }
    Registered() = static_cast<T*>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    Initialization();
  }

 private:
  static engine::Ref<T>& Registered() {
    static engine::Ref<T> instance;
    return instance;
  }
};
