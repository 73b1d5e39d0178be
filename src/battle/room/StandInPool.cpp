/*
 * Recycles scene objects through one first-in, first-out queue per key. Get moves an object from
 * its queue, or a newly created one, onto the used list, and Cache takes it off again. Both lists
 * hold references that may have gone null, so readers check for that.
 */
#include "src/battle/room/StandInPool.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

engine::GameObject* StandInPool::Get(const std::string& key) {
  auto& queue = idle_[key];
  while (!queue.empty()) {
    engine::GameObject* o = queue.front().get();
    queue.pop_front();
    // A queued entry whose reference has gone null is dropped and the next one tried.
    if (o == nullptr) continue;
    o->SetActive(true);
    used_.push_back(o);
    return o;
  }
  engine::GameObject* o = engine::GameObject::Create(key);
  used_.push_back(o);
  return o;
}

void StandInPool::Cache(const std::string& key, engine::GameObject* o, engine::Transform* parent, int maxcount) {
  if (o == nullptr) return;
  auto& queue = idle_[key];
  for (const auto& ref : queue)
    if (ref.get() == o) return;
  // This comes before the limit check, so an object destroyed there no longer counts as in use.
  used_.erase(std::remove_if(used_.begin(), used_.end(), [o](const auto& r) { return r.get() == o || !r.get(); }),
              used_.end());
  if (maxcount > 0 && static_cast<int>(queue.size()) >= maxcount) {
    engine::Object::Destroy(o);
    return;
  }
  o->SetActive(false);
  o->transform()->SetParent(parent, true);
  queue.push_back(o);
}

int StandInPool::IdleCount(const std::string& key) const {
  auto it = idle_.find(key);
  if (it == idle_.end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return r.get(); }));
}

bool StandInPool::InUse(const engine::GameObject* o) const {
  return std::any_of(used_.begin(), used_.end(), [o](const auto& r) { return r.get() == o; });
}
