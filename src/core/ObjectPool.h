// Pools of plain objects: a stack of parked objects made with T's default constructor, with optional
// actions on take and on return, and the shared per-element-type pools of lists, sets and maps that the
// path finder and the text mesh effects reuse. The pool owns every object it made; a taken object stays
// valid for the pool's life. Main thread only; no size limit.
#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Log.h"

namespace Qor {

template <typename T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  explicit ObjectPool(Action actionOnGet = nullptr, Action actionOnRelease = nullptr)
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  T* Get() {
    T* element;
    if (m_Stack.empty()) {
      m_All.push_back(std::make_unique<T>());
      element = m_All.back().get();
      ++countAll;
    } else {
      element = m_Stack.back();
      m_Stack.pop_back();
    }
    if (m_ActionOnGet) m_ActionOnGet(*element);
    return element;
  }

  // Returning the object that was returned last is refused with an error line; one returned twice with
  // others in between is not detected.
  void Release(T* element) {
    if (!m_Stack.empty() && m_Stack.back() == element) {
      engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    m_Stack.push_back(element);
  }

  int countAll = 0;
  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll - countInactive(); }

 private:
  std::vector<T*> m_Stack;
  std::vector<std::unique_ptr<T>> m_All;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
};

}  // namespace Qor

// One shared pool of lists per element type; a returned list comes back empty.
template <typename T>
class ListPool {
 public:
  static std::vector<T>* Get() { return Pool().Get(); }
  static void Release(std::vector<T>* toRelease) { Pool().Release(toRelease); }

 private:
  static Qor::ObjectPool<std::vector<T>>& Pool() {
    static Qor::ObjectPool<std::vector<T>> m_ListPool(nullptr, [](std::vector<T>& l) { l.clear(); });
    return m_ListPool;
  }
};

template <typename T>
class HashSetPool {
 public:
  static std::unordered_set<T>* Get() { return Pool().Get(); }
  static void Release(std::unordered_set<T>* toRelease) { Pool().Release(toRelease); }

 private:
  static Qor::ObjectPool<std::unordered_set<T>>& Pool() {
    static Qor::ObjectPool<std::unordered_set<T>> m_DictPool(nullptr, [](std::unordered_set<T>& s) { s.clear(); });
    return m_DictPool;
  }
};

template <typename K, typename V>
class DictionaryPool {
 public:
  static std::unordered_map<K, V>* Get() { return Pool().Get(); }
  static void Release(std::unordered_map<K, V>* toRelease) { Pool().Release(toRelease); }

 private:
  static Qor::ObjectPool<std::unordered_map<K, V>>& Pool() {
    static Qor::ObjectPool<std::unordered_map<K, V>> m_DictPool(nullptr,
                                                                [](std::unordered_map<K, V>& m) { m.clear(); });
    return m_DictPool;
  }
};
