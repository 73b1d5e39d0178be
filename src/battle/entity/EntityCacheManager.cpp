/*
 * Hands out models again instead of instantiating new ones, with one queue per resource key. Make
 * names each new object after its key, and Cache finds the queue by that name, so a model must
 * keep its name while it is in use. Get takes from the front of the queue and turns to Make when
 * nothing usable waits. Release destroys the waiting models but not those handed out.
 */
#include "src/battle/entity/EntityCacheManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/GameNode.h"
#include "src/core/ResourceManager.h"

namespace {
engine::GameObject* Make(const std::string& key, engine::Transform* parent) {
  const engine::GameObject* prefab = ResourceManager::Load(key);
  if (prefab == nullptr) return nullptr;
  engine::GameObject* o = engine::Object::Instantiate(prefab, parent);
  o->SetName(key);
  return o;
}
}  // namespace

engine::GameObject* EntityCacheManager::Get(const std::string& key) {
  auto it = mEffectList.find(key);
  if (it != mEffectList.end()) {
    while (!it->second.empty()) {
      engine::Ref<engine::GameObject> o = it->second.front();
      it->second.pop_front();
      // The object may have been destroyed while it waited; its empty reference is dropped and the
      // next one tried.
      if (!o) continue;
      o->SetActive(true);
      o->transform()->SetPosition(engine::Vector3(10000, 0, 0));
      return o.get();
    }
  }
  return Make(key, nullptr);
}

void EntityCacheManager::InitPool(const std::string& key) {
  if (!ResourceManager::TryLoad(key)) return;
  std::deque<engine::Ref<engine::GameObject>>& queue = mEffectList[key];
  // The test comes before the batch: four waiting models become nine, while five stay five.
  if (static_cast<int32_t>(queue.size()) > kPrewarmFull) return;
  for (int32_t i = 0; i < kPrewarm; ++i) {
    engine::GameObject* o = Make(key, GameNode::m_PoolParent());
    if (o == nullptr) return;
    o->SetActive(false);
    queue.emplace_back(o);
  }
}

void EntityCacheManager::Cache(engine::GameObject* o, int32_t maxcount) {
  if (o == nullptr) return;
  o->transform()->SetParent(GameNode::m_PoolParent(), false);
  o->SetActive(false);
  std::deque<engine::Ref<engine::GameObject>>& queue = mEffectList[o->name()];
  // A maxcount of 0 means that nothing is kept.
  if (static_cast<int32_t>(queue.size()) >= maxcount) {
    engine::Object::Destroy(o);
    return;
  }
  queue.emplace_back(o);
}

void EntityCacheManager::Release() {
  for (auto& [key, queue] : mEffectList) {
    for (auto& o : queue) {
      if (o) engine::Object::Destroy(o.get());
    }
  }
  mEffectList.clear();
}

int32_t EntityCacheManager::IdleCount(const std::string& key) const {
  auto it = mEffectList.find(key);
  if (it == mEffectList.end()) return 0;
  int32_t n = 0;
  // Empty references are still in the queue but do not count as waiting.
  for (const auto& o : it->second) n += o ? 1 : 0;
  return n;
}
