// The battle's effect, map-effect and entity-model pools as the app core reaches them, in the thin form
// it needs until the battle builds them (the bullets' pool is BulletManager). Owned by ReleaseManager.
#pragma once
#include <string>

#include "src/battle/room/StandInPool.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Effects by resource path, idle under GameNode::m_PoolParent.
class EffectManager {
 public:
  engine::GameObject* Get(const std::string& key);
  void Cache(engine::GameObject* o);

 private:
  StandInPool pool_;
};

// Map effects by resource path, idle under GameNode::m_PoolMapParent.
class MapEffectManager {
 public:
  engine::GameObject* Get(const std::string& key);
  void Cache(engine::GameObject* o);
  // Whether o is one of this pool's objects in use.
  bool check_is_map_effect(const engine::GameObject* o) const;

 private:
  StandInPool pool_;
};

// Entity models by resource path, idle under GameNode::m_PoolParent.
class EntityCacheManager {
 public:
  engine::GameObject* Get(const std::string& key);
  void InitPool(const std::string& key);
  void Cache(engine::GameObject* o, int32_t maxcount);

 private:
  StandInPool pool_;
};
