// Named caches of UI items, each with its template, on a hidden object "LocalPool" of a screen: the
// screen takes one item per list row while filling, and collects them all before filling again. Parked
// items wait inactive, first in first out. Dies with the screen object it was made under.
#pragma once
#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/core/GameLogic.h"
#include "src/core/Singleton.h"

class LocalObjctPool : public engine::Behaviour {
 public:
  struct Cache {
    engine::Ref<engine::GameObject> copyItem;
    std::vector<engine::Ref<engine::GameObject>> collection;  // handed out, in hand-out order
    std::deque<engine::Ref<engine::GameObject>> cache;        // parked
    engine::Ref<engine::Transform> rootParent;
  };

  static LocalObjctPool* Create(engine::Transform* parent);

  // A name is created once; later calls keep the first cache.
  void CreateCache(const std::string& cacheName, engine::GameObject* copyItem);
  void CreateCache(const std::string& cacheName, engine::Transform* parent, engine::GameObject* copyItem);
  template <typename T>
  void CreateCache(engine::GameObject* copyItem) {
    CreateCache(NameOf<T>(), copyItem);
  }
  template <typename T>
  void CreateCache(engine::Transform* parent, engine::GameObject* copyItem) {
    CreateCache(NameOf<T>(), parent, copyItem);
  }

  // The front parked object, or a new copy of the template at the scene's root; handed out, renamed when
  // name is not empty, activated; its T component (none for a cache never created, with a report).
  template <typename T>
  T* DeQueue() {
    return DeQueueWithName<T>(NameOf<T>(), "");
  }
  template <typename T>
  T* DeQueue(const std::string& cacheName) {
    return DeQueueWithName<T>(cacheName, "");
  }
  template <typename T>
  T* DeQueueWithName(const std::string& name) {
    return DeQueueWithName<T>(NameOf<T>(), name);
  }
  template <typename T>
  T* DeQueueWithName(const std::string& cacheName, const std::string& name) {
    engine::GameObject* o = DeQueueObject(cacheName, name);
    return static_cast<T*>(engine::detail::FindComponent(o, &engine::detail::CastTo<T>, engine::detail::Reach::Self, true));
  }
  engine::GameObject* DeQueueObject(const std::string& cacheName, const std::string& name);

  template <typename T>
  void EnQueue(engine::GameObject* item) {
    EnQueue(NameOf<T>(), item);
  }
  void EnQueue(const std::string& cacheName, engine::GameObject* item);
  template <typename T>
  void Collect() {
    Collect(NameOf<T>());
  }
  // Returns every handed-out object, the last handed out first.
  void Collect(const std::string& cacheName);
  template <typename T>
  void ClearCache() {
    ClearCache(NameOf<T>());
  }
  // Collect, then destroy every parked object at once; the cache stays with its template.
  void ClearCache(const std::string& cacheName);
  void ClearAllCache();

  const Cache* GetCache(const std::string& cacheName) const;

  // An item's object switched on or off, and moved to a local position: out of line, so that this
  // header needs the game object and the transform by name only.
  static void SetItemActive(engine::Component* item, bool active);
  static void SetItemLocalPosition(engine::Component* item, float x, float y);

  template <typename T>
  static std::string NameOf() {
    return detail_singleton::ShortTypeName(typeid(T));
  }

 private:
  std::map<std::string, Cache> m_Cache;
};

// Items of component type T on a LocalObjctPool that parks used items far off-screen instead of hiding
// them, so refilling a long list does not switch objects on and off (the equipment bag lists).
template <typename T>
class MutiCachePool {
 public:
  void Init(engine::Transform* obj, engine::GameObject* copyitem) {
    mPool = LocalObjctPool::Create(obj);
    mPool->CreateCache<T>(copyitem);
  }
  T* get() {
    T* item = nullptr;
    while (item == nullptr && !mCached.empty()) {
      item = mCached.front().get();
      mCached.erase(mCached.begin());
    }
    if (item != nullptr)
      LocalObjctPool::SetItemActive(item, true);
    else
      item = mPool->DeQueue<T>();
    tempitem = item;
    if (item != nullptr) mUsed.push_back(item);
    return item;
  }
  void cache(T* one) {
    if (one == nullptr) return;
    mCached.push_back(one);
    LocalObjctPool::SetItemActive(one, false);
  }
  // Every used item moves far off-screen, still active, and waits for reuse.
  void clear() {
    for (auto& ref : mUsed) {
      if (T* item = ref.get()) {
        float x = static_cast<float>(GameLogic::Random(-5000, -10000));
        float y = static_cast<float>(GameLogic::Random(-50000, 50000));
        LocalObjctPool::SetItemLocalPosition(item, x, y);
        mCached.push_back(item);
      }
    }
    mUsed.clear();
  }
  // Deactivates the cached items from position count on; the first count stay as they are.
  void hold(int count) {
    for (size_t i = static_cast<size_t>(std::max(count, 0)); i < mCached.size(); ++i)
      if (T* item = mCached[i].get()) LocalObjctPool::SetItemActive(item, false);
  }

  LocalObjctPool* mPool = nullptr;
  T* tempitem = nullptr;
  std::vector<engine::Ref<T>> mUsed;
  std::vector<engine::Ref<T>> mCached;
};
