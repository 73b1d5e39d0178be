// Scene objects pooled by key for the whole run (the path finder's markers, monster collision helpers):
// each pool copies either a loaded resource or a given object, parks returned objects inactive under the
// pool's own object "GameObjectPool", and all pools are cleared after every room.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/core/SceneObjectPool.h"
#include "src/core/Singleton.h"

class GameObjectPool : public Qor::SingletonMono<GameObjectPool> {
 public:
  class PoolCache {
   public:
    PoolCache(engine::GameObject* origin, engine::Transform* cacheParent);
    virtual ~PoolCache() = default;
    virtual engine::GameObject* CreateNew();
    // Active, at the scene's root.
    virtual void OnGet(engine::GameObject* o);
    // Inactive, under the pool's object.
    virtual void OnRelease(engine::GameObject* o);
    // Destroys every parked object.
    virtual void OnDestroy();

    engine::GameObject* Get() { return pool.Get(); }
    void Release(engine::GameObject* o) { pool.Release(o); }

    engine::Ref<engine::GameObject> origin;
    engine::Ref<engine::Transform> cacheParent;
    Qor::SceneObjectPool<engine::GameObject> pool;
  };

  // The template is one copy of the resource, made when the pool is created.
  class ResourcePool : public PoolCache {
   public:
    ResourcePool(const engine::GameObject* res, engine::Transform* cacheParent);
    void OnDestroy() override;
    const engine::GameObject* res = nullptr;
  };

  // The template is the caller's object, used as it is.
  class CustomPool : public PoolCache {
   public:
    using PoolCache::PoolCache;
  };

  static bool HasPool(const std::string& path);
  static void CreatePool(const std::string& path);
  static void CreatePool(const std::string& poolKey, engine::GameObject* obj);
  // CreatePool(resPath) when missing, then Get(resPath).
  static engine::GameObject* Instantiate(const std::string& resPath);
  // None when no pool exists under the key.
  static engine::GameObject* Get(const std::string& poolKey);
  // False (the object left alone) when no pool exists under the key.
  static bool Release(const std::string& poolKey, engine::GameObject* obj);
  static void DeletePool(const std::string& path);
  // Deletes every pool; the keys come back in a pooled list (return it to ListPool<std::string>).
  // Objects handed out and not returned survive.
  static std::vector<std::string>* Clear();

 private:
  static std::map<std::string, std::unique_ptr<PoolCache>>& cacheDict();
};
