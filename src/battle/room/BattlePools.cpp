#include "src/battle/room/BattlePools.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "src/core/GameNode.h"

engine::GameObject* EffectManager::Get(const std::string& key) { return pool_.Get(key); }
void EffectManager::Cache(engine::GameObject* o) {
  if (o) pool_.Cache(o->name(), o, GameNode::m_PoolParent(), 0);
}

engine::GameObject* MapEffectManager::Get(const std::string& key) { return pool_.Get(key); }
void MapEffectManager::Cache(engine::GameObject* o) {
  if (o) pool_.Cache(o->name(), o, GameNode::m_PoolMapParent(), 0);
}
bool MapEffectManager::check_is_map_effect(const engine::GameObject* o) const { return pool_.InUse(o); }

engine::GameObject* EntityCacheManager::Get(const std::string& key) { return pool_.Get(key); }
void EntityCacheManager::InitPool(const std::string& key) {
  if (pool_.IdleCount(key) > 4) return;
  std::vector<engine::GameObject*> taken;
  for (int i = 0; i < 5; ++i) taken.push_back(pool_.Get(key));
  for (engine::GameObject* o : taken) pool_.Cache(key, o, GameNode::m_PoolParent(), 0);
}
void EntityCacheManager::Cache(engine::GameObject* o, int32_t maxcount) {
  if (o) pool_.Cache(o->name(), o, GameNode::m_PoolParent(), maxcount);
}
