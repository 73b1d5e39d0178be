// A stack of parked scene objects (or components) of type T, new ones made by a create function, with
// optional actions on take and on return. Parked objects destroyed meanwhile are skipped.
#pragma once
#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Ref.h"

namespace Qor {

template <typename T>
class SceneObjectPool {
 public:
  using Create = std::function<T*()>;
  using Action = std::function<void(T*)>;

  explicit SceneObjectPool(Create actionCreate, Action actionOnGet = nullptr, Action actionOnRelease = nullptr)
      : m_actionCreate(std::move(actionCreate)),
        m_ActionOnGet(std::move(actionOnGet)),
        m_ActionOnRelease(std::move(actionOnRelease)) {}

  T* Get() {
    T* element = nullptr;
    while (element == nullptr && !m_Stack.empty()) {
      element = m_Stack.back().get();
      m_Stack.pop_back();
    }
    if (element == nullptr) {
      element = m_actionCreate ? m_actionCreate() : nullptr;
      if (element == nullptr) return nullptr;
      ++countAll;
    }
    if (m_ActionOnGet) m_ActionOnGet(element);
    return element;
  }

  // Returning the object that was returned last is refused with an error line.
  void Release(T* element) {
    if (element == nullptr) return;
    if (!m_Stack.empty() && m_Stack.back().get() == element) {
      engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
    if (m_ActionOnRelease) m_ActionOnRelease(element);
    m_Stack.push_back(element);
  }

  // The parked objects that are still alive.
  std::vector<T*> Parked() const {
    std::vector<T*> out;
    for (const auto& ref : m_Stack)
      if (ref.get()) out.push_back(ref.get());
    return out;
  }
  void ClearParked() { m_Stack.clear(); }

  int countAll = 0;
  int countInactive() const { return static_cast<int>(Parked().size()); }
  int countActive() const { return countAll - countInactive(); }

 private:
  std::vector<engine::Ref<T>> m_Stack;
  Create m_actionCreate;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
};

}  // namespace Qor
