// The battle's effect, map-effect and entity-model pools as the app core reaches them, in the thin form
// it needs until the battle builds them (the bullets' pool is BulletManager). Owned by ReleaseManager.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/scene/Ref.h"

#include "src/battle/room/StandInPool.h"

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

  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> mEffectList;
  std::map<std::string, const engine::GameObject*> mCloneList;
  std::map<std::string, float> mTimeList;
  std::map<std::string, int32_t> mEffectCounts{{"Game/Food/3001", 20}};
  int32_t stCount = 5;
  int32_t perCount = 999;
  float checkTime = 0;
  float tickClock_ = 0;
  bool timerOn_ = false;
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

#include "src/battle/entity/EntityCacheManager.h"
