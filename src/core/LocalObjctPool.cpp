/*
 * Pools copies of template objects in named caches that belong to one component. Each cache has a
 * queue of parked items and a list of those handed out; DeQueueObject and EnQueue move items
 * between the two. CreateCache must come before either, and again after ClearAllCache, which
 * forgets the templates too.
 */
#include "src/core/LocalObjctPool.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/Debugger.h"
#include "src/core/SdkManager.h"

LocalObjctPool* LocalObjctPool::Create(engine::Transform* parent) {
  engine::GameObject* host = engine::GameObject::Create("LocalPool", parent);
  LocalObjctPool* pool = host->AddComponent<LocalObjctPool>();
  // Items parked under the host stay hidden with it, so a user of a reused item has to give it
  // another parent.
  host->SetActive(false);
  return pool;
}

void LocalObjctPool::CreateCache(const std::string& cacheName, engine::GameObject* copyItem) {
  CreateCache(cacheName, transform(), copyItem);
}

void LocalObjctPool::CreateCache(const std::string& cacheName, engine::Transform* parent,
                                 engine::GameObject* copyItem) {
  // The first call for a name wins; a later one changes neither template nor parent.
  if (m_Cache.count(cacheName)) return;
  Cache& cache = m_Cache[cacheName];
  cache.copyItem = copyItem;
  cache.rootParent = parent;
}

engine::GameObject* LocalObjctPool::DeQueueObject(const std::string& cacheName, const std::string& name) {
  auto it = m_Cache.find(cacheName);
  if (it == m_Cache.end()) {
    SdkManager::Bugly_Report("LocalObjctPool", "dequeue from a cache never created: " + cacheName);
    return nullptr;
  }
  Cache& cache = it->second;
  engine::GameObject* o = nullptr;
  // Parked items destroyed elsewhere read as null and are dropped on the way: a queue of two dead
  // entries and A gives A.
  while (o == nullptr && !cache.cache.empty()) {
    o = cache.cache.front().get();
    cache.cache.pop_front();
  }
  if (o == nullptr) {
    engine::GameObject* copyItem = cache.copyItem.get();
    if (copyItem == nullptr) return nullptr;
    o = engine::Object::Instantiate(copyItem);
  }
  cache.collection.push_back(o);
  // Without a name, a reused item keeps the one from its last use.
  if (!name.empty()) o->SetName(name);
  o->SetActive(true);
  return o;
}

void LocalObjctPool::EnQueue(const std::string& cacheName, engine::GameObject* item) {
  auto it = m_Cache.find(cacheName);
  if (it == m_Cache.end()) {
    Debugger::Log("enqueue " + cacheName + " dont have");
    return;
  }
  if (item == nullptr) return;
  Cache& cache = it->second;
  item->SetActive(false);
  item->transform()->SetParent(cache.rootParent.get(), true);
  cache.cache.push_back(item);
  for (auto c = cache.collection.begin(); c != cache.collection.end(); ++c) {
    if (c->get() == item) {
      // Erasing invalidates the iterator, so the loop must stop here.
      cache.collection.erase(c);
      break;
    }
  }
}

void LocalObjctPool::Collect(const std::string& cacheName) {
  auto it = m_Cache.find(cacheName);
  if (it == m_Cache.end()) return;
  // Works on a copy because EnQueue erases from the collection. Going backwards, A, B, C are
  // parked as C, B, A.
  std::vector<engine::Ref<engine::GameObject>> handedOut = it->second.collection;
  for (auto r = handedOut.rbegin(); r != handedOut.rend(); ++r)
    if (engine::GameObject* o = r->get()) EnQueue(cacheName, o);
  // Drops the entries whose objects were already destroyed, which EnQueue never saw.
  it->second.collection.clear();
}

void LocalObjctPool::ClearCache(const std::string& cacheName) {
  auto it = m_Cache.find(cacheName);
  if (it == m_Cache.end()) return;
  // Brings handed-out items back first, so they are destroyed too. The template stays, and
  // DeQueueObject can still make new copies.
  Collect(cacheName);
  // Parked items are inactive and run nothing, so they can go at once rather than at the frame's end.
  for (auto& ref : it->second.cache)
    if (engine::GameObject* o = ref.get()) engine::Object::DestroyImmediate(o);
  it->second.cache.clear();
}

void LocalObjctPool::ClearAllCache() {
  // ClearCache empties an entry without erasing it, which keeps this loop valid.
  for (auto& entry : m_Cache) ClearCache(entry.first);
  m_Cache.clear();
}

const LocalObjctPool::Cache* LocalObjctPool::GetCache(const std::string& cacheName) const {
  auto it = m_Cache.find(cacheName);
  // Points into m_Cache, so it must not be kept past ClearAllCache.
  return it == m_Cache.end() ? nullptr : &it->second;
}

void LocalObjctPool::SetItemActive(engine::Component* item, bool active) { item->gameObject()->SetActive(active); }

void LocalObjctPool::SetItemLocalPosition(engine::Component* item, float x, float y) {
  // Any earlier z is replaced by 0.
  item->transform()->SetLocalPosition({x, y, 0.0f});
}
