// The battle's pools as the app core reaches them (bullets by id, effects and map effects by resource
// path, entity models), in the thin form it needs until the battle builds them. Owned by ReleaseManager.
#pragma once
#include <string>

#include "src/core/standins/StandInPool.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Bullets of one side, pooled by bullet id under the pool's parent; at most 99 idle per id.
class BulletManager {
 public:
  explicit BulletManager(engine::Transform* (*parent)()) : parent_(parent) {}
  engine::GameObject* Get(int32_t bulletID);
  void Cache(int32_t bulletID, engine::GameObject* o);
  int IdleCount(int32_t bulletID) const;

 private:
  engine::Transform* (*parent_)();
  StandInPool pool_;
};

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
