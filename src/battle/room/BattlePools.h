// The battle's effect and map-effect pools as the app core reaches them (the bullets' pool is
// BulletManager, the models' EntityCacheManager). Owned by ReleaseManager.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The battle's pool of effects by resource path (an object's name is its path): taking one reuses an
// idle object or makes one, giving one back parks it inactive under GameNode::m_PoolParent. A timer on
// scaled time trims the idle objects of paths not taken for a long time. One per battle.
class EffectManager {
 public:
  EffectManager();
  ~EffectManager();
  EffectManager(const EffectManager&) = delete;
  EffectManager& operator=(const EffectManager&) = delete;

  // An active object of the path at world (10000, 0, 0); a new one is parented under parent (default
  // the pool node). A path without template gives an empty object named after it, until the battle's
  // effect prefabs all exist.
  engine::GameObject* Get(const std::string& key, engine::Transform* parent = nullptr);
  // Parks o inactive under parent (default the pool node); a queued object is ignored, one past 999
  // queued is destroyed.
  void Cache(engine::GameObject* o, engine::Transform* parent = nullptr);
  // Battle teardown: stops the timer, destroys every queued object and every child of the pool node.
  void Release();
  int IdleCount(const std::string& key) const;

  static constexpr float RemoveTime = 190.0f;     // seconds idle before a path is trimmed
  static constexpr float RemoveMoreTime = 10.0f;  // step of the further trimming, seconds
  static constexpr float kTrimInterval = 1.4f;    // seconds between timer ticks
  static constexpr float kTrimPass = 3.1f;        // seconds between trim passes

 private:
  void Tick(float delta);
  void Trim();

  // What the pool keeps of one path, found by one look-up per take and per return (a crowd's hits take
  // and return hundreds of numbers a frame).
  struct Path {
    std::deque<engine::Ref<engine::GameObject>> queue;  // the idle objects, oldest first
    const engine::GameObject* clone = nullptr;          // the template, once looked for
    bool cloneLoaded = false;
    float lastTaken = 0.0f;                             // engine time of the last take
  };
  std::map<std::string, Path, std::less<>> mPaths;
  // The queued objects by address: a return finds at once whether its object waits already (a busy
  // path queues hundreds). An entry of an object destroyed while queued reads empty and is swept.
  std::unordered_map<const engine::GameObject*, engine::Ref<engine::GameObject>> mIdle;
  size_t mIdleSweepAt = 256;
  std::map<std::string, int32_t> mEffectCounts{{"Game/Food/3001", 20}};
  int32_t stCount = 5;
  int32_t perCount = 999;
  float checkTime = 0;
  float tickClock_ = 0;
  bool timerOn_ = false;
};

// The battle's pool of map effects (effects placed in the world, death puffs, goods and Fx effects) by
// resource path; every object handed out is named after its path. Each path's template is instantiated
// once per battle and parked far away; objects are copies of it. An object is either in use (listed
// under its path) or idle (queued, inactive, under the map pool anchor), never both and never queued
// twice; at most perCount idle copies wait per path (or as many as are in play, while more are), a
// surplus return is destroyed. One per battle.
class MapEffectManager {
 public:
  MapEffectManager();
  ~MapEffectManager();
  MapEffectManager(const MapEffectManager&) = delete;
  MapEffectManager& operator=(const MapEffectManager&) = delete;

  // An active object of the path (parented under parent when new; the map pool anchor by default), or
  // none when the path has no template.
  engine::GameObject* Get(const std::string& key, engine::Transform* parent = nullptr);
  // Takes o back inactive under parent (the map pool anchor by default); an object already idle here is
  // left as it is.
  void Cache(engine::GameObject* o, engine::Transform* parent = nullptr, bool useremove = true);
  void UseSet(const std::string& key, engine::GameObject* o);
  void UseRemove(engine::GameObject* o);
  engine::GameObject* GetClone(const std::string& key);
  // Whether o is one of this pool's objects (in use, or idle after a room change), so that a holder's
  // late return comes back here and not to the effect pool.
  bool check_is_map_effect(const engine::GameObject* o) const;
  bool IsInUse(const engine::GameObject* o) const;
  // The room change: every object in use back to the pool.
  void MapCache();
  void Clear() { MapCache(); }
  // The battle's end: every object back, then every idle object, template and child of the anchor gone.
  void Release();
  int32_t IdleCount(const std::string& key) const;
  int32_t UseCount(const std::string& key) const;

  int32_t perCount = 0;  // most idle objects kept per path

 private:
  bool IsIdle(const engine::GameObject* o) const;

  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> mEffectList;
  std::map<std::string, engine::Ref<engine::GameObject>> mCloneList;
  // Paths found without a template this battle: a hit effect of a missing path is asked for on every
  // hit, and the disk is not asked again each time.
  std::set<std::string, std::less<>> mMissing;
  // The objects handed out and not back yet, per path (kept in the .cpp file).
  struct UseLists;
  std::unique_ptr<UseLists> mUse;
};

#include "src/battle/entity/EntityCacheManager.h"
