// The battle's pool of entity models by resource key ("Game/Models/{ModelID}"), so that monsters of the
// same model reuse each other's models within a battle. A returned model waits inactive under the pool
// node; the row's Cache caps how many wait per key. Made on first use by ReleaseManager::EntityCache.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/scene/Ref.h"


class EntityCacheManager {
 public:
  static constexpr int32_t kPrewarm = 5;  // models made by InitPool
  static constexpr int32_t kPrewarmFull = 4;  // InitPool adds none above this many waiting

  // A waiting model (activated, at (10000, 0, 0)) or a fresh one of the key's resource; none when the
  // resource does not exist.
  engine::GameObject* Get(const std::string& key);
  void InitPool(const std::string& key);
  // Parks o under the pool node; destroyed when maxcount or more already wait.
  void Cache(engine::GameObject* o, int32_t maxcount);
  void Release();
  int32_t IdleCount(const std::string& key) const;

 private:
  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> mEffectList;
};
